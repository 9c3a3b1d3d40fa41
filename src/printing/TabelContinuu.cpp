/*
 * Turns a grid into a report made of a single page whose height follows its content.
 * DateTabelContinuu first reduces the grid to plain data: titles, signatures, columns and typed
 * values. RaportContinuu works from that data alone: it fixes the column edges, picks the font
 * size, then places heading, column header, rows and signatures downwards with a running y, each
 * part starting where the last one stopped. The paper height is set at the end from the y reached.
 * ConstruiesteRaportContinuu chains the two steps and adds the document title.
 */
#include "printing/TabelContinuu.h"

#include "baza/Eroare.h"
#include "baza/Text.h"
#include "printing/Masurare.h"

#include <algorithm>

namespace dds::tiparire {

namespace {

using TD = TKvoTipDeDateColoana;

// The smallest and the starting font size of the table; the table shrinks a point at a time until
// every column's values fit.
constexpr int kMarimeStart = 9;
constexpr int kMarimeMinima = 5;
constexpr int kSpatiu = 3; // padding inside a cell

// The switch has no default, so a kind outside the list falls through to the exception. Amounts
// with four decimals and atIntegerBani are carried as Text, which also keeps them out of the font
// fitting in RaportContinuu.
TTipColoanaContinuu TipContinuu(TD tip) {
    switch (tip) {
    case TD::atCurrency:
        return TTipColoanaContinuu::Suma;
    case TD::atInteger:
        return TTipColoanaContinuu::Intreg;
    case TD::atIntegerDouaZecimale:
        return TTipColoanaContinuu::IntregSutimi;
    case TD::atString:
    case TD::atDataScurtFaraAn:
    case TD::atDataScurtCuAn:
    case TD::atDataLung:
    case TD::atAuto:
    case TD::atAsk:
    case TD::atCurrency4Zecimale:
    case TD::atIntegerBani:
        return TTipColoanaContinuu::Text;
    }
    throw Eroare("Nu cunosc tipul coloanei!");
}

// The column kind alone does not decide the alternative: the value's own type must match too. A
// text found in a Suma column stays a text, and a missing value becomes an empty string, so
// readers must check the variant cell by cell.
TValoareContinuu Valoare(TTipColoanaContinuu tip, const TKvoValoareDate& v) {
    if (!v.AreValoare()) {
        return std::string();
    }
    if (tip == TTipColoanaContinuu::Suma && TipSuma(v.Tip())) {
        return TSumaContinuu{v.AsCurrency()};
    }
    if ((tip == TTipColoanaContinuu::Intreg || tip == TTipColoanaContinuu::IntregSutimi) &&
        TipIntreg(v.Tip())) {
        return TIntregContinuu{v.AsInteger()};
    }
    // Texts as they are, dates as the grid shows them, anything else as its own text.
    return TextValoare(v.Tip(), v);
}

// The same stored integer prints differently by column kind: 1250 gives "1250" for Intreg but goes
// through the hundredths formatting for IntregSutimi. The final std::get cannot throw, because the
// other two alternatives have already returned.
std::string TextValoareContinuu(TTipColoanaContinuu tip, const TValoareContinuu& v) {
    if (const auto* suma = std::get_if<TSumaContinuu>(&v)) {
        return TextBani(suma->Valoare);
    }
    if (const auto* intreg = std::get_if<TIntregContinuu>(&v)) {
        return tip == TTipColoanaContinuu::IntregSutimi
                   ? TextValoare(TD::atIntegerDouaZecimale,
                                 TKvoValoareDate::IntregSutimi(intreg->Valoare))
                   : std::to_string(intreg->Valoare);
    }
    return std::get<std::string>(v);
}

// Runs of neighbouring columns with the same non-empty grouping text of one level.
struct TGrup {
    std::size_t Prima;
    std::size_t Ultima;
    std::string Text;
};
// A level 2 run also ends where the level 1 text changes, so a lower heading does not reach across
// two upper ones. With Umbrela1 = A, A, B and Umbrela2 = X, X, X, level 2 gives two groups:
// columns 0-1 and column 2.
std::vector<TGrup> Grupuri(const std::vector<TColoanaContinuu>& coloane, int nivel) {
    auto text = [&](std::size_t c) -> const std::string& {
        return nivel == 1 ? coloane[c].Umbrela1 : coloane[c].Umbrela2;
    };
    std::vector<TGrup> grupuri;
    for (std::size_t c = 0; c < coloane.size(); ++c) {
        if (text(c).empty()) {
            continue;
        }
        // A column with an empty text interrupts the run, which the Ultima + 1 == c test detects.
        // Testing the list first also guarantees c >= 1 before c - 1 is used.
        const bool continua = !grupuri.empty() && grupuri.back().Ultima + 1 == c &&
                              text(c - 1) == text(c) &&
                              (nivel == 1 || coloane[c - 1].Umbrela1 == coloane[c].Umbrela1);
        if (continua) {
            grupuri.back().Ultima = c;
        } else {
            // Runs are compared on the raw texts; just the caption goes through TextUmbrela.
            grupuri.push_back({c, c, TextUmbrela(text(c))});
        }
    }
    return grupuri;
}

TKvoFont Font(int puncte, bool aldin = false) {
    return TKvoFont{"Arial", puncte, kCuloareNegru, aldin, false};
}

// The height is that of one text line, so a caller placing wrapped text must enlarge it.
TEticheta Eticheta(const TMasurare& masurare, int x, int y, int latime, std::string text,
                   const TKvoFont& font, TKvoAliniere aliniere) {
    TEticheta e;
    e.X = x;
    e.Y = y;
    e.Latime = latime;
    e.Inaltime = masurare.InaltimeText(font);
    e.Text = std::move(text);
    e.Font = font;
    e.Aliniere = aliniere;
    return e;
}

} // namespace

TDateTabelContinuu DateTabelContinuu(const TKvoVirtualGrid& g) {
    if (!g.OnGetCellValue) {
        throw Eroare("Nu stiu extrage datele din tabel");
    }
    TDateTabelContinuu d;
    d.Titlu = g.TitluMare;
    d.Subtitlu = g.TitluMic;
    d.SubTitluri = g.LiniiSubTitluri;
    // Trim removes the joining blank when one of the two lines is empty: "" and "X" give "X".
    d.Antet1 = Trim(g.AntetLinia1 + " " + g.AntetLinia2);
    d.Antet2 = g.AntetLinia3;
    d.Functii[0] = g.InfoSemnaturi_func1;
    d.Functii[1] = g.InfoSemnaturi_func2;
    d.Functii[2] = g.InfoSemnaturi_func3;
    d.Nume[0] = g.InfoSemnaturi_nume1;
    d.Nume[1] = g.InfoSemnaturi_nume2;
    d.Nume[2] = g.InfoSemnaturi_nume3;
    const int n = g.NrColoane();
    for (int c = 0; c < n; ++c) {
        const TKvoVirtualGridColumn& k = g.Coloana(c);
        TColoanaContinuu col;
        col.Titlu = k.NumeColoana;
        col.Umbrela1 = k.Umbrela1;
        col.Umbrela2 = k.Umbrela2;
        col.Tip = TipContinuu(k.TipDeDate);
        col.Aliniere = k.Stil(1).Aliniere;
        col.Latime = k.Width;
        col.PeMaiMulteRanduri = k.AllowMultiLineGridPrint;
        d.Coloane.push_back(std::move(col));
    }
    // A border is thick where a grouping header changes, and around the whole table.
    for (std::size_t c = 0; c < d.Coloane.size(); ++c) {
        auto schimba = [&](std::size_t a, std::size_t b) {
            return d.Coloane[a].Umbrela1 != d.Coloane[b].Umbrela1 ||
                   d.Coloane[a].Umbrela2 != d.Coloane[b].Umbrela2;
        };
        // The end tests come first and short-circuit, which keeps c - 1 and c + 1 inside the
        // vector for the first and last column.
        d.Coloane[c].StangaGroasa = c == 0 || schimba(c - 1, c);
        d.Coloane[c].DreaptaGroasa = c + 1 == d.Coloane.size() || schimba(c, c + 1);
    }
    for (int l = 0; l < g.NrLinii(); ++l) {
        std::vector<TValoareContinuu> rand;
        rand.reserve(d.Coloane.size());
        for (int c = 0; c < n; ++c) {
            rand.push_back(Valoare(d.Coloane[static_cast<std::size_t>(c)].Tip, g.GetValoare(l, c)));
        }
        d.Linii.push_back(std::move(rand));
    }
    return d;
}

TRaport RaportContinuu(const TDateTabelContinuu& d, THartie latime) {
    const TMasurare masurare;
    TRaport r = RaportGol(latime, true);
    r.Pagini.emplace_back();
    // A reference into r.Pagini: adding another page while it is in use could leave it dangling.
    TPaginaRaport& p = r.Pagini.back();
    const int B = r.LatimeBanda();
    const std::size_t n = d.Coloane.size();

    // Column widths in proportion to the grid's.
    std::vector<int> stanga(n + 1, 0);
    long long total = 0;
    for (const TColoanaContinuu& c : d.Coloane) {
        total += std::max(c.Latime, 1);
    }
    // Column c spans stanga[c] to stanga[c + 1]. Divisions round down and the last edge is set to
    // B, so the last column takes the remainder: three equal widths in a band of 100 give the
    // edges 0, 33, 66, 100. A width of zero or less counts as 1.
    for (std::size_t c = 0; c < n; ++c) {
        stanga[c + 1] = c + 1 == n ? B
                                   : stanga[c] + static_cast<int>(std::max(d.Coloane[c].Latime, 1) *
                                                                  B / std::max(total, 1LL));
    }
    auto latimeColoana = [&](std::size_t c) {
        return stanga[c + 1] - stanga[c];
    };

    // The cell texts, and the largest font at which every value fits its column.
    std::vector<std::vector<std::string>> texte;
    for (const auto& linie : d.Linii) {
        std::vector<std::string> rand;
        for (std::size_t c = 0; c < n && c < linie.size(); ++c) {
            rand.push_back(TextValoareContinuu(d.Coloane[c].Tip, linie[c]));
        }
        texte.push_back(std::move(rand));
    }
    int marime = kMarimeStart;
    // Columns of kind Text do not count here, so a long text cannot shrink the whole table. The
    // others need their text plus the padding on both sides.
    auto incape = [&](int m) {
        for (const auto& rand : texte) {
            for (std::size_t c = 0; c < rand.size(); ++c) {
                if (d.Coloane[c].Tip != TTipColoanaContinuu::Text &&
                    masurare.LatimeText(Font(m), rand[c]) + 2 * kSpatiu > latimeColoana(c)) {
                    return false;
                }
            }
        }
        return true;
    };
    // Sizes 9, 8, 7 and 6 are tested; 5 is accepted untested, so at that size a value may still be
    // wider than its column.
    while (marime > kMarimeMinima && !incape(marime)) {
        --marime;
    }
    const TKvoFont font = Font(marime);
    const TKvoFont fontCap = Font(marime, true);
    const int h = masurare.InaltimeText(font);

    // Heading: the header lines at the left, the right-hand text, the titles centred.
    int y = 0;
    for (const std::string* antet : {&d.Antet1, &d.Antet2}) {
        if (!Trim(*antet).empty()) {
            p.Etichete.push_back(
                Eticheta(masurare, 0, y, B, *antet, Font(9), TKvoAliniere::taStanga));
            y += masurare.InaltimeText(Font(9));
        }
    }
    // Placed at the top beside the first header line, so it leaves y unchanged.
    if (!Trim(d.TextDreapta).empty()) {
        p.Etichete.push_back(
            Eticheta(masurare, 0, 0, B, d.TextDreapta, Font(9), TKvoAliniere::taDreapta));
    }
    y += h;
    for (const auto& [titlu, m] : {std::pair{&d.Titlu, 14}, std::pair{&d.Subtitlu, 11}}) {
        if (!Trim(*titlu).empty()) {
            p.Etichete.push_back(
                Eticheta(masurare, 0, y, B, *titlu, Font(m, true), TKvoAliniere::taCentru));
            y += masurare.InaltimeText(Font(m, true));
        }
    }
    for (const std::string& linie : d.SubTitluri) {
        for (std::string& rand : masurare.ImparteInRanduri(Font(9), linie, B, false)) {
            p.Etichete.push_back(
                Eticheta(masurare, 0, y, B, std::move(rand), Font(9), TKvoAliniere::taCentru));
            y += masurare.InaltimeText(Font(9));
        }
    }
    y += h;

    // Column header: the grouping rows, then the captions wrapped over as many lines as needed.
    const int yCap = y;
    // A level without groups takes no height, and what follows moves up.
    for (int nivel = 1; nivel <= 2; ++nivel) {
        const std::vector<TGrup> grupuri = Grupuri(d.Coloane, nivel);
        if (grupuri.empty()) {
            continue;
        }
        for (const TGrup& g : grupuri) {
            const int x = stanga[g.Prima];
            const int w = stanga[g.Ultima + 1] - x;
            // The rule lies at h + 2 and the level advances by h + 3, so the next level starts
            // just below it.
            p.Etichete.push_back(Eticheta(masurare, x + kSpatiu, y + 1, w - 2 * kSpatiu, g.Text,
                                          fontCap, TKvoAliniere::taCentru));
            p.Linii.push_back({x, y + h + 2, x + w, y + h + 2});
        }
        y += h + 3;
    }
    std::vector<std::vector<std::string>> captiuni(n);
    // Starts at 1 so that the header keeps one line of height even when no column has a caption.
    std::size_t randuriCap = 1;
    for (std::size_t c = 0; c < n; ++c) {
        std::string rand;
        // Words are joined while the line still fits. The rand.empty() test accepts the first word
        // of a line whatever its width, so a word wider than the column stays whole on its own
        // line and no empty line is stored. Repeated blanks produce empty segments, which are
        // skipped.
        for (const std::string& cuvant : SplitSegmente(d.Coloane[c].Titlu, ' ')) {
            if (cuvant.empty()) {
                continue;
            }
            const std::string incercare = rand.empty() ? cuvant : rand + " " + cuvant;
            if (rand.empty() ||
                masurare.LatimeText(fontCap, incercare) + 2 * kSpatiu <= latimeColoana(c)) {
                rand = incercare;
            } else {
                captiuni[c].push_back(rand);
                rand = cuvant;
            }
        }
        if (!rand.empty()) {
            captiuni[c].push_back(rand);
        }
        randuriCap = std::max(randuriCap, captiuni[c].size());
    }
    for (std::size_t c = 0; c < n; ++c) {
        for (std::size_t i = 0; i < captiuni[c].size(); ++i) {
            p.Etichete.push_back(Eticheta(
                masurare, stanga[c] + kSpatiu, y + 2 + static_cast<int>(i) * h,
                latimeColoana(c) - 2 * kSpatiu, captiuni[c][i], fontCap, TKvoAliniere::taCentru));
        }
    }
    y += static_cast<int>(randuriCap) * h + 4;
    p.Linii.push_back({0, y, B, y, 2});

    // One row per line, a thin rule under each; a row grows to the wrapped texts it holds.
    for (const auto& rand : texte) {
        int inaltime = h;
        for (std::size_t c = 0; c < rand.size(); ++c) {
            TEticheta e =
                Eticheta(masurare, stanga[c] + kSpatiu, y + 1, latimeColoana(c) - 2 * kSpatiu,
                         rand[c], font, d.Coloane[c].Aliniere);
            // The lines are joined into one label whose height grows with their number, and the
            // tallest cell sets the height of the row.
            if (d.Coloane[c].PeMaiMulteRanduri) {
                const std::vector<std::string> randuri =
                    masurare.ImparteInRanduri(font, rand[c], e.Latime, false);
                e.Text.clear();
                for (const std::string& r : randuri) {
                    e.Text += (e.Text.empty() ? "" : "\n") + r;
                }
                e.Inaltime = std::max(h, static_cast<int>(randuri.size()) * h);
                inaltime = std::max(inaltime, e.Inaltime);
            }
            p.Etichete.push_back(std::move(e));
        }
        y += inaltime + 2;
        p.Linii.push_back({0, y, B, y});
    }

    // Vertical borders: thick where a grouping header changes, and the frame.
    for (std::size_t c = 0; c + 1 < n; ++c) {
        // These lines wait until the rows are placed because they end at the final y. A flag on
        // either neighbour is enough for a thick one.
        const bool groasa = d.Coloane[c].DreaptaGroasa || d.Coloane[c + 1].StangaGroasa;
        p.Linii.push_back({stanga[c + 1], yCap, stanga[c + 1], y, groasa ? 2 : 1});
    }
    p.Dreptunghiuri.push_back({0, yCap, B, y - yCap, 2});

    // The signatures side by side under the table.
    y += 3 * h;
    const int treime = B / 3;
    // Keeps this value when there are no signatures; the paper height is computed from it after
    // the loop, with the margins added and a quarter of the initial height as the minimum.
    int yMaxim = y;
    for (int k = 0; k < 3; ++k) {
        if (Trim(d.Functii[k]).empty()) {
            continue;
        }
        // The place depends on k alone, so a skipped signature leaves its third of the width
        // empty.
        const int x = k * treime;
        int ys = y;
        for (const auto& [text, aldin] :
             {std::pair{d.Functii[k], true}, std::pair{d.Nume[k], false},
              std::pair{std::string(". . . . . . . . . . ."), false}}) {
            if (!text.empty()) {
                p.Etichete.push_back(Eticheta(masurare, x, ys, treime, text, Font(10, aldin),
                                              TKvoAliniere::taCentru));
            }
            // Advances for an empty name too, so the dotted lines of the three blocks stay level.
            ys += masurare.InaltimeText(Font(10));
        }
        yMaxim = std::max(yMaxim, ys);
    }
    // One long page: as tall as what it holds.
    r.InaltimeHartie = std::max(r.MargineSus + yMaxim + h + r.MargineJos, r.InaltimeHartie / 4);
    return r;
}

TRaport ConstruiesteRaportContinuu(const TKvoVirtualGrid& grila, THartie latime) {
    TRaport raport = RaportContinuu(DateTabelContinuu(grila), latime);
    raport.Titlu = TitluDocument(grila.Identitate);
    return raport;
}

} // namespace dds::tiparire
