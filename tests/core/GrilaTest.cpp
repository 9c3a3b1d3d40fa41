/*
 * Exercises a grid without a window: it holds columns and lines, but asks its owner for values,
 * merge ids and permissions through events. The tests install these events, mostly through a
 * helper backed by maps, then check the text, format, merged zones, edits and key movements the
 * grid works out from the answers. Typed figures are tested apart, as plain functions from text to
 * value. Amounts are counted in ten-thousandths, and errors are compared by their message.
 */
#include "ecran/Grila.h"
#include "baza/Eroare.h"

#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <map>
#include <set>

namespace dds {
namespace {

using TD = TKvoTipDeDateColoana;
using namespace std::chrono;

// Bani(1234, 5678) is 1234,5678. A negative amount is written as -Bani(0, 5000), because a zero
// unit count cannot carry the sign.
constexpr Currency Bani(std::int64_t unitati, std::int64_t zecimi4 = 0) {
    return Currency::DinBrut(unitati * kUnitateCurrency + zecimi4);
}

// Returns the message of the error f throws. When nothing is thrown, the fixed text differs from
// the expected messages, so a missing error shows up as a failed comparison. Exceptions of other
// types pass through and fail the test.
std::string Mesaj(const std::function<void()>& f) {
    try {
        f();
    } catch (const Eroare& e) {
        return e.what();
    }
    return "(fara eroare)";
}

// A line that knows its index, as an owner's line would carry its data.
struct Linie : TKvoVirtualGridLine {
    explicit Linie(int i) : Index(i) {}
    // Fixed when the line is made and not updated by the grid, so the maps keyed by it are right
    // only while lines keep their order.
    int Index;
};

// A grid whose values, merge ids and edits live in maps keyed by (line, column).
struct GrilaTest {
    TKvoVirtualGrid G;
    std::map<std::pair<int, int>, TKvoValoareDate> Valori;
    std::map<std::pair<int, int>, std::string> Ids;
    // Confirmed edits are only recorded here, in order; Valori is not changed, so the grid goes on
    // showing the old value.
    std::vector<std::pair<std::pair<int, int>, TKvoValoareDate>> Scrise;

