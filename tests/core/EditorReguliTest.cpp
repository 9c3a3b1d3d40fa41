/*
 * Exercises the editing of rules that split a chapter's sums between three personnel categories,
 * working up from text to a whole dialog. Percentages are parsed and printed first; single rules
 * then go through TEditORegula, lists through TConfigLista, and a unit's default and monthly lists
 * through TEdReguliTrim. The editors work on copies: CitesteDin or a constructor loads them, a
 * test changes their fields, and ScrieIn or Ok carries the result back. Shares are integers in
 * hundredths of a percent, so 10000 stands for 100 %. Lists are compared as stream bytes where
 * order counts and as sorted text where it does not.
 */
#include "monthly/EditorReguli.h"

#include "BancaDeTest.h"
#include "DialogScriptat.h"
#include "engine/BancaDeDate.h"
#include "engine/ValueStream.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace dds;
using dds::teste::CuDialog;

namespace {

// These texts must match the editors' messages byte for byte, because the tests compare whole
// strings.
constexpr const char* kCapitol = "Capitolul trebuie sa se compuna din 4 cifre";
constexpr const char* kMod = "Nu ati selectat modul in care impart sumele pe categorii de personal";
constexpr const char* kProcente = "Procentele cumukate deoasesc 100%";
constexpr const char* kExplicit = "Introduc cifrele explicit (nu sunt calculate procentual)";

// Rules go in exactly in the order given, which matters to the tests that compare streams.
TListaElemConfig Lista(const std::vector<TElemConfig>& reguli) {
    TListaElemConfig l;
    for (const auto& r : reguli) {
        l.Add(r);
    }
    return l;
}

// Two lists give equal bytes only if rules and order agree as far as Write records them. Taken
// before and after an operation, the bytes show that a refused or cancelled change left the list
// as it was.
std::string Octeti(const TListaElemConfig& l) {
    TWriter w;
    l.Write(w);
    return w.TakeBytes();
}

// The rules of a list by key, in key order, as "key=Cap:Pr1/Pr2/Pr3".
std::vector<std::string> Continut(const TListaElemConfig& l) {
    std::vector<std::string> r;
    for (std::size_t i = 0; i < l.Count(); ++i) {
        // Key and chapter are printed separately, so a rule filed under a key that differs from
        // its chapter would show up.
        r.push_back(l[i].Cheie() + "=" + l[i].Cap + ":" + std::to_string(l[i].Pr1) + "/" +
                    std::to_string(l[i].Pr2) + "/" + std::to_string(l[i].Pr3));
    }
    // Sorting drops the place of a rule in the list, since writing a frame back may move the "*"
    // rule. '*' precedes digits and letters in ASCII, so that rule comes first in the expected
    // vectors.
    std::sort(r.begin(), r.end());
    return r;
}

// Builds an editor that no frame handed out. Its own checks cover the chapter, the mode and the
// percentages; a duplicate chapter is found when a frame takes the editor through Adauga.
TEditORegula Editor(const std::string& cap, TModRegula mod, std::int32_t p1 = 0,
                    std::int32_t p2 = 0) {
    TEditORegula e;
    e.Capitol = cap;
    e.Mod = mod;
    e.Procent1 = p1;
    e.Procent2 = p2;
    return e;
}

// ---- percentage fields -----------------------------------------------------------------------

TEST(EditorReguliProcent, ReadsTheAcceptedForms) {
    // The numbers are hundredths: "60,5" is filled up to 60,50 and gives 6050, "0,01" gives 1.
    // Comma and dot both work as decimal separator, outer blanks are dropped and empty text counts
    // as 0. Parsing sets no limit at 100 %, so "150,75" gives 15075; the limit belongs to the
    // editors.
    const std::vector<std::pair<std::string, std::int32_t>> cazuri = {
        {"60,00", 6000}, {"60", 6000},   {"60,5", 6050},    {"60.5", 6050}, {" 7,25 ", 725},
        {"0,01", 1},     {"100", 10000}, {"150,75", 15075}, {"", 0},        {"  ", 0},
    };
    for (const auto& [text, sutimi] : cazuri) {
        EXPECT_EQ(CitesteProcent(text), sutimi) << text;
    }
}

TEST(EditorReguliProcent, RefusesAnyOtherText) {
    // Refused are a third decimal, a sign, a separator without digits on both sides, grouping, a
    // percent sign and an inner blank. "99999999" is well formed, but its 9999999900 hundredths do
    // not fit 32 bits.
    for (const char* text : {"abc", "60,555", "-5", "+5", "60,", ",5", "1.000,00", "60%", "6 0",
                             "60,0,0", "99999999"}) {
        EXPECT_THROW(CitesteProcent(text), Eroare) << text;
    }
    EXPECT_EROARE(CitesteProcent("6o"), "Valoarea \"6o\" nu este un procent valid: introduceti un "
                                        "numar cu cel mult doua zecimale (de exemplu 60,00)");
    // The largest value that still fits a share.
    EXPECT_EQ(CitesteProcent("21474836,47"), 2147483647);
    // One hundredth more is 2147483648, which must raise the error instead of wrapping to a
    // negative share.
    EXPECT_THROW(CitesteProcent("21474836,48"), Eroare);
}

TEST(EditorReguliProcent, TextHasTwoDecimals) {
    EXPECT_EQ(TextProcent(6000), "60,00");
    EXPECT_EQ(TextProcent(0), "0,00");
    // Both parts need padding here: 5 hundredths become a whole part of 0 and decimals of "05".
    EXPECT_EQ(TextProcent(5), "0,05");
    EXPECT_EQ(TextProcent(6050), "60,50");
    EXPECT_EQ(TextProcent(100000), "1.000,00");
    EXPECT_EQ(TextProcent(-6000), "-60,00");
    EXPECT_EQ(TextProcent(2147483647), "21.474.836,47");
    // Reading back works because "60,50" has neither sign nor grouping dot. "-60,00" and
    // "1.000,00", which TextProcent also prints, are forms CitesteProcent refuses.
    EXPECT_EQ(CitesteProcent(TextProcent(6050)), 6050);
}

// ---- rule editor -----------------------------------------------------------------------------

class EditorReguliEditor : public CuDialog {};

TEST_F(EditorReguliEditor, TheChapterHasExactlyFourCharacters) {
    // The dot does not count: "51.02" is taken as 5102. A blank does not fill a place either, so
    // "51 0" is refused although it is four characters long.
    const std::vector<std::pair<std::string, bool>> cazuri = {{"5102", true}, {"51.02", true},
                                                              {"510", false}, {"510201", false},
                                                              {"", false},    {"51 0", false}};
    for (const auto& [cap, acceptat] : cazuri) {
        // Explicit mode keeps the mode and percentage checks out of play, so the result depends on
        // the chapter alone.
        const TEditORegula e = Editor(cap, TModRegula::Explicit);
        if (acceptat) {
            EXPECT_EQ(e.Verifica(), std::nullopt) << cap;
        } else {
            EXPECT_EQ(e.Verifica(), std::optional<std::string>(kCapitol)) << cap;
        }
    }
}

// Ok reports one problem per call, the first in its order. The sum 9000 + 9000 = 18000 is too
// large from the start, yet it is reported last, once chapter and mode have passed.
TEST_F(EditorReguliEditor, OkChecksInOrderAndShowsTheMessage) {
    // Every check fails: the chapter is reported first, then the mode, then the percentages.
    TEditORegula e = Editor("510", TModRegula::Niciunul, 9000, 9000);
    EXPECT_FALSE(e.Ok(*D));
    e.Capitol = "5102";
    EXPECT_FALSE(e.Ok(*D));
    e.Mod = TModRegula::Procentual;
    EXPECT_FALSE(e.Ok(*D));
    ASSERT_EQ(D->Mesaje.size(), 3u);
    EXPECT_EQ(D->Mesaje[0].Text, kCapitol);
    EXPECT_EQ(D->Mesaje[1].Text, kMod);
    EXPECT_EQ(D->Mesaje[2].Text, kProcente);
    EXPECT_EQ(D->Mesaje[2].Tip, TTipMesaj::Eroare);
    // The percentages count only in percentage mode.
    e.Mod = TModRegula::Explicit;
    EXPECT_TRUE(e.Ok(*D));
    // The count is still 3, so an accepted editor shows no message.
    EXPECT_EQ(D->Mesaje.size(), 3u);
}

// The limit is a sum of 10000, inclusive: 5000 + 5001 = 10001 is refused, 5000 + 5000 passes and
// leaves 0 for the third share. Two fields of 2147483647 added in 32 bits would come to -2 and
// pass, so the check must not add them that way.
TEST_F(EditorReguliEditor, PercentagesAtTheLimit) {
    EXPECT_EQ(Editor("5102", TModRegula::Procentual, 5000, 5001).Verifica(),
              std::optional<std::string>(kProcente));
    const TEditORegula e = Editor("5102", TModRegula::Procentual, 5000, 5000);
    ASSERT_TRUE(e.Ok(*D));
    TElemConfig r;
    e.ScrieIn(r);
    EXPECT_EQ(r.Cap, "5102");
    EXPECT_EQ(r.Pr1, 5000);
    EXPECT_EQ(r.Pr2, 5000);
    EXPECT_EQ(r.Pr3, 0);
    // Huge fields do not wrap around into an accepted sum.
    EXPECT_EQ(Editor("5102", TModRegula::Procentual, 2147483647, 2147483647).Verifica(),
              std::optional<std::string>(kProcente));
}

TEST_F(EditorReguliEditor, ScrieInFollowsTheMode) {
    // The rule starts with values that differ from the expected ones, so a field left unwritten
    // would show. In explicit mode the 6000 and 4000 in the editor are ignored and the rule still
    // ends up explicit.
    TElemConfig r{"9999", 1, 2, 3};
    Editor("51.02", TModRegula::Explicit, 6000, 4000).ScrieIn(r);
    EXPECT_EQ(r.Cap, "5102");
    EXPECT_TRUE(r.Explicit());

    // The third share is not typed but computed as the rest: 10000 - 6000 - 2500 = 1500. Reusing r
    // also shows that a percentage rule replaces an explicit one.
    Editor("65.01", TModRegula::Procentual, 6000, 2500).ScrieIn(r);
    EXPECT_EQ(r.Cap, "6501");
    EXPECT_EQ(r.Pr1, 6000);
    EXPECT_EQ(r.Pr2, 2500);
    EXPECT_EQ(r.Pr3, 1500);

    // A refused editor writes nothing.
    const TElemConfig inainte = r;
    // ScrieIn repeats the checks and throws, so a caller that skips Ok cannot store a refused
    // rule. The checks must come before the first assignment, or r would be left half changed.
    EXPECT_EROARE(Editor("510", TModRegula::Explicit).ScrieIn(r), kCapitol);
    EXPECT_EROARE(Editor("5102", TModRegula::Niciunul).ScrieIn(r), kMod);
    EXPECT_EQ(r.Cap, inainte.Cap);
    EXPECT_EQ(r.Pr1, inainte.Pr1);
    EXPECT_EQ(r.Pr3, inainte.Pr3);
}

TEST_F(EditorReguliEditor, CitesteDinAndCampuriVizibile) {
    TEditORegula e;
    EXPECT_FALSE(e.CampuriVizibile());
    // The rule has no mode of its own; CitesteDin derives it from the shares. 0/0/0 is read as
    // Explicit, while 6000/4000/0 and 0/0/10000 are read as Procentual. The same editor is loaded
    // three times, so each load must replace what the previous one left.
    e.CitesteDin({"6501", 6000, 4000, 0});
    EXPECT_EQ(e.Capitol, "6501");
    EXPECT_EQ(e.Mod, TModRegula::Procentual);
    EXPECT_EQ(e.Procent1, 6000);
    EXPECT_EQ(e.Procent2, 4000);
    EXPECT_TRUE(e.CampuriVizibile());

    // Everything to other personnel still is a percentage rule, with both fields 0.
    e.CitesteDin({"6501", 0, 0, 10000});
    EXPECT_EQ(e.Mod, TModRegula::Procentual);
    EXPECT_EQ(e.Procent1, 0);
    EXPECT_EQ(e.Procent2, 0);

    e.CitesteDin({"5102", 0, 0, 0});
    EXPECT_EQ(e.Mod, TModRegula::Explicit);
    EXPECT_FALSE(e.CampuriVizibile());
    // Visibility follows Mod directly: changing it by hand is enough, without another CitesteDin.
    e.Mod = TModRegula::Procentual;
    EXPECT_TRUE(e.CampuriVizibile());
}

// ---- "Regula" text -------------------------------------------------------------------------

TEST(EditorReguliText, EveryBranch) {
    // The text has three shapes. 0/0/0 gives the explicit text, 10000 in one share with 0 in the
    // others gives just that category's name, and other combinations print the three shares, zeros
    // included. The last case adds up to 10000 although one share is far above the range and
    // another negative; both are printed as they are.
    const std::vector<std::pair<TElemConfig, std::string>> cazuri = {
        {{"5102", 0, 0, 0}, kExplicit},
        {{"5102", 0, 0, 10000}, "Alte categorii de personal"},
        {{"5102", 0, 10000, 0}, "Personal contractual"},
        {{"5102", 10000, 0, 0}, "Functionari publici"},
        {{"5102", 6000, 4000, 0},
         "60,00% Functionari publici + 40,00% Contractual + 0,00% Alte cat"},
        {{"5102", 6000, 0, 4000},
         "60,00% Functionari publici + 0,00% Contractual + 40,00% Alte cat"},
        {{"5102", 0, 5000, 5000},
         "0,00% Functionari publici + 50,00% Contractual + 50,00% Alte cat"},
        // Shares read from an archive are not bound to 100 %.
        {{"5102", 100000, -90000, 0},
         "1.000,00% Functionari publici + -900,00% Contractual + 0,00% Alte cat"},
    };
    for (const auto& [regula, text] : cazuri) {
        EXPECT_EQ(TextRegula(regula), text) << regula.Pr1 << "/" << regula.Pr2 << "/" << regula.Pr3;
    }
}

// ---- rule-list frame -------------------------------------------------------------------------

class EditorReguliCadru : public CuDialog {
protected:
    // "*" percentage first, chapters in no particular order.
    TListaElemConfig Sursa = Lista(
        {{"*", 6000, 4000, 0}, {"6501", 6000, 4000, 0}, {"5102", 0, 0, 0}, {"A100", 0, 10000, 0}});
};

// The frame's choice travels in the list as the "*" rule: shares there select Procentual, 0/0/0
// selects Explicit, and no such rule selects Urmeaza. ScrieIn encodes the choice the same way in
// the other direction.
TEST_F(EditorReguliCadru, CitesteDinTakesTheChoiceFromTheStarRule) {
    TConfigLista c;
    c.CitesteDin(Sursa);
    EXPECT_EQ(c.Alegere, TAlegereImplicita::Procentual);
    EXPECT_EQ(c.Procent1, 6000);
    EXPECT_EQ(c.Procent2, 4000);
    EXPECT_TRUE(c.CampuriVizibile());

    c.CitesteDin(Lista({{"*", 0, 0, 0}, {"5102", 0, 0, 0}}));
    EXPECT_EQ(c.Alegere, TAlegereImplicita::Explicit);
    EXPECT_FALSE(c.CampuriVizibile());

    // Without a "*" rule the follow choice is selected and the fields are cleared.
    c.Alegere = TAlegereImplicita::Procentual;
    // Values left over from earlier use are planted here, so the zeros below prove that CitesteDin
    // clears the fields and does not merely rely on a fresh frame.
    c.Procent1 = 1234;
    c.Procent2 = 567;
    c.CitesteDin(Lista({{"5102", 0, 0, 0}}));
    EXPECT_EQ(c.Alegere, TAlegereImplicita::Urmeaza);
    EXPECT_EQ(c.Procent1, 0);
    EXPECT_EQ(c.Procent2, 0);
}

TEST_F(EditorReguliCadru, RowsAreSortedByChapter) {
    TConfigLista c;
    c.CitesteDin(Sursa);
    // Randuri gives a sorted view without the "*" rule, so four rules make three rows. Digits sort
    // before letters, which puts A100 last.
    const auto r = c.Randuri();
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0].Capitol, "5102");
    EXPECT_EQ(r[0].Regula, kExplicit);
    EXPECT_EQ(r[1].Capitol, "6501");
    EXPECT_EQ(r[1].Regula, "60,00% Functionari publici + 40,00% Contractual + 0,00% Alte cat");
    EXPECT_EQ(r[2].Capitol, "A100");
    EXPECT_EQ(r[2].Regula, "Personal contractual");
    // A row number is not an index into Lista: row 0 is 5102, which stands third in Sursa. Pozitie
    // makes the link and has to be used for access.
    EXPECT_EQ(c.Lista[r[0].Pozitie].Cap, "5102");
    EXPECT_EQ(c.Lista[r[2].Pozitie].Cap, "A100");
}

