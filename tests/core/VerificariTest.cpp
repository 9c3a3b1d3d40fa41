// The report checks: each check on a small unit that holds the fault it looks for, with the level
// and the place it is told at; a unit without faults gives nothing.

#include "BancaDeTest.h"

#include "engine/ListaElemConfig.h"
#include "monthly/ConfiguratorLunar.h"
#include "monthly/Document.h"
#include "monthly/Verificari.h"

#include <functional>

using namespace dds;
using namespace dds::test;

namespace {

// The chapter 65.02 has no rule of its own at any level: its paragraphs and the chapter follow
// the same "*" rules whatever level a chapter's rule is looked up at.
constexpr const char* kParagraf = "02/65.02.03";
constexpr const char* kAltParagraf = "02/65.02.04";
constexpr const char* kCapitol = "02/65.02";

std::string Luna2(int luna) {
    return std::string(luna < 10 ? "0" : "") + std::to_string(luna);
}
std::string L(const std::string& x, int luna, const std::string& set = "02650203") {
    return "{" + x + "/LUNA@L/" + set + "/" + Luna2(luna) + "@.}";
}
std::string AN(const std::string& x, const std::string& set = "02650203") {
    return "{" + x + "/AN@A/" + set + "@.}";
}
std::string T(const std::string& x, char litera, int trimestru,
              const std::string& set = "02650203") {
    return "{" + x + "/A2" + std::string(1, litera) + "@T/" + set + "/" +
           std::to_string(trimestru) + "@.}";
}

// A unit U1 reporting on two paragraphs of one chapter, with a report without faults: payments
// within the programme, whole staff numbers, more occupied posts than pensioners.
struct Raport {
    Raport() {
        auto u = std::make_unique<TUnitate>(&Banca);
        u->Cod = "U1";
        u->Denumire = "Unitatea U1";
        u->ListaConfig.ByGUID(kConfigCF).Config = {kAltParagraf, kParagraf};
        U = &Banca.ListaUnitati.Add(std::move(u));
        Doc.Lunar().GenereazaTabele(Banca, *U);
        Banca.UnitateImplicita = U;
        for (int m = 1; m <= 3; ++m) {
            Scrie(L("100101", m), "1000");
            Scrie(L("100101", m, "02650204"), "400");
            Scrie(L("0003", m), "10");
            Scrie(L("0006", m), "2");
        }
        Scrie(AN("100101"), "12000");
        Scrie(AN("100101", "02650204"), "6000");
    }

    void Scrie(const std::string& ref, const char* lei) {
        CompileazaFormula(Banca, ref, ref, false)->SetValue(*CitesteZecimal(lei));
    }
    // Every month of the unit is entered explicitly; the other paragraph's split is typed.
    void Explicit() {
        U->TrimConfig.Add(TElemConfig{"*", 0, 0, 0});
        Scrie(T("100101", 'B', 1, "02650204"), "1200");
    }

    std::vector<TConstatare> Verifica(int luna) {
        return VerificaRaportul(Doc.Lunar(), *U, Luna(luna));
    }

