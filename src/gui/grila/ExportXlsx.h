#pragma once
// The grid as a spreadsheet (.xlsx): the column titles in row 1, one row per line from row 2,
// amounts and integers as numbers, texts as text, dates as dates, cells without a value empty,
// column widths from the columns' pixel widths.

#include "ecran/Grila.h"

#include <filesystem>

namespace dds {

// Writes the workbook into a temporary file beside `fisier` and then puts it in place, so a failed
// export never leaves a partial file over an existing one. Failures raise an Eroare.
void ExportaXlsx(const TKvoVirtualGrid& grila, const std::filesystem::path& fisier);

// The name the workbook is written under: the chosen name with ".xlsx" added unless it already
// ends so (in any case). Dots inside a name ("anexa2-51.02.01") do not make an extension.
std::filesystem::path CuExtensieXlsx(const std::filesystem::path& fisier);

} // namespace dds
