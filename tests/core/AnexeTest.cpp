/*
 * Checks the formula texts and table definitions built for the annexes, first as strings and then
 * by compiling them against generated tables and reading values. The text tests compare builder
 * output with references assembled by small helpers, so the exact brackets and plus signs of a
 * formula are part of what is tested. Results depend on the unit's state at the moment of the
 * call: exclude flags and percentage rules are changed in mid-test and the same formula or
 * definition is requested again. The calculation fixture then writes amounts through single
 * references and follows them into totals, shares and remainders.
 */
#include "BancaDeTest.h"

#include "engine/ListaElemConfig.h"
#include "monthly/Anexe.h"
#include "monthly/ConfiguratorLunar.h"
#include "monthly/LiniiTabelLunar.h"
#include "platform/Cai.h"

#include <tuple>

using namespace dds;

namespace {

// References of the paragraph 02/51.02.01 in the current unit.
std::string L(const std::string& x, const std::string& mm, const std::string& set = "02510201") {
    // The month goes in as text and is not padded here, so callers pass "03" and not "3".
    // L("100101", "03") gives {100101/LUNA@L/02510201/03@.}.
    return "{" + x + "/LUNA@L/" + set + "/" + mm + "@.}";
}
std::string LTA(const std::string& x, const std::string& mm) {
    // Stands for the payments typed as a lump before an excluded month. The paragraph is fixed,
    // unlike in L, so tests on the other paragraph or on a chapter cannot use this helper.
    return "{" + x + "/LUNA_TA@L/02510201/" + mm + "@.}";
}
// q is the quarter, not the month: March is checked with 1 and September with 3. The letter A or B
// becomes part of the table name, as in A2A@T.
std::string T(const std::string& x, const std::string& litera, int q) {
    return "{" + x + "/A2" + litera + "@T/02510201/" + std::to_string(q) + "@.}";
}

// Returns a reference into the table, usable only as long as the entry that owns the definition
// lives.
const TLinieTabelGui& Linia(const TTabelGUI& t, const std::string& cod) {
    for (const auto& l : t.Linii) {
        if (l->CodLinie == cod) {
            return *l;
        }
    }
    // Throwing names the missing code in the test result, where a null return would have to be
    // checked by each caller.
    throw std::runtime_error("no line " + cod);
}

// Drops the five text values, so index 0 is the first amount column. In annex 2 the indexes are 0
// annual program, 1 earlier months, 2 the month, 3 total. The line must have at least five values.
// The result is a copy and stays usable after the table is gone.
std::vector<std::string> Sume(const TTabelGUI& t, const std::string& cod) {
    const auto& v = Linia(t, cod).Valori;
    return {v.begin() + 5, v.end()};
}

// Gives each test a fresh data bank with one unit, U1, and no rules or exclude flags set by the
// fixture. Tests change the unit through U and expect the next builder call to see the change.
class AnexeTest : public ::testing::Test {
protected:
    AnexeTest() {
        auto u = std::make_unique<TUnitate>(&Banca);
        u->Cod = "U1";
        u->Denumire = "Unitatea U1";
        // These two paragraphs are what chapter 02/51.02 expands to in the chapter tests, in this
        // order. Changing the list changes the expected sums there.
        u->ListaConfig.ByGUID(kConfigCF).Config = {"02/51.02.01", "02/51.02.02"};
        // The bank takes ownership and U only points at the stored unit. The local u is empty
        // after the move, so the pointer has to come from what Add returns.
        U = &Banca.ListaUnitati.Add(std::move(u));
    }

    // Each call makes a separate entry with its own cache of definitions. Keep the returned
    // pointer alive while using a reference from DefinitieAnexa, since the table belongs to the
    // entry.
    std::unique_ptr<TPerCapitol> Intrare(int luna, const std::string& item = "02/51.02.01") {
        return std::make_unique<TPerCapitol>(TCheieIntrare{U, Luna(luna), item});
    }
    // Adds a rule for "*". The three numbers are shares out of 10000: 6000, 3000, 1000 splits 600
    // into 360, 180 and 60. Three zeros mean that the shares are typed instead of computed.
    void Regula(TListaElemConfig& lista, std::int32_t pr1, std::int32_t pr2, std::int32_t pr3) {
        lista.Add(TElemConfig{"*", pr1, pr2, pr3});
    }

    TBancaDeDate Banca;
    TConfiguratorLunar Lunar;
    TUnitate* U = nullptr;
    const TListaLiniiTabelLunar Linii;
};

} // namespace

// ---- annex 2 ----

TEST_F(AnexeTest, Annex2OfMarchSumsTheEarlierMonthsAndAddsTheMonth) {
    auto pc = Intrare(3);
    const TTabelGUI& t = DefinitieAnexa(*pc, TTipAnexa::Anexa2);
    // The same joined text is expected twice: alone in the column for earlier months and again,
    // followed by the month's own reference, in the total.
    const std::string anterior = L("100101", "01") + "+" + L("100101", "02");
    EXPECT_EQ(Sume(t, "100101"),
              (std::vector<std::string>{"{100101/AN@A/02510201@.}", anterior, L("100101", "03"),
                                        anterior + "+" + L("100101", "03")}));
    // Total lines read their own (summed) stored cells; the "of which" line is an ordinary line.
    EXPECT_EQ(Sume(t, "1001")[0], "{1001/AN@A/02510201@.}");
    EXPECT_EQ(Sume(t, "0001")[1], L("0001", "01") + "+" + L("0001", "02"));
}

