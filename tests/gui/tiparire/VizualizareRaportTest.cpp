/*
 * Drives the print preview and its print window through their real actions and buttons, printing
 * to PDF files that are then read back and counted. The preview tests print a five-page grid; each
 * check runs inside the preview, from a timer callback, while PrintGrid is still waiting for that
 * window to close. Printing from the preview opens a second window, answered the same way one
 * level deeper. The tests of the print window alone build it directly and look at its defaults and
 * at the order of its checks. Messages and questions land in the scripted dialog, so a count there
 * also proves that nothing else was said.
 */
#include "gui/tiparire/VizualizareRaport.h"

#include "FixturaTiparire.h"
#include "LaFereastra.h"
#include "gui/tiparire/GenericGridPrint.h"
#include "gui/tiparire/ImprimareRaport.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

namespace dds {
namespace {

using teste::LaFereastra;

// The watchers have to exist before the command that opens their window, because that command
// returns only after the window has closed. The action runs inside the call, so locals captured by
// reference are still alive while it uses them.
class PrevizualizareTest : public teste::FixturaTiparire {
protected:
    // Prints a grid of five pages on A4 and runs `actiune` on its preview.
    void Previzualizeaza(const std::function<void(TVizualizareRaport&)>& actiune) {
        const auto g = Grila(3, 5, {1, 2, 3, 4});
        LaFereastra<TGenericGridPrint> format([](TGenericGridPrint& f) {
            f.Formate()->setCurrentIndex(TGenericGridPrint::kA4);
            f.ButonOk()->click();
        });
        // When the action returns with the preview still open, the watcher rejects it, and that
        // lets PrintGrid return. Tests therefore need not close the preview themselves.
        LaFereastra<TVizualizareRaport> previzualizare(actiune);
        g->PrintGrid(false);
        // A count of zero would mean the action never ran, and all the checks inside it would have
        // been skipped without a sign.
        ASSERT_EQ(previzualizare.Deschise(), 1);
    }

