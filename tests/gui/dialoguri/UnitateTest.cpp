// The unit windows: "Unitate" of "Adauga unitate" and "Configurare unitate".

#include "gui/dialoguri/CfgUnitate.h"
#include "gui/dialoguri/ComenziDialoguri.h"
#include "gui/dialoguri/Comun.h"
#include "gui/dialoguri/EdUnitate.h"

#include "DialogScriptat.h"
#include "dialoguri/Modal.h"
#include "engine/BancaDeDate.h"
#include "monthly/ConfiguratorLunar.h"

#include <QLineEdit>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace dds;
using dds::teste::CuDialog;
using dds::teste::PeFereastraModala;
using dds::teste::RuleazaComanda;
using dds::teste::UnitateCurentaNoua;

namespace {

using EdUnitate = CuDialog;

// Types a name, confirms and hands back the new unit. The window is destroyed on return, but the
// reference outlives it because the unit sits in the bank's list, as the address check in the next
// test shows.
TUnitate& Adauga(IDialog& dialog, TBancaDeDate& banca, const QString& denumire) {
    TEdUnitate fereastra(dialog, banca);
    fereastra.Denumire()->setText(denumire);
    fereastra.Ok();
    EXPECT_EQ(fereastra.result(), QDialog::Accepted);
    EXPECT_NE(fereastra.UnitateAdaugata(), nullptr);
    return *fereastra.UnitateAdaugata();
}

} // namespace

// Each field gets a different text, so two values written to each other's member would be noticed.
TEST_F(EdUnitate, OkAddsTheTypedUnitWithTheFirstFreeCode) {
    TBancaDeDate banca;
    TEdUnitate fereastra(*D, banca);
    fereastra.Denumire()->setText(QStringLiteral("Şcoala Gimnazială nr. 1"));
    fereastra.CodFiscal()->setText("13548146");
    fereastra.CodCaen()->setText("8520");
    fereastra.Antet(1)->setText("Judetul X");
    fereastra.Antet(2)->setText("Comuna Y");
    fereastra.Antet(3)->setText("Str. Z nr. 1");
    fereastra.NumeDirector()->setText("Ion Director");
    fereastra.NumeContabil()->setText("Ana Contabil");
    fereastra.Ok();

    // Stops the test on a wrong count, because the next line indexes the list.
    ASSERT_EQ(banca.ListaUnitati.Count(), 1u);
    const TUnitate& u = banca.ListaUnitati[0];
    // The window gives the address of the unit inside the bank, not of a copy of its own.
    EXPECT_EQ(fereastra.UnitateAdaugata(), &u);
    EXPECT_EQ(fereastra.result(), QDialog::Accepted);
    // With no units in the bank the first free code is zero, written with four digits.
    EXPECT_EQ(u.Cod, "0000");
    EXPECT_EQ(u.Denumire, "Şcoala Gimnazială nr. 1"); // kept as UTF-8
    EXPECT_EQ(u.CodFiscal, "13548146");
    EXPECT_EQ(u.CodCaen, "8520");
    EXPECT_EQ(u.Antet1, "Judetul X");
    EXPECT_EQ(u.Antet2, "Comuna Y");
    EXPECT_EQ(u.Antet3, "Str. Z nr. 1");
    EXPECT_EQ(u.NumeDirector, "Ion Director");
    EXPECT_EQ(u.NumeContabil, "Ana Contabil");
    EXPECT_EQ(u.BancaDate, &banca);
    // The new unit must be saved like any other change.
    EXPECT_TRUE(banca.Modificat());
    EXPECT_TRUE(D->Mesaje.empty());
}

// The code is the lowest free number, not the count of units. With 0000, 0001 and 0003 taken, "C"
// gets 0002 although three units exist, and "D" passes over 0003 and gets 0004.
TEST_F(EdUnitate, CodesCountUpAndTheFirstGapIsReused) {
    TBancaDeDate banca;
    EXPECT_EQ(Adauga(*D, banca, "A").Cod, "0000");
    EXPECT_EQ(Adauga(*D, banca, "B").Cod, "0001");
    // This unit goes into the list directly, not through the window, so it keeps the code set here
    // and leaves 0002 free.
    auto straina = std::make_unique<TUnitate>(&banca);
    straina->Cod = "0003";
    banca.ListaUnitati.Add(std::move(straina));
    EXPECT_EQ(Adauga(*D, banca, "C").Cod, "0002");
    EXPECT_EQ(Adauga(*D, banca, "D").Cod, "0004");
    EXPECT_EQ(banca.ListaUnitati.Count(), 5u);
}

