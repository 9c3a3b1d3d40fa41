/*
 * Checks the table-driven parser of the mapping language, from its tables to the value it returns.
 * Text goes through the lexer and the parse tables, and each reduction calls an action set that
 * builds a value; the last value must be a configuration file object. The tests replace the action
 * set to make one chosen production fail or return another type, and compare whole error messages.
 * A changed symbol name, table order or wording therefore shows up here.
 */
#include "baza/Eroare.h"
#include "baza/Text.h"
#include "classifications/FisierConfigurareBuget.h"
#include "classifications/GramaticaMapare.h"
#include "classifications/ParserMapare.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

using namespace dds;
using namespace dds::mapare;

namespace {

using Parser = TFisierMapareBugetDDSParserAbstractParser;

// Only Eroare is turned into text; an exception of another type leaves the function and fails the
// test. The fixed text returned on success cannot be confused with a syntax error message.
std::string MesajPentru(std::u16string_view text) {
    try {
        Parser::QuickParseText(text);
    } catch (const Eroare& e) {
        return e.what();
    }
    return "(nicio eroare)";
}

// What the start state accepts, nonterminals included. EOF is not in it, which is why a text that
// is empty or holds only comments is an error.
const std::string kInceputFisier =
    "ClasificatieFunctionala, SursaDeFinantare, tag-uri, ElemFisier, Fisier, "
    "MapareClasificatiiDeFunctionare, MapareSursaDeFinantare, TaguriClasificatiiDll";
// After a complete element the text may end or another element may begin.
const std::string kDupaElement = "EOF, ClasificatieFunctionala, SursaDeFinantare, tag-uri";

// The semantic actions of the file, with one production made to fail or to give another kind of
// value.
class TActiuniDeIncercare : public IActiuniMapare {
public:
    explicit TActiuniDeIncercare(int productie) : FProductie(productie) {}
    TValoareMapare Reduce(int productie, std::vector<TValoareMapare>& valori) override {
        // Throws before the real action runs, so the chosen production builds nothing; the others
        // are passed on and give the parser their usual values.
        if (productie == FProductie) {
            throw Eroare("actiune esuata");
        }
        return FActiuni.Reduce(productie, valori);
    }

private:
    int FProductie;
    TActiuniFisierMapare FActiuni;
};

std::string MesajActiune(std::u16string_view text, int productie) {
    TActiuniDeIncercare actiuni(productie);
    try {
        ParseazaMapare(text, actiuni);
    } catch (const Eroare& e) {
        return e.what();
    }
    return "(nicio eroare)";
}

} // namespace

TEST(MapareParser, TablesAreWhatTheGeneratorBuilds) {
    EXPECT_EQ(kNumarStariParser, 31);
    EXPECT_EQ(kNumarSimboluri, 24);
    EXPECT_EQ(kNumarProductii, 16);
#ifndef _WIN32
    // The generator is a Linux tool; the tables it checks are the same source on Windows.
    const std::string comanda =
        "/usr/bin/python3 " DDS_FIXTURES "/../../tools/genparser/genparser.py --check";
    // The result is 0 only when the generator's check ran and succeeded, so a missing Python or
    // script fails here too.
    EXPECT_EQ(std::system(comanda.c_str()), 0) << comanda;
#endif
}

TEST(MapareParser, TablesAreConsistent) {
    for (int s = 0; s < kNumarStariParser; ++s) {
        const TStareParser& st = kStariParser[s];
        for (int i = 0; i < st.NumarActiuni; ++i) {
            // The states share one action array, and each owns the stretch of NumarActiuni entries
            // that starts at PrimaActiune.
            const TActiune& a = kActiuniParser[st.PrimaActiune + i];
            if (i > 0) {
                // Strictly rising symbols within a state also rule out two actions for one symbol.
                EXPECT_LT(kActiuniParser[st.PrimaActiune + i - 1].Simbol, a.Simbol) << s;
            }
            const bool terminal = kSimboluri[a.Simbol].Tip != TTipSimbol::Neterminal;
            // Comparing the two truth values checks both directions: a nonterminal has a Goto, and
            // a terminal has anything but a Goto.
            EXPECT_EQ(terminal, a.Tip != TTipActiune::Goto) << s;
        }
    }
}

