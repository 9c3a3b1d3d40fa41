/*
 * Turns the text of the mapping file into tokens by running the tables of the generated grammar.
 * Urmatorul asks Potriveste for the longest match at FPos, then drops it or returns it according
 * to the kind of its symbol. Potriveste moves nothing; the position changes only in AvanseazaLa,
 * which keeps the line count and line start in step with it.
 */
#include "classifications/LexerMapare.h"

#include "classifications/GramaticaMapare.h"

#include <algorithm>

namespace dds {

using namespace mapare;

namespace {

bool EsteSfarsitDeLinie(char16_t c) {
    return c == u'\r' || c == u'\n' || c == u'\u2028' || c == u'\u2029';
}

} // namespace

int ClasaCaracterMapare(char16_t c) {
    const TIntervalCaractere* inceput = kIntervaleCaractere;
    const TIntervalCaractere* sfarsit = kIntervaleCaractere + kNumarIntervaleCaractere;
    // Finds the first run that starts after `c`, so the run just before it is the only one that
    // can hold `c`. This needs the table sorted and without overlaps.
    const auto* it = std::upper_bound(
        inceput, sfarsit, c, [](char16_t v, const TIntervalCaractere& i) { return v < i.De; });
    if (it == inceput) {
        return -1;
    }
    --it;
    return c <= it->La ? it->Clasa : -1;
}

TLexerMapare::TPotrivire TLexerMapare::Potriveste() const {
    int stare = 0;
    TPotrivire ultima{smError, 1};
    bool acceptat = false;
    for (std::size_t i = FPos; i < FText.size(); ++i) {
        const int clasa = ClasaCaracterMapare(FText[i]);
        if (clasa < 0) {
            break;
        }
        const int urmatoare = kTranzitiiLexer[stare * kNumarClaseCaractere + clasa];
        if (urmatoare < 0) {
            break;
        }
        stare = urmatoare;
        if (kAcceptareLexer[stare] >= 0) {
            // The scan may go on past this point and fail later; the length kept here is what
            // takes the token back to its last accepting state.
            ultima = {kAcceptareLexer[stare], i + 1 - FPos};
            acceptat = true;
        }
    }
    return acceptat ? ultima : TPotrivire{smError, 1};
}

void TLexerMapare::AvanseazaLa(std::size_t pana) {
    for (; FPos < pana; ++FPos) {
        // Only a line feed counts, so "\r\n" is one line, and a lone "\r" ends a comment without
        // raising the line number.
        if (FText[FPos] == u'\n') {
            ++FLinie;
            FInceputLinie = FPos + 1;
        }
    }
}

TJetonMapare TLexerMapare::Urmatorul() {
    for (;;) {
        TJetonMapare jeton;
        jeton.Pozitie = FPos;
        jeton.Linie = FLinie;
        if (FPos >= FText.size()) {
            jeton.Simbol = smEOF;
            jeton.Coloana = 1 + static_cast<int>(FPos - FInceputLinie);
            return jeton;
        }
        const TPotrivire p = Potriveste();
        // A match is at least one unit long, even for an error, so each round moves forward and
        // the loop ends.
        const std::size_t sfarsit = FPos + p.Lungime;
        switch (kSimboluri[p.Simbol].Tip) {
        case TTipSimbol::Ignorat:
            AvanseazaLa(sfarsit);
            continue;
        case TTipSimbol::InceputGrup: {
            // A comment runs up to the next line end, which is then read as a line end.
            std::size_t i = sfarsit;
            while (i < FText.size() && !EsteSfarsitDeLinie(FText[i])) {
                ++i;
            }
            AvanseazaLa(i);
            continue;
        }
        default:
            break;
        }
        jeton.Simbol = p.Simbol;
        jeton.Text.assign(FText.substr(FPos, p.Lungime));
        // Must be computed before AvanseazaLa, which may move FInceputLinie. With the line
        // starting at offset 3, a token at offset 5 gets column 4.
        jeton.Coloana = 2 + static_cast<int>(FPos - FInceputLinie);
        AvanseazaLa(sfarsit);
        return jeton;
    }
}

std::vector<TJetonMapare> JetoaneMapare(std::u16string_view text) {
    TLexerMapare lexer(text);
    std::vector<TJetonMapare> rez;
    do {
        rez.push_back(lexer.Urmatorul());
    } while (rez.back().Simbol != smEOF);
    return rez;
}

} // namespace dds
