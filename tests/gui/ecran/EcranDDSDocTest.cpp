/*
 * Drives the table screen with made-up key and mouse events, menu actions and scripted answers,
 * then checks both what the grid shows and what the bank holds. The fixture builds a bank with one
 * reporting unit, generates its tables and creates the screen, after which a test loads either a
 * real annex or a small definition of its own. The bank is read and written through formulas
 * compiled apart from the screen, so a display error cannot hide a wrong figure. Saves are counted
 * by the fixture, while the scripted dialog keeps the questions and messages. Undo works on the
 * bank's history, so the screen is refreshed after it.
 */
#include "gui/ecran/EcranDDSDoc.h"

#include "DialogScriptat.h"
#include "baza/Eroare.h"
#include "classifications/BibliotecaClasificatii.h"
#include "classifications/FurnizorClasificatii.h"
#include "classifications/SincronizareClasificatii.h"
#include "ecran/DXBLink.h"
#include "ecran/Grila.h"
#include "engine/BancaDeDate.h"
#include "engine/ListaElemConfig.h"
#include "engine/Unitate.h"
#include "formula/Compilator.h"
#include "gui/ecran/FormatPoza.h"
#include "gui/ecran/InformatiiFormula.h"
#include "gui/ecran/ListeDocument.h"
#include "gui/grila/GrilaWidget.h"
#include "gui/grila/ModelGrila.h"
#include "monthly/Anexe.h"
#include "monthly/ConfiguratorLunar.h"

#include "FisiereTest.h"
#include "SumeTest.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace dds {
namespace {

using test::Brut;
using test::U;

// Sends the press and the release at once, without the event loop, so their effect can be checked
// on return. The widget must survive the press, even one that closes an editor, because the
// release goes to the same pointer.
void Apasa(QWidget* w, Qt::Key tasta, const QString& text = {}) {
    QKeyEvent apasare(QEvent::KeyPress, tasta, Qt::NoModifier, text);
    QApplication::sendEvent(w, &apasare);
    QKeyEvent eliberare(QEvent::KeyRelease, tasta, Qt::NoModifier, text);
    QApplication::sendEvent(w, &eliberare);
}

// Qt's key codes for letters and digits are those of the upper-case characters, so "a" is sent as
// Key_A with the text "a". Every character goes to the same widget: once the first one opens an
// editor, the rest must be sent to that editor.
void Scrie(QWidget* w, const QString& text) {
    for (const QChar c : text) {
        Apasa(w, static_cast<Qt::Key>(c.toUpper().unicode()), QString(c));
    }
}

// A click of the left button, as the mouse sends it.
void Clic(QWidget* w, QPoint loc) {
    const QPointF global = w->mapToGlobal(QPointF(loc));
    QMouseEvent apasare(QEvent::MouseButtonPress, QPointF(loc), global, Qt::LeftButton,
                        Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &apasare);
    // The release names the left button as its cause but reports no button held, since that is the
    // state after the event.
    QMouseEvent eliberare(QEvent::MouseButtonRelease, QPointF(loc), global, Qt::LeftButton,
                          Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &eliberare);
}

// The payments of line x in month mm of the paragraph 02/51.02.01 of the current unit.
std::string L(const std::string& x, const std::string& mm = "03") {
    // L("100101") gives "{100101/LUNA@L/02510201/03@.}". The month is a two-digit text, and March
    // is the default because the tests load that month.
    return "{" + x + "/LUNA@L/02510201/" + mm + "@.}";
}

// A unit reporting on 02/51.02.01 with its generated tables, and a table screen on it, in the
// Romanian number form.
class EcranDDSDocTest : public teste::CuDialog {
protected:
    // The order matters: the base prepares the dialog the screen is given, the unit has its items
    // before its tables are generated, and the folder and the locale are in place before the
    // screen exists.
    void SetUp() override {
        CuDialog::SetUp();
        // A program folder without the classification library: items are shown by their codes
        // unless a test brings the library.
        DosarProgramGol = teste::DosarTemporar("dds-ecran");
        setenv("DDS_PROGRAM_DIR", DosarProgramGol.c_str(), 1);
        // A QLocale built without arguments is a copy of the current default, kept so that
        // TearDown can put it back.
        LocaleVechi = QLocale();
        QLocale::setDefault(QLocale(QLocale::Romanian, QLocale::Romania));
        auto u = std::make_unique<TUnitate>(&Banca);
        u->Cod = "U1";
        u->Denumire = "Unitatea U1";
        u->ListaConfig.ByGUID(kConfigCF).Config = {"02/51.02.01"};
        // The bank's list owns the unit from here on; the fixture keeps a plain pointer to it.
        Unitate = &Banca.ListaUnitati.Add(std::move(u));
        Lunar.GenereazaTabele(Banca, *Unitate);
        Banca.UnitateImplicita = Unitate;
        Ecran = std::make_unique<TEcranDDSDoc>(*D);
        // Counts the saves the screen asks for, so tests can tell one save per change from none or
        // several.
        Ecran->OnActiveSave = [this] {
            ++Salvari;
        };
        Ecran->resize(900, 600);
    }

    // The screen goes first, while the bank and the entry it was loaded from still exist. The
    // locale and the environment variable belong to the whole process, so they are put back for
    // the tests that follow.
    void TearDown() override {
        Ecran.reset();
        QLocale::setDefault(LocaleVechi);
        unsetenv("DDS_PROGRAM_DIR");
        std::error_code ec;
        // With an error code the removal does not throw, so a folder that cannot be deleted does
        // not fail the test.
        std::filesystem::remove_all(DosarProgramGol, ec);
        CuDialog::TearDown();
    }

    // Annex 2 of March.
    void IncarcaAnexa2() {
        // Kept in the fixture, because some tests build further definitions from the same entry.
        Intrare = std::make_unique<TPerCapitol>(TCheieIntrare{Unitate, Luna(3), "02/51.02.01"},
                                                &Clasificatii);
        Ecran->LoadDoc(DefinitieAnexa(*Intrare, TTipAnexa::Anexa2), std::make_unique<TDXBLink>(),
                       Banca);
        Ecran->show();
    }

    // A small definition: "Denumire" (text), "Luna" (amount), "Bifa" (check); each line a text,
    // an amount formula and a check formula.
    void IncarcaMica(const std::vector<std::array<std::string, 4>>& linii,
                     const std::string& poza = {}) {
        // The three columns match the last three strings of each line; the first string is the
        // line's code and has no column.
        TTabelGUI def;
        def.AdaugaColoana("Denumire", 200, TTipDeDateGui::tgText);
        def.AdaugaColoana("Luna", 100, TTipDeDateGui::tgCifre);
        def.AdaugaColoana("Bifa", 40, TTipDeDateGui::tgIntegerBoolean);
        def.NumeBinPoza = poza;
        Incarca(def, linii);
    }
    // Each line: its code, then its values, one per column of `def`.
    void Incarca(TTabelGUI& def, const std::vector<std::array<std::string, 4>>& linii) {
        for (const auto& l : linii) {
            TLinieTabelGui& linie = def.AdaugaLinie();
            linie.CodLinie = l[0];
            // Values are matched to columns by position, so a definition loaded this way needs
            // three columns.
            linie.Valori = {l[1], l[2], l[3]};
        }
        Ecran->LoadDoc(def, std::make_unique<TDXBLink>(), Banca);
        Ecran->show();
    }

    // Gives the index of the first line with this code, written as the screen keeps it, without
    // dots. A missing code fails the test but returns 0, so later checks may then speak of the
    // wrong line.
    int Rand(const std::string& cod) const {
        for (int i = 0; i < Ecran->Ecran().NumarLinii(); ++i) {
            if (Ecran->Ecran().CodLinie(i) == cod) {
                return i;
            }
        }
        ADD_FAILURE() << "no line " << cod;
        return 0;
    }
    // Reads the text the view would draw, with separators and decimals already applied.
    QString Text(int linie, int col) const {
        QAbstractItemModel* m = Ecran->Grila()->Model();
        return m->data(m->index(linie, col)).toString();
    }
    // Compiles the formula anew and asks the bank, not the screen. It takes whole expressions as
    // well as single references.
    Currency V(const std::string& ref) {
        return CompileazaFormula(Banca, ref, "test", false)->GetValue();
    }
    // Writes straight to the bank: no undo step is recorded and no save is counted, which later
    // tests rely on when they count both.
    void Pune(const std::string& ref, Currency v) {
        CompileazaFormula(Banca, ref, "test", false)->SetValue(v);
    }

