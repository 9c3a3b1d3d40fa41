/*
 * Lays a grid out on pages of fixed height. Constructing TAsezare does the measuring: it reads the
 * cells, shares the band width among the columns and lowers one scale factor until the fitted
 * columns hold their widest text. Construieste then fills page after page, breaking at the grid's
 * page marks or when room runs out, and places the signatures after the last line. Table fonts
 * follow the scale factor, while the heading, foot and signatures do not. The page total is known
 * only at the end, so it is appended then to the page labels already placed.
 */
#include "printing/TiparireGrila.h"

#include "baza/Eroare.h"
#include "baza/Text.h"
#include "printing/Masurare.h"
#include "qtplatform/TextQt.h"

#include <QStringList>

#include <algorithm>
#include <utility>

namespace dds::tiparire {

namespace {

const char* const kNuIncape = "Documentul nu se incadreaza in pagina, incercati un format mai mare";
const char* const kPreaMultePagini =
    "Nu pot genera documentul deoarece are mai mult de 100 de pagini!";
constexpr int kMaxPagini = 100;
// Scalat throws below this size, which is also what ends the shrinking loop in Scalare when a
// column cannot be made to fit.
constexpr int kMarimeMinima = 4;
// A text column whose longest text is longer than this never shrinks the table.
constexpr std::size_t kTextLung = 19;
// The signatures stay on the last page only with more room than this under the table.
constexpr int kLocSemnaturi = 70;
constexpr int kMargineSemnaturi = 100;

TKvoFont Font(int puncte, bool aldin = false) {
    return TKvoFont{"Arial", puncte, kCuloareNegru, aldin, false};
}

// One cell as the grid shows it on screen.
struct TCelulaTiparita {
    std::string Text;
    TKvoFormatCelula Format;
};

// The layout record of a column while the report is built.
struct TInfoColoanaGrafic {
    int hMaxim = 0;
    int wMaxim = 0;
    // Stays -1 while no line has been read; Scalare skips such a column because it has no widest
    // cell to test.
    int row_h_maxim = -1;
    int row_w_maxim = -1;
    std::size_t LungimeMaxima = 0; // the longest cell text, in characters
    int LatimeColoana = 0;
    int Left = 0;
    int Right = 0;
    // Wrapped once in Scalare, where the header height is computed from it, and drawn unchanged by
    // ColoaneCap, so the two agree.
    std::vector<std::string> LiniiCapTabel;
};

// The padding is part of the measured text as well as of the drawn one, so a width that passes the
// fit test includes both blanks.
std::string Bordat(std::string_view text) {
    return " " + std::string(text) + " ";
}

// Columns of these kinds take part in the scaling whatever the length of their texts; the rest are
// exempt above kTextLung.
bool TipNumeric(TKvoTipDeDateColoana tip) {
    return tip == TKvoTipDeDateColoana::atCurrency || tip == TKvoTipDeDateColoana::atInteger ||
           tip == TKvoTipDeDateColoana::atIntegerDouaZecimale ||
           tip == TKvoTipDeDateColoana::atCurrency4Zecimale ||
           tip == TKvoTipDeDateColoana::atIntegerBani;
}

// The layout of one report.
class TAsezare {
public:
    // The three steps depend on their order: CitesteCelule sizes Info and finds the widest cells,
    // LatimiColoane needs Info sized, and Scalare compares the widest cells with the widths.
    TAsezare(const TKvoVirtualGrid& grila, THartie hartie)
        : G(grila), R(RaportGol(hartie, grila.PrintPortrait)) {
        B = R.LatimeBanda();
        // Keeps one hundredth of the height between the margins free: 1000 units give 990.
        InaltimeBanda = (R.InaltimeHartie - R.MargineSus - R.MargineJos) * 99 / 100;
        CitesteCelule();
        LatimiColoane();
        Scalare();
    }

    TScalare Scalarea() const { return {F, H}; }

