/*
 * Exercises the monthly configurator from the paragraph list of a unit up to its tables, menu and
 * configuration states. GenereazaTabele turns each paragraph and each chapter into twelve monthly,
 * four quarterly and one annual table, and the chapter tables add up their paragraphs through
 * cached sum templates. GenereazaMeniu produces entries whose commands work on records kept in
 * ListaCF, one for each unit, month and item. The tests fill the CONFIG_CF list of a unit first,
 * because tables and menu entries are both derived from it.
 */
#include "BancaDeTest.h"
#include "DialogScriptat.h"

#include "engine/Configurator.h"
#include "monthly/ConfiguratorLunar.h"
#include "monthly/Document.h"
#include "platform/Dialog.h"

#include <algorithm>
#include <tuple>

using namespace dds;

namespace {

// The configurator is declared first so that its templates outlive the tables made from them.
class ConfiguratorLunarTabele : public ::testing::Test {
protected:
    // The unit gets its paragraph list but no tables; those appear when GenereazaTabele runs. The
    // bank owns the unit, and the returned reference points into its list.
    TUnitate& AdaugaUnitate(const std::string& cod, const std::vector<std::string>& iteme) {
        auto u = std::make_unique<TUnitate>(&Banca);
        u->Cod = cod;
        u->Denumire = "Unitatea " + cod;
        u->ListaConfig.ByGUID("CONFIG_CF").Config = iteme;
        return Banca.ListaUnitati.Add(std::move(u));
    }
    // A formula made of a single reference compiles to a cell through which the table can be read
    // and also written, which is what Scrie relies on.
    PCelula Cell(const std::string& ref) { return CompileazaFormula(Banca, ref, ref, false); }
    Currency V(const std::string& ref) { return Cell(ref)->GetValue(); }
    void Scrie(const std::string& ref, Currency v) { Cell(ref)->SetValue(v); }

    TConfiguratorLunar Cfg;
    TBancaDeDate Banca;
};

std::vector<std::string> Coduri(const TUnitate& u) {
    std::vector<std::string> r;
    for (const auto& t : u.ListaTabele) {
        r.push_back(t->CodTabel);
    }
    return r;
}

} // namespace

TEST_F(ConfiguratorLunarTabele, TemplatesHaveTheReportColumnsAndTheCatalogueRows) {
    std::vector<std::tuple<std::string, std::string, std::string>> coloane;
    for (const auto& c : Cfg.DefDateLuna.ListaColoane) {
        coloane.emplace_back(c.Cod, c.Denumire, c.FormulaColoana);
    }
    // decltype repeats the vector type for the expected value. A2CL is the only column with a
    // formula; the others hold entered amounts.
    EXPECT_EQ(coloane, (decltype(coloane){
                           {"LUNA", "Plati in luna pentru care se face raportarea", ""},
                           {"LUNA_TA", "Total plati anterioare lunii", ""},
                           {"A2AL", "Plati functionari publici, luna curenta", ""},
                           {"A2BL", "Plati personal contractual, luna curenta", ""},
                           {"A2CL", "Plati alt personal, luna curenta", "{LUNA}-{A2AL}-{A2BL}"},
                           {"HA2AL", "Plati functionari publici, luna curenta - ascuns", ""},
                           {"HA2BL", "Plati personal contractual, luna curenta - ascuns", ""},
                           {"A2AL_TA", "Functionari publici lunile anterioare", ""},
                           {"A2BL_TA", "Personal contractual lunile anterioare", ""}}));
    ASSERT_EQ(Cfg.DefDateAn.ListaColoane.size(), 1u);
    EXPECT_EQ(Cfg.DefDateAn.ListaColoane[0].Denumire, "Program anual");
    coloane.clear();
    for (const auto& c : Cfg.DefDateTrim.ListaColoane) {
        coloane.emplace_back(c.Cod, c.Denumire, c.FormulaColoana);
    }
    EXPECT_EQ(coloane, (decltype(coloane){{"A2A", "Functionari publici - trim", ""},
                                          {"A2B", "Personal contractual - trim", ""},
                                          {"A2A_T", "Functionari publici - total trim", ""},
                                          {"A2B_T", "Personal contractual - total trim", ""}}));

    // The three base templates differ in their columns but share the same 41 rows and the same
    // four row formulas.
    for (const TSablonTabelDate* s : {&Cfg.DefDateLuna, &Cfg.DefDateAn, &Cfg.DefDateTrim}) {
        ASSERT_EQ(s->ListaLinii.size(), 41u);
        std::vector<std::pair<std::string, std::string>> formule;
        for (const auto& l : s->ListaLinii) {
            if (!l.FormulaLinie.empty()) {
                formule.emplace_back(l.Cod, l.FormulaLinie);
            }
        }
        EXPECT_EQ(formule,
                  (decltype(formule){
                      {"10", "{1001}+{1002}+{1003}"},
                      {"1001", "{100101}+{100102}+{100103}+{100104}+{100105}+{100106}+{100107}+"
                               "{100108}+{100109}+{100110}+{100111}+{100112}+{100113}+{100114}+"
                               "{100115}+{100116}+{100130}"},
                      {"1002", "{100201}+{100202}+{100203}+{100204}+{100205}+{100230}"},
                      {"1003", "{100301}+{100302}+{100303}+{100304}+{100305}+{100306}+{100307}"},
                  }));
        EXPECT_EQ(s->ListaLinii[10].Cod, "0001");
        // The two leading blanks belong to the name.
        EXPECT_EQ(s->ListaLinii[10].Denumire, "  premiul anual");
        // Base templates have no cross references; those belong to the sum templates made for
        // chapters.
        EXPECT_TRUE(s->Incrucisate.empty());
    }
}