TEST_F(AnexeTest, Annex2OfJanuaryHasNoEarlierPaymentsUnlessTheExcludeFlagIsSet) {
    auto pc = Intrare(1);
    const TTabelGUI& fara = DefinitieAnexa(*pc, TTipAnexa::Anexa2);
    for (const auto& l : fara.Linii) {
        if (std::stoi(l->Valori[4]) >= 80) {
            continue;
        }
        // Index 6 of the full list is index 1 after the five texts, the payments of earlier
        // months. With nothing before January it is a literal "0", which then also opens the total
        // in index 8.
        EXPECT_EQ(l->Valori[6], "0") << l->CodLinie;
        EXPECT_EQ(l->Valori[8], "0+" + l->Valori[7]) << l->CodLinie;
    }

    // Index 0 is January. The flag belongs to the state under which definitions are cached, so the
    // same entry now yields a second table while the reference fara stays valid.
    U->FaraLunileAnterioare[0] = true;
    const TTabelGUI& cu = DefinitieAnexa(*pc, TTipAnexa::Anexa2);
    EXPECT_NE(&cu, &fara);
    EXPECT_EQ(Sume(cu, "100101")[1], LTA("100101", "01"));
    EXPECT_EQ(Sume(cu, "100101")[3], LTA("100101", "01") + "+" + L("100101", "01"));
}

TEST_F(AnexeTest, Annex2StaffRows) {
    auto pc = Intrare(3);
    const TTabelGUI& t = DefinitieAnexa(*pc, TTipAnexa::Anexa2);
    const std::tuple<const char*, std::vector<std::string>> cazuri[] = {
        {"0002", {L("0003", "03") + "+" + L("0004", "03"), "0+0", "0+0", "0+0+0+0"}},
        {"0003", {"0+0", "0+0", L("0003", "03"), "0+0+" + L("0003", "03")}},
        {"0004", {"0+0", "0+0", L("0004", "03"), "0+0+" + L("0004", "03")}},
        {"0005", {"0+0", "0+0", L("0005", "03"), "0+0+" + L("0005", "03")}},
        {"0006", {"0+0", "0+0", L("0006", "03"), "0+0+" + L("0006", "03")}},
        {"0007", {L("0007", "03"), "0+0", L("0007", "03"), "0+0+" + L("0007", "03")}},
    };
    for (const auto& [cod, sume] : cazuri) {
        EXPECT_EQ(Sume(t, cod), sume) << cod;
    }
}

// ---- cumulative payments ----

TEST_F(AnexeTest, CumulativePaymentsFollowTheExcludeFlags) {
    // The entry is for July, yet the functions below are asked about other months. They work from
    // the month passed in and take only the unit and its flags from the entry.
    auto pc = Intrare(7);
    const std::string x = "100101";
    EXPECT_EROARE(FormulaTotalAnteriorLuna(*pc, Luna(0), x), "Luna 0 nu este intre 1 si 12");
    EXPECT_EQ(FormulaTotalAnteriorLuna(*pc, Luna(1), x), "0");
    EXPECT_EQ(FormulaTotalLuna(*pc, Luna(1), x), L(x, "01"));
    EXPECT_EQ(FormulaTotalAnteriorLuna(*pc, Luna(3), x), L(x, "01") + "+" + L(x, "02"));

    // The flag makes May a restart. For July the sum becomes May's lump, May and June, with
    // January to April gone. May itself starts with the lump, while April lies before the flag and
    // still sums from January.
    U->FaraLunileAnterioare[4] = true; // May
    EXPECT_EQ(FormulaTotalAnteriorLuna(*pc, Luna(7), x),
              LTA(x, "05") + "+" + L(x, "05") + "+" + L(x, "06"));
    EXPECT_EQ(FormulaTotalLuna(*pc, Luna(5), x), LTA(x, "05") + "+" + L(x, "05"));
    EXPECT_EQ(FormulaTotalLuna(*pc, Luna(4), x),
              L(x, "01") + "+" + L(x, "02") + "+" + L(x, "03") + "+" + L(x, "04"));
    EXPECT_EQ(Sume(DefinitieAnexa(*pc, TTipAnexa::Anexa2), x)[1],
              LTA(x, "05") + "+" + L(x, "05") + "+" + L(x, "06"));

    // The upper bound is checked as well as the lower one, in both functions, so a bad month fails
    // before it can index the flags or appear in a reference.
    EXPECT_EROARE(FormulaTotalLuna(*pc, Luna(13), x), "Luna 13 nu este intre 1 si 12");
    EXPECT_EROARE(FormulaTotalLuna(*pc, Luna(0), x), "Luna 0 nu este intre 1 si 12");
    EXPECT_EROARE(FormulaTotalAnteriorLuna(*pc, Luna(13), x), "Luna 13 nu este intre 1 si 12");
}

// ---- annexes 2a, 2b, 2c ----

TEST_F(AnexeTest, QuarterSharesSplitTheCumulativePaymentsByAPercentageRule) {
    // The unit's "*" rule decides before the program's explicit rule for 5102.
    Regula(U->TrimConfig, 0, 10000, 0);
    auto pc = Intrare(3);
    // The base is the cumulative total in brackets, passed as one argument. Only the first two
    // percentages reach the formulas; the third is not written anywhere, because 2c is computed as
    // what the other two leave.
    const std::string s =
        "(" + L("100101", "01") + "+" + L("100101", "02") + "+" + L("100101", "03") + ")";
    EXPECT_EQ(Formula2a(*pc, Linii, Luna(3), "100101"), "f_func_public(" + s + ",0,10000)");
    EXPECT_EQ(Formula2b(*pc, Linii, Luna(3), "100101"), "f_contractual(" + s + ",0,10000)");
    EXPECT_EQ(Sume(DefinitieAnexa(*pc, TTipAnexa::Anexa2a), "100101"),
              (std::vector<std::string>{"f_func_public(" + s + ",0,10000)"}));
    // The total stands without brackets, but each share is bracketed before it is subtracted.
    // Without that, a share made of several terms would have only its first term subtracted.
    EXPECT_EQ(Formula2c(*pc, Linii, Luna(3), "100101"),
              L("100101", "01") + "+" + L("100101", "02") + "+" + L("100101", "03") +
                  "-(f_func_public(" + s + ",0,10000))-(f_contractual(" + s + ",0,10000))");

    // The percentages are those of the quarter's last month.
    Regula(U->TrimCOnfigLuna[2], 6000, 3000, 1000);
    EXPECT_EQ(Formula2a(*pc, Linii, Luna(3), "100101"), "f_func_public(" + s + ",6000,3000)");
    // February is asked for, yet the base still runs to March and March's percentages apply. Any
    // month of a quarter therefore stands for the whole quarter.
    EXPECT_EQ(Formula2b(*pc, Linii, Luna(2), "100101"), "f_contractual(" + s + ",6000,3000)");
}

