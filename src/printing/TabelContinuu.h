#pragma once
// The continuous-paper print of a grid ("Format grafic A4/A3 LUNG"): the grid's titles, header
// lines, signatures, columns and values handed to a table printer that lays them out on one long
// page per sheet width, with the same columns and grouping headers.

#include "engine/Currency.h"
#include "printing/Raport.h"

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace dds::tiparire {

enum class TTipColoanaContinuu { Suma, Intreg, IntregSutimi, Text };

struct TColoanaContinuu {
    std::string Titlu;
    std::string Umbrela1; // as the grid holds them (grouping compares the whole text)
    std::string Umbrela2;
    TTipColoanaContinuu Tip = TTipColoanaContinuu::Text;
    TKvoAliniere Aliniere = TKvoAliniere::taStanga;
    int Latime = 0;            // the grid width, for the proportions of the printed columns
    bool StangaGroasa = false; // a grouping header changes at this border
    bool DreaptaGroasa = false;
    bool PeMaiMulteRanduri = false; // a text wider than the column wraps instead of being cut
};

// One value: an amount, an integer (hundredths for IntregSutimi) or a text.
struct TSumaContinuu {
    Currency Valoare{};
    bool operator==(const TSumaContinuu&) const = default;
};
struct TIntregContinuu {
    std::int64_t Valoare = 0;
    bool operator==(const TIntregContinuu&) const = default;
};
using TValoareContinuu = std::variant<TSumaContinuu, TIntregContinuu, std::string>;

struct TDateTabelContinuu {
    std::string Titlu;
    std::string Subtitlu;
    std::string TextDreapta; // none from a grid
    std::string Antet1;      // AntetLinia1 + " " + AntetLinia2, trimmed
    std::string Antet2;      // AntetLinia3
    // Under the titles: what the table shows (unit, item, period, split rule).
    std::vector<std::string> SubTitluri;
    std::string Functii[3];
    std::string Nume[3];
    std::vector<TColoanaContinuu> Coloane;
    std::vector<std::vector<TValoareContinuu>> Linii; // one value per column
};

// What the grid hands to the table printer. Fails with "Nu stiu extrage datele din tabel" without
// a value handler and with "Nu cunosc tipul coloanei!" for a kind outside the known ones.
TDateTabelContinuu DateTabelContinuu(const TKvoVirtualGrid& grila);

// One long page as wide as the sheet (A4 or A3 width, portrait) holding the whole table.
TRaport RaportContinuu(const TDateTabelContinuu& date, THartie latime);

// Both steps: the continuous-paper report of a grid.
TRaport ConstruiesteRaportContinuu(const TKvoVirtualGrid& grila, THartie latime);

} // namespace dds::tiparire
