/*
 * Compiles formulas over a small table with three lines and checks both the cells that are built
 * and the amounts they give. The fixture stores 1, 2 and 3 in the lines, and Termeni turns a sum
 * cell into signed line codes, so a test can compare the structure apart from the value. The tests
 * go from the flattening of sums to operator grouping, constants, the order of errors, replaced
 * cells and very long formulas.
 */
#include "BancaDeTest.h"

using namespace dds;
using dds::test::BancaDeTest;

namespace {

class Compilare : public BancaDeTest {
protected:
    Compilare() {
        TUnitate& u = AdaugaUnitate("U1");
        // References that end in "@." are resolved against this unit, so it must be set before the
        // first Cell call.
        Banca.UnitateImplicita = &u;
        GenTabDate(u, "T", Sablon, "");
        // Amounts are given in raw units, 10000 for 1, so the lines hold 1, 2 and 3.
        for (int i = 1; i <= 3; ++i) {
            Cell("{" + std::to_string(i) + "/AN@t@.}")->SetValue(Currency::DinBrut(i * 10000));
        }
    }
    // The terms of a sum cell as "+1", "-2", ... (line codes), "+P" for anything else.
    std::vector<std::string> Termeni(const PCelula& c) {
        auto* s = dynamic_cast<TSumaDeCelule*>(c.get());
        EXPECT_NE(s, nullptr);
        std::vector<std::string> r;
        if (s == nullptr) {
            return r;
        }
        for (auto& t : s->FLista) {
            auto* slot = dynamic_cast<TCelulaDateBazaImpDyn*>(t.FCelula.get());
            r.push_back(std::string(t.FPlus ? "+" : "-") +
                        (slot != nullptr ? slot->LinieDate->CodLinie : "P"));
        }
        return r;
    }
};

const std::string a = "{1/AN@t@.}", b = "{2/AN@t@.}", c = "{3/AN@t@.}";

} // namespace

TEST_F(Compilare, AdditiveChainsFlattenIntoOneSum) {
    EXPECT_EQ(Termeni(Cell(a + "+" + b + "-" + c)), (std::vector<std::string>{"+1", "+2", "-3"}));
    // The minus before the parentheses flips the signs inside: a-(b-c) becomes +a, -b, +c.
    EXPECT_EQ(Termeni(Cell(a + "-(" + b + "-" + c + ")")),
              (std::vector<std::string>{"+1", "-2", "+3"}));
    EXPECT_EQ(Termeni(Cell(a + "+" + b + "*" + c)), (std::vector<std::string>{"+1", "+P"}));
    // Equal terms do not cancel out; both stay in the sum, which then gives 0.
    EXPECT_EQ(Termeni(Cell(a + "-" + a)), (std::vector<std::string>{"+1", "-1"}));
    EXPECT_EQ(Valoare(a + "-" + a), Currency::DinBrut(0));
    PCelula produs = Cell("(" + a + "+" + b + ")*" + c);
    auto* bi = dynamic_cast<TCellDataBi*>(produs.get());
    ASSERT_NE(bi, nullptr);
    EXPECT_EQ(Termeni(bi->St), (std::vector<std::string>{"+1", "+2"}));
    // (1+2)*3 = 9, or 90000 raw.
    EXPECT_EQ(produs->GetValue(), Currency::DinBrut(90000));
    // A unary minus is no sum: it stays over the sum it negates.
    PCelula minus = Cell("-(" + a + "+" + b + ")");
    EXPECT_NE(dynamic_cast<TCellDataUni*>(minus.get()), nullptr);
    EXPECT_EQ(minus->GetValue(), Currency::DinBrut(-30000));
}

TEST_F(Compilare, TheParserGroupingDecidesTheValue) {
    // a - b * c + d groups as a - ((b * c) + d).
    EXPECT_EQ(Valoare("10 - 2 * 3 + 1"), Currency::DinBrut(30000));
    EXPECT_EQ(Valoare("10 - 2 - 3"), Currency::DinBrut(50000));
    // The minus covers the whole sum: -(1+2) = -3.
    EXPECT_EQ(Valoare("- 1 + 2"), Currency::DinBrut(-30000));
}

TEST_F(Compilare, ConstantsAndTheirConversionErrors) {
    EXPECT_EROARE(Cell("true"), "'true' nu este o valoare intreaga valida");
    EXPECT_EROARE(Cell("99999999999999999999"),
                  "'99999999999999999999' nu este o valoare intreaga valida");
    PCelula text = Cell("'true'");
    EXPECT_EQ(text->GetStringValue(), "true");
    // A constant that overflows the amount range fails when read, never wraps.
    EXPECT_THROW(Valoare("9223372036854775807"), EroareDepasire);
}

TEST_F(Compilare, RightOperandErrorsAreReportedFirst) {
    // Both operands are wrong here, and the message is about the right one.
    EXPECT_EROARE(Cell("{9/AN@t@.}+{1/ZZ@t@.}"), "Coloana zz nu exista");
    EXPECT_EROARE(Cell("nu_exista(1) * {9/AN@t@.}"), "Nu exista linia 9");
}

TEST_F(Compilare, AFormulaFollowsACellInstalledAfterItWasCompiled) {
    PCelula f = Cell(a + "*2");
    EXPECT_EQ(f->GetValue(), Currency::DinBrut(20000));
    auto& linie = *Banca.ListaUnitati[0].ListaTabele.TabCuId("T")->ListaLinii.LiniaCuId("1");
    linie.Celule[0] = Cell(b + "*5");
    EXPECT_EQ(f->GetValue(), Currency::DinBrut(200000));
}

TEST_F(Compilare, DeepFormulasCompileAndEvaluate) {
    std::string f = a;
    for (int i = 0; i < 3000; ++i) {
        f += (i % 2 == 0) ? "+" + b : "-" + a;
    }
    // Even steps add 2 and odd steps subtract 1, 1500 times each: 1 + 3000 - 1500 = 1501.
    EXPECT_EQ(Valoare(f), Currency::DinBrut(10000 + 1500 * 20000 - 1500 * 10000));
}