TEST_F(AnexeTest, AnExplicitMonthMakesTheQuarterTyped) {
    Regula(U->TrimConfig, 0, 10000, 0);
    auto pc = Intrare(3);
    // One month with a zero rule is enough to make the first quarter typed, even though January
    // and March still fall back on the "*" percentages.
    Regula(U->TrimCOnfigLuna[1], 0, 0, 0); // February
    EXPECT_EQ(Formula2a(*pc, Linii, Luna(3), "100101"), T("100101", "A", 1));
    EXPECT_EQ(Formula2b(*pc, Linii, Luna(3), "100101"), T("100101", "B", 1));
    EXPECT_EQ(Sume(DefinitieAnexa(*pc, TTipAnexa::Anexa2a), "100101")[0], T("100101", "A", 1));
    // Another quarter is not affected.
    EXPECT_EQ(Formula2a(*pc, Linii, Luna(6), "100101").rfind("f_func_public(", 0), 0u);
    // rfind with start position 0 can match only at the beginning, so this tests the prefix and
    // leaves the long cumulative base out of the comparison.
    EXPECT_EQ(Formula2b(*pc, Linii, Luna(12), "100101").rfind("f_contractual(", 0), 0u);
}

TEST_F(AnexeTest, TheProgramRuleFor5102HasTheParagraphsSharesTyped) {
    for (const char* item : {"02/51.02.01", "02/51.02.02"}) {
        SCOPED_TRACE(item);
        // The table set is the item without its separators: 02/51.02.01 becomes 02510201. No unit
        // rule is set in this test, so the program's own rule decides.
        const std::string set = DoarLitereSiCifre(item);
        auto pc = Intrare(9, item);
        EXPECT_EQ(Formula2a(*pc, Linii, Luna(9), "100101"), "{100101/A2A@T/" + set + "/3@.}");
        EXPECT_EQ(Formula2b(*pc, Linii, Luna(9), "100101"), "{100101/A2B@T/" + set + "/3@.}");
        EXPECT_EQ(Formula2c(*pc, Linii, Luna(9), "100101"),
                  FormulaTotalLuna(*pc, Luna(9), "100101") + "-({100101/A2A@T/" + set +
                      "/3@.})-({100101/A2B@T/" + set + "/3@.})");
    }
}

TEST_F(AnexeTest, AChaptersSharesAreTheSumOfItsParagraphsShares) {
    auto capitol = Intrare(3, "02/51.02");
    auto p1 = Intrare(3, "02/51.02.01");
    auto p2 = Intrare(3, "02/51.02.02");
    // Builds the expected text from the paragraphs' own formulas, joined by a bare plus in
    // configuration order. The comparison is on strings, so swapping p1 and p2 would fail even
    // though the sum is the same.
    const auto suma = [&](auto formula, const std::string& x) {
        return formula(*p1, Linii, Luna(3), x) + "+" + formula(*p2, Linii, Luna(3), x);
    };
    // Explicit (the program's 5102) and split by percentages (a unit rule for the chapter).
    for (bool procentual : {false, true}) {
        // The typed case has to come first, because the rule added for the percentage case stays
        // in the unit for the rest of the test.
        SCOPED_TRACE(procentual);
        if (procentual) {
            U->TrimConfig.Add(TElemConfig{"5102", 6000, 3000, 1000});
        }
        // Covers an ordinary line, an article, a title, a staff total and a staff row, since these
        // build their formulas differently.
        for (const char* x : {"100101", "1001", "10", "0002", "0003"}) {
            SCOPED_TRACE(x);
            EXPECT_EQ(Formula2a(*capitol, Linii, Luna(3), x), suma(Formula2a, x));
            EXPECT_EQ(Formula2b(*capitol, Linii, Luna(3), x), suma(Formula2b, x));
            EXPECT_EQ(Formula2c(*capitol, Linii, Luna(3), x), suma(Formula2c, x));
        }
        // The set 025102 would be the chapter's own. Its absence shows that the shares are read
        // only through the paragraphs.
        EXPECT_EQ(Formula2a(*capitol, Linii, Luna(3), "100101").find("/025102/"),
                  std::string::npos);
    }
    // A chapter with a single paragraph shows that paragraph's own formulas, typed cells
    // included.
    U->ListaConfig.ByGUID(kConfigCF).Config = {"02/51.02.01", "02/65.02.03"};
    // Drops the 5102 percentages so the program's typed rule applies again. The new list leaves
    // 02/51.02 one paragraph, as 02/65.02.03 belongs to another chapter, so the result is one bare
    // reference with no plus.
    U->TrimConfig.Clear();
    EXPECT_EQ(Formula2a(*capitol, Linii, Luna(3), "100101"), T("100101", "A", 1));
    // A chapter without paragraphs keeps its own table set (which then does not exist).
    auto fara = Intrare(3, "02/54.02");
    // The unit has no rules left, and still this chapter is split by percentages. The typed rule
    // of the program covers 5102, not 5402.
    EXPECT_EQ(Formula2a(*fara, Linii, Luna(3), "100101").rfind("f_func_public(", 0), 0u);
}

TEST_F(AnexeTest, TheSplitBaseTakesTheExcludeFlagOfAnEarlierMonthIntoAccount) {
    Regula(U->TrimConfig, 0, 10000, 0);
    auto pc = Intrare(6);
    U->FaraLunileAnterioare[4] = true; // May
    const std::string x = "100101";
    // The second quarter's base starts at May's lump, so April does not appear although it lies in
    // the same quarter.
    const std::string s = "(" + LTA(x, "05") + "+" + L(x, "05") + "+" + L(x, "06") + ")";
    EXPECT_EQ(Formula2b(*pc, Linii, Luna(6), x), "f_contractual(" + s + ",0,10000)");
    // With May and June both flagged, the latest flag up to the requested month wins. May's lump
    // and May's payments both disappear from the base.
    U->FaraLunileAnterioare[5] = true; // June: only June's own figures
    EXPECT_EQ(Formula2a(*pc, Linii, Luna(6), x),
              "f_func_public((" + LTA(x, "06") + "+" + L(x, "06") + "),0,10000)");
}