    // Types a figure into a cell through the grid, as the user does.
    void Tasteaza(int linie, int col, const QString& text) {
        // The first character goes to the grid and opens the editor, the rest go to the editor,
        // and Return confirms. For "1250" the grid gets "1" and the editor "250". The text must
        // not be empty, and the figure must be one the cell accepts, since the editor is expected
        // to close.
        Ecran->Grila()->SeteazaCelulaCurenta(linie, col);
        QWidget* vedere = Ecran->Grila()->Vedere();
        Apasa(vedere, static_cast<Qt::Key>(text.front().unicode()), text.left(1));
        ASSERT_TRUE(Ecran->Grila()->EditorDeschis());
        Scrie(Ecran->Grila()->Editor(), text.mid(1));
        Apasa(Ecran->Grila()->Editor(), Qt::Key_Return);
        EXPECT_FALSE(Ecran->Grila()->EditorDeschis());
    }

    // The windows are found as children of the screen. One that was closed can still be found
    // until its deferred deletion has run, so tests that look again run it first.
    template <typename T> T* Fereastra() const { return Ecran->findChild<T*>(); }

    QLocale LocaleVechi;
    std::filesystem::path DosarProgramGol;
    // Declared before the screen, so it is destroyed after it.
    TBancaDeDate Banca;
    TConfiguratorLunar Lunar;
    // The classification provider that names the items of the entries the tests make.
    TFurnizorClasificatii Clasificatii;
    // Not owned: it points into the bank's list.
    TUnitate* Unitate = nullptr;
    std::unique_ptr<TPerCapitol> Intrare;
    std::unique_ptr<TEcranDDSDoc> Ecran;
    int Salvari = 0;
};

// Column indexes in Annex 2, counted from 0. The program and the month are inputs; the earlier
// months and the total are computed, the total being those months plus the current one.
constexpr int kProgram = 5;
constexpr int kAnterior = 6;
constexpr int kLuna = 7;
constexpr int kTotal = 8;

TEST_F(EcranDDSDocTest, TypedFigureReachesTheBankAndComputedCellsFollow) {
    IncarcaAnexa2();
    const TKvoVirtualGrid& g = Ecran->Grila()->Grila();
    EXPECT_EQ(g.NrColoane(), 9);
    EXPECT_EQ(g.NrColoaneFixe, 0);
    // The header's height is a base of 48 plus what the annex definition adds.
    EXPECT_EQ(g.HeaderHeight, 48 + DefinitieAnexa(*Intrare, TTipAnexa::Anexa2).DeltaInaltimeHeader);
    EXPECT_EQ(g.Coloana(kLuna).Stil(1).Aliniere, TKvoAliniere::taDreapta);

    const int salarii = Rand("100101");
    const int articol = Rand("1001");
    // A January figure belongs to the months before March, so it must appear in the computed
    // column of earlier payments.
    Pune(L("100101", "01"), Brut(100 * U));
    Ecran->Grila()->Reimprospateaza();
    EXPECT_EQ(Text(salarii, kAnterior), "100"); // whole amounts without decimals

    Tasteaza(salarii, kLuna, "1250");
    EXPECT_EQ(V(L("100101")), Brut(1250 * U));
    EXPECT_EQ(Salvari, 1);
    // 100 from January plus the 1250 just typed.
    EXPECT_EQ(Text(salarii, kTotal), "1.350");
    // The article adds its paragraphs, and this is the only one with a figure.
    EXPECT_EQ(Text(articol, kLuna), "1.250");
    EXPECT_EQ(Text(articol, kTotal), "1.350");

    // An amount with decimals brings the decimals back everywhere.
    Tasteaza(salarii, kProgram, "7,5");
    // 7,5 is stored as 75000, so one unit is 10000 in the raw form that Brut takes.
    EXPECT_EQ(V("{100101/AN@A/02510201@.}"), Brut(75000));
    EXPECT_EQ(Salvari, 2);
    EXPECT_EQ(Text(salarii, kTotal), "1.350,00");
    EXPECT_EQ(Text(salarii, kProgram), "7,50");

    // Computed cells, texts: no editor, nothing written.
    for (const auto& [linie, col] : {std::pair{articol, kLuna}, {salarii, kTotal}, {salarii, 3}}) {
        Ecran->Grila()->SeteazaCelulaCurenta(linie, col);
        Apasa(Ecran->Grila()->Vedere(), Qt::Key_Return);
        EXPECT_FALSE(Ecran->Grila()->EditorDeschis());
        // Return and a digit are two ways to open an editor, so both are tried on each cell.
        Apasa(Ecran->Grila()->Vedere(), Qt::Key_4, "4");
        EXPECT_FALSE(Ecran->Grila()->EditorDeschis());
    }
    // Still the two saves of the typed figures.
    EXPECT_EQ(Salvari, 2);
}

TEST_F(EcranDDSDocTest, CellColoursOfComputedAndNegativeCells) {
    IncarcaAnexa2();
    const int salarii = Rand("100101");
    Pune(L("100101"), Brut(-2 * U));
    QAbstractItemModel* m = Ecran->Grila()->Model();
    // Asks the model for the brush the view would paint with, so nothing has to be drawn.
    auto fundal = [&](int linie, int col) {
        return m->index(linie, col).data(Qt::BackgroundRole).value<QBrush>().color();
    };
    EXPECT_EQ(fundal(salarii, kProgram), QColor(Qt::white));
    EXPECT_EQ(fundal(salarii, kAnterior), QColor(243, 250, 220)); // computed
    EXPECT_EQ(fundal(salarii, 3), QColor(243, 250, 220));         // text
    // negative: green and blue lowered by 20, red bold
    EXPECT_EQ(fundal(salarii, kLuna), QColor(255, 235, 235));
    // The total is also -2, so both rules meet: the computed colour 243, 250, 220 loses 20 of
    // green and of blue.
    EXPECT_EQ(fundal(salarii, kTotal), QColor(243, 230, 200));
    const QFont font = m->index(salarii, kLuna).data(Qt::FontRole).value<QFont>();
    EXPECT_TRUE(font.bold());
    EXPECT_EQ(m->index(salarii, kLuna).data(Qt::ForegroundRole).value<QBrush>().color(),
              QColor(Qt::red));
    EXPECT_EQ(Text(salarii, kLuna), "-2");
    // A selected computed cell keeps the look of the selection.
    EXPECT_EQ(m->index(salarii, kTotal).data(TModelGrila::RolFundalSelectat).value<QColor>(),
              QColor(0, 120, 215));
}

// A check cell is an amount shown as a mark: zero is a blank, anything else an "X". A click on an
// input switches between 0 and one whole unit.
TEST_F(EcranDDSDocTest, CheckCellsToggleOnClickOnlyWhenTheyAreInputs) {
    IncarcaMica(
        {{{"A", "intrare", "0", L("100101")}}, {{"B", "calculat", "0", L("100101") + "*2"}}});
    QTableView* v = Ecran->Grila()->Vedere();
    auto clic = [&](int linie) {
        // Clicks go to the viewport, since that is where a table view receives the mouse and what
        // visualRect measures from.
        Clic(v->viewport(), v->visualRect(v->model()->index(linie, 2)).center());
    };
    EXPECT_EQ(Text(0, 2), " ");
    clic(0);
    EXPECT_EQ(V(L("100101")), Brut(U));
    EXPECT_EQ(Text(0, 2), "X");
    // The computed check is twice the first one, so it holds 2 and is marked too.
    EXPECT_EQ(Text(1, 2), "X");
    clic(1); // computed: nothing
    EXPECT_EQ(V(L("100101")), Brut(U));
    clic(0);
    EXPECT_EQ(V(L("100101")), Brut(0));
    EXPECT_EQ(Text(0, 2), " ");
    // The keyboard toggles too, without an editor.
    Ecran->Grila()->SeteazaCelulaCurenta(0, 2);
    Apasa(v, Qt::Key_Return);
    EXPECT_FALSE(Ecran->Grila()->EditorDeschis());
    EXPECT_EQ(V(L("100101")), Brut(U));
    // Clicks elsewhere change nothing.
    Clic(v->viewport(), v->visualRect(v->model()->index(0, 1)).center());
    EXPECT_EQ(V(L("100101")), Brut(U));
    EXPECT_TRUE(D->Mesaje.empty());
}

TEST_F(EcranDDSDocTest, ExplanationButtonFollowsTheCurrentCell) {
    IncarcaAnexa2();
    const int salarii = Rand("100101");
    QPushButton* buton = Ecran->ButonExplicatii();
    EXPECT_EQ(buton->text(), "Explicatii formula");
    struct Caz {
        int col;
        bool activ;
    };
    // The button is on only for computed amounts, not for inputs or texts. The cases alternate, so
    // each one needs a real change of the button.
    for (const Caz c : {Caz{kLuna, false}, Caz{kTotal, true}, Caz{3, false}, Caz{kAnterior, true},
                        Caz{kProgram, false}}) {
        Ecran->Grila()->SeteazaCelulaCurenta(salarii, c.col);
        Ecran->ActualizeazaButonExplicatii();
        EXPECT_EQ(buton->isEnabled(), c.activ) << c.col;
    }
    // A key released in the grid refreshes it.
    Ecran->Grila()->SeteazaCelulaCurenta(salarii, kTotal);
    Ecran->ActualizeazaButonExplicatii();
    // Moves through the selection model, not through the grid's own method, so that the key
    // release below is what has to refresh the button left on by the total.
    Ecran->Grila()->Vedere()->selectionModel()->setCurrentIndex(
        Ecran->Grila()->Model()->index(salarii, kLuna), QItemSelectionModel::ClearAndSelect);
    QKeyEvent eliberare(QEvent::KeyRelease, Qt::Key_Left, Qt::NoModifier);
    QApplication::sendEvent(Ecran->Grila()->Vedere(), &eliberare);
    EXPECT_FALSE(buton->isEnabled());
}

TEST_F(EcranDDSDocTest, ExplanationWindowRowsEditsAndNestedWindow) {
    // Line B is the one explained: (10 + 2) * 2 gives the 24,00 expected below.
    IncarcaMica({{{"A", "suma", L("100101") + "+" + L("100102") + "*3", "0"}},
                 {{"B", "paranteze", "(" + L("100101") + "+" + L("100102") + ")*2", "0"}},
                 {{"C", "intrare", L("100101"), "0"}}});
    Pune(L("100101"), Brut(10 * U));
    Pune(L("100102"), Brut(2 * U));
    Ecran->Grila()->SeteazaCelulaCurenta(1, 1);
    Ecran->ButonExplicatii()->click();
    auto* f = Fereastra<TInformatiiFormula>();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), "Informatii formula");
    EXPECT_EQ(f->Rezultat()->text(), "24,00");
    EXPECT_FALSE(f->ButonInapoi()->isVisibleTo(f));
    const TKvoVirtualGrid& g = f->Grila()->Grila();
    EXPECT_EQ(g.Coloana(0).NumeColoana, "Descriere");
    EXPECT_EQ(g.Coloana(0).Width, 400);
    EXPECT_EQ(g.Coloana(1).NumeColoana, "Valoare");
    std::vector<std::string> descrieri;
    for (const TRandExplicatie& r : f->Randuri()) {
        descrieri.push_back(r.Descriere);
    }
    const std::string coloana = ", coloana Plati in luna pentru care se face raportarea";
    // Brackets, the operator and the constant have rows of their own. The two references stand on
    // rows 1 and 2, the rows the edits below use.
    EXPECT_EQ(descrieri,
              (std::vector<std::string>{"(", "+ Luna 03, linia 100101" + coloana,
                                        "+ Luna 03, linia 100102" + coloana, "*", "2", ")"}));
    EXPECT_EQ(f->Grila()->Model()->data(f->Grila()->Model()->index(1, 1)).toString(), "10,00");

    // "Explicatii" on a text row asks for a formula.
    f->Grila()->SeteazaCelulaCurenta(0, 0);
    // Row 0 is the opening bracket, so there is no formula to open and no nested window appears.
    f->ButonExplicatii()->click();
    ASSERT_EQ(D->Mesaje.size(), 1u);
    EXPECT_EQ(D->Mesaje[0].Text, "Va rog selectati o formula");
    EXPECT_EQ(f->Urmatoarea(), nullptr);

    // An input row is edited in the window: the cell changes and the result follows.
    f->Grila()->SeteazaCelulaCurenta(1, 1);
    Apasa(f->Grila()->Vedere(), Qt::Key_5, "5");
    ASSERT_TRUE(f->Grila()->EditorDeschis());
    Apasa(f->Grila()->Editor(), Qt::Key_Return);
    EXPECT_EQ(V(L("100101")), Brut(5 * U));
    // The result is worked out again with the new figure: (5 + 2) * 2 = 14.
    EXPECT_EQ(f->Rezultat()->text(), "14,00");
    EXPECT_EQ(Salvari, 1);
    // Enter went down to the next row that takes a figure; the last one has none below.
    EXPECT_EQ(f->Grila()->LinieCurenta(), 2);
    // The first Return opens the editor on the second reference, the next confirms it unchanged.
    // The rows below are the operator, the constant and the bracket, so the cursor stays.
    Apasa(f->Grila()->Vedere(), Qt::Key_Return);
    Apasa(f->Grila()->Editor(), Qt::Key_Return);
    EXPECT_EQ(f->Grila()->LinieCurenta(), 2);
    f->Grila()->SeteazaCelulaCurenta(1, 1);

    // The nested window: "Inapoi" shows this one again.
    f->ButonExplicatii()->click();
    TInformatiiFormula* a2a = f->Urmatoarea();
    ASSERT_NE(a2a, nullptr);
    EXPECT_TRUE(a2a->ButonInapoi()->isVisibleTo(a2a));
    // One window of the chain is shown at a time: the first hides while the nested one is open.
    EXPECT_FALSE(f->isVisible());
    a2a->ButonInapoi()->click();
    EXPECT_TRUE(f->isVisible());
    // Going back also forgets the nested window, so the next "Explicatii" opens a new one.
    EXPECT_EQ(f->Urmatoarea(), nullptr);

    // Closing the nested one otherwise closes both.
    f->ButonExplicatii()->click();
    ASSERT_NE(f->Urmatoarea(), nullptr);
    f->Urmatoarea()->ButonOk()->click();
    EXPECT_FALSE(f->isVisible());
    // Closed windows are deleted by a posted event. It is run here by hand, or the search below
    // could still find them.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Fereastra<TInformatiiFormula>(), nullptr);
}

