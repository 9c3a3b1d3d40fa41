#include "transfer/SalvareInDosar.h"

#include "baza/Eroare.h"
#include "baza/Text.h"
#include "engine/CopiereFisier.h"
#include "lot/ListaTransfer.h"
#include "lot/ScriereSigura.h"

#include <vector>

namespace fs = std::filesystem;

namespace dds {

namespace {

// The target of a destination name inside the folder, or an error when it would leave it.
fs::path TintaInDosar(const fs::path& dosar, const std::string& numeDestinatie) {
    const fs::path relativ =
        CaleDinText(InlocuiesteTot(numeDestinatie, "\\", "/")).lexically_normal();
    // "/x" is not absolute on Windows (it lacks the drive) but leaves the folder all the same.
    const bool iese = relativ.empty() || relativ.is_absolute() || relativ.has_root_name() ||
                      relativ.has_root_directory() || relativ == "." || *relativ.begin() == "..";
    if (iese) {
        throw Eroare("Numele de destinatie \"" + numeDestinatie +
                     "\" nu se afla in directorul ales; nu am copiat nimic");
    }
    return (dosar / relativ).lexically_normal();
}

} // namespace

void SalveazaInDosar(const TListaFisiereDeTransferat& lista, const fs::path& dosar,
                     const TServicii* servicii) {
    const auto perechi = lista.PrepBulkPair(true);
    std::vector<TFisierDeScris> fisiere;
    for (std::size_t i = 0; i < perechi->Count(); ++i) {
        fisiere.push_back({TintaInDosar(dosar, (*perechi)[i].NumeFisierDestinatie), {}});
    }
    // Every file is read first and all are written together, each through a temporary file
    // beside its target: a full disk, a folder that refuses files or a target that cannot be
    // replaced (a folder in its place) leaves every file of the chosen folder as it was.
    for (std::size_t i = 0; i < perechi->Count(); ++i) {
        fisiere[i].Continut = CitesteFisier((*perechi)[i].NumeFisierLocal, servicii);
    }
    for (const TFisierDeScris& f : fisiere) {
        std::error_code ec;
        fs::create_directories(f.Cale.parent_path(), ec);
        if (ec) {
            throw Eroare(Formateaza("Nu pot crea dosarul %s", TextCale(f.Cale.parent_path())));
        }
    }
    ScrieFisiereSigur(fisiere, servicii);
}

std::string TextSalvareInDosar(const TListaFisiereDeTransferat& lista, const fs::path& dosar) {
    const auto perechi = lista.PrepBulkPair(true);
    std::string nume;
    for (std::size_t i = 0; i < perechi->Count(); ++i) {
        nume += (i == 0 ? "" : ", ") + (*perechi)[i].NumeFisierDestinatie;
    }
    return perechi->Count() == 1
               ? Formateaza("Am salvat fisierul %s in dosarul %s", nume, TextCale(dosar))
               : Formateaza("Am salvat %d fisiere (%s) in dosarul %s",
                            static_cast<int>(perechi->Count()), nume, TextCale(dosar));
}

} // namespace dds
