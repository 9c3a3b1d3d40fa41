/*
 * Holds the paper arithmetic of the page model: sizes in 1/96 inch, the empty report built from
 * them, and the page counts and checks.
 */
#include "printing/Raport.h"

#include <algorithm>

namespace dds::tiparire {

namespace {

// The margins of our page setup: 10 mm on every side.
constexpr int kMargine = 38;

} // namespace

bool TPaginaRaport::Goala() const {
    // Labels with empty text do not count as content, even opaque ones that would fill their box.
    const bool faraText = std::none_of(Etichete.begin(), Etichete.end(),
                                       [](const TEticheta& e) { return !e.Text.empty(); });
    return faraText && Linii.empty() && Dreptunghiuri.empty() && Imagini.empty();
}

int TRaport::NrPaginiNumerotate() const {
    return static_cast<int>(std::count_if(Pagini.begin(), Pagini.end(),
                                          [](const TPaginaRaport& p) { return p.Numerotata; }));
}

int LatimeHartie(THartie hartie) {
    // Millimetres / 25.4 * 96, rounded: 210 mm gives 793.7, so 794.
    return hartie == THartie::A3 ? 1123 : 794; // 297 mm, 210 mm
}

int InaltimeHartie(THartie hartie) {
    return hartie == THartie::A3 ? 1587 : 1123; // 420 mm, 297 mm
}

TRaport RaportGol(THartie hartie, bool portret) {
    TRaport r;
    r.Hartie = hartie;
    r.Portret = portret;
    // Landscape swaps the sides: A4 becomes 1123 wide and 794 high.
    r.LatimeHartie = portret ? LatimeHartie(hartie) : InaltimeHartie(hartie);
    r.InaltimeHartie = portret ? InaltimeHartie(hartie) : LatimeHartie(hartie);
    // On portrait A4 this leaves a band 794 - 2 * 38 = 718 units wide.
    r.MargineStanga = r.MargineSus = r.MargineDreapta = r.MargineJos = kMargine;
    return r;
}

} // namespace dds::tiparire