TEST_F(EditorReguliCadru, ScrieInFollowsTheChoice) {
    TConfigLista c;
    c.CitesteDin(Sursa);
    const std::vector<std::string> capitole = {"5102=5102:0/0/0", "6501=6501:6000/4000/0",
                                               "A100=A100:0/10000/0"};
    // Gives the expected content for one choice: the chapters stay the same and just the "*" entry
    // comes or goes. It is inserted in front because Continut sorts it there; empty text means no
    // such rule.
    auto cu = [&](const std::string& stea) {
        auto v = capitole;
        if (!stea.empty()) {
            v.insert(v.begin(), stea);
        }
        return v;
    };
    // The target is reused for the three writes. ScrieIn must therefore replace the whole content,
    // or chapters would appear twice and an earlier "*" rule would survive.
    TListaElemConfig tinta;

    c.Alegere = TAlegereImplicita::Urmeaza;
    c.ScrieIn(tinta);
    EXPECT_EQ(Continut(tinta), cu(""));

    c.Alegere = TAlegereImplicita::Explicit;
    c.ScrieIn(tinta);
    EXPECT_EQ(Continut(tinta), cu("*=*:0/0/0"));

    c.Alegere = TAlegereImplicita::Procentual;
    c.Procent1 = 6000;
    c.Procent2 = 2500;
    c.ScrieIn(tinta);
    // The third share is again the rest, 10000 - 6000 - 2500 = 1500.
    EXPECT_EQ(Continut(tinta), cu("*=*:6000/2500/1500"));
    // The frame keeps what it wrote.
    EXPECT_EQ(Continut(c.Lista), Continut(tinta));
}

