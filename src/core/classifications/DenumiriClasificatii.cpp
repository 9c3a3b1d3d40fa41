#include "classifications/DenumiriClasificatii.h"

#include "classifications/BibliotecaClasificatii.h"
#include "classifications/CatalogClasificatii.h"
#include "engine/ListaElemConfig.h"

#include <cstdint>
#include <exception>
#include <map>
#include <optional>

namespace dds {

namespace {

struct TDenumiriCitite {
    std::uint64_t Generatie = 0;                 // of the provider they were read from
    std::map<std::string, std::string> Denumiri; // by Cheie()
};

std::optional<TDenumiriCitite>& Citite() {
    static std::optional<TDenumiriCitite> citite;
    return citite;
}

std::string Cheie(const std::string& sursa, const std::string& simbol) {
    return DoarLitereSiCifre(sursa) + "/" + DoarLitereSiCifre(simbol);
}

std::map<std::string, std::string> CitesteDenumirile() {
    std::map<std::string, std::string> denumiri;
    try {
        // Without a library the items are shown by their codes: no message for that here, the
        // paragraph chooser says it when the user asks for the catalogue.
        if (AccesLaClasificatiiFaraMesaj() == nullptr) {
            return denumiri;
        }
        const TClasificatiiBuget catalog;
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

std::string DenumireItem(const std::string& item) {
    const std::size_t bara = item.find('/');
    if (bara == std::string::npos) {
        return {};
    }
    std::optional<TDenumiriCitite>& citite = Citite();
    if (!citite || citite->Generatie != GeneratieBibliotecaClasificatii()) {
        std::map<std::string, std::string> denumiri = CitesteDenumirile();
        // Loading the library counts as a change of provider: the names belong to the one loaded.
        citite = TDenumiriCitite{GeneratieBibliotecaClasificatii(), std::move(denumiri)};
    }
    const auto it = citite->Denumiri.find(Cheie(item.substr(0, bara), item.substr(bara + 1)));
    return it == citite->Denumiri.end() ? std::string() : it->second;
}

void UitaDenumirileItemelor() {
    Citite().reset();
}

} // namespace dds