TEST_F(EcranDDSDocTest, FunctionsWindowListsTheFourFunctionsInOrder) {
    IncarcaAnexa2();
    Ecran->ActiuneListaFunctii()->trigger();
    auto* f = Fereastra<TListaFunctiiDlg>();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), "Lista cu toate functiile cunoscute pentru acest document:");
    ASSERT_EQ(f->Lista()->count(), 4);
    const char* iduri[] = {"data_reff", "ln_cod", "ln_xcod", "zero"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(f->Lista()->item(i)->text(), iduri[i]);
    }
    // The explanation follows the selected row; row 3 is "zero" and row 2 "ln_xcod".
    f->Lista()->setCurrentRow(3);
    EXPECT_EQ(f->Explicatii()->toPlainText(), "Rezultatul este intotdeauna 0 (zero)");
    f->Lista()->setCurrentRow(2);
    EXPECT_EQ(f->Explicatii()->toPlainText(),
              "Exemplu de apel:\nxcod(1, \"10.01.01\", 2)\nCaut prima linie care are scris "
              "\"10.01.01\" in coloana \"1\". Rezultatul va fi citit din coloana \"2\"");
    f->ButonOk()->click();
    EXPECT_FALSE(f->isVisible());
}

TEST_F(EcranDDSDocTest, LineCodesWindowAndItsPrint) {
    // The second line has a blank as its code, so it must be missing from the list.
    IncarcaMica({{{"10.01.01", "Salarii", L("100101"), "0"}}, {{" ", "Titlu", "0", "0"}}});
    Ecran->ActiuneListaCoduri()->trigger();
    auto* f = Fereastra<TListaCoduriDlg>();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), "Lista cu codurile disponibile pentru acest document");
    TGrilaWidget* g = f->Grila();
    ASSERT_EQ(g->Model()->rowCount(), 1);
    EXPECT_EQ(g->Model()->headerData(0, Qt::Horizontal).toString(), "Cod linie");
    EXPECT_EQ(g->Model()->headerData(1, Qt::Horizontal).toString(), "Text din linie");
    // The code is listed without its dots, the form in which the screen keeps it.
    EXPECT_EQ(g->Model()->data(g->Model()->index(0, 0)).toString(), "100101");
    EXPECT_EQ(g->Model()->data(g->Model()->index(0, 1)).toString(), "Salarii");
    g->SeteazaCelulaCurenta(0, 1);
    // The list is for reading: an attempt to start an editor is turned down.
    EXPECT_FALSE(g->IncepeEditarea('x'));

    int tiparite = 0;
    // Takes the place of the printer, so nothing is sent to a real one and the number of lines can
    // be checked.
    g->Grila().Imprimanta = [&](TKvoVirtualGrid& grila, bool) {
        EXPECT_EQ(grila.NrLinii(), 1);
        ++tiparite;
    };
    f->ButonTipareste()->click();
    EXPECT_EQ(tiparite, 1);
}