TEST_F(EditorReguliCadru, RoundTripWithoutChanges) {
    // The lists cover the three choices, a "*" rule without chapters and an empty list.
    const std::vector<TListaElemConfig> liste = {
        Sursa,
        Lista({{"5102", 0, 0, 0}, {"*", 0, 0, 0}}),
        Lista({{"5102", 0, 0, 0}}),
        Lista({{"*", 0, 0, 10000}}),
        TListaElemConfig{},
    };
    for (const auto& l : liste) {
        TConfigLista c;
        c.CitesteDin(l);
        // The target starts with an unrelated rule, 9999, which has to be gone after the write.
        TListaElemConfig tinta = Lista({{"9999", 1, 2, 9997}});
        c.ScrieIn(tinta);
        EXPECT_EQ(Continut(tinta), Continut(l));
    }
    // With "*" last even the stream is the same.
    TConfigLista c;
    // The write recomputes the third share as 10000 - 2000 - 3000 = 5000, the stored value. A
    // round trip depends on the shares of "*" adding up to 10000.
    const TListaElemConfig l = Lista({{"5102", 0, 0, 0}, {"*", 2000, 3000, 5000}});
    c.CitesteDin(l);
    TListaElemConfig tinta;
    c.ScrieIn(tinta);
    EXPECT_EQ(Octeti(tinta), Octeti(l));
}

