/*
 * Prints small grids through PrintGrid and answers the windows that open on the way: the format
 * window first, then the preview. Grila gives a grid already tied to the fixture's printer, and
 * the LaFereastra watchers have to be in place before PrintGrid, which returns after those windows
 * close. Results are read from three places: the watchers' counts, the messages kept by the
 * scripted dialog, and the values "idx" and "zi" under kCheieFormatTiparire. Those settings and
 * the scripted clock last for one test, so successive prints inside a test see what the earlier
 * ones stored.
 */
#include "gui/tiparire/GenericGridPrint.h"

#include "FixturaTiparire.h"
#include "LaFereastra.h"
#include "gui/tiparire/VizualizareRaport.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

namespace dds {
namespace {

using teste::LaFereastra;

class FormatTest : public teste::FixturaTiparire {
protected:
    // Saves the preview's pages as PDF and gives what pdfinfo says of them.
    std::string PdfDinPrevizualizare(TVizualizareRaport& v) {
        // The preview stays open after the save; the watcher that called the action rejects it
        // afterwards.
        v.ActiuneSalveazaPdf()->trigger();
        return teste::InfoPdf(FisierPdf);
    }

    // Asks whether the value exists, since a stored "idx" of 0 is a real choice (A4) and must
    // differ from nothing stored.
    bool ValoareStocata(const char* nume) {
        return Setari->ExistaValoare(kCheieFormatTiparire, nume);
    }
};

TEST_F(FormatTest, WindowTextsAndEntries) {
    const auto g = Grila(3, 2);
    LaFereastra<TGenericGridPrint> format([](TGenericGridPrint& f) {
        EXPECT_EQ(f.windowTitle(), "Printare si export de date");
        QStringList etichete;
        for (const QLabel* l : f.findChildren<QLabel*>()) {
            etichete << l->text();
        }
        // Comparing whole lists also fails on an extra label, not just on a changed text.
        EXPECT_EQ(etichete, QStringList{"Formatul in care tiparesc"});
        QStringList intrari;
        for (int i = 0; i < f.Formate()->count(); ++i) {
            intrari << f.Formate()->itemText(i);
        }
        // The order counts as much as the texts: the position is what gets stored as "idx", so A4
        // is 0 and A3 is 1.
        EXPECT_EQ(intrari, (QStringList{"Format grafic A4", "Format grafic A3",
                                        "Format grafic A4 LUNG (pt. hartie continua)",
                                        "Format grafic A3 LUNG (pt. hartie continua)",
                                        "Format \"dot matrix\" A4", "Format \"dot matrix\" A3",
                                        "Export in format CSV (Fisier text cu separatori)",
                                        "Export in format XLS (Excel)",
                                        "Export in format XML (Extended Markup Language)"}));
        EXPECT_EQ(f.Formate()->currentIndex(), -1);
        EXPECT_EQ(f.TineMinte()->text(), "Tine minte formatul (maine va intreba din nou)");
        EXPECT_FALSE(f.TineMinte()->isChecked());
        EXPECT_EQ(f.ButonOk()->text(), "Ok");
        EXPECT_EQ(f.ButonRenunt()->text(), "Renunt");
        f.ButonRenunt()->click();
    });
    // An empty action still counts and closes the window, so an unexpected preview shows up as a
    // wrong count and does not block the test.
    LaFereastra<TVizualizareRaport> previzualizare([](TVizualizareRaport&) {});
    g->PrintGrid(false);
    EXPECT_EQ(format.Deschise(), 1);
    EXPECT_EQ(previzualizare.Deschise(), 0);
    EXPECT_FALSE(ValoareStocata("idx"));
    EXPECT_TRUE(D->Mesaje.empty());
}

// Four prints stages share one grid and one settings store, so their order matters. Each stage has
// its own block, which ends its watchers before the next stage sets different answers and starts
// counting from 0.
TEST_F(FormatTest, RememberedChoiceAcrossTwoDays) {
    const auto g = Grila(3, 4);
    // Day one: A3 confirmed with the check box; the page report shows on A3 paper.
    {
        LaFereastra<TGenericGridPrint> format([](TGenericGridPrint& f) {
            EXPECT_EQ(f.UltimaZi(), 0);
            f.Formate()->setCurrentIndex(TGenericGridPrint::kA3);
            f.TineMinte()->setChecked(true);
            f.ButonOk()->click();
        });
        LaFereastra<TVizualizareRaport> previzualizare([&](TVizualizareRaport& v) {
            EXPECT_NE(PdfDinPrevizualizare(v).find("(A3)"), std::string::npos);
        });
        g->PrintGrid(false);
        EXPECT_EQ(format.Deschise(), 1);
        EXPECT_EQ(previzualizare.Deschise(), 1);
    }
    EXPECT_EQ(Setari->CitesteIntreg(kCheieFormatTiparire, "idx"), 1);
    // The day is compared with the scripted clock's text, so the result does not depend on the
    // date of the run.
    EXPECT_EQ(Setari->CitesteText(kCheieFormatTiparire, "zi"), TextAzi(*Ceas));

    // Later the same day: straight to the A3 report, no window.
    {
        LaFereastra<TGenericGridPrint> format([](TGenericGridPrint&) {});
        LaFereastra<TVizualizareRaport> previzualizare([&](TVizualizareRaport& v) {
            EXPECT_NE(PdfDinPrevizualizare(v).find("(A3)"), std::string::npos);
        });
        g->PrintGrid(false);
        // With "idx" 1 and today's "zi" both stored, the format window is skipped and the stored
        // entry is used.
        EXPECT_EQ(format.Deschise(), 0);
        EXPECT_EQ(previzualizare.Deschise(), 1);
    }

    // The next day the window asks again: the check box checked, no entry chosen.
    Ceas->Data.Zi += 1;
    {
        LaFereastra<TGenericGridPrint> format([](TGenericGridPrint& f) {
            // The clock went from 16 to 17 March, so the stored day no longer matches and UltimaZi
            // is 0, as when nothing was stored. The check box still shows the earlier wish.
            EXPECT_EQ(f.UltimaZi(), 0);
            EXPECT_TRUE(f.TineMinte()->isChecked());
            EXPECT_EQ(f.Formate()->currentIndex(), -1);
            f.ButonRenunt()->click();
        });
        LaFereastra<TVizualizareRaport> previzualizare([](TVizualizareRaport&) {});
        g->PrintGrid(false);
        EXPECT_EQ(format.Deschise(), 1);
        EXPECT_EQ(previzualizare.Deschise(), 0);
    }
    // Renunt changes nothing: yesterday's entry and day are both still stored.
    EXPECT_EQ(Setari->CitesteIntreg(kCheieFormatTiparire, "idx"), 1);
    EXPECT_TRUE(ValoareStocata("zi"));

    // A4 confirmed without the check box: the day is forgotten, the window asks every time.
    {
        LaFereastra<TGenericGridPrint> format([](TGenericGridPrint& f) {
            f.Formate()->setCurrentIndex(TGenericGridPrint::kA4);
            // The box comes up checked because "zi" is still there, so it has to be cleared
            // explicitly.
            f.TineMinte()->setChecked(false);
            f.ButonOk()->click();
        });
        LaFereastra<TVizualizareRaport> previzualizare([&](TVizualizareRaport& v) {
            EXPECT_NE(PdfDinPrevizualizare(v).find("(A4)"), std::string::npos);
        });
        // The second print is the proof: had the first one left today's day behind, the window
        // would open once, not twice.
        g->PrintGrid(false);
        g->PrintGrid(false);
        EXPECT_EQ(format.Deschise(), 2);
        EXPECT_EQ(previzualizare.Deschise(), 2);
    }
    // The entry is stored even without the check box, here 0 for A4. It is the missing "zi" that
    // makes the window ask again.
    EXPECT_EQ(Setari->CitesteIntreg(kCheieFormatTiparire, "idx"), 0);
    EXPECT_FALSE(ValoareStocata("zi"));
}

TEST_F(FormatTest, WideGridIsOfferedTheLongA4Format) {
    // The limit lies between 19 and 20 columns: 19 leaves the list at -1, with no entry chosen,
    // while 20 and 25 preselect position 2, the long A4 format.
    for (const auto& [coloane, index] : {std::pair{19, -1}, {20, 2}, {25, 2}}) {
        // One line is enough, but none would not do, as an empty grid is refused before the window
        // opens.
        const auto g = Grila(coloane, 1);
        // The action gives no answer, so the watcher rejects the window and nothing is printed.
        LaFereastra<TGenericGridPrint> format([&, index = index](TGenericGridPrint& f) {
            EXPECT_EQ(f.Formate()->currentIndex(), index) << coloane;
        });
        g->PrintGrid(false);
        EXPECT_EQ(format.Deschise(), 1);
    }
}

TEST_F(FormatTest, GridWithoutLinesIsRefusedWithoutTheWindow) {
    const auto g = Grila(3, 0);
    LaFereastra<TGenericGridPrint> format([](TGenericGridPrint&) {});
    g->PrintGrid(false);
    // A count of 0 shows that the refusal comes before the format question, not after it.
    EXPECT_EQ(format.Deschise(), 0);
    ASSERT_EQ(D->Mesaje.size(), 1u);
    EXPECT_EQ(D->Mesaje[0].Text, "Tabelul nu contine nici un fel de date");
    EXPECT_EQ(D->Mesaje[0].Tip, TTipMesaj::Informatie);
}

TEST_F(FormatTest, EachPrintingSpeaksAndRemembersThroughItsOwnServices) {
    // A second document's printing beside the fixture's: its own dialog and settings.
    auto dialogAlt = std::make_shared<teste::DialogScriptat>();
    auto setariAlt = std::make_shared<SettingsStoreMemorie>();
    TServicii alt;
    alt.PuneDialog(dialogAlt);
    alt.PuneSetari(setariAlt);
    // The clock is shared on purpose, so the day stored in the second settings can be checked
    // against the same Ceas.
    alt.PuneCeas(Ceas);
    TTiparireGrile tiparireAlt(Imprimante, alt);

    const auto gol = Grila(3, 0);
    // Grila ties its grids to the fixture's printer, so the hook is replaced before printing.
    gol->Imprimanta = tiparireAlt.ImprimantaGrila();
    gol->PrintGrid(false);
    ASSERT_EQ(dialogAlt->Mesaje.size(), 1u);
    EXPECT_EQ(dialogAlt->Mesaje[0].Text, "Tabelul nu contine nici un fel de date");

    const auto g = Grila(3, 2);
    g->Imprimanta = tiparireAlt.ImprimantaGrila();
    LaFereastra<TGenericGridPrint> format([](TGenericGridPrint& f) {
        f.Formate()->setCurrentIndex(TGenericGridPrint::kA3);
        f.TineMinte()->setChecked(true);
        f.ButonOk()->click();
    });
    LaFereastra<TVizualizareRaport> previzualizare([](TVizualizareRaport&) {});
    g->PrintGrid(false);
    EXPECT_EQ(format.Deschise(), 1);
    EXPECT_EQ(previzualizare.Deschise(), 1);
    EXPECT_EQ(setariAlt->CitesteIntreg(kCheieFormatTiparire, "idx"), 1);
    EXPECT_EQ(setariAlt->CitesteText(kCheieFormatTiparire, "zi"), TextAzi(*Ceas));
    // The other half of the proof: the fixture's own settings and dialog stay untouched by either
    // print.
    EXPECT_FALSE(ValoareStocata("idx"));
    EXPECT_TRUE(D->Mesaje.empty());
}

TEST_F(FormatTest, MissingAndUnusableEntriesAreRefusedAndTheWindowStays) {
    const auto g = Grila(3, 2);
    LaFereastra<TGenericGridPrint> format([&](TGenericGridPrint& f) {
        // A grid of 3 columns has no entry preselected, so this first Ok is pressed with nothing
        // chosen.
        f.ButonOk()->click();
        EXPECT_TRUE(f.isVisible());
        // Positions 4 to 8 are tried in turn: two "dot matrix" entries, CSV, XLS and XML. Each
        // refusal adds a message and keeps the window open for the next try.
        for (int i = TGenericGridPrint::kDotMatrixA4; i <= TGenericGridPrint::kXml; ++i) {
            f.Formate()->setCurrentIndex(i);
            f.ButonOk()->click();
            EXPECT_TRUE(f.isVisible()) << i;
        }
        f.ButonRenunt()->click();
    });
    LaFereastra<TVizualizareRaport> previzualizare([](TVizualizareRaport&) {});
    g->PrintGrid(false);
    EXPECT_EQ(previzualizare.Deschise(), 0);
    // One message for the missing choice and five for the unusable entries make 6.
    ASSERT_EQ(D->Mesaje.size(), 6u);
    EXPECT_EQ(D->Mesaje[0].Text, "Selectati modul in care va fi generat raportul");
    for (std::size_t i = 1; i < 6; ++i) {
        EXPECT_EQ(D->Mesaje[i].Text, "Numai formatele A4 si A3 sunt valide!");
    }
    EXPECT_FALSE(ValoareStocata("idx"));
}

TEST_F(FormatTest, StoredReportLivesWhileThePreviewShows) {
    const auto g = Grila(3, 2);
    LaFereastra<TGenericGridPrint> format([](TGenericGridPrint& f) {
        f.Formate()->setCurrentIndex(TGenericGridPrint::kA4);
        f.ButonOk()->click();
    });
    std::vector<std::string> inTimpulPrevizualizarii;
    LaFereastra<TVizualizareRaport> previzualizare([&](TVizualizareRaport& v) {
        // The folder is listed from inside the action, because the stored file is gone once
        // PrintGrid returns.
        inTimpulPrevizualizarii = RapoarteStocate();
        EXPECT_EQ(v.windowTitle(), "Vizualizare raport");
        EXPECT_TRUE(v.windowState() & Qt::WindowMaximized);
        // The pointer has to be back to normal already when the preview shows, not just at the end
        // of the print.
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        v.ActiuneExit()->trigger();
    });
    g->PrintGrid(false);
    // The temporary folder is new for each test, which is why the name carries the number 1.
    EXPECT_EQ(inTimpulPrevizualizarii, std::vector<std::string>{"GenericPrint_1.qrp"});
    EXPECT_TRUE(RapoarteStocate().empty());
}

TEST_F(FormatTest, ReportThatDoesNotFitFailsRestoresThePointerAndLeavesNoFile) {
    // So many columns that the amounts would need fonts below 4 points.
    const auto g = Grila(60, 2);
    for (auto& c : g->Coloane) {
        c.Width = 10;
    }
    LaFereastra<TGenericGridPrint> format([](TGenericGridPrint& f) {
        // With 60 columns the window would propose the long A4 format, so plain A4 is chosen
        // explicitly.
        f.Formate()->setCurrentIndex(TGenericGridPrint::kA4);
        f.ButonOk()->click();
    });
    LaFereastra<TVizualizareRaport> previzualizare([](TVizualizareRaport&) {});
    // The failure leaves PrintGrid and reaches RuleazaComanda, which gives false; its text arrives
    // in D as the single message.
    EXPECT_FALSE(RuleazaComanda(*D, [&] { g->PrintGrid(false); }));
    EXPECT_EQ(previzualizare.Deschise(), 0);
    ASSERT_EQ(D->Mesaje.size(), 1u);
    EXPECT_EQ(D->Mesaje[0].Text,
              "Documentul nu se incadreaza in pagina, incercati un format mai mare");
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(RapoarteStocate().empty());
    EXPECT_FALSE(ValoareStocata("idx")); // a failed print is not remembered
}

} // namespace
} // namespace dds