TEST_F(ConfiguratorLunarTabele, TwoParagraphsGiveFiftyOneTablesAndTheChapterAddsThemUp) {
    TUnitate& u = AdaugaUnitate("U1", {"02/51.02.01", "02/51.02.02"});
    Cfg.GenereazaTabele(Banca, u);
    // Each paragraph has 12 + 4 + 1 = 17 tables, and so does the chapter: 3 * 17 = 51.
    ASSERT_EQ(u.ListaTabele.Count(), 51u);
    const auto coduri = Coduri(u);
    // Tables come in blocks of 17 that end with the annual one. Both paragraphs precede the
    // chapter, whose block starts at index 34.
    EXPECT_EQ(coduri[0], "L/02510201/01");
    EXPECT_EQ(coduri[16], "A/02510201");
    EXPECT_EQ(coduri[17], "L/02510202/01");
    EXPECT_EQ(coduri[34], "L/025102/01");
    EXPECT_EQ(coduri[50], "A/025102");
    const std::tuple<const char*, const char*, const TSablonTabelDate*> asteptate[] = {
        {"L/02510201/12", "Luna 12", &Cfg.DefDateLuna},
        {"T/02510202/4", "Trim 4", &Cfg.DefDateTrim},
        {"A/02510201", "Buget", &Cfg.DefDateAn},
    };
    for (const auto& [cod, nume, sablon] : asteptate) {
        const TTabelDate* t = u.ListaTabele.TabCuId(cod);
        ASSERT_NE(t, nullptr) << cod;
        EXPECT_EQ(t->NumeTabel(), nume);
        // Paragraph tables point at the base template itself and not at a copy.
        EXPECT_EQ(t->Sablon, sablon);
    }
    EXPECT_EQ(u.ListaTabele.TabCuId("T/025102/1")->NumeTabel(), "Trim 1");

    // The amounts sit in different rows, columns and paragraphs, so a total that reads the wrong
    // place gives a visibly different number.
    Scrie("{100101/LUNA@L/02510201/03@U1}", Currency::DinBrut(10000));
    Scrie("{100101/LUNA@L/02510202/03@U1}", Currency::DinBrut(25000));
    Scrie("{100201/LUNA@L/02510201/03@U1}", Currency::DinBrut(7000));
    Scrie("{100301/LUNA@L/02510202/03@U1}", Currency::DinBrut(3000));
    Scrie("{100101/A2AL@L/02510201/03@U1}", Currency::DinBrut(4000));
    Scrie("{100101/A2BL@L/02510202/03@U1}", Currency::DinBrut(5000));
    // 10000 + 25000 from the two paragraphs.
    EXPECT_EQ(V("{100101/LUNA@L/025102/03@U1}"), Currency::DinBrut(35000));
    // A chapter cell that adds up several paragraphs is computed, so it cannot be written.
    EXPECT_TRUE(Cell("{100101/LUNA@L/025102/03@U1}")->IsReadOnly());
    // Totals of the paragraph tables and of the chapter.
    EXPECT_EQ(V("{1001/LUNA@L/02510201/03@U1}"), Currency::DinBrut(10000));
    // Row 10 adds 1001 and 1002 here: 10000 + 7000. The second paragraph has 25000 + 3000, and the
    // chapter 17000 + 28000.
    EXPECT_EQ(V("{10/LUNA@L/02510201/03@U1}"), Currency::DinBrut(17000));
    EXPECT_EQ(V("{10/LUNA@L/02510202/03@U1}"), Currency::DinBrut(28000));
    EXPECT_EQ(V("{10/LUNA@L/025102/03@U1}"), Currency::DinBrut(45000));
    // A2CL is LUNA - A2AL - A2BL, row by row and in the chapter.
    EXPECT_EQ(V("{100101/A2CL@L/02510201/03@U1}"), Currency::DinBrut(6000));
    EXPECT_EQ(V("{100101/A2CL@L/02510202/03@U1}"), Currency::DinBrut(20000));
    // On the total row, 17000 - 4000 - 0.
    EXPECT_EQ(V("{10/A2CL@L/02510201/03@U1}"), Currency::DinBrut(13000));
    EXPECT_EQ(V("{100101/A2CL@L/025102/03@U1}"), Currency::DinBrut(26000));
    // 13000 from the first paragraph and 28000 - 5000 = 23000 from the second.
    EXPECT_EQ(V("{10/A2CL@L/025102/03@U1}"), Currency::DinBrut(36000));
    EXPECT_TRUE(Cell("{100101/A2CL@L/02510201/03@U1}")->IsReadOnly());
    // Other months and the quarterly and annual tables add up the same way.
    EXPECT_EQ(V("{100101/LUNA@L/025102/04@U1}"), Currency::DinBrut(0));
    Scrie("{0005/A2A@T/02510201/1@U1}", Currency::DinBrut(30000));
    Scrie("{0005/A2A@T/02510202/1@U1}", Currency::DinBrut(20000));
    EXPECT_EQ(V("{0005/A2A@T/025102/1@U1}"), Currency::DinBrut(50000));
    Scrie("{100130/AN@A/02510202@U1}", Currency::DinBrut(90000));
    // The amount is stored in row 100130 of one paragraph, so it passes through the row formula of
    // 1001 as well as the chapter sum.
    EXPECT_EQ(V("{1001/AN@A/025102@U1}"), Currency::DinBrut(90000));
}

// Every formula cell the templates install computes what its own text, read and compiled anew,
// computes: each stored value differs from every other, so a reference bound to the wrong cell
// shows.
TEST_F(ConfiguratorLunarTabele, EveryInstalledFormulaComputesAsItsOwnText) {
    TUnitate& u = AdaugaUnitate("U1", {"02/51.02.01", "02/51.02.02", "02/65.02.03"});
    Cfg.GenereazaTabele(Banca, u);
    std::int64_t v = 1;
    for (const auto& t : u.ListaTabele) {
        for (const auto& r : t->ListaLinii) {
            for (auto& x : r->Valori) {
                x = Currency::DinBrut((v++ % 9973 + 1) * 100);
            }
        }
    }
    std::size_t formule = 0;
    for (const auto& t : u.ListaTabele) {
        for (const auto& r : t->ListaLinii) {
            for (const auto& c : r->Celule) {
                const std::string& text = c->GetFormulaSursa();
                // A cell that was not made from a formula has no source text, and there is nothing
                // to compare.
                if (text.empty()) {
                    continue;
                }
                ++formule;
                ASSERT_EQ(c->GetValue(), CompileazaFormula(Banca, text, text, false)->GetValue())
                    << t->CodTabel << " " << r->CodLinie << ": " << text;
            }
        }
    }
    // Guards the loops above: if the cells lost their source text, the comparison would pass
    // without having compared anything.
    EXPECT_GT(formule, 1000u);
}