TEST_F(EditorReguliCadru, WorksOnACopy) {
    TConfigLista c;
    c.CitesteDin(Sursa);
    // The bytes are taken before the frame adds, deletes and modifies rules. A frame that shared
    // its list with Sursa would change them.
    const std::string inainte = Octeti(Sursa);
    c.Alegere = TAlegereImplicita::Urmeaza;
    ASSERT_TRUE(c.Adauga(Editor("7001", TModRegula::Explicit)));
    D->Raspunsuri = {TRaspuns::Da};
    // The rows are now 5102, 6501, 7001 and A100. Deleting row 0 removes 5102, so the editor
    // fetched next for row 0 is the one for 6501.
    ASSERT_TRUE(c.Sterge(0, *D));
    auto e = c.EditorPentru(0);
    ASSERT_TRUE(e);
    e->Capitol = "8001";
    ASSERT_TRUE(c.Modifica(0, *e));
    EXPECT_EQ(Octeti(Sursa), inainte);
}

TEST_F(EditorReguliCadru, TheFramesPercentagesOver100AreNotWritten) {
    TConfigLista c;
    c.CitesteDin(Sursa);
    // 8000 + 8000 = 16000 would leave -6000 for the third share.
    c.Procent1 = 8000;
    c.Procent2 = 8000;
    EXPECT_EQ(c.Verifica(), std::optional<std::string>(kProcente));
    // The target starts filled, so a ScrieIn that cleared it before checking the percentages would
    // be noticed.
    TListaElemConfig tinta = Sursa;
    EXPECT_EROARE(c.ScrieIn(tinta), kProcente);
    EXPECT_EQ(Octeti(tinta), Octeti(Sursa));
    // The same fields do not matter once another choice is selected.
    c.Alegere = TAlegereImplicita::Explicit;
    EXPECT_EQ(c.Verifica(), std::nullopt);
}

