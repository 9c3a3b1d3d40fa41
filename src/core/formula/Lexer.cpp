/*
 * Turns a formula text into a list of tokens in a single pass over its UTF-8 characters. Parse
 * runs a small state machine: the current state says which kind of token is being collected, and
 * each character either extends that token, ends it or is refused with an Eroare. Finished tokens
 * gather in a local list that replaces the member list only once the whole text has been accepted.
 * ReferintaValida applies the same character test as the lexer does between braces, so the two
 * agree on what a reference may hold.
 */
#include "formula/Lexer.h"

#include "baza/Eroare.h"
#include "baza/Text.h"

#include <algorithm>

namespace dds {

namespace {

// IntreElemente is the state between tokens; the others name the token being collected, with one
// state for each kind of quote.
enum class Stare { IntreElemente, Numar, Cuvant, Referinta, TextSimplu, TextDublu };

bool EsteCifra(char32_t c) {
    return c >= U'0' && c <= U'9';
}
// Only ASCII letters count, so an accented letter is accepted inside a text constant but refused
// in a word or a reference.
bool EsteLitera(char32_t c) {
    return (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z');
}
bool EsteCaracterDeCuvant(char32_t c) {
    return EsteLitera(c) || EsteCifra(c) || c == U'_';
}
// '*' and '/' are also symbols; the state decides which is meant. "{a/b}" is one reference, while
// "a/b" gives a word, a symbol and a word.
bool EsteCaracterDeReferinta(char32_t c) {
    switch (c) {
    case U'*':
    case U'.':
    case U'/':
    case U'?':
    case U'@':
    case U'_':
        return true;
    default:
        return EsteLitera(c) || EsteCifra(c);
    }
}
bool EsteSimbol(char32_t c) {
    switch (c) {
    case U'%':
    case U'(':
    case U')':
    case U'*':
    case U'+':
    case U',':
    case U'-':
    case U'/':
        return true;
    default:
        return false;
    }
}
// A zero character counts as a line end too, so a text constant cannot hold one.
bool TerminaLinia(char32_t c) {
    return c == 0 || c == U'\n' || c == U'\r';
}

} // namespace

// Every character a reference admits is ASCII, so the bytes can be looked at one by one.
bool ReferintaValida(std::string_view ref) {
    // The bytes of a multi-byte character are 128 or more and match nothing in the test. An empty
    // reference passes, just as "{}" is accepted by Parse.
    return std::all_of(ref.begin(), ref.end(), [](char c) {
        return EsteCaracterDeReferinta(static_cast<char32_t>(static_cast<unsigned char>(c)));
    });
}

void TLexer::Parse(std::string_view text) {
    FElemente.clear();
    FText.assign(text);

    // Tokens are collected apart from FElemente, which was cleared above, so an exception part way
    // leaves the member list empty.
    std::vector<TLexerBase> elemente;
    Stare stare = Stare::IntreElemente;
    std::string colectat;
    // Closes the token collected so far. The explicit clear is needed because a moved-from string
    // has no guaranteed content, and the next token may append to it without assigning first, as
    // references and text constants do.
    auto emite = [&](TLexerElemType tip) {
        TLexerBase element;
        element.Tip = tip;
        element.Text = std::move(colectat);
        elemente.push_back(std::move(element));
        colectat.clear();
        stare = Stare::IntreElemente;
    };
    auto eroareText = [&]() {
        return Eroare("EOF/EOL in constanta text; Text=\"" + FText + "\"");
    };

    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t inceput = i;
        // Moves i past the character, which may take several bytes; this is what advances the
        // loop.
        const char32_t c = CitesteCodepoint(text, i);
        // The character exactly as written (all its bytes), for collecting and for messages.
        const std::string_view caracter = text.substr(inceput, i - inceput);

        // A number or a word ends at the first character it cannot hold; that character is then
        // handled again between tokens.
        if (stare == Stare::Numar) {
            if (EsteCifra(c)) {
                colectat += caracter;
                continue;
            }
            // Puts the state back to IntreElemente, so the switch below sees the same character
            // afresh. In "12+3" the '+' first ends the number 12 and then becomes a symbol; "12ab"
            // gives the number 12 and the word ab.
            emite(TLexerElemType::etNumar);
        } else if (stare == Stare::Cuvant) {
            if (EsteCaracterDeCuvant(c)) {
                colectat += caracter;
                continue;
            }
            emite(TLexerElemType::etCuvant);
        }

        switch (stare) {
        case Stare::IntreElemente:
            if (c == U'\t' || c == U'\n' || c == U'\r' || c == U' ') {
                // skipped
            } else if (EsteSimbol(c)) {
                // A symbol is complete with its one character, so it is emitted at once. A sign is
                // therefore never part of a number: "-5" gives the symbol "-" and the number 5.
                colectat.assign(caracter);
                emite(TLexerElemType::etSimbol);
            } else if (EsteCifra(c)) {
                colectat.assign(caracter);
                stare = Stare::Numar;
            } else if (EsteLitera(c) || c == U'_') {
                colectat.assign(caracter);
                stare = Stare::Cuvant;
            } else if (c == U'{') {
                // The opening brace or quote is not collected; colectat is already empty here,
                // cleared by the last emite.
                stare = Stare::Referinta;
            } else if (c == U'\'') {
                stare = Stare::TextSimplu;
            } else if (c == U'"') {
                stare = Stare::TextDublu;
            } else {
                throw Eroare("Caracter necunoscut in textul de analizat: Text=\"" + FText +
                             "\", caracterul=\"" + std::string(caracter) + "\"");
            }
            break;
        case Stare::Referinta:
            // The closing brace is tested first, as it is not a reference character itself. Blanks
            // are not skipped between braces: "{a b}" is refused.
            if (c == U'}') {
                emite(TLexerElemType::etDataRef);
            } else if (EsteCaracterDeReferinta(c)) {
                colectat += caracter;
            } else {
                throw Eroare("Caracter necunoscut in textul de referinta: Text=\"" + FText +
                             "\", caracter=\"" + std::string(caracter) + "\"");
            }
            break;
        case Stare::TextSimplu:
            if (TerminaLinia(c)) {
                throw eroareText();
            }
            if (c == U'\'' || c == U'"') {
                emite(TLexerElemType::etText);
            } else {
                colectat += caracter;
            }
            break;
        case Stare::TextDublu:
            if (TerminaLinia(c)) {
                throw eroareText();
            }
            // A single quote is an ordinary character here, so "it's" in double quotes is one text
            // constant.
            if (c == U'"') {
                emite(TLexerElemType::etText);
            } else {
                colectat += caracter;
            }
            break;
        case Stare::Numar:
        case Stare::Cuvant:
            break; // handled above
        }
    }

    // The end of the text completes a number or a word, which have no closing mark. A reference or
    // text constant still open at this point is an error.
    switch (stare) {
    case Stare::IntreElemente:
        break;
    case Stare::Numar:
        emite(TLexerElemType::etNumar);
        break;
    case Stare::Cuvant:
        emite(TLexerElemType::etCuvant);
        break;
    case Stare::Referinta:
    case Stare::TextSimplu:
    case Stare::TextDublu:
        throw Eroare("Textul se termina prea curand");
    }

    FElemente = std::move(elemente);
}

} // namespace dds
