/*
 * Checks the undo and redo history of a document through writes to three cells of one small table.
 * The fixture creates the table first, because the cells are looked up in it by reference, and
 * Total follows the other two cells. Pas turns a list of writes into one step, and the tests then
 * walk the history back and forth and compare the cell values and the number of steps kept.
 */
#include "BancaDeTest.h"

#include "engine/Anulari.h"

using namespace dds;
using dds::test::BancaDeTest;
using dds::test::Brut;
using dds::test::U;

namespace {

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
        // The guard lives until the function returns, so all writes of the loop fall into one
        // step, which ends with the guard.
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
    Pas({{Salarii, Brut(100 * U)}});
    Pas({{Salarii, Brut(150 * U)}, {Sporuri, Brut(20 * U)}});
    EXPECT_EQ(Total->GetValue(), Brut(170 * U));

    // Clears the flag the writes have set, so that only the undo can make the later check pass.
    Banca.SetModificat(false);
    ASSERT_TRUE(Istoric().Anuleaza());
    EXPECT_EQ(Salarii->GetValue(), Brut(100 * U));
    EXPECT_EQ(Sporuri->GetValue(), Brut(0));
    EXPECT_TRUE(Banca.Modificat()) << "an undo is a change of the document";
    ASSERT_TRUE(Istoric().Anuleaza());
    EXPECT_EQ(Salarii->GetValue(), Brut(0));
    EXPECT_FALSE(Istoric().Anuleaza());

    ASSERT_TRUE(Istoric().Reface());
    ASSERT_TRUE(Istoric().Reface());
    EXPECT_EQ(Total->GetValue(), Brut(170 * U));
    EXPECT_FALSE(Istoric().Reface());
    // The undo and redo themselves are no new steps.
    EXPECT_EQ(Istoric().NumarAnulari(), 2U);
}

TEST_F(Anulari, ACellWrittenTwiceInAStepComesBackToItsFirstValue) {
    Pas({{Salarii, Brut(7 * U)}});
    // Salarii goes 7, 8, 9 and Sporuri 0, 1, 0. Undo has to give 7, not the 8 in between, and redo
    // has to give 9.
    Pas({{Salarii, Brut(8 * U)},
         {Salarii, Brut(9 * U)},
         {Sporuri, Brut(1 * U)},
         {Sporuri, Brut(0)}});
    EXPECT_EQ(Istoric().NumarAnulari(), 2U);
    Istoric().Anuleaza();
    EXPECT_EQ(Salarii->GetValue(), Brut(7 * U));
    Istoric().Reface();
    EXPECT_EQ(Salarii->GetValue(), Brut(9 * U));
    EXPECT_EQ(Sporuri->GetValue(), Brut(0));
}

TEST_F(Anulari, OnlyWritesInsideAStepThatChangeSomethingAreRecorded) {
    Salarii->SetValue(Brut(5 * U)); // loading, import: outside any step
    Pas({{Sporuri, Brut(0)}});      // nothing changed
    Pas({});
    EXPECT_FALSE(Istoric().PoateAnula());

    // A nested step joins the outer one: one user action, one undo.
    {
        const TPasDeAnulare exterior(Istoric());
        Pas({{Salarii, Brut(6 * U)}});
        // Written after the inner step has ended but before the outer one has, so it must still
        // join the same undo.
        Sporuri->SetValue(Brut(2 * U));
    }
    EXPECT_EQ(Istoric().NumarAnulari(), 1U);
    Istoric().Anuleaza();
    // Undo goes back to 5, the value of the unrecorded write, and not to the empty cell's 0.
    EXPECT_EQ(Salarii->GetValue(), Brut(5 * U));
    EXPECT_EQ(Sporuri->GetValue(), Brut(0));
}

TEST_F(Anulari, ANewStepAfterUndoDropsTheRedoList) {
    Pas({{Salarii, Brut(U)}});
    Istoric().Anuleaza();
    ASSERT_TRUE(Istoric().PoateReface());
    Pas({{Sporuri, Brut(U)}});
    EXPECT_FALSE(Istoric().PoateReface());
    EXPECT_EQ(Salarii->GetValue(), Brut(0));
}

TEST_F(Anulari, KeepsTheNewestStepsOnly) {
    // Five steps more than the limit push out steps 1 to 5. The oldest step kept is the sixth,
    // which wrote 6 over 5, so undoing everything stops at 5.
    for (std::size_t i = 1; i <= TIstoricAnulari::kPasiMaxim + 5; ++i) {
        Pas({{Salarii, Brut(i * U)}});
    }
    EXPECT_EQ(Istoric().NumarAnulari(), TIstoricAnulari::kPasiMaxim);
    while (Istoric().Anuleaza()) {
    }
    EXPECT_EQ(Salarii->GetValue(), Brut(5 * U));
}

TEST_F(Anulari, ACellWhoseRowIsGoneIsSkipped) {
    TTabelDate& t = *Banca.ListaUnitati[0].ListaTabele.TabCuId("L/5102/03");
    TLinieDate& linie = t.ListaLinii.Add(std::make_unique<TLinieDate>(&t, "9", "", 2));
    {
        // One step holds a cell that will vanish and one that stays; undo must pass over the first
        // and still restore the second.
        const TPasDeAnulare pas(Istoric());
        linie.Celule[0]->SetValue(Brut(3 * U));
        Salarii->SetValue(Brut(4 * U));
    }
    linie.Celule.clear(); // the row's cells are gone
    ASSERT_TRUE(Istoric().Anuleaza());
    EXPECT_EQ(Salarii->GetValue(), Brut(0));
}