TEST_F(EcranDDSDocTest, CopyAndPasteThroughTheClipboard) {
    // Covers the kinds of cell a paste meets: a text, an input amount, an input check and a
    // computed amount.
    IncarcaMica(
        {{{"A", "intrare", L("100101"), L("100102")}}, {{"B", "total", L("100101") + "*2", "0"}}});
    Pune(L("100101"), Brut(125 * U / 10));
    Ecran->ActiuneCopiaza()->trigger();
    QClipboard* c = QGuiApplication::clipboard();
    // The copy has a header line, tabs between cells and CRLF after each line. Amounts carry just
    // the decimals they need: 12,5, and 25 for the total.
    EXPECT_EQ(c->text(), "Denumire\tLuna\tBifa\r\nintrare\t12,5\t0\r\ntotal\t25\t0\r\n");

    // Paste, answered "Da": input cells take the figures, the grid shows them.
    c->setText("Denumire\tLuna\tBifa\r\nx\t1.000,5\t1\r\ny\t7\t0\r\n");
    D->Raspunsuri = {TRaspuns::Da};
    Ecran->ActiuneLipeste()->trigger();
    EXPECT_EQ(V(L("100101")), Brut(10005 * U / 10));
    EXPECT_EQ(V(L("100102")), Brut(U));
    // Twice 1000,5, not the pasted 7. The decimals show although this sum is whole, because the
    // line above has some.
    EXPECT_EQ(Text(1, 1), "2.001,00");
    EXPECT_EQ(Text(0, 0), "intrare");

    // Cumulative: adds.
    D->Raspunsuri = {TRaspuns::Da};
    Ecran->ActiuneLipesteCumular()->trigger();
    // 1000,5 already there plus 1000,5 pasted.
    EXPECT_EQ(V(L("100101")), Brut(2001 * U));

    // Refused: the message is shown and nothing changes.
    c->setText("Denumire\tLuna\tBifa\r\nx\tabc\t1\r\ny\t7\t0\r\n");
    // No answer is prepared: the text is checked before the question, so a refused paste asks
    // nothing.
    Ecran->ActiuneLipeste()->trigger();
    ASSERT_EQ(D->Mesaje.size(), 1u);
    EXPECT_EQ(D->Mesaje[0].Text, "Datele din clipboard nu corespund cu tabelul curent(Valoarea nu "
                                 "este numerica la linia 2 si coloana 2)");
    EXPECT_EQ(D->Mesaje[0].Tip, TTipMesaj::Eroare);
    EXPECT_EQ(V(L("100101")), Brut(2001 * U));

    // Clear: no question, input cells only.
    Ecran->ActiuneSterge()->trigger();
    EXPECT_EQ(V(L("100101")), Brut(0));
    EXPECT_EQ(V(L("100102")), Brut(0));
    EXPECT_EQ(Text(1, 1), "0");
    // The two accepted pastes asked; the refused one and the clear did not.
    EXPECT_EQ(D->Intrebari.size(), 2u);
}

TEST_F(EcranDDSDocTest, PrintMenuWithoutPictureAndNonZeroLines) {
    IncarcaMica({{{"A", "unu", L("100101"), "0"}},
                 {{"T", "titlu", "0", "0"}},
                 {{"B", "doi", L("100102"), "0"}}});
    EXPECT_FALSE(Ecran->ActiuneTiparestePoza()->isEnabled());
    std::vector<std::vector<QString>> tiparite;
    std::vector<int> linii;
    // Keeps the line count and the amount column of what would be printed. The grid handed over is
    // read at once, during the call.
    Ecran->Imprimanta = [&](TKvoVirtualGrid& grila, bool) {
        linii.push_back(grila.NrLinii());
        std::vector<QString> texte;
        for (int l = 0; l < grila.NrLinii(); ++l) {
            texte.push_back(QString::fromStdString(grila.GetText(l, 1)));
        }
        tiparite.push_back(texte);
    };
    // All zero: a table without lines.
    Ecran->ActiuneTiparesteFaraZero()->trigger();
    Pune(L("100102"), Brut(3 * U));
    Ecran->ActiuneTiparesteFaraZero()->trigger();
    Ecran->ActiuneTiparesteTot()->trigger();
    // With no figures the non-zero print has no lines. With the 3 in line B it has that one line,
    // the title being left out too, while the full print has all three.
    EXPECT_EQ(linii, (std::vector<int>{0, 1, 3}));
    ASSERT_EQ(tiparite.size(), 3u);
    EXPECT_EQ(tiparite[1], (std::vector<QString>{"3,00"})); // always two decimals
    // The full print keeps the screen's form, whole amounts without decimals, unlike the non-zero
    // print above.
    EXPECT_EQ(tiparite[2], (std::vector<QString>{"0", "0", "3"}));
    EXPECT_EQ(Fereastra<TFormatPozaDlg>(), nullptr);
    EXPECT_TRUE(D->Mesaje.empty());
}

TEST_F(EcranDDSDocTest, PicturePrintIsOfferedWhenThePictureExists) {
    // The process number in the name keeps test runs going on at the same time from sharing the
    // file.
    const std::filesystem::path poza =
        std::filesystem::temp_directory_path() / ("dds-ecran-poza-" + std::to_string(getpid()));
    std::ofstream(poza) << "x";
    IncarcaMica({{{"A", "unu", L("100101"), "0"}}}, poza.string());
    // Removed right after the load: the entry stays enabled, so the file's presence was looked up
    // while loading.
    std::filesystem::remove(poza);
    EXPECT_TRUE(Ecran->ActiuneTiparestePoza()->isEnabled());
    int tabele = 0;
    int poze = 0;
    Ecran->Imprimanta = [&](TKvoVirtualGrid&, bool) {
        ++tabele;
    };

    // Answers the format question by pressing the given button. The closed window's deletion is
    // run before returning, so the next call finds the new window and not this one.
    auto raspunde = [&](QPushButton* (TFormatPozaDlg::*buton)() const) {
        auto* f = Fereastra<TFormatPozaDlg>();
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->windowTitle(), "Format \"poza\"");
        (f->*buton)()->click();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(Fereastra<TFormatPozaDlg>(), nullptr);
    };
    Ecran->ActiuneTiparesteTot()->trigger();
    raspunde(&TFormatPozaDlg::ButonTabel);
    EXPECT_EQ(tabele, 1);
    // Cancelling prints neither the table nor the picture.
    Ecran->ActiuneTiparesteFaraZero()->trigger();
    raspunde(&TFormatPozaDlg::ButonRenunt);
    EXPECT_EQ(tabele, 1);
    EXPECT_TRUE(D->Mesaje.empty());

    // The picture print is not there yet: the user is told.
    Ecran->ActiuneTiparesteTot()->trigger();
    raspunde(&TFormatPozaDlg::ButonPoza);
    ASSERT_EQ(D->Mesaje.size(), 1u);
    EXPECT_EQ(D->Mesaje[0].Text, "Comanda nu este disponibila inca in aceasta versiune");
    // With this handler set the picture print goes to it instead of ending in the message.
    Ecran->TiparirePoza = [&](TEcranDDSDoc& e) {
        EXPECT_EQ(&e, Ecran.get());
        ++poze;
    };
    Ecran->ActiuneTiparesteTot()->trigger();
    raspunde(&TFormatPozaDlg::ButonPoza);
    Ecran->ActiuneTiparestePoza()->trigger();
    // Once through the format window and once from the menu entry itself.
    EXPECT_EQ(poze, 2);
    EXPECT_EQ(tabele, 1);
}

