#pragma once
// Operations on the units of a data bank that the unit commands share: adding a unit with the
// first free code, and the check of a fiscal code.

#include <string>

namespace dds {

class TBancaDeDate;
class TUnitate;

struct TDateUnitateNoua {
    std::string Denumire;
    std::string CodFiscal;
    std::string CodCaen;
    std::string Antet1, Antet2, Antet3;
    std::string NumeDirector;
    std::string NumeContabil;
};

// A unit without a name would make a menu without a caption, which nobody could open: adding one
// fails with this message, in the unit windows and on the command line alike.
inline constexpr const char* kDenumireUnitateGoala =
    "Va rugam sa completati denumirea unitatii. Dupa denumire se face meniul unitatii.";
// True when `denumire` holds something besides spaces, tabs and line breaks.
bool DenumireUnitateCompletata(const std::string& denumire);

// The first of "0000", "0001", ... that no unit of the bank has.
std::string CodUnitateLiber(const TBancaDeDate& banca);
// Creates the unit with the first free code and appends it to the bank's list; a name that is not
// filled in fails with kDenumireUnitateGoala and the bank stays as it was.
TUnitate& AdaugaUnitate(TBancaDeDate& banca, const TDateUnitateNoua& date);

// A fiscal code is valid when it is made of digits only and is either a personal numeric code
// (13 digits, with its date and control digit) or a fiscal identification code (3 to 10 digits
// with its control digit).
bool CodFiscalValid(const std::string& cod);

} // namespace dds
