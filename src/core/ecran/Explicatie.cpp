/*
 * Explains a cell through the terms behind its value. RanduriExplicatie extracts the references,
 * reduces the list and turns its elements into rows of text and cell; ValoareRand then reads a
 * row's amount, and TextRezultat gives the cell's own amount as money text.
 */
#include "ecran/Explicatie.h"

#include "baza/Eroare.h"
#include "ecran/EcranTabel.h"
#include "engine/ListaReferinta.h"

namespace dds {

namespace {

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
            randuri.push_back({p->SemnSuma + p->Celula->Descriere(), p->Celula});
        } else if (const auto* s = dynamic_cast<const TSemnGrafic*>(element.get())) {
            // A sign has no cell, so ValoareRand gives 0 for its row.
            randuri.push_back({s->Semn, nullptr});
        } else if (const auto* serie = dynamic_cast<const TSerieSuma*>(element.get())) {
            // A series is spread into one row per term; an empty one adds none.
            for (const auto& termen : serie->Lista) {
                randuri.push_back(
                    {termen->SemnSuma + " " + termen->Celula->Descriere(), termen->Celula});
            }
        } else {
            // An unknown element ends the whole explanation instead of dropping a term unnoticed.
            throw Eroare("Nu cunosc elementul " + NumeClasa(*element));
        }
    }
    return randuri;
}

Currency ValoareRand(const TRandExplicatie& rand) {
    return rand.Celula ? ValoareSauMarcaj(*rand.Celula) : 0;
}

std::string TextRezultat(ICelulaDate& celula) {
    return TextBani(ValoareSauMarcaj(celula));
}

} // namespace dds
