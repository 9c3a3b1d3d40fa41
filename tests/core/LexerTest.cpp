/*
 * Checks how formula text is cut into typed tokens and which error each malformed input raises.
 * Two helpers each run a fresh lexer: one returns the tokens as plain pairs for whole-list
 * comparison, the other returns the error text and checks that a failed parse leaves no tokens.
 * The last test keeps one lexer across several parses, since its token list and stored text are
 * state that the next parse replaces.
 */
#include "formula/Lexer.h"
#include "baza/Eroare.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using namespace dds;

namespace {

using T = TLexerElemType;
using Elemente = std::vector<std::pair<T, std::string>>;

// The pairs hold their own strings, so the result stays usable after the local lexer is destroyed.
Elemente Analizeaza(std::string_view text) {
    TLexer lex;
    lex.Parse(text);
    Elemente rez;
    for (const auto& e : lex.Elemente()) {
        rez.emplace_back(e.Tip, e.Text);
    }
    return rez;
}

// Input that parses without an error yields a marker text, so a missing exception shows up as a
// readable mismatch in the caller. The message passes through what(), a C string, and is therefore
// cut at its first NUL.
std::string MesajDeEroare(std::string_view text) {
    TLexer lex;
    try {
        lex.Parse(text);
    } catch (const Eroare& e) {
        EXPECT_TRUE(lex.Elemente().empty()) << "tokens left after a failure of " << text;
        return e.what();
    }
    return "(nicio eroare)";
}

} // namespace

TEST(Lexer, TokensOfAFormula) {
    // A reference is one token without its braces, even though it holds characters such as * and /
    // that are symbols outside them. DIV comes out as an ordinary word, not as a symbol.
    EXPECT_EQ(Analizeaza("sold_debitor({100101/LUNA@L/*/03@.}, 'Ab' + \"it's\")*12%x_1 DIV 3"),
              (Elemente{{T::etCuvant, "sold_debitor"},
                        {T::etSimbol, "("},
                        {T::etDataRef, "100101/LUNA@L/*/03@."},
                        {T::etSimbol, ","},
                        {T::etText, "Ab"},
                        {T::etSimbol, "+"},
                        {T::etText, "it's"},
                        {T::etSimbol, ")"},
                        {T::etSimbol, "*"},
                        {T::etNumar, "12"},
                        {T::etSimbol, "%"},
                        {T::etCuvant, "x_1"},
                        {T::etCuvant, "DIV"},
                        {T::etNumar, "3"}}));
}

TEST(Lexer, NumbersAndWordsEndAtTheFirstForeignCharacter) {
    EXPECT_EQ(Analizeaza("12abc"), (Elemente{{T::etNumar, "12"}, {T::etCuvant, "abc"}}));
    EXPECT_EQ(Analizeaza("_ab12-3"),
              (Elemente{{T::etCuvant, "_ab12"}, {T::etSimbol, "-"}, {T::etNumar, "3"}}));
    // Empty braces still give a reference token, with empty text, rather than an error or nothing.
    EXPECT_EQ(Analizeaza("{x?}y{}"),
              (Elemente{{T::etDataRef, "x?"}, {T::etCuvant, "y"}, {T::etDataRef, ""}}));
    EXPECT_EQ(Analizeaza("7'a'"), (Elemente{{T::etNumar, "7"}, {T::etText, "a"}}));
    EXPECT_EQ(Analizeaza("\t 1 \r\n/ 2 "),
              (Elemente{{T::etNumar, "1"}, {T::etSimbol, "/"}, {T::etNumar, "2"}}));
    EXPECT_TRUE(Analizeaza("").empty());
    EXPECT_TRUE(Analizeaza(" \t\r\n").empty());
}