    // Prints from the preview, the print window answered by `alege`; gives the pages printed
    // (0 when no file was written).
    int Tipareste(TVizualizareRaport& v, const std::function<void(TImprimareRaport&)>& alege) {
        // The file of an earlier print would pass for the result of this one, so it goes first;
        // afterwards its existence alone tells whether anything was printed.
        std::filesystem::remove(Imprimante->Fisier);
        // This watcher has its own timer and its own busy flag, so it works while the preview's
        // watcher is held inside the running action.
        LaFereastra<TImprimareRaport> fereastra([&](TImprimareRaport& f) {
            alege(f);
            f.ButonOk()->click();
        });
        // Blocks until the print window is answered. The count below also catches a command that
        // opened no window, which would otherwise look like a print of 0 pages.
        v.ActiuneTipareste()->trigger();
        EXPECT_EQ(fereastra.Deschise(), 1);
        return std::filesystem::exists(Imprimante->Fisier) ? teste::PaginiPdf(Imprimante->Fisier)
                                                           : 0;
    }
};

// The expected texts mix accented and plain letters, so each is compared exactly as the window
// shows it; the accented ones go through fromUtf8 so that the bytes of the source are read as
// UTF-8.
TEST_F(PrevizualizareTest, CommandsWithTheirRomanianLetters) {
    Previzualizeaza([](TVizualizareRaport& v) {
        EXPECT_EQ(v.ActiuneTipareste()->text(), QString::fromUtf8("Tipăreşte"));
        // "în" is written with "@i" (î); "@h" would give â.
        EXPECT_EQ(v.ActiunePotrivirePagina()->text(), QString::fromUtf8("Potrivire în pagină"));
        EXPECT_EQ(v.ActiunePotrivireLatime()->text(),
                  QString::fromUtf8("Potrivire la lăţimea paginii"));
        EXPECT_EQ(v.ActiuneMareste()->text(), QString::fromUtf8("Măreşte"));
        EXPECT_EQ(v.ActiuneMicsoreaza()->text(), QString::fromUtf8("Micşorează"));
        EXPECT_EQ(v.ActiuneExit()->text(), "Exit");
        EXPECT_EQ(v.ActiuneSalveazaPdf()->text(), "Salveaza ca PDF");
    });
}

TEST_F(PrevizualizareTest, NavigationAndZoom) {
    Previzualizeaza([](TVizualizareRaport& v) {
        // Puts the page label and the enabled state of the four navigation commands into one
        // string: P first, A previous, U next, L last, with a dash for a disabled one. On page 1
        // of 5 that gives "Pagina 1 / 5 --UL".
        auto stare = [&] {
            return v.IndicatorPagina()->text().toStdString() +
                   (v.ActiunePrima()->isEnabled() ? " P" : " -") +
                   (v.ActiuneAnterioara()->isEnabled() ? "A" : "-") +
                   (v.ActiuneUrmatoare()->isEnabled() ? "U" : "-") +
                   (v.ActiuneUltima()->isEnabled() ? "L" : "-");
        };
        EXPECT_EQ(stare(), "Pagina 1 / 5 --UL");
        v.ActiuneUrmatoare()->trigger();
        EXPECT_EQ(stare(), "Pagina 2 / 5 PAUL");
        v.ActiuneUltima()->trigger();
        EXPECT_EQ(stare(), "Pagina 5 / 5 PA--");
        v.ActiuneAnterioara()->trigger();
        EXPECT_EQ(stare(), "Pagina 4 / 5 PAUL");
        v.ActiunePrima()->trigger();
        EXPECT_EQ(stare(), "Pagina 1 / 5 --UL");

        // The zoom the preview opens with. The check after the fit-to-width command expects this
        // same value, so the preview starts fitted to the width.
        const double latime = v.Zoom();
        v.ActiuneMareste()->trigger();
        EXPECT_DOUBLE_EQ(v.Zoom(), latime + 0.25);
        v.ActiuneMicsoreaza()->trigger();
        v.ActiuneMicsoreaza()->trigger();
        // One step in and two steps out: +0.25 - 0.25 - 0.25 leaves the zoom a quarter below where
        // it started.
        EXPECT_DOUBLE_EQ(v.Zoom(), latime - 0.25);
        // Fitting shows the whole page, or the page's whole width.
        const QScrollArea* derulare = v.findChild<QScrollArea*>();
        ASSERT_NE(derulare, nullptr);
        // The room is measured once, before fitting, and both fits are compared with it.
        const QSize loc = derulare->viewport()->size();
        v.ActiunePotrivirePagina()->trigger();
        EXPECT_LE(derulare->widget()->width(), loc.width());
        EXPECT_LE(derulare->widget()->height(), loc.height());
        v.ActiunePotrivireLatime()->trigger();
        EXPECT_DOUBLE_EQ(v.Zoom(), latime);
        // The fitted page leaves 24 pixels of the viewport's width free; the tolerance of 1
        // absorbs rounding to whole pixels.
        EXPECT_NEAR(derulare->widget()->width(), loc.width() - 24, 1);
    });
}

TEST_F(PrevizualizareTest, SaveAsPdfWritesTheSamePages) {
    Previzualizeaza([&](TVizualizareRaport& v) {
        // The fixture's file chooser deletes the target before naming it, so this save meets no
        // existing file and raises no question.
        v.ActiuneSalveazaPdf()->trigger();
        EXPECT_EQ(teste::PaginiPdf(FisierPdf), 5);
        ASSERT_EQ(D->Mesaje.size(), 1u);
        EXPECT_EQ(D->Mesaje[0].Text, "Raportul a fost salvat in fisierul " + FisierPdf.string());

        // Cancelling the file dialog writes nothing.
        std::filesystem::remove(FisierPdf);
        // An empty name stands for a cancelled file dialog. The file was removed just before, so
        // its absence afterwards shows that nothing was written.
        Tiparire->AlegeFisierPdf = [](QWidget*) {
            return QString();
        };
        v.ActiuneSalveazaPdf()->trigger();
        EXPECT_FALSE(std::filesystem::exists(FisierPdf));
        // Still the one message of the first save: a cancelled save reports nothing.
        EXPECT_EQ(D->Mesaje.size(), 1u);
    });
}

TEST_F(PrevizualizareTest, SavingOverAnExistingPdfAsksFirstWithOrWithoutTheExtension) {
    // The three spellings cover a missing extension, which gets ".pdf" added, and an extension in
    // either case, which is kept: "raport" is written to raport.pdf, while "raport.PDF" stays as
    // typed.
    for (const char* tastat : {"raport", "raport.pdf", "raport.PDF"}) {
        SCOPED_TRACE(tastat);
        D->Mesaje.clear();
        D->Intrebari.clear();
        const std::filesystem::path fisier =
            Dosar / (std::string(tastat) == "raport.PDF" ? "raport.PDF" : "raport.pdf");
        // The first two spellings lead to the same file, so what the previous round wrote must go
        // or the first save would already ask.
        std::filesystem::remove(fisier);
        // Unlike the fixture's chooser this one leaves the file in place, which is what makes the
        // later saves find it there.
        Tiparire->AlegeFisierPdf = [&](QWidget*) {
            return QString::fromStdString((Dosar / tastat).string());
        };
        Previzualizeaza([&](TVizualizareRaport& v) {
            // A new file is written at once.
            v.ActiuneSalveazaPdf()->trigger();
            EXPECT_TRUE(D->Intrebari.empty());
            ASSERT_EQ(teste::PaginiPdf(fisier), 5);

            // Over it: "Nu" keeps the old file as it was, "Da" replaces it.
            {
                std::ofstream vechi(fisier, std::ios::trunc);
                vechi << "vechi";
            }
            // One answer for one question. The question names the final path, extension included,
            // even when the user typed only "raport".
            D->Raspunsuri = {TRaspuns::Nu};
            v.ActiuneSalveazaPdf()->trigger();
            ASSERT_EQ(D->Intrebari.size(), 1u);
            EXPECT_EQ(D->Intrebari[0].Text,
                      "Fisierul " + fisier.string() + " exista deja.\nDoriti sa il inlocuiti?");
            // The 5 bytes are the word "vechi" written above, so the refused save did not touch
            // the file; the message count also stays at 1.
            EXPECT_EQ(std::filesystem::file_size(fisier), 5u);
            EXPECT_EQ(D->Mesaje.size(), 1u);
            D->Raspunsuri = {TRaspuns::Da};
            v.ActiuneSalveazaPdf()->trigger();
            EXPECT_EQ(teste::PaginiPdf(fisier), 5);
            // The first save and the confirmed one each reported success; the refused one added
            // nothing.
            EXPECT_EQ(D->Mesaje.size(), 2u);
        });
    }
}

TEST_F(PrevizualizareTest, WithoutAPrinterThePrintCommandPointsToThePdf) {
    // Only the list of names is emptied; the default name stays set, so a default that is not in
    // the list does not count as a printer.
    Imprimante->Nume.clear();
    Previzualizeaza([&](TVizualizareRaport& v) {
        // Expected never to fire. Should the print window open after all, it is rejected at once
        // and the count reports it, instead of the test hanging.
        LaFereastra<TImprimareRaport> fereastra([](TImprimareRaport& f) { f.reject(); });
        v.ActiuneTipareste()->trigger();
        v.ActiuneTipareste()->trigger();
        EXPECT_EQ(fereastra.Deschise(), 0);
        ASSERT_EQ(D->Mesaje.size(), 2u);
        EXPECT_EQ(D->Mesaje[1].Text, kFaraImprimanta);
        EXPECT_NE(D->Mesaje[0].Text.find("\"Salveaza ca PDF\""), std::string::npos);
    });
}

TEST_F(PrevizualizareTest, PrintedPagesFollowTheChoicesThatPersist) {
    Previzualizeaza([&](TVizualizareRaport& v) {
        // Nothing is chosen here, so the defaults print all five pages. The calls that follow
        // build on one another, since the choices carry over from one print to the next.
        EXPECT_EQ(Tipareste(v, [](TImprimareRaport&) {}), 5);
        // The interval 2 to 99 of five pages prints pages 2 to 5.
        EXPECT_EQ(Tipareste(v,
                            [](TImprimareRaport& f) {
                                f.Interval()->setChecked(true);
                                f.DeLa()->setValue(2);
                                f.La()->setValue(99);
                            }),
                  4);
        // The same window again, with the choices as they were left.
        EXPECT_EQ(Tipareste(v,
                            [](TImprimareRaport& f) {
                                EXPECT_TRUE(f.Interval()->isChecked());
                                EXPECT_EQ(f.DeLa()->value(), 2);
                                EXPECT_EQ(f.La()->value(), 99);
                                // Interval 2 to 99 is still set from the print before, and of
                                // pages 2 to 5 the odd ones are 3 and 5.
                                f.Impare()->setChecked(true);
                            }),
                  2); // pages 3 and 5
        EXPECT_TRUE(D->Mesaje.empty());
        // Even pages of the interval 3 to 3: nothing is printed, and the user is told.
        EXPECT_EQ(Tipareste(v,
                            [](TImprimareRaport& f) {
                                f.Pare()->setChecked(true);
                                f.DeLa()->setValue(3);
                                f.La()->setValue(3);
                            }),
                  0);
        ASSERT_EQ(D->Mesaje.size(), 1u);
        EXPECT_EQ(D->Mesaje[0].Text, "In portiunea aleasa nu este nici o pagina de tiparit");
        // The current page, on A3 paper.
        v.ActiuneUltima()->trigger();
        // From page 5 back to page 4, so the current page is neither the first nor the last.
        v.ActiuneAnterioara()->trigger();
        EXPECT_EQ(Tipareste(v,
                            [](TImprimareRaport& f) {
                                f.PaginaCurenta()->setChecked(true);
                                // The even-pages filter left by the print before is taken off, so
                                // the choice of the current page stands alone.
                                f.Toate()->setChecked(true);
                                f.A3()->setChecked(true);
                            }),
                  1);
        EXPECT_NE(teste::InfoPdf(Imprimante->Fisier).find("(A3)"), std::string::npos);
        // "Renunt" prints nothing.
        std::filesystem::remove(Imprimante->Fisier);
        // The Tipareste helper always ends with OK, so the refusal needs a watcher of its own. The
        // old file is removed first for the same reason as in the helper.
        LaFereastra<TImprimareRaport> renunt([](TImprimareRaport& f) { f.ButonRenunt()->click(); });
        v.ActiuneTipareste()->trigger();
        EXPECT_EQ(renunt.Deschise(), 1);
        EXPECT_FALSE(std::filesystem::exists(Imprimante->Fisier));
    });
}

class FereastraImprimareTest : public teste::FixturaTiparire {
protected:
    // Shows the window, clicks "OK" and gives the message shown (empty when accepted).
    static std::string Ok(TImprimareRaport& f, teste::DialogScriptat& d) {
        // Without this the message of an earlier call would be counted as the answer to this one.
        d.Mesaje.clear();
        // The window is shown without exec(), so the click is handled before the next line and the
        // test goes on in the same window. After a refusal it must still be visible, with the
        // user's fields intact for the next attempt.
        f.show();
        f.ButonOk()->click();
        if (d.Mesaje.empty()) {
            EXPECT_EQ(f.result(), QDialog::Accepted);
            return {};
        }
        EXPECT_EQ(d.Mesaje.size(), 1u);
        EXPECT_EQ(d.Mesaje[0].Tip, TTipMesaj::Eroare);
        EXPECT_TRUE(f.isVisible());
        return d.Mesaje[0].Text;
    }
};

TEST_F(FereastraImprimareTest, TextsAndDefaults) {
    TImprimareRaport f(Imprimante, *D);
    EXPECT_EQ(f.windowTitle(), "Imprimare raport");
    QStringList grupuri;
    for (const QGroupBox* g : f.findChildren<QGroupBox*>()) {
        grupuri << g->title();
    }
    EXPECT_EQ(grupuri,
              (QStringList{
                  QString::fromUtf8("Selectaţi imprimanta pe care doriţi să listaţi:"),
                  QString::fromUtf8("Selectaţi porţiunea din document pe care doriţi să o listaţi"),
                  QString::fromUtf8("Din secţiunea selectată, care pagini urmează să fie listate?"),
                  "Doriti sa tipariti in format extins A3?"}));
    // The list has one column, and its rows are the two names of the fixture's printer source.
    EXPECT_EQ(f.ListaImprimante()->headerItem()->text(0), "Denumirea imprimantei");
    ASSERT_EQ(f.ListaImprimante()->topLevelItemCount(), 2);
    EXPECT_EQ(f.Alegere().Imprimanta, "Imprimanta PDF"); // the default printer
    EXPECT_TRUE(f.Tot()->isChecked());
    EXPECT_EQ(f.PaginaCurenta()->text(), "Pagina curenta");
    EXPECT_EQ(f.Interval()->text(), "Intervalul mentionat mai jos");
    EXPECT_EQ(f.DeLa()->value(), 0);
    EXPECT_EQ(f.La()->value(), 0);
    // The page fields can be edited only while the interval is chosen; switching there and back
    // below shows that they follow the choice both ways.
    EXPECT_FALSE(f.DeLa()->isEnabled());
    EXPECT_FALSE(f.La()->isEnabled());
    f.Interval()->setChecked(true);
    EXPECT_TRUE(f.DeLa()->isEnabled());
    EXPECT_TRUE(f.La()->isEnabled());
    f.Tot()->setChecked(true);
    EXPECT_FALSE(f.La()->isEnabled());
    EXPECT_TRUE(f.Toate()->isChecked());
    EXPECT_EQ(f.Impare()->text(), "Numai paginile cu numar IMPAR");
    EXPECT_EQ(f.Pare()->text(), "Numai paginile cu numar PAR");
    EXPECT_EQ(f.A3()->text(), "Tiparesc in format extins A3");
    EXPECT_FALSE(f.A3()->isChecked());
    EXPECT_EQ(f.ButonOk()->text(), "OK");
    EXPECT_EQ(f.ButonRenunt()->text(), QString::fromUtf8("Renunţ"));
}

TEST_F(FereastraImprimareTest, ChecksInTheirOrder) {
    Imprimante->Nume.clear(); // no printer at all
    TImprimareRaport f(Imprimante, *D);
    f.Interval()->setChecked(true);
    // The first page is still 0 and no printer exists, so more than one check could complain. Only
    // the message about the first page comes, which fixes it as the earliest.
    f.La()->setValue(2);
    EXPECT_EQ(Ok(f, *D), "Numarul pentru prima pagina nu poate fi mai mic de 1.");
    // Now 3 to 2: the first page passes and the order of the two is what fails.
    f.DeLa()->setValue(3);
    EXPECT_EQ(Ok(f, *D),
              "Numarul ultimei pagini trebuie sa fie mai mare decat numarul primei pagini");
    // An interval of a single page, 3 to 3, is accepted, so the missing printer is finally
    // reached.
    f.La()->setValue(3);
    EXPECT_EQ(Ok(f, *D), "Nu ati selectat imprimanta pe care doriti sa listati");
    // Outside the interval its fields are not checked.
    f.Tot()->setChecked(true);
    // With the whole document chosen, a first page of 0 would fail the interval check if it still
    // ran; the printer message shows it is skipped.
    f.DeLa()->setValue(0);
    EXPECT_EQ(Ok(f, *D), "Nu ati selectat imprimanta pe care doriti sa listati");
}

TEST_F(FereastraImprimareTest, APrinterMustBeSelected) {
    Imprimante->Implicit.clear(); // printers, but no default one
    TImprimareRaport f(Imprimante, *D);
    EXPECT_EQ(Ok(f, *D), "Nu ati selectat imprimanta pe care doriti sa listati");
    f.ListaImprimante()->setCurrentItem(f.ListaImprimante()->topLevelItem(0));
    // The same window that was refused a moment ago is accepted once a row is selected, and the
    // choice carries that row's name.
    EXPECT_EQ(Ok(f, *D), "");
    EXPECT_EQ(f.Alegere().Imprimanta, "Imprimanta din birou");
}

} // namespace
} // namespace dds
