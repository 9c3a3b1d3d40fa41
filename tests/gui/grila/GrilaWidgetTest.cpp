#include "gui/grila/GrilaWidget.h"

#include "DialogScriptat.h"
#include "baza/Eroare.h"
#include "gui/grila/EditorCelula.h"
#include "gui/grila/ModelGrila.h"

#include <QApplication>
#include <QBrush>
#include <QDateEdit>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QScrollBar>
#include <QTableView>

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <limits>
#include <map>

namespace dds {
namespace {

using TD = TKvoTipDeDateColoana;

// Key events as the keyboard sends them (press and release), straight to a widget.
void Apasa(QWidget* w, Qt::Key tasta, Qt::KeyboardModifiers mod = Qt::NoModifier,
           const QString& text = {}) {
    // sendEvent delivers at once, so the effects are visible when this helper returns. The release
    // goes to the same widget even when the press closed the editor, so that widget has to outlive
    // the press.
    QKeyEvent apasare(QEvent::KeyPress, tasta, mod, text);
    QApplication::sendEvent(w, &apasare);
    QKeyEvent eliberare(QEvent::KeyRelease, tasta, mod, text);
    QApplication::sendEvent(w, &eliberare);
}

// Types each character of `text` into a widget.
void Scrie(QWidget* w, const QString& text) {
    for (const QChar c : text) {
        // Qt's codes for letters equal their capitals, so "b" is sent as Key_B while the text
        // keeps the small letter. Digits and punctuation are unchanged by toUpper.
        Apasa(w, static_cast<Qt::Key>(c.toUpper().unicode()), Qt::NoModifier, QString(c));
    }
}

struct Linie : TKvoVirtualGridLine {
    explicit Linie(int i) : Index(i) {}
    int Index;
};

// Valid just for lines created as Linie. The calendar test uses plain base lines and must not call
// this.
int IndexDe(TKvoVirtualGridLine& l) {
    return static_cast<Linie&>(l).Index;
}

// A grid of a fixed text column, an amount column, a text column and an amount column that may not
// be edited, shown by a widget in the Romanian locale.
class GrilaWidgetTest : public teste::CuDialog {
protected:
    // More lines than fit in the 250-pixel-high widget, which the scrolling tests depend on.
    static constexpr int kLinii = 30;

    void SetUp() override {
        CuDialog::SetUp();
        LocaleVechi = QLocale();
        QLocale::setDefault(QLocale(QLocale::Romanian, QLocale::Romania));
        const std::vector<std::pair<std::string, TD>> coloane = {{"Cod", TD::atString},
                                                                 {"Suma", TD::atCurrency},
                                                                 {"Text", TD::atString},
                                                                 {"Calculat", TD::atCurrency}};
        for (const auto& [nume, tip] : coloane) {
            auto& c = G.AdaugaColoana();
            c.NumeColoana = nume;
            c.TipDeDate = tip;
            c.Width = 90;
        }
        for (int i = 0; i < kLinii; ++i) {
            G.AdaugaLinie(std::make_unique<Linie>(i));
            Valori[{i, 0}] = TKvoValoareDate::Text("L" + std::to_string(i));
            Valori[{i, 1}] = TKvoValoareDate::Suma(Currency::DinBrut(72500 + i * kUnitateCurrency));
            Valori[{i, 2}] = TKvoValoareDate::Text("abc");
            Valori[{i, 3}] = TKvoValoareDate::Suma(Currency::DinBrut(-5000));
        }
        G.OnGetCellValue = [this](TKvoVirtualGridLine& l, int col, TKvoValoareDate& v) {
            v = Valori[{IndexDe(l), col}];
        };
        G.OnSetCellValue = [this](TKvoVirtualGridLine& l, int col, const TKvoValoareDate& v) {
            Scrise.push_back({IndexDe(l), col});
            Valori[{IndexDe(l), col}] = v;
        };
        G.OnPotEdita = [](TKvoVirtualGridLine&, int col, bool& poate) {
            poate = col != 3;
        };
        W = std::make_unique<TGrilaWidget>(*D, G);
        W->resize(300, 250);
        W->show();
    }