TEST(Lexer, TextConstants) {
    // A single-quoted text ends at either quote; a double-quoted one only at a double quote.
    EXPECT_EQ(Analizeaza("'ab\"c"), (Elemente{{T::etText, "ab"}, {T::etCuvant, "c"}}));
    EXPECT_EQ(Analizeaza("\"a'b\""), (Elemente{{T::etText, "a'b"}}));
    EXPECT_EQ(Analizeaza("''"), (Elemente{{T::etText, ""}}));
    // Characters refused elsewhere, such as the semicolon, the dot and a non-ASCII letter, are
    // kept unchanged inside a text.
    EXPECT_EQ(Analizeaza("'{a b}; 12.5\tă'"), (Elemente{{T::etText, "{a b}; 12.5\tă"}}));
}

TEST(Lexer, Messages) {
    // The wording differs between a bad character inside braces and one outside, and a multi-byte
    // UTF-8 character is reported whole, not as its first byte. In 'it's' the second quote closes
    // the text "it", s becomes a word, and the last quote opens a text that never ends.
    const std::vector<std::pair<std::string, std::string>> cazuri = {
        {"12.5", "Caracter necunoscut in textul de analizat: Text=\"12.5\", caracterul=\".\""},
        {"{a}; {b}", "Caracter necunoscut in textul de analizat: Text=\"{a}; {b}\", "
                     "caracterul=\";\""},
        {"a = b", "Caracter necunoscut in textul de analizat: Text=\"a = b\", caracterul=\"=\""},
        {"ab}", "Caracter necunoscut in textul de analizat: Text=\"ab}\", caracterul=\"}\""},
        {"suma ă", "Caracter necunoscut in textul de analizat: Text=\"suma ă\", caracterul=\"ă\""},
        {"x\xF0\x9F\x98\x80", "Caracter necunoscut in textul de analizat: Text=\"x\xF0\x9F\x98\x80"
                              "\", caracterul=\"\xF0\x9F\x98\x80\""},
        {"{a b}", "Caracter necunoscut in textul de referinta: Text=\"{a b}\", caracter=\" \""},
        {"{a-b}", "Caracter necunoscut in textul de referinta: Text=\"{a-b}\", caracter=\"-\""},
        {"{aş}", "Caracter necunoscut in textul de referinta: Text=\"{aş}\", caracter=\"ş\""},
        {"{a{b}", "Caracter necunoscut in textul de referinta: Text=\"{a{b}\", caracter=\"{\""},
        {"'ab\ncd'", "EOF/EOL in constanta text; Text=\"'ab\ncd'\""},
        {"\"ab\rcd\"", "EOF/EOL in constanta text; Text=\"\"ab\rcd\"\""},
        {"{abc", "Textul se termina prea curand"},
        {"'abc", "Textul se termina prea curand"},
        {"\"it's", "Textul se termina prea curand"},
        {"'it's'", "Textul se termina prea curand"},
    };
    for (const auto& [text, mesaj] : cazuri) {
        EXPECT_EQ(MesajDeEroare(text), mesaj) << "text: " << text;
    }
    // A NUL ends a text constant like a line end and is no character between tokens. (The
    // message itself stops at the NUL.)
    EXPECT_EQ(MesajDeEroare(std::string("'a\0b'", 5)), "EOF/EOL in constanta text; Text=\"'a");
    EXPECT_EQ(MesajDeEroare(std::string("a\0b", 3)),
              "Caracter necunoscut in textul de analizat: Text=\"a");
}

TEST(Lexer, ParseReplacesTheTokens) {
    TLexer lex;
    lex.Parse("a + b");
    ASSERT_EQ(lex.Elemente().size(), 3u);
    lex.Parse("{x}");
    ASSERT_EQ(lex.Elemente().size(), 1u);
    EXPECT_EQ(lex.Elemente()[0].Tip, T::etDataRef);
    EXPECT_EQ(lex.LexerText(), "{x}");
    // The 1 before the semicolon is valid but is not kept, and the earlier reference token is gone
    // too. The stored text is already the new one, so after a failure it names the input that
    // failed.
    EXPECT_THROW(lex.Parse("1 ; 2"), Eroare);
    EXPECT_TRUE(lex.Elemente().empty());
    EXPECT_EQ(lex.LexerText(), "1 ; 2");
}