TEST_F(EditorReguliCadru, AddsAndRefusesADuplicate) {
    TConfigLista c;
    c.CitesteDin(Sursa);
    TEditORegula e = c.EditorNou();
    EXPECT_EQ(e.Mod, TModRegula::Niciunul);
    EXPECT_TRUE(e.Capitol.empty());
    e.Capitol = "70.01";
    e.Mod = TModRegula::Procentual;
    // Procent2 stays 0, so the third share becomes 10000 - 3000 = 7000. The new row sorts in at
    // index 2, between 6501 and A100.
    e.Procent1 = 3000;
    ASSERT_TRUE(e.Ok(*D));
    ASSERT_TRUE(c.Adauga(e));
    const auto r = c.Randuri();
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(r[2].Capitol, "7001");
    EXPECT_EQ(r[2].Regula, "30,00% Functionari publici + 0,00% Contractual + 70,00% Alte cat");

    const std::string inainte = Octeti(c.Lista);
    // The chapter is reduced to 5102 before the lookup; compared as typed, "51.02" would pass as a
    // new chapter.
    EXPECT_EROARE(c.Adauga(Editor("51.02", TModRegula::Explicit)),
                  "Se re-introduce capitolul 5102 (5102)");
    EXPECT_EQ(Octeti(c.Lista), inainte);
}

TEST_F(EditorReguliCadru, ModifiesIntoAnotherChapter) {
    TConfigLista c;
    c.CitesteDin(Sursa);
    // The position in Lista is noted before the change, because a new chapter can give the rule
    // another row.
    const std::size_t pozitie = c.Randuri()[1].Pozitie;
    auto e = c.EditorPentru(1); // 6501
    ASSERT_TRUE(e);
    EXPECT_EQ(e->Capitol, "6501");
    EXPECT_EQ(e->Mod, TModRegula::Procentual);
    e->Capitol = "70.01";
    // With Procent1 still 6000, the third share becomes 10000 - 6000 - 3000 = 1000.
    e->Procent2 = 3000;
    ASSERT_TRUE(e->Ok(*D));
    ASSERT_TRUE(c.Modifica(1, *e));
    // The rule keeps its place in the list, and the index follows the new chapter.
    EXPECT_EQ(c.Lista[pozitie].Cap, "7001");
    EXPECT_EQ(c.Lista[pozitie].Pr3, 1000);
    EXPECT_EQ(c.Lista.CuCheia("6501"), nullptr);
    // The index has to change on both sides: the old key 6501 is free again and can be added,
    // while 7001 now counts as taken.
    ASSERT_TRUE(c.Adauga(Editor("6501", TModRegula::Explicit)));
    EXPECT_EROARE(c.Adauga(Editor("7001", TModRegula::Explicit)),
                  "Se re-introduce capitolul 7001 (7001)");

    // A rule may keep its own chapter.
    auto acelasi = c.EditorPentru(0); // 5102
    ASSERT_TRUE(acelasi);
    acelasi->Mod = TModRegula::Procentual;
    acelasi->Procent1 = 10000;
    // The duplicate check in Ok and in Modifica must leave out the rule being edited, or 5102
    // would collide with itself.
    ASSERT_TRUE(acelasi->Ok(*D));
    ASSERT_TRUE(c.Modifica(0, *acelasi));
    EXPECT_EQ(c.Randuri()[0].Regula, "Functionari publici");
}

