#pragma once
// The data tables of a unit made from their templates: the table's rows and columns, and its
// line, column and cross-reference formulas compiled into cells of the unit's data bank.

#include <string>

namespace dds {

class TSablonTabelDate;
class TTabelDate;
class TUnitate;

// Generates a table of the unit from a template unless a table with exactly this code exists.
void GenTabDate(TUnitate& unitate, const std::string& codTabel, const TSablonTabelDate& sablon,
                const std::string& numeOk);
// Installs the line, column and cross-reference formulas of a template into a table of the unit.
void InstaleazaFormule(TUnitate& unitate, TTabelDate& tabel, const TSablonTabelDate& sablon);

} // namespace dds
