#include "transfer/SalvareInDosar.h"

#include "engine/Eroare.h"
#include "engine/Text.h"
#include "lot/ListaTransfer.h"

#include <vector>

namespace fs = std::filesystem;

namespace dds {

namespace {

// The target of a destination name inside the folder, or an error when it would leave it.
fs::path TintaInDosar(const fs::path& dosar, const std::string& numeDestinatie) {
    const fs::path relativ = fs::path(InlocuiesteTot(numeDestinatie, "\\", "/")).lexically_normal();
    const bool iese = relativ.empty() || relativ.is_absolute() || relativ.has_root_name() ||
                      relativ == "." || *relativ.begin() == "..";
    if (iese) {
        throw Eroare("Numele de destinatie \"" + numeDestinatie +
                     "\" nu se afla in directorul ales; nu am copiat nimic");
    }
    return (dosar / relativ).lexically_normal();
}

} // namespace

void SalveazaInDosar(const TListaFisiereDeTransferat& lista, const fs::path& dosar) {
    const auto perechi = lista.PrepBulkPair(true);
    std::vector<fs::path> tinte;
    for (std::size_t i = 0; i < perechi->Count(); ++i) {
        tinte.push_back(TintaInDosar(dosar, (*perechi)[i].NumeFisierDestinatie));
    }
    for (std::size_t i = 0; i < perechi->Count(); ++i) {
        std::error_code ec;
        fs::create_directories(tinte[i].parent_path(), ec);
        if (!ec) {
            fs::remove(tinte[i], ec);
        }
        if (!ec) {
            fs::copy_file((*perechi)[i].NumeFisierLocal, tinte[i], fs::copy_options::none, ec);
        }
        if (ec) {
            throw Eroare(ec.message());
        }
    }
}

std::string TextSalvareInDosar(const TListaFisiereDeTransferat& lista, const fs::path& dosar) {
    const auto perechi = lista.PrepBulkPair(true);
    std::string nume;
    for (std::size_t i = 0; i < perechi->Count(); ++i) {
        nume += (i == 0 ? "" : ", ") + (*perechi)[i].NumeFisierDestinatie;
    }
    return perechi->Count() == 1
               ? Formateaza("Am salvat fisierul %s in dosarul %s", nume, dosar.string())
               : Formateaza("Am salvat %d fisiere (%s) in dosarul %s",
                            static_cast<int>(perechi->Count()), nume, dosar.string());
}

} // namespace dds
