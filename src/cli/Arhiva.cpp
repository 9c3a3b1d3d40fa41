/*
 * Commands open, search and save an archive through these helpers, and turn a month argument into
 * a Luna.
 */
#include "Arhiva.h"

#include "Comenzi.h"

#include "baza/Eroare.h"
#include "engine/BancaDeDate.h"
#include "monthly/Document.h"

#include <charconv>

namespace dds::cli {

TBancaDeDate& DeschideArhiva(TDocument& document, const std::string& fisier) {
    TBancaDeDate& banca = document.BancaNoua();
    banca.LoadFromFile(fisier);
    banca.NumeFisier = fisier;
    return banca;
}

void SalveazaArhiva(TBancaDeDate& banca, const std::string& fisier) {
    banca.PrepTab();
    banca.SaveToFile(fisier);
}

TUnitate& UnitateaDin(TBancaDeDate& banca, const std::string& cod) {
    TUnitate* u = banca.ListaUnitati.UnitateCuId(cod);
    if (u == nullptr) {
        throw Eroare("Nu exista unitatea " + cod);
    }
    return *u;
}

Luna LunaDin(const std::string& text) {
    int luna = 0;
    const auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), luna);
    // from_chars stops at the first character it cannot use: "3x" gives 3 without an error, and
    // the end check refuses it.
    if (ec != std::errc() || p != text.data() + text.size()) {
        throw EroareUtilizare("luna trebuie sa fie un numar de la 1 la 12: " + text);
    }
    try {
        // Luna's constructor checks the range; its Eroare becomes a usage error, so the exit code
        // is 2 instead of 1.
        return Luna(luna);
    } catch (const Eroare& e) {
        throw EroareUtilizare(e.what());
    }
}

} // namespace dds::cli
