/*
 * Checks which calculation rule applies to an item such as 02/51.02.01 when the month, the unit
 * and the program each have a list of rules. A list answers with the rule for the item's key or
 * else with its "*" rule, and the lists are asked in the order month, unit, program until one
 * answers. The fixture fills the program list and leaves the others empty.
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

struct Cote {
    int Pr1, Pr2, Pr3;
    bool operator==(const Cote&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Cote& c) {
    return os << c.Pr1 << "/" << c.Pr2 << "/" << c.Pr3;
}

class Reguli : public ::testing::Test {
protected:
    Reguli() { PregatesteKvoTrimDefault(Program); }

    // luna counts from 1 while Luni counts from 0, so month 3 reads Luni[2]. A value outside 1 to
    // 12 would index past the array.
    Cote Efectiva(const std::string& item, int luna) const {
        const TElemConfig& r =
            RegulaEfectiva(item, Program, Unitate, Luni[static_cast<std::size_t>(luna - 1)]);
        return {r.Pr1, r.Pr2, r.Pr3};
    }

    TListaElemConfig Program;
    TListaElemConfig Unitate;
    std::array<TListaElemConfig, 12> Luni;
};

} // namespace

TEST_F(Reguli, RegulaDinListaTakesTheKeyThenTheStar) {
    EXPECT_EQ(RegulaDinLista(Program, "5102")->Cap, "5102");
    EXPECT_EQ(RegulaDinLista(Program, "6502")->Cap, "*");
    EXPECT_EQ(RegulaDinLista(Unitate, "5102"), nullptr);
    // The dot in "65.02" does not count in the comparison: the rule is found under "6502". With no
    // "*" in the list, "5102" still gives null.
    Unitate.Add(Regula("65.02", 1, 2, 3));
    EXPECT_EQ(RegulaDinLista(Unitate, "6502")->Pr3, 3);
    EXPECT_EQ(RegulaDinLista(Unitate, "5102"), nullptr);
}

TEST_F(Reguli, ANewDataBankSplitsParagraphsToContractStaffAndEntersChapter5102Explicitly) {
    const TBancaDeDate banca;
    const TListaElemConfig gol;
    const auto efectiva = [&](const std::string& item) {
        const TElemConfig& r = RegulaEfectiva(item, banca.KvoTrimDefault, gol, gol);
        return Cote{r.Pr1, r.Pr2, r.Pr3};
    };
    // Without its separators, "02/51.02" is "025102"; being six characters long, it loses the
    // first two and becomes "5102". "02/51.02.01" gives eight characters, matches no chapter rule
    // and falls to "*".
    EXPECT_EQ(efectiva("02/51.02.01"), (Cote{0, 10000, 0}));
    EXPECT_EQ(efectiva("02/51.02.01.03"), (Cote{0, 10000, 0}));
    EXPECT_EQ(efectiva("02/51.02"), (Cote{0, 0, 0}));
    EXPECT_EQ(efectiva("10/51.02"), (Cote{0, 0, 0}));
    EXPECT_EQ(efectiva("02/65.02"), (Cote{0, 10000, 0}));
    // A key that is not six characters long is used whole: "5102" itself, but not "0251020".
    EXPECT_EQ(efectiva("51.02"), (Cote{0, 0, 0}));
    EXPECT_EQ(efectiva("02/51.020"), (Cote{0, 10000, 0}));
}

TEST_F(Reguli, TheUnitStarRuleAppliesToItsParagraphsAndChapters) {
    Unitate.Add(Regula("*", 6000, 4000, 0));
    EXPECT_EQ(Efectiva("02/51.02.01", 3), (Cote{6000, 4000, 0}));
    EXPECT_EQ(Efectiva("02/65.02.03", 3), (Cote{6000, 4000, 0}));
    // The unit level decides as soon as it has "*": the program's "5102" is not reached.
    EXPECT_EQ(Efectiva("02/51.02", 3), (Cote{6000, 4000, 0}));
    Unitate.Add(Regula("5102", 0, 0, 0));
    EXPECT_EQ(Efectiva("02/51.02", 3), (Cote{0, 0, 0}));
    EXPECT_EQ(Efectiva("02/51.02.01", 3), (Cote{6000, 4000, 0}));
}

TEST_F(Reguli, AMonthStarRuleOverridesTheUnitForThatMonthOnly) {
    Unitate.Add(Regula("*", 6000, 4000, 0));
    Luni[2].Add(Regula("*", 0, 0, 0));
    EXPECT_EQ(Efectiva("02/51.02.01", 3), (Cote{0, 0, 0}));
    EXPECT_EQ(Efectiva("02/51.02.01", 4), (Cote{6000, 4000, 0}));
    EXPECT_EQ(Efectiva("02/51.02.01", 2), (Cote{6000, 4000, 0}));
}

TEST_F(Reguli, AMonthChapterRuleDoesNotStopParagraphsFromTheStarRulesBelow) {
    Luni[5].Add(Regula("5102", 2500, 2500, 5000));
    // The list of month 6 has no "*", so the paragraph finds nothing there and goes on to the
    // unit, which is still empty, and then to the program's "*".
    EXPECT_EQ(Efectiva("02/51.02.01", 6), (Cote{0, 10000, 0}));
    EXPECT_EQ(Efectiva("02/51.02", 6), (Cote{2500, 2500, 5000}));
    Unitate.Add(Regula("*", 6000, 4000, 0));
    EXPECT_EQ(Efectiva("02/51.02.01", 6), (Cote{6000, 4000, 0}));
    EXPECT_EQ(Efectiva("02/51.02", 6), (Cote{2500, 2500, 5000}));
}

TEST_F(Reguli, NoStarRuleAnywhereIsAnInternalFault) {
    const TListaElemConfig gol;
    EXPECT_EROARE(RegulaEfectiva("02/51.02.01", gol, gol, gol),
                  "UPS - nu exista nicio regula de calcul pentru 02/51.02.01");
}
