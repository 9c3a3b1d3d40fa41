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

// The first of "0000", "0001", ... that no unit of the bank has.
std::string CodUnitateLiber(const TBancaDeDate& banca);
// Creates the unit with the first free code and appends it to the bank's list.
TUnitate& AdaugaUnitate(TBancaDeDate& banca, const TDateUnitateNoua& date);

// A fiscal code is valid when it is made of digits only and is either a personal numeric code
// (13 digits, with its date and control digit) or a fiscal identification code (3 to 10 digits
// with its control digit).
bool CodFiscalValid(const std::string& cod);

} // namespace dds
