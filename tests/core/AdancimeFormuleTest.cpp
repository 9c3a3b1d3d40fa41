// Formulas nested or chained to any depth compile, compute, answer whether they take writes, take
// writes and are freed without recursion on the call stack: a hundred thousand levels would exhaust
// the stack of a recursive walk, the more so under the sanitizers.

#include "BancaDeTest.h"

#include "formula/Expresie.h"
#include "formula/Parser.h"

#include <set>

using namespace dds;
using dds::test::BancaDeTest;
using dds::test::Brut;
using dds::test::U;

namespace {

constexpr int kNiveluri = 100000;

std::string Repeta(const std::string& text, int n) {
    std::string r;
    r.reserve(text.size() * static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        r += text;
    }
    return r;
}

class AdancimeFormule : public BancaDeTest {
protected:
    AdancimeFormule() {
        TUnitate& u = AdaugaUnitate("U1");
        Banca.UnitateImplicita = &u;
        GenTabDate(u, "T", Sablon, "");
        Cell(kX)->SetValue(Brut(3 * U));
    }
    const std::string kX = "{1/AN@T@.}";
};

} // namespace

TEST_F(AdancimeFormule, DeepNestingAndLongChainsComputeWithTheirValues) {
    struct Caz {
        const char* Nume;
        std::string Formula;
        Currency Valoare;
    };
    const Caz cazuri[] = {
        {"unary signs", Repeta("- ", kNiveluri) + kX, Brut(3 * U)},
        {"unary signs, odd", Repeta("- ", kNiveluri + 1) + kX, Brut(-3 * U)},
        {"not and neg", Repeta("not neg ", kNiveluri / 2) + kX, Brut(3 * U)},
        {"calls", Repeta("daca_plus(", kNiveluri) + kX + std::string(kNiveluri, ')'), Brut(3 * U)},
        {"parentheses", std::string(kNiveluri, '(') + kX + std::string(kNiveluri, ')'),
         Brut(3 * U)},
        {"products", kX + Repeta("*1", kNiveluri), Brut(3 * U)},
        {"nested products", std::string(kNiveluri, '(') + kX + Repeta("*1)", kNiveluri),
         Brut(3 * U)},
        {"additions", kX + Repeta("+1", kNiveluri), Brut((3 + kNiveluri) * U)},
        {"alternating signs", kX + Repeta("-1+1", kNiveluri / 2), Brut(3 * U)},
        // A product after each sum nests the rest of the chain to the right.
        {"sums of products", kX + Repeta("+2*1", kNiveluri), Brut((3 + 2 * kNiveluri) * U)},
        {"nested sums", Repeta("1+(", kNiveluri) + kX + std::string(kNiveluri, ')'),
         Brut((3 + kNiveluri) * U)},
        {"sums in calls", Repeta("smart_sum(1,", kNiveluri) + kX + std::string(kNiveluri, ')'),
         Brut((3 + kNiveluri) * U)},
    };
    for (const Caz& c : cazuri) {
        SCOPED_TRACE(c.Nume);
        PCelula celula = Cell(c.Formula);
        ASSERT_TRUE(celula);
        EXPECT_EQ(celula->GetValue(), c.Valoare);
        // Signs and parentheses over the stored cell leave it writable, and so does the reversible
        // sum (a write goes back to its terms); everything else computes.
        const std::string inceput = c.Nume;
        EXPECT_EQ(celula->IsReadOnly(), inceput.rfind("unary", 0) != 0 &&
                                            inceput != "not and neg" && inceput != "parentheses" &&
                                            inceput != "sums in calls");
        EXPECT_FALSE(TParserExp().Parse(c.Formula)->Print().empty());
    }
}

TEST_F(AdancimeFormule, AWriteThroughADeepRunOfSignsReachesTheStoredCell) {
    PCelula par = Cell(Repeta("- ", kNiveluri) + kX);
    EXPECT_FALSE(par->IsReadOnly());
    par->SetValue(Brut(7 * U));
    EXPECT_EQ(Valoare(kX), Brut(7 * U));
    PCelula impar = Cell(Repeta("- ", kNiveluri + 1) + kX);
    impar->SetValue(Brut(7 * U));
    EXPECT_EQ(Valoare(kX), Brut(-7 * U));
    EXPECT_EQ(impar->GetValue(), Brut(7 * U));

    // A reversible sum nested in itself moves the difference into its one writable argument.
    PCelula suma = Cell(Repeta("smart_sum(1,", 2000) + kX + std::string(2000, ')'));
    EXPECT_FALSE(suma->IsReadOnly());
    suma->SetValue(Brut(5000 * U));
    EXPECT_EQ(Valoare(kX), Brut(3000 * U));
    EXPECT_EQ(suma->GetValue(), Brut(5000 * U));
}

