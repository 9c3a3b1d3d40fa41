/*
 * Checks which calculation rule applies to an item such as 02/51.02.01 when three lists may hold
 * one: the month's, the unit's and the program's, asked in that order. The fixture fills the
 * program list with the defaults, the tests add rules to the other two, and Efectiva passes the
 * three to RegulaEfectiva and keeps the three numbers of the rule it gets. The first list that has
 * one of the item's keys or "*" decides; inside it the item's own key goes before the chapter's,
 * and the chapter's before "*". The last tests cover the text that tells where a rule came from
 * and the error when no list has one.
 */
#include "BancaDeTest.h"

#include "monthly/Reguli.h"

#include <array>

using namespace dds;

namespace {

TElemConfig Regula(const std::string& cap, int pr1, int pr2, int pr3) {
    TElemConfig r;
    r.Cap = cap;
    r.Pr1 = pr1;
    r.Pr2 = pr2;
    r.Pr3 = pr3;
    return r;
}

// Holds the numbers of a rule without its key, so a test can compare what a rule gives and not
// under which key it was found.
struct Cote {
    int Pr1, Pr2, Pr3;
    bool operator==(const Cote&) const = default;
};

// GoogleTest finds this operator through the namespace of Cote, so it must stay beside the struct;
// a failed comparison then prints 6000/4000/0 and not raw bytes.
std::ostream& operator<<(std::ostream& os, const Cote& c) {
    return os << c.Pr1 << "/" << c.Pr2 << "/" << c.Pr3;
}

class Reguli : public ::testing::Test {
protected:
    Reguli() { PregatesteKvoTrimDefault(Program); }

    // luna counts from 1 to 12 and is turned into an index from 0, so June (6) reads Luni[5]; 0
    // would wrap to a huge index.
    Cote Efectiva(const std::string& item, int luna) const {
        const TElemConfig& r =
            RegulaEfectiva(item, Program, Unitate, Luni[static_cast<std::size_t>(luna - 1)]);
        return {r.Pr1, r.Pr2, r.Pr3};
    }

    TListaElemConfig Program;
    // Starts empty, like the twelve months, so until a test adds a rule the program list decides.
    TListaElemConfig Unitate;
    std::array<TListaElemConfig, 12> Luni;
};

} // namespace

TEST_F(Reguli, RegulaDinListaTakesTheKeyThenTheStar) {
    EXPECT_EQ(RegulaDinLista(Program, "5102")->Cap, "5102");
    EXPECT_EQ(RegulaDinLista(Program, "6502")->Cap, "*");
    EXPECT_EQ(RegulaDinLista(Unitate, "5102"), nullptr);
    // The dots in a rule's key do not count: "65.02" is found when "6502" is asked for.
    Unitate.Add(Regula("65.02", 1, 2, 3));
    EXPECT_EQ(RegulaDinLista(Unitate, "6502")->Pr3, 3);
    // A list with neither the key nor "*" answers null, which is what lets the search go on to the
    // next list.
    EXPECT_EQ(RegulaDinLista(Unitate, "5102"), nullptr);
}

TEST_F(Reguli, ANewDataBankEntersChapter5102AndItsParagraphsExplicitly) {
    const TBancaDeDate banca;
    const TListaElemConfig gol;
    const auto efectiva = [&](const std::string& item) {
        const TElemConfig& r = RegulaEfectiva(item, banca.KvoTrimDefault, gol, gol);
        return Cote{r.Pr1, r.Pr2, r.Pr3};
    };
    // A chapter and every paragraph or subchapter under it follow the chapter's rule.
    EXPECT_EQ(efectiva("02/51.02"), (Cote{0, 0, 0}));
    EXPECT_EQ(efectiva("02/51.02.01"), (Cote{0, 0, 0}));
    EXPECT_EQ(efectiva("02/51.02.01.03"), (Cote{0, 0, 0}));
    // The extra 0 does not make another chapter: the item still falls under 5102, and so does one
    // that starts with 10 instead of 02.
    EXPECT_EQ(efectiva("02/51.020"), (Cote{0, 0, 0}));
    EXPECT_EQ(efectiva("10/51.02"), (Cote{0, 0, 0}));
    // 6502 has no rule of its own in a new data bank, so these numbers come from its "*" rule.
    EXPECT_EQ(efectiva("02/65.02"), (Cote{0, 10000, 0}));
    EXPECT_EQ(efectiva("02/65.02.03"), (Cote{0, 10000, 0}));
    // A key shorter than a chapter's table set is used whole: "5102" itself.
    EXPECT_EQ(efectiva("51.02"), (Cote{0, 0, 0}));
}

TEST_F(Reguli, TheKeysOfAnItemGoFromItsOwnToItsChapters) {
    EXPECT_EQ(CheiRegula("02/51.02"), (std::vector<std::string>{"5102"}));
    // The item's own key is its text without separators, 02510201; the chapter's key drops the
    // leading 02 and keeps the next four digits, 5102.
    EXPECT_EQ(CheiRegula("02/51.02.01"), (std::vector<std::string>{"02510201", "5102"}));
    EXPECT_EQ(CheiRegula("02/51.02.01.03"), (std::vector<std::string>{"0251020103", "5102"}));
    EXPECT_EQ(CheiRegula("51.02"), (std::vector<std::string>{"5102"}));
}

