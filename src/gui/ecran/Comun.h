#pragma once
// Small pieces shared by the table screen and its windows: the grid line that stands for a line
// of a list and the background of a selected cell.

#include "ecran/Grila.h"

namespace dds {

// A grid line that stands for the line Index of the owner's list.
struct TLinieIndex : TKvoVirtualGridLine {
    explicit TLinieIndex(int index) : Index(index) {}
    int Index;
};
int IndexLinie(const TKvoVirtualGridLine& linie);

// The background the grid passes to the owner's format of a selected cell: the owner keeps the
// selection's look there, so that the selected cell stays readable.
bool FundalSelectie(const TKvoVirtualGrid& grila, int col, TCuloare fundal);

} // namespace dds
