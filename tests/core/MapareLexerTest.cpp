/*
 * Checks how the lexer of the mapping language cuts UTF-16 text into tokens. Most cases turn the
 * tokens into "Symbol:text" pieces and compare them with a written list; the position test
 * compares line and column instead. Text that fits no form does not stop the lexer: it comes out
 * as an error token and reading goes on, so these cases need no exceptions. The last test looks at
 * the character classes and the number of states beneath this behaviour.
 */
#include "baza/Text.h"
#include "classifications/GramaticaMapare.h"
#include "classifications/LexerMapare.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using namespace dds;
using namespace dds::mapare;

namespace {

// The tokens of a text as "Symbol:text" pieces, the end token left out.
std::vector<std::string> Jetoane(std::u16string_view text) {
    std::vector<std::string> r;
    for (const TJetonMapare& j : JetoaneMapare(text)) {
        // Error tokens stay in the result. The end token is dropped here, and only the position
        // test looks at it.
        if (j.Simbol != smEOF) {
            r.push_back(std::string(kSimboluri[j.Simbol].Nume) + ":" + Utf16LaUtf8(j.Text));
        }
    }
    return r;
}

using V = std::vector<std::string>;

} // namespace

TEST(MapareLexer, TokensOfEachElement) {
    EXPECT_EQ(Jetoane(u"1A -> 01, 0A;"), (V{"SursaDeFinantare:1A", "->:->", "SursaDeFinantare:01",
                                            ",:,", "SursaDeFinantare:0A", ";:;"}));
    EXPECT_EQ(Jetoane(u"68.10.05->68.10;"), (V{"ClasificatieFunctionala:68.10.05", "->:->",
                                               "ClasificatieFunctionala:68.10", ";:;"}));
    EXPECT_EQ(Jetoane(u"tag-uri clasificatii.dll: \"anul 2017\", scoala;"),
              (V{"tag-uri:tag-uri", "clasificatii.dll:clasificatii.dll",
                 ":::", "TextInGhilimele:\"anul 2017\"", ",:,", "Identificator:scoala", ";:;"}));
}

// Where several forms could match, the longest match wins; where the automaton runs past the last
// accepting state it goes back to it, and a character that starts nothing is an error token.
TEST(MapareLexer, LongestMatchAndGoingBack) {
    // Two letters or digits form a source code, while a longer word beginning with a letter, or
    // one with an underscore, is an identifier: "x1" against "x12" and "ab_x". In "tag-ur" the
    // automaton reads on towards "tag-uri", fails at the end and returns to "tag"; the "-" is then
    // an error and "ur" a source code. "123" gives "12", and the lone "3" is an error because one
    // digit is no token. An unclosed quote costs only the quote itself, and the text after it is
    // read as ordinary tokens.
    const std::vector<std::pair<std::u16string, V>> cazuri = {
        {u"ta tag tag-uri TAG-URI tAg-UrIx",
         {"SursaDeFinantare:ta", "Identificator:tag", "tag-uri:tag-uri", "tag-uri:TAG-URI",
          "tag-uri:tAg-UrI", "Identificator:x"}},
        {u"tag->", {"Identificator:tag", "->:->"}},
        {u"tag-ur", {"Identificator:tag", "Error:-", "SursaDeFinantare:ur"}},
        {u"CLASIFICATII.DLL clasificatii.dllx",
         {"clasificatii.dll:CLASIFICATII.DLL", "clasificatii.dll:clasificatii.dll",
          "Identificator:x"}},
        {u"clasificatii.dl", {"Identificator:clasificatii", "Error:.", "SursaDeFinantare:dl"}},
        {u"cl cl.ab cl.ab.cd",
         {"SursaDeFinantare:cl", "ClasificatieFunctionala:cl.ab",
          "ClasificatieFunctionala:cl.ab.cd"}},
        {u"ab.c", {"SursaDeFinantare:ab", "Error:.", "Identificator:c"}},
        {u"ab.cd.e", {"ClasificatieFunctionala:ab.cd", "Error:.", "Identificator:e"}},
        {u"54.02.", {"ClasificatieFunctionala:54.02", "Error:."}},
        {u"a _ a_ _1 abc x12 ab_x Ab9",
         {"Identificator:a", "Identificator:_", "Identificator:a_", "Identificator:_1",
          "Identificator:abc", "Identificator:x12", "Identificator:ab_x", "Identificator:Ab9"}},
        {u"x1 12 0a", {"SursaDeFinantare:x1", "SursaDeFinantare:12", "SursaDeFinantare:0a"}},
        {u"123", {"SursaDeFinantare:12", "Error:3"}},
        {u"1ab", {"SursaDeFinantare:1a", "Identificator:b"}},
        {u"1_", {"Error:1", "Identificator:_"}},
        {u"- > / -->", {"Error:-", "Error:>", "Error:/", "Error:-", "->:->"}},
        {u",:;", {",:,", ":::", ";:;"}},
        {u"\"a\"\"b\" \"\" \"\"\"\" \"x // y\"",
         {"TextInGhilimele:\"a\"\"b\"", "TextInGhilimele:\"\"", "TextInGhilimele:\"\"\"\"",
          "TextInGhilimele:\"x // y\""}},
        {u"\"abc", {"Error:\"", "Identificator:abc"}},
        {u"\"\u0218\u0219\u021A\u021B ~!\"", {"TextInGhilimele:\"\u0218\u0219\u021A\u021B ~!\""}},
        {u"\"\u0103\"", {"Error:\"", "Error:\u0103", "Error:\""}},
        {u"\"a\tb\"", {"Error:\"", "Identificator:a", "Identificator:b", "Error:\""}},
    };
    for (const auto& [text, asteptat] : cazuri) {
        EXPECT_EQ(Jetoane(text), asteptat) << Utf16LaUtf8(text);
    }
}

