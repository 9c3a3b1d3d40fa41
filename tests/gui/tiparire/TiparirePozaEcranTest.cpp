// The picture print of a table screen as the user reaches it: "Tipareste \"poza\"" and the
// "Format \"poza\"" question of the other print entries, each time a preview of the form's pages
// that saves as PDF, with the stored report gone when the preview closes.

#include "gui/tiparire/TiparirePozaEcran.h"
#include "FixturaTiparire.h"
#include "LaFereastra.h"
#include "ecran/DXBLink.h"
#include "engine/BancaDeDate.h"
#include "engine/Setari.h"
#include "gui/ecran/EcranDDSDoc.h"
#include "gui/ecran/FormatPoza.h"
#include "gui/tiparire/GenericGridPrint.h"
#include "gui/tiparire/VizualizareRaport.h"
#include "monthly/TabelGUI.h"
#include "poza/DocumentPoza.h"

#include <QAction>
#include <QBuffer>
#include <QComboBox>
#include <QElapsedTimer>
#include <QImage>
#include <QProcess>
#include <QPushButton>

#include <gtest/gtest.h>

#include <fstream>

namespace dds {
namespace {

using teste::LaFereastra;
using teste::TextPdf;

class TiparirePozaEcranTest : public teste::FixturaTiparire {
protected:
    void SetUp() override {
        FixturaTiparire::SetUp();
        Poza = std::make_unique<TTiparirePozaEcran>(*Tiparire, [] { return Luna(4); });

        // One A4 page at 150 dpi with a box for the amount of line A and one for the month.
        QImage imagine(1240, 1754, QImage::Format_Mono);
        imagine.fill(1);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        imagine.save(&buffer, "PNG");
        TContaDocFile doc;
        doc.ListaPagini.Elemente.push_back(std::make_unique<TContaDocPage>());
        doc.ListaPagini.Elemente[0]->ImageData = png.toStdString();
        for (const auto& [cod, y] : {std::pair{"A/1", 300}, {"!!luna", 500}}) {
            auto b = std::make_unique<TOverlayDocConta>();
            b->Cod = cod;
            b->X = 200;
            b->Y = y;
            b->W = 400;
            b->H = 40;
            doc.ListaOverlay.Elemente.push_back(std::move(b));
        }
        FisierPoza = Dosar / "anexa2.bin";
        doc.SaveToFile(FisierPoza.string());

        Def.AdaugaColoana("Denumire", 200, TTipDeDateGui::tgText);
        Def.AdaugaColoana("Suma", 100, TTipDeDateGui::tgCifre);
        TLinieTabelGui& l = Def.AdaugaLinie();
        l.CodLinie = "A";
        l.Valori = {"Salarii de baza", "1250"};
        Def.FormatPortrait = true;
        Def.NumeBinPoza = FisierPoza.string();
    }

    // Goes from user to used: the screen holds hooks from Poza and Tiparire, and Poza was built
    // over Tiparire, which the base resets last.
    void TearDown() override {
        Ecran.reset();
        Poza.reset();
        FixturaTiparire::TearDown();
    }

    // Both hooks are set before the table is loaded and shown. Call it after any change to Def or
    // to the presence of the picture file.
    void Deschide() {
        Ecran = std::make_unique<TEcranDDSDoc>(*D);
        Ecran->TiparirePoza = Poza->Tiparire();
        Ecran->Imprimanta = Tiparire->ImprimantaGrila();
        Ecran->LoadDoc(Def, std::make_unique<TDXBLink>(), Banca);
        Ecran->resize(800, 500);
        Ecran->show();
    }

    // Runs a command, answering the format question (when it shows) with `raspuns`; gives the
    // text of each preview shown, saved as PDF.
    std::vector<std::string> Tipareste(const std::function<void()>& comanda,
                                       int raspuns = TFormatPozaDlg::kFormatPoza) {
        std::vector<std::string> texte;
        LaFereastra<TFormatPozaDlg> intrebare([&](TFormatPozaDlg& d) {
            if (raspuns == TFormatPozaDlg::kFormatPoza) {
                d.ButonPoza()->click();
            } else if (raspuns == TFormatPozaDlg::kFormatTabel) {
                d.ButonTabel()->click();
            } else {
                d.ButonRenunt()->click();
            }
        });
        LaFereastra<TGenericGridPrint> format([](TGenericGridPrint& f) {
            f.Formate()->setCurrentIndex(TGenericGridPrint::kA4);
            f.ButonOk()->click();
        });
        LaFereastra<TVizualizareRaport> previzualizare([&](TVizualizareRaport& v) {
            EXPECT_EQ(RapoarteStocate().size(), 1u); // kept while the preview shows
            // Maximised like the preview of the grid print.
            EXPECT_TRUE(v.windowState() & Qt::WindowMaximized);
            v.ActiuneSalveazaPdf()->trigger();
            texte.push_back(TextPdf(FisierPdf));
            v.ActiuneExit()->trigger();
        });
        comanda();
        // The question opens without waiting for its answer, and the answer runs the print.
        QElapsedTimer ceas;
        ceas.start();
        while (ceas.elapsed() < 300 || (intrebare.Deschise() > 0 && ceas.elapsed() < 600)) {
            QApplication::processEvents(QEventLoop::AllEvents, 10);
        }
        Intrebari = intrebare.Deschise();
        FormatTabel = format.Deschise();
        return texte;
    }

