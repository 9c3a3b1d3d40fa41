#include "classifications/DenumiriClasificatii.h"

#include "classifications/CatalogClasificatii.h"
#include "classifications/FurnizorClasificatii.h"
#include "engine/ListaElemConfig.h"

#include <exception>
#include <map>

namespace dds {

namespace {

std::string Cheie(const std::string& sursa, const std::string& simbol) {
    return DoarLitereSiCifre(sursa) + "/" + DoarLitereSiCifre(simbol);
}

std::map<std::string, std::string> CitesteDenumirile(TFurnizorClasificatii& furnizor,
                                                     IDialog& dialog) {
    std::map<std::string, std::string> denumiri;
    try {
        // Without a library the items are shown by their codes: no message for that here, the
        // paragraph chooser says it when the user asks for the catalogue.
        if (furnizor.AccesFaraMesaj() == nullptr) {
            return denumiri;
        }
        const TClasificatiiBuget catalog(furnizor, dialog);
        for (std::size_t i = 0; i < catalog.SF.Count(); ++i) {
            const TSursaDeFinantare& sursa = catalog.SF[i];
            for (const auto& linie : sursa.CF) {
                denumiri.emplace(Cheie(sursa.Simbol, linie->Simbol), linie->Denumire);
            }
        }
    } catch (const std::exception&) {
        // A library that cannot be read names nothing; the catalogue's own commands report why.
        denumiri.clear();
    }
    return denumiri;
}

} // namespace

std::string DenumireItem(TFurnizorClasificatii& furnizor, IDialog& dialog,
                         const std::string& item) {
    const std::size_t bara = item.find('/');
    if (bara == std::string::npos) {
        return {};
    }
    auto& citite = furnizor.Denumiri();
    if (!citite) {
        // Loading the library on the way replaces the provider, which drops what it kept: the
        // names are put in place only after the read, so they belong to the one loaded.
        std::map<std::string, std::string> denumiri = CitesteDenumirile(furnizor, dialog);
        citite = std::move(denumiri);
    }
    const auto it = citite->find(Cheie(item.substr(0, bara), item.substr(bara + 1)));
    return it == citite->end() ? std::string() : it->second;
}

} // namespace dds
