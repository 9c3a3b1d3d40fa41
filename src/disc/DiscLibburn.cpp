/*
 * Writes data discs with libburn from ISO 9660 images that libisofs builds. A Master hands out an
 * Inregistrator, which grabs one drive and holds it, and a Format, which reads the medium's state,
 * creates the Imagine to fill and burns it. For an appendable medium ImportFileSystem has to run
 * before Write, because it sets the StartSesiune that makes Write append. Failures leave as
 * EroareDisc; libburn's own explanation comes from a message queue shared by the whole process,
 * which is why it is emptied around operations.
 */
#include "disc/DiscLibburn.h"

#include "baza/Text.h"
#include "platform/Servicii.h"

#include <libburn/libburn.h>
#include <libisofs/libisofs.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <mutex>
#include <optional>
#include <thread>

// libburn declares its C interface inside the namespace burn for C++; libisofs names the same
// burn_source structure at global scope.
using namespace burn;

namespace dds {

namespace {

// Media states of the disc interface.
constexpr int kStareGol = 2;
constexpr int kStareAdaugare = 4;
constexpr int kStareFinalizat = 16384;
constexpr int kStareNesuportat = 32768;

// Starts both libraries on the first call; later calls do nothing. When a start fails, the
// exception leaves the once_flag unset, so the next call tries again.
void Initializeaza() {
    static std::once_flag o;
    std::call_once(o, [] {
        if (burn_initialize() != 1) {
            throw EroareDisc("libburn", "Nu pot porni biblioteca de scriere a discurilor");
        }
        if (iso_init() < 0) {
            throw EroareDisc("libisofs", "Nu pot porni biblioteca imaginilor ISO");
        }
        // Their messages are collected, never printed: the program shows its own.
        char coada[] = "ALL";
        char tiparire[] = "NEVER";
        char prefix[] = "libburn: ";
        burn_msgs_set_severities(coada, tiparire, prefix);
        char prefixIso[] = "libisofs";
        // NEVER stands for both the queue and the printing here: libisofs failures are noticed
        // through return codes, which VerificaIso turns into text.
        iso_set_msgs_severities(tiparire, tiparire, prefixIso);
        // Registered inside call_once, so burn_finish runs a single time, at normal process exit.
        std::atexit([] { burn_finish(); });
    });
}

// Empties libburn's message queue and returns its last complaint (empty when there is none).
std::string UltimaPlangere() {
    std::string ultima;
    char minim[] = "ALL";
    int cod = 0;
    int eroareOs = 0;
    char text[BURN_MSGS_MESSAGE_LEN];
    char severitate[80];
    while (burn_msgs_obtain(minim, &cod, text, &eroareOs, severitate) == 1) {
        // Milder messages are taken out as well but not kept: a queue of SORRY, FATAL, WARNING
        // yields the FATAL text.
        const std::string s = severitate;
        if (s == "SORRY" || s == "FAILURE" || s == "FATAL" || s == "ABORT") {
            ultima = text;
        }
    }
    return ultima;
}

// Call it directly after the libburn call that failed, before anything else empties the queue: the
// detail it adds is whatever severe message was queued last. Without one, the text is ce alone.
[[noreturn]] void EsecBurn(const std::string& ce) {
    const std::string detaliu = UltimaPlangere();
    throw EroareDisc("libburn", detaliu.empty() ? ce : ce + ": " + detaliu);
}

// libisofs reports errors as negative codes, so zero and positive results pass.
void VerificaIso(int rezultat, const std::string& ce) {
    if (rezultat < 0) {
        throw EroareDisc("libisofs", ce + ": " + iso_error_to_msg(rezultat));
    }
}

// Profiles of libburn and the physical media types they stand for.
int TipMediaDinProfil(int profil) {
    switch (profil) {
    case 0x08:
        return 1; // CD-ROM
    case 0x09:
        return 2; // CD-R
    case 0x0a:
        return 3; // CD-RW
    case 0x10:
        return 4; // DVD-ROM
    case 0x11:
        return 9; // DVD-R sequential
    case 0x12:
        return 5; // DVD-RAM
    case 0x13:
    case 0x14:
        return 10; // DVD-RW restricted overwrite, sequential
    case 0x15:
    case 0x16:
        return 11; // DVD-R DL sequential, jump
    case 0x1a:
        return 7; // DVD+RW
    case 0x1b:
        return 6; // DVD+R
    case 0x2a:
        return 13; // DVD+RW DL
    case 0x2b:
        return 8; // DVD+R DL
    case 0x40:
        return 17; // BD-ROM
    case 0x41:
    case 0x42:
        return 18; // BD-R sequential, random
    case 0x43:
        return 19; // BD-RE
    case 0x50:
        return 14; // HD DVD-ROM
    case 0x51:
        return 15; // HD DVD-R
    case 0x52:
        return 16; // HD DVD-RAM
    case 0xffff:
        return 12; // a file or a disk device as pseudo-drive
    // An unlisted profile gives 0, the same answer CurrentPhysicalMediaType gives when the profile
    // cannot be read.
    default:
        return 0;
    }
}

// Whether a pseudo-drive's file already holds an ISO 9660 session: its volume descriptor at
// sector 16. libburn calls every such file blank.
bool FisierCuSesiune(const std::string& adresa) {
    const std::string prefix = "stdio:";
    // Real drives, such as /dev/sr0, end here: only a pseudo-drive address carries a file path
    // after the prefix.
    if (adresa.rfind(prefix, 0) != 0) {
        return false;
    }
    std::ifstream in(adresa.substr(prefix.size()), std::ios::binary);
    char descriptor[6] = {};
    // Byte 32768. A file that is missing or too short leaves the stream failed, and the result is
    // then false.
    in.seekg(16 * 2048);
    in.read(descriptor, sizeof descriptor);
    // The literal is split because \x01 followed directly by C, D and digits would be read as one
    // longer hexadecimal escape.
    return in && std::memcmp(descriptor,
                             "\x01"
                             "CD001",
                             6) == 0;
}

// Owns one grabbed drive, with FInfo non-null while the drive is held. It cannot be copied, since
// two owners would release the same drive twice. After EjectMedia the drive is gone for good:
// Unitate throws, and a new object is needed to go on.
class Inregistrator : public IInregistratorDisc {
public:
    explicit Inregistrator(std::string adresa) : FAdresa(std::move(adresa)) {
        Initializeaza();
        // Opens the drive at this address alone and leaves the others untouched; the final 1 asks
        // it to load its tray.
        if (burn_drive_scan_and_grab(&FInfo, FAdresa.data(), 1) != 1) {
            FInfo = nullptr;
            EsecBurn("Nu pot folosi unitatea optica " + FAdresa);
        }
    }
    ~Inregistrator() override { Elibereaza(false); }
    Inregistrator(const Inregistrator&) = delete;
    Inregistrator& operator=(const Inregistrator&) = delete;