TEST_F(EcranDDSDocTest, CopyMenuEntries) {
    IncarcaAnexa2();
    QStringList texte;
    for (QAction* a : Ecran->MeniuCopiere()->actions()) {
        // An entry that opens a submenu is named by that submenu's title. Separators have no text,
        // hence the empty strings expected here.
        texte << (a->menu() ? a->menu()->title() : a->text());
    }
    EXPECT_EQ(texte, (QStringList{"Copiaza in clipboard", "Copiaza din clipboard",
                                  "Copiaza din clipboard CUMULAR", "Sterge datele din tabel",
                                  "Export in format Excel (.xlsx)", "", "Operatiuni \"ZAV\""}));
    // The keys of the menus, shown beside their entries.
    EXPECT_EQ(Ecran->ActiuneExportExcel()->shortcut(), QKeySequence("Ctrl+Alt+E"));
    EXPECT_EQ(Ecran->ActiuneTiparesteTot()->shortcut(), QKeySequence::Print);
    EXPECT_EQ(Ecran->ActiuneListaFunctii()->text(), "Lista cu functiile disponibile");
    EXPECT_EQ(Ecran->ActiuneListaCoduri()->text(),
              "Lista cu codurile disponibile pt tabelul curent");
    QStringList tiparire;
    for (QAction* a : Ecran->MeniuTiparire()->actions()) {
        tiparire << a->text();
    }
    EXPECT_EQ(tiparire, (QStringList{"Tipareste toate liniile", "Tipareste numai liniile fara zero",
                                     "Tipareste \"poza\"", "", "Verifica raportul"}));
}

// Once the links are cut, the bank's 4 is no longer shown, the former input opens no editor and
// the clear does not write. The figure must survive in the bank.
TEST_F(EcranDDSDocTest, CutLinksReachTheBankNoMore) {
    IncarcaMica({{{"A", "unu", L("100101"), "0"}}});
    Pune(L("100101"), Brut(4 * U));
    Ecran->StergeLegaturi();
    EXPECT_EQ(Text(0, 1), "0");
    Ecran->Grila()->SeteazaCelulaCurenta(0, 1);
    Apasa(Ecran->Grila()->Vedere(), Qt::Key_Return);
    EXPECT_FALSE(Ecran->Grila()->EditorDeschis());
    Ecran->ActiuneSterge()->trigger();
    EXPECT_EQ(V(L("100101")), Brut(4 * U));
}

TEST_F(EcranDDSDocTest, FailedLoadShowsNothingAndTellsWhy) {
    TTabelGUI def;
    def.AdaugaColoana("Luna", 100, TTipDeDateGui::tgCifre);
    // The reference names a line that does not exist, so the formula cannot be compiled and the
    // load has to throw.
    def.AdaugaLinie().Valori = {"{nimic/LUNA@L/02510201/03@.}"};
    EXPECT_THROW(Ecran->LoadDoc(def, std::make_unique<TDXBLink>(), Banca), Eroare);
    EXPECT_EQ(Ecran->Grila()->Model()->rowCount(), 0);
}

// ---- undo, keys, header ----

// Undoes (or redoes) the last step of the bank's history as the main window does.
bool Anuleaza(TBancaDeDate& banca, TEcranDDSDoc& ecran, bool reface = false) {
    // Tells whether there was a step to take. The history changes only the bank, so the screen is
    // refreshed afterwards to show it.
    const bool aplicat = reface ? banca.Anulari.Reface() : banca.Anulari.Anuleaza();
    ecran.Reimprospateaza();
    return aplicat;
}

TEST_F(EcranDDSDocTest, EveryChangeFromTheScreenIsOneUndoStep) {
    IncarcaMica({{{"A", "intrare", L("100101"), L("100102")}},
                 {{"B", "a doua", L("100103"), "0"}},
                 {{"C", "total", L("100101") + "+" + L("100103"), "0"}}});
    Pune(L("100101"), Brut(3 * U)); // outside any step: stays through every undo
    QTableView* v = Ecran->Grila()->Vedere();
    // The steps run in this order on the same bank and build on each other, so each must change at
    // least one of the three watched figures.
    const std::vector<std::pair<const char*, std::function<void()>>> pasi = {
        {"typed figure",
         [&] {
             Tasteaza(0, 1, "1250");
         }},
        {"check toggled by Enter",
         [&] {
             Ecran->Grila()->SeteazaCelulaCurenta(0, 2);
             Apasa(v, Qt::Key_Return);
         }},
        {"paste",
         [&] {
             // Sets 100101 to 7, unchecks 100102 and sets 100103 to 8. The 9 falls on the computed
             // total and is ignored.
             QGuiApplication::clipboard()->setText("Denumire\tLuna\tBifa\r\nx\t7\t0\r\ny\t8\t0\r\n"
                                                   "z\t9\t0\r\n");
             D->Raspunsuri = {TRaspuns::Da};
             Ecran->ActiuneLipeste()->trigger();
         }},
        {"explanation row",
         [&] {
             // Opens the explanation of the total and types 4 into one of its rows, so an edit
             // made in another window must also enter the bank's history.
             Ecran->Grila()->SeteazaCelulaCurenta(2, 1);
             Ecran->ButonExplicatii()->click();
             auto* f = Fereastra<TInformatiiFormula>();
             ASSERT_NE(f, nullptr);
             f->Grila()->SeteazaCelulaCurenta(1, 1);
             Apasa(f->Grila()->Vedere(), Qt::Key_4, "4");
             Apasa(f->Grila()->Editor(), Qt::Key_Return);
             f->ButonOk()->click();
         }},
        {"Delete",
         [&] {
             // Clears 100103, which the steps before have left with a figure.
             Ecran->Grila()->SeteazaCelulaCurenta(1, 1);
             Apasa(v, Qt::Key_Delete);
         }},
    };
    const std::vector<std::string> celule = {L("100101"), L("100102"), L("100103")};
    auto stare = [&] {
        std::vector<Currency> valori;
        for (const std::string& c : celule) {
            valori.push_back(V(c));
        }
        return valori;
    };
    std::vector<std::vector<Currency>> inainte;
    for (const auto& [nume, pas] : pasi) {
        inainte.push_back(stare());
        // Both checks are needed: the count shows that exactly one step was recorded, the state
        // that the step did something.
        const std::size_t numar = Banca.Anulari.NumarAnulari();
        pas();
        EXPECT_EQ(Banca.Anulari.NumarAnulari(), numar + 1) << nume;
        EXPECT_NE(stare(), inainte.back()) << nume;
    }
    const std::vector<Currency> dupa = stare();
    // Counts down from the last step to 0. The test comes before the decrement, so the unsigned
    // index is not used after passing zero.
    for (std::size_t i = pasi.size(); i-- > 0;) {
        ASSERT_TRUE(Anuleaza(Banca, *Ecran)) << pasi[i].first;
        EXPECT_EQ(stare(), inainte[i]) << pasi[i].first;
    }
    // The 3 put in before the steps is left, and 100103 is back to zero.
    EXPECT_EQ(Text(2, 1), "3");
    // Redo goes in the original order and must end in the state reached before the undos.
    for (std::size_t i = 0; i < pasi.size(); ++i) {
        ASSERT_TRUE(Anuleaza(Banca, *Ecran, true)) << pasi[i].first;
    }
    EXPECT_EQ(stare(), dupa);
    EXPECT_TRUE(D->Mesaje.empty());
}

TEST_F(EcranDDSDocTest, ClearedTableComesBackWholeWithOneUndo) {
    IncarcaAnexa2();
    // Three inputs of the March annex and one January figure, which the annex only shows. 75 * U /
    // 2 is 37,50, so decimals must come back too.
    const std::vector<std::pair<std::string, Currency>> figuri = {
        {L("100101"), Brut(1250 * U)},
        {L("100102"), Brut(75 * U / 2)},
        {L("100101", "01"), Brut(9 * U)},
        {"{100101/AN@A/02510201@.}", Brut(40000 * U)}};
    for (const auto& [ref, v] : figuri) {
        Pune(ref, v);
    }
    Ecran->Reimprospateaza();
    const QString total = Text(Rand("1001"), kTotal);
    QStringList mesaje;
    QObject::connect(Ecran.get(), &TEcranDDSDoc::mesajStare,
                     [&](const QString& m) { mesaje << m; });
    // Lowers the flag raised while the figures were prepared.
    Banca.SetModificat(false);

    Ecran->ActiuneSterge()->trigger();
    EXPECT_TRUE(D->Intrebari.empty()) << "the clear asks nothing: it can be undone";
    EXPECT_EQ(mesaje, QStringList{"Datele din tabel au fost sterse. Ctrl+Z le readuce."});
    for (const auto& [ref, v] : figuri) {
        EXPECT_EQ(V(ref), ref == L("100101", "01") ? v : Currency{})
            << ref; // January is not an input
    }
    EXPECT_EQ(Salvari, 1);

    // Lowered again, so that the flag found after the undo can come only from the undo itself: a
    // restored table has to be saved as well.
    Banca.SetModificat(false);
    ASSERT_TRUE(Anuleaza(Banca, *Ecran));
    for (const auto& [ref, v] : figuri) {
        EXPECT_EQ(V(ref), v) << ref;
    }
    EXPECT_EQ(Text(Rand("1001"), kTotal), total);
    EXPECT_TRUE(Banca.Modificat());
    // The clear was the whole history, since the figures put in directly left no steps.
    EXPECT_FALSE(Banca.Anulari.PoateAnula());
}

