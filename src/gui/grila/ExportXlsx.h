#pragma once
// The grid as a spreadsheet (.xlsx): the column titles in row 1, one row per line from row 2,
// amounts and integers as numbers, texts as text, dates as dates, cells without a value empty,
// column widths from the columns' pixel widths. The grid's identity (annex, unit, item, period)
// names the sheet and fills the workbook's title and subject; the program is its author.

#include "ecran/Grila.h"

#include <filesystem>

namespace dds {

// Writes the workbook into a temporary file beside `fisier` and then puts it in place, so a failed
// export never leaves a partial file over an existing one. Failures raise an Eroare.
void ExportaXlsx(const TKvoVirtualGrid& grila, const std::filesystem::path& fisier);

// The sheet's name: the annex and the item ("Anexa 2 02-51.02.01"), the characters Excel refuses
// in a sheet's name ([ ] : * ? / \) as "-", at most 31 characters, no apostrophe at either end;
// empty (the spreadsheet's default name) for a grid without an identity.
std::string NumeFoaieXlsx(const TIdentitateTabel& identitate);

// The name the workbook is written under: the chosen name with ".xlsx" added unless it already
// ends so (in any case). Dots inside a name ("anexa2-51.02.01") do not make an extension.
std::filesystem::path CuExtensieXlsx(const std::filesystem::path& fisier);

} // namespace dds