TEST(MapareLexer, CommentsRunToTheLineEnd) {
    // A carriage return, U+2028 or U+2029 ends a comment just as a line feed does, and so does the
    // end of the text. Two slashes inside quotes belong to the quoted text.
    const std::vector<std::pair<std::u16string, V>> cazuri = {
        {u"1A // 02 -> 03;\r\n04", {"SursaDeFinantare:1A", "SursaDeFinantare:04"}},
        {u"1A//x", {"SursaDeFinantare:1A"}},
        {u"// doar un comentariu", {}},
        {u"/// trei", {}},
        {u"1A // a\u2028 02 // b\u2029 03 // c\r04",
         {"SursaDeFinantare:1A", "SursaDeFinantare:02", "SursaDeFinantare:03",
          "SursaDeFinantare:04"}},
        {u"\"// nu\" // da", {"TextInGhilimele:\"// nu\""}},
    };
    for (const auto& [text, asteptat] : cazuri) {
        EXPECT_EQ(Jetoane(text), asteptat) << Utf16LaUtf8(text);
    }
}

TEST(MapareLexer, UnicodeWhiteSpaceAndLineEndsSeparateTokens) {
    // The list is the lexer's own: it holds U+2026, the ellipsis, which Unicode counts as
    // punctuation, so a library test for white space could not replace it.
    const std::u16string separatori[] = {
        u"\t",
        u"\v",
        u"\f",
        u" ",
        u"\u0085",
        u"\u00A0",
        u"\u1680",
        u"\u180E",
        u"\u2000",
        u"\u2001",
        u"\u2002",
        u"\u2003",
        u"\u2004",
        u"\u2005",
        u"\u2006",
        u"\u2007",
        u"\u2008",
        u"\u2009",
        u"\u200A",
        u"\u2026",
        u"\u202F",
        u"\u205F",
        u"\u3000",
        u"\r",
        u"\n",
        u"\r\n",
        u"\u2028",
        u"\u2029",
        u"\t \u3000\u00A0\r\n\n",
    };
    // A separator that was lost would join the halves into the one identifier "abcd", and one
    // taken for a character of its own would add an error token.
    for (const std::u16string& s : separatori) {
        EXPECT_EQ(Jetoane(u"ab" + s + u"cd"), (V{"SursaDeFinantare:ab", "SursaDeFinantare:cd"}))
            << "U+" << std::hex << static_cast<unsigned>(s[0]);
    }
    // Near neighbours of the white-space characters are not white space.
    for (const char16_t c : {u'\u200B', u'\u2027', u'\u180D', u'\uFEFF', u'\u0000', u'\u0084'}) {
        // Built by appending: GCC 12 at -O2 sees a false out-of-bounds copy in "ab" + c + "cd".
        std::u16string text = u"ab";
        // U+0000 is among these characters, so the text must carry its length and not end at the
        // first zero.
        text.push_back(c);
        text.append(u"cd");
        EXPECT_EQ(Jetoane(text),
                  (V{"SursaDeFinantare:ab", "Error:" + Utf16LaUtf8(std::u16string(1, c)),
                     "SursaDeFinantare:cd"}))
            << "U+" << std::hex << static_cast<unsigned>(c);
    }
}