TEST_F(ConfiguratorLunarTabele, ASingleParagraphChapterSharesTheParagraphsCells) {
    TUnitate& u = AdaugaUnitate("U1", {"02/65.02.03", "02/51.02"});
    Cfg.GenereazaTabele(Banca, u);
    // 02/51.02 has no paragraph: no tables of its own.
    EXPECT_EQ(u.ListaTabele.Count(), 34u);
    EXPECT_EQ(u.ListaTabele.TabCuId("L/025102/01"), nullptr);

    // With one paragraph there is nothing to add up, so the chapter table uses the very cells of
    // the paragraph. They stay writable, and a value written on either side is seen on the other.
    PCelula capitol = Cell("{100101/LUNA@L/026502/05@U1}");
    EXPECT_FALSE(capitol->IsReadOnly());
    capitol->SetValue(Currency::DinBrut(12500));
    EXPECT_EQ(V("{100101/LUNA@L/02650203/05@U1}"), Currency::DinBrut(12500));
    Scrie("{100101/LUNA@L/02650203/05@U1}", Currency::DinBrut(8000));
    EXPECT_EQ(capitol->GetValue(), Currency::DinBrut(8000));
    EXPECT_EQ(V("{10/LUNA@L/026502/05@U1}"), Currency::DinBrut(8000));
    // Sharing does not make a total writable: row 10 is still computed by its formula.
    EXPECT_TRUE(Cell("{10/LUNA@L/026502/05@U1}")->IsReadOnly());
}

TEST_F(ConfiguratorLunarTabele, GeneratingAgainCreatesNothingAndKeepsTheValues) {
    // The first paragraph is listed twice; the repeated entry adds no tables, so the count stays
    // 51.
    TUnitate& u = AdaugaUnitate("U1", {"02/51.02.01", "02/51.02.02", "02/51.02.01"});
    Cfg.GenereazaTabele(Banca, u);
    EXPECT_EQ(u.ListaTabele.Count(), 51u);
    Scrie("{100101/LUNA@L/02510201/03@U1}", Currency::DinBrut(10000));
    Scrie("{0002/LUNA_TA@L/02510202/12@U1}", Currency::DinBrut(20000));
    const auto inainte = Coduri(u);
    // The address is kept to show that the second run leaves the table in place and does not build
    // an equal one.
    const TTabelDate* primul = &u.ListaTabele[0];
    // Reset after the writes above, so the flag tells whether the second run changed the bank.
    Banca.SetModificat(false);

    Cfg.GenereazaTabele(Banca, u);
    EXPECT_EQ(Coduri(u), inainte);
    EXPECT_EQ(&u.ListaTabele[0], primul);
    EXPECT_FALSE(Banca.Modificat());
    EXPECT_EQ(V("{100101/LUNA@L/02510201/03@U1}"), Currency::DinBrut(10000));
    EXPECT_EQ(V("{0002/LUNA_TA@L/02510202/12@U1}"), Currency::DinBrut(20000));
    EXPECT_EQ(V("{100101/LUNA@L/025102/03@U1}"), Currency::DinBrut(10000));
}

TEST_F(ConfiguratorLunarTabele, UnitsShareTheBaseTemplatesAndTheCachedSumTemplates) {
    TUnitate& u1 = AdaugaUnitate("U1", {"02/51.02.01", "02/51.02.02"});
    TUnitate& u2 = AdaugaUnitate("U2", {"02/51.02.02", "02/51.02.01"});
    TUnitate& u3 = AdaugaUnitate("U3", {"02/51.02.01", "02/51.02.02"});
    for (TUnitate* u : {&u1, &u2, &u3}) {
        Cfg.GenereazaTabele(Banca, *u);
    }
    const TTabelDate* p1 = u1.ListaTabele.TabCuId("L/02510201/03");
    const TTabelDate* p2 = u2.ListaTabele.TabCuId("L/02510201/03");
    // Each unit has its own tables and amounts; what they share is the template.
    EXPECT_NE(p1, p2);
    EXPECT_EQ(p1->Sablon, &Cfg.DefDateLuna);
    EXPECT_EQ(p2->Sablon, &Cfg.DefDateLuna);

    // One sum template per paragraph list, prefix and suffix: U1 and U3 share, U2 lists the
    // paragraphs in another order.
    const TTabelDate* c1 = u1.ListaTabele.TabCuId("L/025102/03");
    const TTabelDate* c2 = u2.ListaTabele.TabCuId("L/025102/03");
    const TTabelDate* c3 = u3.ListaTabele.TabCuId("L/025102/03");
    EXPECT_EQ(c1->Sablon, c3->Sablon);
    EXPECT_NE(c1->Sablon, c2->Sablon);
    // One group of sum templates for each of the three base templates.
    EXPECT_EQ(Cfg.AlteSabloane.size(), 3u);
    // There are two paragraph orders, so 12 months give 24 templates, 4 quarters give 8, and the
    // annual table gives 2.
    EXPECT_EQ(Cfg.AlteSabloane[&Cfg.DefDateLuna].size(), 24u);
    EXPECT_EQ(Cfg.AlteSabloane[&Cfg.DefDateTrim].size(), 8u);
    EXPECT_EQ(Cfg.AlteSabloane[&Cfg.DefDateAn].size(), 2u);
    const auto& luna = Cfg.AlteSabloane[&Cfg.DefDateLuna];
    // The key is each paragraph preceded by "+", then the prefix and the suffix of the table code,
    // each after a colon. The annual table has no suffix, so its key ends in the colon.
    ASSERT_EQ(luna.count("+02/51.02.01+02/51.02.02:L/:/03"), 1u);
    EXPECT_EQ(luna.at("+02/51.02.01+02/51.02.02:L/:/03").get(), c1->Sablon);
    EXPECT_EQ(Cfg.AlteSabloane[&Cfg.DefDateAn].count("+02/51.02.01+02/51.02.02:A/:"), 1u);
    EXPECT_EQ(Cfg.AlteSabloane[&Cfg.DefDateTrim].count("+02/51.02.02+02/51.02.01:T/:/2"), 1u);

    // A sum template has the base's rows and columns without formulas, and one cross
    // reference per cell.
    const TSablonTabelDate& s = *c1->Sablon;
    EXPECT_EQ(s.ListaColoane.size(), 9u);
    EXPECT_EQ(s.ListaLinii.size(), 41u);
    EXPECT_TRUE(std::all_of(s.ListaColoane.begin(), s.ListaColoane.end(),
                            [](const auto& c) { return c.FormulaColoana.empty(); }));
    EXPECT_TRUE(std::all_of(s.ListaLinii.begin(), s.ListaLinii.end(),
                            [](const auto& l) { return l.FormulaLinie.empty(); }));
    // 41 rows by 9 columns. Rows such as 10, which have a formula in the base template, are added
    // up across paragraphs here as well.
    ASSERT_EQ(s.Incrucisate.size(), 41u * 9u);
    EXPECT_EQ(s.Incrucisate[0].CodLinie, "10");
    EXPECT_EQ(s.Incrucisate[0].CodColoana, "LUNA");
    // The unit after the last "@" is left empty, so the text holds no unit code and one template
    // can serve several units, each reading its own tables.
    EXPECT_EQ(s.Incrucisate[0].Formula, "{10/LUNA@L/02510201/03@}+{10/LUNA@L/02510202/03@}");
    const TSablonTabelDate& an = *u1.ListaTabele.TabCuId("A/025102")->Sablon;
    EXPECT_EQ(an.Incrucisate[0].Formula, "{10/AN@A/02510201@}+{10/AN@A/02510202@}");

    // Each unit's chapter adds up its own paragraphs.
    Scrie("{100101/LUNA@L/02510201/03@U1}", Currency::DinBrut(10000));
    Scrie("{100101/LUNA@L/02510201/03@U2}", Currency::DinBrut(30000));
    EXPECT_EQ(V("{100101/LUNA@L/025102/03@U1}"), Currency::DinBrut(10000));
    EXPECT_EQ(V("{100101/LUNA@L/025102/03@U2}"), Currency::DinBrut(30000));
    // U3 shares its template with U1 but has no amounts, so a sum bound to the wrong unit would
    // show here.
    EXPECT_EQ(V("{100101/LUNA@L/025102/03@U3}"), Currency::DinBrut(0));
}

