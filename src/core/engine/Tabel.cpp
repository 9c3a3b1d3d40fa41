/*
 * Holds the data tables of a unit: lines with one cell per column, sorted column codes, and lists
 * that find lines and tables by code. Both lists own their items through unique_ptr and index them
 * by raw pointer, so an item keeps its address as the list grows. Codes are put in upper case on
 * entry and again on lookup, which makes the search ignore ASCII case.
 */
#include "engine/Tabel.h"

#include "baza/Eroare.h"
#include "baza/Text.h"
#include "engine/BancaDeDate.h"
#include "engine/Celule.h"
#include "engine/Sablon.h"

#include <algorithm>

namespace dds {

// The number of columns is fixed here: a column added to the table later does not lengthen
// existing lines.
TLinieDate::TLinieDate(TTabelDate* tabel, std::string codLinie, std::string numeLinie, int coloane)
    : Tabel(tabel), CodLinie(std::move(codLinie)), Valori(static_cast<std::size_t>(coloane), 0),
      Celule(static_cast<std::size_t>(coloane)), CalculezAcum(static_cast<std::size_t>(coloane), 0),
      NumeLinie(std::move(numeLinie)) {
    for (int k = 0; k < coloane; ++k) {
        // Each cell receives the address of this line and its column number.
        Celule[static_cast<std::size_t>(k)] = std::make_shared<TCelulaDateBazaImp>(this, k);
    }
}

TBancaDeDate* TLinieDate::BancaDeDate() const {
    return Tabel != nullptr ? Tabel->BancaDeDate() : nullptr;
}

TLinieDate& TListaLinieDate::Add(std::unique_ptr<TLinieDate> linie) {
    linie->CodLinie = UpperAscii(linie->CodLinie);
    // Checked after the change to upper case, so "a1" and "A1" collide. A refused line leaves the
    // list unchanged and is destroyed, since the list had taken ownership. The code must not
    // change once it is indexed.
    if (Index.count(linie->CodLinie) != 0) {
        throw Eroare("Tabelul include deja o linie cu codul " + linie->CodLinie);
    }
    TLinieDate& r = *linie;
    Index.emplace(linie->CodLinie, linie.get());
    Linii.push_back(std::move(linie));
    return r;
}

TLinieDate* TListaLinieDate::LiniaCuId(const std::string& id) const {
    const auto it = Index.find(UpperAscii(id));
    return it == Index.end() ? nullptr : it->second;
}

TTabelDate::TTabelDate(TUnitate* unitate, const TSablonTabelDate* sablon, std::string codTabel,
                       std::string numeOk)
    : Unitate(unitate), Sablon(sablon), CodTabel(std::move(codTabel)),
      NumeOkTabel(std::move(numeOk)) {}

std::string TTabelDate::NumeTabel() const {
    return NumeOkTabel.empty() ? CodTabel : NumeOkTabel;
}

// The index must be a valid column position. The template is searched ignoring case and outer
// spaces, and the code itself serves as the name when there is no template or no match.
std::string TTabelDate::NumeColoana(int index) const {
    const std::string& cod = ListaColoane[static_cast<std::size_t>(index)];
    if (Sablon != nullptr) {
        const std::string codT = Trim(cod);
        for (const auto& c : Sablon->ListaColoane) {
            if (EgaleFaraCaz(Trim(c.Cod), codT)) {
                return c.Denumire;
            }
        }
    }
    return cod;
}

namespace {
bool InainteFaraCaz(const std::string& a, const std::string& b) {
    return ComparaFaraCaz(a, b) < 0;
}
} // namespace

void TTabelDate::AdaugaColoana(const std::string& cod) {
    // Columns stay sorted without regard to case, and a repeated code is ignored. Adding "c", "B",
    // "a" gives a, B, c; a later insertion shifts the positions after it, so an index from
    // IndexColoana holds only until then.
    const auto it = std::lower_bound(ListaColoane.begin(), ListaColoane.end(), cod, InainteFaraCaz);
    if (it != ListaColoane.end() && ComparaFaraCaz(*it, cod) == 0) {
        return;
    }
    ListaColoane.insert(it, cod);
}

int TTabelDate::IndexColoana(const std::string& cod) const {
    // Relies on the same ordering as AdaugaColoana; a list filled in another order would make the
    // binary search miss codes.
    const auto it = std::lower_bound(ListaColoane.begin(), ListaColoane.end(), cod, InainteFaraCaz);
    if (it != ListaColoane.end() && ComparaFaraCaz(*it, cod) == 0) {
        return static_cast<int>(it - ListaColoane.begin());
    }
    return -1;
}

TBancaDeDate* TTabelDate::BancaDeDate() const {
    return Unitate != nullptr ? Unitate->BancaDate : nullptr;
}

TTabelDate& TListaTabelDate::Add(std::unique_ptr<TTabelDate> tabel) {
    Genereaza(); // the loaded tables come first, as they would have without the deferral
    tabel->CodTabel = UpperAscii(tabel->CodTabel);
    // Comes after Genereaza so that the deferred tables count as duplicates too.
    if (Index.count(tabel->CodTabel) != 0) {
        throw Eroare("Unitatea include deja un tabel de date cu ID=" + tabel->CodTabel);
    }
    TTabelDate& r = *tabel;
    Index.emplace(tabel->CodTabel, tabel.get());
    Tabele.push_back(std::move(tabel));
    return r;
}

TTabelDate* TListaTabelDate::TabCuId(const std::string& id) const {
    // Must run before the search, or a table whose loading was deferred would not be found.
    Genereaza();
    const auto it = Index.find(UpperAscii(id));
    return it == Index.end() ? nullptr : it->second;
}

} // namespace dds
