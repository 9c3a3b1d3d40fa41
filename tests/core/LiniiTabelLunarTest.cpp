/*
 * Pins down the fixed catalogue of lines of the monthly table: row numbers, identifiers, parent
 * and child relations, and total lines. Identifiers come from a line's code with the dots removed,
 * or from a counter when it has no code, and the hierarchy is read from their prefixes. Building
 * the list generates the identifiers; adding a line afterwards needs another finalising call,
 * which refuses duplicates. The names of budget types are checked at the end.
 */
#include "BancaDeTest.h"

#include "monthly/LiniiTabelLunar.h"

using namespace dds;

namespace {

std::vector<std::string> Iduri(const std::vector<const TLinieTabelLunar*>& linii) {
    std::vector<std::string> r;
    for (const auto* l : linii) {
        r.push_back(l->id_construit);
    }
    return r;
}

} // namespace

// Row numbers have gaps, for example 19 is followed by 32, so a position in the list cannot be
// computed from a row number. Identifiers are not in ascending order either: 0001 stands between
// 100108 and 100109, because the order is that of printing.
TEST(LiniiTabelLunar, CatalogueHoldsTheFortyOneLinesInPrintedOrder) {
    const TListaLiniiTabelLunar linii;
    std::vector<std::string> randuri, iduri;
    for (const auto& l : linii) {
        randuri.push_back(l->Rand);
        iduri.push_back(l->id_construit);
    }
    EXPECT_EQ(randuri, (std::vector<std::string>{
                           "01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "11",
                           "12", "13", "14", "15", "16", "17", "18", "19", "32", "40", "41",
                           "42", "43", "44", "45", "70", "71", "72", "73", "74", "75", "76",
                           "77", "78", "80", "81", "83", "84", "85", "86"}));
    EXPECT_EQ(iduri, (std::vector<std::string>{
                         "10",     "1001",   "100101", "100102", "100103", "100104", "100105",
                         "100106", "100107", "100108", "0001",   "100109", "100110", "100111",
                         "100112", "100113", "100114", "100115", "100116", "100130", "1002",
                         "100201", "100202", "100203", "100204", "100205", "100230", "1003",
                         "100301", "100302", "100303", "100304", "100305", "100306", "100307",
                         "0002",   "0003",   "0004",   "0005",   "0006",   "0007"}));

    EXPECT_EQ(linii[0].Titlu, "10");
    EXPECT_EQ(linii[0].Denumire, "CHELTUIELI DE PERSONAL");
    EXPECT_EQ(linii[1].Articol, "10.01");
    EXPECT_EQ(linii[2].Alineat, "10.01.01");
    // The leading spaces belong to the stored name. This line has no code in its three code
    // fields, which is why its identifier is the counter value 0001.
    EXPECT_EQ(linii[10].Denumire, "  premiul anual");
    EXPECT_TRUE(linii[10].Titlu.empty() && linii[10].Articol.empty() && linii[10].Alineat.empty());
    EXPECT_EQ(linii[40].Denumire, "Numar de consilieri locali");
    EXPECT_TRUE(linii[0].UserValues.empty());
}

TEST(LiniiTabelLunar, IdRandComparesTheRowNumberAsText) {
    const TListaLiniiTabelLunar linii;
    EXPECT_EQ(linii.IdRand("81"), "0003");
    EXPECT_EQ(linii.IdRand("83"), "0004");
    EXPECT_EQ(linii.IdRand("11"), "0001");
    EXPECT_EQ(linii.IdRand("03"), "100101");
    EXPECT_EROARE(linii.IdRand("82"), "Randul 82 nu exista!");
    // Row "03" exists but "3" does not match it: the leading zero counts, so callers must pass the
    // two-digit form.
    EXPECT_EROARE(linii.IdRand("3"), "Randul 3 nu exista!");
}

