#pragma once
// Small pieces shared by the table screen and its windows: the grid line that stands for a line
// of a list, the system's texts as Qt shows them, and the print of a grid.

#include "ecran/Grila.h"

#include <QString>

#include <functional>
#include <string>

namespace dds {

// The text shown for commands whose part of the program is not present in this version.
inline constexpr const char* kComandaIndisponibila =
    "Comanda nu este disponibila inca in aceasta versiune";

// A grid line that stands for the line Index of the owner's list.
struct TLinieIndex : TKvoVirtualGridLine {
    explicit TLinieIndex(int index) : Index(index) {}
    int Index;
};
int IndexLinie(const TKvoVirtualGridLine& linie);

// The background the grid passes to the owner's format of a selected cell: the owner keeps the
// selection's look there, so that the selected cell stays readable.
bool FundalSelectie(const TKvoVirtualGrid& grila, int col, TCuloare fundal);

// A text of the system (UTF-8, line breaks as CR LF, LF CR or CR) as Qt shows it: LF breaks.
QString TextQt(const std::string& text);

// Runs a command of a window: an error ends it and its message is shown; the window stays usable.
void RuleazaComanda(const std::function<void()>& comanda);

// Hands the grid to the registered grid printer; without one, tells the user that printing is not
// available yet.
void TiparesteGrila(TKvoVirtualGrid& grila);

} // namespace dds
