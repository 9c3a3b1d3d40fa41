// The page report of a grid: positions read back from the PDF, the scale factor, captions,
// grouping headers, page breaks, signatures and the page limits.

#include "GrilaTest.h"

#include "baza/Eroare.h"
#include "baza/Text.h"
#include "printing/Tiparire.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

namespace dds::tiparire::test {
namespace {

using ::testing::HasSubstr;

// A text's width as a layout measures it.
int LatimeText(const TKvoFont& font, std::string_view text) {
    return TMasurare().LatimeText(font, text);
}

// The tests compare this whole message, so a change of wording in the layout code has to be made
// here too.
const char* const kNuIncape = "Documentul nu se incadreaza in pagina, incercati un format mai mare";

// Builds the black, non-italic font that the expected widths are measured with. The size is in
// whole points, as returned by MarimeScalata.
TKvoFont Arial(int puncte, bool aldin = false) {
    return TKvoFont{"Arial", puncte, kCuloareNegru, aldin, false};
}

// The lines of the table on a page: the cell labels of the first column, in order.
std::vector<std::string> PrimaColoana(const TRaport& r, int index, int latimeColoana) {
    // A label counts when it starts within the first 20 units, its right edge falls exactly on the
    // column's edge and its trimmed text begins with "Linia ". Nothing is sorted: the order is the
    // one in which the layout stored the labels. A page index past the end makes at() throw, which
    // fails the test.
    std::vector<std::string> texte;
    for (const TEticheta& e : r.Pagini.at(static_cast<std::size_t>(index)).Etichete) {
        if (e.X < 20 && e.Latime + e.X == latimeColoana && Trim(e.Text).rfind("Linia ", 0) == 0) {
            texte.push_back(Trim(e.Text));
        }
    }
    return texte;
}

// Repeats the layout's arithmetic: a column gets its share of the band, in proportion to its
// width. The product comes before the division and the result is truncated, so a column of 200 in
// a grid of 500 on a band of 703 gets 281 units, not 281.2.
int LatimePrimaColoana(const TKvoVirtualGrid& g, const TRaport& r) {
    long long w = 0;
    for (const auto& c : g.Coloane) {
        w += c.Width;
    }
    return static_cast<int>(g.Coloane[0].Width * r.LatimeBanda() / w);
}

// Returns the first label that starts with "Pagina ", or nullptr when the page has none, which is
// how the signature test recognises an uncounted page. The pointer leads into the report and is
// valid only as long as the report is.
const TEticheta* EtichetaPagina(const TRaport& r, int index) {
    for (const TEticheta& e : r.Pagini.at(static_cast<std::size_t>(index)).Etichete) {
        if (e.Text.rfind("Pagina ", 0) == 0) {
            return &e;
        }
    }
    return nullptr;
}

TEST(AsezareTest, PdfHoldsEveryLabelInsideItsBox) {
    const auto g = GrilaText::Simpla(3);
    g->TitluDreaptaSus = "Anexa";
    g->InfoSemnaturi_func1 = "Conducatorul unitatii";
    g->InfoSemnaturi_nume1 = "Ion Popescu";
    const TRaport r = ConstruiesteRaport(*g, THartie::A4);
    ASSERT_EQ(r.NrPagini(), 1);
    const auto pdf = FisierTemporar("pozitii.pdf");
    ScriePdf(r, pdf);
    const std::vector<CuvantPdf> cuvinte = CuvintePdf(pdf);

    // Every one-word label is found in the PDF inside its own box, aligned as it says.
    int verificate = 0;
    // CuvintePdf gives single words, so a label with a blank inside could not match one entry and
    // is skipped. Blanks at the ends are trimmed off first, as they are not part of a word in the
    // PDF.
    for (const TEticheta& e : r.Pagini[0].Etichete) {
        const std::string text = Trim(e.Text);
        if (text.empty() || text.find(' ') != std::string::npos) {
            continue;
        }
        // The text alone is not enough, because the same word may stand in several places. The
        // vertical limits tie it to this label's box, with 1.5 points of tolerance for rounding.
        const auto it = std::find_if(cuvinte.begin(), cuvinte.end(), [&](const CuvantPdf& c) {
            return c.Text == text && c.YMin >= PunctY(r, e.Y) - 1.5 &&
                   c.YMax <= PunctY(r, e.Y + e.Inaltime) + 1.5;
        });
        ASSERT_NE(it, cuvinte.end()) << text;
        EXPECT_GE(it->XMin, PunctX(r, e.X) - 1) << text;
        EXPECT_LE(it->XMax, PunctX(r, e.X + e.Latime) + 1) << text;
        // Layout units are 96 to the inch and PDF points 72, hence the 0.75. A label that ends or
        // starts with a padding blank has its visible word one blank's width away from the box
        // edge, and the checks below allow for that.
        const double blanc = LatimeText(e.Font, " ") * 0.75;
        if (e.Aliniere == TKvoAliniere::taDreapta) {
            EXPECT_NEAR(it->XMax, PunctX(r, e.X + e.Latime) - (e.Text.back() == ' ' ? blanc : 0),
                        1.5)
                << text;
        } else if (e.Aliniere == TKvoAliniere::taStanga) {
            EXPECT_NEAR(it->XMin, PunctX(r, e.X) + (e.Text.front() == ' ' ? blanc : 0), 1.5)
                << text;
        }
        ++verificate;
    }
    // Guards against a loop that skips nearly everything and passes without having checked
    // anything.
    EXPECT_GE(verificate, 8);
    // The amounts, right-aligned in their column, and the page label with its total.
    const std::string text = TextPdf(pdf);
    for (const char* s :
         {"TITLU", "Subtitlu", "Antet unu", "Antet doi", "Anexa", "Denumire", "Linia 3", "1,50",
          "3,50", "Pagina 1 / 1", "Conducatorul unitatii", "Ion Popescu"}) {
        EXPECT_THAT(text, HasSubstr(s));
    }
    EXPECT_THAT(InfoPdf(pdf), HasSubstr("(A4)"));
}

TEST(AsezareTest, PageLabelIsPlacedByTheWidthOfFourDigitTotals) {
    const auto g = GrilaText::Simpla(1);
    const TRaport r = ConstruiesteRaport(*g, THartie::A4);
    const TEticheta* p = EtichetaPagina(r, 0);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->Text, "Pagina 1 / 1");
    // The left edge is fixed as if the total had four digits, plus one unit, so it does not depend
    // on how many pages the report turns out to have. The text printed here is shorter and leaves
    // room at its right.
    EXPECT_EQ(p->X + LatimeText(p->Font, "Pagina 1 / 9999") + 1, r.LatimeBanda());
}

TEST(AsezareTest, PaperAndOrientationFollowTheGrid) {
    struct Caz {
        THartie Hartie;
        bool Portret;
        int Latime;
        int Inaltime;
        const char* Pdf;
    };
    // The sizes come from the paper in millimetres, rounded separately for each unit. The long
    // side of A3, 420 mm, is 1587 layout units and 1190.55 points, so the PDF says 1191, although
    // 1587 * 0.75 would give 1190.25.
    for (const Caz& c : {Caz{THartie::A4, true, 794, 1123, "595 x 842 pts (A4)"},
                         Caz{THartie::A4, false, 1123, 794, "842 x 595 pts (A4)"},
                         Caz{THartie::A3, true, 1123, 1587, "842 x 1191 pts (A3)"},
                         Caz{THartie::A3, false, 1587, 1123, "1191 x 842 pts (A3)"}}) {
        const auto g = GrilaText::Simpla(2);
        g->PrintPortrait = c.Portret;
        const TRaport r = ConstruiesteRaport(*g, c.Hartie);
        EXPECT_EQ(r.LatimeHartie, c.Latime);
        EXPECT_EQ(r.InaltimeHartie, c.Inaltime);
        const auto pdf = FisierTemporar("hartie.pdf");
        ScriePdf(r, pdf);
        EXPECT_THAT(InfoPdf(pdf), HasSubstr(c.Pdf));
    }
}

TEST(AsezareTest, ScaledSizesRoundHalvesToEven) {
    struct Caz {
        int Sutimi, Puncte, Marime;
    };
    // The halves decide the rule: 95% of 10 is 9.5 and gives 10, 85% is 8.5 and gives 8, 75% is
    // 7.5 and gives 8, 65% is 6.5 and gives 6. The others are ordinary rounding, such as 93% of 8,
    // which is 7.44 and gives 7.
    for (const Caz& c : {Caz{100, 8, 8}, Caz{95, 10, 10}, Caz{85, 10, 8}, Caz{75, 10, 8},
                         Caz{65, 10, 6}, Caz{94, 8, 8}, Caz{93, 8, 7}, Caz{50, 9, 4}, Caz{50, 7, 4},
                         Caz{49, 8, 4}, Caz{43, 8, 3}}) {
        EXPECT_EQ(MarimeScalata(c.Sutimi, c.Puncte), c.Marime) << c.Sutimi << " " << c.Puncte;
    }
}

// The largest factor, in hundredths, at which the text fits the width.
int FactorAsteptat(const std::string& text, int puncte, int latime) {
    // Sizes are whole points, so many factors share one size: for 8 points, 94 to 100 all print at
    // 8 and 93 is the first to print at 7. Going down from 100 finds the largest factor of the
    // size that fits. The result is 0 when no factor fits.
    for (int k = 100; k > 0; --k) {
        TKvoFont f = Arial(MarimeScalata(k, puncte));
        if (LatimeText(f, text) <= latime) {
            return k;
        }
    }
    return 0;
}

TEST(AsezareTest, AmountTooWideShrinksEveryFontByHundredths) {
    GrilaText g;
    g.Coloana("Text", 500);
    g.Coloana("Suma", 60, TKvoTipDeDateColoana::atCurrency);
    g.Coloana("Alta", 60, TKvoTipDeDateColoana::atCurrency);
    g.Linie({"a", "123456789.12", "1"});
    g.Linie({"b", "2", "2"});
    // An empty report on the same paper gives the band width before the grid is laid out, so the
    // expected factor is worked out apart from the code under test. The amount is measured as a
    // cell prints it, with thousands separators and a blank on each side.
    const TRaport r0 = RaportGol(THartie::A4, true);
    const int B = r0.LatimeBanda();
    const int latime = 60 * B / 620;
    const int asteptat = FactorAsteptat(" 123.456.789,12 ", 8, latime);
    // The amount must really be too wide, or the test would prove nothing. It also keeps the
    // factor one step higher, tried next, at 100 or less.
    ASSERT_LT(asteptat, 100);
    EXPECT_GT(LatimeText(Arial(MarimeScalata(asteptat + 1, 8)), " 123.456.789,12 "), latime);

    EXPECT_EQ(CalculeazaScalarea(g, THartie::A4).Sutimi, asteptat);
    // One factor for the whole table: every cell prints at the same scaled size.
    const TRaport r = ConstruiesteRaport(g, THartie::A4);
    // These cells would fit at full size; they shrink only because the long amount in the second
    // column does not.
    for (const char* text : {"a", "2", "1"}) {
        for (const TEticheta* e : Etichete(r, 0, text)) {
            EXPECT_EQ(e->Font.Marime, MarimeScalata(asteptat, 8)) << text;
        }
    }
}

TEST(AsezareTest, LongTextColumnsNeverShrinkTheTable) {
    struct Caz {
        std::string Text;
        bool Micsoreaza;
    };
    // Both texts stand in a column with 80 of the 680 width units, and the amount is a mere "1",
    // so the text decides the factor. At 19 characters it still shrinks the table, at 25 it no
    // longer counts. The exact limit between the two is not fixed by this test.
    for (const Caz& c : {Caz{"abcdefghijklmnopqrstuvwxy", false}, // 25 characters
                         Caz{"abcdefghijklmnopqrs", true}}) {     // 19 characters
        GrilaText g;
        g.Coloana("Lung", 80);
        g.Coloana("Suma", 600, TKvoTipDeDateColoana::atCurrency);
        g.Linie({c.Text, "1"});
        EXPECT_EQ(CalculeazaScalarea(g, THartie::A4).Sutimi < 100, c.Micsoreaza) << c.Text;
    }
}

TEST(AsezareTest, TableThatWouldNeedFontsUnderFourPointsFails) {
    GrilaText g;
    std::vector<std::string> valori;
    // Forty equal columns leave each at most 1123 / 40 = 28 units even on upright A3, too little
    // for a twelve-character amount at four points. The larger paper therefore ends in the same
    // message.
    for (int c = 0; c < 40; ++c) {
        g.Coloana("S" + std::to_string(c), 10, TKvoTipDeDateColoana::atCurrency);
        valori.push_back("123456789.12");
    }
    g.Linie(valori);
    EXPECT_EQ(MesajEroare([&] { ConstruiesteRaport(g, THartie::A4); }), kNuIncape);
    EXPECT_EQ(MesajEroare([&] { ConstruiesteRaport(g, THartie::A3); }), kNuIncape);
}

TEST(AsezareTest, CaptionsBreakAtBlanksAndCutLongWords) {
    GrilaText g;
    g.Coloana("Denumirea indicatorului", 400);
    g.Coloana("Supercalifragilisticexpialidocious", 40, TKvoTipDeDateColoana::atCurrency);
    g.Linie({"x", "1"});
    const TRaport r = ConstruiesteRaport(g, THartie::A4);
    const int B = r.LatimeBanda();
    // The last column takes what the truncated first one leaves, so it is computed as the rest of
    // the band and not as 40 * B / 440. The shortened caption must also stay 4 units narrower than
    // its column.
    const int latime = B - 400 * B / 440;
    const auto taiate = std::count_if(
        r.Pagini[0].Etichete.begin(), r.Pagini[0].Etichete.end(), [&](const TEticheta& e) {
            return e.Text.size() > 3 && e.Text.rfind("Super", 0) == 0 &&
                   e.Text.substr(e.Text.size() - 3) == "..." &&
                   LatimeText(e.Font, e.Text) <= latime - 4;
        });
    EXPECT_EQ(taiate, 1);
    // The first column has room for the whole caption, so it stays one label instead of being
    // split at its blank.
    EXPECT_EQ(Etichete(r, 0, "Denumirea indicatorului").size(), 1u);
}

TEST(AsezareTest, SharedGroupingHeaderSpansItsColumnsAndTheFrameStartsBelowIt) {
    GrilaText g;
    g.Coloana("Denumire", 200);
    g.Coloana("Luna", 100, TKvoTipDeDateColoana::atCurrency).Umbrela1 = "Plati cumulate efectuate";
    g.Coloana("Total", 100, TKvoTipDeDateColoana::atCurrency).Umbrela1 = "Plati cumulate efectuate";
    g.Coloana("Alta", 100, TKvoTipDeDateColoana::atCurrency);
    g.Linie({"x", "1", "2", "3"});
    const TRaport r = ConstruiesteRaport(g, THartie::A4);
    const auto grup = Etichete(r, 0, "Plati cumulate efectuate");
    ASSERT_EQ(grup.size(), 1u);
    const int B = r.LatimeBanda();
    const int stanga = 200 * B / 500;
    // Each column's width is truncated on its own and then added. With a band of 703, stanga is
    // 281 and the two columns add 140 each, which gives 561, while 400 * 703 / 500 would give 562.
    const int dreapta = stanga + 2 * (100 * B / 500);
    EXPECT_EQ(grup[0]->X, stanga);
    EXPECT_EQ(grup[0]->X + grup[0]->Latime, dreapta);
    EXPECT_EQ(grup[0]->Aliniere, TKvoAliniere::taCentru);
    // The height of the shared header row, which is one unit less than its label's height. The
    // vertical positions below are measured with it from the top of the frame.
    const int R = grup[0]->Inaltime - 1;

    const TPaginaRaport& p = r.Pagini[0];
    ASSERT_EQ(p.Dreptunghiuri.size(), 1u);
    const int yCap = p.Dreptunghiuri[0].Y;
    EXPECT_EQ(p.Dreptunghiuri[0].Grosime, 2);
    // Finds the first vertical line at exactly this x, or nullptr if there is none. Lines of zero
    // length are passed over.
    auto verticala = [&](int x) -> const TLinieRaport* {
        for (const TLinieRaport& l : p.Linii) {
            if (l.X1 == x && l.X2 == x && l.Y1 != l.Y2) {
                return &l;
            }
        }
        return nullptr;
    };
    // The line between the two grouped columns starts one header row lower, otherwise it would cut
    // through the shared text. The lines at the outer edges of the group start at the top of the
    // frame.
    const int intreLunaSiTotal = stanga + 100 * B / 500;
    ASSERT_NE(verticala(intreLunaSiTotal), nullptr);
    EXPECT_EQ(verticala(intreLunaSiTotal)->Y1, yCap + R);
    ASSERT_NE(verticala(stanga), nullptr);
    EXPECT_EQ(verticala(stanga)->Y1, yCap);
    ASSERT_NE(verticala(dreapta), nullptr);
    EXPECT_EQ(verticala(dreapta)->Y1, yCap);
    // The rule under the shared header spans both columns.
    EXPECT_TRUE(std::any_of(p.Linii.begin(), p.Linii.end(), [&](const TLinieRaport& l) {
        return l.X1 == stanga && l.X2 == dreapta && l.Y1 == yCap + R - 1 && l.Y2 == l.Y1;
    }));
}

TEST(AsezareTest, HeadingOnFirstPageAndOnPagesThatAskForItAgain) {
    const auto g = GrilaText::Simpla(300);
    const TRaport simplu = ConstruiesteRaport(*g, THartie::A4);
    ASSERT_GE(simplu.NrPaginiNumerotate(), 3);
    EXPECT_EQ(Etichete(simplu, 0, "TITLU").size(), 1u);
    EXPECT_TRUE(Etichete(simplu, 1, "TITLU").empty());
    EXPECT_TRUE(Etichete(simplu, 1, "Antet unu").empty());

    g->Linie(9).StartNewPage = true;
    g->Linie(20).PrintHeaderAgain = true;
    // The marks move page breaks and leave the column widths alone, so the width taken from the
    // unmarked report holds for the marked ones too.
    const int latime = LatimePrimaColoana(*g, simplu);
    for (int runda = 0; runda < 2; ++runda) { // the grid's marks survive a print
        const TRaport r = ConstruiesteRaport(*g, THartie::A4);
        EXPECT_EQ(PrimaColoana(r, 0, latime).size(), 9u);
        const auto pagina2 = PrimaColoana(r, 1, latime);
        ASSERT_EQ(pagina2.size(), 11u);
        EXPECT_EQ(pagina2.front(), "Linia 10");
        EXPECT_TRUE(Etichete(r, 1, "TITLU").empty());
        EXPECT_EQ(PrimaColoana(r, 2, latime).front(), "Linia 21");
        EXPECT_EQ(Etichete(r, 2, "TITLU").size(), 1u);
        EXPECT_EQ(Etichete(r, 2, "Antet unu").size(), 1u);
        // Column captions on every page.
        EXPECT_EQ(Etichete(r, 1, "Denumire").size(), 1u);
    }
    EXPECT_TRUE(g->Linie(9).StartNewPage);
    EXPECT_TRUE(g->Linie(20).PrintHeaderAgain);
}

TEST(AsezareTest, EveryPageLabelCarriesTheTotal) {
    const auto g = GrilaText::Simpla(300);
    const TRaport r = ConstruiesteRaport(*g, THartie::A4);
    // The total depends on all the pages, yet the label of the first one must already carry it.
    const int total = r.NrPaginiNumerotate();
    for (int i = 0; i < total; ++i) {
        const TEticheta* p = EtichetaPagina(r, i);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->Text, Formateaza("Pagina %d / %d", i + 1, total));
    }
    const auto pdf = FisierTemporar("total.pdf");
    ScriePdf(r, pdf);
    EXPECT_THAT(TextPdf(pdf), HasSubstr(Formateaza("Pagina %d / %d", total, total)));
}