TEST_F(AnexeTest, TotalLinesJoinTheSharesOfTheirChildren) {
    auto pc = Intrare(3);
    for (const char* litera : {"a", "b"}) {
        const auto f = [&](const std::string& x) {
            return *litera == 'a' ? Formula2a(*pc, Linii, Luna(3), x)
                                  : Formula2b(*pc, Linii, Luna(3), x);
        };
        std::string asteptat;
        // The expected text is built from the catalogue's own child list, so its order is the
        // order in which the builder must join the shares.
        const auto copii = Linii.Copii(*Linii.LiniaCuId("1001"));
        // Pins the number of children, so that an empty or shortened list cannot turn the loop
        // below into a check of nothing.
        ASSERT_EQ(copii.size(), 17u);
        for (const TLinieTabelLunar* c : copii) {
            asteptat += (asteptat.empty() ? "" : "+") + f(c->id_construit);
        }
        EXPECT_EQ(f("1001"), asteptat) << litera;
        EXPECT_EQ(asteptat.find("/0001/"), std::string::npos);
        // Titles join one level at a time: the text for 10 is made of the three articles' texts,
        // and each of those is already a join of its own children.
        EXPECT_EQ(f("10"), f("1001") + "+" + f("1002") + "+" + f("1003")) << litera;
    }
    // 2c of a total line: its own cumulative payments less the joined shares.
    EXPECT_EQ(Formula2c(*pc, Linii, Luna(3), "1002"),
              FormulaTotalLuna(*pc, Luna(3), "1002") + "-(" +
                  Formula2a(*pc, Linii, Luna(3), "1002") + ")-(" +
                  Formula2b(*pc, Linii, Luna(3), "1002") + ")");
}

TEST_F(AnexeTest, StaffNumbersAreTypedPerQuarterAndTheRestIsOtherPersonnel) {
    auto pc = Intrare(3);
    // Q1 cells for the occupied-posts row, kept in variables because they reappear inside the
    // staff total and the remainder.
    const std::string a81 = T("0003", "A", 1);
    const std::string b81 = T("0003", "B", 1);
    EXPECT_EQ(Formula2a(*pc, Linii, Luna(3), "0003"), a81);
    EXPECT_EQ(Formula2b(*pc, Linii, Luna(3), "0006"), T("0006", "B", 1));
    EXPECT_EQ(Formula2a(*pc, Linii, Luna(3), "0002"),
              "(" + a81 + "+0)+(" + T("0004", "A", 1) + "+0)");
    const std::string c81 = Formula2c(*pc, Linii, Luna(3), "0003");
    EXPECT_EQ(c81, "(" + L("0003", "03") + "+0)-(" + a81 + "+0)-(" + b81 + "+0)");
    EXPECT_EQ(Formula2c(*pc, Linii, Luna(3), "0002"),
              "(" + c81 + "+0)+(" + Formula2c(*pc, Linii, Luna(3), "0004") + "+0)");
    // The letter's case does not matter.
    EXPECT_EQ(Formula2_lit_calc_R8xxx(*pc, Linii, 81, Luna(3), "0003", 'c'), c81);
    // For letter A the general entry point gives the same text as Formula2a, so both ways of
    // asking must stay in step.
    EXPECT_EQ(Formula2_litera_calc(*pc, Linii, Luna(3), "0003", 'A'), a81);
    // Staff rows are typed whatever the rule.
    Regula(U->TrimConfig, 5000, 5000, 0);
    EXPECT_EQ(Formula2b(*pc, Linii, Luna(3), "0007"), T("0007", "B", 1));
}

TEST_F(AnexeTest, BuilderFailures) {
    auto pc = Intrare(3);
    EXPECT_EROARE(Formula2a(*pc, Linii, Luna(3), "999999"), "Nu gasesc linia cu cod 999999");
    EXPECT_EROARE(Formula2b(*pc, Linii, Luna(13), "100101"), "Luna 13 nu este intre 1 si 12");
    EXPECT_EROARE(Formula2a(*pc, Linii, Luna(0), "100101"), "Luna 0 nu este intre 1 si 12");
    // Staff rows are built by different rules from payment lines, so the month check is tried on
    // them separately, here and for the staff total in 2c.
    EXPECT_EROARE(Formula2a(*pc, Linii, Luna(13), "0003"), "Luna 13 nu este intre 1 si 12");
    EXPECT_EROARE(Formula2c(*pc, Linii, Luna(13), "0002"), "Luna 13 nu este intre 1 si 12");
    EXPECT_EROARE(Formula2c(*pc, Linii, Luna(13), "100101"), "Luna 13 nu este intre 1 si 12");
    EXPECT_EROARE(Formula2c(*pc, Linii, Luna(3), "999999"), "Nu gasesc linia cu cod 999999");

    TListaLiniiTabelLunar dublura;
    // A returns the new line, whose code is then overwritten with one that the catalogue already
    // has. The failure must come up when 100101 is asked for directly and also when it is reached
    // from its parent, 1001.
    dublura.A("", "", "", "Dublura", "99").id_construit = "100101";
    EXPECT_EROARE(Formula2a(*pc, dublura, Luna(3), "100101"), "Acelasi cod linie de doua ori");
    EXPECT_EROARE(Formula2a(*pc, dublura, Luna(3), "1001"), "Acelasi cod linie de doua ori");
}

// ---- definitions ----

