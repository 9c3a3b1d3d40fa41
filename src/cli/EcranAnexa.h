#pragma once
// The annex screen of a menu entry, as the commands that show or print it load it: the options
// --month, --item and --annex, and the screen built from the archive.

#include "Comenzi.h"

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
    std::string Luna;
    std::string Item;
    std::string Anexa; // 2, 2a, 2b, 2c or 2abc
};

// Takes --month, --item and --annex out of args; true when all three are given and the annex is
// one of the known ones.
bool ScoateOptiuniAnexa(Argumente& args, TOptiuniAnexa& optiuni);

// The annex screen of the entry, for UNIT (which becomes the current unit), loaded into `ecran`;
// returns the screen's definition.
const TTabelGUI& IncarcaEcranAnexa(TDocument& document, TUnitate& unitate,
                                   const TOptiuniAnexa& optiuni, TEcranTabel& ecran);

// Fails with the engine's message, the row and the column when a figure of the screen overflows
// the amount range: the marker amount the grid shows in its place would pass for a figure in a
// listing or a print.
void VerificaSumele(const TEcranTabel& ecran);

} // namespace dds::cli