// Lines that fit on page 1 and on a following page of a simple grid.
std::pair<int, int> LiniiPePagina() {
    // The line count has to be large enough to fill the first two pages, or the second number
    // would be too small. The two differ in kind because the first page also carries the heading.
    // The signature and page limit tests build their grids from these numbers.
    const auto g = GrilaText::Simpla(400);
    const TRaport r = ConstruiesteRaport(*g, THartie::A4);
    const int latime = LatimePrimaColoana(*g, r);
    return {static_cast<int>(PrimaColoana(r, 0, latime).size()),
            static_cast<int>(PrimaColoana(r, 1, latime).size())};
}

TEST(AsezareTest, SignaturesGoOnAnUncountedPageWhenSeventyUnitsAreNotLeft) {
    const int primaPagina = LiniiPePagina().first;
    bool peUltimaPagina = false;
    bool pePaginaNoua = false;
    // Going from ten lines short of a full page up to a full one takes the free space through the
    // limit, so both outcomes occur. The flags checked after the loop prove that they did.
    for (int n = primaPagina - 10; n <= primaPagina; ++n) {
        const auto g = GrilaText::Simpla(n);
        g->InfoSemnaturi_func1 = "Conducatorul unitatii";
        g->InfoSemnaturi_nume1 = "Ion Popescu";
        g->InfoSemnaturi_func3 = "Conducatorul comp. financiar-contabil";
        const TRaport r = ConstruiesteRaport(*g, THartie::A4);
        ASSERT_EQ(r.NrPaginiNumerotate(), 1) << n;
        const TPaginaRaport& p = r.Pagini[0];
        int yFinal = 0;
        int H = 0;
        // The table ends at its lowest thin line across the whole band. The maximum is taken
        // because the lines need not be stored from top to bottom, and 1 is added for the line's
        // own thickness.
        for (const TLinieRaport& l : p.Linii) {
            if (l.Y1 == l.Y2 && l.X1 == 0 && l.X2 == r.LatimeBanda() && l.Grosime == 1) {
                yFinal = std::max(yFinal, l.Y1 + 1);
            }
        }
        H = Etichete(r, 0, "Linia 1").at(0)->Inaltime;
        const TEticheta* pagina = EtichetaPagina(r, 0);
        // The free space is worked out from the printed positions: it ends one label height and
        // one row above the page label. With the label at 1040, heights of 15 and 17 give 1008, so
        // a table ending at 937 leaves 71 and the signatures fit, while 938 leaves exactly 70 and
        // sends them to a new page.
        const int yMinim = pagina->Y - pagina->Inaltime - H;
        const bool incap = yMinim - yFinal > 70;
        if (incap) {
            peUltimaPagina = true;
            EXPECT_EQ(r.NrPagini(), 1) << n;
            const auto s = Etichete(r, 0, "Conducatorul unitatii");
            ASSERT_EQ(s.size(), 1u) << n;
            EXPECT_GE(s[0]->Y, yFinal);
        } else {
            pePaginaNoua = true;
            ASSERT_EQ(r.NrPagini(), 2) << n;
            // The extra page carries nothing but signatures: no page label, no table frame, and
            // the label of the first page still says one page in total.
            EXPECT_FALSE(r.Pagini[1].Numerotata);
            EXPECT_TRUE(Etichete(r, 0, "Conducatorul unitatii").empty());
            EXPECT_EQ(Etichete(r, 1, "Conducatorul unitatii").size(), 1u);
            EXPECT_EQ(EtichetaPagina(r, 1), nullptr);
            EXPECT_TRUE(r.Pagini[1].Dreptunghiuri.empty());
            EXPECT_EQ(pagina->Text, "Pagina 1 / 1");
        }
    }
    EXPECT_TRUE(peUltimaPagina);
    EXPECT_TRUE(pePaginaNoua);
}