TEST_F(AdancimeFormule, ACycleThroughSlotsIsStillFoundAndLeavesNoMark) {
    // Line 3 of the template is {1}+{2}; a slot made to read itself through a deep formula is a
    // circular reference, and after the failure every slot reads again.
    TTabelDate& t = *Banca.ListaUnitati[0].ListaTabele.TabCuId("T");
    TLinieDate& l2 = *t.ListaLinii.LiniaCuId("2");
    const auto an = static_cast<std::size_t>(t.IndexColoana("AN"));
    l2.Celule[an] = Cell(Repeta("- ", 1000) + "{3/AN@T@.}");
    EXPECT_EROARE(Valoare("{3/AN@T@.}"), "Referinta circulara");
    EXPECT_TRUE(Cell("{2/AN@T@.}")->IsReadOnly());
    l2.Celule[an] = Cell("5");
    EXPECT_EQ(Valoare("{3/AN@T@.}"), Brut(8 * U));
}

// Every sum of a formula holds the one copy of its name: a sum under each of 20,000 unary signs
// no longer copies the whole 60 KB text, so that the compiled formula grows with its text.
TEST_F(AdancimeFormule, EverySumOfAFormulaSharesItsName) {
    const int n = 20000;
    const std::string text = "1" + Repeta("+-1", n);
    const PCelula c = CompileazaFormula(Banca, text, text, false);
    Currency asteptat = Brut(U); // the innermost 1; each level out is 1 - the level inside
    for (int i = 0; i < n; ++i) {
        asteptat = Brut(U) - asteptat;
    }
    EXPECT_EQ(c->GetValue(), asteptat);
    std::set<const std::string*> nume;
    std::size_t sume = 0;
    for (ICelulaDate* x = c.get(); x != nullptr;) {
        ICelulaDate* urmatoarea = nullptr;
        if (auto* s = dynamic_cast<TSumaDeCelule*>(x)) {
            ++sume;
            nume.insert(s->FNumeFormula.get());
            for (const auto& t : s->FLista) {
                if (dynamic_cast<TCellDataUni*>(t.FCelula.get()) != nullptr) {
                    urmatoarea = t.FCelula.get();
                }
            }
        } else if (auto* u = dynamic_cast<TCellDataUni*>(x)) {
            urmatoarea = u->Baza.get();
        }
        x = urmatoarea;
    }
    EXPECT_EQ(sume, static_cast<std::size_t>(n));
    EXPECT_EQ(nume.size(), 1u);
}

// References that together reach more cells than the bank allows fail with a message before the
// cells are made; up to the limit the formula compiles.
TEST_F(AdancimeFormule, AFormulaReachingTooManyCellsFailsBeforeMakingThem) {
    const std::size_t toate = Banca.Rezolva("*/*@*@*", true).size();
    ASSERT_GT(toate, 1u);
    Banca.LimitaCeluleFormula = 10 * toate;
    EXPECT_NO_THROW(CompileazaFormula(Banca, Repeta("{*/*@*@*}+", 10) + "0", "f", false));
    const std::string mesaj = "Formula se refera la prea multe celule (mai mult de " +
                              std::to_string(10 * toate) + "); restrangeti referintele";
    EXPECT_EROARE(CompileazaFormula(Banca, Repeta("{*/*@*@*}+", 300) + "0", "f", false), mesaj);
    EXPECT_EROARE(CompileazaFormula(Banca, Repeta("{*/*@*@*}+", 10) + "{1/AN@T@.}", "f", false),
                  mesaj);
    std::size_t ramase = toate - 1;
    EXPECT_EROARE(Banca.Rezolva("*/*@*@*", true, &ramase), mesaj);
    EXPECT_EQ(ramase, 0u);
}