    // One pass of the outer loop makes one page, and linie carries the position in the grid from
    // page to page. The report is moved out at the end, so call this once per object.
    TRaport Construieste() {
        int linie = 0;
        // The first page gets the heading; a later page gets it only if the mark that opened it
        // asked for one.
        bool cuAntet = true;
        std::vector<bool> semnOnorat(Celule.size(), false);
        for (;;) {
            // Tested before a page is added, so page 100 is still allowed and the 101st throws. It
            // also ends the loop if the headers leave no room and linie stops advancing.
            if (R.NrPaginiNumerotate() == kMaxPagini) {
                throw Eroare(kPreaMultePagini);
            }
            // The page must be in R before Subsol runs, which takes both the page number and the
            // page index from R.
            R.Pagini.emplace_back();
            TPaginaRaport& p = R.Pagini.back();
            int y = cuAntet ? AntetPagina(p) : 0;
            cuAntet = false;
            const int yMinim = Subsol(p);
            const int yCap = y;
            y = ColoaneCap(p, y);
            bool areLinii = false;
            // yMinim bounds where a line may start, not where it ends; a line with wrapping cells
            // gets its own check on the end below.
            while (linie < static_cast<int>(Celule.size()) && y < yMinim) {
                if (!semnOnorat[static_cast<std::size_t>(linie)]) {
                    bool paginaNoua = false;
                    bool antet = false;
                    G.InfoPaginaNoua(linie, paginaNoua, antet);
                    if (paginaNoua || antet) {
                        // The marks of a line count once: the line then starts the next page.
                        semnOnorat[static_cast<std::size_t>(linie)] = true;
                        cuAntet = antet;
                        break;
                    }
                }
                const auto [inaltime, incape] = InaltimeLinie(linie, y, yMinim);
                // A line taller than a whole page still goes on a page of its own.
                if (!incape && areLinii) {
                    break;
                }
                y = LinieTabel(p, linie, y, inaltime);
                areLinii = true;
                ++linie;
            }
            // Drawn after the lines because the borders reach down to the last y.
            Chenar(p, yCap, y);
            if (linie == static_cast<int>(Celule.size())) {
                if (yMinim - y > kLocSemnaturi) {
                    Semnaturi(p, y);
                } else {
                    // Built apart from the report and added only if it received something, so a
                    // grid without signatures gets no blank last page. Being unnumbered, it has no
                    // foot.
                    TPaginaRaport semnaturi;
                    semnaturi.Numerotata = false;
                    Semnaturi(semnaturi, 0);
                    if (!semnaturi.Goala()) {
                        R.Pagini.push_back(std::move(semnaturi));
                    }
                }
                break;
            }
        }
        const std::string total = std::to_string(R.NrPaginiNumerotate());
        // Labels are found by page and label index, not by pointer, because both vectors may have
        // moved their elements while growing.
        for (const auto& [pagina, eticheta] : EtichetePagina) {
            R.Pagini[pagina].Etichete[eticheta].Text += total;
        }
        // R is a member, so a plain return would copy it; the move leaves the object without its
        // report.
        return std::move(R);
    }

private:
    TMasurare Masurare; // the fonts of this layout
    // Step 1: every cell's text and look, and per column its widest and tallest text.
    void CitesteCelule() {
        const int coloane = G.NrColoane();
        Info.assign(static_cast<std::size_t>(coloane), {});
        Celule.resize(static_cast<std::size_t>(G.NrLinii()));
        for (int l = 0; l < G.NrLinii(); ++l) {
            auto& rand = Celule[static_cast<std::size_t>(l)];
            rand.reserve(static_cast<std::size_t>(coloane));
            for (int c = 0; c < coloane; ++c) {
                TCelulaTiparita cel{G.GetText(l, c), G.FormatCelula(l, c, false)};
                TInfoColoanaGrafic& info = Info[static_cast<std::size_t>(c)];
                // Widths and heights are taken at the unscaled font size; Scalare measures the
                // chosen cell again at the scaled one.
                const std::string bordat = Bordat(cel.Text);
                const int w = Masurare.LatimeText(cel.Format.Font, bordat);
                const int h = Masurare.InaltimeText(cel.Format.Font);
                // The strict comparison keeps the first of equally wide lines, and the negative
                // row index lets the first line in whatever its width.
                if (info.row_w_maxim < 0 || w > info.wMaxim) {
                    info.wMaxim = w;
                    info.row_w_maxim = l;
                }
                if (info.row_h_maxim < 0 || h > info.hMaxim) {
                    info.hMaxim = h;
                    info.row_h_maxim = l;
                }
                info.LungimeMaxima = std::max(info.LungimeMaxima, LungimeUtf16(cel.Text));
                rand.push_back(std::move(cel));
            }
        }
        H = 0;
        for (const TInfoColoanaGrafic& info : Info) {
            H = std::max(H, info.hMaxim);
        }
        // With no lines there is nothing to measure, yet Subsol still needs a line height, so the
        // default font supplies it.
        if (H == 0) {
            H = Masurare.InaltimeText(TKvoFont{});
        }
    }

