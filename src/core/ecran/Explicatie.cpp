/*
 * Describes a compiled cell to the user as rows naming its parts, a short label for its kind of
 * formula, and its value as text. The rows come from the reference list the cell fills in about
 * itself; the label comes from the cell's dynamic type. Values are read through ValoareSauMarcaj
 * at the moment of the call, so an unreadable cell still gives a row or a result.
 */
#include "ecran/Explicatie.h"

#include "baza/Eroare.h"
#include "ecran/EcranTabel.h"
#include "engine/Celule.h"
#include "engine/ListaReferinta.h"
#include "formula/Functii.h"

#include <algorithm>

namespace dds {

namespace {

// Serves the error text of RanduriExplicatie; a kind other than the binary operation gets the base
// class name.
std::string NumeClasa(const TElementReferinta& e) {
    if (dynamic_cast<const TOperatiuneBinara*>(&e) != nullptr) {
        return "TOperatiuneBinara";
    }
    return "TElementReferinta";
}

} // namespace

std::vector<TRandExplicatie> RanduriExplicatie(ICelulaDate& celula) {
    TListaReferinta lista;
    celula.Extrage(lista, 0, 2);
    lista.Redu();
    std::vector<TRandExplicatie> randuri;
    for (const PElement& element : lista.Elemente) {
        if (const auto* p = dynamic_cast<const TPointerCelula*>(element.get())) {
            // The sign is joined directly to the description, while the sum terms below get a
            // space. The row keeps the cell, so ValoareRand reads its value later.
            randuri.push_back({p->SemnSuma + p->Celula->Descriere(), p->Celula});
        } else if (const auto* s = dynamic_cast<const TSemnGrafic*>(element.get())) {
            randuri.push_back({s->Semn, nullptr});
        } else if (const auto* serie = dynamic_cast<const TSerieSuma*>(element.get())) {
            // One element gives a row per term, and an empty series gives none.
            for (const auto& termen : serie->Lista) {
                randuri.push_back(
                    {termen->SemnSuma + " " + termen->Celula->Descriere(), termen->Celula});
            }
        } else {
            throw Eroare("Nu cunosc elementul " + NumeClasa(*element));
        }
    }
    return randuri;
}

Currency ValoareRand(const TRandExplicatie& rand) {
    return rand.Celula ? ValoareSauMarcaj(*rand.Celula) : Currency{};
}

namespace {

bool EsteConstanta(ICelulaDate& c) {
    return dynamic_cast<TCellDataConst*>(&c) != nullptr ||
           dynamic_cast<TCellDataConstText*>(&c) != nullptr;
}

} // namespace

std::string TipFormula(ICelulaDate& celula) {
    ICelulaDate* c = &celula;
    // A slot stands for the cell it holds (slots that hold each other are left as they are).
    for (int pas = 0; pas < 64; ++pas) {
        auto* slot = dynamic_cast<TCelulaDateBazaImpDyn*>(c);
        if (slot == nullptr) {
            break;
        }
        c = &slot->Tinta();
    }
    // A chain still unresolved after 64 steps is classified by the slot it stopped at.
    if (EsteConstanta(*c)) {
        return "valoare constanta";
    }
    if (auto* functie = dynamic_cast<TBaseFuncCellData*>(c)) {
        return "functia " + functie->NumeFunctie;
    }
    if (dynamic_cast<TSmartSum*>(c) != nullptr) {
        return "suma reversibila";
    }
    if (auto* suma = dynamic_cast<TSumaDeCelule*>(c)) {
        // "0+0": a line that takes no figures in this column.
        const bool constante =
            std::all_of(suma->FLista.begin(), suma->FLista.end(), [](const TLinieSumaDeCelule& t) {
                return t.FCelula && EsteConstanta(*t.FCelula);
            });
        // An empty sum also counts as constant, because all_of holds for no terms; a term without
        // a cell makes it a sum of other cells.
        return constante ? "valoare constanta" : "suma altor celule";
    }
    if (auto* bi = dynamic_cast<TCellDataBi*>(c)) {
        // Only the direct operands are tested: 2+3 is a constant, while a computed cell plus 3 is
        // a sum.
        if (EsteConstanta(*bi->St) && EsteConstanta(*bi->Dr)) {
            return "valoare constanta";
        }
        return bi->Op == "+" || bi->Op == "-" ? "suma altor celule"
                                              : "formula cu operatorul " + bi->Op;
    }
    if (dynamic_cast<TListaCeluleDateBazaImp*>(c) != nullptr) {
        return "suma celulelor potrivite";
    }
    return "formula";
}

std::string MesajCelulaCalculata(ICelulaDate& celula) {
    return "Celula este calculata: " + TipFormula(celula) +
           ". Nu poate fi modificata; \"Explicatii formula\" arata din ce se compune.";
}

std::string TextRezultat(ICelulaDate& celula) {
    return TextBani(ValoareSauMarcaj(celula));
}

} // namespace dds