// Modifying a rule into the chapter of another rule was accepted and left two rules with one
// key, so writing the frame back into the unit failed after the unit's list had been cleared.
TEST_F(EditorReguliCadru, ModifyingIntoATakenChapterIsRefused) {
    // The unit needs a bank here, because the two-argument constructor of TEdReguliTrim throws
    // without one.
    TBancaDeDate banca;
    TUnitate u(&banca);
    u.Cod = "1";
    u.TrimConfig = Sursa;
    TEdReguliTrim ed(u, Luna(5));
    // A reference into the dialog, not a copy: what happens to this frame is what ed.Ok later
    // writes into the unit.
    TConfigLista& c = ed.PaginaUnitate.Cadru;
    const std::string inainte = Octeti(c.Lista);

    auto e = c.EditorPentru(1); // 6501
    ASSERT_TRUE(e);
    e->Capitol = "51.02";
    // An editor from EditorPentru finds the duplicate in its own Ok, although Ok is given just the
    // dialog. One built by hand has no frame to compare with.
    EXPECT_FALSE(e->Ok(*D));
    ASSERT_EQ(D->Mesaje.size(), 1u);
    EXPECT_EQ(D->Mesaje[0].Text, "Se re-introduce capitolul 5102 (5102)");
    // Forwarded anyway, the change is refused as well and nothing moves.
    EXPECT_EROARE(c.Modifica(1, *e), "Se re-introduce capitolul 5102 (5102)");
    EXPECT_EQ(Octeti(c.Lista), inainte);

    // The refusals left the frame usable, so the dialog can still write it back. The comparison is
    // by content because the "*" rule may change its place.
    ASSERT_TRUE(ed.Ok(*D));
    EXPECT_EQ(Continut(u.TrimConfig), Continut(Sursa));
}

TEST_F(EditorReguliCadru, DeletingAsksAndDeletesOnDa) {
    TConfigLista c;
    c.CitesteDin(Sursa);
    // The scripted answers are used in order: the first call gets Nu and leaves the row, the
    // second gets Da. Row 1 is the same rule both times, hence two identical questions.
    D->Raspunsuri = {TRaspuns::Nu, TRaspuns::Da};
    EXPECT_FALSE(c.Sterge(1, *D));
    EXPECT_EQ(c.Randuri().size(), 3u);
    EXPECT_TRUE(c.Sterge(1, *D));
    ASSERT_EQ(D->Intrebari.size(), 2u);
    for (const auto& q : D->Intrebari) {
        EXPECT_EQ(q.Text, "Sigur doriti sa stergeti inregistrarea 6501 - 60,00% Functionari "
                          "publici + 40,00% Contractual + 0,00% Alte cat");
        EXPECT_EQ(q.Butoane, TButoane::DaNu);
        EXPECT_EQ(q.Tip, TTipMesaj::Avertisment);
    }
    EXPECT_EQ(Continut(c.Lista), (std::vector<std::string>{"*=*:6000/4000/0", "5102=5102:0/0/0",
                                                           "A100=A100:0/10000/0"}));
    // No row, no question.
    EXPECT_FALSE(c.Sterge(5, *D));
    // Row 5 lies beyond the last row. EditorPentru returns an empty result and Modifica returns
    // false; neither throws.
    EXPECT_FALSE(c.EditorPentru(5));
    EXPECT_FALSE(c.Modifica(5, Editor("7001", TModRegula::Explicit)));
    EXPECT_EQ(D->Intrebari.size(), 2u);
}

// ---- "Editor reguli trimestru" ---------------------------------------------------------------

class EditorReguliTrim : public CuDialog {
protected:
    EditorReguliTrim() {
        U.Cod = "7";
        U.TrimConfig = Lista({{"*", 6000, 4000, 0}, {"6501", 0, 0, 0}});
        // The month arrays count from 0 and Luna from 1, so index 2 belongs to Luna(3). That month
        // is explicit while the unit uses percentages, which lets the tests tell the two pages
        // apart.
        U.TrimCOnfigLuna[2] = Lista({{"*", 0, 0, 0}});
        U.FaraLunileAnterioare[2] = true;
    }
    TBancaDeDate Banca;
    // Declared after Banca, whose address it takes. Members are destroyed in reverse order, so the
    // bank outlives the unit.
    TUnitate U{&Banca};
};