TEST_F(EcranDDSDocTest, DeleteF2AndMinusAsInASpreadsheet) {
    IncarcaMica(
        {{{"A", "intrare", L("100101"), "0"}}, {{"B", "calculat", L("100101") + "*2", "0"}}});
    Pune(L("100101"), Brut(125 * U / 10));
    Ecran->Reimprospateaza();
    QTableView* v = Ecran->Grila()->Vedere();

    // F2 edits the figure as it stands: the caret at the end, nothing replaced.
    Ecran->Grila()->SeteazaCelulaCurenta(0, 1);
    Apasa(v, Qt::Key_F2);
    ASSERT_TRUE(Ecran->Grila()->EditorDeschis());
    Scrie(Ecran->Grila()->Editor(), "5");
    auto* camp = qobject_cast<QLineEdit*>(Ecran->Grila()->Editor());
    ASSERT_NE(camp, nullptr);
    // The field opened with 12,50, and the typed 5 was added at its end.
    EXPECT_EQ(camp->text(), "12,505");
    // Escape drops the edit, so the bank keeps 12,5.
    Apasa(Ecran->Grila()->Editor(), Qt::Key_Escape);
    EXPECT_EQ(V(L("100101")), Brut(125 * U / 10));

    // "-" starts a negative figure.
    Apasa(v, Qt::Key_Minus, "-");
    ASSERT_TRUE(Ecran->Grila()->EditorDeschis());
    Scrie(Ecran->Grila()->Editor(), "40");
    Apasa(Ecran->Grila()->Editor(), Qt::Key_Return);
    EXPECT_EQ(V(L("100101")), Brut(-40 * U));
    // The computed line is twice the typed figure, and follows its sign.
    EXPECT_EQ(Text(1, 1), "-80");

    // Delete on a computed cell changes nothing; on an input it clears, as one step.
    const std::size_t pasi = Banca.Anulari.NumarAnulari();
    Ecran->Grila()->SeteazaCelulaCurenta(1, 1);
    Apasa(v, Qt::Key_Delete);
    EXPECT_EQ(V(L("100101")), Brut(-40 * U));
    EXPECT_EQ(Banca.Anulari.NumarAnulari(), pasi);
    Ecran->Grila()->SeteazaCelulaCurenta(0, 1);
    const int salvari = Salvari;
    Apasa(v, Qt::Key_Delete);
    EXPECT_EQ(V(L("100101")), Brut(0));
    EXPECT_EQ(Text(1, 1), "0");
    EXPECT_EQ(Salvari, salvari + 1);
    EXPECT_FALSE(Ecran->Grila()->EditorDeschis());
    ASSERT_TRUE(Anuleaza(Banca, *Ecran));
    EXPECT_EQ(V(L("100101")), Brut(-40 * U));
    EXPECT_TRUE(D->Mesaje.empty());
}

TEST_F(EcranDDSDocTest, RangeSelectedWithKeysIsCopiedAndClearedAsOneStep) {
    // The selection will cover inputs, texts and a computed total, with line E left out to show
    // where it ends.
    IncarcaMica({{{"A", "intrare", L("100101"), "0"}},
                 {{"B", "a doua", L("100102"), "0"}},
                 {{"C", "total", L("100101") + "+" + L("100102"), "0"}},
                 {{"D", "a treia", L("100103"), "0"}},
                 {{"E", "in afara", L("100104"), "0"}}});
    const std::vector<std::pair<std::string, Currency>> figuri = {{L("100101"), Brut(1250 * U)},
                                                                  {L("100102"), Brut(300 * U)},
                                                                  {L("100103"), Brut(7 * U)},
                                                                  {L("100104"), Brut(9 * U)}};
    for (const auto& [ref, v] : figuri) {
        Pune(ref, v);
    }
    Ecran->Reimprospateaza();
    QTableView* v = Ecran->Grila()->Vedere();
    // Shift with an arrow stretches the selection from the cell where it began instead of moving
    // it.
    const auto cuShift = [v](Qt::Key tasta) {
        QKeyEvent apasare(QEvent::KeyPress, tasta, Qt::ShiftModifier);
        QApplication::sendEvent(v, &apasare);
    };

    // From the first figure down four lines and left into the names: lines A to D, two columns.
    Ecran->Grila()->SeteazaCelulaCurenta(0, 1);
    for (int i = 0; i < 3; ++i) {
        cuShift(Qt::Key_Down);
    }
    cuShift(Qt::Key_Left);
    // Four lines by two columns.
    EXPECT_EQ(Ecran->Grila()->CeluleSelectate().size(), 8u);

    // Ctrl+C copies the rectangle as the grid shows it.
    QGuiApplication::clipboard()->clear();
    QKeyEvent copiaza(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier, "c");
    QApplication::sendEvent(v, &copiaza);
    // Unlike the copy of the whole table, a range has no header line, and its amounts keep the
    // thousands points seen in the grid.
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              "intrare\t1.250\r\na doua\t300\r\ntotal\t1.550\r\na treia\t7\r\n");

    const std::size_t pasi = Banca.Anulari.NumarAnulari();
    Apasa(v, Qt::Key_Delete);
    // Three inputs are cleared but recorded together, so a single undo brings all of them back.
    EXPECT_EQ(Banca.Anulari.NumarAnulari(), pasi + 1);
    EXPECT_EQ(V(L("100101")), Brut(0));
    EXPECT_EQ(V(L("100102")), Brut(0));
    EXPECT_EQ(V(L("100103")), Brut(0));
    EXPECT_EQ(V(L("100104")), Brut(9 * U)) << "outside the selection";
    EXPECT_EQ(Text(0, 0), "intrare") << "a text cell is not cleared";
    EXPECT_EQ(Text(2, 1), "0") << "the total still adds its lines";
    EXPECT_EQ(Salvari, 1);

    ASSERT_TRUE(Anuleaza(Banca, *Ecran));
    for (const auto& [ref, valoare] : figuri) {
        EXPECT_EQ(V(ref), valoare) << ref;
    }
    EXPECT_EQ(Text(2, 1), "1.550");
    EXPECT_TRUE(D->Mesaje.empty());
}

TEST_F(EcranDDSDocTest, AnnexHeaderSaysUnitItemPeriodAndRule) {
    IncarcaAnexa2();
    EXPECT_TRUE(Ecran->Context()->isVisibleTo(Ecran.get()));
    EXPECT_EQ(Ecran->Context()->text(),
              "Unitatea: Unitatea U1\nParagraf 51.02.01 (Buget local)\nLuna: Martie 2017");

    Banca.KvoTrimDefault.Clear();
    // Shares are kept in hundredths of a percent: 6000 is shown as 60,00%, and the three add up to
    // 10000.
    Banca.KvoTrimDefault.Add(TElemConfig{"*", 6000, 3000, 1000});
    // The cases build up: each adds a rule at a closer level, and the closest one wins, from
    // program to unit to month. Shares that are all zero mean that the values are entered by hand.
    const std::tuple<std::function<void()>, std::string> cazuri[] = {
        {[] {}, "60,00% Functionari publici + 30,00% Contractual + 10,00% Alte cat (stabilita la "
                "nivel de program)"},
        {[&] {
             Unitate->TrimConfig.Add(TElemConfig{"*", 5000, 5000, 0});
         },
         "50,00% Functionari publici + 50,00% Contractual + 0,00% Alte cat (stabilita la nivel de "
         "unitate)"},
        {[&] {
             Unitate->TrimCOnfigLuna[1].Add(TElemConfig{"*", 0, 0, 0});
         },
         "valori introduse explicit (stabilita la nivel de luna)"},
    };
    for (const auto& [schimbare, regula] : cazuri) {
        schimbare();
        // The annex is loaded again after each change, so the header is made from the rules as
        // they now stand.
        Ecran->LoadDoc(DefinitieAnexa(*Intrare, TTipAnexa::Anexa2abc), std::make_unique<TDXBLink>(),
                       Banca);
        EXPECT_EQ(Ecran->Context()->text().toStdString(),
                  "Unitatea: Unitatea U1\nParagraf 51.02.01 (Buget local)\nTrimestrul 1, cumulat "
                  "pana in luna Martie 2017\nRegula de impartire: " +
                      regula);
    }

    // A definition without these lines shows none.
    IncarcaMica({{{"A", "intrare", L("100101"), "0"}}});
    EXPECT_FALSE(Ecran->Context()->isVisibleTo(Ecran.get()));
}

