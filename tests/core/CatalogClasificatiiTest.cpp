// The synchronisation with the classification provider and the catalogue built from it, over a
// fake provider made of plain data.

#include "classifications/CatalogClasificatii.h"
#include "BancaDeTest.h"
#include "DialogScriptat.h"
#include "classifications/BibliotecaClasificatii.h"
#include "classifications/FurnizorClasificatii.h"
#include "classifications/ObiectInterfata.h"
#include "classifications/SincronizareClasificatii.h"
#include "monthly/ConfiguratorLunar.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

using namespace dds;
using ::testing::ElementsAre;

namespace {

// ===== the fake provider =====

struct NodF {
    // Passed through to the reader as it is, so a test can use an unknown letter such as X to
    // provoke the error.
    std::string fel; // "G", "P", "C"
    std::string simbol;
    std::vector<NodF> sub = {};
};

// Revenue lines form a flat list. A formula of * takes the C lines as components, and another line
// can name this one by its gid: +G1 refers to the line whose gid is G1.
struct NodV {
    std::string fel; // "G", "SG", "C"
    std::string simbol;
    std::string formula = "";
    std::string gid = "";
    int sectiunea = 0;
};

// The letter decides which interface the fake node answers to. The children give a line its
// formula, except for a group, which brings its own in formula.
struct NodE {
    char fel; // 'G' group, 'T' title, 'A' article, 'L' alineat, '?' none of them
    std::string simbol;
    int sectiunea = 0;
    std::string formula = "";
    std::vector<NodE> sub = {};
};

struct SursaF {
    std::string cod;
    std::string descriere;
    std::vector<NodF> functionale = {};
    std::vector<NodV> venituri = {};
};

// With areAnul false the provider returns a null configuration for the year, whatever else is set
// here.
struct DateFurnizor {
    std::vector<SursaF> surse;
    std::vector<NodE> economice = {};
    bool areAnul = true;
};

// Derives the name from the provider's symbol, so a test can tell where a line came from even
// after its symbol is translated: 51.1A gives N51.1A. An empty symbol gives just N.
std::string Nume(const std::string& simbol) {
    return "N" + simbol;
}

class ListaF : public TObiectInterfata<IListaFunctionala> {
public:
    explicit ListaF(std::vector<NodF> n) : FN(std::move(n)) {}
    std::int32_t Numar() override { return static_cast<std::int32_t>(FN.size()); }
    // Each call makes a new object and hands its first reference to the caller, as do the other
    // lists and Sub methods here that return a new object.
    INodFunctional* Element(std::int32_t i) override;

private:
    std::vector<NodF> FN;
};

class NodFFals : public TObiectInterfata<INodFunctional> {
public:
    // FNume is built from FN.simbol because n has already been moved from. This relies on FN being
    // declared before FNume, as members are initialised in the order of declaration.
    explicit NodFFals(NodF n) : FN(std::move(n)), FNume(Nume(FN.simbol)) {}
    // The texts returned point into the node's own strings, so they are valid only while the node
    // lives.
    const char* Fel() override { return FN.fel.c_str(); }
    const char* Simbol() override { return FN.simbol.c_str(); }
    const char* Denumire() override { return FNume.c_str(); }
    // Functional lines bring no formula of their own; the synchronisation makes it from the
    // children.
    const char* Formula() override { return ""; }
    std::int32_t DispareAn() override { return 0; }
    IListaFunctionala* Sub() override { return new ListaF(FN.sub); }

private:
    NodF FN;
    std::string FNume;
};

// Defined after NodFFals because the two classes create each other: a list makes nodes and a node
// makes the list of its children. A bad index, negative ones included, makes at() throw
// std::out_of_range.
INodFunctional* ListaF::Element(std::int32_t i) {
    return new NodFFals(FN.at(static_cast<std::size_t>(i)));
}

class NodVFals : public TObiectInterfata<INodVenit> {
public:
    explicit NodVFals(NodV n) : FN(std::move(n)), FNume(Nume(FN.simbol)) {}
    const char* Fel() override { return FN.fel.c_str(); }
    const char* Simbol() override { return FN.simbol.c_str(); }
    const char* Denumire() override { return FNume.c_str(); }
    const char* Formula() override { return FN.formula.c_str(); }
    const char* Gid() override { return FN.gid.c_str(); }
    const char* Cont() override { return ""; }
    const char* SimbolAlternativ() override { return ""; }
    std::int32_t DispareAn() override { return 0; }
    // Null, not an empty list: the reader has to accept a revenue line that has no list of
    // children.
    IListaVenituri* Sub() override { return nullptr; }
    std::int32_t Sectiunea() override { return FN.sectiunea; }

private:
    NodV FN;
    std::string FNume;
};

class ListaV : public TObiectInterfata<IListaVenituri> {
public:
    explicit ListaV(std::vector<NodV> n) : FN(std::move(n)) {}
    INodVenit* Element(std::int32_t i) override {
        return new NodVFals(FN.at(static_cast<std::size_t>(i)));
    }
    std::int32_t Numar() override { return static_cast<std::int32_t>(FN.size()); }

private:
    std::vector<NodV> FN;
};

class ListaE : public TObiectInterfata<IListaBazaCE, IListaBazaCE> {
public:
    explicit ListaE(std::vector<NodE> n) : FN(std::move(n)) {}
    std::int32_t Numar() override { return static_cast<std::int32_t>(FN.size()); }
    INodEconomic* Element(std::int32_t i) override;

private:
    std::vector<NodE> FN;
};

template <typename I, typename... Id> class NodEFals : public TObiectInterfata<I, Id...> {
public:
    explicit NodEFals(NodE n) : FN(std::move(n)), FNume(Nume(FN.simbol)) {}
    const char* Simbol() override { return FN.simbol.c_str(); }
    const char* Denumire() override { return FNume.c_str(); }
    IListaBazaCE* Sub() override { return new ListaE(FN.sub); }
    std::int32_t Sectiunea() override { return FN.sectiunea; }
    std::int32_t DispareAn() override { return 0; }

protected:
    NodE FN;
    std::string FNume;
};

// The group is the one economic kind with a formula text of its own, such as +10-20.
struct Grup : NodEFals<INodEconomicGrup, INodEconomicGrup> {
    using NodEFals::NodEFals;
    const char* Formula() override { return FN.formula.c_str(); }
};
struct Titlu : NodEFals<INodEconomicTitlu, INodEconomicTitlu> {
    using NodEFals::NodEFals;
    const char* CodTitlu() override { return ""; }
    IListaTexteClasificatii* OkArticol() override { return nullptr; }
};
struct Articol : NodEFals<INodEconomicArticol, INodEconomicArticol> {
    using NodEFals::NodEFals;
    const char* CodArticol() override { return ""; }
};
struct Alineat : NodEFals<INodEconomicAlineat, INodEconomicAlineat> {
    using NodEFals::NodEFals;
    const char* CodAlineat() override { return ""; }
};
// An economic node of a kind the program does not know.
struct Necunoscut : NodEFals<INodEconomic> {
    using NodEFals::NodEFals;
};

// A letter without a case gives a Necunoscut, which the synchronisation must refuse with an error
// instead of skipping.
INodEconomic* ListaE::Element(std::int32_t i) {
    const NodE& n = FN.at(static_cast<std::size_t>(i));
    switch (n.fel) {
    case 'G':
        return new Grup(n);
    case 'T':
        return new Titlu(n);
    case 'A':
        return new Articol(n);
    case 'L':
        return new Alineat(n);
    default:
        return new Necunoscut(n);
    }
}

class SursaFalsa : public TObiectInterfata<IAccesLaSursaDeFinantare, IAccesLaSursaDeFinantare> {
public:
    explicit SursaFalsa(SursaF s) : FS(std::move(s)) {}
    // The source code that the tests see comes from here; cod() stays empty, so a reader that used
    // it instead would fail the tests.
    const char* analitic_sursa() override { return FS.cod.c_str(); }
    const char* deschidere_credite() override { return ""; }
    const char* cont_casa() override { return ""; }
    const char* cont_banca() override { return ""; }
    const char* cont_cheltuieli() override { return ""; }
    const char* descriere() override { return FS.descriere.c_str(); }
    const char* cod() override { return ""; }
    const char* simtotal() override { return ""; }
    const char* debitori_venituri() override { return ""; }
    IListaFunctionala* ListaFunctionala() override { return new ListaF(FS.functionale); }
    IListaVenituri* ListaVenituri() override { return new ListaV(FS.venituri); }
    IListaTexteClasificatii* ClasificatiiImportante() override { return nullptr; }

private:
    SursaF FS;
};

class ListaSurse : public TObiectInterfata<IListaSurseDeFinantare> {
public:
    explicit ListaSurse(std::vector<SursaF> s) : FS(std::move(s)) {}
    std::int32_t Numar() override { return static_cast<std::int32_t>(FS.size()); }
    IAccesLaSursaDeFinantare* Element(std::int32_t i) override {
        return new SursaFalsa(FS.at(static_cast<std::size_t>(i)));
    }

private:
    std::vector<SursaF> FS;
};

class Configuratie : public TObiectInterfata<IConfiguratieAn> {
public:
    // Keeps a copy of the data. A test may change the provider's Date after a read, and the change
    // shows in the next configuration asked for.
    explicit Configuratie(const DateFurnizor& d) : FD(d) {}
    IListaBazaCE* ListaBazaCE() override { return new ListaE(FD.economice); }
    IListaSurseDeFinantare* SurseDeFinantare() override { return new ListaSurse(FD.surse); }

private:
    DateFurnizor FD;
};

using V3 = IAccesLaConfigurareClasificatii_V3;

class FurnizorFals : public TObiectInterfata<V3, V3, IAccesLaConfigurareClasificatii_V2,
                                             IAccesLaConfigurareClasificatii> {
public:
    explicit FurnizorFals(DateFurnizor d) : Date(std::move(d)) {}
    // The year is recorded before the answer is chosen, so a refused request is counted too.
    IConfiguratieAn* ConfiguratiePeAn(std::int32_t an) override {
        Ani.push_back(an);
        return Date.areAnul ? new Configuratie(Date) : nullptr;
    }
    void PregatesteCitirea() override { ++Pregatiri; }
    void AdaugaTag(const char* tag) override { Taguri.emplace_back(tag); }

    // These fields are public so that a test can change the data between two reads and then count
    // the reads: one more in Pregatiri and in Ani means the provider was asked again.
    DateFurnizor Date;
    std::vector<int> Ani;
    int Pregatiri = 0;
    std::vector<std::string> Taguri;
};

// An object that answers to nothing but INecunoscut.
class Strain : public TObiectInterfata<INecunoscut> {};

// ===== fixtures =====

// Each test installs its own fake provider; nothing read from it outlives the test.
class Clasificatii : public teste::CuDialog {
protected:
    // Adopta takes over the object's first reference, so the test must not release it. The
    // returned reference is for use until the next Instaleaza, which replaces this provider.
    FurnizorFals& Instaleaza(DateFurnizor d) {
        auto* f = new FurnizorFals(std::move(d));
        Furnizor.Pune(RefInterfata<V3>::Adopta(f));
        return *f;
    }