TEST_F(ConfiguratorLunarTabele, AdaugaParagrafAppendsOnceWithoutRegardToCase) {
    TUnitate& u = AdaugaUnitate("U1", {"02/51.02.01"});
    Banca.SetModificat(false);
    // The answer is the same whether the paragraph was added or was already there; only the
    // modified flag and the list tell the two cases apart.
    EXPECT_EQ(AdaugaParagraf(u, "02/51.02.0a"), "Am adaugat clasificatia functionala specificata");
    EXPECT_TRUE(Banca.Modificat());
    Banca.SetModificat(false);
    EXPECT_EQ(AdaugaParagraf(u, "02/51.02.0A"), "Am adaugat clasificatia functionala specificata");
    EXPECT_EQ(AdaugaParagraf(u, "02/51.02.01"), "Am adaugat clasificatia functionala specificata");
    EXPECT_FALSE(Banca.Modificat());
    // The spelling given first is the one that is kept.
    EXPECT_EQ(u.ListaConfig.ByGUID("CONFIG_CF").Config,
              (std::vector<std::string>{"02/51.02.01", "02/51.02.0a"}));

    Cfg.GenereazaTabele(Banca, u);
    EXPECT_EQ(u.ListaTabele.Count(), 51u);
    // The table code is written in capitals although the list holds a small "a".
    EXPECT_NE(u.ListaTabele.TabCuId("A/0251020A"), nullptr);
}

TEST(Luna, AMonthIsCheckedOnceAndWrittenWithTwoDigits) {
    const struct {
        int Numar;
        const char* DouaCifre;
        int Trimestru;
    } luni[] = {{1, "01", 1}, {3, "03", 1},  {4, "04", 2},
                {9, "09", 3}, {10, "10", 4}, {12, "12", 4}};
    for (const auto& l : luni) {
        const Luna luna(l.Numar);
        EXPECT_EQ(luna.Numar(), l.Numar);
        EXPECT_EQ(luna.DouaCifre(), l.DouaCifre);
        EXPECT_EQ(luna.Trimestru(), l.Trimestru);
    }
    // The constructor rejects what lies outside 1 to 12, so code that receives a Luna need not
    // check it again.
    for (const int gresita : {0, 13, -1}) {
        EXPECT_EROARE(Luna{gresita}, "Luna " + std::to_string(gresita) + " nu este intre 1 si 12");
    }
    EXPECT_EQ(Luna(3), Luna(3));
    // Months compare as numbers: as plain text "3" would come after "11".
    EXPECT_LT(Luna(3), Luna(11));
}