    std::string ProductId() override {
        return Trim(std::string(FInfo->vendor) + " " + FInfo->product);
    }
    // Where the user finds the recorder on this system: its address (/dev/sr0), as a drive
    // letter is on others.
    std::vector<std::string> VolumePathNames() override { return {FAdresa}; }
    std::string ActiveDiscRecorder() override { return FAdresa; }
    // The drive was grabbed for this object alone when it was made.
    void AcquireExclusiveAccess(bool, const std::string&) override { Unitate(); }
    // Gives nothing back: the drive stays grabbed until EjectMedia or the destructor.
    void ReleaseExclusiveAccess() override {}
    void EjectMedia() override { Elibereaza(true); }

    burn_drive* Unitate() {
        if (FInfo == nullptr) {
            throw EroareDisc("libburn", "Unitatea optica " + FAdresa + " a fost eliberata");
        }
        return FInfo[0].drive;
    }
    const std::string& Adresa() const { return FAdresa; }

private:
    // Ends the hold on the drive, ejecting the disc if asked. A second call finds FInfo null, so
    // the destructor releases nothing again after EjectMedia. Emptying the queue at the end keeps
    // messages of the release out of a later error.
    void Elibereaza(bool scoate) {
        if (FInfo != nullptr) {
            // The drive goes first, because its pointer is read from the info freed next.
            burn_drive_release(FInfo[0].drive, scoate ? 1 : 0);
            burn_drive_info_free(FInfo);
            FInfo = nullptr;
        }
        UltimaPlangere();
    }

