#pragma once
// The texts that the boxes of a picture document print, taken from a table screen. A box's code
// is either a cell reference, line code and amount column ("100101/3": the third amount column of
// line 100101), or "!!" and a keyword naming a header text ("!!luna", "!!director").

#include "baza/Luna.h"

#include <string>
#include <string_view>
#include <vector>

namespace dds {

class TEcranTabel;

class TCampuriPoza {
public:
    // Recomputes the screen's whole-number state and builds the column map from the first line.
    // A screen without lines fails with "Nu am ce tipari". `lunaCurenta` is the reporting month
    // that "!!luna" prints.
    TCampuriPoza(TEcranTabel& ecran, Luna lunaCurenta);

    // A code that, trimmed, does not start with "!!" is a cell reference.
    static bool EsteReferinta(std::string_view cod);

    // The printed text of a box with this code. A missing column or line gives the markers
    // "COL?", "LN?" or "COL>" followed by the code's part that names it.
    std::string Text(std::string_view cod) const;

private:
    std::string TextReferinta(std::string_view cod) const;
    std::string TextCuvantCheie(std::string_view cuvant) const;

    TEcranTabel& Ecran;
    Luna LunaCurenta;
    // Entry N (from 1) is the index of the screen's N-th amount column; -1 where there is none.
    std::vector<int> HartaColoane;
};

} // namespace dds