TEST_F(EditorReguliTrim, ThePagesAndTheInitialState) {
    const TEdReguliTrim ed(U, Luna(3));
    EXPECT_EQ(ed.PaginaProgram.Titlu, "Valori implicite\r\ndin program");
    EXPECT_EQ(ed.PaginaUnitate.Titlu, "Valori implicite\r\nunitate");
    EXPECT_EQ(ed.PaginaLuna.Titlu, "Modificari pentru\r\nluna curenta");
    EXPECT_EQ(ed.PaginaProgram.Nota, "Configuratiile de mai jos sunt configuratiile implicite ale "
                                     "aplicatiei si NU pot fi modificate!");
    EXPECT_EQ(ed.PaginaUnitate.Nota,
              "Configuratiile de mai jos sunt configuratiile implicite pentru aceasta unitate. "
              "Daca modificarea pe care intentionati sa o efectuati afecteaza numai luna "
              "curenta, efectuati modificarea din pagina \"Modificari pentru luna curenta\"");
    EXPECT_EQ(ed.PaginaLuna.Nota,
              "Configuratiile de mai jos afecteaza exclusiv luna curenta! Daca configuratiile "
              "pe care intentionati sa le introduceti afecteaza toate lunile (inclusiv lunile "
              "anterioare) le puteti introduce in pagina \"Valori implicite unitate\"");
    EXPECT_EQ(ed.PaginaUnitate.Cadru.TextUrmeaza,
              "Fac cum zice configuratia implicita din program");
    EXPECT_EQ(ed.PaginaLuna.Cadru.TextUrmeaza, "Fac cum zice configuratia implicita pt unitate");
    EXPECT_STREQ(TEdReguliTrim::TextFaraLunileAnterioare,
                 "NU iau in calcul valorile introduse in lunile anterioare pentru realizarea "
                 "situatiei curente");
    EXPECT_TRUE(ed.FaraLunileAnterioare);
    EXPECT_FALSE(TEdReguliTrim(U, Luna(4)).FaraLunileAnterioare);

    // The choices come from the "*" rules in the fixture: shares for the unit, 0/0/0 for month 3.
    // Month 4 has no such rule and therefore follows the unit.
    EXPECT_EQ(ed.PaginaUnitate.Cadru.Alegere, TAlegereImplicita::Procentual);
    EXPECT_EQ(ed.PaginaLuna.Cadru.Alegere, TAlegereImplicita::Explicit);
    EXPECT_EQ(TEdReguliTrim(U, Luna(4)).PaginaLuna.Cadru.Alegere, TAlegereImplicita::Urmeaza);
    EXPECT_TRUE(ed.PaginaUnitate.Cadru.Activ);
    EXPECT_TRUE(ed.PaginaLuna.Cadru.UrmeazaVizibil);

    EXPECT_EROARE(TEdReguliTrim(U, Luna(0)), "Luna 0 nu este intre 1 si 12");
    EXPECT_EROARE(TEdReguliTrim(U, Luna(13)), "Luna 13 nu este intre 1 si 12");
}

TEST_F(EditorReguliTrim, TheProgramsPageIsReadOnly) {
    TEdReguliTrim ed(U, Luna(3));
    TConfigLista& p = ed.PaginaProgram.Cadru;
    EXPECT_FALSE(p.Activ);
    // The month can follow the unit and the unit can follow the program. The program's page has no
    // level above it, so it does not offer that choice.
    EXPECT_FALSE(p.UrmeazaVizibil);
    EXPECT_EQ(p.Alegere, TAlegereImplicita::Procentual);
    EXPECT_EQ(p.Procent1, 0);
    EXPECT_EQ(p.Procent2, 10000);
    ASSERT_EQ(p.Randuri().size(), 1u);
    EXPECT_EQ(p.Randuri()[0].Capitol, "5102");
    EXPECT_EQ(p.Randuri()[0].Regula, kExplicit);

    const std::string inainte = Octeti(p.Lista);
    // An inactive frame turns down the three operations by returning false, without throwing.
    // Sterge does so before asking, so no answer has to be scripted.
    EXPECT_FALSE(p.Adauga(Editor("7001", TModRegula::Explicit)));
    EXPECT_FALSE(p.Modifica(0, Editor("7001", TModRegula::Explicit)));
    EXPECT_FALSE(p.Sterge(0, *D));
    EXPECT_TRUE(D->Intrebari.empty());
    EXPECT_EQ(Octeti(p.Lista), inainte);

    // Whatever the page shows, Ok never writes the program's list.
    p.Alegere = TAlegereImplicita::Explicit;
    const std::string program = Octeti(Banca.KvoTrimDefault);
    ASSERT_TRUE(ed.Ok(*D));
    EXPECT_EQ(Octeti(Banca.KvoTrimDefault), program);
}

TEST_F(EditorReguliTrim, OkWritesTheUnitAndTheMonth) {
    TEdReguliTrim ed(U, Luna(3));
    // The follow choice on the unit tab drops the unit's "*" rule and keeps its chapters.
    ed.PaginaUnitate.Cadru.Alegere = TAlegereImplicita::Urmeaza;
    ed.PaginaLuna.Cadru.Alegere = TAlegereImplicita::Procentual;
    ed.PaginaLuna.Cadru.Procent1 = 2000;
    ed.PaginaLuna.Cadru.Procent2 = 3000;
    ASSERT_TRUE(ed.PaginaLuna.Cadru.Adauga(Editor("5102", TModRegula::Explicit)));
    ed.FaraLunileAnterioare = false;
    // The neighbouring month is kept for comparison; a mix-up between Luna(3) and index 3 would
    // change it.
    const std::string alteLuni = Octeti(U.TrimCOnfigLuna[3]);

    ASSERT_TRUE(ed.Ok(*D));
    EXPECT_EQ(Continut(U.TrimConfig), (std::vector<std::string>{"6501=6501:0/0/0"}));
    // The third share is the rest, 10000 - 2000 - 3000 = 5000.
    EXPECT_EQ(Continut(U.TrimCOnfigLuna[2]),
              (std::vector<std::string>{"*=*:2000/3000/5000", "5102=5102:0/0/0"}));
    EXPECT_FALSE(U.FaraLunileAnterioare[2]);
    EXPECT_EQ(Octeti(U.TrimCOnfigLuna[3]), alteLuni);
    EXPECT_TRUE(Banca.Modificat());
}