    TFurnizorClasificatii Furnizor;
};

// One callback of the synchronisation, flattened so that whole runs can be compared. A source
// keeps its description in simbol, and sources and functional lines leave sectiunea at 0.
struct Apel {
    std::string tip; // S source, F functional, V revenue, E economic
    std::string cod;
    std::string simbol;
    std::string formula;
    int sectiunea = 0;
    bool operator==(const Apel&) const = default;
};

// Lets a failed comparison print the calls in readable form.
std::ostream& operator<<(std::ostream& os, const Apel& a) {
    return os << a.tip << "(" << a.cod << ", " << a.simbol << ", " << a.formula << ", "
              << a.sectiunea << ")";
}

// Runs the synchronisation and returns its callbacks in the order they came. The functions are
// passed as economic, revenue, functional, source, but the calls arrive the other way: each source
// with its functional and revenue lines, and the economic lines at the end.
std::vector<Apel> Sincronizeaza(TFurnizorClasificatii& furnizor, IDialog& dialog) {
    std::vector<Apel> r;
    SincronizeazaClasificatiile(
        furnizor, dialog,
        [&](const std::string& s, const std::string&, std::int32_t sec, const std::string& f) {
            r.push_back({"E", "", s, f, sec});
        },
        [&](const std::string& c, const std::string& s, std::int32_t sec, const std::string& f,
            const std::string&) {
            r.push_back({"V", c, s, f, sec});
        },
        [&](const std::string& c, const std::string& s, const std::string& f,
            const std::string& n) {
            // A symbol starting with 9876 was generated for a line that had none, so its name was
            // made from the empty text and is just N.
            EXPECT_EQ(n, Nume(s.starts_with("9876") ? "" : s));
            r.push_back({"F", c, s, f});
        },
        [&](const std::string& c, const std::string& d) {
            r.push_back({"S", c, d, ""});
        });
    return r;
}

// A functional tree of a budget: group, part, chapter, subchapter, paragraph.
std::vector<NodF> Functionale(const std::string& b) {
    return {{"G",
             "",
             {{"P",
               "50." + b,
               {{"C", "51." + b, {{"C", "51." + b + ".01", {{"C", "51." + b + ".01.03"}}}}},
                {"C", "55." + b}}}}}};
}

// Takes rules such as "1A -> 05, 06;", a provider code on the left and the symbols it becomes on
// the right.
TMapareBugetDDS Mapare(const std::string& fisier) {
    return TMapareBugetDDS(TFisierMapareBugetDDSParserAbstractParser::QuickParseText(fisier));
}

std::vector<std::string> Surse(const TClasificatiiBuget& c) {
    std::vector<std::string> r;
    for (std::size_t i = 0; i < c.SF.Count(); ++i) {
        r.push_back(c.SF[i].Simbol);
    }
    return r;
}

std::vector<std::string> Simboluri(const TSursaDeFinantare& s) {
    std::vector<std::string> r;
    for (const auto& l : s.CF) {
        r.push_back(l->Simbol);
    }
    return r;
}

// ===== order of the sources =====

TEST(NumarOrdineSursa, FollowsTheTableThenTheIntegerPlusTen) {
    // The codes that get 1 to 9 come from the table; the others get their integer plus 10, so 05
    // gives 15 and -5 gives 5. Text that is no integer, or one too large, gets 30, the same place
    // as 20.
    const std::vector<std::pair<std::string, int>> cazuri = {
        {"02", 1},   {"2", 1},    {"01", 2},  {"11", 3}, {"10", 4},  {"07", 5},
        {"06", 6},   {"15", 7},   {"08", 8},  {"03", 9}, {"05", 15}, {"20", 30},
        {"90", 100}, {"91", 101}, {"0A", 30}, {"", 30},  {"-5", 5},  {"99999999999999999999", 30}};
    for (const auto& [cod, ordine] : cazuri) {
        EXPECT_EQ(NumarOrdineSursa(cod), ordine) << cod;
    }
}

TEST_F(Clasificatii, SourcesAreReadInOrderOfTheirTranslatedCodeAndThoseAbove100LeftOut) {
    Instaleaza({{{"10", "d10"}, {"95", "d95"}, {"A1", "dA1"}, {"2A", "d2A"}, {"01", "d01"}}});
    std::vector<std::string> surse;
    for (const Apel& a : Sincronizeaza(Furnizor, *D)) {
        if (a.tip == "S") {
            surse.push_back(a.cod);
        }
    }
    // 2A takes the place of 02, which is 1, then come 01 with 2, 10 with 4 and A1 with 30. 95
    // would get 105 and is dropped. The codes reported are still the provider's own, hence 2A and
    // not 02.
    EXPECT_THAT(surse, ElementsAre("2A", "01", "10", "A1"));
}

// ===== symbols and formula texts =====

TEST_F(Clasificatii, ReportsEveryLineWithItsFormulaAndGeneratesTheMissingSymbols) {
    // The unnamed functional group becomes 98761 plus the source, 9876102, and its formula adds
    // its direct children without dots. In the revenue list * turns into +0102 and the line gets
    // 98762 plus the source, 9876202. The last revenue line cannot have the same symbol, so it
    // takes the first counter value, 98761000, and its +G1 resolves to +9876202.
    DateFurnizor d{
        {{"02",
          "Buget local \xBA",
          Functionale("02"),
          {{"G", "", "*", "G1", 0}, {"C", "01.02", "", "", 2}, {"G", "", "+G1", "", 0}}}},
        {{'G', "", 0, "+10-20"},
         {'T', "10", 0, "", {{'A', "10.01", 0, "", {{'L', "10.01.01", 1}}}, {'L', ""}}},
         {'L', "", 2}}};
    // On the economic side the group keeps its own formula and gets 98763. Title 10 has an article
    // and an unnamed line, hence +10.01+ with nothing after the second sign, and a line without
    // children has a bare +. The unnamed lines continue the counter that the revenue line started:
    // 98761001, then 98761002.
    FurnizorFals& f = Instaleaza(d);
    std::string descriere;
    // Empty functions are accepted for the kinds of line a caller does not need.
    SincronizeazaClasificatiile(Furnizor, *D, {}, {}, {},
                                [&](const std::string&, const std::string& t) { descriere = t; });
    EXPECT_EQ(descriere, "Buget local \xC5\x9F"); // s with cedilla, from Windows-1250
    Furnizor.Sincronizate().reset();

    EXPECT_THAT(
        Sincronizeaza(Furnizor, *D),
        ElementsAre(Apel{"S", "02", "Buget local \xC5\x9F", ""},
                    Apel{"F", "02", "9876102", "+5002"}, Apel{"F", "02", "50.02", "+5102+5502"},
                    Apel{"F", "02", "51.02", "+510201"}, Apel{"F", "02", "51.02.01", "+51020103"},
                    Apel{"F", "02", "51.02.01.03", ""}, Apel{"F", "02", "55.02", ""},
                    Apel{"V", "02", "9876202", "+0102", 0}, Apel{"V", "02", "01.02", "", 2},
                    Apel{"V", "02", "98761000", "+9876202", 0}, Apel{"E", "", "98763", "+10-20", 0},
                    Apel{"E", "", "10", "+10.01+", 0}, Apel{"E", "", "10.01", "+10.01.01", 0},
                    Apel{"E", "", "10.01.01", "+", 1}, Apel{"E", "", "98761001", "+", 0},
                    Apel{"E", "", "98761002", "+", 2}));
    // Two reads, because the reset above dropped the stored result; without it the second run
    // would have been answered from memory.
    EXPECT_EQ(f.Pregatiri, 2);
    EXPECT_THAT(f.Ani, ElementsAre(kAnClasificatii, kAnClasificatii));
}

TEST_F(Clasificatii, ASecondCallReadsNothingAndKeepsTheGeneratedFunctionalSymbols) {
    FurnizorFals& f =
        Instaleaza({{{"02", "d", Functionale("02"), {{"G", "", "*", "G1"}, {"G", "", "*", "G2"}}}},
                    {{'L', "10"}, {'L', ""}}});
    // The first * line takes 9876202 and the second 98761000, so on this run the unnamed economic
    // line is left with 98761001.
    const std::vector<Apel> prima = Sincronizeaza(Furnizor, *D);
    const std::vector<Apel> aDoua = Sincronizeaza(Furnizor, *D);
    EXPECT_EQ(f.Pregatiri, 1);
    EXPECT_EQ(f.Ani.size(), 1u);
    ASSERT_EQ(prima.size(), aDoua.size());
    for (std::size_t i = 0; i < prima.size(); ++i) {
        if (prima[i].tip != "E") {
            EXPECT_EQ(prima[i], aDoua[i]);
        }
    }
    // Economic symbols are made anew: the second time the counter is not used up by the revenue
    // line, which keeps the symbol it got.
    EXPECT_EQ(prima[prima.size() - 3].simbol, "98761000");
    EXPECT_EQ(prima.back().simbol, "98761001");
    EXPECT_EQ(aDoua.back().simbol, "98761000");
    EXPECT_EQ(aDoua.back().simbol, "98761000");
}

// The kind X is refused in the middle of the read. The next call must not find a half-filled
// result, so it goes back to the provider, and the failed attempt still counts as one of the two
// preparations.
TEST_F(Clasificatii, AFailedReadKeepsNothingAndTheNextCallReadsAgain) {
    DateFurnizor d{{{"02", "d", {{"X", "1"}}}}};
    FurnizorFals& f = Instaleaza(d);
    EXPECT_EROARE(Sincronizeaza(Furnizor, *D),
                  "Nu cunosc tipul liniei de clasificatie functionala venita din DLL");
    f.Date.surse[0].functionale = Functionale("02");
    // Seven calls: the source and the six lines of Functionale.
    EXPECT_EQ(Sincronizeaza(Furnizor, *D).size(), 7u);
    EXPECT_EQ(f.Pregatiri, 2);

    f.Date.economice = {{'?', "10"}};
    // The previous read succeeded and was stored, so it has to be dropped for the new economic
    // data to be seen.
    Furnizor.Sincronizate().reset();
    EXPECT_EROARE(Sincronizeaza(Furnizor, *D), "Nu cunosc tipul interfeti");
}

// The null configuration becomes an error that names the year, not an empty catalogue.
TEST_F(Clasificatii, AProviderWithoutTheYearFails) {
    DateFurnizor d{{}};
    d.areAnul = false;
    Instaleaza(d);
    EXPECT_EROARE(Sincronizeaza(Furnizor, *D),
                  "Biblioteca de clasificatii nu are clasificatiile anului 2017");
}

TEST_F(Clasificatii, AnotherProviderIsReadAgain) {
    Instaleaza({{{"02", "d", Functionale("02")}}});
    Sincronizeaza(Furnizor, *D);
    // No reset is needed here: replacing the provider is enough to make the stored result of the
    // first one unusable.
    FurnizorFals& alt = Instaleaza({{{"10", "d", Functionale("10")}}});
    EXPECT_EQ(Sincronizeaza(Furnizor, *D)[0], (Apel{"S", "10", "d", ""}));
    EXPECT_EQ(alt.Pregatiri, 1);
}

// ===== binding the provider =====

int gApeluriGetImp = 0;
// GetImpFals takes no arguments, so the test tells it through this global what to return. The
// global holds no reference of its own.
INecunoscut* gObiectGetImp = nullptr;

INecunoscut* GetImpFals() {
    ++gApeluriGetImp;
    if (gObiectGetImp != nullptr) {
        // Each caller gets a reference of its own, which leaves the test's reference intact for
        // its final Release.
        gObiectGetImp->AddRef();
    }
    return gObiectGetImp;
}

// A null object and an object without the V3 interface give the same error. The test keeps its
// reference to the object during the attempt and releases it afterwards.
TEST(LeagaFurnizor, TheObjectMustAnswerToTheV3Interface) {
    gApeluriGetImp = 0;
    for (INecunoscut* obiect :
         {static_cast<INecunoscut*>(nullptr), static_cast<INecunoscut*>(new Strain)}) {
        gObiectGetImp = obiect;
        EXPECT_EROARE(LeagaFurnizor(GetImpFals), "Nu functioneaza legatura cu DLL-ul");
        if (obiect != nullptr) {
            obiect->Release();
        }
    }
    auto* furnizor = new FurnizorFals(DateFurnizor{});
    gObiectGetImp = static_cast<V3*>(furnizor);
    // Set to zero again so that the count below covers just the successful binding, in which the
    // function is called twice.
    gApeluriGetImp = 0;
    const auto acces = LeagaFurnizor(GetImpFals);
    // The binding hands back the very object of the provider, not a wrapper, so the tag added
    // through it can be read from furnizor.
    EXPECT_EQ(acces.get(), static_cast<V3*>(furnizor));
    EXPECT_EQ(gApeluriGetImp, 2);
    acces->AdaugaTag("ANUL 2017");
    EXPECT_THAT(furnizor->Taguri, ElementsAre("ANUL 2017"));
    // Cleared before the release so that the global does not keep a pointer the test no longer
    // owns.
    gObiectGetImp = nullptr;
    furnizor->Release();
}

// ===== the catalogue =====

TEST_F(Clasificatii, ASourceMappedToTwoSymbolsIsListedOncePerSymbolWithItsLinesTranslated) {
    // The rule sends 1A to both 05 and 06, so each gets its own full set of lines with the code
    // replaced inside the symbols and formulas: 51.1A.01 becomes 51.05.01 in one and 51.06.01 in
    // the other.
    Instaleaza(
        {{{"1A", "Buget vechi", Functionale("1A")}, {"77", "Necunoscuta", Functionale("77")}}});
    TMapareBugetDDS mapare = Mapare("1A -> 05, 06;");
    const TClasificatiiBuget c(Furnizor, *D, mapare);
    EXPECT_THAT(Surse(c), ElementsAre("05", "06")); // 77 maps to nothing
    const TSursaDeFinantare& s5 = *c.SF.FindSim("05");
    EXPECT_EQ(s5.Denumire, "Buget vechi");
    EXPECT_THAT(Simboluri(s5),
                ElementsAre("9876105", "50.05", "51.05", "51.05.01", "51.05.01.03", "55.05"));
    EXPECT_THAT(s5.CF[0]->ListaPlus, ElementsAre("5005"));
    EXPECT_THAT(s5.CF[1]->ListaPlus, ElementsAre("5105", "5505"));
    EXPECT_THAT(Simboluri(*c.SF.FindSim("06")),
                ElementsAre("9876106", "50.06", "51.06", "51.06.01", "51.06.01.03", "55.06"));

    // ElementeSursa gives the lines without components, here two of the six. Their names still
    // contain 1A, because translation changes the symbols and not the provider's texts.
    std::vector<std::string> frunze;
    for (const TElem& e : ElementeSursa(s5)) {
        EXPECT_TRUE(e.Ok);
        frunze.push_back(TextElement(e.Clasif, e.Denumire));
    }
    EXPECT_THAT(frunze, ElementsAre("51.05.01.03: N51.1A.01.03", "55.05: N55.1A"));
}

TEST_F(Clasificatii, TwoCodesOfOneSourceShareItsLinesWithoutDuplicates) {
    std::vector<NodF> f2a = Functionale("2A");
    // This chapter exists in the tree of 2A alone, so finding 56.02 in the result shows that the
    // lines of the two codes are united and not replaced.
    f2a[0].sub[0].sub.push_back({"C", "56.2A"});
    Instaleaza({{{"2A", "Buget 2A", f2a}, {"02", "Buget 02", Functionale("02")}}});
    // Even with an empty mapping 2A becomes 02, so both codes end up in one source. The
    // description stays that of 2A, which the provider lists first.
    TMapareBugetDDS mapare;
    const TClasificatiiBuget c(Furnizor, *D, mapare);
    ASSERT_THAT(Surse(c), ElementsAre("02"));
    EXPECT_EQ(c.SF[0].Denumire, "Buget 2A");
    EXPECT_THAT(Simboluri(c.SF[0]), ElementsAre("9876102", "50.02", "51.02", "51.02.01",
                                                "51.02.01.03", "55.02", "56.02"));
}

// Digits sort before letters, and a1 comes before A1 although it was added later. The search
// ignores dots and case, so b.0 finds B0, and an unknown symbol gives null.
TEST(ListaSurseDeFinantare, SortsDigitsFirstThenAsTheAlphabetAndFindsByNormalisedSymbol) {
    TListaSurseDeFinantare l;
    for (const char* s : {"10", "A1", "01", "a1", "B0", "02"}) {
        auto sf = std::make_unique<TSursaDeFinantare>();
        sf->Simbol = s;
        l.Add(std::move(sf));
    }
    l.Sorteaza();
    std::vector<std::string> r;
    for (std::size_t i = 0; i < l.Count(); ++i) {
        r.push_back(l[i].Simbol);
    }
    EXPECT_THAT(r, ElementsAre("01", "02", "10", "a1", "A1", "B0"));
    EXPECT_EQ(l.FindSim("b.0")->Simbol, "B0");
    EXPECT_EQ(l.FindSim("03"), nullptr);
}

TEST_F(Clasificatii, SourcesAreSortedInTheCatalogue) {
    // The synchronisation would read these as 02, 01, 10, A1, by its own table; the catalogue
    // sorts them again by symbol. 01 and 10 pass through without a rule in the mapping.
    Instaleaza({{{"10", "a"}, {"01", "b"}, {"A1", "c"}, {"02", "d"}}});
    TMapareBugetDDS mapare = Mapare("A1 -> A1; 02 -> 02;");
    EXPECT_THAT(Surse(TClasificatiiBuget(Furnizor, *D, mapare)),
                ElementsAre("01", "02", "10", "A1"));
}

// Title 10 has one component with section 0 and one with section 2, so it gets both flags and its
// components count as mixed. Title 70 has a single component in section 2, so it gets the second
// flag alone and 70.01 is taken into its parent implicitly. The group, made of 10 and 70, gets
// both.
TEST_F(Clasificatii, EconomicSectionFlagsComeFromTheComponents) {
    Instaleaza({{},
                {{'G', "", 0, "+10+70"},
                 {'T', "10", 0, "", {{'L', "10.01", 0}, {'L', "10.02", 2}}},
                 {'T', "70", 0, "", {{'L', "70.01", 2}}}}});
    TMapareBugetDDS mapare;
    const TClasificatiiBuget c(Furnizor, *D, mapare);
    ASSERT_EQ(c.CE.size(), 6u);
    // Index_CE is keyed by letters and digits alone, so 10.01 is looked up as 1001. A symbol that
    // is not there makes at() throw and the test fail.
    const auto l = [&](const char* s) -> const TClasificatieEconomica& {
        return *c.Index_CE.at(DoarLitereSiCifre(s));
    };
    EXPECT_THAT(c.CE[0]->ListaPlus, ElementsAre("10", "70"));
    EXPECT_TRUE(l("98763").OkSec1 && l("98763").OkSec2);
    EXPECT_TRUE(l("10").OkSec1 && l("10").OkSec2);
    EXPECT_FALSE(l("10").SecToateDependinteleAceeasiSectiune);
    EXPECT_FALSE(l("10.01").SecPreluatImplicitInParinte);
    EXPECT_TRUE(!l("70").OkSec1 && l("70").OkSec2);
    EXPECT_TRUE(l("70").SecToateDependinteleAceeasiSectiune);
    EXPECT_TRUE(l("70.01").SecPreluatImplicitInParinte);
    EXPECT_FALSE(l("70").SecPreluatImplicitInParinte);
    for (const auto& x : c.CE) {
        EXPECT_TRUE(x->OkSecInitializat) << x->Simbol;
    }
}

// The subtracted component is looked up like the added one: 10 exists, 99 does not, and the whole
// catalogue is refused instead of being built with a hole in the formula.
TEST_F(Clasificatii, AnEconomicComponentThatIsNoLineFails) {
    Instaleaza({{}, {{'G', "", 0, "+10-99"}, {'L', "10"}}});
    TMapareBugetDDS mapare;
    EXPECT_EROARE(TClasificatiiBuget(Furnizor, *D, mapare), "Nu gasesc linia 99 in Index_CE");
}

// The * line has components in sections 1 and 2 and gets both flags. Index 0 of OkSectiunea stands
// for section 1 and index 1 for section 2, and IndexCV is keyed without dots.
TEST_F(Clasificatii, RevenueSectionFlagsComeFromTheComponents) {
    Instaleaza({{{"02",
                  "d",
                  {},
                  {{"G", "", "*", "G1"}, {"C", "01.02", "", "", 1}, {"C", "02.02", "", "", 2}}}}});
    TMapareBugetDDS mapare;
    const TClasificatiiBuget c(Furnizor, *D, mapare);
    const TSursaDeFinantare& s = c.SF[0];
    ASSERT_EQ(s.CV.size(), 3u);
    EXPECT_EQ(s.CV[0]->Simbol, "9876202");
    EXPECT_THAT(s.CV[0]->ListaPlus, ElementsAre("0102", "0202"));
    EXPECT_EQ(s.CV[0]->OkSectiunea, (std::array<bool, 2>{true, true}));
    EXPECT_EQ(s.IndexCV.at("0102")->OkSectiunea, (std::array<bool, 2>{true, false}));
    EXPECT_EQ(s.IndexCV.at("0202")->OkSectiunea, (std::array<bool, 2>{false, true}));
}

// Without a source the listing shows the sources themselves; with one it shows that source's lines
// without components. A source that is not in the catalogue is an error, not an empty listing.
TEST_F(Clasificatii, TheListingOfTheCommandLine) {
    Instaleaza({{{"02", "Buget local", Functionale("02")}, {"10", "Venituri", Functionale("10")}}});
    TMapareBugetDDS mapare;
    const TClasificatiiBuget c(Furnizor, *D, mapare);
    EXPECT_EQ(ListareClasificatii(c, std::nullopt), "02: Buget local\n10: Venituri\n");
    EXPECT_EQ(ListareClasificatii(c, "10"), "51.10.01.03: N51.10.01.03\n55.10: N55.10\n");
    EXPECT_EROARE(ListareClasificatii(c, "15"),
                  "Sursa de finantare 15 nu se afla in catalogul clasificatiilor");
}

// The second call gives the same message as the first but leaves a single entry, written as
// source/symbol. The unit is made with a pointer to its bank, which is how the change marks the
// bank as modified.
TEST_F(Clasificatii, AChoiceIsAddedToTheUnitOnce) {
    TBancaDeDate banca;
    TUnitate u(&banca);
    EXPECT_EQ(AdaugaClasificatiaFunctionala(u, "02", "51.02.01.03"),
              "Am adaugat clasificatia functionala specificata");
    EXPECT_EQ(AdaugaClasificatiaFunctionala(u, "02", "51.02.01.03"),
              "Am adaugat clasificatia functionala specificata");
    EXPECT_THAT(u.ListaConfig.ByGUID(kConfigCF).Config, ElementsAre("02/51.02.01.03"));
    EXPECT_TRUE(banca.Modificat());
}

} // namespace
