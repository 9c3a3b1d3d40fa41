#pragma once
// Which split rule applies to a table set: the month's rules, then the unit's, then the
// program's; at each level the item's own rule, else its chapter's rule, else the rule for every
// other chapter ("*"). A paragraph thus follows its chapter's rule, and a chapter and its
// paragraphs always split their payments the same way.

#include "engine/ListaElemConfig.h"

#include <string>
#include <vector>

namespace dds {

// The rule with this key, else the rule "*", else nullptr.
const TElemConfig* RegulaDinLista(const TListaElemConfig& lista, const std::string& cheie);

// The level at which the rule that applies was found.
enum class TNivelRegula { Luna, Unitate, Program };

struct TRegulaAplicata {
    const TElemConfig* Regula = nullptr;
    TNivelRegula Nivel = TNivelRegula::Program;
    std::string Cheie; // the key it was found under: the item's own, its chapter's, or "*"
};

// The keys an item's rule is looked up by at each level, narrowest first, before "*": a
// chapter's table set (025102) by its four chapter characters (5102); a paragraph or subchapter
// (02510201) by its own identifier, then by its chapter's; anything else by its identifier.
std::vector<std::string> CheiRegula(const std::string& item);

// As RegulaEfectiva, with the level that decided.
TRegulaAplicata RegulaCuNivel(const std::string& item, const TListaElemConfig& program,
                              const TListaElemConfig& unitate, const TListaElemConfig& luna);

// "program", "unitate" or "luna".
const char* TextNivelRegula(TNivelRegula nivel);
// Where a rule comes from, as the rule windows show it: "luna curenta, regula capitolului 5102",
// "unitate, regula pentru celelalte capitole (*)", "program, regula proprie".
std::string TextProvenientaRegula(const TRegulaAplicata& regula);

// The rule that applies to the table set of an item (02/51.02.01 or 02/51.02), by the keys of
// CheiRegula then "*": the first level that has any of them decides, and within it the
// narrowest key. Fails with a "UPS" message when not even the program's list has a "*" rule.
const TElemConfig& RegulaEfectiva(const std::string& item, const TListaElemConfig& program,
                                  const TListaElemConfig& unitate, const TListaElemConfig& luna);

} // namespace dds
