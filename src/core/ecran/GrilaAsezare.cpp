// The layout of the grid (Grila.h): merged cells, grouping headers, page breaks.

#include "ecran/Grila.h"

#include "baza/Eroare.h"
#include "baza/Text.h"

#include <charconv>
#include <exception>
#include <utility>

namespace dds {

using TD = TKvoTipDeDateColoana;

// ---- layout: merged cells, grouping headers, page breaks ----

namespace {

// The merged rectangle of (linie, col) over a table of merge ids read through `id`.
template <typename Id> TKvoZona Zona(int linie, int col, int nrLinii, int nrColoane, Id id) {
    // Growth follows only the cell's own row and own column, so the result is the box spanned by
    // two runs of equal ids. With "A" in rows 0 and 1, columns 1 and 2, cell (0, 1) gives columns
    // 1 to 2 and rows 0 to 1.
    TKvoZona z{col, linie, col, linie};
    const std::string propriu = id(linie, col);
    // An empty id means "not merged". Without this exit, neighbouring cells that have no id would
    // count as equal and join into one zone.
    if (propriu.empty()) {
        return z;
    }
    // In each of the four loops the bound is tested before the id is read, so `id` is never asked
    // for a cell outside the grid.
    while (z.Coloana1 > 0 && id(linie, z.Coloana1 - 1) == propriu) {
        --z.Coloana1;
    }
    while (z.Coloana2 + 1 < nrColoane && id(linie, z.Coloana2 + 1) == propriu) {
        ++z.Coloana2;
    }
    while (z.Linie1 > 0 && id(z.Linie1 - 1, col) == propriu) {
        --z.Linie1;
    }
    while (z.Linie2 + 1 < nrLinii && id(z.Linie2 + 1, col) == propriu) {
        ++z.Linie2;
    }
    return z;
}

} // namespace

TKvoZona TKvoVirtualGrid::ZonaUnita(int linie, int col) const {
    Linie(linie);
    Coloana(col);
    return Zona(linie, col, NrLinii(), NrColoane(), [this](int l, int c) { return MergeID(l, c); });
}

std::vector<TKvoZona> TKvoVirtualGrid::ZoneUnite() const {
    std::vector<TKvoZona> zone;
    if (!OnGetMergeID) {
        return zone;
    }
    const int nl = NrLinii();
    const int nc = NrColoane();
    const auto index = [nc](int l, int c) {
        return static_cast<std::size_t>(l * nc + c);
    };
    // The ids are read once into a row by row table, because Zona looks at the same neighbours
    // again for each cell of a zone. With 4 columns, cell (2, 1) sits at index 9.
    std::vector<std::string> ids(static_cast<std::size_t>(nl * nc));
    for (int l = 0; l < nl; ++l) {
        for (int c = 0; c < nc; ++c) {
            ids[index(l, c)] = MergeID(l, c);
        }
    }
    // Marks the cells of zones already accepted. The scan runs row by row, so a rectangle is met
    // first at its top left cell and its other cells are then skipped.
    std::vector<bool> acoperit(ids.size(), false);
    for (int l = 0; l < nl; ++l) {
        for (int c = 0; c < nc; ++c) {
            if (acoperit[index(l, c)] || ids[index(l, c)].empty()) {
                continue;
            }
            const TKvoZona z = Zona(l, c, nl, nc, [&](int ll, int cc) -> const std::string& {
                return ids[index(ll, cc)];
            });
            // A cell whose id matches no neighbour is not reported, so a listed zone spans at
            // least two cells.
            if (z.Linie1 == z.Linie2 && z.Coloana1 == z.Coloana2) {
                continue;
            }
            // A shape that is not a rectangle: a part already taken by another rectangle
            // leaves this cell on its own.
            bool liber = true;
            for (int ll = z.Linie1; ll <= z.Linie2 && liber; ++ll) {
                for (int cc = z.Coloana1; cc <= z.Coloana2 && liber; ++cc) {
                    liber = !acoperit[index(ll, cc)];
                }
            }
            if (!liber) {
                continue;
            }
            for (int ll = z.Linie1; ll <= z.Linie2; ++ll) {
                for (int cc = z.Coloana1; cc <= z.Coloana2; ++cc) {
                    acoperit[index(ll, cc)] = true;
                }
            }
            zone.push_back(z);
        }
    }
    return zone;
}

std::vector<TKvoGrupAntet> TKvoVirtualGrid::GrupuriUmbrela(int nivel) const {
    std::vector<TKvoGrupAntet> grupuri;
    const auto text = [&](int c) -> const std::string& {
        return nivel == 1 ? Coloane[static_cast<std::size_t>(c)].Umbrela1
                          : Coloane[static_cast<std::size_t>(c)].Umbrela2;
    };
    // A second level group also ends where the first level text changes: two columns with the same
    // Umbrela2 under different Umbrela1 texts give two groups, so no lower header straddles two
    // upper ones.
    const auto acelasiGrup = [&](int a, int b) {
        return text(a) == text(b) &&
               (nivel == 1 || Coloane[static_cast<std::size_t>(a)].Umbrela1 ==
                                  Coloane[static_cast<std::size_t>(b)].Umbrela1);
    };
    for (int c = 0; c < NrColoane(); ++c) {
        if (text(c).empty()) {
            continue;
        }
        // The last group must end at the column just before this one, so a column without text
        // splits its neighbours: "A", "", "A" gives groups 0 to 0 and 2 to 2.
        if (!grupuri.empty() && grupuri.back().Coloana2 == c - 1 && acelasiGrup(c - 1, c)) {
            grupuri.back().Coloana2 = c;
        } else {
            grupuri.push_back({c, c, TextUmbrela(text(c))});
        }
    }
    return grupuri;
}

void TKvoVirtualGrid::InfoPaginaNoua(int linie, bool& paginaNoua, bool& tiparesteHeader) const {
    TKvoVirtualGridLine& l = Linie(linie);
    // The line's own flags are the starting values; the handler gets them by reference and has the
    // last word.
    paginaNoua = l.StartNewPage;
    tiparesteHeader = l.PrintHeaderAgain;
    if (OnInfoPaginaNoua) {
        OnInfoPaginaNoua(l, paginaNoua, tiparesteHeader);
    }
}

} // namespace dds