    // The events capture this, so the object must stay where it was built: in a copy they would
    // still read the first object's maps. Columns are named C0, C1 and so on, which the error
    // messages quote.
    GrilaTest(int linii, const std::vector<TD>& tipuri) {
        for (std::size_t c = 0; c < tipuri.size(); ++c) {
            auto& col = G.AdaugaColoana();
            col.NumeColoana = "C" + std::to_string(c);
            col.TipDeDate = tipuri[c];
        }
        for (int i = 0; i < linii; ++i) {
            G.AdaugaLinie(std::make_unique<Linie>(i));
        }
        // The cast relies on the lines all being added above as Linie. A cell missing from the map
        // leaves v untouched, and the grid takes that as no value.
        G.OnGetCellValue = [this](TKvoVirtualGridLine& l, int col, TKvoValoareDate& v) {
            const auto it = Valori.find({static_cast<Linie&>(l).Index, col});
            if (it != Valori.end()) {
                v = it->second;
            }
        };
        G.OnSetCellValue = [this](TKvoVirtualGridLine& l, int col, const TKvoValoareDate& v) {
            Scrise.push_back({{static_cast<Linie&>(l).Index, col}, v});
        };
    }
    // Kept out of the constructor because a grid with no merge event has no merged zones, which is
    // a case of its own. Cells without an entry keep an empty id.
    void CuIds() {
        G.OnGetMergeID = [this](TKvoVirtualGridLine& l, int col, std::string& id) {
            const auto it = Ids.find({static_cast<Linie&>(l).Index, col});
            if (it != Ids.end()) {
                id = it->second;
            }
        };
    }
};

TEST(Grila, TheTextOfEveryKind) {
    const auto martie5 = TKvoValoareDate::Data{year{2017}, month{3}, day{5}};
    const auto dec31 = TKvoValoareDate::Data{year{2000}, month{12}, day{31}};
    struct Caz {
        TD Tip;
        TKvoValoareDate Valoare;
        std::string Text;
    };
    // Decimals beyond those shown are cut, not rounded: 1234567,8999 gives 1.234.567,89, and
    // -0,0099 gives -0,00 with its sign kept. A date's format follows the column's kind, not the
    // value's, while text and automatic columns follow the value. INT64_MIN is included because
    // its magnitude does not fit in a signed 64-bit number, so simply negating it before grouping
    // would fail.
    const std::vector<Caz> cazuri = {
        {TD::atCurrency, TKvoValoareDate::Suma(-Bani(0, 5000)), "-0,50"},
        {TD::atCurrency, TKvoValoareDate::Suma(Bani(1234567, 8999)), "1.234.567,89"},
        {TD::atCurrency, TKvoValoareDate::Suma(-Bani(0, 99)), "-0,00"},
        {TD::atCurrency4Zecimale, TKvoValoareDate::Suma(Bani(1234, 5678)), "1.234,5678"},
        {TD::atCurrency4Zecimale, TKvoValoareDate::Suma4Zecimale(Currency::DinBrut(-1)), "-0,0001"},
        {TD::atCurrency, TKvoValoareDate::Text("?"), "?"},
        {TD::atInteger, TKvoValoareDate::Intreg(-1234567), "-1234567"},
        {TD::atIntegerBani, TKvoValoareDate::Intreg(1234567), "1.234.567"},
        {TD::atIntegerBani, TKvoValoareDate::IntregBani(-999), "-999"},
        {TD::atIntegerBani, TKvoValoareDate::IntregBani(INT64_MAX), "9.223.372.036.854.775.807"},
        {TD::atIntegerBani, TKvoValoareDate::IntregBani(INT64_MIN), "-9.223.372.036.854.775.808"},
        {TD::atIntegerDouaZecimale, TKvoValoareDate::IntregSutimi(123456), "1234,56"},
        {TD::atIntegerDouaZecimale, TKvoValoareDate::IntregSutimi(-5), "-0,05"},
        {TD::atString, TKvoValoareDate::Text("abc"), "abc"},
        {TD::atString, TKvoValoareDate::Suma(Bani(1234, 5678)), "1.234,56"},
        {TD::atString, TKvoValoareDate::Suma4Zecimale(Bani(1234, 5678)), "1.234,5678"},
        {TD::atDataScurtFaraAn, TKvoValoareDate::DinData(TD::atDataLung, martie5), "05/03"},
        {TD::atDataScurtCuAn, TKvoValoareDate::DinData(TD::atDataLung, martie5), "05/03/17"},
        {TD::atDataLung, TKvoValoareDate::DinData(TD::atDataScurtCuAn, martie5), "5 martie 2017"},
        {TD::atDataLung, TKvoValoareDate::DinData(TD::atDataLung, dec31), "31 decembrie 2000"},
        {TD::atDataScurtCuAn, TKvoValoareDate::DinData(TD::atDataLung, dec31), "31/12/00"},
        {TD::atAuto, TKvoValoareDate::Intreg(7), "7"},
        {TD::atAsk, TKvoValoareDate(), "!NoData!"},
    };
    for (const Caz& c : cazuri) {
        EXPECT_EQ(TextValoare(c.Tip, c.Valoare), c.Text) << NumeTipDeDate(c.Tip);
    }
    // A plain integer is not read as an amount, since nothing tells whether it counts units or
    // smaller parts.
    EXPECT_EQ(Mesaj([] { TextValoare(TD::atCurrency, TKvoValoareDate::Intreg(1)); }),
              "Nu pot converti la string!");
    // The cast makes a kind that matches none of the known ones, to reach the message that reports
    // its number.
    EXPECT_EQ(Mesaj([] { TextValoare(static_cast<TD>(42), TKvoValoareDate::Intreg(1)); }),
              "Bug! Nu stiu citi tipul de date: TipDeDateDeAnalizat=42");
}

TEST(Grila, ConversionsBetweenKinds) {
    // The amount 12,3456 loses its fraction as an integer and keeps two decimals, cut, as text.
    const auto v = TKvoValoareDate::Suma(Bani(12, 3456));
    EXPECT_EQ(v.AsInteger(), 12);
    EXPECT_EQ(v.AsString(), "12,34");
    EXPECT_EQ(TKvoValoareDate::Intreg(3).AsCurrency(), Bani(3));
    // 250 hundredths are 2,50, so the raw amount is 25000.
    EXPECT_EQ(TKvoValoareDate::IntregSutimi(250).AsCurrency(), Bani(2, 5000));
    EXPECT_EQ(Mesaj([] { (void)TKvoValoareDate::Text("x").AsCurrency(); }),
              "Nu pot converti la currency!");
    EXPECT_EQ(Mesaj([] { (void)TKvoValoareDate::Intreg(1).AsData(); }), "Nu pot converti la data!");

    EXPECT_EQ(v.ConvertitLa(TD::atCurrency4Zecimale),
              TKvoValoareDate::Suma4Zecimale(v.AsCurrency()));
    EXPECT_EQ(TKvoValoareDate::Intreg(5).ConvertitLa(TD::atIntegerBani),
              TKvoValoareDate::IntregBani(5));
    // An automatic target asks for no particular kind, so the value comes back unchanged.
    EXPECT_EQ(v.ConvertitLa(TD::atAuto), v);
    // ConvertitLa is stricter than the As methods: AsString and AsInteger accept this same amount,
    // but here the change of kind is refused because it could lose decimals or the number itself.
    for (const TD tinta : {TD::atString, TD::atInteger, TD::atDataLung}) {
        EXPECT_EQ(Mesaj([&] { v.ConvertitLa(tinta); }), "Nu cunosc tipul");
    }
    EXPECT_EQ(Mesaj([] { TKvoValoareDate::IntregSutimi(1).ConvertitLa(TD::atInteger); }),
              "Nu cunosc tipul");
}

TEST(Grila, WithoutValuesTheCellsShowNoData) {
    GrilaTest t(2, {TD::atCurrency, TD::atString});
    // With the value event removed, column 0 has no source left, while column 1 still shows text
    // because its own event writes it directly.
    t.G.OnGetCellValue = nullptr;
    t.G.Coloane[1].OnGetText = [](TKvoVirtualGridLine& l, int, std::string& s) {
        s = "linia " + std::to_string(static_cast<Linie&>(l).Index);
    };
    EXPECT_EQ(t.G.GetText(0, 0), "!NoData!");
    EXPECT_EQ(t.G.GetText(1, 1), "linia 1");
    // A value left automatic also means no data.
    GrilaTest u(1, {TD::atCurrency});
    // Here the event does answer, but with a default value whose kind is automatic.
    u.Valori[{0, 0}] = TKvoValoareDate();
    EXPECT_EQ(u.G.GetText(0, 0), "!NoData!");
}

TEST(Grila, MismatchedKinds) {
    GrilaTest t(1, {TD::atCurrency, TD::atIntegerBani, TD::atString, TD::atCurrency4Zecimale,
                    TD::atCurrency, TD::atAuto});
    t.G.Coloane[0].NumeColoana = "Suma";
    // Only this first pair is refused. An integer fits a grouped integer column, an amount fits a
    // text or four-decimal column, a text such as "?" may stand in an amount column, and an
    // automatic column takes a date.
    t.Valori[{0, 0}] = TKvoValoareDate::Intreg(5);
    t.Valori[{0, 1}] = TKvoValoareDate::Intreg(1234567);
    t.Valori[{0, 2}] = TKvoValoareDate::Suma(-Bani(0, 5000));
    t.Valori[{0, 3}] = TKvoValoareDate::Suma(Bani(1234, 5678));
    t.Valori[{0, 4}] = TKvoValoareDate::Text("?");
    t.Valori[{0, 5}] =
        TKvoValoareDate::DinData(TD::atDataScurtFaraAn, year{2017} / month{3} / day{5});
    EXPECT_EQ(Mesaj([&] { t.G.GetText(0, 0); }),
              "Nepotrivire de date cand citesc coloana Suma: Am primit Integer, asteptam Currency");
    EXPECT_EQ(t.G.GetText(0, 1), "1.234.567");
    EXPECT_EQ(t.G.GetText(0, 2), "-0,50");
    EXPECT_EQ(t.G.GetText(0, 3), "1.234,5678");
    EXPECT_EQ(t.G.GetText(0, 4), "?");
    EXPECT_EQ(t.G.GetText(0, 5), "05/03");

    // A merged cell is shown by its value's own kind, without the check.
    t.CuIds();
    // No neighbour shares this id, so a non-empty id on a single cell is enough to skip the check.
    t.Ids[{0, 0}] = "m";
    EXPECT_EQ(t.G.GetText(0, 0), "5");

    // The kind of a line's cell may come from the column's event.
    t.G.Coloane[1].OnGetTipDeDate = [](TKvoVirtualGridLine&, int, TD& tip) {
        tip = TD::atString;
    };
    // The same integer was accepted by this column before; only the expected kind has changed.
    EXPECT_EQ(Mesaj([&] { t.G.GetText(0, 1); }),
              "Nepotrivire de date cand citesc coloana C1: Am primit Integer, asteptam String");
}

TEST(Grila, TheCustomText) {
    GrilaTest t(1, {TD::atCurrency});
    t.Valori[{0, 0}] = TKvoValoareDate::Suma(Bani(12345));
    // The event receives the finished text, 12.345,00, and may shorten it. The cut at the comma is
    // made only when the amount has no fraction, so that no decimals are hidden.
    t.G.OnCustomText = [](TKvoVirtualGridLine&, const TKvoValoareDate& v, std::string& text,
                          int col) {
        if (col == 0 && v.AsCurrency().Brut() % kUnitateCurrency == 0) {
            text = text.substr(0, text.find(','));
        }
    };
    EXPECT_EQ(t.G.GetText(0, 0), "12.345");
}

TEST(Grila, TheCellStyle) {
    GrilaTest t(1, {TD::atString});
    auto& col = t.G.Coloane[0];
    TKvoVirtualGridLine& linie = t.G.Linie(0);
    EXPECT_EQ(Mesaj([&] { linie.SetStil(11); }), "Stil trebuie sa fie de la 1 la 10");
    EXPECT_EQ(Mesaj([&] { linie.SetStil(0); }), "Stil trebuie sa fie de la 1 la 10");
    // The refused numbers left the line on its first style.
    EXPECT_EQ(linie.Stil(), 1);

    col.Stil(1).Fundal = 0x111111;
    col.Stil(3).Activ = true;
    col.Stil(3).Fundal = 0x333333;
    col.Stil(3).Aliniere = TKvoAliniere::taDreapta;
    col.Stil(5).Activ = true;
    col.Stil(5).Fundal = 0x555555;
    // Styles 1, 3 and 5 now have different backgrounds, so the colour returned tells which one was
    // chosen.
    linie.SetStil(5);
    EXPECT_EQ(t.G.FormatCelula(0, 0, false).Fundal, 0x555555u);
    // With style 5 off, the search goes down past 4 to the nearest active style, 3, and takes all
    // of its settings, the alignment included.
    col.Stil(5).Activ = false;
    EXPECT_EQ(t.G.FormatCelula(0, 0, false).Fundal, 0x333333u);
    EXPECT_EQ(t.G.FormatCelula(0, 0, false).Aliniere, TKvoAliniere::taDreapta);
    // Style 2 was not activated, so the search ends at style 1, which needs no activation here to
    // serve as the last resort.
    linie.SetStil(2);
    EXPECT_EQ(t.G.FormatCelula(0, 0, false).Fundal, 0x111111u);

    // The line's colours replace the style's except on the selected cell; font changes last.
    linie.CuloareFundal = 0xABCDEF;
    linie.CuloareFont = kCuloareRosu;
    linie.SchimbariFont = {TKvoSchimbareFont::sfAldin, TKvoSchimbareFont::sfMarime11};
    const TKvoFormatCelula normal = t.G.FormatCelula(0, 0, false);
    EXPECT_EQ(normal.Fundal, 0xABCDEFu);
    EXPECT_EQ(normal.Font.Culoare, kCuloareRosu);
    EXPECT_TRUE(normal.Font.Aldin);
    EXPECT_EQ(normal.Font.Marime, 11);
    // The selected cell keeps the style's own selection colours so that the selection stays
    // visible on a coloured line, yet the bold of the font changes still applies.
    const TKvoFormatCelula selectat = t.G.FormatCelula(0, 0, true);
    EXPECT_EQ(selectat.Fundal, col.Stil(1).FundalSelectat);
    EXPECT_EQ(selectat.Font.Culoare, col.Stil(1).FontSelectat.Culoare);
    EXPECT_TRUE(selectat.Font.Aldin);

    // The owner's event has the last word: its background replaces the one the line has set.
    t.G.OnFormatCell = [](TKvoVirtualGridLine&, int, TCuloare& fundal, TKvoFont& font) {
        fundal = 0x00DCFAF3;
        font.Cursiv = true;
    };
    EXPECT_EQ(t.G.FormatCelula(0, 0, false).Fundal, 0x00DCFAF3u);
    EXPECT_TRUE(t.G.FormatCelula(0, 0, false).Font.Cursiv);
}

TEST(Grila, MergedCells) {
    // ids:   a a .
    //        a a b
    //        . . b
    GrilaTest t(3, {TD::atString, TD::atString, TD::atString});
    // No merge event is installed yet, so no cell can belong to a zone.
    EXPECT_TRUE(t.G.ZoneUnite().empty());
    t.CuIds();
    for (const auto& [l, c] : std::vector<std::pair<int, int>>{{0, 0}, {0, 1}, {1, 0}, {1, 1}}) {
        t.Ids[{l, c}] = "a";
    }
    t.Ids[{1, 2}] = "b";
    t.Ids[{2, 2}] = "b";
    // A zone is written as column, line, column, line, with both corners included, while the
    // arguments are line, column. Any cell of the zone gives the same rectangle.
    EXPECT_EQ(t.G.ZonaUnita(0, 0), (TKvoZona{0, 0, 1, 1}));
    EXPECT_EQ(t.G.ZonaUnita(1, 1), (TKvoZona{0, 0, 1, 1}));
    EXPECT_EQ(t.G.ZonaUnita(2, 2), (TKvoZona{2, 1, 2, 2}));
    // A cell without an id is its own zone when asked for directly, but it is left out of the list
    // of merged zones.
    EXPECT_EQ(t.G.ZonaUnita(2, 0), (TKvoZona{0, 2, 0, 2}));
    EXPECT_EQ(t.G.ZoneUnite(), (std::vector<TKvoZona>{{0, 0, 1, 1}, {2, 1, 2, 2}}));

    // An L shape: the second arm overlaps the first rectangle and stays unmerged.
    t.Ids[{1, 2}] = "a";
    // An empty id counts as none, so the last cell leaves its group and only the L made by "a"
    // remains.
    t.Ids[{2, 2}] = "";
    EXPECT_EQ(t.G.ZoneUnite(), (std::vector<TKvoZona>{{0, 0, 1, 1}}));
}

TEST(Grila, BeginUpdateEndUpdate) {
    TKvoVirtualGrid g;
    int reconstruiri = 0;
    // Counting the rebuilds shows when the grid would really be redrawn.
    g.OnReconstruire = [&] {
        ++reconstruiri;
    };
    // The refused call must not disturb the nesting count, or the pairs below would end at the
    // wrong moment.
    EXPECT_EQ(Mesaj([&] { g.EndUpdate(); }), "EndUpdate fara BeginUpdate");
    g.BeginUpdate();
    g.BeginUpdate();
    // Updates nest: the inner end only lowers the level, and the rebuild waits for the outermost
    // one.
    g.EndUpdate();
    EXPECT_EQ(reconstruiri, 0);
    EXPECT_TRUE(g.InActualizare());
    g.EndUpdate();
    EXPECT_EQ(reconstruiri, 1);
    EXPECT_FALSE(g.InActualizare());

    // The scope guard ends the update also when an error leaves it, and the error is kept.
    EXPECT_EQ(Mesaj([&] {
                  TKvoActualizare a(g);
                  throw Eroare("Tip de date necunoscut");
              }),
              "Tip de date necunoscut");
    // The guard's end ran while the error was leaving the block, so it caused the second rebuild
    // and left no update open.
    EXPECT_EQ(reconstruiri, 2);
    EXPECT_FALSE(g.InActualizare());
}

TEST(Grila, FixedColumns) {
    const std::vector<std::tuple<int, int, int>> cazuri = {
        // requested, columns, effective
        {1, 5, 1}, {3, 5, 3}, {0, 5, 0}, {5, 5, 1}, {9, 2, 1}, {1, 1, 0}, {1, 0, 0}, {-2, 4, 0},
    };
    // A request that reaches or passes the number of columns falls back to one, so some columns
    // can still scroll: 5 of 5 gives 1. With a single column or none, nothing is fixed, and
    // negative requests count as zero.
    for (const auto& [cerut, coloane, efectiv] : cazuri) {
        TKvoVirtualGrid g;
        g.Coloane.resize(static_cast<std::size_t>(coloane));
        g.NrColoaneFixe = cerut;
        EXPECT_EQ(g.NrColoaneFixeEfectiv(), efectiv) << cerut << " din " << coloane;
    }
}

TEST(Grila, HeaderGroups) {
    TKvoVirtualGrid g;
    // The part before the bar only tells groups apart and the part after it is shown, so A|Plati
    // and B|Plati give two neighbouring groups that both read "Plati". The first column has no
    // text and gets no group. At level 2, "x" runs over columns 1 to 3 but is split after column
    // 2, where level 1 changes.
    const std::vector<std::pair<std::string, std::string>> umbrele = {
        {"", ""},         {"A|Plati", "x"}, {"A|Plati", "x"},
        {"B|Plati", "x"}, {"B|Plati", ""},  {"C", "y"}};
    for (const auto& [u1, u2] : umbrele) {
        auto& c = g.AdaugaColoana();
        c.Umbrela1 = u1;
        c.Umbrela2 = u2;
    }
    // Equal shown words of different texts stay separate groups.
    EXPECT_EQ(g.GrupuriUmbrela(1),
              (std::vector<TKvoGrupAntet>{{1, 2, "Plati"}, {3, 4, "Plati"}, {5, 5, "C"}}));
    // Level 2 does not cross a level-1 boundary.
    EXPECT_EQ(g.GrupuriUmbrela(2),
              (std::vector<TKvoGrupAntet>{{1, 2, "x"}, {3, 3, "x"}, {5, 5, "y"}}));
    // Without a bar the whole text is shown.
    EXPECT_EQ(TextUmbrela("fara bara"), "fara bara");
}

TEST(Grila, EnterOnTheHeaderOrOnAFixedColumnDoesNotEdit) {
    GrilaTest t(2, {TD::atString, TD::atCurrency});
    EXPECT_FALSE(t.G.EnterPoateEdita({1, 0})); // header row
    EXPECT_FALSE(t.G.EnterPoateEdita({0, 1})); // fixed column
    EXPECT_TRUE(t.G.EnterPoateEdita({1, 1}));
    EXPECT_TRUE(t.G.EnterPoateEdita({1, 2}));
    EXPECT_FALSE(t.G.EnterPoateEdita({1, 3}));
}

TEST(Grila, TheStartOfAnEdit) {
    GrilaTest t(1, {TD::atCurrency, TD::atIntegerDouaZecimale, TD::atString, TD::atIntegerBani,
                    TD::atString, TD::atDataLung});
    t.Valori[{0, 0}] = TKvoValoareDate::Suma(Bani(7, 2500));
    t.Valori[{0, 1}] = TKvoValoareDate::IntregSutimi(123);
    t.Valori[{0, 2}] = TKvoValoareDate::Text("vechi");
    t.Valori[{0, 3}] = TKvoValoareDate::Intreg(9);
    t.Valori[{0, 4}] = TKvoValoareDate::Suma(Bani(1));
    t.Valori[{0, 5}] =
        TKvoValoareDate::DinData(TD::atDataScurtCuAn, year{2017} / month{3} / day{5});

    // Without a typed character the editor opens on the cell's present value.
    auto e = t.G.IncepeEditarea(0, 0);
    // Asserted because the checks below read through the result, which is empty when no editor
    // opens.
    ASSERT_TRUE(e);
    EXPECT_EQ(e->Editor, TKvoTipEditor::teNumar);
    EXPECT_EQ(e->Valoare, TKvoValoareDate::Suma(Bani(7, 2500)));
    EXPECT_FALSE(e->Inlocuit);

    // A typed digit replaces the content: an amount as that many units.
    e = t.G.IncepeEditarea(0, 0, U'5');
    EXPECT_EQ(e->Valoare, TKvoValoareDate::Suma(Bani(5)));
    EXPECT_TRUE(e->Inlocuit);
    // The digit means whole units here too: 3 becomes 300 hundredths, shown as 3,00.
    e = t.G.IncepeEditarea(0, 1, U'3');
    EXPECT_EQ(e->Valoare, TKvoValoareDate::IntregSutimi(300));
    EXPECT_EQ(e->Zecimale, 2);
    e = t.G.IncepeEditarea(0, 0, U'x'); // a letter leaves a number as it was
    EXPECT_EQ(e->Valoare, TKvoValoareDate::Suma(Bani(7, 2500)));
    EXPECT_FALSE(e->Inlocuit);

    // A text takes the typed character.
    e = t.G.IncepeEditarea(0, 2, U'ș');
    EXPECT_EQ(e->Editor, TKvoTipEditor::teText);
    EXPECT_EQ(e->Valoare, TKvoValoareDate::Text("ș"));
    // No choices event is installed, so the text editor has no list to show.
    EXPECT_FALSE(e->ArataVariante);

    // A value converted without loss to the column's kind; another kind is refused.
    e = t.G.IncepeEditarea(0, 3);
    EXPECT_EQ(e->Valoare, TKvoValoareDate::IntregBani(9));
    // A text column can display an amount, but editing it would need a change of kind, so this
    // throws instead of returning an empty result.
    EXPECT_EQ(Mesaj([&] { t.G.IncepeEditarea(0, 4); }), "Nu cunosc tipul");
    // A typed digit opens the date editor, and the value takes the column's long form in place of
    // the short one it came in.
    e = t.G.IncepeEditarea(0, 5, U'1');
    EXPECT_EQ(e->Editor, TKvoTipEditor::teData);
    EXPECT_EQ(e->Valoare.Tip(), TD::atDataLung);

    // Without a value nothing opens.
    EXPECT_TRUE(t.G.IncepeEditarea(0, 0));
    // Removing the entry makes the owner's event give no value for the cell.
    t.Valori.erase({0, 0});
    EXPECT_FALSE(t.G.IncepeEditarea(0, 0));

    // The cell and the value are passed in full, and the grid hands them on to the owner's write
    // event.
    t.G.ConfirmaEditarea(0, 2, TKvoValoareDate::Text("nou"));
    ASSERT_EQ(t.Scrise.size(), 1u);
    EXPECT_EQ(t.Scrise[0].first, (std::pair<int, int>{0, 2}));
    EXPECT_EQ(t.Scrise[0].second, TKvoValoareDate::Text("nou"));
}

TEST(Grila, TheOwnerMayRefuseTheEdit) {
    GrilaTest t(1, {TD::atString, TD::atString});
    t.Valori[{0, 0}] = TKvoValoareDate::Text(" ");
    t.Valori[{0, 1}] = TKvoValoareDate::Text("a");
    // The owner toggles the check value itself and refuses the editor.
    t.G.OnPotEdita = [&](TKvoVirtualGridLine&, int col, bool& poate) {
        EXPECT_TRUE(poate);
        if (col == 0) {
            t.Valori[{0, 0}] = TKvoValoareDate::Text("X");
            poate = false;
        }
    };
    EXPECT_FALSE(t.G.IncepeEditarea(0, 0));
    EXPECT_EQ(t.G.GetText(0, 0), "X");

    // Clearing the flag means that the owner opens an editor of its own, so the grid must not
    // return one as well.
    t.G.Coloane[1].OnApeleazaEditor = [](TKvoVirtualGridLine&, int, bool& standard) {
        standard = false;
    };
    EXPECT_FALSE(t.G.IncepeEditarea(0, 1));
    // The toggle changed the owner's data directly, so nothing passed through the write event.
    EXPECT_TRUE(t.Scrise.empty());
}

TEST(Grila, TextChoices) {
    GrilaTest t(1, {TD::atString});
    // An empty text is still a value, so the editor opens, unlike on a cell with no value at all.
    t.Valori[{0, 0}] = TKvoValoareDate::Text("");
    // The last parameter, a message for an unsuccessful search, is left empty so that the default
    // message is used below.
    t.G.OnGetVarianteText = [](TKvoVirtualGridLine&, int, std::vector<std::string>& v,
                               std::string&) {
        v = {"Salarii de baza", "Sporuri", "Alte BAZE"};
    };
    auto e = t.G.IncepeEditarea(0, 0);
    ASSERT_TRUE(e);
    EXPECT_TRUE(e->ArataVariante);
    // The search finds the text anywhere in a choice, ignores case and keeps the order of the
    // list. An empty search keeps everything.
    EXPECT_EQ(FiltreazaVariante(e->Variante, "baz"),
              (std::vector<std::string>{"Salarii de baza", "Alte BAZE"}));
    EXPECT_EQ(FiltreazaVariante(e->Variante, "").size(), 3u);
    EXPECT_TRUE(FiltreazaVariante(e->Variante, "zzz").empty());
    EXPECT_EQ(MesajFaraVariante(*e), "Nu gasesc elementul cautat");
    e->MesajNegasit = "Alegeti din lista";
    EXPECT_EQ(MesajFaraVariante(*e), "Alegeti din lista");
}

TEST(Grila, TheNumericField) {
    struct Caz {
        std::string Text;
        TD Tip;
        std::optional<TKvoValoareDate> Valoare;
    };
    // Outer spaces are dropped and an empty field is zero. Groups are optional, but where written
    // they need three digits each, so 12.34,5 is refused. A decimal separator needs a digit after
    // it, though not before it. Each kind limits the decimals: 12,3 becomes 1230 hundredths, but
    // 12,345 does not fit. The largest amount is just under 922337203685478, so that text is
    // refused rather than wrapped round.
    const std::vector<Caz> cazuri = {
        {"1234,5", TD::atCurrency, TKvoValoareDate::Suma(Bani(1234, 5000))},
        {"-0,5", TD::atCurrency, TKvoValoareDate::Suma(-Bani(0, 5000))},
        {" 1.234.567,8901 ", TD::atCurrency, TKvoValoareDate::Suma(Bani(1234567, 8901))},
        {",25", TD::atCurrency4Zecimale, TKvoValoareDate::Suma4Zecimale(Bani(0, 2500))},
        {"", TD::atCurrency, TKvoValoareDate::Suma(Currency::DinBrut(0))},
        {"1,23456", TD::atCurrency, std::nullopt},
        {"1.5", TD::atCurrency, std::nullopt}, // "." groups thousands here
        {"12.34,5", TD::atCurrency, std::nullopt},
        {"1,2,3", TD::atCurrency, std::nullopt},
        {"abc", TD::atCurrency, std::nullopt},
        {"1,", TD::atCurrency, std::nullopt},
        {"12,3", TD::atIntegerDouaZecimale, TKvoValoareDate::IntregSutimi(1230)},
        {"12,345", TD::atIntegerDouaZecimale, std::nullopt},
        {"-42", TD::atInteger, TKvoValoareDate::Intreg(-42)},
        {"4,2", TD::atInteger, std::nullopt},
        {"1.000", TD::atIntegerBani, TKvoValoareDate::IntregBani(1000)},
        {"99999999999999999999", TD::atInteger, std::nullopt},
        {"922337203685478", TD::atCurrency, std::nullopt}, // beyond the amount range
        {"1", TD::atString, std::nullopt},
    };
    for (const Caz& c : cazuri) {
        EXPECT_EQ(CitesteCampNumeric(c.Text, c.Tip, ",", "."), c.Valoare) << c.Text;
    }
    // Another locale: "." for decimals, "," between groups.
    EXPECT_EQ(CitesteCampNumeric("1,234.5", TD::atCurrency, ".", ","),
              TKvoValoareDate::Suma(Bani(1234, 5000)));

    // The field's starting text reads back to the same value.
    const std::vector<std::pair<TKvoValoareDate, std::string>> texte = {
        {TKvoValoareDate::Suma(Bani(1234, 5000)), "1234,50"},
        {TKvoValoareDate::Suma(-Bani(0, 1234)), "-0,1234"},
        {TKvoValoareDate::Suma4Zecimale(Bani(3)), "3,0000"},
        {TKvoValoareDate::IntregSutimi(-5), "-0,05"},
        {TKvoValoareDate::IntregBani(1234567), "1234567"},
    };
    // The starting text has no group separators and goes to four decimals when two would lose
    // something, as in -0,1234; otherwise opening and confirming an unchanged field could alter
    // the amount.
    for (const auto& [v, text] : texte) {
        EXPECT_EQ(TextCampNumeric(v, ","), text);
        EXPECT_EQ(CitesteCampNumeric(text, v.Tip(), ",", "."), v) << text;
    }
}

// A typed figure is read in the form the grid shows, never as another number: what could be
// meant two ways is refused with a message that says how to write it.
TEST(Grila, ATypedFigureInTheGridsForm) {
    struct Caz {
        std::string Text;
        TD Tip;
        std::optional<TKvoValoareDate> Valoare;
        std::string Mesaj;
    };
    // A figure is ambiguous when one to three digits without a leading zero are followed by a
    // comma and exactly three more, as in 1,500. Four digits before the comma, a leading zero or a
    // group point rules out thousands, so 1234,567 is accepted. In a four-decimal column 1,500 is
    // simply 1,5. In these rows each refusal carries a message, and the figures suggested in it
    // are forms the reader accepts.
    const std::vector<Caz> cazuri = {
        {"1.500", TD::atCurrency, TKvoValoareDate::Suma(Bani(1500)), ""},
        {"12345,67", TD::atCurrency, TKvoValoareDate::Suma(Bani(12345, 6700)), ""},
        {"1.234,56", TD::atCurrency, TKvoValoareDate::Suma(Bani(1234, 5600)), ""},
        {"1,5", TD::atCurrency, TKvoValoareDate::Suma(Bani(1, 5000)), ""},
        {"1,5000", TD::atCurrency, TKvoValoareDate::Suma(Bani(1, 5000)), ""},
        {"1,500", TD::atCurrency4Zecimale, TKvoValoareDate::Suma4Zecimale(Bani(1, 5000)), ""},
        {"1,500", TD::atCurrency, std::nullopt,
         "Valoarea \"1,500\" se poate citi in doua feluri. Scrieti 1,5000 pentru o suma cu "
         "zecimale sau 1.500 pentru o suma fara zecimale"},
        {"-12,000", TD::atCurrency, std::nullopt,
         "Valoarea \"-12,000\" se poate citi in doua feluri. Scrieti -12,0000 pentru o suma cu "
         "zecimale sau -12.000 pentru o suma fara zecimale"},
        // Every digit is kept in both readings: the decimals are not cut to two.
        {"12,345", TD::atCurrency, std::nullopt,
         "Valoarea \"12,345\" se poate citi in doua feluri. Scrieti 12,3450 pentru o suma cu "
         "zecimale sau 12.345 pentru o suma fara zecimale"},
        // Readings that cannot be meant as thousands are taken, and stored with every decimal.
        {"0,129", TD::atCurrency, TKvoValoareDate::Suma(Currency::DinBrut(1290)), ""},
        {"-0,129", TD::atCurrency, TKvoValoareDate::Suma(Currency::DinBrut(-1290)), ""},
        {"012,345", TD::atCurrency, TKvoValoareDate::Suma(Currency::DinBrut(123450)), ""},
        {"1234,567", TD::atCurrency, TKvoValoareDate::Suma(Currency::DinBrut(12345670)), ""},
        {"12,3456", TD::atCurrency, TKvoValoareDate::Suma(Currency::DinBrut(123456)), ""},
        {"1.234,567", TD::atCurrency, TKvoValoareDate::Suma(Currency::DinBrut(12345670)), ""},
        // The other convention is refused for its form, not for its decimals.
        {"12,345.67", TD::atCurrency, std::nullopt,
         "Valoarea \"12,345.67\" nu este scrisa in forma programului: \".\" intre grupele de "
         "cate trei cifre, \",\" inaintea zecimalelor. Scrieti 12.345,67"},
        {"1.5", TD::atCurrency, std::nullopt,
         "Valoarea \"1.5\" nu este scrisa in forma programului: \".\" intre grupele de cate trei "
         "cifre, \",\" inaintea zecimalelor. Scrieti 1,5"},
        {"1,234,567", TD::atInteger, std::nullopt,
         "Valoarea \"1,234,567\" nu este scrisa in forma programului: \".\" intre grupele de "
         "cate trei cifre, \",\" inaintea zecimalelor. Scrieti 1.234.567"},
        {"1,23456", TD::atCurrency, std::nullopt,
         "Valoarea \"1,23456\" nu este un numar valid (cel mult 4 zecimale)"},
        {"12a", TD::atCurrency, std::nullopt,
         "Valoarea \"12a\" nu este un numar valid (cel mult 4 zecimale)"},
    };
    for (const Caz& c : cazuri) {
        // The last argument is the number of decimals allowed, which the message for an invalid
        // number repeats.
        const TCifraTastata r = CitesteCifraTastata(c.Text, c.Tip, 4);
        EXPECT_EQ(r.Valoare, c.Valoare) << c.Text;
        EXPECT_EQ(r.Mesaj, c.Mesaj) << c.Text;
    }
}

// Enter after a figure goes down the column to the next cell that takes figures, Tab and
// Shift+Tab go to the next and the previous one in reading order; computed cells, texts and
// cells without a value are passed over.
TEST(Grila, SpreadsheetKeysSkipWhatCannotBeEdited) {
    TKvoVirtualGrid g;
    for (int c = 0; c < 3; ++c) {
        g.AdaugaColoana().TipDeDate = c == 0 ? TD::atString : TD::atCurrency;
    }
    // Editable: (0,1), (1,2), (2,1), (4,1); (3,*) has no value; (1,1) is computed.
    const std::set<std::pair<int, int>> editabile = {{0, 1}, {1, 2}, {2, 1}, {4, 1}};
    for (int l = 0; l < 5; ++l) {
        g.AdaugaLinie(std::make_unique<TKvoVirtualGridLine>());
    }
    // These lines carry no index, so a line is found by comparing addresses.
    const auto linie = [&g](TKvoVirtualGridLine& l) {
        for (int i = 0; i < g.NrLinii(); ++i) {
            if (&g.Linie(i) == &l) {
                return i;
            }
        }
        return -1;
    };
    g.OnGetCellValue = [&](TKvoVirtualGridLine& l, int col, TKvoValoareDate& v) {
        if (linie(l) != 3) {
            v = col == 0 ? TKvoValoareDate::Text("x") : TKvoValoareDate::Suma(Currency::DinBrut(0));
        }
    };
    g.OnCelulaEditabila = [&](TKvoVirtualGridLine& l, int col, bool& editabila) {
        if (linie(l) == 4 && col == 2) {
            // An owner's error during the search must not escape from a key press; the cell is
            // passed over and the search goes on.
            throw Eroare("Nu pot citi celula"); // a failing owner: not editable
        }
        editabila = editabile.count({linie(l), col}) != 0;
    };
    using D = TKvoVirtualGrid::TDirectie;
    const std::tuple<int, int, D, std::optional<TKvoCelula>> cazuri[] = {
        {0, 1, D::Jos, TKvoCelula{1, 3}},     {2, 1, D::Jos, TKvoCelula{1, 5}},
        {4, 1, D::Jos, std::nullopt},         {0, 2, D::Jos, TKvoCelula{2, 2}},
        {0, 1, D::Inainte, TKvoCelula{2, 2}}, {1, 2, D::Inainte, TKvoCelula{1, 3}},
        {2, 1, D::Inainte, TKvoCelula{1, 5}}, {4, 1, D::Inainte, std::nullopt},
        {2, 1, D::Inapoi, TKvoCelula{2, 2}},  {0, 1, D::Inapoi, std::nullopt},
        {3, 0, D::Inapoi, TKvoCelula{1, 3}},
    };
    for (const auto& [l, c, directie, asteptat] : cazuri) {
        EXPECT_EQ(g.UrmatoareaEditabila(l, c, directie), asteptat)
            << l << "," << c << " " << static_cast<int>(directie);
    }
    EXPECT_FALSE(g.CelulaEditabila(3, 1)) << "no value";
    EXPECT_FALSE(g.CelulaEditabila(5, 1)) << "outside the lines";

    // Without the owner's answer every cell with a value takes figures.
    g.OnCelulaEditabila = nullptr;
    EXPECT_EQ(g.UrmatoareaEditabila(2, 1, D::Jos), (TKvoCelula{1, 5}));
    EXPECT_EQ(g.UrmatoareaEditabila(0, 2, D::Inainte), (TKvoCelula{0, 2}));
}

TEST(Grila, EachGridPrintsOnThePrinterItsOwnerGave) {
    struct Tiparire {
        std::string Imprimanta;
        TKvoVirtualGrid* Grila;
        bool AutoPrint;
        // Lets the whole list be compared at once; the grid is compared by address, so the record
        // must name the very same object.
        bool operator==(const Tiparire&) const = default;
    };
    std::vector<Tiparire> tiparite;
    // The name is captured by value because the returned function outlives this call, while the
    // shared list is captured by reference so that both printers write to it.
    const auto imprimanta = [&](std::string nume) {
        return [&tiparite, nume](TKvoVirtualGrid& grila, bool autoPrint) {
            tiparite.push_back({nume, &grila, autoPrint});
        };
    };
    TKvoVirtualGrid a;
    TKvoVirtualGrid b;
    TKvoVirtualGrid faraImprimanta;
    a.Imprimanta = imprimanta("a");
    b.Imprimanta = imprimanta("b");
    b.PrintGrid(false);
    a.PrintGrid(true);
    faraImprimanta.PrintGrid(false); // nothing happens
    // The records follow the order of the calls, b before a, and the grid without a printer adds
    // none.
    EXPECT_EQ(tiparite, (std::vector<Tiparire>{{"b", &b, false}, {"a", &a, true}}));
}

TEST(Grila, NewPageInformation) {
    GrilaTest t(2, {TD::atString});
    t.G.Linie(1).StartNewPage = true;
    // The header flag starts as true so that the first call must clear it, not merely leave it
    // alone.
    bool pagina = false;
    bool antet = true;
    t.G.InfoPaginaNoua(0, pagina, antet);
    EXPECT_FALSE(pagina);
    EXPECT_FALSE(antet);
    // The event sets only the header flag, so the new page reported below comes from the line's
    // own StartNewPage.
    t.G.OnInfoPaginaNoua = [](TKvoVirtualGridLine&, bool&, bool& a) {
        a = true;
    };
    t.G.InfoPaginaNoua(1, pagina, antet);
    EXPECT_TRUE(pagina);
    EXPECT_TRUE(antet);
}

} // namespace
} // namespace dds
