/*
 * Runs a shift-reduce parse over the lexer's tokens with one token of lookahead. Each stack entry
 * joins a parser state with the value of the symbol that led to it and the lines it covers; the
 * top state and the lookahead select the next action through CautaActiune. A reduction passes the
 * popped values to IActiuniMapare and pushes its result. Syntax errors and failed actions both
 * leave as Eroare with a place in the text.
 */
#include "classifications/ParserMapare.h"

#include "baza/Eroare.h"
#include "baza/Text.h"
#include "classifications/GramaticaMapare.h"

#include <exception>
#include <utility>

namespace dds {

using namespace mapare;

namespace {

constexpr const char* kBugTabele = "Bug: tabelele analizorului fisierului de mapare sunt eronate";

// The entries of a state form one contiguous slice of kActiuniParser. Tokens and left sides of
// productions are looked up in the same slice, so this serves both the lookahead and the Goto
// after a reduction. A null result means that the state has no entry for the symbol.
const TActiune* CautaActiune(int stare, int simbol) {
    const TStareParser& s = kStariParser[stare];
    const TActiune* inceput = kActiuniParser + s.PrimaActiune;
    const TActiune* sfarsit = inceput + s.NumarActiuni;
    for (const TActiune* a = inceput; a != sfarsit; ++a) {
        if (a->Simbol == simbol) {
            return a;
        }
    }
    return nullptr;
}

std::string MesajEroareActiune(int simbol, int primaLinie, int ultimaLinie,
                               const std::string& mesaj) {
    std::string loc;
    if (primaLinie == ultimaLinie) {
        loc = "linia numarul " + std::to_string(primaLinie);
    } else {
        loc = "de la linia " + std::to_string(primaLinie) + " la linia " +
              std::to_string(ultimaLinie);
    }
    return std::string("A survenit urmatoarea eroare in timp ce incercam sa produc un simbol de "
                       "tip ") +
           kSimboluri[simbol].Nume + " la " + loc + ":\r\n" + mesaj;
}

struct TIntrareStiva {
    int Stare;
    TValoareMapare Valoare;
    // The lines of the first and the last token the symbol was read from.
    int PrimaLinie;
    int UltimaLinie;
};

} // namespace

std::string MesajEroareSintaxa(const TJetonMapare& jeton, int stare) {
    std::string mesaj = "Syntax Error near token ";
    mesaj += kSimboluri[jeton.Simbol].Nume;
    mesaj += " (\"" + Utf16LaUtf8(jeton.Text) + "\") at line " + std::to_string(jeton.Linie) +
             " / col " + std::to_string(jeton.Coloana);
    // The end token has an empty text, on which back() must not be called.
    if (!jeton.Text.empty()) {
        mesaj += " (codul zecimal ar ultimului caracter este " +
                 std::to_string(static_cast<unsigned>(jeton.Text.back())) + ")";
    }
    mesaj += "; Expecting one of: ";
    const TStareParser& s = kStariParser[stare];
    // Lists the whole slice of the state without looking at Tip, so symbols with a Goto entry are
    // named along with the tokens.
    for (int i = 0; i < s.NumarActiuni; ++i) {
        if (i > 0) {
            mesaj += ", ";
        }
        mesaj += kSimboluri[kActiuniParser[s.PrimaActiune + i].Simbol].Nume;
    }
    return mesaj;
}

TValoareMapare ParseazaMapare(std::u16string_view text, IActiuniMapare& actiuni) {
    TLexerMapare lexer(text);
    std::vector<TIntrareStiva> stiva;
    // The bottom entry carries start state 0 and no value. It has to remain under every reduction,
    // because the Goto is looked up from the state left on top.
    stiva.push_back({0, {}, 1, 1});
    TJetonMapare jeton = lexer.Urmatorul();
    for (;;) {
        const TActiune* a = CautaActiune(stiva.back().Stare, jeton.Simbol);
        if (a == nullptr) {
            throw Eroare(MesajEroareSintaxa(jeton, stiva.back().Stare));
        }
        switch (a->Tip) {
        case TTipActiune::Shift:
            // The text and line are taken from jeton before the next token overwrites it.
            stiva.push_back({a->Tinta, Utf16LaUtf8(jeton.Text), jeton.Linie, jeton.Linie});
            jeton = lexer.Urmatorul();
            break;
        case TTipActiune::Reduce: {
            const TProductie& p = kProductii[a->Tinta];
            const auto inceput = stiva.end() - p.Lungime;
            const int primaLinie = inceput->PrimaLinie;
            const int ultimaLinie = stiva.back().UltimaLinie;
            std::vector<TValoareMapare> valori;
            valori.reserve(static_cast<std::size_t>(p.Lungime));
            for (auto it = inceput; it != stiva.end(); ++it) {
                // Values are moved out in the order of the right side before the entries are
                // erased. With five entries on the stack and a length of 3, the last three go and
                // the first two remain.
                valori.push_back(std::move(it->Valoare));
            }
            stiva.erase(inceput, stiva.end());
            TValoareMapare rezultat;
            try {
                rezultat = actiuni.Reduce(a->Tinta, valori);
            } catch (const std::exception& e) {
                throw Eroare(MesajEroareActiune(p.Stanga, primaLinie, ultimaLinie, e.what()));
            }
            // The state uncovered by the erase, together with the left side, gives the new state.
            // The lookahead has not been consumed, so the next pass examines the same token again.
            const TActiune* g = CautaActiune(stiva.back().Stare, p.Stanga);
            if (g == nullptr || g->Tip != TTipActiune::Goto) {
                throw Eroare(kBugTabele);
            }
            stiva.push_back({g->Tinta, std::move(rezultat), primaLinie, ultimaLinie});
            break;
        }
        case TTipActiune::Accept:
            return std::move(stiva.back().Valoare);
        case TTipActiune::Goto:
            throw Eroare(kBugTabele);
        }
    }
}

} // namespace dds