TEST(MapareParser, SyntaxErrors) {
    // The decimal code belongs to the last UTF-16 unit of the token: 50 for the "2" of "02", 259
    // for U+0103, 34 for a closing quote. The end token has no text and so no code. Columns are
    // the lexer's: in "1A -> 01" the end comes after eight characters, at column 9. Expected
    // symbols are joined by a comma and a space, so ",, ;" means a comma or a semicolon.
    const std::vector<std::pair<std::u16string, std::string>> cazuri = {
        {u"", "Syntax Error near token EOF (\"\") at line 1 / col 1; Expecting one of: " +
                  kInceputFisier},
        {u"// doar comentarii\r\n// inca unul\r\n",
         "Syntax Error near token EOF (\"\") at line 3 / col 1; Expecting one of: " +
             kInceputFisier},
        // A mapping without its final ";" followed by another mapping.
        {u"1A -> 01\r\n02 -> 06;\r\n",
         "Syntax Error near token SursaDeFinantare (\"02\") at line 2 / col 2 (codul zecimal ar "
         "ultimului caracter este 50); Expecting one of: ,, ;"},
        {u"1A -> 01",
         "Syntax Error near token EOF (\"\") at line 1 / col 9; Expecting one of: ,, ;"},
        // Unquoted, a two-character tag is a source code.
        {u"tag-uri clasificatii.dll: x1;",
         "Syntax Error near token SursaDeFinantare (\"x1\") at line 1 / col 28 (codul zecimal ar "
         "ultimului caracter este 49); Expecting one of: Identificator, TextInGhilimele, "
         "ListaTextSauIdentificator"},
        {u"1A -> 01;\r\n  @",
         "Syntax Error near token Error (\"@\") at line 2 / col 4 (codul zecimal ar ultimului "
         "caracter este 64); Expecting one of: " +
             kDupaElement},
        {u"1A -> 01;\r\n\u0103",
         "Syntax Error near token Error (\"\u0103\") at line 2 / col 2 (codul zecimal ar ultimului "
         "caracter este 259); Expecting one of: " +
             kDupaElement},
        {u"68.10 -> 68;",
         "Syntax Error near token SursaDeFinantare (\"68\") at line 1 / col 11 (codul zecimal ar "
         "ultimului caracter este 56); Expecting one of: ClasificatieFunctionala, "
         "ListaClasificatiiFunctionale"},
        {u"1A -> \"01\";",
         "Syntax Error near token TextInGhilimele (\"\"01\"\") at line 1 / col 8 (codul zecimal ar "
         "ultimului caracter este 34); Expecting one of: SursaDeFinantare, "
         "ListaSurseDeFinantare"},
        {u"tag-uri : a;", "Syntax Error near token : (\":\") at line 1 / col 10 (codul zecimal ar "
                          "ultimului caracter este 58); Expecting one of: clasificatii.dll"},
        {u"tag-uri clasificatii.dll: a,;",
         "Syntax Error near token ; (\";\") at line 1 / col 30 (codul zecimal ar ultimului "
         "caracter este 59); Expecting one of: Identificator, TextInGhilimele"},
        {u"1A 01;", "Syntax Error near token SursaDeFinantare (\"01\") at line 1 / col 5 (codul "
                    "zecimal ar ultimului caracter este 49); Expecting one of: ->"},
        {u"tag-uri clasificatii.dll \"a\";",
         "Syntax Error near token TextInGhilimele (\"\"a\"\") at line 1 / col 27 (codul zecimal "
         "ar ultimului caracter este 34); Expecting one of: :"},
    };
    for (const auto& [text, mesaj] : cazuri) {
        EXPECT_EQ(MesajPentru(text), mesaj) << Utf16LaUtf8(text);
    }
}