    // Step 2: the printed widths, in proportion to the grid widths.
    void LatimiColoane() {
        // A negative width counts as zero here, so it cannot reduce the sum that the others are
        // divided by.
        long long W = 0;
        for (const TKvoVirtualGridColumn& c : G.Coloane) {
            W += std::max(c.Width, 0);
        }
        int x = 0;
        for (std::size_t c = 0; c < Info.size(); ++c) {
            TInfoColoanaGrafic& info = Info[c];
            // The last column takes what the rounded-down shares leave, so the table ends exactly
            // at B: three equal widths in a band of 700 give 233, 233 and 234.
            if (c + 1 == Info.size()) {
                info.LatimeColoana = B - x;
            } else if (W > 0) {
                info.LatimeColoana = static_cast<int>(std::max(G.Coloane[c].Width, 0) * B / W);
            } else { // no widths at all: equal shares
                info.LatimeColoana = B / static_cast<int>(Info.size());
            }
            info.Left = x;
            info.Right = x + info.LatimeColoana;
            x = info.Right;
        }
    }

    // Converts a size at the current F and refuses the layout when the result is under 4 points.
    // At F = 50, 9 points become 4 and pass; at F = 38 they become 3 and throw.
    int Scalat(int puncte) const {
        const int m = MarimeScalata(F, puncte);
        if (m < kMarimeMinima) {
            throw Eroare(kNuIncape);
        }
        return m;
    }

    TKvoFont FontScalat(TKvoFont font) const {
        font.Marime = Scalat(font.Marime);
        return font;
    }

    // Steps 3 to 5: the scale factor, the header heights and the column captions.
    void Scalare() {
        // F is shared by all columns and only goes down, so each column starts from the factor
        // left by those before it, and one tight column shrinks the text of the whole table.
        for (std::size_t c = 0; c < Info.size(); ++c) {
            const TInfoColoanaGrafic& info = Info[c];
            // A text column whose longest text has 19 characters still takes part; at 20 it is
            // skipped and its text may exceed the column.
            if (info.row_w_maxim < 0 ||
                (!TipNumeric(G.Coloane[c].TipDeDate) && info.LungimeMaxima > kTextLung)) {
                continue;
            }
            const TCelulaTiparita& lata = Celule[static_cast<std::size_t>(info.row_w_maxim)][c];
            const std::string text = Bordat(lata.Text);
            // Because sizes are whole points, several steps of F may pass before the text gets
            // narrower: 9 points stay 9 down to F = 95 and become 8 at 94. If no allowed size
            // fits, FontScalat throws and ends the loop.
            while (Masurare.LatimeText(FontScalat(lata.Format.Font), text) > info.LatimeColoana) {
                --F;
            }
        }
        // Measured after the loop, once F is final. Scaling 8 points here also sets a floor for
        // any table: F = 44 still gives 4 points, while 43 gives 3 and throws.
        Rh = Masurare.InaltimeText(Font(Scalat(8)));
        R2 = Masurare.InaltimeText(Font(Scalat(9)));
        const TKvoFont fontCap = Font(Scalat(9));
        InaltimeCap = 0;
        for (std::size_t c = 0; c < Info.size(); ++c) {
            TInfoColoanaGrafic& info = Info[c];
            const TKvoVirtualGridColumn& col = G.Coloane[c];
            info.LiniiCapTabel =
                Masurare.ImparteInRanduri(fontCap, col.NumeColoana, info.LatimeColoana - 4, true);
            // One R2 more than the caption lines need is added as space around them; ColoaneCap
            // puts half of it above. With both grouping levels and two caption lines the height is
            // 2 * Rh + 3 * R2.
            const int h = (col.Umbrela1.empty() ? 0 : Rh) + (col.Umbrela2.empty() ? 0 : Rh) +
                          (static_cast<int>(info.LiniiCapTabel.size()) + 1) * R2;
            InaltimeCap = std::max(InaltimeCap, h);
        }
    }