TEST_F(AnexeTest, TitlesAndColumnsOfEveryAnnex) {
    using C = std::tuple<std::string, int, TTipDeDateGui, std::string>;
    // Short names for the two column types. Each expected column is a tuple of name, width, type
    // and the heading shared above it.
    const auto text = TTipDeDateGui::tgText;
    const auto cifre = TTipDeDateGui::tgCifre;
    const std::vector<C> coloaneText = {{"Titlu", 70, text, ""},
                                        {"Articol", 90, text, ""},
                                        {"Alineat", 110, text, ""},
                                        {"DENUMIRE INDICATORI", 400, text, ""},
                                        {"numar rand", 60, text, ""}};
    // The first list is taken by value and extended as a copy, so coloaneText can be reused
    // unchanged for several annexes.
    const auto cu = [&](std::vector<C> r, const std::vector<C>& plus) {
        r.insert(r.end(), plus.begin(), plus.end());
        return r;
    };
    const std::vector<C> trim = cu(coloaneText, {{"Plati cumulate efectuate", 100, cifre, ""}});
    // One expected definition without its lines. The fields follow the order of the initialisers
    // below, so a new field has to be added to each case at the same place.
    struct Caz {
        TTipAnexa Tip;
        std::string TitluMare, TitluMic, TitluDreapta, Capitol;
        bool Portrait;
        int DeltaFont, DeltaHeader;
        std::string Poza;
        std::vector<C> Coloane;
    };
    const std::string mare = "SITUATIE PRIVIND MONITORIZAREA CHELTUIELILOR DE PERSONAL";
    const Caz cazuri[] = {
        {TTipAnexa::Anexa2, "SITUATIE PRIVIND MONITORIZAREA",
         "CHELTUIELILOR DE PERSONAL PE LUNA IUNIE ANUL 2017", "Anexa 2)", "51.02", true, -3, 0,
         (DosarProgram() / "anexa2.bin").string(),
         cu(coloaneText, {{"program anual", 100, cifre, ""},
                          {"plati cumulate efectuate in lunile anterioare", 100, cifre, ""},
                          {"plati in luna pentru care se face raportarea", 100, cifre, ""},
                          {"Total plati", 100, cifre, ""}})},
        {TTipAnexa::Anexa2a, mare, "AFERENTE FUNCTIONARILOR PUBLICI PE LUNA IUNIE ANUL 2017",
         "Anexa 2a)", "51.02", false, 0, 0, "", trim},
        {TTipAnexa::Anexa2b, mare, "AFERENTE PERSONALULUI CONTRACTUAL PE LUNA IUNIE ANUL 2017",
         "Anexa 2b)", "51.02", false, 0, 0, "", trim},
        {TTipAnexa::Anexa2c, mare, "AFERENTE ALTOR CATEGORII DE PERSONAL PE LUNA IUNIE ANUL 2017",
         "Anexa 2c)", "51.02", false, 0, 0, "", trim},
        {TTipAnexa::Anexa2abc,
         "SITUATIE PRIVIND MONITORIZAREA",
         "CHELTUIELILOR DE PERSONAL PE LUNA IUNIE ANUL 2017",
         "Anexa 2a+2b+2c)",
         "",
         false,
         0,
         15,
         "",
         {{"Titlu", 35, text, ""},
          {"Articol", 45, text, ""},
          {"Alineat", 55, text, ""},
          {"DENUMIRE INDICATORI", 230, text, ""},
          {"rand", 30, text, ""},
          {"Functionari publici (anexa-2a)", 80, cifre, "Total cumulat"},
          {"Personal contractual (anexa-2b)", 80, cifre, "Total cumulat"},
          {"Alte categorii de personal (anexa-2c)", 80, cifre, "Total cumulat"}}},
    };
    auto pc = Intrare(6);
    for (const Caz& c : cazuri) {
        const TTabelGUI& t = DefinitieAnexa(*pc, c.Tip);
        SCOPED_TRACE(c.TitluDreapta);
        EXPECT_EQ(t.TitluMare, c.TitluMare);
        EXPECT_EQ(t.TitluMic, c.TitluMic);
        EXPECT_EQ(t.TitluDreapta, c.TitluDreapta);
        EXPECT_EQ(t.Capitol, c.Capitol);
        EXPECT_EQ(t.FormatPortrait, c.Portrait);
        EXPECT_EQ(t.DeltaDimensiuneFont, c.DeltaFont);
        EXPECT_EQ(t.DeltaInaltimeHeader, c.DeltaHeader);
        EXPECT_EQ(t.NumeBinPoza, c.Poza);
        // These header and signature texts are left empty by the builder for each annex type
        // tested here.
        for (const std::string* s : {&t.Antet1, &t.Antet2, &t.Antet3, &t.Semnatura1, &t.Nume1}) {
            EXPECT_EQ(*s, "");
        }
        std::vector<C> coloane;
        for (const auto& col : t.Coloane) {
            coloane.emplace_back(col->NumeColoana, col->Latime, col->TipDeDate, col->Umbrela1);
            EXPECT_EQ(col->Umbrela2, "");
        }
        EXPECT_EQ(coloane, c.Coloane);

        // One line per catalogue line, in order, with its texts first.
        ASSERT_EQ(t.Linii.size(), Linii.Count());
        for (std::size_t i = 0; i < Linii.Count(); ++i) {
            const TLinieTabelLunar& l = Linii[i];
            EXPECT_EQ(t.Linii[i]->CodLinie, l.id_construit);
            // Also a hard stop: the five-value range below would run past the end of a shorter
            // line.
            ASSERT_EQ(t.Linii[i]->Valori.size(), t.Coloane.size());
            EXPECT_EQ(
                std::vector<std::string>(t.Linii[i]->Valori.begin(),
                                         t.Linii[i]->Valori.begin() + 5),
                (std::vector<std::string>{l.Titlu, l.Articol, l.Alineat, l.Denumire, l.Rand}));
        }
    }
    // The two leading spaces are part of the catalogue text and must survive into the table.
    EXPECT_EQ(Linia(DefinitieAnexa(*pc, TTipAnexa::Anexa2), "0001").Valori[3], "  premiul anual");
    // The combined annex holds the three shares side by side.
    const auto& abc = Sume(DefinitieAnexa(*pc, TTipAnexa::Anexa2abc), "100101");
    EXPECT_EQ(abc, (std::vector<std::string>{Formula2a(*pc, Linii, Luna(6), "100101"),
                                             Formula2b(*pc, Linii, Luna(6), "100101"),
                                             Formula2c(*pc, Linii, Luna(6), "100101")}));
    // The temporary entry lives until the end of this statement, which is long enough for the
    // comparison. Keeping the table reference for later would leave it dangling.
    EXPECT_EQ(DefinitieAnexa(*Intrare(12), TTipAnexa::Anexa2).TitluMic,
              "CHELTUIELILOR DE PERSONAL PE LUNA DECEMBRIE ANUL 2017");
}

