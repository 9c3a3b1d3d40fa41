// The picture print: the pages of a picture document stretched over A4 bands without margins, the
// box texts at their scaled places (checked in the layout and in the PDF read back by pdftotext),
// and the failures that end it.

#include "GrilaTest.h"

#include "baza/Eroare.h"
#include "ecran/DXBLink.h"
#include "ecran/EcranTabel.h"
#include "engine/BancaDeDate.h"
#include "poza/DocumentPoza.h"
#include "printing/Desenare.h"
#include "printing/Masurare.h"
#include "printing/TiparirePoza.h"

#include <QBuffer>
#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

using namespace dds;
using namespace dds::tiparire;
using namespace dds::tiparire::test;

namespace {

std::string Png(int latime, int inaltime) {
    QImage imagine(latime, inaltime, QImage::Format_Mono);
    imagine.fill(1);
    QByteArray octeti;
    QBuffer buffer(&octeti);
    buffer.open(QIODevice::WriteOnly);
    imagine.save(&buffer, "PNG");
    return octeti.toStdString();
}

void AdaugaPagina(TContaDocFile& doc, std::string imagine) {
    auto p = std::make_unique<TContaDocPage>();
    p->ImageData = std::move(imagine);
    p->ImageEXT = "png";
    doc.ListaPagini.Elemente.push_back(std::move(p));
}

void AdaugaCaseta(TContaDocFile& doc, int pagina, int x, int y, int w, int h, std::string cod) {
    auto b = std::make_unique<TOverlayDocConta>();
    b->Pagina = pagina;
    b->X = x;
    b->Y = y;
    b->W = w;
    b->H = h;
    b->Cod = std::move(cod);
    doc.ListaOverlay.Elemente.push_back(std::move(b));
}

class TiparirePozaTest : public ::testing::Test {
protected:
    TiparirePozaTest() {
        Def.AdaugaColoana("Cod", 60, TTipDeDateGui::tgText);
        Def.AdaugaColoana("Program", 100, TTipDeDateGui::tgCifre);
        Def.AdaugaColoana("Luna", 100, TTipDeDateGui::tgCifre);
        TLinieTabelGui& l = Def.AdaugaLinie();
        l.CodLinie = "10.01.01";
        l.Valori = {"10.01.01", "123456/100", "0-1/2"}; // 1234,56 and -0,50
        Def.Antet1 = "ANTETUL UNU";
        Def.FormatPortrait = true;
        Def.DeltaDimensiuneFont = -3;
        Def.NumeBinPoza = Fisier.string();

        // Two pages of different pixel sizes: each page's boxes scale by its own image.
        AdaugaPagina(Doc, Png(1240, 1754));
        AdaugaPagina(Doc, Png(620, 877));
        AdaugaCaseta(Doc, 0, 620, 877, 300, 40, "100101/1");
        AdaugaCaseta(Doc, 0, 100, 100, 400, 40, "!!antet1");
        AdaugaCaseta(Doc, 1, 310, 400, 200, 30, " 100101 / 2 ");
        AdaugaCaseta(Doc, 5, 0, 0, 100, 100, "!!anul"); // a page the document does not have
    }

    TRaport Construieste() {
        Doc.SaveToFile(Fisier.string());
        Ecran.LoadDoc(Def, std::make_unique<TDXBLink>(), Banca);
        return ConstruiesteRaportPoza(Ecran, Luna(4));
    }