    // The box is as wide as its text plus one unit, so the alignment has no effect until the
    // caller widens it or moves X. The text is measured before it is moved into the label.
    TEticheta Eticheta(int x, int y, std::string text, const TKvoFont& font,
                       TKvoAliniere aliniere = TKvoAliniere::taStanga) const {
        TEticheta e;
        e.X = x;
        e.Y = y;
        e.Latime = Masurare.LatimeText(font, text) + 1;
        e.Inaltime = Masurare.InaltimeText(font);
        e.Text = std::move(text);
        e.Font = font;
        e.Aliniere = aliniere;
        return e;
    }

    // The page heading; returns the y at which the table starts.
    int AntetPagina(TPaginaRaport& p) const {
        // The right and left blocks are stacked separately from the top, and the titles start
        // under the taller one. A blank line takes no height in either.
        int yDreapta = 0;
        const std::pair<const std::string*, TKvoFont> dreapta[] = {
            {&G.TitluDreaptaSus, Font(12, true)},
            {&G.TitluDreaptaSus2, Font(10)},
            {&G.TitluDreaptaSus3, Font(10)},
        };
        for (const auto& [text, font] : dreapta) {
            if (Trim(*text).empty()) {
                continue;
            }
            TEticheta e = Eticheta(0, yDreapta, *text, font, TKvoAliniere::taDreapta);
            e.X = B - 4 - e.Latime;
            yDreapta += e.Inaltime;
            p.Etichete.push_back(std::move(e));
        }
        int yStanga = 0;
        for (const std::string* text : {&G.AntetLinia1, &G.AntetLinia2, &G.AntetLinia3}) {
            if (Trim(*text).empty()) {
                continue;
            }
            TEticheta e = Eticheta(0, yStanga, *text, Font(10));
            yStanga += e.Inaltime;
            p.Etichete.push_back(std::move(e));
        }
        int y = std::max(yDreapta, yStanga);
        // The titles shrink a point at a time while wider than 60 % of the band.
        auto titlu = [&](const std::string& text, int marime) {
            TKvoFont font = Font(marime, true);
            // In a band of 700 a title wider than 420 shrinks. At 8 points the loop stops, even if
            // the title is still wider.
            while (Masurare.LatimeText(font, text) * 10 > B * 6 && font.Marime > 8) {
                --font.Marime;
            }
            if (Trim(text).empty()) {
                return std::pair{font.Marime, 0};
            }
            TEticheta e = Eticheta(0, y, text, font, TKvoAliniere::taCentru);
            e.X = 0;
            e.Latime = B;
            const int h = e.Inaltime;
            p.Etichete.push_back(std::move(e));
            y += h;
            return std::pair{font.Marime, h};
        };
        // The order of the calls matters, since titlu advances y. The small title starts no larger
        // than the size the big one ended with: if that shrank to 12, the small one starts at 12
        // instead of 14.
        const auto [marimeMare, inaltimeMare] = titlu(G.TitluMare, 16);
        titlu(G.TitluMic, std::min(14, marimeMare));
        // What the table shows, centred under the titles; a line wider than the band wraps.
        const TKvoFont fontSub = Font(10);
        for (const std::string& linie : G.LiniiSubTitluri) {
            for (std::string& rand : Masurare.ImparteInRanduri(fontSub, linie, B, false)) {
                TEticheta e = Eticheta(0, y, std::move(rand), fontSub, TKvoAliniere::taCentru);
                e.Latime = B;
                y += e.Inaltime;
                p.Etichete.push_back(std::move(e));
            }
        }
        // The gap above the table equals the height of the big title, so it vanishes when there is
        // none.
        return y + inaltimeMare;
    }