TEST_F(AnexeTest, DefinitionsAreBuiltOncePerConfigurationState) {
    auto pc = Intrare(3);
    TTabelGUI& intai = DefinitieAnexa(*pc, TTipAnexa::Anexa2a);
    EXPECT_EQ(&DefinitieAnexa(*pc, TTipAnexa::Anexa2a), &intai);
    // Lista holds one element per configuration state met so far, and the second request found the
    // first one. Within a state each annex has its own slot, filled on demand, so 2b is still
    // null.
    EXPECT_EQ(pc->Lista.Count(), 1u);
    EXPECT_EQ(pc->PerSituatie(Luna(3)).Gui2a.get(), &intai);
    EXPECT_EQ(pc->PerSituatie(Luna(3)).Gui2b, nullptr);
    // The program's rule for 5102: typed.
    EXPECT_EQ(Sume(intai, "100101")[0], T("100101", "A", 1));

    // A new rule for the unit: a new state and a new definition; the old one stays as it was.
    Regula(U->TrimConfig, 6000, 4000, 0);
    // Adding a state must not move or rebuild the earlier ones: intai is read again below, and its
    // text must still be the typed reference.
    TTabelGUI& doi = DefinitieAnexa(*pc, TTipAnexa::Anexa2a);
    EXPECT_NE(&doi, &intai);
    EXPECT_EQ(pc->Lista.Count(), 2u);
    EXPECT_NE(Sume(doi, "100101")[0].find(",6000,4000)"), std::string::npos);
    EXPECT_EQ(Sume(intai, "100101")[0], T("100101", "A", 1));
    EXPECT_EQ(pc->Lista[0].Gui2a.get(), &intai);

    // Back to the earlier state: its cached definition.
    U->TrimConfig.Clear();
    // The state is recognised by its content, not by a count of changes. Clearing the rules gives
    // the first state again, so its table is returned and not built a third time.
    EXPECT_EQ(&DefinitieAnexa(*pc, TTipAnexa::Anexa2a), &intai);
}

// The name the files made from a definition carry: a PDF's title, a workbook's title and sheet.
TEST_F(AnexeTest, EveryAnnexNamesItsAnnexUnitItemAndMonth) {
    // The cases vary month, annex and item together, the last with both paragraph and chapter. The
    // month name appears here with a capital first letter only, unlike the upper-case form in the
    // annex titles.
    const struct {
        int luna;
        const char* item;
        TTipAnexa tip;
        const char* titlu;
    } cazuri[] = {
        {3, "02/51.02.01", TTipAnexa::Anexa2,
         "Anexa 2 - U1 Unitatea U1 - 02/51.02.01 - Martie 2017"},
        {1, "02/51.02", TTipAnexa::Anexa2, "Anexa 2 - U1 Unitatea U1 - 02/51.02 - Ianuarie 2017"},
        {6, "02/51.02.01", TTipAnexa::Anexa2a,
         "Anexa 2a - U1 Unitatea U1 - 02/51.02.01 - Iunie 2017"},
        {9, "02/51.02.01", TTipAnexa::Anexa2b,
         "Anexa 2b - U1 Unitatea U1 - 02/51.02.01 - Septembrie 2017"},
        {12, "02/51.02.01", TTipAnexa::Anexa2c,
         "Anexa 2c - U1 Unitatea U1 - 02/51.02.01 - Decembrie 2017"},
        {3, "02/51.02", TTipAnexa::Anexa2abc,
         "Anexa 2a+2b+2c - U1 Unitatea U1 - 02/51.02 - Martie 2017"},
    };
    for (const auto& c : cazuri) {
        auto pc = Intrare(c.luna, c.item);
        const TTabelGUI& t = DefinitieAnexa(*pc, c.tip);
        EXPECT_EQ(TitluDocument(t.Identitate), c.titlu);
        EXPECT_EQ(t.Identitate.Item, c.item);
    }
    EXPECT_EQ(TitluDocument({}), "");
    // Empty parts are dropped along with their separator: with the second and fourth empty, the
    // first and third are joined by a single " - ". With all four empty, as above, the title is
    // empty too.
    EXPECT_EQ(TitluDocument({"Anexa 2", "", "02/51.02", ""}), "Anexa 2 - 02/51.02");
}

TEST_F(AnexeTest, CommandsShowTheirDefinitionUnlessTheEntrySaysNot) {
    struct Aratat {
        TTabelGUI* Definitie;
        TUnitate* Unitate;
    };
    std::vector<Aratat> aratate;
    // Records the calls instead of showing anything. The stored pointers refer to tables owned by
    // the entry, so they are compared while that entry is alive.
    const TAfiseazaTabel arata = [&](TTabelGUI& d, TUnitate* u) {
        aratate.push_back({&d, u});
    };
    auto pc = Intrare(3);
    ClicPeCapitol(*pc, arata);
    ClicPeCapitol(*pc, arata);
    ASSERT_EQ(aratate.size(), 2u);
    // The second click passes on the cached table, so the receiver can recognise it by its
    // address.
    EXPECT_EQ(aratate[0].Definitie, aratate[1].Definitie);
    EXPECT_EQ(aratate[0].Definitie, pc->PerSituatie(Luna(3)).Gui.get());
    EXPECT_EQ(aratate[0].Unitate, U);

    const std::pair<void (*)(TPerCapitol&, const TAfiseazaTabel&), std::string> comenzi[] = {
        {ClicPeEditorTrimA, "Anexa 2a)"},
        {ClicPeEditorTrimB, "Anexa 2b)"},
        {ClicPeEditorTrimC, "Anexa 2c)"},
        {ClicPeEditorTrimComplex, "Anexa 2a+2b+2c)"}};
    for (const auto& [comanda, titlu] : comenzi) {
        aratate.clear();
        comanda(*pc, arata);
        ASSERT_EQ(aratate.size(), 1u) << titlu;
        EXPECT_EQ(aratate[0].Definitie->TitluDreapta, titlu);
    }

    // Built but not shown; the combined annexes are shown anyway.
    auto tacut = Intrare(6);
    tacut->NuAfisezTabel = true;
    aratate.clear();
    for (auto* comanda : {ClicPeCapitol, ClicPeEditorTrimA, ClicPeEditorTrimB, ClicPeEditorTrimC}) {
        comanda(*tacut, arata);
    }
    EXPECT_TRUE(aratate.empty());
    const TPerSituatie& s = tacut->PerSituatie(Luna(6));
    // The flag suppresses only the display. The four tables are still built and stored for the
    // entry's month.
    EXPECT_TRUE(s.Gui && s.Gui2a && s.Gui2b && s.Gui2c);
    ClicPeEditorTrimComplex(*tacut, arata);
    ASSERT_EQ(aratate.size(), 1u);
    EXPECT_EQ(aratate[0].Definitie, s.Gui2abc.get());

    // Without a shell nothing is shown and nothing fails.
    EXPECT_NO_THROW(ClicPeCapitol(*Intrare(4), {}));
}