TEST_F(Reguli, TheUnitStarRuleAppliesToItsParagraphsAndChapters) {
    Unitate.Add(Regula("*", 6000, 4000, 0));
    EXPECT_EQ(Efectiva("02/51.02.01", 3), (Cote{6000, 4000, 0}));
    EXPECT_EQ(Efectiva("02/65.02.03", 3), (Cote{6000, 4000, 0}));
    // The unit level decides as soon as it has "*": the program's "5102" is not reached.
    EXPECT_EQ(Efectiva("02/51.02", 3), (Cote{6000, 4000, 0}));
}

TEST_F(Reguli, AUnitChapterRuleReachesTheChapterAndItsParagraphs) {
    Unitate.Add(Regula("*", 0, 10000, 0));
    Unitate.Add(Regula("6502", 6000, 4000, 0));
    for (const char* item : {"02/65.02", "02/65.02.03", "02/65.02.04.02"}) {
        SCOPED_TRACE(item);
        EXPECT_EQ(Efectiva(item, 3), (Cote{6000, 4000, 0}));
    }
    // The unit has no 02510201 or 5102, so its own "*" answers before the program's 5102 is asked.
    EXPECT_EQ(Efectiva("02/51.02.01", 3), (Cote{0, 10000, 0}));
    // Within a level the narrowest key wins: a paragraph's own rule beats its chapter's.
    Unitate.Add(Regula("02.65.02.03", 1000, 2000, 7000));
    EXPECT_EQ(Efectiva("02/65.02.03", 3), (Cote{1000, 2000, 7000}));
    EXPECT_EQ(Efectiva("02/65.02.04.02", 3), (Cote{6000, 4000, 0}));
}

TEST_F(Reguli, AMonthRuleBeatsAUnitRuleForParagraphsAsForChapters) {
    Unitate.Add(Regula("*", 6000, 4000, 0));
    Unitate.Add(Regula("5102", 0, 0, 0));
    Luni[5].Add(Regula("5102", 2500, 2500, 5000));
    for (const char* item : {"02/51.02", "02/51.02.01"}) {
        SCOPED_TRACE(item);
        EXPECT_EQ(Efectiva(item, 6), (Cote{2500, 2500, 5000}));
        // May's list is empty, so the unit decides, and there 5102 goes before "*".
        EXPECT_EQ(Efectiva(item, 5), (Cote{0, 0, 0}));
    }
    // June has a rule, but neither for this item nor a "*", so the search falls through to the
    // unit's "*".
    EXPECT_EQ(Efectiva("02/65.02.01", 6), (Cote{6000, 4000, 0}));
    // The first level with any of the keys decides: a month's "*" stops the unit's "5102".
    Luni[6].Add(Regula("*", 0, 10000, 0));
    EXPECT_EQ(Efectiva("02/51.02.01", 7), (Cote{0, 10000, 0}));
    EXPECT_EQ(Efectiva("02/51.02", 7), (Cote{0, 10000, 0}));
}

TEST_F(Reguli, TheAppliedRuleSaysTheLevelAndTheKeyItWasFoundUnder) {
    Luni[2].Add(Regula("5102", 2500, 2500, 5000));
    const auto aplicata = [&](const std::string& item, int luna) {
        return RegulaCuNivel(item, Program, Unitate, Luni[static_cast<std::size_t>(luna - 1)]);
    };
    const TRegulaAplicata martie = aplicata("02/51.02.01", 3);
    EXPECT_EQ(martie.Nivel, TNivelRegula::Luna);
    EXPECT_EQ(martie.Cheie, "5102");
    EXPECT_EQ(TextProvenientaRegula(martie), "luna curenta, regula capitolului 5102");
    // April and the unit are both empty here, so the same item is now answered by the program's
    // 5102.
    EXPECT_EQ(TextProvenientaRegula(aplicata("02/51.02.01", 4)),
              "program, regula capitolului 5102");
    Unitate.Add(Regula("*", 6000, 4000, 0));
    EXPECT_EQ(TextProvenientaRegula(aplicata("02/65.02.01", 4)),
              "unitate, regula pentru celelalte capitole (*)");
    Unitate.Add(Regula("02510201", 1, 2, 9997));
    // The unit now holds both "*" and the item's own key 02510201; the own key wins and is told as
    // "regula proprie".
    EXPECT_EQ(TextProvenientaRegula(aplicata("02/51.02.01", 4)), "unitate, regula proprie");
}

TEST_F(Reguli, NoStarRuleAnywhereIsAnInternalFault) {
    const TListaElemConfig gol;
    EXPECT_EROARE(RegulaEfectiva("02/51.02.01", gol, gol, gol),
                  "UPS - nu exista nicio regula de calcul pentru 02/51.02.01");
}
