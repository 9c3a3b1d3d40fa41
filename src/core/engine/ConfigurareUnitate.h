#pragma once
// The fields of a unit that the window "Configurare unitate" edits: the fiscal code, the two
// header lines of the printed documents, the person who draws up the report, the telephone and
// the two lines of the credit officer.

#include <string>

namespace dds {

class TUnitate;

struct TConfigurareUnitate {
    std::string CodFiscal;
    std::string Antet1;
    std::string Antet2;
    std::string NumeIntocmit;
    std::string Telefon;
    std::string Ordonator1;
    std::string Ordonator2;

    // The unit's current values.
    static TConfigurareUnitate DinUnitate(const TUnitate& unitate);
    // Writes all seven values into the unit; its data bank is marked modified when a value
    // changed.
    void ScrieIn(TUnitate& unitate) const;

    bool operator==(const TConfigurareUnitate&) const = default;
};

} // namespace dds