TEST_F(AnexeTest, RegisteredCommandsAreTheConfiguratorsAnnexCommands) {
    TComenziLunare& comenzi = Lunar.Comenzi;
    std::vector<std::string> titluri;
    const TAfiseazaTabel arata = [&](TTabelGUI& d, TUnitate*) {
        titluri.push_back(d.TitluDreapta);
    };
    InregistreazaAnexe(comenzi, arata);
    // Registering again must replace the commands and not stack them. If it stacked, each title
    // would be collected twice and the list below would have ten elements.
    InregistreazaAnexe(comenzi, arata);
    auto pc = Intrare(9);
    for (const auto* c : {&comenzi.Anexa2, &comenzi.Anexa2a, &comenzi.Anexa2b, &comenzi.Anexa2c,
                          &comenzi.Anexa2abc}) {
        (*c)(*pc);
    }
    EXPECT_EQ(titluri, (std::vector<std::string>{"Anexa 2)", "Anexa 2a)", "Anexa 2b)", "Anexa 2c)",
                                                 "Anexa 2a+2b+2c)"}));
}

// ---- formulas against generated tables ----

namespace {

// Adds real tables behind the references, so formulas can be compiled, read and written. The base
// constructor runs first, which is why U is already set here.
class AnexeCalculTest : public AnexeTest {
protected:
    AnexeCalculTest() {
        Lunar.GenereazaTabele(Banca, *U);
        // The references end in "@." and name no unit, so they are resolved through the bank's
        // default unit.
        Banca.UnitateImplicita = U;
    }
    // Compiles the text afresh on each call. A lone reference can give a cell that accepts values,
    // while a sum gives a read-only one.
    PCelula Cell(const std::string& formula) {
        return CompileazaFormula(Banca, formula, "test", false);
    }
    Currency V(const std::string& formula) { return Cell(formula)->GetValue(); }
    // Writes whole units, so ref must be a single reference to a cell that can be typed, such as
    // those made by L, LTA or T.
    void Scrie(const std::string& ref, std::int64_t unitati) {
        Cell(ref)->SetValue(Currency::DinUnitati(unitati));
    }
};

} // namespace

TEST_F(AnexeCalculTest, EveryFormulaOfEveryAnnexCompiles) {
    // Two items, twelve months and five annexes give 120 definitions, with each amount cell of
    // each line compiled.
    for (const char* item : {"02/51.02.01", "02/51.02"}) {
        for (int luna = 1; luna <= 12; ++luna) {
            auto pc = Intrare(luna, item);
            for (TTipAnexa tip : {TTipAnexa::Anexa2, TTipAnexa::Anexa2a, TTipAnexa::Anexa2b,
                                  TTipAnexa::Anexa2c, TTipAnexa::Anexa2abc}) {
                const TTabelGUI& t = DefinitieAnexa(*pc, tip);
                for (const auto& l : t.Linii) {
                    for (std::size_t i = 0; i < t.Coloane.size(); ++i) {
                        // The text columns hold titles and names, which are not formulas.
                        if (t.Coloane[i]->TipDeDate != TTipDeDateGui::tgCifre) {
                            continue;
                        }
                        const std::string& f = l->Valori[i];
                        try {
                            const PCelula c = CompileazaFormula(Banca, f, l->CodLinie, false);
                            ASSERT_NE(c, nullptr) << f;
                            // Nothing has been written to the tables, so any value other than zero
                            // would mean that a formula adds something of its own.
                            EXPECT_EQ(c->GetValue(), Currency::DinBrut(0)) << f;
                        } catch (const Eroare& e) {
                            ADD_FAILURE() << item << " " << luna << " " << f << ": " << e.what();
                        }
                    }
                }
            }
        }
    }
}

TEST_F(AnexeCalculTest, TypedCellsAreExactlyTheSingleReferences) {
    // The two settings reduce the cells under test to single references: the flag turns January's
    // earlier payments into the typed lump, and February's zero rule makes the first-quarter share
    // typed.
    U->FaraLunileAnterioare[0] = true;
    Regula(U->TrimCOnfigLuna[1], 0, 0, 0);
    auto ian = Intrare(1);
    const TTabelGUI& a2 = DefinitieAnexa(*ian, TTipAnexa::Anexa2);
    const auto s = Sume(a2, "100101");
    EXPECT_FALSE(Cell(s[0])->IsReadOnly());
    EXPECT_FALSE(Cell(s[1])->IsReadOnly()); // the payments before January, typed
    EXPECT_FALSE(Cell(s[2])->IsReadOnly());
    EXPECT_TRUE(Cell(s[3])->IsReadOnly());
    // This is a lone reference too, but it points to an article's stored total, which is derived
    // from its lines and cannot be typed.
    EXPECT_TRUE(Cell(Sume(a2, "1001")[2])->IsReadOnly());
    EXPECT_TRUE(Cell(Sume(a2, "0003")[0])->IsReadOnly()); // "0+0"
    EXPECT_FALSE(Cell(Sume(a2, "0007")[0])->IsReadOnly());

    auto mar = Intrare(3);
    const auto t2a = Sume(DefinitieAnexa(*mar, TTipAnexa::Anexa2a), "100101");
    EXPECT_EQ(t2a[0], T("100101", "A", 1));
    EXPECT_FALSE(Cell(t2a[0])->IsReadOnly());
    // 2c is a remainder even when both shares are typed, so it stays read-only.
    EXPECT_TRUE(Cell(Sume(DefinitieAnexa(*mar, TTipAnexa::Anexa2c), "100101")[0])->IsReadOnly());
}