    // The foot of a numbered page; returns the lowest y at which a table line may start.
    int Subsol(TPaginaRaport& p) {
        if (!G.NotaDeSubsol.empty()) {
            TEticheta nota = Eticheta(0, 0, G.NotaDeSubsol, Font(10));
            nota.Y = InaltimeBanda - nota.Inaltime;
            p.Etichete.push_back(std::move(nota));
        }
        const std::string numar = std::to_string(R.NrPaginiNumerotate());
        // The box is measured with a four-digit total to reserve room, then the text is cut back
        // to the part before the total, which Construieste appends. Without this the finished text
        // would outgrow its box.
        TEticheta pagina = Eticheta(0, 0, "Pagina " + numar + " / 9999", Font(10));
        pagina.Text = "Pagina " + numar + " / ";
        pagina.X = B - pagina.Latime;
        pagina.Y = InaltimeBanda - pagina.Inaltime;
        // Leaves one label height and one default line above the page number. With the number at
        // 960, its height 16 and H = 20, the limit is 924: a line of height 20 starting at 923
        // ends at 943, clear of the number.
        const int yMinim = pagina.Y - pagina.Inaltime - H;
        p.Etichete.push_back(std::move(pagina));
        // Recorded right after the push, while the label is the last one. Labels may be added
        // after it, but not inserted before it or removed.
        EtichetePagina.emplace_back(R.Pagini.size() - 1, p.Etichete.size() - 1);
        return yMinim;
    }

    // The column header at y; returns the y of the first table line.
    int ColoaneCap(TPaginaRaport& p, int y) const {
        const TKvoFont fontUmbrela = Font(Scalat(8));
        for (int nivel = 1; nivel <= 2; ++nivel) {
            const int yNivel = nivel == 1 ? y : y + Rh;
            for (const TKvoGrupAntet& g : G.GrupuriUmbrela(nivel)) {
                const TInfoColoanaGrafic& prima = Info[static_cast<std::size_t>(g.Coloana1)];
                const TInfoColoanaGrafic& ultima = Info[static_cast<std::size_t>(g.Coloana2)];
                TEticheta e =
                    Eticheta(prima.Left, yNivel + 1, g.Text, fontUmbrela, TKvoAliniere::taCentru);
                e.Latime = ultima.Right - prima.Left;
                e.Inaltime = Rh + 1;
                p.Etichete.push_back(std::move(e));
                p.Linii.push_back({prima.Left, yNivel + Rh - 1, ultima.Right, yNivel + Rh - 1});
            }
        }
        const TKvoFont fontCap = Font(Scalat(9));
        for (std::size_t c = 0; c < Info.size(); ++c) {
            const TInfoColoanaGrafic& info = Info[c];
            const TKvoVirtualGridColumn& col = G.Coloane[c];
            // Captions start under the column's own grouping texts, so a column without any starts
            // higher than its grouped neighbours.
            int yRand =
                y + (col.Umbrela1.empty() ? 0 : Rh) + (col.Umbrela2.empty() ? 0 : Rh) + R2 / 2;
            for (const std::string& rand : info.LiniiCapTabel) {
                TEticheta e = Eticheta(info.Left, yRand, rand, fontCap, TKvoAliniere::taCentru);
                e.Latime = info.LatimeColoana;
                p.Etichete.push_back(std::move(e));
                yRand += R2;
            }
        }
        // InaltimeCap is the tallest header among the columns, so the rule under it is level
        // across the table.
        y += InaltimeCap;
        p.Linii.push_back({0, y, B, y, 2});
        return y + 1;
    }

    // The text of a cell as placed: leading blanks become an indent.
    struct TTextCelula {
        TKvoFont Font;
        int Indent = 0;
        std::string Text; // padded with one blank on each side
    };
    // "  Total" becomes an indent as wide as two blanks and the text " Total ". A cell of blanks
    // alone keeps just the two padding blanks as text. InaltimeLinie and LinieTabel both use this,
    // so what is measured is what is drawn.
    TTextCelula TextCelula(int linie, std::size_t c) const {
        const TCelulaTiparita& cel = Celule[static_cast<std::size_t>(linie)][c];
        TTextCelula t;
        t.Font = FontScalat(cel.Format.Font);
        const std::size_t blancuri = cel.Text.find_first_not_of(' ');
        const std::size_t n = blancuri == std::string::npos ? cel.Text.size() : blancuri;
        t.Indent = n ? Masurare.LatimeText(t.Font, std::string(n, ' ')) : 0;
        t.Text = Bordat(std::string_view(cel.Text).substr(n));
        return t;
    }

