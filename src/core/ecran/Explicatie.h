#pragma once
// What a computed cell is made of, as the formula information window shows it: its references
// extracted two levels deep and reduced, one row per text, cell or sum term.

#include "engine/Celula.h"

#include <string>
#include <vector>

namespace dds {

struct TRandExplicatie {
    std::string Descriere;
    PCelula Celula; // null for a text row (a parenthesis, an operator)
};

// The rows of the explanation of a cell. An element of another kind fails with
// "Nu cunosc elementul " and its class name.
std::vector<TRandExplicatie> RanduriExplicatie(ICelulaDate& celula);

// The value a row shows: its cell's value (the marker amount when it cannot be read), 0 without
// a cell.
Currency ValoareRand(const TRandExplicatie& rand);

// The result text of the window: the cell's value with two decimals, cut (the marker amount when
// it cannot be read).
std::string TextRezultat(ICelulaDate& celula);

// What a computed cell is, in a few words for the status bar ("suma altor celule", "functia
// f_func_public", "valoare constanta", ...), from the kind of the formula it was compiled from.
std::string TipFormula(ICelulaDate& celula);
// The status bar's answer to a user typing on a computed cell.
std::string MesajCelulaCalculata(ICelulaDate& celula);

} // namespace dds