    std::string FAdresa;
    burn_drive_info* FInfo = nullptr;
};

// Reads the blocks of an earlier session straight from the drive.
struct SursaUnitate {
    // Returns a source with one reference, which the caller drops with iso_data_source_unref.
    // libisofs wants plain C function pointers, so the lambdas capture nothing and the drive
    // travels in the data field.
    static IsoDataSource* Creeaza(burn_drive* unitate) {
        auto* s = new IsoDataSource{};
        s->version = 0;
        s->refcount = 1;
        // The drive is already grabbed, so opening and closing have nothing to do and report
        // success.
        s->open = [](IsoDataSource*) {
            return 1;
        };
        s->close = [](IsoDataSource*) {
            return 1;
        };
        s->read_block = [](IsoDataSource* src, uint32_t lba, uint8_t* buffer) -> int {
            off_t citit = 0;
            // Blocks become byte offsets: block 16 is read at 32768. The cast comes before the
            // multiplication so that high block numbers do not overflow 32 bits. A short read
            // counts as a failure, as libisofs expects the full 2048 bytes.
            const int r =
                burn_read_data(static_cast<burn_drive*>(src->data), static_cast<off_t>(lba) * 2048,
                               reinterpret_cast<char*>(buffer), 2048, &citit, 2);
            return r == 1 && citit == 2048 ? 1 : ISO_DATA_SOURCE_FAILURE;
        };
        // The drive belongs to the Inregistrator, so the source merely forgets it.
        s->free_data = [](IsoDataSource* src) {
            src->data = nullptr;
        };
        s->data = unitate;
        return s;
    }
};

// The file tree of the session to be written, empty at first. Paths may use backslashes or
// slashes. Directories are not created on the way, so they have to be added from the top down;
// removing a path that is not there does nothing.
class Imagine : public IImagineDisc {
public:
    Imagine() {
        Initializeaza();
        VerificaIso(iso_image_new("DDS", &FImagine), "Nu pot crea imaginea discului");
    }
    ~Imagine() override { iso_image_unref(FImagine); }
    Imagine(const Imagine&) = delete;
    Imagine& operator=(const Imagine&) = delete;

    void ChooseImageDefaults(IInregistratorDisc&) override {}
    void ImportFileSystem(IFormatDate& format) override;
    bool Exists(const std::string& cale) override { return Nod(cale) != nullptr; }
    void AddDirectory(const std::string& cale) override {
        const auto [parinte, nume] = Desparte(cale);
        VerificaIso(iso_tree_add_new_dir(parinte, nume.c_str(), nullptr),
                    "Nu pot adauga directorul " + cale);
    }
    // libisofs reads the contents only when the image is generated, so the local file has to stay
    // in place until Write has finished.
    void AddFile(const std::string& cale, const std::string& fisierLocal) override {
        const auto [parinte, nume] = Desparte(cale);
        VerificaIso(
            iso_tree_add_new_node(FImagine, parinte, nume.c_str(), fisierLocal.c_str(), nullptr),
            "Nu pot adauga fisierul " + cale);
    }
    void Remove(const std::string& cale) override {
        if (IsoNode* n = Nod(cale)) {
            VerificaIso(iso_node_remove(n), "Nu pot sterge " + cale);
        }
    }
    void RemoveTree(const std::string& cale) override {
        if (IsoNode* n = Nod(cale)) {
            VerificaIso(iso_node_remove_tree(n, nullptr), "Nu pot sterge " + cale);
        }
    }

