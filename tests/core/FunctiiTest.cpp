/*
 * Compiles short formulas against a small bank and checks the values, cells and error messages the
 * built-in functions give. The fixture's bank has a default unit with one table, so references
 * such as {1/AN@t@.} have a cell to reach. Cell gives the compiled cell and Valoare the amount it
 * yields. Wrong calls are expected to fail already at compilation, before a value is asked for.
 */
#include "BancaDeTest.h"

#include "engine/ListaReferinta.h"
#include "formula/Functii.h"

using namespace dds;
using dds::test::BancaDeTest;

namespace {

// GoogleTest builds a new fixture object for each test, so the tests start from the table made
// here and may run in any order.
class Functii : public BancaDeTest {
protected:
    // The bank keeps the unit's address as its default, so the unit must stay in the bank while
    // formulas are compiled.
    Functii() {
        TUnitate& u = AdaugaUnitate("U1");
        Banca.UnitateImplicita = &u;
        GenTabDate(u, "T", Sablon, "");
    }
};

} // namespace

TEST_F(Functii, BalanceAndSplitValues) {
    struct Caz {
        const char* formula;
        Currency asteptat;
    };
    // Amounts are raw ten-thousandths: 3 is 30000. The shares are given in hundredths of a
    // percent, so for 1000 the figures 2500 and 5000 give 250 and 500, and f_altele takes the
    // remaining 250. For 10,01 with a share of 2500 the first part is 2, and f_altele gives 10,01
    // - 2 = 8,01.
    const Caz cazuri[] = {
        {"daca_plus(-3)", Currency::DinBrut(0)},
        {"daca_plus(3)", Currency::DinBrut(30000)},
        {"DACA_PLUS(3)", Currency::DinBrut(30000)},
        {"sold_debitor(100, 30)", Currency::DinBrut(700000)},
        {"sold_creditor(100, 30)", Currency::DinBrut(0)},
        {"sold_creditor(30, 100)", Currency::DinBrut(700000)},
        {"sold_debitor(30, 100)", Currency::DinBrut(0)},
        {"sold_plusminus(30, 100)", Currency::DinBrut(-700000)},
        {"f_func_public(1000, 2500, 5000)", Currency::DinBrut(2500000)},
        {"f_contractual(1000, 2500, 5000)", Currency::DinBrut(5000000)},
        {"f_altele(1000, 2500, 5000)", Currency::DinBrut(2500000)},
        {"f_func_public(1001/100, 2500, 0)",
         Currency::DinBrut(20000)}, // 2.5025 -> 2.50 -> 2 (tie to even)
        {"f_altele(1001/100, 2500, 0)", Currency::DinBrut(80100)},
        {"f_func_public(1002/100, 2500, 0)",
         Currency::DinBrut(20000)}, // 2.505 -> 2.50 (tie) -> 2, not 3
        {"f_func_public(1014/100, 2500, 0)", Currency::DinBrut(30000)}, // 2.535 -> 2.54 -> 3
        {"f_func_public(-1014/100, 2500, 0)", Currency::DinBrut(-30000)},
        {"f_contractual(7, 0, 10000)", Currency::DinBrut(70000)},
        {"daca_plus(3, 99)", Currency::DinBrut(30000)}, // further arguments are ignored
    };
    for (const auto& c : cazuri) {
        EXPECT_EQ(Valoare(c.formula), c.asteptat) << c.formula;
    }
}

TEST_F(Functii, SplitSharesAlwaysAddUpToTheAmount) {
    // The two shares add up to 10000, so the third part holds only what rounding left. For 10,01
    // with a zero first share the parts are 0, 10 and 0,01.
    for (Currency x : {Currency::DinBrut(100100), Currency::DinBrut(1),
                       Currency::DinBrut(-987654321), Currency::DinBrut(12345678)}) {
        for (Currency a : {Currency{}, Currency::DinBrut(25000000), Currency::DinBrut(33330000)}) {
            const auto r = ImparteCategorii(x, a, Currency::DinBrut(100000000) - a);
            EXPECT_EQ(r.r1 + r.r2 + r.r3, x);
            // The first two parts are whole units, so any fraction of the amount must land in the
            // third.
            EXPECT_EQ(r.r1.Brut() % 10000, 0);
            EXPECT_EQ(r.r2.Brut() % 10000, 0);
        }
    }
    // A share that rounds up past the largest amount is an overflow, as in every other operator.
    EXPECT_THROW(Valoare("f_func_public(922337203685477 + 5/10, 10000, 0)"), EroareDepasire);
}

TEST_F(Functii, CallsWithTooFewArgumentsFailWhenCompiled) {
    EXPECT_EROARE(Cell("daca_plus()"),
                  "Functia \"daca_plus\" cere 1 parametri, dar formula ii da 0");
    EXPECT_EROARE(Cell("sold_debitor(1)"),
                  "Functia \"sold_debitor\" cere 2 parametri, dar formula ii da 1");
    EXPECT_EROARE(Cell("f_altele(1,2)"),
                  "Functia \"f_altele\" cere 3 parametri, dar formula ii da 2");
    // smart_sum has no minimum number of arguments, and an empty sum is zero.
    EXPECT_EQ(Valoare("smart_sum()"), Currency::DinBrut(0));
}

