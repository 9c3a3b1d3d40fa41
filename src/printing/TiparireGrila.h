#pragma once
// The page report of a data grid: titles, header lines, grouping headers, column captions, one
// report line per grid line, frame lines, page numbers and the signature block, on A4 or A3.

#include "printing/Raport.h"

namespace dds::tiparire {

// What the print of a grid without lines tells the user instead of printing.
inline constexpr const char* kMesajTabelGol = "Tabelul nu contine nici un fel de date";

// Lays the grid out (portrait when its PrintPortrait is set). Fails with
// "Documentul nu se incadreaza in pagina, incercati un format mai mare" when a font would go
// below 4 points, and with "Nu pot genera documentul deoarece are mai mult de 100 de pagini!"
// beyond 100 pages. The grid is not changed.
TRaport ConstruiesteRaport(const TKvoVirtualGrid& grila, THartie hartie);

// The scale factor of a layout, in hundredths, and the default line height; exposed for the
// tests of the layout rules.
struct TScalare {
    int Sutimi = 100; // f = Sutimi / 100
    int InaltimeLinie = 0;
};
TScalare CalculeazaScalarea(const TKvoVirtualGrid& grila, THartie hartie);

// round(sutimi / 100 * puncte), halves to the even integer.
int MarimeScalata(int sutimi, int puncte);

} // namespace dds::tiparire
