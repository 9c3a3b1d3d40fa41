/*
 * Turns a reference text into handles on the cells it selects. Rezolva cuts the text into row,
 * column, table and unit, picks the units, then goes down through tables and rows to columns, at
 * each level by a direct lookup for a plain code or by PotrivesteCod over the whole list for a
 * pattern. A counter given by the caller bounds how many handles are made. The rest keeps the
 * bank's own state: generating tables for the units, and recording a write in both the modified
 * flag and the undo history.
 */
#include "engine/BancaDeDate.h"

#include "baza/Eroare.h"
#include "baza/Text.h"
#include "engine/Celule.h"
#include "engine/Configurator.h"
#include "engine/ContinutArhiva.h"
#include "engine/Jurnal.h"

#include <utility>

namespace dds {

bool EsteTipar(const std::string& text) {
    return text.find_first_of("*?") != std::string::npos;
}

namespace {

// Matches one part: "*" matches the rest of the code, "?" any one character; the code may be
// longer than the pattern.
bool PotrivesteParte(const std::string& cod, const std::string& tipar) {
    // Both sides are trimmed here, while the exact comparison in PotrivesteCod takes the texts as
    // they are.
    const std::string c = Trim(cod);
    const std::string t = Trim(tipar);
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (t[i] == '*') {
            return true;
        }
        // A code that ends before the pattern fails, even against "?": "1?" matches "12" and "123"
        // but not "1". "*" needs no character, so "12*" matches "12".
        if (i >= c.size() || (t[i] != '?' && t[i] != c[i])) {
            return false;
        }
    }
    return true;
}

} // namespace

bool PotrivesteCod(const std::string& cod, const std::string& tipar) {
    // Needed for codes with "/": "*" is one part and "a/b" two, so the comparison by parts would
    // refuse it.
    if (tipar == "*") {
        return true;
    }
    const std::string c = LowerAscii(cod);
    const std::string t = LowerAscii(tipar);
    if (!EsteTipar(t)) {
        return c == t;
    }
    if (c.find('/') != std::string::npos) {
        const auto pc = SplitSegmente(c, '/');
        const auto pt = SplitSegmente(t, '/');
        if (pc.size() != pt.size()) {
            return false;
        }
        for (std::size_t i = 0; i < pc.size(); ++i) {
            if (!PotrivesteParte(pc[i], pt[i])) {
                return false;
            }
        }
        return true;
    }
    return PotrivesteParte(c, t);
}

// With noError, a missing table or row is skipped; a malformed text, an unknown unit or an unknown
// column still throws. Patterns that match nothing give an empty list, not an error.
std::vector<std::shared_ptr<TCelulaDateBazaImpDyn>>
TBancaDeDate::Rezolva(const std::string& referinta, bool noError, std::size_t* ramase) {
    const auto piese = SplitSegmente(referinta, '@');
    if (piese.size() != 3) {
        throw Eroare(Formateaza("\"%s\" nu reprezinta o expresie valida deoarece contine %d "
                                "segmente delimitate de \"@\" in loc de 3",
                                referinta, piese.size()));
    }
    const auto lc = SplitSegmente(piese[0], '/');
    if (lc.size() != 2) {
        throw Eroare(Formateaza("\"%s\" (prima sectiune din \"%s\") nu reprezinta o referinta "
                                "corecta de tipul linie/coloana",
                                piese[0], referinta));
    }
    const std::string& L = lc[0];
    const std::string& C = lc[1];
    const std::string& T = piese[1];
    std::string U = piese[2];
    // "." is the current unit or, when none is current, the pattern for all units.
    if (U == ".") {
        U = UnitateImplicita != nullptr ? UnitateImplicita->Cod : "*";
    }

    std::vector<TUnitate*> unitati;
    if (EsteTipar(U)) {
        for (const auto& u : ListaUnitati) {
            if (PotrivesteCod(u->Cod, U)) {
                unitati.push_back(u.get());
            }
        }
    } else if (TUnitate* u = ListaUnitati.UnitateCuId(U)) {
        unitati.push_back(u);
    } else {
        throw Eroare("Nu exista unitatea " + U);
    }

    std::vector<std::shared_ptr<TCelulaDateBazaImpDyn>> rezultat;
    auto adauga = [&](TLinieDate& linie, int k) {
        if (ramase != nullptr) {
            // The count belongs to the caller, so calls given the same counter share one
            // allowance. With 2 left and three cells matched, two are made and the third throws.
            if (*ramase == 0) {
                throw Eroare(Formateaza("Formula se refera la prea multe celule (mai mult de %d); "
                                        "restrangeti referintele",
                                        LimitaCeluleFormula));
            }
            --*ramase;
        }
        rezultat.push_back(std::make_shared<TCelulaDateBazaImpDyn>(&linie, k));
    };
    const bool tiparTabel = EsteTipar(T);
    const bool tiparLinie = EsteTipar(L);
    const bool tiparColoana = EsteTipar(C);
    auto adaugaLinia = [&](TTabelDate& tabel, TLinieDate& linie) {
        if (tiparColoana) {
            for (int k = 0; k < tabel.NumarColoane(); ++k) {
                if (PotrivesteCod(tabel.ListaColoane[static_cast<std::size_t>(k)], C)) {
                    adauga(linie, k);
                }
            }
            return;
        }
        const int k = tabel.IndexColoana(C);
        // Reached only once a row is found, so with noError a table without the row never has its
        // column checked.
        if (k < 0) {
            throw Eroare("Coloana " + C + " nu exista");
        }
        adauga(linie, k);
    };
    auto adaugaTabelul = [&](TTabelDate& tabel) {
        if (tiparLinie) {
            for (const auto& linie : tabel.ListaLinii) {
                if (PotrivesteCod(linie->CodLinie, L)) {
                    adaugaLinia(tabel, *linie);
                }
            }
        } else if (TLinieDate* linie = tabel.ListaLinii.LiniaCuId(L)) {
            adaugaLinia(tabel, *linie);
        } else if (!noError) {
            throw Eroare("Nu exista linia " + L);
        }
    };
    for (TUnitate* u : unitati) {
        if (tiparTabel) {
            for (const auto& tabel : u->ListaTabele) {
                if (PotrivesteCod(tabel->CodTabel, T)) {
                    adaugaTabelul(*tabel);
                }
            }
        } else if (TTabelDate* tabel = u->ListaTabele.TabCuId(T)) {
            adaugaTabelul(*tabel);
        } else if (!noError) {
            throw Eroare("Nu exista tabelul: " + T);
        }
    }
    return rezultat;
}

TBancaDeDate::TBancaDeDate(std::shared_ptr<TServicii> servicii) : Servicii(std::move(servicii)) {
    PregatesteKvoTrimDefault(KvoTrimDefault);
}

// Defined here, where Jurnal.h is included: the header only declares TJurnal, and destroying its
// unique_ptr needs the whole type.
TBancaDeDate::~TBancaDeDate() = default;

void TBancaDeDate::ValoareScrisa(ICelulaDate& celula, Currency vechi, Currency nou) {
    SetModificat(true);
    Anulari.Inregistreaza(celula, vechi, nou);
}

void TBancaDeDate::PrepTab() {
    for (std::size_t i = 0; i < ListaUnitati.Count(); ++i) {
        if (TabeleleAsteapta(ListaUnitati[i])) {
            continue; // made on first use, with nothing missing
        }
        for (const auto& cfg : Configuratoare.Elemente) {
            cfg->GenereazaTabele(*this, ListaUnitati[i]);
        }
    }
}

} // namespace dds