TEST(MapareParser, FailingActionNamesTheSymbolAndItsLines) {
    EXPECT_EQ(MesajActiune(u"1A -> 01;", prMapareSursa),
              "A survenit urmatoarea eroare in timp ce incercam sa produc un simbol de tip "
              "MapareSursaDeFinantare la linia numarul 1:\r\nactiune esuata");
    EXPECT_EQ(MesajActiune(u"\r\n1A ->\r\n01,\r\n02\r\n;", prMapareSursa),
              "A survenit urmatoarea eroare in timp ce incercam sa produc un simbol de tip "
              "MapareSursaDeFinantare la de la linia 2 la linia 5:\r\nactiune esuata");
    EXPECT_EQ(MesajActiune(u"1A -> 01;\r\n68.10 -> 68.10.05, 68.10.06;", prFisierFisierElem),
              "A survenit urmatoarea eroare in timp ce incercam sa produc un simbol de tip "
              "Fisier la de la linia 1 la linia 2:\r\nactiune esuata");
    EXPECT_EQ(MesajActiune(u"tag-uri clasificatii.dll:\r\n a, \"b\";", prListaTextAdaugaText),
              "A survenit urmatoarea eroare in timp ce incercam sa produc un simbol de tip "
              "ListaTextSauIdentificator la linia numarul 2:\r\nactiune esuata");
}

TEST(MapareParser, QuotedTexts) {
    // The outer quotes go and each doubled quote inside becomes one, so four quotes in a row give
    // a single quote.
    const std::vector<std::pair<std::string, std::string>> bune = {
        {"\"a\"\"b\"", "a\"b"}, {"\"\"", ""}, {"\"\"\"\"", "\""}, {"\"x // y\"", "x // y"}};
    for (const auto& [text, asteptat] : bune) {
        EXPECT_EQ(ScoateGhilimele(text), asteptat) << text;
    }
    // A lone quote is refused although it both starts and ends the text: the opening and closing
    // quotes must be two characters.
    for (const std::string text : {"abc", "\"abc", "abc\"", "\"", ""}) {
        try {
            ScoateGhilimele(text);
            ADD_FAILURE() << text;
        } catch (const Eroare& e) {
            EXPECT_EQ(std::string(e.what()), "Nu este quoted corect: " + text);
        }
    }
    // Through the grammar's action: the failure reaches the caller inside the action message.
    TActiuniFisierMapare actiuni;
    // The action is called directly because the lexer gives a quoted text only with both its
    // quotes, so no parsed text could bring this value here.
    std::vector<TValoareMapare> valori{std::string("abc")};
    EXPECT_THROW(actiuni.Reduce(prListaTextText, valori), Eroare);
}

TEST(MapareParser, ResultMustBeAFile) {
    const auto mesaj = [](TValoareMapare v) {
        try {
            RezultatFisier(std::move(v));
        } catch (const Eroare& e) {
            return std::string(e.what());
        }
        return std::string("(nicio eroare)");
    };
    EXPECT_EQ(mesaj(std::string("1A")), "Tip de date rezultat necorespunzator.");
    EXPECT_EQ(mesaj(TValoareMapare{}), "Tip de date rezultat necorespunzator.");
    EXPECT_EQ(mesaj(TListaTexte{"01"}), "Tip de date rezultat necorespunzator.");
    // The right type is not enough: a null pointer is refused, while the empty but existing file
    // below is accepted.
    EXPECT_EQ(mesaj(std::shared_ptr<TFisierConfigurareBuget>()),
              "Tip de date rezultat necorespunzator.");
    EXPECT_EQ(mesaj(std::make_shared<TFisierConfigurareBuget>()), "(nicio eroare)");

    // An action set whose start symbol is not a file: the parse succeeds, the result is refused.
    class TTextLaStart : public IActiuniMapare {
    public:
        TValoareMapare Reduce(int productie, std::vector<TValoareMapare>& valori) override {
            // This production makes the file from its first element. With a single element in the
            // text nothing is reduced onto it later, so the string becomes the result of the
            // parse.
            if (productie == prFisierElem) {
                return std::string("nu este fisier");
            }
            return FActiuni.Reduce(productie, valori);
        }
        TActiuniFisierMapare FActiuni;
    } actiuni;
    // The parse runs while the argument is evaluated, outside the lambda's try block, so an error
    // of the parse itself would fail the test and not pass for a refused result.
    EXPECT_EQ(mesaj(ParseazaMapare(u"1A -> 01;", actiuni)),
              "Tip de date rezultat necorespunzator.");
}