TEST(AsezareTest, SignatureBlocksStandInThreePlaces) {
    const auto g = GrilaText::Simpla(1);
    g->InfoSemnaturi_func1 = "Conducatorul unitatii";
    g->InfoSemnaturi_nume1 = "Ion Popescu";
    g->InfoSemnaturi_func2 = "Vizat";
    g->InfoSemnaturi_func2_bis = "CFP";
    g->InfoSemnaturi_func3 = "Contabil";
    g->InfoSemnaturi_nume3 = "Maria Ionescu";
    const TRaport r = ConstruiesteRaport(*g, THartie::A4);
    const int B = r.LatimeBanda();
    const auto s1 = Etichete(r, 0, "Conducatorul unitatii").at(0);
    const auto n1 = Etichete(r, 0, "Ion Popescu").at(0);
    const auto bis2 = Etichete(r, 0, "CFP").at(0);
    const auto s2 = Etichete(r, 0, "Vizat").at(0);
    const auto s3 = Etichete(r, 0, "Contabil").at(0);
    EXPECT_EQ(s1->X, 100);
    EXPECT_TRUE(s1->Font.Aldin);
    EXPECT_FALSE(n1->Font.Aldin);
    EXPECT_EQ(n1->Text, "   Ion Popescu");
    // Only the upper label of signature 2 is centred on the band. The one under it takes the same
    // left edge, whatever its own width, and stands exactly one text height lower.
    EXPECT_EQ(bis2->X, (B - bis2->Latime) / 2);
    EXPECT_EQ(s2->X, bis2->X);
    EXPECT_EQ(s2->Y - bis2->Y, s2->Inaltime);
    // Signatures 1 and 3 start three text heights lower than signature 2.
    EXPECT_EQ(s1->Y - s2->Y, 3 * s2->Inaltime);
    // Signature 3 mirrors signature 1: its right edge stays 100 units from the band's right edge.
    EXPECT_EQ(s3->X + s3->Latime, B - 100);
    // Three dotted lines are expected although no name is set here for signature 2.
    EXPECT_EQ(Etichete(r, 0, ". . . . . . . . . . .").size(), 3u);
}

