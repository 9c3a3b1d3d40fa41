/*
 * Reduces an item to a lookup key, then asks the month's, the unit's and the program's list in
 * turn and stops at the first that yields a rule. RegulaEfectiva is the same search with the level
 * dropped.
 */
#include "monthly/Reguli.h"

#include "baza/Eroare.h"

#include <utility>

namespace dds {

const TElemConfig* RegulaDinLista(const TListaElemConfig& lista, const std::string& cheie) {
    if (const TElemConfig* r = lista.CuCheia(cheie)) {
        return r;
    }
    return lista.CuCheia("*");
}

TRegulaAplicata RegulaCuNivel(const std::string& item, const TListaElemConfig& program,
                              const TListaElemConfig& unitate, const TListaElemConfig& luna) {
    std::string cheie = DoarLitereSiCifre(item);
    // 02/51.02 gives 025102, six characters, and is cut to 5102; 02/51.02.01 gives 02510201 and
    // stays whole.
    if (cheie.size() == 6) {
        cheie = cheie.substr(2, 4);
    }
    const std::pair<const TListaElemConfig*, TNivelRegula> niveluri[] = {
        {&luna, TNivelRegula::Luna},
        {&unitate, TNivelRegula::Unitate},
        {&program, TNivelRegula::Program}};
    for (const auto& [lista, nivel] : niveluri) {
        // Both the key and "*" are tried before the next level, so a "*" of the month beats a
        // chapter's own rule of the unit.
        if (const TElemConfig* r = RegulaDinLista(*lista, cheie)) {
            return {r, nivel};
        }
    }
    throw Eroare("UPS - nu exista nicio regula de calcul pentru " + item);
}

const char* TextNivelRegula(TNivelRegula nivel) {
    switch (nivel) {
    case TNivelRegula::Luna:
        return "luna";
    case TNivelRegula::Unitate:
        return "unitate";
    case TNivelRegula::Program:
        break;
    }
    return "program";
}

const TElemConfig& RegulaEfectiva(const std::string& item, const TListaElemConfig& program,
                                  const TListaElemConfig& unitate, const TListaElemConfig& luna) {
    return *RegulaCuNivel(item, program, unitate, luna).Regula;
}

} // namespace dds