    // Public for Format::Write, which makes the burn source from it; the reference stays with this
    // object.
    IsoImage* FImagine = nullptr;
    // Where the new session starts on an appendable medium; -1 for a blank one.
    int StartSesiune = -1;

private:
    static std::string CaleIso(const std::string& cale) { return InlocuiesteTot(cale, "\\", "/"); }
    // Gives null both for a path that is not in the image and for a lookup that fails. The node
    // still belongs to the tree.
    IsoNode* Nod(const std::string& cale) {
        IsoNode* n = nullptr;
        return iso_tree_path_to_node(FImagine, CaleIso(cale).c_str(), &n) == 1 ? n : nullptr;
    }
    // Splits a rooted path into its parent node and its last name: "\DATE\X.TXT" gives the node of
    // "/DATE" and "X.TXT". For "\DATE" the only slash is at position 0, where the cut would leave
    // an empty string, so "/" is put in as the parent.
    std::pair<IsoDir*, std::string> Desparte(const std::string& cale) {
        const std::string iso = CaleIso(cale);
        const auto bara = iso.rfind('/');
        const std::string dosar = bara == 0 ? "/" : iso.substr(0, bara);
        IsoNode* parinte = Nod(dosar);
        if (parinte == nullptr || !ISO_NODE_IS_DIR(parinte)) {
            throw EroareDisc("libisofs", "Directorul " + dosar + " lipseste din imagine");
        }
        return {reinterpret_cast<IsoDir*>(parinte), iso.substr(bara + 1)};
    }
};

// Examines the medium and burns an image through a recorder it borrows. SetRecorder comes before
// everything that goes through Legat, and the recorder has to outlive its use here.
// IsCurrentMediaSupported takes its own recorder and works without that step.
class Format : public IFormatDate {
public:
    bool IsCurrentMediaSupported(IInregistratorDisc& inregistrator) override {
        const burn_disc_status s = burn_disc_get_status(Unitate(inregistrator));
        // A full disc counts as supported too; CurrentMediaStatus is what tells it from a writable
        // one.
        return s == BURN_DISC_BLANK || s == BURN_DISC_APPENDABLE || s == BURN_DISC_FULL;
    }
    void SetRecorder(IInregistratorDisc& inregistrator) override {
        // A recorder of another implementation makes the reference cast throw std::bad_cast.
        FInregistrator = &dynamic_cast<Inregistrator&>(inregistrator);
    }
    void SetClientName(const std::string& client) override { FClient = client; }
    int CurrentPhysicalMediaType() override {
        int profil = 0;
        char nume[80];
        if (burn_disc_get_profile(Legat(), &profil, nume) != 1) {
            return 0;
        }
        return TipMediaDinProfil(profil);
    }
    bool MediaHeuristicallyBlank() override { return Stare() == kStareGol; }
    std::int64_t FreeSectorsOnMedia() override {
        // Bytes become whole sectors, rounded down: 5000 free bytes give 2.
        return static_cast<std::int64_t>(burn_disc_available_space(Legat(), nullptr)) / 2048;
    }
    int CurrentMediaStatus() override { return Stare(); }
    void ForceMediaToBeClosed(bool inchide) override { FInchide = inchide; }
    std::unique_ptr<IImagineDisc> CreeazaImagine() override { return std::make_unique<Imagine>(); }
    void Write(IImagineDisc& imagine) override;

    // The grabbed drive of the bound recorder. It throws when SetRecorder was not called and,
    // through Unitate, when the drive has been ejected.
    burn_drive* Legat() {
        if (FInregistrator == nullptr) {
            throw EroareDisc("Bug", "formatul nu are unitate optica");
        }
        return FInregistrator->Unitate();
    }

private:
    static burn_drive* Unitate(IInregistratorDisc& inregistrator) {
        return dynamic_cast<Inregistrator&>(inregistrator).Unitate();
    }
    int Stare() {
        switch (burn_disc_get_status(Legat())) {
        case BURN_DISC_BLANK:
            // A pseudo-drive's file that holds a session was written closed by us.
            return FisierCuSesiune(FInregistrator->Adresa()) ? kStareFinalizat : kStareGol;
        case BURN_DISC_APPENDABLE:
            return kStareAdaugare;
        case BURN_DISC_FULL:
            return kStareFinalizat;
        case BURN_DISC_UNSUITABLE:
            return kStareNesuportat;
        // Other statuses, an empty drive among them, give 0.
        default:
            return 0;
        }
    }