TEST_F(EcranDDSDocTest, AnnexHeaderNamesTheItemFromTheClassificationLibrary) {
    // The program folder of the tests holds the library the build makes, with its data.
    setenv("DDS_PROGRAM_DIR", std::filesystem::read_symlink("/proc/self/exe").parent_path().c_str(),
           1);
    // Called after the folder is changed and before the first name is asked for, so that names
    // come from the new folder.
    Clasificatii.Uita();
    // The number of parts decides the word: 51.02.01 is a "Paragraf", 51.02 a "Capitol". The
    // leading 02 is shown as "Buget local".
    const std::pair<const char*, const char*> cazuri[] = {
        {"02/51.02.01", "Paragraf 51.02.01 - Autoritati executive si legislative (Buget local)"},
        {"02/51.02", "Capitol 51.02 - Autoritati publice si actiuni externe (Buget local)"},
        // A code the library does not know is shown alone, without a message.
        {"02/51.02.77", "Paragraf 51.02.77 (Buget local)"},
    };
    // The unknown code is added to the unit's items and the tables are generated again, so that an
    // entry for it can be loaded.
    Unitate->ListaConfig.ByGUID(kConfigCF).Config = {"02/51.02.01", "02/51.02.77"};
    Lunar.GenereazaTabele(Banca, *Unitate);
    for (const auto& [item, linie] : cazuri) {
        // A new entry per case, as the item is fixed when the entry is made.
        Intrare =
            std::make_unique<TPerCapitol>(TCheieIntrare{Unitate, Luna(3), item}, &Clasificatii);
        Ecran->LoadDoc(DefinitieAnexa(*Intrare, TTipAnexa::Anexa2), std::make_unique<TDXBLink>(),
                       Banca);
        EXPECT_EQ(Ecran->Context()->text().toStdString(),
                  std::string("Unitatea: Unitatea U1\n") + linie + "\nLuna: Martie 2017");
    }
    EXPECT_TRUE(D->Mesaje.empty());
}

// Figures typed one under the other, as from a paper list: Enter after a figure goes down the
// column to the next line that takes one (over the article totals), and the next figure typed
// goes there; the cursor never lands on "Total plati".
TEST_F(EcranDDSDocTest, EnterAfterAFigureGoesDownAndTheNextFigureFollows) {
    IncarcaAnexa2();
    // The window has the keyboard, as on the user's screen: the closing editor's field gives the
    // focus back, which the table view once took as a Tab to the cell on the right.
    Ecran->activateWindow();
    // Lets the window become active before keys are sent, since the focus check below depends on
    // it.
    QApplication::processEvents();
    TGrilaWidget& grila = *Ecran->Grila();
    grila.SeteazaCelulaCurenta(Rand("100101"), kLuna);
    Scrie(grila.Vedere(), "1");
    ASSERT_TRUE(grila.EditorDeschis());
    // Without the focus really in the editor, closing it would not hand the focus back and the
    // moves below would prove less.
    ASSERT_EQ(QApplication::focusWidget(), grila.Editor());
    Apasa(grila.Editor(), Qt::Key_Escape);
    Tasteaza(Rand("100101"), kLuna, "1250");
    // Return took the cursor one line down, in the same column.
    EXPECT_EQ(grila.LinieCurenta(), Rand("100102"));
    EXPECT_EQ(grila.ColoanaCurenta(), kLuna);
    Scrie(grila.Vedere(), "3");
    ASSERT_TRUE(grila.EditorDeschis());
    // The "3" opened the editor, so these two make it 300.
    Scrie(grila.Editor(), "00");
    Apasa(grila.Editor(), Qt::Key_Return);
    EXPECT_EQ(V(L("100101")), Brut(1250 * U));
    EXPECT_EQ(V(L("100102")), Brut(300 * U));
    // 1250 and 300, added by the article.
    EXPECT_EQ(Text(Rand("1001"), kLuna), "1.550");

    // From the article's last paragraph line over the next article's total.
    Tasteaza(Rand("100130"), kLuna, "7");
    // 100130 is followed by the total of article 1002, a computed line, so the cursor passes it
    // and stops on the first paragraph.
    EXPECT_EQ(grila.LinieCurenta(), Rand("100201"));
    EXPECT_EQ(grila.ColoanaCurenta(), kLuna);

    // Tab and Shift+Tab go between the inputs of the lines: the computed columns are passed.
    grila.SeteazaCelulaCurenta(Rand("100101"), kProgram);
    // From the program to the month, over the computed column of earlier payments.
    Apasa(grila.Vedere(), Qt::Key_Tab);
    EXPECT_EQ(std::pair(grila.LinieCurenta(), grila.ColoanaCurenta()),
              std::pair(Rand("100101"), kLuna));
    // The total ends the line, so the next input is the program of the line below.
    Apasa(grila.Vedere(), Qt::Key_Tab);
    EXPECT_EQ(std::pair(grila.LinieCurenta(), grila.ColoanaCurenta()),
              std::pair(Rand("100102"), kProgram));
    // Goes back over the same computed cells, to the month of the line above.
    Apasa(grila.Vedere(), Qt::Key_Backtab);
    EXPECT_EQ(std::pair(grila.LinieCurenta(), grila.ColoanaCurenta()),
              std::pair(Rand("100101"), kLuna));
    // Tab in the editor confirms the figure first.
    Scrie(grila.Vedere(), "9");
    Apasa(grila.Editor(), Qt::Key_Tab);
    EXPECT_FALSE(grila.EditorDeschis());
    // The 9 took the place of the earlier 1250, as a digit typed on a cell starts a new figure.
    EXPECT_EQ(V(L("100101")), Brut(9 * U));
    EXPECT_EQ(std::pair(grila.LinieCurenta(), grila.ColoanaCurenta()),
              std::pair(Rand("100102"), kProgram));

    // A refused figure keeps the editor on its cell: nothing moves.
    grila.SeteazaCelulaCurenta(Rand("100103"), kLuna);
    Scrie(grila.Vedere(), "1");
    // Together with the "1" this makes 1,500: the comma is the decimal sign, but three digits
    // after it look like thousands. The figure is refused instead of being guessed.
    Scrie(grila.Editor(), ",500");
    Apasa(grila.Editor(), Qt::Key_Return);
    ASSERT_EQ(D->Mesaje.size(), 1u);
    EXPECT_EQ(D->Mesaje[0].Text, "Valoarea \"1,500\" se poate citi in doua feluri. Scrieti 1,5000 "
                                 "pentru o suma cu zecimale sau 1.500 pentru o suma fara zecimale");
    EXPECT_TRUE(grila.EditorDeschis());
    EXPECT_EQ(grila.LinieCurenta(), Rand("100103"));
    // Drops the refused figure, so no editor is left open when the test ends.
    Apasa(grila.Editor(), Qt::Key_Escape);
}

// Keys on a computed cell are not ignored in silence: the status bar says why the cell takes no
// figure. A text cell says nothing.
TEST_F(EcranDDSDocTest, TypingOnAComputedCellSaysWhyInTheStatusBar) {
    IncarcaAnexa2();
    QStringList mesaje;
    QObject::connect(Ecran.get(), &TEcranDDSDoc::mesajStare,
                     [&](const QString& m) { mesaje << m; });
    const QString suma = "Celula este calculata: suma altor celule. Nu poate fi modificata; "
                         "\"Explicatii formula\" arata din ce se compune.";
    // A computed cell answers both a digit and Return with the reason; the text column stays
    // silent.
    const std::tuple<int, int, Qt::Key, QString, QStringList> cazuri[] = {
        {Rand("100101"), kTotal, Qt::Key_4, "4", {suma}},
        {Rand("1001"), kLuna, Qt::Key_Return, "", {suma}},
        {Rand("100101"), 3, Qt::Key_4, "4", {}},
    };
    for (const auto& [linie, col, tasta, text, asteptat] : cazuri) {
        // Emptied for each case, so a message from the case before is not counted again.
        mesaje.clear();
        Ecran->Grila()->SeteazaCelulaCurenta(linie, col);
        Apasa(Ecran->Grila()->Vedere(), tasta, text);
        EXPECT_FALSE(Ecran->Grila()->EditorDeschis());
        EXPECT_EQ(mesaje, asteptat) << linie << "," << col;
    }
    EXPECT_EQ(Salvari, 0);
    EXPECT_TRUE(D->Mesaje.empty());
}