TEST_F(EditorReguliTrim, OkWithoutChangesDoesNotMarkTheBank) {
    TEdReguliTrim ed(U, Luna(3));
    // Compared by content, since the unit's "*" rule stands first and may be moved by a write.
    const auto unitate = Continut(U.TrimConfig);
    const auto luna = Continut(U.TrimCOnfigLuna[2]);
    ASSERT_TRUE(ed.Ok(*D));
    EXPECT_EQ(Continut(U.TrimConfig), unitate);
    EXPECT_EQ(Continut(U.TrimCOnfigLuna[2]), luna);
    // Ok must tell an unchanged dialog from a changed one; marking the bank regardless would
    // report a modification after merely opening and confirming.
    EXPECT_FALSE(Banca.Modificat());

    // Only the check box changed.
    TEdReguliTrim doarCasuta(U, Luna(3));
    doarCasuta.FaraLunileAnterioare = false;
    ASSERT_TRUE(doarCasuta.Ok(*D));
    EXPECT_TRUE(Banca.Modificat());
}

TEST_F(EditorReguliTrim, RenuntChangesNothing) {
    const std::string unitate = Octeti(U.TrimConfig);
    const std::string luna = Octeti(U.TrimCOnfigLuna[2]);
    {
        // The editor goes out of scope without Ok, which is how cancelling works: its pages hold
        // copies and the changes vanish with them.
        TEdReguliTrim ed(U, Luna(3));
        ed.PaginaUnitate.Cadru.Alegere = TAlegereImplicita::Explicit;
        ASSERT_TRUE(ed.PaginaUnitate.Cadru.Adauga(Editor("7001", TModRegula::Explicit)));
        ed.PaginaLuna.Cadru.Alegere = TAlegereImplicita::Urmeaza;
        ed.FaraLunileAnterioare = false;
    }
    EXPECT_EQ(Octeti(U.TrimConfig), unitate);
    EXPECT_EQ(Octeti(U.TrimCOnfigLuna[2]), luna);
    EXPECT_TRUE(U.FaraLunileAnterioare[2]);
    EXPECT_FALSE(Banca.Modificat());
}

// Percentages over 100 % in an upper area would give a negative third share; Ok refuses them and
// leaves the check box and both lists as they were.
TEST_F(EditorReguliTrim, OkRefusesPercentagesOver100) {
    const std::string unitate = Octeti(U.TrimConfig);
    const std::string luna = Octeti(U.TrimCOnfigLuna[2]);
    TEdReguliTrim ed(U, Luna(3));
    ed.FaraLunileAnterioare = false;
    // The unit page and the check box carry acceptable changes, which must not be written either.
    // Both pages therefore have to be checked before the first write.
    ed.PaginaUnitate.Cadru.Alegere = TAlegereImplicita::Urmeaza;
    ed.PaginaLuna.Cadru.Alegere = TAlegereImplicita::Procentual;
    ed.PaginaLuna.Cadru.Procent1 = 5000;
    // 5000 + 5001 = 10001, one hundredth over the limit.
    ed.PaginaLuna.Cadru.Procent2 = 5001;
    EXPECT_FALSE(ed.Ok(*D));
    ASSERT_EQ(D->Mesaje.size(), 1u);
    EXPECT_EQ(D->Mesaje[0].Text, kProcente);
    EXPECT_EQ(Octeti(U.TrimConfig), unitate);
    EXPECT_EQ(Octeti(U.TrimCOnfigLuna[2]), luna);
    EXPECT_TRUE(U.FaraLunileAnterioare[2]);
    EXPECT_FALSE(Banca.Modificat());
}

TEST_F(EditorReguliTrim, TheProgramsListGivenExplicitly) {
    TUnitate faraBanca(nullptr);
    faraBanca.Cod = "9";
    EXPECT_EROARE(TEdReguliTrim(faraBanca, Luna(1)),
                  "Bug - unitatea 9 nu apartine unei banci de date");
    const TListaElemConfig program = Lista({{"*", 0, 0, 0}});
    // With the program's list passed in, no bank is needed, and Ok must also cope with a unit that
    // has no bank to mark as modified. Luna(12) lands at index 11, the upper end of the month
    // range.
    TEdReguliTrim ed(program, faraBanca, Luna(12));
    EXPECT_EQ(ed.PaginaProgram.Cadru.Alegere, TAlegereImplicita::Explicit);
    ed.PaginaLuna.Cadru.Alegere = TAlegereImplicita::Explicit;
    ASSERT_TRUE(ed.Ok(*D));
    EXPECT_EQ(Continut(faraBanca.TrimCOnfigLuna[11]), (std::vector<std::string>{"*=*:0/0/0"}));
}

} // namespace
