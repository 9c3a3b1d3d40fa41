#pragma once
// The annex screen of a menu entry, as the commands that show or print it load it: the options
// --month, --item and --annex, and the screen built from the archive.

#include "Comenzi.h"

#include "baza/Luna.h"
#include "ecran/EcranTabel.h"
#include "monthly/Anexe.h"

#include <string>

namespace dds {
class TBancaDeDate;
class TDocument;
class TTabelGUI;
class TUnitate;
} // namespace dds

namespace dds::cli {

struct TOptiuniAnexa {
    dds::Luna Luna;
    std::string Item;
    std::string Anexa; // 2, 2a, 2b, 2c or 2abc
};

// --month, --item and --annex as given. The month is read once the command has checked its other
// options, so that a usage error names what is missing before the month's own message.
struct TTexteAnexa {
    std::string Luna;
    std::string Item;
    std::string Anexa;

    // True when all three are given and the annex is one of the known ones.
    bool Complete() const;
    // The options with the month read (LunaDin: a usage error for a month other than 1 to 12).
    TOptiuniAnexa Citeste() const;
};

// Takes --month, --item and --annex out of args.
TTexteAnexa ScoateOptiuniAnexa(Argumente& args);

// The annex screen of the entry, for UNIT (which becomes the current unit), loaded into `ecran`;
// returns the screen's definition.
const TTabelGUI& IncarcaEcranAnexa(TDocument& document, TUnitate& unitate,
                                   const TOptiuniAnexa& optiuni, TEcranTabel& ecran);

// Fails with the engine's message, the row and the column when a figure of the screen overflows
// the amount range: the marker amount the grid shows in its place would pass for a figure in a
// listing or a print.
void VerificaSumele(const TEcranTabel& ecran);

} // namespace dds::cli