    void TearDown() override {
        // The widget goes first, while the dialog and the grid it was built on still exist.
        W.reset();
        QLocale::setDefault(LocaleVechi);
        CuDialog::TearDown();
    }

    std::string Text(int linie, int col) const {
        return W->Model()->data(W->Model()->index(linie, col)).toString().toStdString();
    }
    // Gives null when no editor is open and also when the field is of another kind, such as a date
    // field. Tests should check that the editor is open before using the result.
    QLineEdit* CampText() const { return qobject_cast<QLineEdit*>(W->Editor()); }
    // The input field is a child of the cell editor, which is therefore reached through the
    // field's parent.
    TEditorCelula* EditorCelula() const {
        return W->Editor() ? qobject_cast<TEditorCelula*>(W->Editor()->parentWidget()) : nullptr;
    }

    QLocale LocaleVechi;
    TKvoVirtualGrid G;
    std::map<std::pair<int, int>, TKvoValoareDate> Valori;
    std::vector<std::pair<int, int>> Scrise;
    std::unique_ptr<TGrilaWidget> W;
};

TEST_F(GrilaWidgetTest, TheModelReadsTheTextsAndColoursFromTheGrid) {
    EXPECT_EQ(W->Model()->rowCount(), kLinii);
    EXPECT_EQ(W->Model()->columnCount(), 4);
    EXPECT_EQ(W->Model()->headerData(1, Qt::Horizontal).toString(), "Suma");
    EXPECT_EQ(Text(2, 0), "L2");
    EXPECT_EQ(Text(2, 1), "9,25");
    EXPECT_EQ(Text(0, 3), "-0,50");

    // Values are asked again on every read: nothing is kept by the view.
    Valori[{2, 1}] = TKvoValoareDate::Suma(Currency::DinBrut(-12345678));
    EXPECT_EQ(Text(2, 1), "-1.234,56");
    // An error computing a text shows its message instead of the text.
    Valori[{2, 1}] = TKvoValoareDate::Intreg(1);
    EXPECT_EQ(Text(2, 1),
              "Nepotrivire de date cand citesc coloana Suma: Am primit Integer, asteptam Currency");

    G.OnFormatCell = [](TKvoVirtualGridLine&, int col, TCuloare& fundal, TKvoFont& font) {
        if (col == 3) {
            fundal = 0x00DCFAF3;
            font.Aldin = true;
        }
    };
    const QModelIndex calculat = W->Model()->index(0, 3);
    EXPECT_EQ(calculat.data(Qt::BackgroundRole).value<QBrush>().color(), QColor(243, 250, 220));
    EXPECT_TRUE(calculat.data(Qt::FontRole).value<QFont>().bold());
    EXPECT_EQ(W->Model()->index(0, 1).data(Qt::BackgroundRole).value<QBrush>().color(),
              QColor(Qt::white));
}

TEST_F(GrilaWidgetTest, EnterOpensTheEditorAndTheValueReachesTheOwner) {
    W->SeteazaCelulaCurenta(0, 1);
    Apasa(W->Vedere(), Qt::Key_Return);
    ASSERT_TRUE(W->EditorDeschis());
    ASSERT_NE(CampText(), nullptr);
    EXPECT_EQ(CampText()->text(), "7,25");
    EXPECT_EQ(CampText()->selectedText(), "7,25");

    Scrie(CampText(), "1.234,5");
    Apasa(CampText(), Qt::Key_Return);
    EXPECT_FALSE(W->EditorDeschis());
    ASSERT_EQ(Scrise.size(), 1u);
    EXPECT_EQ(Scrise[0], (std::pair<int, int>{0, 1}));
    EXPECT_EQ((Valori[{0, 1}]), TKvoValoareDate::Suma(Currency::DinBrut(12345000)));
    EXPECT_EQ(Text(0, 1), "1.234,50");
}

TEST_F(GrilaWidgetTest, ATypedDigitReplacesTheContents) {
    W->SeteazaCelulaCurenta(4, 1);
    Apasa(W->Vedere(), Qt::Key_5, Qt::NoModifier, "5");
    ASSERT_TRUE(W->EditorDeschis());
    EXPECT_EQ(CampText()->text(), "5");
    Scrie(CampText(), "7");
    Apasa(CampText(), Qt::Key_Enter);
    EXPECT_EQ((Valori[{4, 1}]), TKvoValoareDate::Suma(Currency::DinBrut(57 * kUnitateCurrency)));

    // A digit of the keypad counts as that digit; its decimal key types the locale's separator.
    // Enter moved down a line: the figure goes into the cell below.
    Apasa(W->Vedere(), Qt::Key_3, Qt::KeypadModifier, "3");
    ASSERT_TRUE(W->EditorDeschis());
    Apasa(CampText(), Qt::Key_Period, Qt::KeypadModifier, ".");
    Scrie(CampText(), "5");
    EXPECT_EQ(CampText()->text(), "3,5");
    Apasa(CampText(), Qt::Key_Return);
    EXPECT_EQ((Valori[{5, 1}]), TKvoValoareDate::Suma(Currency::DinBrut(35000)));
    EXPECT_EQ((Valori[{4, 1}]), TKvoValoareDate::Suma(Currency::DinBrut(57 * kUnitateCurrency)));
}

// On a system whose locale is not Romanian a typed figure is still read in the form the grid
// shows: "1.500" is fifteen hundred, never one and a half; a figure that could be meant two ways
// is refused with a message and nothing is written.
TEST_F(GrilaWidgetTest, ATypedFigureIsReadAsInTheGridWhateverTheLocale) {
    for (const QLocale& locale : {QLocale::c(), QLocale(QLocale::English, QLocale::UnitedStates)}) {
        QLocale::setDefault(locale);
        Scrise.clear();
        D->Mesaje.clear();
        const std::pair<QString, Currency> cazuri[] = {{"1.500", Currency::DinUnitati(1500)},
                                                       {"12345,67", Currency::DinBrut(123456700)}};
        for (const auto& [text, suma] : cazuri) {
            W->SeteazaCelulaCurenta(4, 1);
            Apasa(W->Vedere(), Qt::Key_Return);
            ASSERT_TRUE(W->EditorDeschis());
            CampText()->setText(text);
            Apasa(CampText(), Qt::Key_Return);
            EXPECT_FALSE(W->EditorDeschis()) << text.toStdString();
            EXPECT_EQ((Valori[{4, 1}]), TKvoValoareDate::Suma(suma)) << text.toStdString();
        }
        // The field opens with the value in the grid's form, and reads it back unchanged.
        W->SeteazaCelulaCurenta(4, 1);
        Apasa(W->Vedere(), Qt::Key_Return);
        EXPECT_EQ(CampText()->text(), "12345,67");
        Apasa(CampText(), Qt::Key_Return);
        EXPECT_EQ((Valori[{4, 1}]), TKvoValoareDate::Suma(Currency::DinBrut(123456700)));

        const std::size_t scrise = Scrise.size();
        W->SeteazaCelulaCurenta(4, 1);
        Apasa(W->Vedere(), Qt::Key_Return);
        CampText()->setText("2,500");
        Apasa(CampText(), Qt::Key_Return);
        EXPECT_TRUE(W->EditorDeschis());
        EXPECT_EQ(Scrise.size(), scrise);
        ASSERT_EQ(D->Mesaje.size(), 1u);
        EXPECT_EQ(D->Mesaje[0].Text, "Valoarea \"2,500\" se poate citi in doua feluri. Scrieti "
                                     "2,5000 pentru o suma cu zecimale sau 2.500 pentru o suma "
                                     "fara zecimale");
        Apasa(CampText(), Qt::Key_Escape);
    }
}

TEST_F(GrilaWidgetTest, EscapeCancelsAndNothingIsWritten) {
    W->SeteazaCelulaCurenta(1, 1);
    Apasa(W->Vedere(), Qt::Key_9, Qt::NoModifier, "9");
    ASSERT_TRUE(W->EditorDeschis());
    Apasa(CampText(), Qt::Key_Escape);
    EXPECT_FALSE(W->EditorDeschis());
    EXPECT_TRUE(Scrise.empty());
    EXPECT_EQ(Text(1, 1), "8,25");
}

TEST_F(GrilaWidgetTest, WhatCannotBeEditedDoesNotOpenTheEditor) {
    // A computed cell: the owner refuses.
    W->SeteazaCelulaCurenta(0, 3);
    Apasa(W->Vedere(), Qt::Key_Return);
    EXPECT_FALSE(W->EditorDeschis());
    Apasa(W->Vedere(), Qt::Key_1, Qt::NoModifier, "1");
    EXPECT_FALSE(W->EditorDeschis());

    // Enter on a fixed column does nothing; a typed letter edits it.
    W->SeteazaCelulaCurenta(0, 0);
    Apasa(W->Vedere(), Qt::Key_Return);
    EXPECT_FALSE(W->EditorDeschis());
    Apasa(W->Vedere(), Qt::Key_Q, Qt::NoModifier, "q");
    ASSERT_TRUE(W->EditorDeschis());
    EXPECT_EQ(CampText()->text(), "q");
    Apasa(CampText(), Qt::Key_Escape);

    // The owner acts itself (a check cell toggled) and refuses the editor: the grid redraws.
    G.OnPotEdita = [this](TKvoVirtualGridLine& l, int col, bool& poate) {
        Valori[{IndexDe(l), col}] = TKvoValoareDate::Text("X");
        poate = false;
    };
    W->SeteazaCelulaCurenta(3, 2);
    Apasa(W->Vedere(), Qt::Key_Return);
    EXPECT_FALSE(W->EditorDeschis());
    EXPECT_EQ(Text(3, 2), "X");
    EXPECT_TRUE(Scrise.empty());
    EXPECT_TRUE(D->Mesaje.empty());
}

TEST_F(GrilaWidgetTest, AWrongNumberIsRefusedWithAMessageAndTheEditorStays) {
    W->SeteazaCelulaCurenta(2, 1);
    Apasa(W->Vedere(), Qt::Key_Return);
    CampText()->setText("1.5"); // "." groups thousands here
    Apasa(CampText(), Qt::Key_Return);
    ASSERT_EQ(D->Mesaje.size(), 1u);
    EXPECT_EQ(D->Mesaje[0].Text, "Valoarea \"1.5\" nu este scrisa in forma programului: \".\" "
                                 "intre grupele de cate trei cifre, \",\" inaintea zecimalelor. "
                                 "Scrieti 1,5");
    EXPECT_TRUE(W->EditorDeschis());
    EXPECT_TRUE(Scrise.empty());

    // An owner that refuses the value: its message, the editor stays, the value is unchanged.
    G.OnSetCellValue = [](TKvoVirtualGridLine&, int, const TKvoValoareDate&) {
        throw Eroare("Celula nu poate fi scrisa");
    };
    CampText()->setText("3");
    Apasa(CampText(), Qt::Key_Return);
    ASSERT_EQ(D->Mesaje.size(), 2u);
    EXPECT_EQ(D->Mesaje[1].Text, "Celula nu poate fi scrisa");
    EXPECT_TRUE(W->EditorDeschis());
    Apasa(CampText(), Qt::Key_Escape);
    EXPECT_EQ(Text(2, 1), "9,25");
}

// An amount is never cut: the largest amounts the range holds, in bold, show whole however little
// room the window has and however narrow the user drags the column; a name cut short wraps while
// there is no room and shows on one line once there is; a long title wraps and the header grows
// to show it.
TEST_F(GrilaWidgetTest, FiguresAreAlwaysShownWhole) {
    Valori[{3, 1}] = TKvoValoareDate::Suma(Currency::Maxim());
    Valori[{4, 3}] = TKvoValoareDate::Suma(Currency::Minim());
    const std::string nume = "Indemnizatii platite unor persoane din afara unitatii";
    Valori[{5, 2}] = TKvoValoareDate::Text(nume);
    G.OnFormatCell = [](TKvoVirtualGridLine&, int col, TCuloare&, TKvoFont& font) {
        font.Aldin = col == 3;
    };
    const std::string titlu =
        "Alte categorii de personal (anexa-2c), cumulat de la inceputul anului";
    G.Coloane[3].NumeColoana = titlu;
    G.HeaderHeight = 20; // lower than the title needs
    G.BeginUpdate();
    G.EndUpdate();
    QTableView* v = W->Vedere();
    const auto intreg = [&](int linie, int col) {
        const QModelIndex i = W->Model()->index(linie, col);
        const QFont font = i.data(Qt::FontRole).value<QFont>();
        return QFontMetrics(font).horizontalAdvance(i.data().toString()) + 6 <= v->columnWidth(col);
    };
    EXPECT_EQ(Text(3, 1), "922.337.203.685.477,58");
    EXPECT_EQ(Text(4, 3), "-922.337.203.685.477,58");
    EXPECT_TRUE(intreg(3, 1));
    EXPECT_TRUE(intreg(4, 3));
    EXPECT_GT(v->columnWidth(1), 90);

    // No room: the name wraps over a taller line, the amounts stay whole.
    EXPECT_FALSE(intreg(5, 2));
    EXPECT_GT(v->rowHeight(5), v->rowHeight(6));
    // The title wraps and the header shows it whole.
    const QRect loc(0, 0, v->columnWidth(3) - 4, 1000);
    const int inaltimeTitlu =
        QFontMetrics(FontQt(TKvoFont{}))
            .boundingRect(loc, Qt::TextWordWrap, QString::fromStdString(titlu))
            .height();
    EXPECT_GT(inaltimeTitlu, G.HeaderHeight);
    EXPECT_GE(v->horizontalHeader()->height(), inaltimeTitlu);

    // Dragged narrower by hand: the column keeps the width of its widest figure.
    v->horizontalHeader()->resizeSection(3, 20);
    EXPECT_TRUE(intreg(4, 3));
    EXPECT_EQ(v->columnWidth(3), W->LatimeMinima(3));
    // A figure grown longer widens its column when it is shown.
    Valori[{0, 1}] = TKvoValoareDate::Suma(-Currency::Maxim());
    W->Reimprospateaza();
    EXPECT_TRUE(intreg(0, 1));

    // Room enough: the name shows on one line.
    W->resize(2400, 250);
    QApplication::processEvents();
    EXPECT_TRUE(intreg(5, 2));
    EXPECT_EQ(v->rowHeight(5), v->rowHeight(6));
    EXPECT_TRUE(intreg(4, 3));
}

TEST_F(GrilaWidgetTest, TheListOfChoices) {
    G.OnGetVarianteText = [](TKvoVirtualGridLine&, int, std::vector<std::string>& v, std::string&) {
        v = {"Bucuresti", "Brasov", "Cluj"};
    };
    W->SeteazaCelulaCurenta(0, 2);
    Apasa(W->Vedere(), Qt::Key_B, Qt::NoModifier, "b");
    ASSERT_TRUE(W->EditorDeschis());
    QListWidget* lista = EditorCelula()->ListaVariante();
    ASSERT_NE(lista, nullptr);
    EXPECT_TRUE(lista->isVisible());
    ASSERT_EQ(lista->count(), 2); // what contains "b"
    EXPECT_EQ(lista->item(1)->text(), "Brasov");

    Scrie(CampText(), "zz");
    ASSERT_EQ(lista->count(), 1);
    EXPECT_EQ(lista->item(0)->text(), "Nu gasesc elementul cautat");
    EXPECT_FALSE(lista->item(0)->flags().testFlag(Qt::ItemIsEnabled));

    CampText()->clear();
    Scrie(CampText(), "c");
    ASSERT_EQ(lista->count(), 2); // Bucuresti, Cluj
    Apasa(CampText(), Qt::Key_Down);
    Apasa(CampText(), Qt::Key_Return);
    EXPECT_FALSE(W->EditorDeschis());
    EXPECT_EQ((Valori[{0, 2}]), TKvoValoareDate::Text("Bucuresti"));
}

TEST_F(GrilaWidgetTest, TheHeaderTheFixedColumnsAndTheMergedCells) {
    G.Coloane[1].Umbrela1 = "Plati";
    G.Coloane[2].Umbrela1 = "Plati";
    G.OnGetMergeID = [](TKvoVirtualGridLine& l, int col, std::string& id) {
        if (IndexDe(l) < 2 && col >= 2) {
            id = "titlu";
        }
    };
    G.HeaderHeight = 60;
    G.NrColoaneFixe = 2;
    G.BeginUpdate();
    G.EndUpdate();

    EXPECT_EQ(W->Vedere()->horizontalHeader()->height(), 60);
    EXPECT_EQ(W->Vedere()->columnWidth(2), 90);
    EXPECT_EQ(W->Vedere()->rowSpan(0, 2), 2);
    EXPECT_EQ(W->Vedere()->columnSpan(0, 2), 2);
    EXPECT_EQ(W->Vedere()->columnSpan(2, 2), 1);
    EXPECT_TRUE(W->VedereFixa()->isVisible());
    EXPECT_EQ(W->VedereFixa()->width(), 180);
    for (int c = 0; c < 4; ++c) {
        EXPECT_EQ(W->VedereFixa()->isColumnHidden(c), c >= 2) << c;
    }
    // The fixed view scrolls down with the other one.
    W->Vedere()->verticalScrollBar()->setValue(100);
    EXPECT_EQ(W->VedereFixa()->verticalScrollBar()->value(), 100);

    G.NrColoaneFixe = 0;
    G.BeginUpdate();
    G.EndUpdate();
    EXPECT_FALSE(W->VedereFixa()->isVisible());
}

TEST_F(GrilaWidgetTest, AfterARebuildTheViewGoesBackToTheTopAndTheCurrentCellStays) {
    std::vector<std::pair<int, int>> mutari;
    QObject::connect(W.get(), &TGrilaWidget::celulaCurentaSchimbata, [&](int linie, int col) {
        mutari.push_back({linie, col});
    });
    W->SeteazaCelulaCurenta(25, 3);
    EXPECT_EQ(mutari, (std::vector<std::pair<int, int>>{{25, 3}}));
    EXPECT_EQ(G.CelulaCurenta, (TKvoCelula{3, 26}));
    W->Vedere()->scrollTo(W->Model()->index(25, 3));
    ASSERT_GT(W->Vedere()->verticalScrollBar()->value(), 0);

    {
        TKvoActualizare actualizare(G);
        G.Linii.pop_back();
    }
    EXPECT_EQ(W->Model()->rowCount(), kLinii - 1);
    EXPECT_EQ(W->Vedere()->verticalScrollBar()->value(), 0);
    EXPECT_EQ(W->Vedere()->horizontalScrollBar()->value(), 0);
    EXPECT_EQ(W->LinieCurenta(), 25);
    EXPECT_EQ(W->ColoanaCurenta(), 3);
}

TEST_F(GrilaWidgetTest, AReleasedKeyAndACancelledExport) {
    std::vector<int> taste;
    QObject::connect(W.get(), &TGrilaWidget::tastaEliberata,
                     [&](int tasta, Qt::KeyboardModifiers) { taste.push_back(tasta); });
    QKeyEvent eliberare(QEvent::KeyRelease, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(W->Vedere(), &eliberare);
    EXPECT_EQ(taste, (std::vector<int>{Qt::Key_Down}));

    int intrebari = 0;
    W->AlegeFisierExport = [&](QWidget*) {
        ++intrebari;
        return QString();
    };
    Apasa(W->Vedere(), Qt::Key_E, Qt::ControlModifier | Qt::AltModifier, "e");
    EXPECT_EQ(intrebari, 1);
    EXPECT_FALSE(W->EditorDeschis());
    EXPECT_TRUE(D->Mesaje.empty());
}

TEST_F(GrilaWidgetTest, TheExportAddsXlsxEvenWhenTheNameAlreadyHasDots) {
    const std::filesystem::path dosar =
        std::filesystem::temp_directory_path() / ("dds-xlsx-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dosar);
    // A name whose dots are the paragraph's code, one already ending in .xlsx (any case).
    const struct {
        const char* ales;
        const char* scris;
    } cazuri[] = {{"anexa2-51.02.01", "anexa2-51.02.01.xlsx"},
                  {"anexa2", "anexa2.xlsx"},
                  {"raport.XLSX", "raport.XLSX"}};
    for (const auto& c : cazuri) {
        W->AlegeFisierExport = [&](QWidget*) {
            return QString::fromStdString((dosar / c.ales).string());
        };
        D->Mesaje.clear();
        Apasa(W->Vedere(), Qt::Key_E, Qt::ControlModifier | Qt::AltModifier, "e");
        EXPECT_TRUE(std::filesystem::exists(dosar / c.scris)) << c.ales;
        // Each export says where it wrote, under the name it wrote.
        ASSERT_EQ(D->Mesaje.size(), 1u) << c.ales;
        EXPECT_EQ(D->Mesaje[0].Text,
                  "Tabelul a fost scris in fisierul:\r\n" + (dosar / c.scris).string());
    }
    EXPECT_FALSE(std::filesystem::exists(dosar / "anexa2-51.02.01"));
    std::filesystem::remove_all(dosar);
}

} // namespace
} // namespace dds

namespace dds {
namespace {

TEST(GrilaWidgetData, TheDateIsChosenWithTheCalendar) {
    using namespace std::chrono;
    TKvoVirtualGrid g;
    auto& c = g.AdaugaColoana();
    c.NumeColoana = "Data";
    c.TipDeDate = TKvoTipDeDateColoana::atDataLung;
    g.NrColoaneFixe = 0;
    g.AdaugaLinie(std::make_unique<TKvoVirtualGridLine>());
    TKvoValoareDate valoare =
        TKvoValoareDate::DinData(TKvoTipDeDateColoana::atDataLung, year{2017} / 3 / 5);
    g.OnGetCellValue = [&](TKvoVirtualGridLine&, int, TKvoValoareDate& v) {
        v = valoare;
    };
    g.OnSetCellValue = [&](TKvoVirtualGridLine&, int, const TKvoValoareDate& v) {
        valoare = v;
    };
    teste::DialogScriptat dialog;
    TGrilaWidget w(dialog, g);
    w.SeteazaCelulaCurenta(0, 0);
    EXPECT_EQ(w.Model()->index(0, 0).data().toString().toStdString(), "5 martie 2017");

    Apasa(w.Vedere(), Qt::Key_Return);
    auto* camp = qobject_cast<QDateEdit*>(w.Editor());
    ASSERT_NE(camp, nullptr);
    EXPECT_EQ(camp->date(), QDate(2017, 3, 5));
    camp->setDate(QDate(2018, 12, 31));
    Apasa(camp, Qt::Key_Return);
    EXPECT_FALSE(w.EditorDeschis());
    EXPECT_EQ(valoare,
              TKvoValoareDate::DinData(TKvoTipDeDateColoana::atDataLung, year{2018} / 12 / 31));
    EXPECT_EQ(w.Model()->index(0, 0).data().toString().toStdString(), "31 decembrie 2018");
}

} // namespace
} // namespace dds