    std::filesystem::path FisierPoza;
    TBancaDeDate Banca;
    TTabelGUI Def;
    // Declared before Ecran, so it would also be destroyed after it.
    std::unique_ptr<TTiparirePozaEcran> Poza;
    std::unique_ptr<TEcranDDSDoc> Ecran;
    int Intrebari = 0;
    int FormatTabel = 0;
};

TEST_F(TiparirePozaEcranTest, PictureEntryTwiceShowsTheFormWithItsTextsEachTime) {
    Deschide();
    ASSERT_TRUE(Ecran->ActiuneTiparestePoza()->isEnabled());
    const auto texte = Tipareste([&] {
        Ecran->ActiuneTiparestePoza()->trigger();
        // The second trigger shows that the first print left nothing behind that stops another
        // one.
        Ecran->ActiuneTiparestePoza()->trigger();
    });
    ASSERT_EQ(texte.size(), 2u);
    for (const std::string& t : texte) {
        EXPECT_NE(t.find("1.250"), std::string::npos) << t;
        EXPECT_EQ(t.find("1.250,00"), std::string::npos) << t; // whole amounts, no decimals
        EXPECT_NE(t.find("a 04 - a"), std::string::npos) << t;
        EXPECT_EQ(t.find("Salarii de baza"), std::string::npos) << t; // only the boxes' texts
    }
    EXPECT_EQ(Intrebari, 0); // the picture entry asks nothing
    EXPECT_TRUE(RapoarteStocate().empty());
    // FisierPdf holds the second save by now, and the one picture page gives one PDF page.
    EXPECT_EQ(teste::PaginiPdf(FisierPdf), 1);
}

TEST_F(TiparirePozaEcranTest, OtherPrintEntriesAskForTheFormat) {
    Deschide();
    auto poza = Tipareste([&] { Ecran->ActiuneTiparesteTot()->trigger(); });
    EXPECT_EQ(Intrebari, 1);
    ASSERT_EQ(poza.size(), 1u);
    EXPECT_NE(poza[0].find("a 04 - a"), std::string::npos) << poza[0];
    // The picture answer must bypass the table's format window altogether.
    EXPECT_EQ(FormatTabel, 0);

    auto tabel = Tipareste([&] { Ecran->ActiuneTiparesteFaraZero()->trigger(); },
                           TFormatPozaDlg::kFormatTabel);
    // Still 1, not 2, as the count belongs to this second call.
    EXPECT_EQ(Intrebari, 1);
    EXPECT_EQ(FormatTabel, 1);
    ASSERT_EQ(tabel.size(), 1u);
    // The line's name has no box on the picture, so its presence tells the table print from the
    // picture print.
    EXPECT_NE(tabel[0].find("Salarii de baza"), std::string::npos) << tabel[0];

    // Renunt ends the command there: no preview and no stored report.
    auto nimic = Tipareste([&] { Ecran->ActiuneTiparesteTot()->trigger(); }, -1);
    EXPECT_EQ(Intrebari, 1);
    EXPECT_TRUE(nimic.empty());
    EXPECT_TRUE(RapoarteStocate().empty());
}

TEST_F(TiparirePozaEcranTest, WithoutThePictureFileTheEntryIsOffAndNothingIsAsked) {
    // Removed before Deschide, because the entry's state is checked on a screen that was loaded
    // without the file.
    std::filesystem::remove(FisierPoza);
    Deschide();
    EXPECT_FALSE(Ecran->ActiuneTiparestePoza()->isEnabled());
    const auto texte = Tipareste([&] { Ecran->ActiuneTiparesteTot()->trigger(); });
    EXPECT_EQ(Intrebari, 0);
    // With no picture to offer, the command goes straight to the table's format window and its
    // preview.
    EXPECT_EQ(FormatTabel, 1);
    EXPECT_EQ(texte.size(), 1u);
}

TEST_F(TiparirePozaEcranTest, ADamagedPictureFileEndsThePrintWithItsMessage) {
    Deschide();
    // The screen was opened on a good file, so its entry is enabled; the content is then cut to
    // these 13 characters and the error comes up at printing.
    std::ofstream(FisierPoza, std::ios::binary | std::ios::trunc) << "TContaDocFile";
    const auto texte = Tipareste([&] { Ecran->ActiuneTiparestePoza()->trigger(); });
    EXPECT_TRUE(texte.empty());
    // The error is the single message: no preview opened, so there was no save to report.
    ASSERT_EQ(D->Mesaje.size(), 1u);
    EXPECT_EQ(D->Mesaje[0].Text, "Eroare la citirea fisierului");
    EXPECT_TRUE(RapoarteStocate().empty());
    EXPECT_FALSE(QGuiApplication::overrideCursor()); // the hourglass is gone
}

} // namespace
} // namespace dds
