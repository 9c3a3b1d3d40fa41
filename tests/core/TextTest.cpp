/*
 * Checks the text helpers against literal results: splitting at a separator or at line breaks,
 * case and trimming, and UTF-16 lengths and conversion. The tests share no state and can run in
 * any order.
 */
#include "baza/Text.h"

#include <gtest/gtest.h>

using namespace dds;

TEST(Text, SplitDropsOnlyTheEmptyLastPiece) {
    EXPECT_EQ(SplitSegmente("x/y@t@", '@'), (std::vector<std::string>{"x/y", "t"}));
    EXPECT_EQ(SplitSegmente("x/y@@u", '@'), (std::vector<std::string>{"x/y", "", "u"}));
    EXPECT_EQ(SplitSegmente("", '@').size(), 0u);
    EXPECT_EQ(SplitSegmente("@", '@'), (std::vector<std::string>{""}));
}

TEST(Text, LinesEndAtCrLfLfOrCrAndTheLastBreakAddsNoLine) {
    using V = std::vector<std::string>;
    EXPECT_EQ(ImparteInLinii("a\r\nb\nc\rd"), (V{"a", "b", "c", "d"}));
    // LF then CR is not a pair: it makes two breaks with an empty line between them.
    EXPECT_EQ(ImparteInLinii("a\n\rb"), (V{"a", "", "b"}));
    EXPECT_EQ(ImparteInLinii("a\r\n\r\n"), (V{"a", ""}));
    EXPECT_EQ(ImparteInLinii("a\r"), V{"a"});
    EXPECT_EQ(ImparteInLinii("\n"), V{""});
    EXPECT_EQ(ImparteInLinii(""), V{});
}

TEST(Text, CaseAndTrim) {
    EXPECT_EQ(UpperAscii("l/5102/03ă"), "L/5102/03ă");
    EXPECT_TRUE(EgaleFaraCaz("Luna", "LUNA"));
    EXPECT_LT(ComparaFaraCaz("an", "LUNA"), 0);
    EXPECT_EQ(Trim("\t a b \r\n"), "a b");
    // A single pass would leave a@@b, so the result has to be searched again.
    EXPECT_EQ(InlocuiesteRepetat("a@@@b", "@@", "@"), "a@b");
}

TEST(Text, Utf16CodeUnits) {
    EXPECT_EQ(LungimeUtf16("abc"), 3u);
    EXPECT_EQ(LungimeUtf16("ăş"), 2u);
    EXPECT_EQ(LungimeUtf16("\xF0\x9F\x98\x80"), 2u); // one emoji, a surrogate pair
    EXPECT_EQ(Utf16LaUtf8(Utf8LaUtf16("Iaşi €")), "Iaşi €");
    EXPECT_EQ(Formateaza("\"%s\" are %d piese", "x", 2), "\"x\" are 2 piese");
}
