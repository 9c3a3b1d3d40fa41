// The continuous-paper print: what the grid hands to the table printer, its refusals, and the one
// long page it lays out.

#include "GrilaTest.h"

#include "baza/Eroare.h"
#include "printing/Tiparire.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

namespace dds::tiparire::test {
namespace {

using ::testing::HasSubstr;
using namespace std::chrono;

// Columns of every kind; the dates come from a handler of their own.
struct GrilaTipuri : GrilaText {
    GrilaTipuri() {
        // The stray blanks are deliberate: the first two header lines must come out trimmed and
        // joined by a single blank.
        AntetLinia1 = "  ROMANIA";
        AntetLinia2 = "PRIMARIA DEMO ";
        AntetLinia3 = "CF 123";
        InfoSemnaturi_func1 = "Conducatorul unitatii";
        InfoSemnaturi_nume1 = "Ion Popescu";
        Coloana("Denumire", 200);
        // This column and the next carry the same grouping text, so they form one group with thick
        // borders only at its outer edges.
        Coloana("Luna", 80, TKvoTipDeDateColoana::atCurrency).Umbrela1 = "Plati|Plati efectuate";
        Coloana("Total", 80, TKvoTipDeDateColoana::atCurrency).Umbrela1 = "Plati|Plati efectuate";
        Coloana("Numar", 60, TKvoTipDeDateColoana::atInteger);
        Coloana("Sutimi", 60, TKvoTipDeDateColoana::atIntegerDouaZecimale);
        Coloana("Data", 80, TKvoTipDeDateColoana::atDataLung);
        // The last three cells are empty because the handler supplies fixed values for them, yet
        // they must exist: it calls at(col) for each column before the switch.
        Linie({"Salarii", "1234.5", "-0.5", "", "", ""});
        // Replaces the handler set by the base constructor, which knows only amounts and strings.
        OnGetCellValue = [this](TKvoVirtualGridLine& l, int col, TKvoValoareDate& v) {
            const auto& text = static_cast<LinieText&>(l).Celule.at(static_cast<std::size_t>(col));
            switch (col) {
            case 1:
            case 2:
                v.SetCurrency(CitesteZecimal(text).value_or(Currency{}));
                break;
            case 3:
                v.SetInteger(42);
                break;
            case 4:
                v.SetIntegerDouaZecimale(1234);
                break;
            case 5:
                v.SetData(TKvoTipDeDateColoana::atDataLung, year{2017} / March / 5);
                break;
            default:
                v.SetString(text);
            }
        };
    }
};

TEST(TabelContinuuTest, GridHandsOverTextsColumnsAndValues) {
    const GrilaTipuri g;
    const TDateTabelContinuu d = DateTabelContinuu(g);
    EXPECT_EQ(d.Titlu, "TITLU");
    EXPECT_EQ(d.Subtitlu, "Subtitlu");
    // Header lines one and two share Antet1, while the third goes alone into Antet2.
    EXPECT_EQ(d.Antet1, "ROMANIA PRIMARIA DEMO");
    EXPECT_EQ(d.Antet2, "CF 123");
    EXPECT_EQ(d.Functii[0], "Conducatorul unitatii");
    EXPECT_EQ(d.Nume[0], "Ion Popescu");
    ASSERT_EQ(d.Coloane.size(), 6u);
    // The date column is expected as Text, since its value is handed over already formatted.
    const std::vector<TTipColoanaContinuu> tipuri = {
        TTipColoanaContinuu::Text,   TTipColoanaContinuu::Suma,         TTipColoanaContinuu::Suma,
        TTipColoanaContinuu::Intreg, TTipColoanaContinuu::IntregSutimi, TTipColoanaContinuu::Text};
    for (std::size_t c = 0; c < tipuri.size(); ++c) {
        EXPECT_EQ(d.Coloane[c].Tip, tipuri[c]) << c;
    }
    EXPECT_EQ(d.Coloane[1].Aliniere, TKvoAliniere::taDreapta);
    // Thick borders where the grouping header changes.
    EXPECT_TRUE(d.Coloane[1].StangaGroasa);
    EXPECT_FALSE(d.Coloane[1].DreaptaGroasa);
    EXPECT_FALSE(d.Coloane[2].StangaGroasa);
    EXPECT_TRUE(d.Coloane[2].DreaptaGroasa);
    EXPECT_TRUE(d.Coloane[3].StangaGroasa);
    ASSERT_EQ(d.Linii.size(), 1u);
    const auto& v = d.Linii[0];
    EXPECT_EQ(v[0], TValoareContinuu(std::string("Salarii")));
    // Raw amounts count ten-thousandths: 1234.5 * 10000 = 12345000, and -0.5 * 10000 = -5000.
    EXPECT_EQ(v[1], TValoareContinuu(TSumaContinuu{Currency::DinBrut(12345000)}));
    EXPECT_EQ(v[2], TValoareContinuu(TSumaContinuu{Currency::DinBrut(-5000)}));
    EXPECT_EQ(v[3], TValoareContinuu(TIntregContinuu{42}));
    // The value stays the whole number 1234; the column's IntregSutimi kind is what makes it print
    // as 12,34.
    EXPECT_EQ(v[4], TValoareContinuu(TIntregContinuu{1234}));
    EXPECT_EQ(v[5], TValoareContinuu(std::string("5 martie 2017")));
}

TEST(TabelContinuuTest, RefusesGridsItCannotRead) {
    GrilaTipuri fara;
    // An empty handler leaves no source for cell values, which must be refused with a message
    // rather than printed as blanks.
    fara.OnGetCellValue = nullptr;
    EXPECT_EQ(MesajEroare([&] { DateTabelContinuu(fara); }), "Nu stiu extrage datele din tabel");
    GrilaTipuri necunoscut;
    // The cast forces a column kind that the conversion does not recognise, to reach its refusal
    // branch.
    necunoscut.Coloane[3].TipDeDate = static_cast<TKvoTipDeDateColoana>(11);
    EXPECT_EQ(MesajEroare([&] { DateTabelContinuu(necunoscut); }), "Nu cunosc tipul coloanei!");
}

TEST(TabelContinuuTest, OneLongPageAsWideAsTheSheet) {
    for (const THartie h : {THartie::A4, THartie::A3}) {
        const auto g = GrilaText::Simpla(150);
        g->InfoSemnaturi_func1 = "Conducatorul unitatii";
        g->InfoSemnaturi_nume1 = "Ion Popescu";
        g->Coloane[1].Umbrela1 = "Plati cumulate";
        const TRaport r = ConstruiesteRaportContinuu(*g, h);
        ASSERT_EQ(r.NrPagini(), 1);
        EXPECT_EQ(r.LatimeHartie, LatimeHartie(h));
        // The A3 pass is also measured against the A4 height, so both passes only prove that the
        // page grew past an A4 sheet.
        EXPECT_GT(r.InaltimeHartie, InaltimeHartie(THartie::A4)); // 150 lines do not fit A4
        // Both paper sizes write to this same path, so each pass must read its PDF back before the
        // next one overwrites it.
        const auto pdf = FisierTemporar("continuu.pdf");
        ScriePdf(r, pdf);
        EXPECT_EQ(PaginiPdf(pdf), 1);
        const std::string text = TextPdf(pdf);
        for (const char* s :
             {"TITLU", "Subtitlu", "Antet unu Antet doi", "Denumire", "Suma", "Plati cumulate",
              "Linia 1", "Linia 150", "150,50", "Conducatorul unitatii", "Ion Popescu"}) {
            EXPECT_THAT(text, HasSubstr(s)) << s;
        }
    }
}

TEST(TabelContinuuTest, AllKindsPrintAsTheGridShowsThem) {
    const GrilaTipuri g;
    const auto pdf = FisierTemporar("tipuri.pdf");
    ScriePdf(ConstruiesteRaportContinuu(g, THartie::A4), pdf);
    const std::string text = TextPdf(pdf);
    // These are the printed forms of the fixture's single line: 1234.5 gains a thousands dot, and
    // the raw 1234 in hundredths becomes 12,34.
    for (const char* s : {"1.234,50", "-0,50", "42", "12,34", "5 martie 2017", "Plati efectuate"}) {
        EXPECT_THAT(text, HasSubstr(s)) << s;
    }
}

TEST(TabelContinuuTest, TheLinesUnderTheTitlesAndWrappedNamesArePrinted) {
    GrilaText g;
    // At 60 units the long name cannot fit on one line, and only this column is allowed to wrap;
    // the amount column keeps the default, which the checks below expect to be false.
    g.Coloana("Denumire", 60).AllowMultiLineGridPrint = true;
    g.Coloana("Suma", 300, TKvoTipDeDateColoana::atCurrency);
    const std::string nume =
        "Contributii pentru asigurarile de accidente de munca si boli profesionale";
    g.Linie({nume, "1"});
    g.Linie({"scurt", "2"});
    g.LiniiSubTitluri = {"Unitatea: Primaria Demo", "Luna: Martie 2017"};
    const TDateTabelContinuu d = DateTabelContinuu(g);
    EXPECT_EQ(d.SubTitluri, g.LiniiSubTitluri);
    EXPECT_TRUE(d.Coloane[0].PeMaiMulteRanduri);
    EXPECT_FALSE(d.Coloane[1].PeMaiMulteRanduri);

    const TRaport r = RaportContinuu(d, THartie::A4);
    const TEticheta* lung = nullptr;
    for (const TEticheta& e : r.Pagini[0].Etichete) {
        // Matches by prefix, because the wrapped label contains line breaks and Etichete, which
        // compares the whole text, would not find it.
        if (e.Text.rfind("Contributii", 0) == 0) {
            lung = &e;
        }
    }
    // Must be an ASSERT: the checks after it dereference the pointer.
    ASSERT_NE(lung, nullptr);
    // Wrapped at blanks onto as many lines as the column needs; the row grows with it.
    EXPECT_NE(lung->Text.find('\n'), std::string::npos);
    // Turning each break back into a blank must restore the name exactly, which shows that
    // wrapping replaced single blanks and neither lost text nor split a word.
    std::string intreg = lung->Text;
    std::replace(intreg.begin(), intreg.end(), '\n', ' ');
    EXPECT_EQ(intreg, nume);
    // at(0) throws when the label is missing, so the test fails there instead of reading an empty
    // vector.
    const TEticheta* scurt = Etichete(r, 0, "scurt").at(0);
    EXPECT_GT(lung->Inaltime, scurt->Inaltime);
    // Y grows downwards, so the short line has to start at or below the bottom of the wrapped
    // label; an overlap would mean the row kept its single-line height.
    EXPECT_GE(scurt->Y, lung->Y + lung->Inaltime);
    // Under the titles, above the column header.
    const TEticheta* unitate = Etichete(r, 0, "Unitatea: Primaria Demo").at(0);
    EXPECT_GT(unitate->Y, Etichete(r, 0, "TITLU").at(0)->Y);
    EXPECT_LT(unitate->Y, Etichete(r, 0, "Denumire").at(0)->Y);
    EXPECT_EQ(unitate->Aliniere, TKvoAliniere::taCentru);
}

} // namespace
} // namespace dds::tiparire::test