TEST(Document, EveryBankOfTheDocumentMakesTheMonthlyTablesAndAReplacementDropsItsCaches) {
    TDocument document;
    TBancaDeDate& prima = document.Banca();
    ASSERT_EQ(prima.Configuratoare.Elemente.size(), 1u);
    // The bank refers to the document's own configurator and not to a second one with caches of
    // its own.
    EXPECT_EQ(prima.Configuratoare.Elemente[0].get(), &document.Lunar());

    // A bank loaded aside has the same configurators, and is the document's only once replaced.
    std::unique_ptr<TBancaDeDate> aparte = document.BancaGoala();
    EXPECT_EQ(aparte->Configuratoare.Elemente, prima.Configuratoare.Elemente);
    // Preparing a bank aside leaves the current one in place until InlocuiesteBanca is called.
    EXPECT_EQ(&document.Banca(), &prima);
    auto u = std::make_unique<TUnitate>(aparte.get());
    u->Cod = "P1";
    u->ListaConfig.ByGUID("CONFIG_CF").Config = {"02/51.02.01"};
    TUnitate& unitate = aparte->ListaUnitati.Add(std::move(u));
    // PrepTab runs the configurators of the bank: one paragraph and its chapter give 2 * 17 = 34
    // tables.
    aparte->PrepTab();
    EXPECT_EQ(unitate.ListaTabele.Count(), 34u);

    // Puts one record in the cache and one entry in the deletions, so that the replacement has
    // something to clear.
    document.Lunar().ListaCF.Intrare(&unitate, Luna(3), "02/51.02.01");
    document.Stergeri.emplace_back();
    TBancaDeDate& noua = document.InlocuiesteBanca(std::move(aparte));
    EXPECT_EQ(&document.Banca(), &noua);
    // The bank is moved in whole, so references to its units stay valid across the replacement.
    EXPECT_EQ(&noua.ListaUnitati[0], &unitate);
    // The records keep a pointer to their unit, so they must not outlive the bank they were made
    // for.
    EXPECT_EQ(document.Lunar().ListaCF.Count(), 0u);
    EXPECT_TRUE(document.Stergeri.empty());
    EXPECT_EQ(noua.Servicii.get(), &document.Servicii());

    TBancaDeDate& goala = document.BancaNoua();
    EXPECT_EQ(goala.ListaUnitati.Count(), 0u);
    EXPECT_FALSE(goala.Modificat());
    EXPECT_EQ(goala.Servicii.get(), &document.Servicii());
}

// ---- menus ----

namespace {

// A menu entry flattened to plain values. The pointers of TIntrareMeniu become a flag or a short
// text, so whole menus can be compared with one equality check.
struct Intrare {
    std::string Cale;
    int Icon;
    bool CuUnitate;
    std::string Comanda;
    std::string Date; // "cfg", the entry key of a TPerCapitol, or ""
    int Mijloc;
    int Sus;
    bool operator==(const Intrare&) const = default;
};

// The test framework prints entries through this operator when a comparison fails. The output has
// the shape of the initializers used below.
std::ostream& operator<<(std::ostream& os, const Intrare& i) {
    return os << "{\"" << i.Cale << "\", " << i.Icon << ", " << i.CuUnitate << ", \"" << i.Comanda
              << "\", \"" << i.Date << "\", " << i.Mijloc << ", " << i.Sus << "}";
}

class ConfiguratorLunarMeniu : public ConfiguratorLunarTabele {
protected:
    std::vector<Intrare> Meniu(int luna) {
        // Each call rebuilds Brute, so references taken from an earlier menu are no longer valid.
        Brute.clear();
        std::vector<Intrare> r;
        Cfg.GenereazaMeniu(Banca, Luna(luna), [&](const TIntrareMeniu& i) {
            Brute.push_back(i);
            std::string date;
            // The data of an entry is the configurator itself, a record of one item, or null for
            // separators; null ends up as empty text.
            if (i.Date == &Cfg) {
                date = "cfg";
            } else if (const auto* pc = dynamic_cast<const TPerCapitol*>(i.Date)) {
                date = pc->cfa;
            }
            r.push_back({i.Cale, i.Icon, i.Unitate != nullptr, i.Comanda.Id, date, i.IconMijloc,
                         i.IconSus});
            // rfind with position 0 tests only the start of the path, which must be the name of
            // the unit the entry belongs to.
            if (i.Unitate != nullptr) {
                EXPECT_EQ(i.Cale.rfind(i.Unitate->Denumire + "/", 0), 0u) << i.Cale;
            }
            // A command counts as empty exactly when it has no id, as the separators do.
            EXPECT_EQ(i.Comanda.Goala(), i.Comanda.Id.empty()) << i.Cale;
        });
        return r;
    }
    std::vector<TIntrareMeniu> Brute;
};

// The 13 entries that each unit has whatever its paragraphs and the month. Later checks count on
// this number: the first month entry of the first unit is at index 13.
std::vector<Intrare> Configurare(const std::string& p) {
    return {
        {p + "Configurare", 16, true, "adauga_paragraf", "cfg", -1, -1},
        {p + "Configurare/Informatii unitate (antet si semnaturi)", 18, true, "informatii_unitate",
         "cfg", -1, -1},
        {p + "Configurare/Import din Praxel", 24, true, "import", "cfg", -1, -1},
        {p + "Configurare/-", 0, true, "", "", -1, -1},
        {p + "Configurare/Adauga paragraf", 12, true, "adauga_paragraf", "cfg", -1, -1},
        {p + "Configurare/Sterge paragraf", 13, true, "sterge_paragraf", "cfg", -1, -1},
        {p + "Configurare/-", 0, true, "", "", -1, -1},
        {p + "Configurare/Mod calcul trimestru", 16, true, "mod_calcul_trimestru", "cfg", -1, -1},
        {p + "-", 0, true, "", "", -1, -1},
        {p + "Export in LOT.DBF", 2, true, "export_lot", "cfg", -1, -1},
        {p + "Copiaza pe discheta pt. transfer catre primarie", 0, true, "copiere_discheta", "cfg",
         1, 1},
        {p + "Copiaza pe STICK USB pt. transfer catre primarie", 0, true, "copiere_stick", "cfg", 1,
         1},
        {p + "-", 0, true, "", "", -1, -1},
    };
}

} // namespace