    // The lines of a wrapping cell, each padded with one blank on each side as a single-line
    // cell is, so that no line reaches the column's edge (where it would be cut).
    std::vector<std::string> RanduriCelula(const TTextCelula& t, std::size_t c) const {
        // The indent and the two padding blanks are subtracted before wrapping, because the blanks
        // are added back to every line afterwards.
        const int latime = Info[c].LatimeColoana - t.Indent - Masurare.LatimeText(t.Font, "  ");
        std::vector<std::string> randuri = Masurare.ImparteInRanduri(t.Font, t.Text, latime, false);
        for (std::string& r : randuri) {
            r = Bordat(r);
        }
        return randuri;
    }

    // The height of a line at y, and whether every wrapping cell of it ends more than 8 units
    // above the lowest start.
    std::pair<int, bool> InaltimeLinie(int linie, int y, int yMinim) const {
        // A line without wrapping columns has the default height and reports that it fits, so for
        // it the start limit in Construieste is the only test.
        int inaltime = H;
        bool incape = true;
        for (std::size_t c = 0; c < Info.size(); ++c) {
            if (!G.Coloane[c].AllowMultiLineGridPrint) {
                continue;
            }
            const TTextCelula t = TextCelula(linie, c);
            const int h =
                static_cast<int>(RanduriCelula(t, c).size()) * Masurare.InaltimeText(t.Font);
            // With yMinim = 900, a cell 60 units high fits from y = 831, where it ends at 891, but
            // not from 832.
            incape = incape && y + h < yMinim - 8;
            inaltime = std::max(inaltime, h + 2);
        }
        return {inaltime, incape};
    }

    // Expects the height from InaltimeLinie for the same line. The rule goes on the last unit of
    // that height, and the returned y is the first unit below it.
    int LinieTabel(TPaginaRaport& p, int linie, int y, int inaltime) const {
        for (std::size_t c = 0; c < Info.size(); ++c) {
            const TInfoColoanaGrafic& info = Info[c];
            const TCelulaTiparita& cel = Celule[static_cast<std::size_t>(linie)][c];
            const TTextCelula t = TextCelula(linie, c);
            TEticheta e;
            e.X = info.Left + t.Indent;
            e.Y = y;
            e.Latime = info.LatimeColoana - t.Indent;
            e.Inaltime = H;
            e.Font = t.Font;
            e.Aliniere = cel.Format.Aliniere;
            e.Text = t.Text;
            if (G.Coloane[c].AllowMultiLineGridPrint) {
                const std::vector<std::string> randuri = RanduriCelula(t, c);
                e.Text.clear();
                for (const std::string& r : randuri) {
                    e.Text += (e.Text.empty() ? "" : "\n") + r;
                }
                e.Inaltime =
                    std::max(H, static_cast<int>(randuri.size()) * Masurare.InaltimeText(t.Font));
            }
            const TCuloare fundal = cel.Format.Fundal;
            // The cell's screen colour is not passed on: it only decides whether the label is
            // opaque, and the label's own background is white.
            e.Opac = fundal != kFaraCuloare && fundal != kCuloareAlb;
            e.Fundal = kCuloareAlb;
            p.Etichete.push_back(std::move(e));
        }
        p.Linii.push_back({0, y + inaltime - 1, B, y + inaltime - 1});
        return y + inaltime;
    }

    // The vertical lines between the columns and the double frame of the table.
    void Chenar(TPaginaRaport& p, int yCap, int y) const {
        for (std::size_t c = 0; c + 1 < Info.size(); ++c) {
            const TKvoVirtualGridColumn& a = G.Coloane[c];
            const TKvoVirtualGridColumn& b = G.Coloane[c + 1];
            // The border starts lower where both neighbours share a grouping text, so it does not
            // cut through the common heading. Sharing Umbrela1 alone gives yCap + Rh; sharing both
            // gives yCap + 2 * Rh.
            int start = yCap;
            if (!a.Umbrela1.empty() && a.Umbrela1 == b.Umbrela1) {
                start += Rh;
                if (!a.Umbrela2.empty() && a.Umbrela2 == b.Umbrela2) {
                    start += Rh;
                }
            }
            p.Linii.push_back({Info[c].Right, start, Info[c].Right, y});
        }
        p.Dreptunghiuri.push_back({0, yCap, B, y - yCap, 2});
    }

