// The print entries of the table screen and of its line-codes window, through the grid printer
// of the run: the format window, then the preview, every time.

#include "FixturaTiparire.h"
#include "LaFereastra.h"
#include "ecran/DXBLink.h"
#include "engine/BancaDeDate.h"
#include "gui/ecran/EcranDDSDoc.h"
#include "gui/ecran/ListeDocument.h"
#include "gui/tiparire/GenericGridPrint.h"
#include "gui/tiparire/VizualizareRaport.h"
#include "monthly/TabelGUI.h"

#include <QAction>
#include <QComboBox>
#include <QPushButton>

#include <gtest/gtest.h>

namespace dds {
namespace {

using teste::LaFereastra;

// Three lines, with the zero amount of B between A and C, let a filtered print be told from a full
// one by its texts alone.
class EcranTiparireTest : public teste::FixturaTiparire {
protected:
    // The base SetUp comes first: it makes Tiparire, whose hook the screen takes below, and points
    // the services at the test's dialog and folder.
    void SetUp() override {
        FixturaTiparire::SetUp();
        TTabelGUI def;
        def.TitluMare = "SITUATIE DE PROBA";
        def.AdaugaColoana("Denumire", 200, TTipDeDateGui::tgText);
        def.AdaugaColoana("Suma", 100, TTipDeDateGui::tgCifre);
        for (const auto& [cod, text, suma] : {std::tuple{"A", "Salarii de baza", "1250"},
                                              {"B", "Linie goala", "0"},
                                              {"C", "Sporuri", "75"}}) {
            TLinieTabelGui& l = def.AdaugaLinie();
            l.CodLinie = cod;
            l.Valori = {text, suma};
        }
        Ecran = std::make_unique<TEcranDDSDoc>(*D);
        Ecran->Imprimanta = Tiparire->ImprimantaGrila();
        Ecran->LoadDoc(def, std::make_unique<TDXBLink>(), Banca);
        Ecran->resize(800, 500);
        Ecran->show();
    }

    // The screen carries the hook taken from Tiparire, so it goes before the base TearDown resets
    // Tiparire.
    void TearDown() override {
        Ecran.reset();
        FixturaTiparire::TearDown();
    }

    // Runs a print command with the format window answered "Format grafic A4" > "Ok"; gives the
    // text of each preview shown, saved as PDF.
    std::vector<std::string> Tipareste(const std::function<void()>& comanda) {
        std::vector<std::string> texte;
        // Both watchers must exist before the command runs, as the windows block in exec() and are
        // answered from the watchers' timers.
        LaFereastra<TGenericGridPrint> format([](TGenericGridPrint& f) {
            f.Formate()->setCurrentIndex(TGenericGridPrint::kA4);
            f.ButonOk()->click();
        });
        LaFereastra<TVizualizareRaport> previzualizare([&](TVizualizareRaport& v) {
            v.ActiuneSalveazaPdf()->trigger();
            // The text is read at once because the next preview saves over the same FisierPdf.
            texte.push_back(teste::TextPdf(FisierPdf));
            v.ActiuneExit()->trigger();
        });
        comanda();
        // A format window without its preview, or a preview without its question, breaks this
        // equality; two triggers should give 2 and 2.
        EXPECT_EQ(format.Deschise(), static_cast<int>(texte.size()));
        return texte;
    }

    TBancaDeDate Banca;
    std::unique_ptr<TEcranDDSDoc> Ecran;
};

TEST_F(EcranTiparireTest, AllLinesTwiceInARowShowThePreviewEachTime) {
    const auto texte = Tipareste([&] {
        Ecran->ActiuneTiparesteTot()->trigger();
        Ecran->ActiuneTiparesteTot()->trigger();
    });
    ASSERT_EQ(texte.size(), 2u);
    for (const std::string& t : texte) {
        EXPECT_NE(t.find("SITUATIE DE PROBA"), std::string::npos) << t;
        EXPECT_NE(t.find("Salarii de baza"), std::string::npos) << t;
        EXPECT_NE(t.find("Linie goala"), std::string::npos) << t;
        // The stored "1250" prints with a thousands point; this search also matches "1.250,00", so
        // it does not settle the decimals.
        EXPECT_NE(t.find("1.250"), std::string::npos) << t;
    }
    // The count is asserted, not just expected, because Mesaje[1] is read next.
    ASSERT_EQ(D->Mesaje.size(), 2u); // only the saves of the previews
    EXPECT_EQ(D->Mesaje[1].Text, "Raportul a fost salvat in fisierul " + FisierPdf.string());
}

TEST_F(EcranTiparireTest, NonZeroLinesLeaveTheZeroLineOut) {
    const auto texte = Tipareste([&] { Ecran->ActiuneTiparesteFaraZero()->trigger(); });
    ASSERT_EQ(texte.size(), 1u);
    EXPECT_NE(texte[0].find("Sporuri"), std::string::npos) << texte[0];
    EXPECT_NE(texte[0].find("1.250,00"), std::string::npos) << texte[0];
    // Here npos is the wanted result: B has the amount "0", so its text must be absent.
    EXPECT_EQ(texte[0].find("Linie goala"), std::string::npos) << texte[0];
}

TEST_F(EcranTiparireTest, LineCodesWindowPrintsItsGrid) {
    // The window is looked up after trigger() returns, so the entry has to leave it open instead
    // of waiting for it to close.
    Ecran->ActiuneListaCoduri()->trigger();
    TListaCoduriDlg* f = Ecran->findChild<TListaCoduriDlg*>();
    ASSERT_NE(f, nullptr);
    const auto texte = Tipareste([&] { f->ButonTipareste()->click(); });
    ASSERT_EQ(texte.size(), 1u);
    // "Cod linie" is no column of the table set up above, so finding it shows that the window's
    // own grid was printed.
    EXPECT_NE(texte[0].find("Cod linie"), std::string::npos) << texte[0];
    EXPECT_NE(texte[0].find("Sporuri"), std::string::npos) << texte[0];
    f->close();
}

} // namespace
} // namespace dds