TEST_F(Functii, UnknownAndReservedNamesFailWhenCompiled) {
    EXPECT_EROARE(Cell("nu_exista(1)"), "NU pot identifica functia \"nu_exista\"");
    EXPECT_EROARE(Cell("in_doc(1)"),
                  "Funcia \"in_doc\" este rezervata pentru utilizare in interiorul documentelor!");
}

TEST_F(Functii, PushedListsAreTriedFirstAndFallThroughWhenTheyYieldNothing) {
    TListaFuncHookPair doc;
    int apeluri = 0;
    // A hook answers by setting res; one that leaves it unset lets the search go on to the
    // built-in function.
    doc.AddHook("in_doc", [](const std::vector<PCelula>&, PCelula& res) {
        res = std::make_shared<TCellDataConst>(42);
    });
    // The spaces and capitals check that hook names are trimmed and compared without case: the
    // formula writes daca_plus.
    doc.AddHook(" Daca_Plus ", [&](const std::vector<PCelula>&, PCelula&) { ++apeluri; });
    doc.AddHook("in_doc", [](const std::vector<PCelula>&, PCelula& res) {
        res = std::make_shared<TCellDataConst>(7); // never found: the first pair keeps the name
    });
    const auto cuLista = [&](const std::string& formula) {
        return CompileazaFormula(Banca, formula, formula, false, &doc)->GetValue();
    };
    EXPECT_EQ(cuLista("in_doc()"), Currency::DinBrut(420000));
    EXPECT_EQ(cuLista("daca_plus(5)"), Currency::DinBrut(50000)); // the list's hook yields nothing
    // The counter proves that the list was asked first, although the value came from the built-in
    // function.
    EXPECT_EQ(apeluri, 1);
    EXPECT_THROW(Cell("in_doc()"), Eroare); // a formula compiled without the list
}

TEST_F(Functii, SmartSumMovesTheDifferenceIntoTheFirstWritableArgument) {
    Cell("{1/AN@t@.}")->SetValue(Currency::DinBrut(50000));
    // The sum is 10 + 5 + 0 = 15, and it is writable because two of its arguments are.
    PCelula s = Cell("smart_sum(10, {1/AN@t@.}, {2/AN@t@.})");
    EXPECT_EQ(s->GetValue(), Currency::DinBrut(150000));
    EXPECT_FALSE(s->IsReadOnly());
    // The difference 40 - 15 = 25 skips the constant 10 and goes to the first cell, 5 + 25 = 30;
    // the second stays at zero.
    s->SetValue(Currency::DinBrut(400000));
    EXPECT_EQ(Valoare("{1/AN@t@.}"), Currency::DinBrut(300000));
    EXPECT_EQ(Valoare("{2/AN@t@.}"), Currency::DinBrut(0));
    EXPECT_EQ(s->GetStringValue(), "40,00");
    EXPECT_TRUE(s->GetBooleanValue());
    PCelula fix = Cell("smart_sum(10, 2*3)");
    EXPECT_TRUE(fix->IsReadOnly());
    // With constants alone no argument can take the difference, so the write is ignored without an
    // error and the sum stays 16.
    fix->SetValue(Currency::DinBrut(1));
    EXPECT_EQ(fix->GetValue(), Currency::DinBrut(160000));
    EXPECT_EQ(fix->Descriere(), "(Suma Reversibila)");
}

TEST_F(Functii, FunctionCellsBreakdownAndMessages) {
    PCelula f = Cell("sold_debitor({1/AN@t@.}, 3)");
    EXPECT_EQ(f->Descriere(), "(func)");
    EXPECT_TRUE(f->IsReadOnly());
    EXPECT_EROARE(f->GetStringValue(), "Nu pot converti currency in string");
    EXPECT_EROARE(f->GetBooleanValue(), "Nu pot converti currency in boolean");
    TListaReferinta lista;
    f->Extrage(lista, 0, 2);
    // The size is asserted, not just expected, because the unchecked casts below index into the
    // list.
    ASSERT_EQ(lista.Count(), 6u);
    EXPECT_EQ(static_cast<TSemnGrafic&>(lista[0]).Semn, "func");
    EXPECT_EQ(static_cast<TSemnGrafic&>(lista[3]).Semn, ",");
    EXPECT_EQ(static_cast<TSemnGrafic&>(lista[4]).Semn, "3");
    TListaReferinta adanc;
    // Starting from 2 with the same limit of 2, nothing is extracted.
    f->Extrage(adanc, 2, 2);
    EXPECT_EQ(adanc.Count(), 0u);
}
