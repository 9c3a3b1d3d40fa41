#pragma once
// The grid of a table screen without a window: the screen's page texts, columns and lines, its
// values and colours, as the screen's print entries hand it to the grid printer. The command
// line prints from it; it needs no display.

#include "ecran/Grila.h"

#include <memory>

namespace dds {

class TEcranTabel;
struct TPaginaEcran;
enum class TAliniere;

// A grid line that stands for line Index of the screen.
struct TLinieGrilaEcran : TKvoVirtualGridLine {
    explicit TLinieGrilaEcran(int index) : Index(index) {}
    int Index;
};

// The grid alignment of a screen column's alignment.
TKvoAliniere AliniereGrila(TAliniere aliniere);
// The screen's page texts, signatures and orientation on a grid.
void AplicaPaginaEcran(const TPaginaEcran& pagina, TKvoVirtualGrid& grila);

// The grid of the screen's lines ("Tipareste toate liniile": amounts as the screen shows them,
// without ",00" while every amount is whole), or with `numaiFaraZero` only the lines that have a
// bound value other than 0 ("Tipareste numai liniile fara zero": amounts always with two
// decimals). The screen must outlive the grid.
std::unique_ptr<TKvoVirtualGrid> GrilaEcranDeTiparit(TEcranTabel& ecran, bool numaiFaraZero);

} // namespace dds
