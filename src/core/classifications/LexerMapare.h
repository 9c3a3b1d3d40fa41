#pragma once
// The lexer of the budget mapping file: a deterministic automaton over UTF-16 code units that
// always takes the longest match. It remembers the last accepting state while it advances and goes
// back to the end of that match; where no state accepts, it yields an error token of one code unit
// and advances by one. White space and line ends are dropped, and "//" drops everything up to the
// next line end.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace dds {

struct TJetonMapare {
    int Simbol = 0;        // a mapare::TSimbolMapare
    std::u16string Text;   // as written; empty for the end of the text
    std::size_t Pozitie{}; // offset of its first code unit
    // 1 plus the number of line feeds before the token.
    int Linie = 1;
    // 1 plus the number of code units from the start of its line up to and including its first
    // one: a token at the start of a line stands at column 2, the end of an empty text at 1.
    int Coloana = 1;
};

class TLexerMapare {
public:
    // Keeps a view of `text`, which must outlive the lexer.
    explicit TLexerMapare(std::u16string_view text) : FText(text) {}

    // The next token the parser sees. At the end of the text: the end token (mapare::smEOF) with an
    // empty text, again on every later call.
    TJetonMapare Urmatorul();

private:
    struct TPotrivire {
        int Simbol;
        std::size_t Lungime;
    };
    // The longest token starting at FPos (an error token of one unit when none matches).
    TPotrivire Potriveste() const;
    // Moves to `pana`, counting the line feeds passed over.
    void AvanseazaLa(std::size_t pana);

    std::u16string_view FText;
    std::size_t FPos = 0;
    int FLinie = 1;
    std::size_t FInceputLinie = 0; // offset just after the last line feed before FPos
};

// The character class of a code unit in the lexer tables; -1 when the unit belongs to no class.
int ClasaCaracterMapare(char16_t c);

// Every token the parser would see in `text`, the end token included (handy for inspection).
std::vector<TJetonMapare> JetoaneMapare(std::u16string_view text);

} // namespace dds
