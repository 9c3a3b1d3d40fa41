// The archive on disk: a data bank loaded from its file, the safe save (the archive written
// beside itself first, then copied into place and read back against what was written, with the
// day's copy) and the rolling backup copies. What the file's bytes mean is Arhiva.cpp's.

#include "baza/Eroare.h"
#include "baza/Text.h"
#include "engine/BancaDeDate.h"
#include "engine/ContinutArhiva.h"
#include "engine/CopiereFisier.h"
#include "engine/Jurnal.h"
#include "engine/ValueStream.h"
#include "platform/Ceas.h"
#include "platform/Dialog.h"
#include "platform/Progres.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

namespace dds {

namespace {

constexpr std::size_t kTamponScriere = 2 * 1024 * 1024;
constexpr std::size_t kCopiiPastrate = 20;

// Writes the whole data bank into the file `nume` and returns the MD5 digest of the bytes meant
// for it, taken as they go out: the copies made from the file are checked against it.
DigestMD5 ScrieArhiva(const TBancaDeDate& banca, const std::string& nume, IProgres& progres) {
    TFisier fisier(banca.Servicii.get());
    fisier.Creeaza(nume);
    TCalculMD5 md5;
    TWriter w(
        [&](std::string_view octeti) {
            fisier.Scrie(octeti);
            md5.Adauga(octeti);
        },
        kTamponScriere);
    ScrieContinut(banca, w, progres);
    fisier.Finalizeaza();
    return md5.Rezultat();
}

// Lists every file with the extension "ch17" (any case) in the folder and its subfolders, sorted
// by full path without regard to case, and deletes the first ones while more than `pastrate`
// remain.
void PastreazaUltimeleCopii(const std::filesystem::path& dosar, std::size_t pastrate) {
    namespace fs = std::filesystem;
    std::vector<std::string> copii;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(dosar, ec), sfarsit; !ec && it != sfarsit;
         it.increment(ec)) {
        if (it->is_regular_file(ec) && EgaleFaraCaz(TextCale(it->path().extension()), ".ch17")) {
            copii.push_back(TextCale(it->path()));
        }
    }
    std::sort(copii.begin(), copii.end(),
              [](const std::string& a, const std::string& b) { return ComparaFaraCaz(a, b) < 0; });
    for (std::size_t i = 0; copii.size() - i > pastrate; ++i) {
        fs::remove(CaleDinText(copii[i]), ec);
    }
}

std::string Stampila(const DataOra& d, int ora, int minut) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d%02d%02d%02d%02d", d.An, d.Luna, d.Zi, ora, minut);
    return text;
}

} // namespace

void TBancaDeDate::LoadFromFile(const std::string& fileName) {
    IProgres& progres = Servicii->Progres();
    const ProgresVizibil fereastra(progres, "Incarc datele");
    progres.Mesaj(fileName);
    IncarcaOcteti(*this,
                  std::make_shared<const std::string>(CitesteFisier(fileName, Servicii.get())),
                  fileName);
}

void TBancaDeDate::SaveToFile(const std::string& fileName) {
    if (ReEntryLock) {
        return;
    }
    ReEntryLock = true;
    struct Deblocare {
        bool& blocat;
        ~Deblocare() { blocat = false; }
    } deblocare{ReEntryLock};
    IProgres& progres = Servicii->Progres();
    const ProgresVizibil fereastra(progres, "Salvez datele");
    const TServicii* servicii = Servicii.get();

    progres.Mesaj("Prima salvare");
    const std::string temporar = fileName + "2";
    const std::string copieZi =
        fileName + "_bk_" + std::to_string(ZileDin1899(Servicii->Ceas().AcumLocal()));
    // What a save killed midway left beside the archive and its day copy: the writer holding
    // the archive's lock is the only one that makes such files.
    StergeTemporareRamase(TintaScrierii(fileName));
    StergeTemporareRamase(TintaScrierii(copieZi));
    const DigestMD5 scris = ScrieArhiva(*this, temporar, progres);

    progres.Mesaj("Verific fisierul generat");
    progres.Mesaj("Validez rezultatul final");
    CopiazaFisier(temporar, fileName, servicii);
    // The archive is read back from the disk and must hold exactly the bytes written.
    if (!AreDigestul(fileName, scris, servicii)) {
        CopiazaFisier(temporar, fileName, servicii);
        if (!AreDigestul(fileName, scris, servicii)) {
            throw Eroare("Am generat copia de baza dar NU pot genera copia finala!");
        }
    }
    SetModificat(false);
    DupaSalvare(*this, fileName);
    // The archive holds the new figures now: a day copy that cannot be written does not undo
    // that, and the user is told exactly which copy is missing.
    try {
        CopiazaFisier(temporar, copieZi, servicii);
    } catch (const Eroare& e) {
        Servicii->Dialog().Arata(Formateaza("Arhiva %s a fost salvata, dar copia zilei %s nu a "
                                            "putut fi scrisa: %s",
                                            fileName, copieZi, e.what()),
                                 TTipMesaj::Avertisment);
    }
}

void TBancaDeDate::SaveCopy(const std::string& fileName) {
    namespace fs = std::filesystem;
    const DataOra acum = Servicii->Ceas().AcumLocal();
    const int minut10 = acum.Minut / 10 * 10;
    const struct {
        const char* dosar;
        std::string stampila;
    } copii[] = {
        {"10minute", Stampila(acum, acum.Ora, minut10 == 0 ? 1 : minut10)},
        {"1ora", Stampila(acum, acum.Ora, 0)},
        {"1zi", Stampila(acum, 0, 0)},
    };
    const fs::path arhiva = CaleDinText(fileName);
    for (const auto& c : copii) {
        const fs::path dosar = arhiva.parent_path() / c.dosar;
        std::error_code ec;
        fs::create_directories(dosar, ec);
        if (ec) {
            throw Eroare(Formateaza("Nu pot crea dosarul %s", TextCale(dosar)));
        }
        const fs::path copie = dosar / CaleDinText(c.stampila + TextCale(arhiva.filename()));
        if (!fs::exists(copie, ec)) {
            SaveToFile(TextCale(copie));
        }
        PastreazaUltimeleCopii(dosar, kCopiiPastrate);
    }
}

} // namespace dds