TEST(AsezareTest, AHundredPagesPrintAndOneMoreFails) {
    const auto [prima, urmatoarea] = LiniiPePagina();
    // Fills exactly 100 pages: with 50 lines on the first page and 55 on each following one, that
    // is 50 + 99 * 55 = 5495 lines. The last page is full, so the single line added later needs
    // page 101.
    const auto g = GrilaText::Simpla(prima + 99 * urmatoarea);
    const TRaport r = ConstruiesteRaport(*g, THartie::A4);
    EXPECT_EQ(r.NrPaginiNumerotate(), 100);
    const auto pdf = FisierTemporar("o-suta.pdf");
    ScriePdf(r, pdf);
    // Compared with NrPagini and not with 100, because the PDF also contains pages that are not
    // numbered.
    EXPECT_EQ(PaginiPdf(pdf), r.NrPagini());
    EXPECT_THAT(TextPdf(pdf), HasSubstr("Pagina 100 / 100"));

    g->Linie({"Linia noua", "1"});
    EXPECT_EQ(MesajEroare([&] { ConstruiesteRaport(*g, THartie::A4); }),
              "Nu pot genera documentul deoarece are mai mult de 100 de pagini!");
}

TEST(AsezareTest, WrappingColumnsGrowTheirLine) {
    GrilaText g;
    // The column gets only 60 / 360 of the band, a sixth, so the text has to wrap. The breaks are
    // kept in the label itself as newline characters.
    g.Coloana("Explicatii", 60).AllowMultiLineGridPrint = true;
    g.Coloana("Suma", 300, TKvoTipDeDateColoana::atCurrency);
    g.Linie({"un text destul de lung care trece pe mai multe randuri", "1"});
    g.Linie({"scurt", "2"});
    const TRaport r = ConstruiesteRaport(g, THartie::A4);
    const TEticheta* lung = nullptr;
    for (const TEticheta& e : r.Pagini[0].Etichete) {
        if (e.Text.find("un text") != std::string::npos) {
            lung = &e;
        }
    }
    ASSERT_NE(lung, nullptr);
    EXPECT_NE(lung->Text.find('\n'), std::string::npos);
    const int H = Etichete(r, 0, "scurt").at(0)->Inaltime;
    EXPECT_GT(lung->Inaltime, H);
    // The next line starts below the wrapped text.
    EXPECT_GE(Etichete(r, 0, "scurt").at(0)->Y, lung->Y + lung->Inaltime + 2);
}

