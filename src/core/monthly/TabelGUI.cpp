/*
 * Builds the title of an annex and fills screen table definitions, which own their columns and
 * lines; columns must come before lines, because a line gets its number of values when it is
 * added.
 */
#include "monthly/TabelGUI.h"

namespace dds {

std::string TitluDocument(const TIdentitateTabel& identitate) {
    std::string titlu;
    for (const std::string* parte :
         {&identitate.Anexa, &identitate.Unitate, &identitate.Item, &identitate.Perioada}) {
        // Empty parts are skipped with their separator: Anexa "Anexa 2" and Perioada "Martie 2017"
        // alone give "Anexa 2 - Martie 2017".
        if (!parte->empty()) {
            titlu += (titlu.empty() ? "" : " - ") + *parte;
        }
    }
    return titlu;
}

TColoanaTabelGui& TTabelGUI::AdaugaColoana(const std::string& nume, int latime, TTipDeDateGui tip,
                                           const std::string& umbrela1,
                                           const std::string& umbrela2) {
    auto coloana = std::make_unique<TColoanaTabelGui>();
    coloana->NumeColoana = nume;
    coloana->Latime = latime;
    coloana->TipDeDate = tip;
    coloana->Umbrela1 = umbrela1;
    coloana->Umbrela2 = umbrela2;
    Coloane.push_back(std::move(coloana));
    return *Coloane.back();
}

TLinieTabelGui& TTabelGUI::AdaugaLinie() {
    auto linie = std::make_unique<TLinieTabelGui>();
    linie->Valori.resize(Coloane.size());
    Linii.push_back(std::move(linie));
    return *Linii.back();
}

} // namespace dds