    const std::filesystem::path Fisier = FisierTemporar("poza.bin");
    TBancaDeDate Banca;
    TTabelGUI Def;
    TEcranTabel Ecran;
    TContaDocFile Doc;
};

TEST_F(TiparirePozaTest, PagesFillTheBandAndBoxesScaleFromImagePixels) {
    const TRaport r = Construieste();
    EXPECT_EQ(r.Hartie, THartie::A4);
    EXPECT_TRUE(r.Portret);
    EXPECT_EQ(r.MargineStanga + r.MargineSus + r.MargineDreapta + r.MargineJos, 0);
    ASSERT_EQ(r.NrPagini(), 2);
    const TKvoFont font{"Arial", 7, kCuloareNegru, true, false};
    const int linie = TMasurare().InaltimeText(font);
    for (int i = 0; i < 2; ++i) {
        const TPaginaRaport& p = r.Pagini[static_cast<std::size_t>(i)];
        ASSERT_EQ(p.Imagini.size(), 1u);
        // The whole width, 99 % of the length (1123 units of 1/96 inch).
        EXPECT_EQ(
            std::tie(p.Imagini[0].X, p.Imagini[0].Y, p.Imagini[0].Latime, p.Imagini[0].Inaltime),
            std::make_tuple(0, 0, 794, 1111));
        EXPECT_FALSE(p.Imagini[0].Imagine.isNull());
    }
    ASSERT_EQ(r.Pagini[0].Etichete.size(), 2u);
    ASSERT_EQ(r.Pagini[1].Etichete.size(), 1u);

    // 620 x 877 px of 1240 x 1754 is the middle of the band: x 397, y 555 (1111 / 2, cut); the
    // box is 192 x 25 units, and its text sits on one line in the middle, 2 lower below 8 points.
    const TEticheta& suma = r.Pagini[0].Etichete[0];
    EXPECT_EQ(suma.Text, "1.234,56");
    EXPECT_EQ(suma.Aliniere, TKvoAliniere::taDreapta);
    EXPECT_EQ(suma.Font, font);
    EXPECT_FALSE(suma.Opac);
    const int mutare = std::max(0, (25 - linie) / 2) + 2;
    EXPECT_EQ(std::tie(suma.X, suma.Y, suma.Latime, suma.Inaltime),
              std::make_tuple(397, 555 + mutare, 192, 25 - mutare));

    const TEticheta& antet = r.Pagini[0].Etichete[1];
    EXPECT_EQ(antet.Text, "ANTETUL UNU");
    EXPECT_EQ(antet.Aliniere, TKvoAliniere::taStanga);
    EXPECT_EQ(std::tie(antet.X, antet.Latime), std::make_tuple(64, 256));

    // The second page's image is half as large, so its boxes scale twice as much.
    const TEticheta& luna = r.Pagini[1].Etichete[0];
    EXPECT_EQ(luna.Text, "-0,50");
    EXPECT_EQ(std::tie(luna.X, luna.Latime), std::make_tuple(397, 256));
    EXPECT_EQ(luna.Y - std::max(0, (38 - linie) / 2) - 2, 506);

    // In the PDF: the amount ends at the box's right edge, the header starts at its left edge,
    // each within the box's height.
    const auto pdf = FisierTemporar("poza.pdf");
    ScriePdf(r, pdf);
    EXPECT_EQ(PaginiPdf(pdf), 2);
    const auto cuvinte = CuvintePdf(pdf);
    auto gaseste = [&](int pagina, const std::string& text) {
        const auto it = std::find_if(cuvinte.begin(), cuvinte.end(), [&](const CuvantPdf& c) {
            return c.Pagina == pagina && c.Text == text;
        });
        EXPECT_NE(it, cuvinte.end()) << text;
        return it == cuvinte.end() ? CuvantPdf{} : *it;
    };
    const CuvantPdf s = gaseste(1, "1.234,56");
    EXPECT_NEAR(s.XMax, PunctX(r, 397 + 192), 1.5);
    EXPECT_GE(s.YMin, PunctY(r, 555) - 1);
    EXPECT_LE(s.YMax, PunctY(r, 555 + 25) + 1);
    const CuvantPdf a = gaseste(1, "ANTETUL");
    EXPECT_NEAR(a.XMin, PunctX(r, 64), 1.5);
    EXPECT_GE(a.YMin, PunctY(r, 63) - 1); // 100 px of 1754 is 63 units down
    EXPECT_LE(a.YMax, PunctY(r, 63 + 25) + 1);
    const CuvantPdf l = gaseste(2, "-0,50");
    EXPECT_NEAR(l.XMax, PunctX(r, 397 + 256), 1.5);
}

TEST_F(TiparirePozaTest, LandscapeScreenPrintsOnLandscapePaper) {
    Def.FormatPortrait = false;
    const TRaport r = Construieste();
    EXPECT_FALSE(r.Portret);
    EXPECT_EQ(r.Pagini[0].Imagini[0].Latime, 1123);
    EXPECT_EQ(r.Pagini[0].Imagini[0].Inaltime, 794 * 99 / 100);
}

TEST_F(TiparirePozaTest, VersionOneDocumentPrintsPagesWithoutBoxes) {
    // The version 1 stream: the document without its box list.
    Doc.SaveToFile(Fisier.string());
    TWriter w;
    w.WriteString("TContaDocFile");
    w.WriteInteger(1);
    w.WriteString("<lista pagini>");
    Doc.ListaPagini.SaveToStream(w);
    w.WriteString("</lista pagini>");
    Ecran.LoadDoc(Def, std::make_unique<TDXBLink>(), Banca);
    std::ofstream(Fisier, std::ios::binary) << w.Bytes();
    const TRaport r = ConstruiesteRaportPoza(Ecran, Luna(4));
    ASSERT_EQ(r.NrPagini(), 2);
    EXPECT_TRUE(r.Pagini[0].Etichete.empty());
    EXPECT_TRUE(r.Pagini[1].Etichete.empty());
}

TEST_F(TiparirePozaTest, FailuresEndThePrintWithTheirMessage) {
    Doc.ListaPagini.Elemente[1]->ImageData = "not an image";
    EXPECT_EQ(MesajEroare([&] { Construieste(); }), "Nu pot citi imaginea paginii 2");

    std::filesystem::remove(Fisier);
    EXPECT_EQ(MesajEroare([&] { ConstruiesteRaportPoza(Ecran, Luna(4)); }),
              "Nu pot deschide " + Fisier.string());

    std::ofstream(Fisier, std::ios::binary) << "TContaDocFile";
    EXPECT_EQ(MesajEroare([&] { ConstruiesteRaportPoza(Ecran, Luna(4)); }),
              "Eroare la citirea fisierului");

    Def.Linii.clear();
    EXPECT_EQ(MesajEroare([&] { Construieste(); }), "Nu am ce tipari");
}

} // namespace
