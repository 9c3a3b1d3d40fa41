/*
 * Collects a template's columns, lines and cross formulas in the order they are recorded, dropping
 * the shared compiled formulas on each addition because they no longer match the lists.
 */
#include "engine/Sablon.h"

namespace dds {

void TSablonTabelDate::RecCol(std::string cod, std::string denumire, std::string formula) {
    Compilare.Goleste();
    ListaColoane.push_back({std::move(cod), std::move(denumire), std::move(formula)});
}

void TSablonTabelDate::RecLinie(std::string cod, std::string denumire, std::string formula) {
    Compilare.Goleste();
    ListaLinii.push_back({std::move(cod), std::move(denumire), std::move(formula)});
}

void TSablonTabelDate::RecCrossRef(std::string codLinie, std::string codColoana,
                                   std::string formula) {
    Compilare.Goleste();
    Incrucisate.push_back({std::move(codLinie), std::move(codColoana), std::move(formula)});
}

std::string TSablonTabelDate::NumeLinieCuCod(const std::string& cod) const {
    // Codes are not checked for duplicates when recorded; the scan stops at the first match, so a
    // later line with the same code never supplies the name.
    for (const auto& l : ListaLinii) {
        if (l.Cod == cod) {
            return l.Denumire;
        }
    }
    return cod;
}

} // namespace dds
