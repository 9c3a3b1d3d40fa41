/*
 * Picks the calculation rule for a budget item from three lists and words where it came from. An
 * item is first turned into lookup keys, most specific first, with "*" as the last resort. The
 * month's list is searched with all the keys, then the unit's, then the program's, and the first
 * hit is returned with its level and key, from which the texts are built.
 */
#include "monthly/Reguli.h"

#include "baza/Eroare.h"

#include <utility>

namespace dds {

// Null when the list has neither the key nor "*".
const TElemConfig* RegulaDinLista(const TListaElemConfig& lista, const std::string& cheie) {
    if (const TElemConfig* r = lista.CuCheia(cheie)) {
        return r;
    }
    return lista.CuCheia("*");
}

std::vector<std::string> CheiRegula(const std::string& item) {
    const std::string id = DoarLitereSiCifre(item);
    // Budget code (2), chapter (4), then the paragraph's own characters.
    constexpr std::size_t kCapitol = 6;
    // A bare chapter is looked up without its budget code: 025102 gives only 5102.
    if (id.size() == kCapitol) {
        return {id.substr(2, 4)};
    }
    if (id.size() > kCapitol) {
        // 02/51.02.01 gives 02510201, then 5102.
        return {id, id.substr(2, 4)};
    }
    return {id};
}

TRegulaAplicata RegulaCuNivel(const std::string& item, const TListaElemConfig& program,
                              const TListaElemConfig& unitate, const TListaElemConfig& luna) {
    std::vector<std::string> chei = CheiRegula(item);
    chei.emplace_back("*");
    const std::pair<const TListaElemConfig*, TNivelRegula> niveluri[] = {
        {&luna, TNivelRegula::Luna},
        {&unitate, TNivelRegula::Unitate},
        {&program, TNivelRegula::Program}};
    // Level outranks key: a "*" in the month's list wins over the paragraph's own rule in the
    // unit's list.
    for (const auto& [lista, nivel] : niveluri) {
        for (const std::string& cheie : chei) {
            if (const TElemConfig* r = lista->CuCheia(cheie)) {
                return {r, nivel, cheie};
            }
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

std::string TextProvenientaRegula(const TRegulaAplicata& regula) {
    std::string text =
        regula.Nivel == TNivelRegula::Luna ? "luna curenta" : TextNivelRegula(regula.Nivel);
    if (regula.Cheie == "*") {
        return text + ", regula pentru celelalte capitole (*)";
    }
    if (regula.Cheie.size() == 4) {
        return text + ", regula capitolului " + regula.Cheie;
    }
    return text + ", regula proprie";
}

const TElemConfig& RegulaEfectiva(const std::string& item, const TListaElemConfig& program,
                                  const TListaElemConfig& unitate, const TListaElemConfig& luna) {
    // The pointer is not null here, since RegulaCuNivel throws when no list matches.
    return *RegulaCuNivel(item, program, unitate, luna).Regula;
}

} // namespace dds