    TDocument Doc;
    TBancaDeDate& Banca = Doc.Banca();
    TUnitate* U = nullptr;
};

std::string Descrie(const std::vector<TConstatare>& cs) {
    std::string r;
    for (const TConstatare& c : cs) {
        r += std::string(TextNivelConstatare(c.Nivel)) + " " + c.Verificare + " " + c.Item +
             " anexa " + CodAnexa(c.Anexa) + " rand " + c.Rand + " [" + c.NumeColoana + "]\n";
    }
    return r;
}

TEST(Verificari, AReportWithoutFaultsGivesNothing) {
    Raport r;
    for (const int luna : {1, 2, 3}) {
        EXPECT_EQ(Descrie(r.Verifica(luna)), "") << "luna " << luna;
    }
    r.Explicit();
    r.Scrie(T("100101", 'A', 1), "1000");
    r.Scrie(T("100101", 'B', 1), "2000");
    EXPECT_EQ(Descrie(r.Verifica(3)), "");
}

// Each planted fault is found once, at the cell the user goes to, with its level and figures.
TEST(Verificari, EachPlantedFaultIsFoundWithItsLevelAndPlace) {
    struct Caz {
        const char* Nume;
        std::function<void(Raport&)> Planteaza;
        int Luna;
        std::string Asteptat; // as Descrie writes the findings
        std::vector<std::pair<std::string, const char*>> Sume;
    };
    const std::string luna2 = "[plati in luna pentru care se face raportarea]";
    const std::string cumulat = "[Plati cumulate efectuate]";
    const Caz cazuri[] = {
        {"staff number not whole",
         [](Raport& t) { t.Scrie(L("0003", 2), "9.5"); },
         2,
         "eroare personal-neintreg 02/65.02.03 anexa 2 rand 81 " + luna2,
         {{"plati in luna pentru care se face raportarea", "9.5"}}},
        {"pensioners above occupied posts",
         [](Raport& t) { t.Scrie(L("0006", 2), "11"); },
         2,
         "eroare ocupate-sub-cumul 02/65.02.03 anexa 2 rand 81 " + luna2,
         {{"rand 81", "10"}, {"rand 85", "11"}}},
        {"categories above the payments",
         [](Raport& t) {
             t.Explicit();
             t.Scrie(T("100101", 'A', 1), "2000");
             t.Scrie(T("100101", 'B', 1), "1500");
         },
         3,
         "eroare categorii-peste-total 02/65.02.03 anexa 2c rand 03 " + cumulat,
         {{"Total plati", "3000"},
          {"Anexa 2a", "2000"},
          {"Anexa 2b", "1500"},
          {"Anexa 2c", "-500"}}},
        {"category posts above the posts",
         [](Raport& t) {
             t.Scrie(T("0003", 'A', 1), "8");
             t.Scrie(T("0003", 'B', 1), "4");
         },
         // The other personnel then also holds fewer posts than pensioners.
         3,
         "eroare ocupate-sub-cumul 02/65.02.03 anexa 2c rand 81 " + cumulat +
             "\neroare categorii-peste-total 02/65.02.03 anexa 2c rand 81 " + cumulat,
         {{"plati in luna pentru care se face raportarea", "10"},
          {"Anexa 2a", "8"},
          {"Anexa 2b", "4"},
          {"Anexa 2c", "-2"}}},
        {"payments above the programme",
         [](Raport& t) { t.Scrie(AN("100101"), "2500"); },
         3,
         "avertisment plati-peste-program 02/65.02.03 anexa 2 rand 03 [Total plati]",
         {{"Total plati", "3000"}, {"program anual", "2500"}, {"depasire", "500"}}},
        {"payments without a programme",
         [](Raport& t) { t.Scrie(AN("100101"), "0"); },
         2,
         "avertisment fara-program 02/65.02.03 anexa 2 rand 03 [Total plati]",
         {{"Total plati", "2000"}, {"program anual", "0"}}},
        {"negative payment of the month",
         [](Raport& t) { t.Scrie(L("100103", 2), "-50"); },
         2,
         "avertisment plata-negativa 02/65.02.03 anexa 2 rand 05 " + luna2,
         {{"plati in luna pentru care se face raportarea", "-50"}}},
        {"explicit split not entered",
         [](Raport& t) { t.Explicit(); },
         3,
         "avertisment impartire-neintrodusa 02/65.02.03 anexa 2a rand 03 " + cumulat,
         {{"Total plati", "3000"}, {"Anexa 2a", "0"}, {"Anexa 2b", "0"}}},
    };
    for (const Caz& caz : cazuri) {
        SCOPED_TRACE(caz.Nume);
        // Each case on a report without faults of its own.
        Raport r;
        caz.Planteaza(r);
        const std::vector<TConstatare> cs = r.Verifica(caz.Luna);
        ASSERT_EQ(Descrie(cs), caz.Asteptat + "\n");
        // The figures of the finding the case is about: the last one.
        const TConstatare& c = cs.back();
        EXPECT_EQ(c.Unitate, "U1");
        ASSERT_EQ(c.Sume.size(), caz.Sume.size());
        for (std::size_t i = 0; i < c.Sume.size(); ++i) {
            EXPECT_EQ(c.Sume[i].Nume, caz.Sume[i].first);
            EXPECT_EQ(c.Sume[i].Valoare, *CitesteZecimal(caz.Sume[i].second)) << c.Sume[i].Nume;
        }
        EXPECT_FALSE(c.Text.empty());
    }
}

TEST(Verificari, TheSplitsRoundingIsNoFaultAndAPercentageSplitIsEntered) {
    // 2a and 2b half a leu above the payments: the rounding of a split, not a fault.
    Raport r;
    r.Explicit();
    r.Scrie(T("100101", 'A', 1), "2000.5");
    r.Scrie(T("100101", 'B', 1), "1000");
    EXPECT_EQ(Descrie(r.Verifica(3)), "");
    // With nothing typed and a percentage rule the program splits the payments itself.
    Raport procentual;
    procentual.U->TrimConfig.Add(TElemConfig{"*", 6000, 4000, 0});
    EXPECT_EQ(Descrie(procentual.Verifica(3)), "");
}

TEST(Verificari, AChapterThatDoesNotAddUpIsToldWhereItDiffers) {
    Raport r;
    TValoriUnitate valori = CulegeValori(r.Doc.Lunar(), *r.U, Luna(3));
    EXPECT_EQ(Descrie(VerificaValori(valori)), "");
    ASSERT_EQ(valori.Iteme.size(), 3U);
    TValoriItem& capitol = valori.Iteme[0];
    ASSERT_EQ(capitol.Item, kCapitol);
    ASSERT_TRUE(capitol.Capitol);
    // The chapter's 2b of 10.01.01 one leu off, with its totals 10.01 and 10 following it: the
    // fault is told on 10.01.01 alone, with the paragraphs' figures.
    TValoriAnexa& b = capitol.Anexe[2];
    ASSERT_EQ(b.Anexa, TTipAnexa::Anexa2b);
    for (int j : {0, 1, 2}) {
        *b.Valori[static_cast<std::size_t>(j)][5] += Currency::DinUnitati(1);
    }
    const std::vector<TConstatare> cs = VerificaValori(valori);
    ASSERT_EQ(Descrie(cs),
              "eroare capitol-diferit 02/65.02 anexa 2b rand 03 [Plati cumulate efectuate]\n");
    ASSERT_EQ(cs[0].Sume.size(), 4U);
    EXPECT_EQ(cs[0].Sume[0].Nume, "capitol");
    EXPECT_EQ(cs[0].Sume[0].Valoare, *CitesteZecimal("4201"));
    EXPECT_EQ(cs[0].Sume[1].Nume, kAltParagraf);
    EXPECT_EQ(cs[0].Sume[1].Valoare, *CitesteZecimal("1200"));
    EXPECT_EQ(cs[0].Sume[2].Nume, kParagraf);
    EXPECT_EQ(cs[0].Sume[2].Valoare, *CitesteZecimal("3000"));
    EXPECT_EQ(cs[0].Sume[3].Nume, "suma paragrafelor");
    EXPECT_EQ(cs[0].Sume[3].Valoare, *CitesteZecimal("4200"));
    EXPECT_EQ(cs[0].Linie, 2);
    EXPECT_EQ(cs[0].Coloana, 5);
}

TEST(Verificari, EveryUnitIsCheckedAndTheCurrentUnitStays) {
    Raport r;
    TBancaDeDate& Banca = r.Banca;
    auto u = std::make_unique<TUnitate>(&Banca);
    u->Cod = "U2";
    u->Denumire = "Unitatea U2";
    u->ListaConfig.ByGUID(kConfigCF).Config = {kParagraf};
    TUnitate& u2 = Banca.ListaUnitati.Add(std::move(u));
    r.Doc.Lunar().GenereazaTabele(Banca, u2);
    CompileazaFormula(Banca, "{100101/LUNA@L/02650203/02@U2}", "", false)
        ->SetValue(Currency::DinBrut(-kUnitateCurrency));
    r.Scrie(L("0003", 2), "10.25");
    const std::vector<TConstatare> cs = VerificaRaportul(r.Doc.Lunar(), Banca, Luna(2));
    ASSERT_EQ(cs.size(), 2U) << Descrie(cs);
    EXPECT_EQ(cs[0].Unitate, "U1");
    EXPECT_EQ(cs[0].Verificare, "personal-neintreg");
    EXPECT_EQ(cs[1].Unitate, "U2");
    EXPECT_EQ(cs[1].Verificare, "plata-negativa");
    EXPECT_EQ(NumarErori(cs), 1U);
    EXPECT_EQ(NumarAvertismente(cs), 1U);
    EXPECT_EQ(Banca.UnitateImplicita, r.U);
}

TEST(Verificari, TheQuestionSaysHowManyErrors) {
    EXPECT_EQ(IntrebareErori(1).rfind("Verificarea raportului a gasit o eroare.", 0), 0U);
    EXPECT_EQ(IntrebareErori(3).rfind("Verificarea raportului a gasit 3 erori.", 0), 0U);
}

} // namespace