TEST_F(ConfiguratorLunarMeniu, AMonthOutsideAQuarterEndHasOnlyTheMonthlyEntries) {
    // The paragraphs are given out of order to show that the menu sorts them. The chapters 51.02
    // and 03/65.02 are not in the list and are derived from their paragraphs.
    AdaugaUnitate("U1", {"02/51.02.02", "03/65.02.03.01", "02/51.02.01"});
    AdaugaUnitate("U2", {});
    auto asteptat = Configurare("Unitatea U1/");
    const std::vector<Intrare> luni = {
        {"Unitatea U1/Februarie - Buget local/51.02", 8, true, "anexa2", "02-02/51.02", 28, -1},
        {"Unitatea U1/Februarie - Buget local/51.02.01", 8, true, "anexa2", "02-02/51.02.01", 28,
         -1},
        {"Unitatea U1/Februarie - Buget local/51.02.02", 8, true, "anexa2", "02-02/51.02.02", 28,
         -1},
        {"Unitatea U1/Februarie - 03/65.02", 8, true, "anexa2", "02-03/65.02", 28, -1},
        {"Unitatea U1/Februarie - 03/65.02.03.01", 8, true, "anexa2", "02-03/65.02.03.01", 28, -1},
        {"Unitatea U1/-", 0, false, "", "", -1, -1},
    };
    asteptat.insert(asteptat.end(), luni.begin(), luni.end());
    const auto u2 = Configurare("Unitatea U2/");
    asteptat.insert(asteptat.end(), u2.begin(), u2.end());
    // A unit without paragraphs still gets its configuration entries and the closing separator,
    // which carries no unit.
    asteptat.push_back({"Unitatea U2/-", 0, false, "", "", -1, -1});
    EXPECT_EQ(Meniu(2), asteptat);
    // One record for each month entry: three for source 02 and two for source 03.
    EXPECT_EQ(Cfg.ListaCF.Count(), 5u);

    // Every month but the quarter ends is without quarterly entries.
    for (int luna : {1, 2, 4, 5, 7, 8, 10, 11}) {
        for (const Intrare& i : Meniu(luna)) {
            EXPECT_EQ(i.Cale.find("Trimestru - "), std::string::npos) << luna << i.Cale;
        }
    }
}

TEST_F(ConfiguratorLunarMeniu, AQuarterEndAddsTheQuarterlyAnnexes) {
    TUnitate& u = AdaugaUnitate("U1", {"02/51.02.01"});
    auto asteptat = Configurare("Unitatea U1/");
    // The month entries and a separator come first, then a submenu of annexes for the chapter and
    // one for the paragraph. The separators inside a submenu do carry the unit and the icons.
    const std::vector<Intrare> restul = {
        {"Unitatea U1/Martie - Buget local/51.02", 8, true, "anexa2", "03-02/51.02", 29, -1},
        {"Unitatea U1/Martie - Buget local/51.02.01", 8, true, "anexa2", "03-02/51.02.01", 29, -1},
        {"Unitatea U1/-", 0, false, "", "", -1, -1},
        {"Unitatea U1/Trimestru - Buget local/51.02/Anexa 2a", 8, true, "anexa2a", "03-02/51.02",
         53, -1},
        {"Unitatea U1/Trimestru - Buget local/51.02/Anexa 2b", 8, true, "anexa2b", "03-02/51.02",
         53, -1},
        {"Unitatea U1/Trimestru - Buget local/51.02/Anexa 2c", 8, true, "anexa2c", "03-02/51.02",
         53, -1},
        {"Unitatea U1/Trimestru - Buget local/51.02/-", 8, true, "", "", 53, -1},
        {"Unitatea U1/Trimestru - Buget local/51.02/Anexele 2a, 2b si 2c", 8, true, "anexa2abc",
         "03-02/51.02", 53, -1},
        {"Unitatea U1/Trimestru - Buget local/51.02.01/Anexa 2a", 8, true, "anexa2a",
         "03-02/51.02.01", 53, -1},
        {"Unitatea U1/Trimestru - Buget local/51.02.01/Anexa 2b", 8, true, "anexa2b",
         "03-02/51.02.01", 53, -1},
        {"Unitatea U1/Trimestru - Buget local/51.02.01/Anexa 2c", 8, true, "anexa2c",
         "03-02/51.02.01", 53, -1},
        {"Unitatea U1/Trimestru - Buget local/51.02.01/-", 8, true, "", "", 53, -1},
        {"Unitatea U1/Trimestru - Buget local/51.02.01/Anexele 2a, 2b si 2c", 8, true, "anexa2abc",
         "03-02/51.02.01", 53, -1},
    };
    asteptat.insert(asteptat.end(), restul.begin(), restul.end());
    EXPECT_EQ(Meniu(3), asteptat);

    // The month entry and the quarterly entries of an item share one record of the unit.
    const auto* pc = dynamic_cast<TPerCapitol*>(Brute[14].Date);
    ASSERT_NE(pc, nullptr);
    // The month and the item without separators: 03, then 02510201.
    EXPECT_EQ(pc->cfb, "0302510201");
    EXPECT_EQ(pc->U, &u);
    EXPECT_EQ(Brute.back().Date, pc);

    const std::pair<int, std::string> alte[] = {{6, "Iunie"}, {9, "Septembrie"}, {12, "Decembrie"}};
    for (const auto& [luna, nume] : alte) {
        const auto m = Meniu(luna);
        const std::string mm = luna < 10 ? "0" + std::to_string(luna) : std::to_string(luna);
        EXPECT_EQ(m[13].Cale, "Unitatea U1/" + nume + " - Buget local/51.02");
        // The month icon is the month plus 26, so June has 32. The quarter icon is the quarter
        // plus 52, so June has 54.
        EXPECT_EQ(m[13].Mijloc, luna + 26);
        // 13 configuration entries, two month entries and one separator come before the first
        // annex.
        EXPECT_EQ(m[16].Cale, "Unitatea U1/Trimestru - Buget local/51.02/Anexa 2a");
        EXPECT_EQ(m[16].Date, mm + "-02/51.02");
        EXPECT_EQ(m[16].Mijloc, luna / 3 + 52);
    }
    EXPECT_EROARE(Meniu(13), "Luna 13 nu este intre 1 si 12");
    EXPECT_EROARE(Meniu(0), "Luna 0 nu este intre 1 si 12");
}