TEST(AsezareTest, ColouredCellsPrintOpaqueOnWhite) {
    const auto g = GrilaText::Simpla(1);
    // Only the second column is formatted, so the first shows the default. The requested
    // background is not printed as such: the cell becomes opaque on white, but keeps the bold font
    // and the alignment to the right.
    g->OnFormatCell = [](TKvoVirtualGridLine&, int col, TCuloare& fundal, TKvoFont& font) {
        if (col == 1) {
            fundal = 0x00DCFAF3;
            font.Aldin = true;
        }
    };
    const TRaport r = ConstruiesteRaport(*g, THartie::A4);
    const auto text = Etichete(r, 0, "Linia 1").at(0);
    const auto suma = Etichete(r, 0, "1,50").at(0);
    EXPECT_FALSE(text->Opac);
    EXPECT_TRUE(suma->Opac);
    EXPECT_EQ(suma->Fundal, kCuloareAlb);
    EXPECT_TRUE(suma->Font.Aldin);
    EXPECT_EQ(suma->Aliniere, TKvoAliniere::taDreapta);
}

TEST(AsezareTest, LeadingBlanksBecomeAnIndent) {
    const auto g = GrilaText::Simpla(0);
    g->Linie({"   Indentat", "1"});
    const TRaport r = ConstruiesteRaport(*g, THartie::A4);
    const auto e = Etichete(r, 0, "Indentat").at(0);
    // The three leading blanks turn into an offset measured in the cell's own font. The text then
    // keeps only the one blank of padding that it has on each side.
    EXPECT_EQ(e->X, LatimeText(e->Font, "   "));
    EXPECT_EQ(e->Text, " Indentat ");
}