TEST_F(EdUnitate, RenuntAddsNothing) {
    TBancaDeDate banca;
    TEdUnitate fereastra(*D, banca);
    fereastra.Denumire()->setText("A");
    fereastra.reject();
    EXPECT_EQ(banca.ListaUnitati.Count(), 0u);
    EXPECT_EQ(fereastra.UnitateAdaugata(), nullptr);
    // A fresh bank is unmodified, so a flag raised here could come only from the cancelled window.
    EXPECT_FALSE(banca.Modificat());
}

// The lambdas act on the window while ArataAdaugaUnitate is still running, so each must end by
// closing it. The blocks end the life of one helper before the next is set up.
TEST_F(EdUnitate, ArataAdaugaUnitateTellsWhetherAUnitWasAdded) {
    TDocument document;
    TBancaDeDate& banca = document.Banca();
    {
        PeFereastraModala<TEdUnitate> renunt([](TEdUnitate& f) { f.reject(); });
        EXPECT_FALSE(ArataAdaugaUnitate(document, nullptr));
        EXPECT_EQ(renunt.Deschise(), 1);
    }
    EXPECT_EQ(banca.ListaUnitati.Count(), 0u);
    {
        PeFereastraModala<TEdUnitate> ok([](TEdUnitate& f) {
            f.Denumire()->setText("Primaria");
            f.Ok();
        });
        EXPECT_TRUE(ArataAdaugaUnitate(document, nullptr));
        EXPECT_EQ(ok.Deschise(), 1);
    }
    ASSERT_EQ(banca.ListaUnitati.Count(), 1u);
    EXPECT_EQ(banca.ListaUnitati[0].Denumire, "Primaria");
}

// ---- "Configurare unitate" ----

namespace {

// The unit here is owned by the fixture and is not in the bank's list; it knows the bank only by
// the pointer given at construction. Its starting values differ from each other, so a field tied
// to the wrong member shows a wrong text.
class CfgUnitate : public CuDialog {
protected:
    CfgUnitate() : U(std::make_unique<TUnitate>(&Banca)) {
        U->CodFiscal = "1";
        U->Antet1 = "a1";
        U->Antet2 = "a2";
        U->Antet3 = "a3";
        U->NumeIntocmit = "i";
        U->Telefon = "t";
        U->Ordonator1 = "o1";
        U->Ordonator2 = "o2";
        U->Denumire = "Scoala";
    }

    // The seven fields with their unit member, in the window's order.
    std::vector<std::pair<QLineEdit*, std::string*>> Campuri(TCfgUnitate& f) {
        // The pairs hold plain pointers into the window and the unit, so they are good only while
        // both live. Antet3 is not among them, and Denumire is checked apart.
        return {{f.CodFiscal(), &U->CodFiscal},  {f.Antet1(), &U->Antet1},
                {f.Antet2(), &U->Antet2},        {f.NumeIntocmit(), &U->NumeIntocmit},
                {f.Telefon(), &U->Telefon},      {f.Ordonator1(), &U->Ordonator1},
                {f.Ordonator2(), &U->Ordonator2}};
    }

    // Declared before U, so it is built first and destroyed last: the unit keeps a pointer to it.
    TBancaDeDate Banca;
    std::unique_ptr<TUnitate> U;
};

} // namespace

TEST_F(CfgUnitate, ShowsTheUnitsValuesAndOkWritesAllSeven) {
    TCfgUnitate fereastra(*D, *U);
    // These values follow the order of Campuri, since the loop compares them by index.
    const std::vector<std::string> vechi = {"1", "a1", "a2", "i", "t", "o1", "o2"};
    const auto campuri = Campuri(fereastra);
    for (std::size_t i = 0; i < campuri.size(); ++i) {
        EXPECT_EQ(campuri[i].first->text().toStdString(), vechi[i]) << i;
        campuri[i].first->setText(QStringLiteral("nou %1").arg(i));
    }
    fereastra.Ok();
    EXPECT_EQ(fereastra.result(), QDialog::Accepted);
    for (std::size_t i = 0; i < campuri.size(); ++i) {
        EXPECT_EQ(*campuri[i].second, "nou " + std::to_string(i)) << i;
    }
    // Antet3 has no pair in Campuri, so Ok must leave it as it was.
    EXPECT_EQ(U->Antet3, "a3");
    EXPECT_EQ(U->Denumire, "Scoala");
    EXPECT_TRUE(Banca.Modificat());
}

