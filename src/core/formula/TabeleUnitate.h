#pragma once
// The data tables of a unit made from their templates: the table's rows and columns, and its
// line, column and cross-reference formulas compiled into cells of the unit's data bank.

#include <cstddef>
#include <string>

namespace dds {

class TLinieDate;
class TSablonTabelDate;
class TTabelDate;
class TUnitate;

// Generates a table of the unit from a template unless a table with exactly this code exists.
void GenTabDate(TUnitate& unitate, const std::string& codTabel, const TSablonTabelDate& sablon,
                const std::string& numeOk);
// Installs the line, column and cross-reference formulas of a template into a table of the unit.
// Formulas that are sums of references stay the template's, compiled once for all its tables and
// bound to each table by the positions of what they name; the table's slots stand for them until a
// slot's cell is asked for (TCeluleLinie).
void InstaleazaFormule(TUnitate& unitate, TTabelDate& tabel, const TSablonTabelDate& sablon);
// The same by compiling, for every slot, the text the generation writes for it (each reference
// completed by the slot's row or column, table and unit): what the shared formulas must equal,
// and what a template whose formulas cannot be shared gets.
void InstaleazaFormuleCaText(TUnitate& unitate, TTabelDate& tabel, const TSablonTabelDate& sablon);
// The formula text of a slot as the generation writes it, made when asked for; empty for a
// stored value.
std::string TextFormula(TLinieDate& linie, std::size_t coloana);

} // namespace dds