TEST_F(AnexeCalculTest, OtherPersonnelIsTheCumulativeTotalLessTheTwoShares) {
    Regula(U->TrimConfig, 6000, 3000, 1000);
    Scrie(L("100101", "01"), 100);
    Scrie(L("100101", "02"), 200);
    Scrie(L("100101", "03"), 300);
    Scrie(L("100102", "03"), 50);
    Scrie(L("100101", "03", "02510202"), 1000); // the other paragraph
    Scrie(L("0003", "03"), 10);
    Scrie(L("0004", "03"), 2);
    Scrie(T("0003", "A", 1), 4);
    Scrie(T("0003", "B", 1), 5);
    Scrie(T("0004", "A", 1), 1);

    auto pc = Intrare(3);
    const TTabelGUI& abc = DefinitieAnexa(*pc, TTipAnexa::Anexa2abc);
    const TTabelGUI& a2 = DefinitieAnexa(*pc, TTipAnexa::Anexa2);
    // Evaluates the amount columns of one line from left to right. The formulas are compiled on
    // each call, so amounts written earlier in the test are seen.
    const auto valori = [&](const TTabelGUI& t, const std::string& cod) {
        std::vector<Currency> r;
        for (const std::string& f : Sume(t, cod)) {
            r.push_back(V(f));
        }
        return r;
    };
    // 100 + 200 + 300 = 600, split into 60% = 360 and 30% = 180, with 600 - 360 - 180 = 60 left
    // for 2c. The 1000 of the other paragraph must not appear here.
    EXPECT_EQ(valori(abc, "100101"),
              (std::vector<Currency>{Currency::DinUnitati(360), Currency::DinUnitati(180),
                                     Currency::DinUnitati(60)}));
    EXPECT_EQ(valori(a2, "100101")[3], Currency::DinUnitati(600));
    // 100102: 50 split 30 / 15 / 5; the article adds the paragraphs' shares.
    EXPECT_EQ(valori(abc, "1001"),
              (std::vector<Currency>{Currency::DinUnitati(390), Currency::DinUnitati(195),
                                     Currency::DinUnitati(65)}));
    // Nothing was written under 1002 or 1003, so the title has the same amounts as its first
    // article.
    EXPECT_EQ(valori(abc, "10"), valori(abc, "1001"));
    EXPECT_EQ(valori(DefinitieAnexa(*pc, TTipAnexa::Anexa2c), "1001")[0], Currency::DinUnitati(65));
    // Staff numbers: 10 occupied = 4 + 5 + 1 other; 2 vacant = 1 + 0 + 1 other.
    EXPECT_EQ(valori(abc, "0003"),
              (std::vector<Currency>{Currency::DinUnitati(4), Currency::DinUnitati(5),
                                     Currency::DinUnitati(1)}));
    EXPECT_EQ(valori(abc, "0002"),
              (std::vector<Currency>{Currency::DinUnitati(5), Currency::DinUnitati(5),
                                     Currency::DinUnitati(2)}));
    EXPECT_EQ(valori(a2, "0002")[0], Currency::DinUnitati(12));

    // The chapter adds both paragraphs (1600); the unit's "*" rule decides before the
    // program's explicit rule for 5102.
    auto cap = Intrare(3, "02/51.02");
    // 600 + 1000 = 1600 gives 960, 480 and 160.
    EXPECT_EQ(valori(DefinitieAnexa(*cap, TTipAnexa::Anexa2abc), "100101"),
              (std::vector<Currency>{Currency::DinUnitati(960), Currency::DinUnitati(480),
                                     Currency::DinUnitati(160)}));
    // Without the unit's rule the shares are typed again. No share was typed for 100101 in either
    // paragraph, so both are zero and the whole 1600 falls to 2c.
    U->TrimConfig.Clear();
    EXPECT_EQ(valori(DefinitieAnexa(*cap, TTipAnexa::Anexa2abc), "100101"),
              (std::vector<Currency>{Currency::DinBrut(0), Currency::DinBrut(0),
                                     Currency::DinUnitati(1600)}));
}

TEST_F(AnexeCalculTest, PaymentsTypedBeforeAnExcludedMonthStayInTheQuarterSplit) {
    Regula(U->TrimConfig, 0, 10000, 0);
    U->FaraLunileAnterioare[4] = true; // May: the payments before May are typed in May
    // The lump has to enter both the annex 2 total and the split base: 1000 + 100 + 200 = 1300.
    // Without the lump the result would be 300, and with February's 7 it would be 1307.
    Scrie(LTA("100101", "05"), 1000);
    Scrie(L("100101", "05"), 100);
    Scrie(L("100101", "06"), 200);
    Scrie(L("100101", "02"), 7); // before the restart: not counted
    auto pc = Intrare(6);
    const auto a2 = Sume(DefinitieAnexa(*pc, TTipAnexa::Anexa2), "100101");
    EXPECT_EQ(V(a2[3]), Currency::DinUnitati(1300));
    const auto abc = Sume(DefinitieAnexa(*pc, TTipAnexa::Anexa2abc), "100101");
    // The rule is 0 and 10000, so the first share is zero, the second takes all 1300, and 1300 - 0
    // - 1300 leaves nothing for 2c.
    EXPECT_EQ(V(abc[0]), Currency::DinBrut(0));
    EXPECT_EQ(V(abc[1]), Currency::DinUnitati(1300));
    EXPECT_EQ(V(abc[2]), Currency::DinBrut(0));
}
