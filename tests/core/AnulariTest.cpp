/*
 * Drives the undo history through real cells of a document. The fixture builds one unit with one
 * table and keeps three of its cells; the tests write to them inside step guards, then walk the
 * history back and forth and compare cell values and step counts. A step spans the lifetime of a
 * TPasDeAnulare object, so the guard has to go out of scope before the history is asked about that
 * step.
 */
#include "BancaDeTest.h"

#include "engine/Anulari.h"

using namespace dds;
using dds::test::BancaDeTest;

namespace {

// Cell values are given as multiples of this factor: 100 * U is one hundred whole units, while a
// zero needs no scaling.
constexpr Currency U = kUnitateCurrency;

class Anulari : public BancaDeTest {
protected:
    Anulari() {
        TUnitate& u = AdaugaUnitate("U1");
        GenTabDate(u, "L/5102/03", Sablon, "");
        Banca.UnitateImplicita = &u;
        Salarii = Cell("{1/LUNA@L/5102/03@.}");
        Sporuri = Cell("{2/LUNA@L/5102/03@.}");
        Total = Cell("{3/LUNA@L/5102/03@.}");
    }
    // One user action: the writes inside one step.
    void Pas(std::initializer_list<std::pair<PCelula, Currency>> scrieri) {
        // The guard lives until the method returns, so the whole list becomes one step. An empty
        // list still opens and closes a step.
        const TPasDeAnulare pas(Banca.Anulari);
        for (const auto& [celula, valoare] : scrieri) {
            celula->SetValue(valoare);
        }
    }
    TIstoricAnulari& Istoric() { return Banca.Anulari; }

    PCelula Salarii;
    PCelula Sporuri;
    PCelula Total;
};

} // namespace

TEST_F(Anulari, UndoAndRedoWalkTheStepsBackAndForth) {
    Pas({{Salarii, 100 * U}});
    Pas({{Salarii, 150 * U}, {Sporuri, 20 * U}});
    EXPECT_EQ(Total->GetValue(), 170 * U);

    // Cleared here so that the later check of Modificat() cannot pass because of the writes above.
    Banca.SetModificat(false);
    ASSERT_TRUE(Istoric().Anuleaza());
    EXPECT_EQ(Salarii->GetValue(), 100 * U);
    EXPECT_EQ(Sporuri->GetValue(), 0);
    EXPECT_TRUE(Banca.Modificat()) << "an undo is a change of the document";
    ASSERT_TRUE(Istoric().Anuleaza());
    EXPECT_EQ(Salarii->GetValue(), 0);
    EXPECT_FALSE(Istoric().Anuleaza());

    ASSERT_TRUE(Istoric().Reface());
    ASSERT_TRUE(Istoric().Reface());
    EXPECT_EQ(Total->GetValue(), 170 * U);
    EXPECT_FALSE(Istoric().Reface());
    // The undo and redo themselves are no new steps.
    EXPECT_EQ(Istoric().NumarAnulari(), 2U);
}

TEST_F(Anulari, ACellWrittenTwiceInAStepComesBackToItsFirstValue) {
    Pas({{Salarii, 7 * U}});
    // Salarii goes 7, 8, 9: undo must give 7, not 8, and redo 9. Sporuri goes 0, 1, 0 and ends
    // where it began.
    Pas({{Salarii, 8 * U}, {Salarii, 9 * U}, {Sporuri, 1 * U}, {Sporuri, 0}});
    EXPECT_EQ(Istoric().NumarAnulari(), 2U);
    Istoric().Anuleaza();
    EXPECT_EQ(Salarii->GetValue(), 7 * U);
    Istoric().Reface();
    EXPECT_EQ(Salarii->GetValue(), 9 * U);
    EXPECT_EQ(Sporuri->GetValue(), 0);
}

TEST_F(Anulari, OnlyWritesInsideAStepThatChangeSomethingAreRecorded) {
    Salarii->SetValue(5 * U); // loading, import: outside any step
    Pas({{Sporuri, 0}});      // nothing changed
    Pas({});
    EXPECT_FALSE(Istoric().PoateAnula());

    // A nested step joins the outer one: one user action, one undo.
    {
        const TPasDeAnulare exterior(Istoric());
        Pas({{Salarii, 6 * U}});
        // Written after the inner guard of Pas has ended, yet still part of the outer step.
        Sporuri->SetValue(2 * U);
    }
    EXPECT_EQ(Istoric().NumarAnulari(), 1U);
    Istoric().Anuleaza();
    EXPECT_EQ(Salarii->GetValue(), 5 * U);
    EXPECT_EQ(Sporuri->GetValue(), 0);
}

TEST_F(Anulari, ANewStepAfterUndoDropsTheRedoList) {
    Pas({{Salarii, U}});
    Istoric().Anuleaza();
    ASSERT_TRUE(Istoric().PoateReface());
    Pas({{Sporuri, U}});
    EXPECT_FALSE(Istoric().PoateReface());
    EXPECT_EQ(Salarii->GetValue(), 0);
}

TEST_F(Anulari, KeepsTheNewestStepsOnly) {
    // Five steps too many are made, so the five oldest drop out. The oldest one kept changed 5 * U
    // to 6 * U, hence 5 * U is as far back as undo can go.
    for (std::size_t i = 1; i <= TIstoricAnulari::kPasiMaxim + 5; ++i) {
        Pas({{Salarii, static_cast<Currency>(i) * U}});
    }
    EXPECT_EQ(Istoric().NumarAnulari(), TIstoricAnulari::kPasiMaxim);
    // The condition itself does the undoing; the loop ends when nothing is left to undo.
    while (Istoric().Anuleaza()) {
    }
    EXPECT_EQ(Salarii->GetValue(), 5 * U);
}

TEST_F(Anulari, ACellWhoseRowIsGoneIsSkipped) {
    TTabelDate& t = *Banca.ListaUnitati[0].ListaTabele.TabCuId("L/5102/03");
    TLinieDate& linie = t.ListaLinii.Add(std::make_unique<TLinieDate>(&t, "9", "", 2));
    {
        const TPasDeAnulare pas(Istoric());
        linie.Celule[0]->SetValue(3 * U);
        Salarii->SetValue(4 * U);
    }
    // The step was recorded while these cells existed. Undo has to pass over the missing one and
    // still restore Salarii.
    linie.Celule.clear(); // the row's cells are gone
    ASSERT_TRUE(Istoric().Anuleaza());
    EXPECT_EQ(Salarii->GetValue(), 0);
}