    Inregistrator* FInregistrator = nullptr;
    std::string FClient;
    bool FInchide = false;
};

// Loads the tree of the disc's last session, so that new files join the old ones, and notes where
// the next session begins. StartSesiune is set last: if a step fails, it keeps its value and the
// image is not marked for appending.
void Imagine::ImportFileSystem(IFormatDate& format) {
    burn_drive* unitate = dynamic_cast<Format&>(format).Legat();
    int start = 0;
    if (burn_disc_get_msc1(unitate, &start) != 1) {
        EsecBurn("Nu pot citi inceputul ultimei sesiuni");
    }
    IsoReadOpts* optiuni = nullptr;
    VerificaIso(iso_read_opts_new(&optiuni, 0), "Nu pot citi sesiunile anterioare");
    iso_read_opts_set_start_block(optiuni, static_cast<uint32_t>(start));
    IsoDataSource* sursa = SursaUnitate::Creeaza(unitate);
    IsoReadImageFeatures* caracteristici = nullptr;
    // The result is checked only after the options, the source and the features are freed, because
    // VerificaIso throws and would leak them.
    const int r = iso_image_import(FImagine, sursa, optiuni, &caracteristici);
    iso_read_opts_free(optiuni);
    iso_data_source_unref(sursa);
    if (caracteristici != nullptr) {
        iso_read_image_features_destroy(caracteristici);
    }
    VerificaIso(r, "Nu pot citi sesiunile anterioare");
    int adresaUrmatoare = 0;
    int start2 = 0;
    // Asks for the next writable address; start2 is filled by the call but not needed.
    if (burn_disc_track_lba_nwa(unitate, nullptr, 0, &start2, &adresaUrmatoare) != 1) {
        EsecBurn("Nu pot afla unde incepe sesiunea noua");
    }
    StartSesiune = adresaUrmatoare;
}

// Generates the image and burns it as a single data track, returning only once the drive is idle.
// The owning pointers are destroyed in reverse order, so the track goes before the source it draws
// from, on the error paths as well.
void Format::Write(IImagineDisc& imagineDisc) {
    auto& imagine = dynamic_cast<Imagine&>(imagineDisc);
    burn_drive* unitate = Legat();

    IsoWriteOpts* optiuniIso = nullptr;
    VerificaIso(iso_write_opts_new(&optiuniIso, 1), "Nu pot pregati imaginea");
    std::unique_ptr<IsoWriteOpts, void (*)(IsoWriteOpts*)> optIso(optiuniIso, iso_write_opts_free);
    iso_write_opts_set_joliet(optiuniIso, 1);
    // With -1 the image stands alone. With 12000, say, its block addresses are counted for a
    // session that begins at block 12000 of the disc, and without that offset its files would be
    // looked for in the wrong place.
    if (imagine.StartSesiune >= 0) {
        iso_write_opts_set_appendable(optiuniIso, 1);
        iso_write_opts_set_ms_block(optiuniIso, static_cast<uint32_t>(imagine.StartSesiune));
    }
    ::burn_source* sursaIso = nullptr;
    VerificaIso(iso_image_create_burn_source(imagine.FImagine, optiuniIso, &sursaIso),
                "Nu pot crea imaginea rezultata");
    auto* sursa = reinterpret_cast<burn::burn_source*>(sursaIso);
    std::unique_ptr<burn::burn_source, void (*)(burn::burn_source*)> src(sursa, burn_source_free);

    // libburn describes a burn as a disc of sessions made of tracks; here there is one of each.
    std::unique_ptr<burn_disc, void (*)(burn_disc*)> disc(burn_disc_create(), burn_disc_free);
    std::unique_ptr<burn_session, void (*)(burn_session*)> sesiune(burn_session_create(),
                                                                   burn_session_free);
    std::unique_ptr<burn_track, void (*)(burn_track*)> pista(burn_track_create(), burn_track_free);
    burn_disc_add_session(disc.get(), sesiune.get(), BURN_POS_END);
    // Mode 1 sectors carry 2048 bytes, the block size of the image; the zeros add no offset, tail
    // or padding.
    burn_track_define_data(pista.get(), 0, 0, 0, BURN_MODE1);
    if (burn_track_set_source(pista.get(), sursa) != BURN_SOURCE_OK) {
        EsecBurn("Nu pot lega imaginea de pista");
    }
    burn_session_add_track(sesiune.get(), pista.get(), BURN_POS_END);

    std::unique_ptr<burn_write_opts, void (*)(burn_write_opts*)> optiuni(
        burn_write_opts_new(unitate), burn_write_opts_free);
    burn_write_opts_set_perform_opc(optiuni.get(), 0);
    // 1 leaves the disc open for another session, 0 closes it, as ForceMediaToBeClosed asked.
    burn_write_opts_set_multi(optiuni.get(), FInchide ? 0 : 1);
    // Lets the drive pause when the data comes late instead of spoiling the disc.
    burn_write_opts_set_underrun_proof(optiuni.get(), 1);
    char motive[BURN_REASONS_LEN] = {};
    // Picks the write type that suits the medium and the track. When none does, libburn puts the
    // reasons in motive, and the burn is given up before it starts.
    if (burn_write_opts_auto_write_type(optiuni.get(), disc.get(), motive, 0) == BURN_WRITE_NONE) {
        throw EroareDisc("libburn", std::string("Discul nu poate fi scris: ") + motive);
    }
    // 0 asks for the highest speed, for reading and for writing.
    burn_drive_set_speed(unitate, 0, 0);
    // Older messages are dropped, so that a failure below is explained by this burn alone.
    UltimaPlangere();
    // Returns at once, while libburn burns in a thread of its own. The options, disc and source
    // therefore have to live until the loops below see the drive idle.
    burn_disc_write(optiuni.get(), disc.get());
    while (burn_drive_get_status(unitate, nullptr) == BURN_DRIVE_SPAWNING) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    while (burn_drive_get_status(unitate, nullptr) != BURN_DRIVE_IDLE) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    // Idle tells that the burn ended, not that it succeeded.
    if (burn_drive_wrote_well(unitate) != 1) {
        EsecBurn("Scrierea pe disc a esuat");
    }
    UltimaPlangere();
}

class Master : public IMasterDisc {
public:
    explicit Master(std::optional<std::vector<std::string>> adrese) : FAdrese(std::move(adrese)) {}
    bool IsSupportedEnvironment() override {
        Initializeaza();
        return true;
    }
    // The computer's recorders are looked for only when the list is asked for: the writer, which
    // knows its recorder, must not scan while the drives are in use.
    std::vector<std::string> Inregistratoare() override {
        // A missing list means "not looked for yet", while an empty one is an answer and starts no
        // scan. The result is kept, so a recorder connected later is seen only by a new Master.
        if (!FAdrese) {
            FAdrese = AdreseInregistratoare();
        }
        return *FAdrese;
    }
    std::unique_ptr<IInregistratorDisc> InitializeDiscRecorder(const std::string& id) override {
        // Grabs the drive right away, so an address that cannot be used throws here. The id is not
        // checked against the list.
        return std::make_unique<Inregistrator>(id);
    }
    std::unique_ptr<IFormatDate> CreeazaFormat() override { return std::make_unique<Format>(); }

private:
    std::optional<std::vector<std::string>> FAdrese;
};

} // namespace

std::unique_ptr<IMasterDisc> CreeazaMasterLibburn(std::vector<std::string> adrese) {
    return std::make_unique<Master>(std::move(adrese));
}

std::vector<std::string> AdreseInregistratoare() {
    std::vector<std::string> adrese;
    if (const char* lista = std::getenv("DDS_DISC_DRIVES"); lista != nullptr && *lista != '\0') {
        // The variable replaces the scan altogether, and libburn is not even started.
        // "/dev/sr0;;stdio:/tmp/a.iso" gives two addresses, as blank pieces are dropped; ";" alone
        // gives none.
        for (const std::string& a : SplitSegmente(lista, ';')) {
            if (!Trim(a).empty()) {
                adrese.push_back(Trim(a));
            }
        }
        return adrese;
    }
    Initializeaza();
    burn_drive_info* info = nullptr;
    unsigned int numar = 0;
    // 0 means that the scan is still running in the background, so it is asked again every 100 ms.
    while (burn_drive_scan(&info, &numar) == 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    for (unsigned int i = 0; i < numar; ++i) {
        char adresa[BURN_DRIVE_ADR_LEN] = {};
        if (burn_drive_get_adr(&info[i], adresa) > 0) {
            adrese.push_back(adresa);
        }
        // Lets go of the drive once its address is copied, so that an Inregistrator can grab it by
        // that address later.
        burn_drive_info_forget(&info[i], 0);
    }
    if (info != nullptr) {
        burn_drive_info_free(info);
    }
    UltimaPlangere();
    return adrese;
}

void InstaleazaDiscLibburn(TServicii& servicii) {
    // Made without addresses, so installing the service touches no drive; the search waits for
    // Inregistratoare.
    servicii.PuneFabricaDisc([] { return std::make_unique<Master>(std::nullopt); });
}

} // namespace dds
