#pragma once
// The lexer of the formula language: splits a formula text into numbers, words, one-character
// symbols, references (between braces) and text constants (between quotes).

#include <string>
#include <string_view>
#include <vector>

namespace dds {

enum class TLexerElemType {
    etIndisponibil,
    etEronat,
    etNumar,
    etCuvant,
    etSimbol,
    etDataRef,
    etText
};

struct TLexerBase {
    TLexerElemType Tip = TLexerElemType::etEronat;
    // The token as written; a reference without its braces, a text constant without its quotes.
    std::string Text;
};

// True when every character of `ref` may stand in a reference between braces.
bool ReferintaValida(std::string_view ref);

class TLexer {
public:
    // Replaces the tokens with those of `text` (UTF-8). Throws dds::Eroare on a character that
    // has no place where it stands, or on a reference or text constant left open; the token list
    // is then empty.
    void Parse(std::string_view text);
    const std::vector<TLexerBase>& Elemente() const { return FElemente; }
    // The whole text last given to Parse.
    const std::string& LexerText() const { return FText; }

private:
    std::vector<TLexerBase> FElemente;
    std::string FText;
};

} // namespace dds
