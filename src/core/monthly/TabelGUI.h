#pragma once
// Screen table definitions: the columns, lines and titles from which the table screen shows an
// annex. Each value of a line is a text or a formula text, as its column's kind says.

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace dds {

enum class TTipDeDateGui {
    tgText,           // the value is shown as text
    tgCifre,          // the value is a formula whose result is shown as an amount
    tgIntegerBoolean, // the value is a formula whose result is shown as a check mark
};

struct TColoanaTabelGui {
    std::string CodColoana;
    std::string NumeColoana;
    // First and second group header above the column; empty for none.
    std::string Umbrela1;
    std::string Umbrela2;
    TTipDeDateGui TipDeDate = TTipDeDateGui::tgText;
    int Latime = 0; // pixels
    bool AllowMultiLine = false;
};

struct TLinieTabelGui {
    std::string CodLinie;
    std::vector<std::string> Valori; // one per column, in column order
};

// What a definition shows, named for the files made from it (the title of a PDF, the title,
// subject and sheet of a workbook). Empty for a definition that is not an annex.
struct TIdentitateTabel {
    std::string Anexa;    // "Anexa 2", "Anexa 2a", ..., "Anexa 2a+2b+2c"
    std::string Unitate;  // the unit's code and name: "0000 Primaria Test"
    std::string Item;     // the paragraph or chapter as listed: "02/51.02.01", "02/51.02"
    std::string Perioada; // "Martie 2017"
};

// "Anexa 2 - 0000 Primaria Test - 02/51.02.01 - Martie 2017": the parts that are there, " - "
// between them.
std::string TitluDocument(const TIdentitateTabel& identitate);

class TTabelGUI {
public:
    TTabelGUI() = default;
    TTabelGUI(const TTabelGUI&) = delete;
    TTabelGUI& operator=(const TTabelGUI&) = delete;

    // Appends a column. Columns are added before lines: a line has one value per column that
    // existed when it was added.
    TColoanaTabelGui& AdaugaColoana(const std::string& nume, int latime, TTipDeDateGui tip,
                                    const std::string& umbrela1 = {},
                                    const std::string& umbrela2 = {});
    // Appends a line with one empty value per existing column.
    TLinieTabelGui& AdaugaLinie();

    std::string NumeBinPoza; // full path of the picture of the printed form, or empty
    std::string Antet1;
    std::string Antet2;
    std::string Antet3;
    std::string TitluMare;
    std::string TitluMic;
    std::string TitluDreapta;
    std::string Semnatura1;
    std::string Nume1;
    std::string Semnatura2;
    std::string Nume2;
    std::string Semnatura3;
    std::string Nume3;
    bool FormatPortrait = false;
    std::vector<std::unique_ptr<TColoanaTabelGui>> Coloane;
    std::vector<std::unique_ptr<TLinieTabelGui>> Linii;
    int DeltaDimensiuneFont = 0;
    int DeltaInaltimeHeader = 0;
    std::string Capitol; // chapter digits, ".", budget digits (51.02)
    // Lines shown over the screen (unit, item, period, split rule), "\n" between them.
    std::string Context;
    TIdentitateTabel Identitate;
    // For a definition kept in a cache keyed by the configuration state (the split rules, the
    // exclude flags): the definition the same request gives in the state of now. A screen built
    // on this one is out of date when that is another definition. Empty for other definitions.
    std::function<const TTabelGUI*()> DefinitieActuala;
};

} // namespace dds