TEST(AsezareTest, LongTitlesShrinkToSixtyPercentOfTheBand) {
    const auto g = GrilaText::Simpla(1);
    g->TitluMare = "SITUATIA PRIVIND CHELTUIELILE DE PERSONAL ALE INSTITUTIEI PUBLICE PE LUNA";
    g->TitluMic = "Scurt";
    const TRaport r = ConstruiesteRaport(*g, THartie::A4);
    const auto mare = Etichete(r, 0, Trim(g->TitluMare)).at(0);
    const auto mic = Etichete(r, 0, "Scurt").at(0);
    EXPECT_LT(mare->Font.Marime, 16);
    // The title shrinks until it takes at most 60% of the band, but stops at 8 points even if it
    // is still wider. The comparison stays in whole numbers: on a band of 700 the limit is 420
    // units.
    EXPECT_TRUE(mare->Font.Marime == 8 ||
                LatimeText(mare->Font, g->TitluMare) * 10 <= r.LatimeBanda() * 6);
    EXPECT_LE(mic->Font.Marime, mare->Font.Marime);
    EXPECT_TRUE(mare->Font.Aldin && mic->Font.Aldin);
}

TEST(AsezareTest, TheLinesUnderTheTitlesSayWhatTheTableShows) {
    const auto g = GrilaText::Simpla(300);
    g->LiniiSubTitluri = {"Unitatea: Primaria Demo",
                          "Paragraf 51.02.01 - Autoritati executive si legislative (Buget local) "
                          "cu o denumire atat de lunga incat nu incape pe latimea paginii si "
                          "trece pe randul urmator fara sa fie taiata",
                          "Trimestrul 1, cumulat pana in luna Martie 2017"};
    g->Linie(20).PrintHeaderAgain = true;
    const TRaport r = ConstruiesteRaport(*g, THartie::A4);
    const int B = r.LatimeBanda();
    const TEticheta* titlu = Etichete(r, 0, "TITLU").at(0);
    std::vector<const TEticheta*> sub;
    for (const TEticheta& e : r.Pagini[0].Etichete) {
        // Takes everything that starts below the big title and above the column captions, so an
        // unexpected label in the heading would change the count.
        if (e.Y > titlu->Y && e.Y < Etichete(r, 0, "Denumire").at(0)->Y) {
            sub.push_back(&e);
        }
    }
    // The small title, then the three lines, the long one wrapped onto two; each centred on the
    // band and one under the other.
    ASSERT_EQ(sub.size(), 5u);
    EXPECT_EQ(sub[1]->Text, "Unitatea: Primaria Demo");
    EXPECT_EQ(sub[4]->Text, "Trimestrul 1, cumulat pana in luna Martie 2017");
    EXPECT_EQ(sub[2]->Text.rfind("Paragraf 51.02.01", 0), 0u);
    // Joining the two halves with one blank gives back the whole line, so wrapping uses up only
    // the blank at the break and loses no text.
    EXPECT_EQ(sub[2]->Text + " " + sub[3]->Text, g->LiniiSubTitluri[1]);
    for (std::size_t i = 1; i < sub.size(); ++i) {
        EXPECT_EQ(sub[i]->Aliniere, TKvoAliniere::taCentru);
        EXPECT_EQ(sub[i]->Latime, B);
        EXPECT_LE(LatimeText(sub[i]->Font, sub[i]->Text), B);
        EXPECT_GE(sub[i]->Y, sub[i - 1]->Y + sub[i - 1]->Inaltime);
    }
    // They belong to the heading: again on a page that asks for it, not on the others.
    EXPECT_EQ(Etichete(r, 1, "Unitatea: Primaria Demo").size(), 1u);
    // The third page starts by ordinary overflow, not by a mark, so it has no heading.
    EXPECT_TRUE(Etichete(r, 2, "Unitatea: Primaria Demo").empty());
    const auto pdf = FisierTemporar("subtitluri.pdf");
    ScriePdf(r, pdf);
    const std::string text = TextPdf(pdf);
    EXPECT_THAT(text, HasSubstr("Trimestrul 1, cumulat pana in luna Martie 2017"));
    EXPECT_THAT(text, HasSubstr("fara sa fie taiata"));
}

} // namespace
} // namespace dds::tiparire::test