// Ctrl+V pastes a copied range at the current cell as one undo step; a range that would reach a
// computed cell is refused whole with the paste's message.
TEST_F(EcranDDSDocTest, CtrlVPastesACopiedRangeAsOneUndoStep) {
    TTabelGUI def;
    def.AdaugaColoana("Denumire", 200, TTipDeDateGui::tgText);
    // Two amount columns side by side, so that a pasted range can be more than one cell wide.
    def.AdaugaColoana("Martie", 100, TTipDeDateGui::tgCifre);
    def.AdaugaColoana("Februarie", 100, TTipDeDateGui::tgCifre);
    const std::vector<std::array<std::string, 4>> linii = {
        {"A", "A", L("100101"), L("100101", "02")},
        {"B", "B", L("100102"), L("100102", "02")},
        {"C", "C", L("100103"), L("100103", "02")},
        {"T", "T", L("100101") + "+" + L("100102"), "0"}};
    Incarca(def, linii);
    // Eight values, line by line: March, then February. The last pair is the total and a constant
    // 0.
    auto stare = [&] {
        std::vector<Currency> v;
        for (const auto& l : linii) {
            v.push_back(V(l[2]));
            v.push_back(V(l[3]));
        }
        return v;
    };
    QWidget* vedere = Ecran->Grila()->Vedere();
    const auto ctrl = [vedere](Qt::Key tasta, const QString& text) {
        QKeyEvent apasare(QEvent::KeyPress, tasta, Qt::ControlModifier, text);
        QApplication::sendEvent(vedere, &apasare);
    };
    const std::vector<Currency> inainte = stare();

    // Three lines by two columns and no header, so it is taken as a range placed from the current
    // cell.
    QGuiApplication::clipboard()->setText("1.250\t2\r\n3\t4,5\r\n5\t6\r\n");
    Ecran->Grila()->SeteazaCelulaCurenta(0, 1);
    const std::size_t pasi = Banca.Anulari.NumarAnulari();
    ctrl(Qt::Key_V, "v");
    EXPECT_EQ(Banca.Anulari.NumarAnulari(), pasi + 1);
    // The total adds lines A and B but not C: 1250 + 3 = 1253.
    EXPECT_EQ(stare(),
              (std::vector<Currency>{Brut(1250 * U), Brut(2 * U), Brut(3 * U), Brut(45 * U / 10),
                                     Brut(5 * U), Brut(6 * U), Brut(1253 * U), Brut(0)}));
    // The 4,5 pasted elsewhere in the table brings the decimals here too.
    EXPECT_EQ(Text(3, 1), "1.253,00");
    EXPECT_EQ(Salvari, 1);
    EXPECT_TRUE(D->Intrebari.empty());

    // What the grid copies pastes back: lines A and B copied onto B and C.
    const auto cuShift = [vedere](Qt::Key tasta) {
        QKeyEvent apasare(QEvent::KeyPress, tasta, Qt::ShiftModifier);
        QApplication::sendEvent(vedere, &apasare);
    };
    Ecran->Grila()->SeteazaCelulaCurenta(0, 1);
    cuShift(Qt::Key_Down);
    cuShift(Qt::Key_Right);
    ctrl(Qt::Key_C, "c");
    Ecran->Grila()->SeteazaCelulaCurenta(1, 1);
    ctrl(Qt::Key_V, "v");
    // B takes A's 1250 and 2, C takes B's 3 and 4,5, and the total becomes 1250 + 1250.
    EXPECT_EQ(stare(),
              (std::vector<Currency>{Brut(1250 * U), Brut(2 * U), Brut(1250 * U), Brut(2 * U),
                                     Brut(3 * U), Brut(45 * U / 10), Brut(2500 * U), Brut(0)}));
    // Takes back this second paste, leaving the figures and the history as after the first.
    ASSERT_TRUE(Anuleaza(Banca, *Ecran));

    // Refused whole: the third line of the range would be the computed total.
    const std::vector<Currency> dupa = stare();
    QGuiApplication::clipboard()->setText("7\t7\r\n7\t7\r\n7\t7\r\n");
    Ecran->Grila()->SeteazaCelulaCurenta(1, 1);
    ctrl(Qt::Key_V, "v");
    ASSERT_EQ(D->Mesaje.size(), 1u);
    EXPECT_EQ(D->Mesaje[0].Text, "Datele din clipboard nu corespund cu tabelul curent(Celula de "
                                 "la linia 4 si coloana 2 nu poate fi modificata)");
    EXPECT_EQ(stare(), dupa);
    // The first paste is still the only step, so the refused one recorded nothing.
    EXPECT_EQ(Banca.Anulari.NumarAnulari(), pasi + 1);

    // One Ctrl+Z takes the whole first paste back.
    ASSERT_TRUE(Anuleaza(Banca, *Ecran));
    EXPECT_EQ(stare(), inainte);

    // The whole table copied by "Copiaza in clipboard": Ctrl+V pastes it as "Copiaza din
    // clipboard" does, after its question, wherever the current cell is.
    Ecran->ActiuneCopiaza()->trigger();
    D->Raspunsuri = {TRaspuns::Da};
    // The whole table would not fit if it were placed from this cell, so it must be recognised and
    // put back where it belongs.
    Ecran->Grila()->SeteazaCelulaCurenta(2, 2);
    ctrl(Qt::Key_V, "v");
    ASSERT_EQ(D->Intrebari.size(), 1u);
    // The table was pasted over itself, so the figures stay the same.
    EXPECT_EQ(stare(), inainte);
    EXPECT_EQ(D->Mesaje.size(), 1u);
}

// The 2a+2b+2c screen with figures near the top of the range, in a window with no room to spare:
// every amount shows whole, and no caption is cut.
TEST_F(EcranDDSDocTest, QuarterlyScreenShowsBigFiguresWhole) {
    IncarcaAnexa2();
    for (const char* luna : {"01", "02", "03"}) {
        // Three such months add up to 750.000.000.000.000, the widest text the screen has to show.
        // In raw form that is 7,5 * 10^18, which still fits in a signed 64-bit integer.
        Pune(L("100101", luna), Brut(250'000'000'000'000 * U));
        // Negative amounts are bold, and bold text is wider, so they test the width in another
        // way.
        Pune(L("100102", luna), Brut(-7'000'000'000 * U));
    }
    Ecran->LoadDoc(DefinitieAnexa(*Intrare, TTipAnexa::Anexa2abc), std::make_unique<TDXBLink>(),
                   Banca);
    // Narrower than the table needs, so the columns cannot gain width from spare room.
    Ecran->resize(500, 600);
    QApplication::processEvents();
    QTableView* v = Ecran->Grila()->Vedere();
    QAbstractItemModel* m = Ecran->Grila()->Model();
    int verificate = 0;
    for (int linie = 0; linie < m->rowCount(); ++linie) {
        // The amounts start at column 5; the texts before it are not measured.
        for (int col = 5; col < m->columnCount(); ++col) {
            const QModelIndex i = m->index(linie, col);
            // Each cell is measured with its own font, as bold cells need more room than plain
            // ones.
            const QFont font = i.data(Qt::FontRole).value<QFont>();
            const QString text = i.data().toString();
            // The 6 pixels leave a margin around the text inside the cell.
            EXPECT_LE(QFontMetrics(font).horizontalAdvance(text) + 6, v->columnWidth(col))
                << linie << "," << col << " " << text.toStdString();
            verificate += text.size() >= 19 ? 1 : 0; // 750.000.000.000.000
        }
    }
    // Makes sure the loop really met a figure of 15 digits with its 4 points, 19 characters.
    // Otherwise the width checks could pass on short texts alone.
    EXPECT_GT(verificate, 0);
    const auto* antet = static_cast<const TAntetGrila*>(v->horizontalHeader());
    // The header must be at least as high as its captions need, or their last rows would be cut.
    EXPECT_GE(antet->height(), antet->InaltimeNecesara());
}

} // namespace
} // namespace dds
