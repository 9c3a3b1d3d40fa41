#include "transfer/CopiereDischeta.h"

#include "baza/Eroare.h"
#include "baza/Text.h"
#include "engine/CopiereFisier.h"
#include "platform/Servicii.h"
#include "platform/SistemFisiere.h"

#include <cstdio>
#include <system_error>

namespace fs = std::filesystem;

namespace dds {

namespace {

const char* const kEsecScriere =
    "Copierea pe discheta a esuat. Discheta este protejata la scriere sau este defecta.";
const char* const kEsecVerificare = "Copierea pe discheta a esuat. Discheta este defecta - "
                                    "inlocuiti discheta si incercati inca o data!";

// With the error code nothing is thrown for a path that cannot be examined; it counts as absent.
bool Exista(const std::string& cale) {
    std::error_code ec;
    return fs::exists(cale, ec);
}

// Compares two files byte by byte; false on different sizes or a failed read.
bool AcelasiContinut(const TServicii& servicii, const std::string& a, const std::string& b) {
    TFisier fa(&servicii);
    TFisier fb(&servicii);
    if (!fa.Deschide(a) || !fb.Deschide(b)) {
        return false;
    }
    std::string ba(2048, '\0');
    std::string bb(2048, '\0');
    for (;;) {
        const std::size_t na = fa.Citeste(ba.data(), ba.size());
        const std::size_t nb = fb.Citeste(bb.data(), bb.size());
        // Only the first na bytes are compared, because after a short read the rest of each buffer
        // still holds older bytes.
        if (fa.EroareCitire() || fb.EroareCitire() || na != nb ||
            ba.compare(0, na, bb, 0, nb) != 0) {
            return false;
        }
        // A block that is not full marks the end of both files, since na equals nb here. Two equal
        // files of 5000 bytes take reads of 2048, 2048 and 904; with 4096 bytes a third read of 0
        // ends the loop.
        if (na < ba.size()) {
            return true;
        }
    }
}

// A warning with OK and Cancel; true for OK.
bool OkSauRenunt(IDialog& dialog, const char* text) {
    return dialog.Intreaba(text, TButoane::OkRenunt, TTipMesaj::Avertisment) == TRaspuns::Da;
}

// The whole dialogue about the disk in the drive; true when the copy may start.
bool AsteaptaDischeta(const TServicii& servicii, const std::vector<std::string>& destinatii) {
    IDialog& dialog = servicii.Dialog();
    if (dialog.Intreaba("Introduceti o discheta in unitate.", TButoane::OkRenunt,
                        TTipMesaj::Informatie) != TRaspuns::Da) {
        return false;
    }
    for (;;) {
        // The drive is asked again on every round. The continue statements below restart the outer
        // loop, while the break of existaOk leaves only the switch and goes on to the check for
        // old files.
        switch (servicii.Dispozitive().StareFloppy()) {
        case stareFloppyInDrive::nuExista:
            if (!OkSauRenunt(dialog,
                             "Nu exista nici o discheta in unitate.\r\nIntroduceti o discheta in "
                             "unitate si apasati \r\nbutonul \"OK\" pentru a continua.")) {
                return false;
            }
            continue;
        case stareFloppyInDrive::existaNeformatat:
            if (!OkSauRenunt(
                    dialog,
                    "Discheta din unitate este defecta sau nu este formatata. \r\nIntroduceti "
                    "in unitate o discheta noua si apasati butonul \"OK\" \r\npentru a "
                    "continua.")) {
                return false;
            }
            continue;
        case stareFloppyInDrive::existaOk:
            break;
        }
        // Only the destination paths are looked up, so other files on the disk raise no question.
        // One existing destination is enough, and a single answer covers them all.
        bool areDate = false;
        for (const std::string& d : destinatii) {
            areDate = areDate || Exista(d);
        }
        if (!areDate || dialog.Intreaba("Discheta contine date. Doriti sa stergeti datele "
                                        "existente si sa copiati peste?",
                                        TButoane::DaNu, TTipMesaj::Avertisment) == TRaspuns::Da) {
            return true;
        }
        // Da stands for trying again here. The loop then starts over, so the new disk goes through
        // the same state and old-file checks.
        if (dialog.Intreaba("Va rugam introduceti in unitate o alta discheta sau apasati "
                            "\"Renunt\"",
                            TButoane::RenuntReincearca, TTipMesaj::Avertisment) != TRaspuns::Da) {
            return false;
        }
    }
}

// Reads the copy back into a temporary file and compares it with the source; the temporary file
// is deleted whatever the outcome.
void Verifica(const TServicii& servicii, const std::string& sursa, const std::string& destinatie) {
    std::error_code ec;
    fs::path dosar = fs::temp_directory_path(ec);
    if (ec) {
        dosar = fs::path(destinatie).parent_path();
    }
    const std::string temporar = TextCale(FisierTemporarVerificare(dosar));
    struct Sterge {
        std::string Cale;
        ~Sterge() {
            std::error_code e;
            fs::remove(Cale, e);
        }
    } sterge{temporar};
    try {
        CopieFisierInBlocuri(servicii, destinatie, temporar);
    } catch (const Eroare&) {
        throw Eroare(kEsecScriere);
    }
    if (!Exista(temporar)) {
        throw Eroare(kEsecScriere);
    }
    if (!AcelasiContinut(servicii, sursa, temporar)) {
        throw Eroare(kEsecVerificare);
    }
}

} // namespace

void CopieFisierInBlocuri(const TServicii& servicii, const std::string& sursa,
                          const std::string& destinatie) {
    // A file another program holds only for a moment is tried once more.
    TFisier proba(&servicii);
    if (!proba.Deschide(sursa) && !proba.Deschide(sursa)) {
        throw Eroare("Nu pot deschide " + sursa);
    }
    // The probe only tests that the source opens, and is given up before the real copy starts.
    proba.Abandoneaza();
    CopiazaFisier(sursa, destinatie, &servicii);
}

fs::path FisierTemporarVerificare(const fs::path& dosar) {
    for (unsigned n = 1;; ++n) {
        const fs::path cale = dosar / ("test_" + std::to_string(n) + ".bin");
        std::error_code ec;
        if (std::FILE* f = DeschideFisier(cale, TModDeschidere::ScriereNoua, ec)) {
            std::fclose(f);
            return cale;
        }
        // Only a name in use is passed over: a folder that refuses files ends the search.
        if (!fs::exists(fs::symlink_status(cale, ec))) {
            throw Eroare(kEsecScriere);
        }
    }
}

bool CopiePeDischeta(const TServicii& servicii, const std::vector<std::string>& surse,
                     const std::vector<std::string>& destinatii) {
    std::uintmax_t total = 0;
    for (const std::string& s : surse) {
        std::error_code ec;
        // All sources are checked before the first prompt, so a missing one is reported before the
        // disk is touched. A folder is refused as well.
        if (!fs::is_regular_file(s, ec)) {
            throw Eroare("Fisierul " + s + " nu exista!");
        }
        total += fs::file_size(s, ec);
    }
    // The copy loop indexes destinatii with the positions of surse, so the lists must have equal
    // lengths.
    if (surse.size() != destinatii.size()) {
        throw Eroare("Numarul destinatiilor nu este egal cu numarul surselor");
    }
    // The limit applies to the sum: two files of 800000 bytes make 1600000 and are refused,
    // although each would fit alone. A total of exactly 1415577 passes.
    if (total > kCapacitateDischeta) {
        throw Eroare("Nu pot copia pe discheta; Dimensiunea fisierelor depaseste capacitatea "
                     "totala a dischetei!");
    }
    if (!AsteaptaDischeta(servicii, destinatii)) {
        return false;
    }
    for (std::size_t i = 0; i < surse.size(); ++i) {
        const std::string& destinatie = destinatii[i];
        std::error_code ec;
        // The outcome is judged by whether the file is still there, so an old file that never
        // existed is no error.
        fs::remove(destinatie, ec);
        if (Exista(destinatie)) {
            servicii.Dialog().Arata("Nu pot sterge fisierul " + destinatie +
                                        ". Discheta este protejata la scriere.",
                                    TTipMesaj::Eroare);
            return false;
        }
        const fs::path dosar = fs::path(destinatie).parent_path();
        if (!dosar.empty()) {
            fs::create_directories(dosar, ec);
        }
        CopieFisierInBlocuri(servicii, surse[i], destinatie);
        if (!Exista(destinatie)) {
            throw Eroare(kEsecScriere);
        }
        // Each copy is verified before the next file begins, so a bad disk is found early.
        Verifica(servicii, surse[i], destinatie);
    }
    servicii.Dialog().Arata("Copierea pe discheta s-a finalizat cu succes.", TTipMesaj::Informatie);
    return true;
}

bool CopiePeDischeta(const TServicii& servicii, const std::string& sursa,
                     const std::string& destinatie) {
    return CopiePeDischeta(servicii, std::vector<std::string>{sursa},
                           std::vector<std::string>{destinatie});
}

} // namespace dds