// For 10, both 1001 and 100101 share the prefix, but only the four-digit ones are the shortest, so
// grandchildren are left out. For 1001 the shortest longer identifiers have six digits.
TEST(LiniiTabelLunar, ChildrenAreTheShortestLongerIdentifiersWithTheSamePrefix) {
    const TListaLiniiTabelLunar linii;
    const auto copii = [&](const std::string& id) {
        const TLinieTabelLunar* l = linii.LiniaCuId(id);
        // An ASSERT macro returns without a value and cannot be used in a lambda that returns one,
        // so the null case is handled by hand on the next line.
        EXPECT_NE(l, nullptr) << id;
        return l == nullptr ? std::vector<std::string>{} : Iduri(linii.Copii(*l));
    };
    EXPECT_EQ(copii("10"), (std::vector<std::string>{"1001", "1002", "1003"}));
    EXPECT_EQ(copii("1001"),
              (std::vector<std::string>{"100101", "100102", "100103", "100104", "100105", "100106",
                                        "100107", "100108", "100109", "100110", "100111", "100112",
                                        "100113", "100114", "100115", "100116", "100130"}));
    EXPECT_EQ(copii("1002"), (std::vector<std::string>{"100201", "100202", "100203", "100204",
                                                       "100205", "100230"}));
    EXPECT_EQ(copii("1003"), (std::vector<std::string>{"100301", "100302", "100303", "100304",
                                                       "100305", "100306", "100307"}));
    for (const char* fara : {"100108", "0001", "0007", "100130"}) {
        EXPECT_TRUE(copii(fara).empty()) << fara;
    }
}

// The four totals are exactly the lines that have children in the test above.
TEST(LiniiTabelLunar, TotalLinesAreTitlesAndArticlesOnly) {
    const TListaLiniiTabelLunar linii;
    std::vector<std::string> totaluri;
    for (const auto& l : linii) {
        if (l->EsteTotal()) {
            totaluri.push_back(l->id_construit);
        }
    }
    EXPECT_EQ(totaluri, (std::vector<std::string>{"10", "1001", "1002", "1003"}));
}

// The duplicate is added after the constructor has already given the catalogue its identifiers.
// When finalising throws, the new line is left without an identifier and the earlier ones can
// still be looked up.
TEST(LiniiTabelLunar, ARepeatedIdentifierIsRefusedAndChangesNothing) {
    TListaLiniiTabelLunar linii;
    TLinieTabelLunar& dubla = linii.A("", "", "10.01.01", "Dubla", "99");
    EXPECT_EROARE(linii.FinalizeazaConstructia(), "Am generat a doua oara id-ul 100101");
    EXPECT_TRUE(dubla.id_construit.empty());
    EXPECT_EQ(linii.IdRand("86"), "0007");

    // A line without a code takes the counter from 0001 again, which the catalogue already has.
    TListaLiniiTabelLunar alta;
    alta.A("", "", "", "Fara cod", "90");
    EXPECT_EROARE(alta.FinalizeazaConstructia(), "Am generat a doua oara id-ul 0001");
}

// The counter moves only when it is used: it is still 7 after the first two cases, gives 0007 and
// becomes 8. An existing identifier is normalised on reuse, so x-1 turns into X1. Four digits is a
// minimum width, not a limit, as 12345 comes back uncut.
TEST(LiniiTabelLunar, GenIdUsesTheCodeThenTheCurrentIdentifierThenTheCounter) {
    TLinieTabelLunar l;
    int contor = 7;
    l.Articol = "10.02";
    EXPECT_EQ(l.GenId(contor), "1002");
    EXPECT_EQ(contor, 7);
    l.Articol.clear();
    l.id_construit = "x-1";
    EXPECT_EQ(l.GenId(contor), "X1");
    l.id_construit.clear();
    EXPECT_EQ(l.GenId(contor), "0007");
    EXPECT_EQ(contor, 8);
    contor = 12345;
    EXPECT_EQ(l.GenId(contor), "12345");
}

// A code without a name of its own, such as 03 or an empty one, comes back unchanged instead of
// raising an error.
TEST(LiniiTabelLunar, BudgetTypeNames) {
    const std::pair<const char*, const char*> cazuri[] = {
        {"01", "Buget de stat"},
        {"02", "Buget local"},
        {"06", "Buget credit externe"},
        {"07", "Buget credite interne"},
        {"08", "Buget fondurilor externe nerambursabile"},
        {"10", "Buget de venituri proprii+subventii"},
        {"11", "Buget in afara bugetului local"},
        {"15", "Buget de venituri proprii"},
        {"03", "03"},
        {"", ""},
    };
    for (const auto& [cod, nume] : cazuri) {
        EXPECT_EQ(DenumireTipBuget(cod), nume) << cod;
    }
}
