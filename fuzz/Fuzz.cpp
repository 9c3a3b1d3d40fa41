/*
 * One document, created on first use, serves the whole process, while each call of BancaCuUnitate
 * asks it for a new bank and returns the single unit placed in it.
 */
#include "Fuzz.h"

#include "engine/ListaElemConfig.h"

#include <fstream>
#include <iterator>
#include <memory>

namespace dds::fuzz {

TDocument& Document() {
    static TDocument document;
    return document;
}

TUnitate& BancaCuUnitate(bool cuParagraf) {
    TBancaDeDate& banca = Document().BancaNoua();
    auto u = std::make_unique<TUnitate>(&banca);
    u->Cod = "U1";
    u->Denumire = "Unitatea U1";
    if (cuParagraf) {
        // The paragraph is configured before PrepTab runs.
        u->ListaConfig.ByGUID(kConfigCF).Config = {"02/51.02.01"};
    }
    TUnitate& unitate = banca.ListaUnitati.Add(std::move(u));
    banca.PrepTab();
    banca.UnitateImplicita = &unitate;
    return unitate;
}

std::string CitesteTot(const char* cale) {
    std::ifstream f(cale, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

} // namespace dds::fuzz
