/*
 * Lists the optical recorders, checks the medium in one of them and burns a transfer list onto it,
 * all through the IMasterDisc it is handed. An identifier from ListaInregistratoare is what
 * VerificaMedia and ScrieDisc take; both open the recorder anew from it, so no state is kept here
 * between calls. VerificaMedia turns failures of the service into a page to show, while ScrieDisc
 * lets them out and MesajEsecScriere words them for the user.
 */
#include "transfer/ScriereDisc.h"

#include "baza/Text.h"
#include "engine/Currency.h"
#include "lot/ListaTransfer.h"

#include <array>
#include <cstdio>
#include <fstream>
#include <set>

namespace dds {

namespace {

// Has no case in TextStareMedia, so it ends in the default text "Stare necunoscuta".
constexpr int kStareNecunoscuta = 0;

// The position in kTipuriMedia is the type number (4 is DVD-ROM), so entries must not be
// reordered. ReadOnly makes VerificaMedia stop before it asks for blankness or state.
struct TTipMedia {
    const char* Nume;
    bool ReadOnly;
};

// Physical media types 0 to 19.
constexpr std::array<TTipMedia, 20> kTipuriMedia = {{
    {"Nici un disc sau disc incompatibil.", false},
    {"CD-ROM sau CD-R/RW", false},
    {"CD-R", false},
    {"CD-RW", false},
    {"DVD-ROM", true},
    {"DVD-RAM", false},
    {"DVD+R", false},
    {"DVD+RW", false},
    {"DVD+R DL", false},
    {"DVD-R", false},
    {"DVD-RW", false},
    {"DVD-R DL", false},
    {"DISK", false},
    {"DVD+RW DL", false},
    {"HD DVD-ROM", true},
    {"HD DVD-R", false},
    {"HD DVD-RAM", false},
    {"BD-ROM", true},
    {"BD-R", false},
    {"BD-RE", false},
}};

} // namespace

std::vector<TLinieInregistrator> ListaInregistratoare(IMasterDisc& master) {
    std::vector<TLinieInregistrator> linii;
    try {
        if (!master.IsSupportedEnvironment()) {
            return linii;
        }
        for (const std::string& id : master.Inregistratoare()) {
            try {
                const auto inregistrator = master.InitializeDiscRecorder(id);
                // Both names are read before the line is added, so a recorder that fails here
                // leaves no half-filled line.
                const std::vector<std::string> volume = inregistrator->VolumePathNames();
                const std::string produs = inregistrator->ProductId();
                // With several volume paths the last one is shown; without one the product name
                // stands alone.
                linii.push_back({volume.empty() ? produs : volume.back() + " -- " + produs, id});
            } catch (const std::exception&) {
                // A recorder that cannot be initialised is not offered.
            }
        }
    } catch (const std::exception&) {
        linii.clear();
    }
    return linii;
}

std::string NumeMedia(int tip) {
    if (tip < 0 || static_cast<std::size_t>(tip) >= kTipuriMedia.size()) {
        return "Disc Neidentificat";
    }
    return kTipuriMedia[static_cast<std::size_t>(tip)].Nume;
}

// A number outside the table counts as not read-only, so an unidentified disc still gets its
// blankness and state examined.
bool MediaReadOnly(int tip) {
    return tip >= 0 && static_cast<std::size_t>(tip) < kTipuriMedia.size() &&
           kTipuriMedia[static_cast<std::size_t>(tip)].ReadOnly;
}

// The state is matched as one whole number: 4 has its own text, while a sum such as 6 falls to
// "Stare necunoscuta" with no space announced. `liber` is ignored for states that announce no
// space.
std::string TextStareMedia(int stare, const std::string& liber, bool* cuSpatiu) {
    const char* text = "Stare necunoscuta";
    bool spatiu = false;
    switch (stare) {
    case 1:
        text = "Accepta inca o salvare de date. Spatiu disponibil: ";
        spatiu = true;
        break;
    case 2:
        text = "Discul este gol, intreg spatiul este disponibil pentru scriere";
        break;
    case 4:
        text = "Discul contine date salvate anterior; Accepta inca o salvare de date, spatiu "
               "disponibil: ";
        spatiu = true;
        break;
    case 8:
        text = "Accepta inca o salvare de date. Spatiul disponibil: ";
        spatiu = true;
        break;
    case 15:
        text = "Fara eroare";
        break;
    case 1024:
        text = "Defect";
        break;
    case 2048:
        text = "Discul trebuie STERS pentru a putea scrie date";
        break;
    case 4096:
        text = "Ultima sesiune de pe disc este incompleta. Nu se pot adauga date.";
        break;
    case 8192:
        text = "Discul sau unitatea de scriere sunt \"protejate la scriere\". Nu se pot scrie "
               "date.";
        break;
    case 16384:
        text = "Discul a fost finalizat, nu se mai pot adauga date";
        break;
    case 32768:
        text = "Nu se pot scrie de date pe acest tip de disc";
        break;
    default:
        break;
    }
    if (cuSpatiu != nullptr) {
        *cuSpatiu = spatiu;
    }
    return spatiu ? text + liber : std::string(text);
}

std::string TextSpatiuLiber(std::int64_t sectoareLibere) {
    constexpr std::int64_t kKb = 1024;
    constexpr std::int64_t kMb = 1048576;
    constexpr std::int64_t kGb = 1073741824;
    const std::int64_t octeti = sectoareLibere * 2048;
    // The limits are strict, so exactly 1 GiB (524288 sectors) reads "1024Mb". For 2295104 sectors
    // the quotient is 4.37756, rounded to 4.3776 and cut to "4,37 Gb".
    if (octeti > kGb) {
        // Gigabytes rounded to four decimals, then shown with two cut, as amounts are.
        const Currency gb = Currency::DinBrut((octeti * kUnitateCurrency + kGb / 2) / kGb);
        return TextBani(gb) + " Gb";
    }
    // Whole units, with the rest cut off: 320 sectors are 655360 bytes, "640Kb", and exactly 1 MiB
    // still reads "1024Kb".
    if (octeti <= kMb) {
        return std::to_string(octeti / kKb) + "Kb";
    }
    return std::to_string(octeti / kMb) + "Mb";
}

TVerificareMedia VerificaMedia(IMasterDisc& master, const std::string& id) {
    TVerificareMedia v;
    // No selection is not a media error: MediaCuEroare stays false and the service is not called.
    if (id.empty()) {
        v.Pagina = PaginaDisc::FaraInregistrator;
        return v;
    }
    try {
        const auto inregistrator = master.InitializeDiscRecorder(id);
        const auto format = master.CreeazaFormat();
        if (!format->IsCurrentMediaSupported(*inregistrator)) {
            v.MediaCuEroare = true;
            v.NumeMedia = "Nici un disc in unitate.";
        } else {
            format->SetRecorder(*inregistrator);
            format->SetClientName(kClientFormat);
            // A type that cannot be read becomes 0, which counts below as no disc. Types beyond
            // the table are no error and go on as "Disc Neidentificat".
            try {
                v.PhysicalMediaType = format->CurrentPhysicalMediaType();
            } catch (const std::exception&) {
                v.PhysicalMediaType = 0;
            }
            v.NumeMedia = NumeMedia(v.PhysicalMediaType);
            v.MediaCuEroare = v.PhysicalMediaType == 0;
            v.MediaEsteReadOnly = MediaReadOnly(v.PhysicalMediaType);
        }
        if (v.MediaCuEroare) {
            v.Pagina = PaginaDisc::FaraDisc;
            return v;
        }
        v.Pagina = PaginaDisc::InfoDisc;
        if (v.MediaEsteReadOnly) {
            v.InfoStareMedia = "Nu se poate scrie pe acest disc: Discul nu este inscriptibil sau "
                               "unitatea optica nu poate scrie pe acest tip de disc.";
            return v;
        }
        // Asked before the state: a blank disc returns here, with MediaState left at 0.
        if (format->MediaHeuristicallyBlank()) {
            v.InfoStareMedia = "Discul este gol, intreg spatiul este disponibil pentru scriere :" +
                               TextSpatiuLiber(format->FreeSectorsOnMedia());
            v.PotScrie = true;
            return v;
        }
        // Caught here and not by the outer handler, so an unreadable state keeps the disc's page
        // and name and only its text says unknown.
        try {
            v.MediaState = format->CurrentMediaStatus();
        } catch (const std::exception&) {
            v.MediaState = kStareNecunoscuta;
        }
        bool cuSpatiu = false;
        // The first call only learns whether this state's text announces free space; the sectors
        // are then asked of the format only when they will be shown.
        TextStareMedia(v.MediaState, {}, &cuSpatiu);
        v.InfoStareMedia = TextStareMedia(
            v.MediaState, cuSpatiu ? TextSpatiuLiber(format->FreeSectorsOnMedia()) : "");
        v.DisculEsteGol = !cuSpatiu;
    } catch (const std::exception&) {
        // The recorder went away between two checks: no usable medium.
        v = TVerificareMedia{};
        // The result was reset, so a type or name gathered before the failure does not show beside
        // this page.
        v.Pagina = PaginaDisc::FaraDisc;
        v.MediaCuEroare = true;
        v.NumeMedia = "Nici un disc in unitate.";
    }
    return v;
}

std::string LinieJurnal(const std::tm& timp, const std::string& mesaj) {
    char ora[16];
    // The precision pads with zeros: 9, 5, 3 gives "09:05:03", eight characters and the
    // terminator.
    std::snprintf(ora, sizeof ora, "%.2d:%.2d:%.2d", timp.tm_hour, timp.tm_min, timp.tm_sec);
    return std::string(ora) + ":    " + mesaj;
}

std::string LinieJurnal(const std::string& mesaj) {
    const std::time_t acum = std::time(nullptr);
    std::tm local{};
#ifdef _WIN32
    // The two systems take these arguments in opposite order. Both fill the caller's `local`
    // instead of a buffer shared by the whole process.
    localtime_s(&local, &acum);
#else
    localtime_r(&acum, &local);
#endif
    return LinieJurnal(local, mesaj);
}

// Only an EroareDisc carries its own kind in Tip; other exceptions are introduced as "Eroare".
std::string MesajEsecScriere(const std::exception& e) {
    const auto* disc = dynamic_cast<const EroareDisc*>(&e);
    const std::string tip = disc != nullptr ? disc->Tip : "Eroare";
    return "Am intampinat urmatoarea problema la scrierea datelor pe disc:\r\n" + tip + ": " +
           e.what();
}

// The image is fully assembled before Write, so a source that cannot be opened stops the run with
// nothing burned. `jurnal` is called without a test and must not be empty.
void ScrieDisc(IMasterDisc& master, const std::string& id, const TListaFisiereDeTransferat& lista,
               const std::function<void(const std::string&)>& jurnal) {
    jurnal("Incep sa scriu");
    const auto inregistrator = master.InitializeDiscRecorder(id);
    const auto format = master.CreeazaFormat();
    format->SetRecorder(*inregistrator);
    format->SetClientName(kClientFormat);
    inregistrator->AcquireExclusiveAccess(false, kClientExclusiv);
    // Declared after the access was acquired, so a failed acquire is not followed by a release,
    // and after `inregistrator`, so it is destroyed while the recorder still exists.
    struct Eliberare {
        IInregistratorDisc* R;
        ~Eliberare() {
            if (R != nullptr) {
                // An exception leaving a destructor would end the program, hence the catch.
                try {
                    R->ReleaseExclusiveAccess();
                } catch (const std::exception&) {
                    // Releasing is all that is left to do; the write's own outcome stands.
                }
            }
        }
    } eliberare{inregistrator.get()};

    jurnal("Inainte sa creez \"FS\"");
    const auto imagine = format->CreeazaImagine();
    if (format->MediaHeuristicallyBlank()) {
        imagine->ChooseImageDefaults(*inregistrator);
    } else {
        jurnal("Citesc informatii despre sesiunile deja prezente pe disc");
        try {
            imagine->ImportFileSystem(*format);
        } catch (const std::exception&) {
            jurnal("Atentionare - Nu am reusit sa citesc informatiile despre sesiunile anterioare");
        }
    }

    jurnal("Pregatesc imaginea cu sesiunea de date curenta");
    const auto perechi = lista.PrepBulkPair(true);
    // Clears what earlier sessions hold under the same names: "A\B\x.txt" removes the whole "\A"
    // tree, "x.txt" only that file. This must be a pass of its own; done while adding, the second
    // file of a folder would remove the first.
    for (std::size_t i = 0; i < perechi->Count(); ++i) {
        const std::string& destinatie = (*perechi)[i].NumeFisierDestinatie;
        const auto bara = destinatie.find('\\');
        if (bara != std::string::npos) {
            const std::string dosar = "\\" + destinatie.substr(0, bara);
            if (imagine->Exists(dosar)) {
                imagine->RemoveTree(dosar);
            }
        } else if (imagine->Exists("\\" + destinatie)) {
            imagine->Remove("\\" + destinatie);
        }
    }

    // Folders already dealt with in this run; the image is asked about a folder only the first
    // time it comes up.
    std::set<std::string> dosareAdaugate;
    for (std::size_t i = 0; i < perechi->Count(); ++i) {
        const TBulkPair& p = (*perechi)[i];
        jurnal("Inainte sa copiez fisierul " + p.NumeFisierDestinatie);
        // Opened only as a test and closed at once, so that the message can name the file.
        if (!std::ifstream(p.NumeFisierLocal, std::ios::binary)) {
            throw EroareDisc("Eroare", "Nu pot deschide " + p.NumeFisierLocal);
        }
        const auto ultima = p.NumeFisierDestinatie.rfind('\\');
        if (ultima != std::string::npos) {
            // Each folder of the path, parents first.
            const std::string dosar = p.NumeFisierDestinatie.substr(0, ultima);
            // For "A\B\C" the separator is found at 1, then 3, then not at all, giving "\A",
            // "\A\B" and "\A\B\C". The last round takes the whole string, because substr accepts
            // npos as a length.
            for (std::size_t poz = 0; poz != std::string::npos;) {
                poz = dosar.find('\\', poz + 1);
                const std::string parte = "\\" + dosar.substr(0, poz);
                if (dosareAdaugate.insert(parte).second && !imagine->Exists(parte)) {
                    imagine->AddDirectory(parte);
                }
            }
        }
        imagine->AddFile("\\" + p.NumeFisierDestinatie, p.NumeFisierLocal);
    }

    jurnal("Scriu efectiv datele");
    format->ForceMediaToBeClosed(true);
    jurnal("Inainte sa pornesc scrierea efectiva");
    format->Write(*imagine);
    // The guard is disarmed first so that access is not released twice. A failure of this release
    // reaches the caller, unlike one in the guard, and the eject is then skipped.
    eliberare.R = nullptr;
    inregistrator->ReleaseExclusiveAccess();
    inregistrator->EjectMedia();
}

} // namespace dds