TEST_F(CfgUnitate, RenuntWritesNothing) {
    TCfgUnitate fereastra(*D, *U);
    for (const auto& [camp, membru] : Campuri(fereastra)) {
        camp->setText("schimbat");
    }
    fereastra.reject();
    // The first, a middle and the last of the seven stand for the rest.
    EXPECT_EQ(U->CodFiscal, "1");
    EXPECT_EQ(U->NumeIntocmit, "i");
    EXPECT_EQ(U->Ordonator2, "o2");
    EXPECT_FALSE(Banca.Modificat());
}

TEST_F(CfgUnitate, TheMenuCommandEditsTheCurrentUnitAndNothingWithoutOne) {
    QWidget principala;
    TDocument document;
    InregistreazaComenziDialoguri(document, &principala);
    // Without a current unit no window opens and the count is 0. The lambda would close one if it
    // did open.
    EXPECT_EQ(RuleazaComanda<TCfgUnitate>(document, &TComenziLunare::InformatiiUnitate,
                                          [](TCfgUnitate& f) { f.reject(); }),
              0);

    TUnitate& unitate = UnitateCurentaNoua(document.Banca());
    EXPECT_EQ(RuleazaComanda<TCfgUnitate>(document, &TComenziLunare::InformatiiUnitate,
                                          [&](TCfgUnitate& f) {
                                              // The window must hang from the main window given
                                              // when the commands were registered.
                                              EXPECT_EQ(f.parentWidget(), &principala);
                                              f.Telefon()->setText("0200 123 456");
                                              f.Ok();
                                          }),
              1);
    EXPECT_EQ(unitate.Telefon, "0200 123 456");
}

// A unit without a name would make a menu without a caption: both windows refuse it, say why,
// stay open and change nothing; a name typed after the refusal is taken.
TEST_F(EdUnitate, AnEmptyNameIsRefusedWithItsMessage) {
    TBancaDeDate banca;
    // Spaces alone count as an empty name, so the name is trimmed before it is judged.
    for (const char* gol : {"", "   "}) {
        // The bank is shared by both passes: it holds no unit before the first and one before the
        // second.
        const std::size_t inainte = banca.ListaUnitati.Count();
        TEdUnitate fereastra(*D, banca);
        fereastra.Denumire()->setText(QString::fromLatin1(gol));
        fereastra.Ok();
        EXPECT_NE(fereastra.result(), QDialog::Accepted);
        EXPECT_EQ(fereastra.UnitateAdaugata(), nullptr);
        EXPECT_EQ(banca.ListaUnitati.Count(), inainte);
        // The same window is used after the refusal. The outer spaces are dropped, and the unit is
        // stored as "Primaria".
        fereastra.Denumire()->setText(QStringLiteral("  Primaria  "));
        fereastra.Ok();
        EXPECT_EQ(fereastra.result(), QDialog::Accepted);
    }
    // One refusal in each of the two passes gives two messages; the accepted names add none.
    ASSERT_EQ(D->Mesaje.size(), 2u);
    EXPECT_EQ(D->Mesaje[0].Text, kDenumireUnitateGoala);
    EXPECT_EQ(D->Mesaje[0].Tip, TTipMesaj::Eroare);
    ASSERT_EQ(banca.ListaUnitati.Count(), 2u);
    EXPECT_EQ(banca.ListaUnitati[0].Denumire, "Primaria");
}

// The refusal covers the whole window: the phone typed beside the empty name must not reach the
// unit either. It stays in its field, though, and is written by the second Ok together with the
// corrected name.
TEST_F(CfgUnitate, TheNameIsEditedAndAnEmptyOneIsRefused) {
    TCfgUnitate fereastra(*D, *U);
    EXPECT_EQ(fereastra.Denumire()->text(), QStringLiteral("Scoala"));
    fereastra.Denumire()->setText(QString());
    fereastra.Telefon()->setText("nou");
    fereastra.Ok();
    EXPECT_NE(fereastra.result(), QDialog::Accepted);
    ASSERT_EQ(D->Mesaje.size(), 1u);
    EXPECT_EQ(D->Mesaje[0].Text, kDenumireUnitateGoala);
    EXPECT_EQ(U->Denumire, "Scoala");
    EXPECT_EQ(U->Telefon, "t");
    EXPECT_FALSE(Banca.Modificat());

    fereastra.Denumire()->setText(QStringLiteral("Scoala Gimnaziala"));
    fereastra.Ok();
    EXPECT_EQ(fereastra.result(), QDialog::Accepted);
    EXPECT_EQ(U->Denumire, "Scoala Gimnaziala");
    EXPECT_EQ(U->Telefon, "nou");
    EXPECT_TRUE(Banca.Modificat());
}
