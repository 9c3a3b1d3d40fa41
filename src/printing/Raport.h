#pragma once
// The page model of a printed report: pages of positioned labels, lines, double-thickness
// rectangles and images, in layout units of 1/96 inch. The layout code fills it; the painter
// (Desenare.h) draws it into a PDF, onto a printer or into the preview.

#include "ecran/Grila.h"

#include <QImage>

#include <string>
#include <vector>

namespace dds::tiparire {

// Layout units per inch; font sizes stay in points.
inline constexpr int kUnitatiPeInch = 96;

enum class THartie { A4, A3 };

// One text placed on the page: its box (x, y from the top left of the band), font, alignment
// inside the box. A text with line breaks ("\n") is drawn one line under the other. An opaque
// label first fills its box with Fundal; a transparent one leaves what is under it.
struct TEticheta {
    int X = 0;
    int Y = 0;
    int Latime = 0;
    int Inaltime = 0;
    std::string Text;
    TKvoFont Font{"Arial", 10, kCuloareNegru, false, false};
    TKvoAliniere Aliniere = TKvoAliniere::taStanga;
    bool Opac = false;
    TCuloare Fundal = kCuloareAlb;
};

// A straight line; Grosime in layout units (1 thin, 2 double thickness).
struct TLinieRaport {
    int X1 = 0;
    int Y1 = 0;
    int X2 = 0;
    int Y2 = 0;
    int Grosime = 1;
};

// The outline of a rectangle (not filled).
struct TDreptunghiRaport {
    int X = 0;
    int Y = 0;
    int Latime = 0;
    int Inaltime = 0;
    int Grosime = 2;
};

// An image stretched into its box.
struct TImagineRaport {
    int X = 0;
    int Y = 0;
    int Latime = 0;
    int Inaltime = 0;
    QImage Imagine;
};

// One printed page (one band). Numerotata is false for the extra page that carries only the
// signatures: it is printed but not counted in the page total.
struct TPaginaRaport {
    std::vector<TEticheta> Etichete;
    std::vector<TLinieRaport> Linii;
    std::vector<TDreptunghiRaport> Dreptunghiuri;
    std::vector<TImagineRaport> Imagini;
    bool Numerotata = true;
    // No label with text, no line, rectangle or image.
    bool Goala() const;
};

// A built report: the paper, its orientation, the margins that place the band on the paper and
// the pages in order.
struct TRaport {
    THartie Hartie = THartie::A4;
    bool Portret = true;
    int LatimeHartie = 0;   // the paper's width in the report's orientation
    int InaltimeHartie = 0; // its length
    int MargineStanga = 0;
    int MargineSus = 0;
    int MargineDreapta = 0;
    int MargineJos = 0;
    std::vector<TPaginaRaport> Pagini;
    // The document's title in the PDF (the annex, unit, item and month); empty for none.
    std::string Titlu;

    int LatimeBanda() const { return LatimeHartie - MargineStanga - MargineDreapta; }
    // Every page, the uncounted signature page included (what is previewed and written).
    int NrPagini() const { return static_cast<int>(Pagini.size()); }
    // The page total printed in "Pagina N / T": the numbered pages only.
    int NrPaginiNumerotate() const;
};

// The size of the paper in layout units, portrait (width, length).
int LatimeHartie(THartie hartie);
int InaltimeHartie(THartie hartie);

// An empty report with the paper, orientation and the margins of our page setup.
TRaport RaportGol(THartie hartie, bool portret);

} // namespace dds::tiparire