TEST_F(ConfiguratorLunarMeniu, RecordsAreReusedAndKeptApartPerUnit) {
    TUnitate& u1 = AdaugaUnitate("U1", {"02/51.02.01"});
    TUnitate& u2 = AdaugaUnitate("U2", {"02/51.02.01"});
    Meniu(3);
    // Two units with a chapter and a paragraph each; the second run for the same month finds these
    // four and adds none.
    EXPECT_EQ(Cfg.ListaCF.Count(), 4u);
    Meniu(3);
    EXPECT_EQ(Cfg.ListaCF.Count(), 4u);
    Meniu(4); // another month: new records for both units
    EXPECT_EQ(Cfg.ListaCF.Count(), 8u);
    // Asking for a known item returns its record. They lie in menu order, chapter before
    // paragraph, with U1 at 0 and 1 and U2 at 2 and 3.
    EXPECT_EQ(&Cfg.ListaCF.Intrare(&u1, Luna(3), "02/51.02.01"), &Cfg.ListaCF[1]);
    // An item is found whatever its separators.
    EXPECT_EQ(&Cfg.ListaCF.Intrare(&u2, Luna(3), "0251.0201"), &Cfg.ListaCF[3]);
    EXPECT_EQ(Cfg.ListaCF[3].U, &u2);
    // None of the lookups above added a record.
    EXPECT_EQ(Cfg.ListaCF.Count(), 8u);
}

TEST_F(ConfiguratorLunarMeniu, CommandsRunTheirHandlersOnTheirData) {
    AdaugaUnitate("U1", {"02/51.02.01"});
    Meniu(3);
    // Returns a reference into Brute, which stays valid as long as Meniu is not called again; this
    // test builds the menu once.
    const auto gaseste = [&](const std::string& cale) -> const TIntrareMeniu& {
        const auto it = std::find_if(Brute.begin(), Brute.end(),
                                     [&](const TIntrareMeniu& i) { return i.Cale == cale; });
        EXPECT_NE(it, Brute.end()) << cale;
        return *it;
    };
    const TIntrareMeniu& anexa = gaseste("Unitatea U1/Martie - Buget local/51.02.01");
    const TIntrareMeniu& anexa2c = gaseste("Unitatea U1/Trimestru - Buget local/51.02/Anexa 2c");
    const TIntrareMeniu& import = gaseste("Unitatea U1/Configurare/Import din Praxel");

    // Handlers that later work provides are not there yet.
    for (const TIntrareMeniu* i : {&anexa, &anexa2c, &import}) {
        EXPECT_EROARE(i->Comanda.Executa(), "Comanda nu este disponibila inca in aceasta versiune");
    }

    // A handler set after the menu was built is the one that runs.
    std::vector<std::string> rulate;
    Cfg.Comenzi.Anexa2 = [&](TPerCapitol& pc) {
        rulate.push_back("2:" + pc.cfa);
    };
    Cfg.Comenzi.Anexa2c = [&](TPerCapitol& pc) {
        rulate.push_back("2c:" + pc.cfa);
    };
    Cfg.Comenzi.Import = [&](TConfiguratorLunar& c) {
        rulate.push_back(&c == &Cfg ? "import" : "?");
    };
    anexa.Comanda.Executa();
    anexa2c.Comanda.Executa();
    import.Comanda.Executa();
    // Each handler got the record or the configurator of its own entry: the paragraph for the
    // month entry and the chapter for annex 2c.
    EXPECT_EQ(rulate, (std::vector<std::string>{"2:03-02/51.02.01", "2c:03-02/51.02", "import"}));
    // Clearing the handler brings the error back, so the handler is looked up when the command
    // runs and not when the menu is built.
    Cfg.Comenzi.Import = nullptr;
    EXPECT_EROARE(import.Comanda.Executa(), "Comanda nu este disponibila inca in aceasta versiune");

    // Removing a paragraph only says so.
    auto dialog = std::make_shared<teste::DialogScriptat>();
    // The command shows its message through the dialog of the bank's services, so the scripted one
    // has to be in place before it runs.
    Banca.Servicii->PuneDialog(dialog);
    TUnitate& u = Banca.ListaUnitati[0];
    gaseste("Unitatea U1/Configurare/Sterge paragraf").Comanda.Executa();
    ASSERT_EQ(dialog->Mesaje.size(), 1u);
    EXPECT_EQ(dialog->Mesaje[0].Text, "Elimina clasificatie functionala");
    EXPECT_EQ(dialog->Mesaje[0].Tip, TTipMesaj::Informatie);
    EXPECT_EQ(u.ListaConfig.ByGUID("CONFIG_CF").Config, (std::vector<std::string>{"02/51.02.01"}));
}

TEST(ConfiguratorLunarMeniuNume, MonthNamesAndEntries) {
    const char* nume[] = {"Ianuarie",   "Februarie", "Martie",    "Aprilie",
                          "Mai",        "Iunie",     "Iulie",     "August",
                          "Septembrie", "Octombrie", "Noiembrie", "Decembrie"};
    for (int m = 1; m <= 12; ++m) {
        EXPECT_EQ(NumeLuna(Luna(m)), nume[m - 1]);
    }
    // Each paragraph brings in its chapter, repeated entries appear once, and the result is sorted
    // as text. So 10/65.02.03 alone also gives 10/65.02, while 02/51.0 is too short to have a
    // chapter and stays as it is.
    EXPECT_EQ(IntrariMeniu({"02/51.02.02", "02/51.02", "10/65.02.03", "02/51.02.01", "02/51.0",
                            "02/51.02.02"}),
              (std::vector<std::string>{"02/51.0", "02/51.02", "02/51.02.01", "02/51.02.02",
                                        "10/65.02", "10/65.02.03"}));
    EXPECT_TRUE(IntrariMeniu({}).empty());
}

// ---- configuration states ----

