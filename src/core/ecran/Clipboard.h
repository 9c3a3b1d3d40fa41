#pragma once
// The clipboard commands of a table screen over plain text: the copy of the whole table, the
// paste that replaces the stored values and the paste that adds to them, and the clear. Numbers
// are written and read in the user's number form, whose separators the caller passes in.

#include "engine/Currency.h"

#include "platform/Dialog.h"

#include <optional>
#include <string>
#include <string_view>

namespace dds {

class TEcranTabel;

// The separators of the user's number form.
struct TFormatNumeric {
    std::string SeparatorZecimal = ",";
    // Accepted when reading between groups of three digits of the whole part; never written.
    // Empty: no grouping.
    std::string SeparatorGrupare;
};

// A plain decimal in the user's form: no grouping, no trailing zeros (12.5 gives "12,5" with ",",
// 3 gives "3", -0.5 gives "-0,5").
std::string TextNumeric(Currency valoare, const TFormatNumeric& format);
// Reads a number in the user's form: blanks around it, an optional sign, digits (grouped by three
// or not), the decimal separator and decimals. Decimals beyond the fourth round the amount (ties
// to even). Nothing else is a number.
std::optional<Currency> CitesteNumeric(std::string_view text, const TFormatNumeric& format);

// "Copiaza in clipboard": the column names joined by TAB, then one line per table line with each
// column's field (a bound cell's value as a number, otherwise the column's text); every line ends
// with CR LF.
std::string TextPentruClipboard(const TEcranTabel& ecran, const TFormatNumeric& format);

// "Copiaza din clipboard" (cumular: "... CUMULAR"): checks the whole text against the table, asks
// the user, then gives every bound cell that is not read-only the field's amount (cumular: adds
// it to the cell's value). Text columns and read-only cells are left alone. A text that fails a
// check changes nothing. Returns true when values were written; an empty text does nothing. The
// question is asked through `dialog`.
bool PreiaDinClipboard(IDialog& dialog, TEcranTabel& ecran, std::string_view text,
                       const TFormatNumeric& format, bool cumular);

// True when the text starts with the table's column names, as "Copiaza in clipboard" writes it:
// Ctrl+V then pastes the whole table as "Copiaza din clipboard" does.
bool CopieATabelului(const TEcranTabel& ecran, std::string_view text);

// Ctrl+V in the grid: the clipboard's lines and TAB-separated fields (a range copied with Ctrl+C,
// or from a spreadsheet) written from the cell (linie, col) right and down. A field is read in the
// grid's form ("1.234,56") or in the user's form; one that the two forms read as different numbers
// is refused. Everything is checked before anything is written: a range that leaves the table, a
// cell that is not an input or a field that is not a number refuses the whole paste with
// "Datele din clipboard nu corespund cu tabelul curent(" + detail + ")", lines and columns of the
// table numbered from 1. Returns how many cells were written (0 for an empty text).
int LipesteZona(TEcranTabel& ecran, std::string_view text, int linie, int col,
                const TFormatNumeric& format);

// "Sterge datele din tabel": every bound cell that is not read-only becomes 0, without a question.
void StergeDateleDinTabel(TEcranTabel& ecran);

} // namespace dds
