#pragma once
// The lists a table screen shows besides its grid: the line codes that formulas of the screen's
// documents may name, and the lines that the print of non-zero lines keeps.

#include <string>
#include <vector>

namespace dds {

class TEcranTabel;

struct TRandCodLinie {
    std::string Cod;
    std::string Text;
};

// One row for every line whose code is not empty: the code and the texts of the line's text
// columns, each preceded by two blanks, trimmed as a whole.
std::vector<TRandCodLinie> ListaCoduriLinii(const TEcranTabel& ecran);

// The lines that have at least one bound cell whose value is not 0 (a value that cannot be read
// counts as its marker amount); lines without bound cells never.
std::vector<int> LiniiFaraZero(const TEcranTabel& ecran);

} // namespace dds