TEST_F(ConfiguratorLunarTabele, TheStateTextFollowsRulesAndTheExcludeFlag) {
    TUnitate& u = AdaugaUnitate("U1", {"02/51.02.01", "02/51.02"});
    TPerCapitol& pc = Cfg.ListaCF.Intrare(&u, Luna(3), "02/51.02.01");
    // The program's rule for 5102 makes the chapter and its paragraph explicit.
    EXPECT_EQ(pc.MascaSituatieCurenta(Luna(3)), "[U1--3---{02/51.02.01x}{02/51.02x}]");
    TPerSituatie& initiala = pc.PerSituatie(Luna(3));
    // The state of the month leads the key; the other months' states follow it.
    EXPECT_EQ(initiala.Masca.rfind("[U1--3---{02/51.02.01x}{02/51.02x}]|[U1--1---", 0), 0u);
    // A new state starts without definitions.
    EXPECT_EQ(initiala.Gui, nullptr);
    // While the text is unchanged the same object comes back.
    EXPECT_EQ(&pc.PerSituatie(Luna(3)), &initiala);

    TElemConfig r;
    // "*" applies to chapters that have no rule of their own; it is the rule seen for November
    // below.
    r.Cap = "*";
    r.Pr1 = 6000;
    r.Pr2 = 4000;
    u.TrimConfig.Add(r);
    // The arrays of months start at 0, so index 2 is March.
    u.FaraLunileAnterioare[2] = true;
    r.Cap = "5102";
    r.Pr1 = 0;
    r.Pr2 = 0;
    r.Pr3 = 10000; // only the third share: still a percentage rule
    u.TrimCOnfigLuna[2].Add(r);
    // The month's chapter rule reaches the paragraph as well.
    EXPECT_EQ(pc.MascaSituatieCurenta(Luna(3)), "[U1--3--x{02/51.02.01%0%0}{02/51.02%0%0}]");
    // November has neither a rule nor a flag of its own, so it takes the general rule, 6000 and
    // 4000.
    EXPECT_EQ(pc.MascaSituatieCurenta(Luna(11)),
              "[U1--11---{02/51.02.01%6000%4000}{02/51.02%6000%4000}]");
    TPerSituatie& noua = pc.PerSituatie(Luna(3));
    EXPECT_NE(&noua, &initiala);
    EXPECT_EQ(pc.Lista.Count(), 2u);

    // Back to the first state: its definitions are still there.
    u.FaraLunileAnterioare[2] = false;
    u.TrimConfig.Clear();
    u.TrimCOnfigLuna[2].Clear();
    EXPECT_EQ(&pc.PerSituatie(Luna(3)), &initiala);
    // Going back does not drop the state made in between; it can still be found by its key.
    EXPECT_EQ(pc.Lista.CuMasca(noua.Masca), &noua);

    // The quarter's annexes read February's rule and the earlier months' flags too.
    u.FaraLunileAnterioare[0] = true;
    TPerSituatie& cuIanuarie = pc.PerSituatie(Luna(3));
    EXPECT_NE(&cuIanuarie, &initiala);
    // Cleared again so that the next check depends on February's rule alone.
    u.FaraLunileAnterioare[0] = false;
    r.Cap = "*";
    r.Pr1 = 5000;
    r.Pr2 = 5000;
    r.Pr3 = 0;
    u.TrimCOnfigLuna[1].Add(r);
    EXPECT_NE(&pc.PerSituatie(Luna(3)), &initiala);
    // The first state, the one with March's rules, the one with January's flag and the one with
    // February's rule.
    EXPECT_EQ(pc.Lista.Count(), 4u);
    EXPECT_EROARE(pc.MascaSituatieCurenta(Luna(0)), "Luna 0 nu este intre 1 si 12");
}

TEST(ConfiguratorLunarTabelGUI, ALineHasOneValuePerColumnAddedBeforeIt) {
    TTabelGUI gui;
    TColoanaTabelGui& c = gui.AdaugaColoana("Denumire", 300, TTipDeDateGui::tgText);
    gui.AdaugaColoana("Luna", 90, TTipDeDateGui::tgCifre, "Plati", "efectuate");
    TLinieTabelGui& l = gui.AdaugaLinie();
    gui.AdaugaColoana("Bifa", 20, TTipDeDateGui::tgIntegerBoolean);
    // The line was made when there were two columns; the third, added later, does not lengthen it.
    EXPECT_EQ(l.Valori, (std::vector<std::string>{"", ""}));
    EXPECT_EQ(gui.AdaugaLinie().Valori.size(), 3u);
    // The reference taken before the other columns were added still names the first column, since
    // each column is held through its own pointer.
    EXPECT_EQ(&c, gui.Coloane[0].get());
    EXPECT_EQ(c.Latime, 300);
    EXPECT_FALSE(c.AllowMultiLine);
    EXPECT_EQ(gui.Coloane[1]->Umbrela1, "Plati");
    EXPECT_EQ(gui.Coloane[1]->Umbrela2, "efectuate");
    EXPECT_EQ(gui.Coloane[1]->TipDeDate, TTipDeDateGui::tgCifre);
    EXPECT_EQ(gui.Linii.size(), 2u);
}

TEST_F(ConfiguratorLunarTabele, AParagraphAddedLaterJoinsItsChapterSums) {
    TUnitate& u = AdaugaUnitate("U1", {"02/51.02.01"});
    Cfg.GenereazaTabele(Banca, u);
    Banca.UnitateImplicita = &u;
    // At this point the chapter has one paragraph and shares its cells, so this amount is seen in
    // both tables.
    CompileazaFormula(Banca, "{100101/LUNA@L/02510201/03@.}", "", false)
        ->SetValue(Currency::DinBrut(10000));
    AdaugaParagraf(u, "02/51.02.02");
    // The second run has to replace the shared cells of the existing chapter tables with sums over
    // both paragraphs.
    Cfg.GenereazaTabele(Banca, u);
    CompileazaFormula(Banca, "{100101/LUNA@L/02510202/03@.}", "", false)
        ->SetValue(Currency::DinBrut(20000));
    PCelula capitol = CompileazaFormula(Banca, "{100101/LUNA@L/025102/03@.}", "", false);
    // 10000 + 20000; if the chapter still shared the first paragraph's cell it would give 10000.
    EXPECT_EQ(capitol->GetValue(), Currency::DinBrut(30000));
    EXPECT_TRUE(capitol->IsReadOnly()); // no longer the single paragraph's own cell
    // The total row of the chapter must follow the new sums too.
    EXPECT_EQ(CompileazaFormula(Banca, "{10/LUNA@L/025102/03@.}", "", false)->GetValue(),
              Currency::DinBrut(30000));
    // The paragraph keeps its amount after the chapter's cells have been replaced.
    EXPECT_EQ(CompileazaFormula(Banca, "{100101/LUNA@L/02510201/03@.}", "", false)->GetValue(),
              Currency::DinBrut(10000));
}