    // The three signatures side by side at height h.
    void Semnaturi(TPaginaRaport& p, int h) const {
        const TKvoFont normal = Font(10);
        const TKvoFont aldin = Font(10, true);
        const int T = Masurare.InaltimeText(normal);
        const std::string* functii[] = {&G.InfoSemnaturi_func1, &G.InfoSemnaturi_func2,
                                        &G.InfoSemnaturi_func3};
        const std::string* bis[] = {&G.InfoSemnaturi_func1_bis, &G.InfoSemnaturi_func2_bis,
                                    &G.InfoSemnaturi_func3_bis};
        const std::string* nume[] = {&G.InfoSemnaturi_nume1, &G.InfoSemnaturi_nume2,
                                     &G.InfoSemnaturi_nume3};
        for (int k = 0; k < 3; ++k) {
            // A name without either function text is not enough for a signature block.
            if (Trim(*functii[k]).empty() && Trim(*bis[k]).empty()) {
                continue;
            }
            // The order here is the order on paper, from top to bottom.
            TEticheta e[4] = {
                Eticheta(0, 0, *bis[k], aldin),
                Eticheta(0, 0, *functii[k], aldin),
                Eticheta(0, 0, "   " + *nume[k], normal),
                Eticheta(0, 0, ". . . . . . . . . . .", normal),
            };
            // The block is placed by its first label; an empty "_bis" places it by the function.
            const int referinta = e[0].Text.empty() ? e[1].Latime : e[0].Latime;
            // Needed for the right-hand block, which may have a label wider than the reference
            // one. With B = 700 and a reference of 80, x is 520; if the widest label is 250, x
            // drops to 450 so that it still ends inside the band.
            int latimeMaxima = 0;
            for (const TEticheta& x : e) {
                latimeMaxima = std::max(latimeMaxima, x.Latime);
            }
            int x = kMargineSemnaturi;
            if (k == 1) {
                x = (B - referinta) / 2;
            } else if (k == 2) {
                // Ends 100 units from the right edge, but never runs past the band.
                x = std::min(B - kMargineSemnaturi - referinta, B - latimeMaxima);
            }
            // The middle block starts at h, and the outer two three text lines lower.
            const int y0 = h + (k == 1 ? 0 : 3 * T);
            for (int i = 0; i < 4; ++i) {
                e[i].X = x;
                // The row comes from the index, so an empty label leaves its row blank and the
                // others keep their places.
                e[i].Y = y0 + (i + 1) * T;
                if (!e[i].Text.empty()) {
                    p.Etichete.push_back(std::move(e[i]));
                }
            }
        }
    }

    // Held by reference and read in every step of the layout, so the grid must outlive this object
    // and stay unchanged while it works.
    const TKvoVirtualGrid& G;
    TRaport R;
    int B = 0;
    int InaltimeBanda = 0;
    std::vector<std::vector<TCelulaTiparita>> Celule;
    std::vector<TInfoColoanaGrafic> Info;
    int F = 100; // the scale factor in hundredths
    int H = 0;   // the default line height
    int Rh = 0;  // text height at round(f x 8) points
    int R2 = 0;  // at round(f x 9) points
    int InaltimeCap = 0;
    // Page and label index of every "Pagina N / " label, completed with the total at the end.
    std::vector<std::pair<std::size_t, std::size_t>> EtichetePagina;
};

} // namespace

// Rounds to the nearest point in whole numbers, with exact halves going to the even size: 50 % of
// 9 is 4.5 and gives 4, while 50 % of 11 is 5.5 and gives 6. The product is formed in long long so
// it cannot overflow int.
int MarimeScalata(int sutimi, int puncte) {
    const long long n = static_cast<long long>(sutimi) * puncte;
    long long q = n / 100;
    const long long r = n % 100;
    if (r > 50 || (r == 50 && q % 2 != 0)) {
        ++q;
    }
    return static_cast<int>(q);
}

// Runs the measuring steps without building pages, so it can fail because the table does not fit,
// but not because of the page limit.
TScalare CalculeazaScalarea(const TKvoVirtualGrid& grila, THartie hartie) {
    return TAsezare(grila, hartie).Scalarea();
}

TRaport ConstruiesteRaport(const TKvoVirtualGrid& grila, THartie hartie) {
    TRaport raport = TAsezare(grila, hartie).Construieste();
    raport.Titlu = TitluDocument(grila.Identitate);
    return raport;
}

} // namespace dds::tiparire
