#pragma once
// Which split rule applies to a table set: the month's rules, then the unit's, then the
// program's; at each level a chapter's own rule, else the rule for every other chapter ("*").

#include "engine/ListaElemConfig.h"

#include <string>

namespace dds {

// The rule with this key, else the rule "*", else nullptr.
const TElemConfig* RegulaDinLista(const TListaElemConfig& lista, const std::string& cheie);

// The level at which the rule that applies was found.
enum class TNivelRegula { Luna, Unitate, Program };

struct TRegulaAplicata {
    const TElemConfig* Regula = nullptr;
    TNivelRegula Nivel = TNivelRegula::Program;
};

// As RegulaEfectiva, with the level that decided.
TRegulaAplicata RegulaCuNivel(const std::string& item, const TListaElemConfig& program,
                              const TListaElemConfig& unitate, const TListaElemConfig& luna);

// "program", "unitate" or "luna".
const char* TextNivelRegula(TNivelRegula nivel);

// The rule that applies to the table set of an item (02/51.02.01 or 02/51.02). A chapter's
// table set is looked up by its four chapter characters (025102 gives 5102); a paragraph, whose
// identifier is longer, only ever meets the "*" rules. The first level that has the key or "*"
// decides. Fails with a "UPS" message when not even the program's list has a "*" rule.
const TElemConfig& RegulaEfectiva(const std::string& item, const TListaElemConfig& program,
                                  const TListaElemConfig& unitate, const TListaElemConfig& luna);

} // namespace dds