TEST(MapareLexer, LineAndColumnOfTokens) {
    struct Poz {
        std::string Text;
        int Linie;
        int Coloana;
    };
    // Unlike Jetoane, this keeps the end token, whose position is checked too.
    const auto pozitii = [](std::u16string_view text) {
        std::vector<Poz> r;
        for (const TJetonMapare& j : JetoaneMapare(text)) {
            r.push_back({Utf16LaUtf8(j.Text), j.Linie, j.Coloana});
        }
        return r;
    };
    const auto egal = [](const std::vector<Poz>& a, const std::vector<Poz>& b) {
        // A difference in size leaves the lambda here, before the loop could index past the
        // shorter vector. The calls after it still run.
        ASSERT_EQ(a.size(), b.size());
        for (std::size_t i = 0; i < a.size(); ++i) {
            EXPECT_EQ(a[i].Text, b[i].Text) << i;
            EXPECT_EQ(a[i].Linie, b[i].Linie) << a[i].Text;
            EXPECT_EQ(a[i].Coloana, b[i].Coloana) << a[i].Text;
        }
    };
    // A token at the start of a line stands at column 2; the end of the text has no character of
    // its own and counts only the characters before it.
    egal(pozitii(u"1A ->\r\n  02; // x\r\n"),
         {{"1A", 1, 2}, {"->", 1, 5}, {"02", 2, 4}, {";", 2, 6}, {"", 3, 1}});
    egal(pozitii(u""), {{"", 1, 1}});
    // A token's column is its zero-based offset in the line plus 2, so "1A" at offset 0 gives 2.
    // The end token gets the offset plus 1: after two characters it stands at 3, not 4.
    egal(pozitii(u"1A"), {{"1A", 1, 2}, {"", 1, 3}});
    // Only line feeds start a line.
    egal(pozitii(u"1A\u2028 02\r03"), {{"1A", 1, 2}, {"02", 1, 6}, {"03", 1, 9}, {"", 1, 10}});
    egal(pozitii(u"\n\n\"a\"\n"), {{"\"a\"", 3, 2}, {"", 4, 1}});
}

TEST(MapareLexer, CharacterClasses) {
    // The keywords are matched without regard to case, so both cases of a letter must share a
    // class.
    EXPECT_EQ(ClasaCaracterMapare(u't'), ClasaCaracterMapare(u'T'));
    // "t" occurs in the keywords and needs a class of its own, while "x" and "Q" occur in none and
    // can share one.
    EXPECT_NE(ClasaCaracterMapare(u't'), ClasaCaracterMapare(u'x'));
    EXPECT_EQ(ClasaCaracterMapare(u'x'), ClasaCaracterMapare(u'Q'));
    // -1 means that the character has no class. This is no upper limit at U+0100, since quoted
    // texts accept U+0218.
    EXPECT_EQ(ClasaCaracterMapare(u'\u0100'), -1);
    EXPECT_EQ(ClasaCaracterMapare(u'\uFFFF'), -1);
    EXPECT_EQ(ClasaCaracterMapare(u'\0'), -1);
    // Pins the size of the automaton, so that a changed table does not pass unnoticed.
    EXPECT_EQ(kNumarStariLexer, 54);
}
