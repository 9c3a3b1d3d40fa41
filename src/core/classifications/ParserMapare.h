#pragma once
// The table-driven LALR(1) parser of the budget mapping file. It reads the tokens of
// TLexerMapare, follows the actions of GramaticaMapare.h, and on every reduction calls the
// production's semantic action with the values of the right side, keeping the result as the value
// of the left side.

#include "classifications/LexerMapare.h"

#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace dds {

struct TFisierConfigurareBuget;
class TElemFisier;

using TListaTexte = std::vector<std::string>;

// The value of a symbol on the parser's stack: the text of a token (UTF-8) for a terminal, what
// the semantic action produced for a non-terminal.
using TValoareMapare =
    std::variant<std::monostate, std::string, TListaTexte, std::shared_ptr<TElemFisier>,
                 std::shared_ptr<TFisierConfigurareBuget>>;

class IActiuniMapare {
public:
    virtual ~IActiuniMapare() = default;
    // Runs the semantic action of production `productie` (a mapare::TProductieMapare) over the
    // values of its right side, which it may move from. Fails by throwing.
    virtual TValoareMapare Reduce(int productie, std::vector<TValoareMapare>& valori) = 0;
};

// Parses `text` and returns the value of the start symbol. Throws dds::Eroare with
//   "Syntax Error near token <details>; Expecting one of: <symbols>" on a token for which the
//   current state has no action (an error token and an early end of the text included);
//   "A survenit urmatoarea eroare in timp ce incercam sa produc un simbol de tip <symbol> la
//   <place>:\r\n<message>" when a semantic action fails.
TValoareMapare ParseazaMapare(std::u16string_view text, IActiuniMapare& actiuni);

// The syntax error message for `jeton` read in parser state `stare`.
std::string MesajEroareSintaxa(const TJetonMapare& jeton, int stare);

} // namespace dds
