/*
 * Keeps the rows and tables of a unit, with cells made only when a slot's cell is asked for. A
 * read of a slot first tries the stored value, then the template's shared formula computed at
 * once, and falls back on the general computation. Rows and tables are found by upper-cased code
 * through hash indexes that point into lists owning them by unique_ptr, while columns stay sorted
 * for binary search.
 */
#include "engine/Tabel.h"

#include "baza/Eroare.h"
#include "baza/Text.h"
#include "engine/BancaDeDate.h"
#include "engine/Calcul.h"
#include "engine/Celule.h"
#include "engine/Sablon.h"
#include "engine/Unitate.h"

#include <algorithm>

namespace dds {

// Celule keeps a pointer to this row, so the row must stay at one address. `coloane` must not be
// negative: the cast to size_t would turn it into a huge length.
TLinieDate::TLinieDate(TTabelDate* tabel, std::string codLinie, std::string_view numeLinie,
                       int coloane)
    : Tabel(tabel), CodLinie(std::move(codLinie)),
      Valori(static_cast<std::size_t>(coloane), Currency{}),
      Celule(this, static_cast<std::size_t>(coloane)),
      CalculezAcum(static_cast<std::size_t>(coloane), 0), NumeLinie(numeLinie) {}

Currency TLinieDate::ValoareSlot(std::size_t k) {
    if (!Celule.Explicita(k)) {
        // FormulaSablon also gives nullptr when the row has no table or the table no Formule, so
        // past this test both can be dereferenced.
        if (FormulaSablon(k) == nullptr) {
            return Valori[k];
        }
        if (Currency v{}; Tabel->Formule->Calculeaza(*this, k, v)) {
            return v;
        }
    }
    return CalculeazaSlot(*this, k);
}

bool TLinieDate::SlotProtejat(std::size_t k) {
    if (!Celule.Explicita(k)) {
        if (FormulaSablon(k) == nullptr) {
            return false;
        }
        // An answer of -1 means undecided and falls through to the full computation below; 0 and 1
        // are final.
        if (const int protejata = Tabel->Formule->Protejata(*this, k); protejata >= 0) {
            return protejata != 0;
        }
    }
    return SlotProtejatCalculat(*this, k);
}

PCelula& TCeluleLinie::Fa(std::size_t k) const {
    // Whoever asks for a slot's cell may change what the slot holds or stores.
    if (FLinie->Tabel != nullptr && FLinie->Tabel->Unitate != nullptr) {
        // This happens even when the cell already exists, and for const access too, since the
        // caller can change the cell later through the pointer it gets.
        FLinie->Tabel->Unitate->TabeleSchimbate();
    }
    PCelula& celula = FCelule[k];
    if (!celula) {
        const TTabelDate* tabel = FLinie->Tabel;
        // FormulaSablon answers only while the slot is empty, so it has to be asked before the
        // cell is stored; afterwards it gives nullptr for this slot.
        if (FLinie->FormulaSablon(k) != nullptr) {
            celula = tabel->Formule->Materializeaza(*FLinie, k);
        } else {
            celula = std::make_shared<TCelulaDateBazaImp>(FLinie, static_cast<int>(k));
        }
    }
    return celula;
}

std::vector<PCelula>::iterator TCeluleLinie::begin() {
    // end() makes no cells, so a loop over the row relies on this pass to leave no slot empty.
    for (std::size_t k = 0; k < FCelule.size(); ++k) {
        Fa(k);
    }
    return FCelule.begin();
}

TBancaDeDate* TLinieDate::BancaDeDate() const {
    return Tabel != nullptr ? Tabel->BancaDeDate() : nullptr;
}

TLinieDate& TListaLinieDate::Add(std::unique_ptr<TLinieDate> linie) {
    linie->CodLinie = UpperAscii(linie->CodLinie);
    // The index stays empty until it is built, so without this call the duplicate test below would
    // miss rows added by AddUnic.
    FaIndex();
    if (Index.count(linie->CodLinie) != 0) {
        throw Eroare("Tabelul include deja o linie cu codul " + linie->CodLinie);
    }
    return AddUnic(std::move(linie));
}

TLinieDate& TListaLinieDate::AddUnic(std::unique_ptr<TLinieDate> linie) {
    TLinieDate& r = *linie;
    // FormulaSablon uses Pozitie as the template's row number, so rows must be added in the
    // template's order.
    r.Pozitie = Linii.size();
    // Before the index exists nothing is entered here; FaIndex later picks up the row from Linii.
    if (IndexFacut) {
        Index.emplace(linie->CodLinie, linie.get());
    }
    Linii.push_back(std::move(linie));
    return r;
}

void TListaLinieDate::FaIndex() const {
    if (IndexFacut) {
        return;
    }
    Index.reserve(Linii.size());
    for (const auto& l : Linii) {
        // emplace keeps the first row when two share a code.
        Index.emplace(l->CodLinie, l.get());
    }
    IndexFacut = true;
}

TLinieDate* TListaLinieDate::LiniaCuId(const std::string& id) const {
    FaIndex();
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

std::string TTabelDate::NumeColoana(int index) const {
    const std::string& cod = ListaColoane[static_cast<std::size_t>(index)];
    if (Sablon != nullptr) {
        // Codes are compared trimmed and without regard to case; when no template column matches,
        // the code itself serves as the name.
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
    const auto it = std::lower_bound(ListaColoane.begin(), ListaColoane.end(), cod, InainteFaraCaz);
    if (it != ListaColoane.end() && ComparaFaraCaz(*it, cod) == 0) {
        return;
    }
    // Inserting moves later columns up by one: with A and C present, adding B gives it index 1 and
    // moves C from 1 to 2. Indexes taken earlier are then stale, and existing rows do not gain a
    // slot.
    ListaColoane.insert(it, cod);
}

int TTabelDate::IndexColoana(const std::string& cod) const {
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
    if (Index.count(tabel->CodTabel) != 0) {
        throw Eroare("Unitatea include deja un tabel de date cu ID=" + tabel->CodTabel);
    }
    TTabelDate& r = *tabel;
    Index.emplace(tabel->CodTabel, tabel.get());
    Tabele.push_back(std::move(tabel));
    return r;
}

TTabelDate* TListaTabelDate::TabCuId(const std::string& id) const {
    // Index is read directly here, so the deferred tables must be made first or they would not be
    // found.
    Genereaza();
    const auto it = Index.find(UpperAscii(id));
    return it == Index.end() ? nullptr : it->second;
}

} // namespace dds
