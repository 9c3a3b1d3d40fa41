/*
 * Checks how classification trees are read from a provider's reference-counted interfaces, and how
 * functional and revenue trees become line lists linked through ListaPlus and ListaMinus. Fake
 * nodes, lists and a source are built from short nested descriptions, and they count themselves in
 * gVii so that tests can see whether a read has released them all. The line-list tests skip the
 * interfaces and make their trees directly from the same descriptions. Error cases go through
 * MesajDe, which turns a thrown Eroare into its text for an exact comparison.
 */
#include "classifications/ArboriClasificatii.h"
#include "baza/Eroare.h"
#include "classifications/InterfeteClasificatii.h"
#include "classifications/ObiectInterfata.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using namespace dds;

namespace {

// ===== fake provider objects =====

int gVii = 0; // fake objects alive

// A fake object with the provider's reference counting, counted among the fakes alive.
template <typename Baza> class Ref : public TObiectInterfata<Baza> {
public:
    // A reference that is never given back keeps its object alive and gVii above 0, which the
    // checks at the end of the reading tests notice.
    Ref() { ++gVii; }
    ~Ref() override { --gVii; }
};

// A fake node behind several interfaces of its kind, with one reference count: it answers
// INecunoscut and those of its interfaces that `Raspunde` allows, as a provider answers only the
// extensions it implements.
template <typename Prima, typename... Altele>
class RefMultiplu : public Ref<Prima>, public Altele... {
public:
    // On a match the caller receives the pointer together with a reference of its own. On no match
    // the result is set to null and the count stays as it was.
    bool QueryInterface(const IdInterfata& id, void** obiect) override {
        void* gasit = nullptr;
        if (id == INecunoscut::Id) {
            // The way through Prima names one base, as each interface of the node may bring its
            // own INecunoscut. The answer is then the same pointer whichever interface was asked.
            gasit = static_cast<INecunoscut*>(static_cast<Prima*>(this));
        }
        // Builds one candidate for each interface, null where Daca refuses, and keeps the first
        // that is not null. A pointer already found for INecunoscut is not replaced.
        for (void* p : {Daca<Prima>(id), Daca<Altele>(id)...}) {
            gasit = gasit != nullptr ? gasit : p;
        }
        *obiect = gasit;
        if (gasit == nullptr) {
            return false;
        }
        AddRef();
        return true;
    }
    // These two overrides send the calls made through any of the interfaces to the counter of
    // Ref<Prima>. With a counter for each base, releasing through one interface could destroy the
    // node while another was still in use.
    std::uint32_t AddRef() override { return Ref<Prima>::AddRef(); }
    std::uint32_t Release() override { return Ref<Prima>::Release(); }

protected:
    // Whether the node answers the interface `id`, one of its own.
    virtual bool Raspunde(const IdInterfata& id) const = 0;

private:
    template <typename I> void* Daca(const IdInterfata& id) {
        return id == I::Id && Raspunde(id) ? static_cast<I*>(this) : nullptr;
    }
};

// Hands out a pointer with an extra reference that the receiver must release, while r keeps its
// own. An empty r gives null and nothing is counted.
template <typename T> T* Da(const RefInterfata<T>& r) {
    if (r) {
        r->AddRef();
    }
    return r.get();
}

// Takes over the reference a new object starts with and adds none, so the object goes away with
// the last holder.
template <typename T> RefInterfata<T> Nou(T* p) {
    return RefInterfata<T>::Adopta(p);
}

class FakeTexte : public Ref<IListaTexteClasificatii> {
public:
    explicit FakeTexte(std::vector<std::string> t) : FT(std::move(t)) {}
    std::int32_t Numar() override { return static_cast<std::int32_t>(FT.size()); }
    // The text belongs to FT and is valid only as long as this list lives. An index out of range
    // throws from at(), and so does a negative one, which the cast turns into a huge number.
    const char* Text(std::int32_t i) override { return FT.at(static_cast<std::size_t>(i)).c_str(); }

private:
    std::vector<std::string> FT;
};

// --- functional ---

struct DateF {
    // G is a group, P a part and C a digits line; the tests also use other texts here to provoke
    // the unknown-kind error.
    std::string fel;
    std::string simbol;
    std::vector<DateF> sub;
};

class FakeListaF : public Ref<IListaFunctionala> {
public:
    std::vector<RefInterfata<INodFunctional>> noduri;
    bool cuNul = false; // answers a null node at index 0
    std::int32_t Numar() override { return static_cast<std::int32_t>(noduri.size()); }
    INodFunctional* Element(std::int32_t i) override {
        if (cuNul && i == 0) {
            return nullptr;
        }
        return Da(noduri.at(static_cast<std::size_t>(i)));
    }
};

// Declared ahead because the two builders call each other: ListaF creates the nodes, and the
// constructor of a node calls ListaF for its children until a description has none.
RefInterfata<IListaFunctionala> ListaF(const std::vector<DateF>& d);

class FakeNodF : public Ref<INodFunctional> {
public:
    // Name and formula are derived from the symbol, so 51.02 gives N51.02 and F51.02. A node
    // without children keeps a null Sub instead of an empty list, which the reader has to accept
    // as the end of a branch.
    explicit FakeNodF(const DateF& d)
        : FFel(d.fel), FSimbol(d.simbol), FDenumire("N" + d.simbol), FFormula("F" + d.simbol),
          FSub(d.sub.empty() ? RefInterfata<IListaFunctionala>() : ListaF(d.sub)) {}
    const char* Fel() override { return FFel.c_str(); }
    const char* Simbol() override { return FSimbol.c_str(); }
    const char* Denumire() override { return FDenumire.c_str(); }
    const char* Formula() override { return FFormula.c_str(); }
    std::int32_t DispareAn() override { return 2020; }
    IListaFunctionala* Sub() override { return Da(FSub); }

private:
    std::string FFel, FSimbol, FDenumire, FFormula;
    RefInterfata<IListaFunctionala> FSub;
};

RefInterfata<IListaFunctionala> ListaF(const std::vector<DateF>& d) {
    auto* l = new FakeListaF;
    for (const auto& x : d) {
        l->noduri.push_back(Nou<INodFunctional>(new FakeNodF(x)));
    }
    return Nou<IListaFunctionala>(l);
}

// --- revenue ---

struct DateV {
    // G is a group, SG a subgroup and C a digits line. For a group the identifier is gid, as its
    // symbol is left empty in these tests.
    std::string fel;
    std::string simbol;
    std::vector<DateV> sub;
    std::string formula = "";
    std::string gid = "";
    int sectiunea = 0;
    int dispare = -1; // -1: no first extension; 0/1: answers it with that value
    int raport = -1;  // -1: no second extension
};

RefInterfata<IListaVenituri> ListaV(const std::vector<DateV>& d);

class FakeNodV : public RefMultiplu<INodVenitDispare, INodVenitRaport> {
public:
    explicit FakeNodV(const DateV& d)
        : FD(d), FDenumire("N" + d.simbol),
          FSub(d.sub.empty() ? RefInterfata<IListaVenituri>() : ListaV(d.sub)) {}
    // The conversion goes through INodVenitDispare to choose one path to INodVenit, since the node
    // stands behind more than one extension.
    INodVenit* CaNod() { return static_cast<INodVenitDispare*>(this); }

    const char* Fel() override { return FD.fel.c_str(); }
    const char* Simbol() override { return FD.simbol.c_str(); }
    const char* Denumire() override { return FDenumire.c_str(); }
    const char* Formula() override { return FD.formula.c_str(); }
    const char* Gid() override { return FD.gid.c_str(); }
    const char* Cont() override { return "7001"; }
    const char* SimbolAlternativ() override { return nullptr; }
    std::int32_t DispareAn() override { return 0; }
    IListaVenituri* Sub() override { return Da(FSub); }
    std::int32_t Sectiunea() override { return FD.sectiunea; }
    // With dispare at -1 this cast would give 255, but Raspunde then refuses the extension, so a
    // reader that asks through QueryInterface does not get here. The same holds for raport below.
    std::uint8_t DispareAcum() override { return static_cast<std::uint8_t>(FD.dispare); }
    std::uint8_t NuPeRaportBuget() override { return static_cast<std::uint8_t>(FD.raport); }

protected:
    bool Raspunde(const IdInterfata& id) const override {
        // Daca has already matched the id with one of the two interfaces, so whatever is not
        // INodVenitDispare is INodVenitRaport. With dispare 0 and raport -1 the node answers the
        // first and refuses the second.
        return id == INodVenitDispare::Id ? FD.dispare >= 0 : FD.raport >= 0;
    }

private:
    DateV FD;
    std::string FDenumire;
    RefInterfata<IListaVenituri> FSub;
};

class FakeListaV : public Ref<IListaVenituri> {
public:
    // Each pointer carries the reference its node got from new, and the destructor gives it back.
    // The concrete type is kept because Element needs CaNod.
    std::vector<FakeNodV*> noduri;
    ~FakeListaV() override {
        for (auto* n : noduri) {
            n->Release();
        }
    }
    INodVenit* Element(std::int32_t i) override {
        auto* n = noduri.at(static_cast<std::size_t>(i));
        // This reference is for the caller. Without it the caller's release would use up the
        // list's own, and the destructor would touch a dead node.
        n->AddRef();
        return n->CaNod();
    }
    std::int32_t Numar() override { return static_cast<std::int32_t>(noduri.size()); }
};

RefInterfata<IListaVenituri> ListaV(const std::vector<DateV>& d) {
    auto* l = new FakeListaV;
    for (const auto& x : d) {
        // Stored straight from new with no holder around it; a temporary RefInterfata would
        // release the node at the end of the statement and leave a dangling pointer in the list.
        l->noduri.push_back(new FakeNodV(x));
    }
    return Nou<IListaVenituri>(l);
}

// --- source ---

class FakeSursa : public Ref<IAccesLaSursaDeFinantare> {
public:
    RefInterfata<IListaFunctionala> f;
    RefInterfata<IListaVenituri> v;
    // Empty unless a test sets it. ClasificatiiImportante then answers null, which has to be read
    // as no texts at all.
    RefInterfata<IListaTexteClasificatii> imp;
    std::string descr = "Bugetul local \xBA"; // s with cedilla in Windows-1250
    const char* analitic_sursa() override { return "02"; }
    const char* deschidere_credite() override { return "dc"; }
    const char* cont_casa() override { return "cc"; }
    const char* cont_banca() override { return "cb"; }
    const char* cont_cheltuieli() override { return "ch"; }
    const char* descriere() override { return descr.c_str(); }
    const char* cod() override { return "cod"; }
    // A null text, which the reading test expects to arrive as an empty simtotal.
    const char* simtotal() override { return nullptr; }
    const char* debitori_venituri() override { return "dv"; }
    IListaFunctionala* ListaFunctionala() override { return Da(f); }
    IListaVenituri* ListaVenituri() override { return Da(v); }
    IListaTexteClasificatii* ClasificatiiImportante() override { return Da(imp); }
};

// The source and its lists are released when this function returns, and the tests look at the
// result only afterwards. The structure read must therefore not depend on provider memory.
TXSursaFinantare CitesteSursa(const std::vector<DateF>& f, const std::vector<DateV>& v) {
    auto* s = new FakeSursa;
    s->f = ListaF(f);
    s->v = ListaV(v);
    auto sursa = Nou<IAccesLaSursaDeFinantare>(s);
    return TXSursaFinantare::CitesteDinIntf(*sursa.get());
}

// --- economic ---

struct DateCE {
    std::string fel; // any of "G", "T", "A", "L" (answered in that combination), or "" for none
    std::string simbol;
    std::vector<DateCE> sub;
};

RefInterfata<IListaBazaCE> ListaCE(const std::vector<DateCE>& d);

class FakeNodCE : public RefMultiplu<INodEconomicGrup, INodEconomicTitlu, INodEconomicArticol,
                                     INodEconomicAlineat> {
public:
    explicit FakeNodCE(const DateCE& d)
        : FD(d), FSub(d.sub.empty() ? RefInterfata<IListaBazaCE>() : ListaCE(d.sub)) {}
    INodEconomic* CaNod() { return static_cast<INodEconomicGrup*>(this); }

    const char* Simbol() override { return FD.simbol.c_str(); }
    const char* Denumire() override { return "Cheltuieli \xAA"; } // S with cedilla
    IListaBazaCE* Sub() override { return Da(FSub); }
    std::int32_t Sectiunea() override { return 2; }
    std::int32_t DispareAn() override { return 0; }
    const char* Formula() override { return "+10-20"; }
    const char* CodTitlu() override { return "T10"; }
    // Goes out without Da because nobody else holds the new list: its first reference passes to
    // the receiver, who becomes the only owner.
    IListaTexteClasificatii* OkArticol() override { return new FakeTexte({"01", "02"}); }
    const char* CodArticol() override { return "A01"; }
    const char* CodAlineat() override { return "L03"; }

protected:
    bool Raspunde(const IdInterfata& id) const override {
        // Daca lets through only the four ids of this node, so the last branch can stand for
        // INodEconomicAlineat. The letter is then searched in fel: "GT" answers as group and as
        // title, and an empty fel answers none of them, though INecunoscut still works.
        const char fel = id == INodEconomicGrup::Id      ? 'G'
                         : id == INodEconomicTitlu::Id   ? 'T'
                         : id == INodEconomicArticol::Id ? 'A'
                                                         : 'L';
        return FD.fel.find(fel) != std::string::npos;
    }

private:
    DateCE FD;
    RefInterfata<IListaBazaCE> FSub;
};

class FakeListaCE : public Ref<IListaBazaCE> {
public:
    std::vector<FakeNodCE*> noduri;
    ~FakeListaCE() override {
        for (auto* n : noduri) {
            // Gives back the reference from new, as in the revenue list. A node still held by a
            // reader outlives the list.
            n->Release();
        }
    }
    std::int32_t Numar() override { return static_cast<std::int32_t>(noduri.size()); }
    INodEconomic* Element(std::int32_t i) override {
        auto* n = noduri.at(static_cast<std::size_t>(i));
        n->AddRef();
        return n->CaNod();
    }
};

RefInterfata<IListaBazaCE> ListaCE(const std::vector<DateCE>& d) {
    auto* l = new FakeListaCE;
    for (const auto& x : d) {
        l->noduri.push_back(new FakeNodCE(x));
    }
    return Nou<IListaBazaCE>(l);
}

// Returns the message of the Eroare thrown by f, or a fixed text when nothing was thrown, so a
// missing error shows up as a readable difference. Exceptions of other types are not caught here.
template <typename F> std::string MesajDe(F&& f) {
    try {
        f();
    } catch (const Eroare& e) {
        return e.what();
    }
    return "(fara eroare)";
}

// ===== helpers over the line lists =====

std::vector<std::string> Simboluri(const std::vector<TLinieFunc*>& l) {
    std::vector<std::string> r;
    for (auto* x : l) {
        r.push_back(x->simbol);
    }
    return r;
}

std::vector<std::string> Simboluri(const std::vector<TLinieV6*>& l) {
    std::vector<std::string> r;
    for (auto* x : l) {
        // Groups have no symbol in these tests, so they show up by their gid, as G1 or G2, in the
        // expected lists.
        r.push_back(x->Simbol.empty() ? x->gid : x->Simbol);
    }
    return r;
}

// The lines of one revenue tree, as the first list of a read.
TListaLiniiV6 LiniiV6(const TXListaVenit& arbore) {
    TContorIdV6 contor;
    return TListaLiniiV6::CreateDinListaX(arbore, contor);
}

std::vector<std::string> Simboluri(const TListaLiniiV6& l) {
    std::vector<std::string> r;
    for (const auto& x : l.Linii) {
        r.push_back(x->Simbol.empty() ? x->gid : x->Simbol);
    }
    return r;
}

TLinieV6* Linie(const TListaLiniiV6& l, const std::string& simbolSauGid) {
    for (const auto& x : l.Linii) {
        if (x->Simbol == simbolSauGid || (x->Simbol.empty() && x->gid == simbolSauGid)) {
            return x.get();
        }
    }
    return nullptr;
}

// A functional tree made directly, for the line-list tests.
TXListaCh ArboreF(const std::vector<DateF>& d) {
    TXListaCh r;
    for (const auto& x : d) {
        auto n = std::make_unique<TXCh>();
        // Whatever is not G or P becomes a digits line, so this helper rejects no kind, while the
        // reader does.
        n->Tip = x.fel == "G"   ? TXFelFunctionala::fcGrup
                 : x.fel == "P" ? TXFelFunctionala::fcParte
                                : TXFelFunctionala::fcCifre;
        n->Simbol = x.simbol;
        n->Denumire = "N" + x.simbol;
        n->Sub = ArboreF(x.sub);
        r.push_back(std::move(n));
    }
    return r;
}

TXListaVenit ArboreV(const std::vector<DateV>& d) {
    TXListaVenit r;
    for (const auto& x : d) {
        auto n = std::make_unique<TXVenit>();
        // As in ArboreF, an unknown kind falls to digits; here SG gives a subgroup.
        n->Tip = x.fel == "G"    ? TXFelVenituri::fvGrup
                 : x.fel == "SG" ? TXFelVenituri::fvSubGrup
                                 : TXFelVenituri::fvCifre;
        n->Simbol = x.simbol;
        // A group with an empty symbol is named just "N", which is the tail of the formula errors
        // expected further down.
        n->Denumire = "N" + x.simbol;
        n->Formula = x.formula;
        n->Gid = x.gid;
        n->sectiunea = x.sectiunea;
        n->Sub = ArboreV(x.sub);
        r.push_back(std::move(n));
    }
    return r;
}

} // namespace

// ===== interface identifiers =====

TEST(ArboriClasificatiiInterfete, IdentifiersReadFromText) {
    // The constexpr copy compiles only if the identifier is a compile-time constant, so its text
    // has to be parsed by the compiler.
    constexpr IdInterfata id = IAccesLaSursaDeFinantare::Id;
    EXPECT_EQ(id.d1, 0xEC276D69u);
    EXPECT_EQ(id.d2, 0x7DA3);
    EXPECT_EQ(id.d3, 0x45D3);
    // The last two groups of the text form are stored byte by byte in written order, while the
    // first three are read as whole numbers.
    const std::uint8_t d4[8] = {0x96, 0x2A, 0xE4, 0x49, 0x74, 0x68, 0x5F, 0x37};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(id.d4[i], d4[i]) << i;
    }
    EXPECT_FALSE(INodVenitDispare::Id == INodVenitRaport::Id);
    EXPECT_TRUE(IAccesLaConfigurareClasificatii_V3::Id ==
                IdDinText("{7f6d5e2a-4baf-4c32-b097-7076f1099e32}"));
}

// ===== reading a source =====

TEST(ArboriClasificatiiSursa, ReadsTheTextsAndTheTreesInDepth) {
    {
        // The inner block ends the life of the source and of the structure read before gVii is
        // compared with 0 after it.
        auto* s = new FakeSursa;
        s->f =
            ListaF({{"G", "", {{"P", "51.02", {{"C", "51.02.01", {}}}}}}, {"C", "51.02.02", {}}});
        // After the children come formula, gid, sectiunea, dispare and raport. So "2, 0, 1" for
        // 01.02.01 means section 2, first extension answered with 0 and second with 1. Both 03.04
        // and 05.06 have dispare 1 and are to be left out.
        s->v = ListaV({
            {"G", "", {}, "*", "G1"},
            {"C",
             "01.02",
             {{"C", "01.02.01", {}, "", "", 2, 0, 1}, {"C", "01.02.09", {}, "", "", 0, -1, 0}},
             "",
             "",
             1},
            {"C", "03.04", {{"C", "03.04.01", {}}}, "", "", 0, 1},
            {"C", "05.06", {}, "", "", 0, 1, 0},
        });
        s->imp = Nou<IListaTexteClasificatii>(new FakeTexte({"51.02.01", "70.02"}));
        auto sursa = Nou<IAccesLaSursaDeFinantare>(s);
        TXSursaFinantare x = TXSursaFinantare::CitesteDinIntf(*sursa.get());

        EXPECT_EQ(x.analitic_sursa, "02");
        EXPECT_EQ(x.deschidere_credite, "dc");
        EXPECT_EQ(x.cont_casa, "cc");
        EXPECT_EQ(x.cont_banca, "cb");
        EXPECT_EQ(x.cont_cheltuieli, "ch");
        EXPECT_EQ(x.descriere, "Bugetul local \xC5\x9F"); // U+015F in UTF-8
        EXPECT_EQ(x.cod, "cod");
        EXPECT_EQ(x.simtotal, "");
        EXPECT_EQ(x.debitori_venituri, "dv");
        EXPECT_EQ(x.ClasificatiiImportante, (std::vector<std::string>{"51.02.01", "70.02"}));

        // Functional tree with its own nesting.
        ASSERT_EQ(x.ListaCh.size(), 2u);
        const TXCh& g = *x.ListaCh[0];
        EXPECT_EQ(g.Tip, TXFelFunctionala::fcGrup);
        ASSERT_EQ(g.Sub.size(), 1u);
        const TXCh& p = *g.Sub[0];
        EXPECT_EQ(p.Tip, TXFelFunctionala::fcParte);
        EXPECT_EQ(p.Simbol, "51.02");
        EXPECT_EQ(p.Denumire, "N51.02");
        EXPECT_EQ(p.Formula, "F51.02");
        EXPECT_EQ(p.dispare_an, 2020);
        ASSERT_EQ(p.Sub.size(), 1u);
        EXPECT_EQ(p.Sub[0]->Tip, TXFelFunctionala::fcCifre);
        EXPECT_EQ(p.Sub[0]->Simbol, "51.02.01");
        EXPECT_EQ(x.ListaCh[1]->Simbol, "51.02.02");

        // Revenue tree: lines that disappear now are left out with everything below them.
        ASSERT_EQ(x.ListaV.size(), 2u);
        const TXVenit& gv = *x.ListaV[0];
        EXPECT_EQ(gv.Tip, TXFelVenituri::fvGrup);
        EXPECT_EQ(gv.Formula, "*");
        EXPECT_EQ(gv.Gid, "G1");
        EXPECT_EQ(gv.Cont, "7001");
        EXPECT_EQ(gv.x_simbol, "");
        const TXVenit& c = *x.ListaV[1];
        EXPECT_EQ(c.Simbol, "01.02");
        EXPECT_EQ(c.sectiunea, 1);
        // 01.02 has raport -1 and does not answer the extension at all, while 01.02.09 below
        // answers it with 0. Both ways have to give false.
        EXPECT_FALSE(c.NU_PE_RAPORT_BUGET);
        ASSERT_EQ(c.Sub.size(), 2u);
        EXPECT_EQ(c.Sub[0]->sectiunea, 2);
        EXPECT_TRUE(c.Sub[0]->NU_PE_RAPORT_BUGET);
        EXPECT_FALSE(c.Sub[1]->NU_PE_RAPORT_BUGET);
        EXPECT_EQ(x.VDispareAcum, (std::vector<std::string>{"03.04", "05.06"}));
    }
    EXPECT_EQ(gVii, 0) << "every provider object is released";
}

TEST(ArboriClasificatiiSursa, ASubgroupOfTheRevenueTree) {
    TXSursaFinantare x = CitesteSursa({}, {{"C", "01.02", {{"SG", "A", {}}}}});
    ASSERT_EQ(x.ListaV.size(), 1u);
    ASSERT_EQ(x.ListaV[0]->Sub.size(), 1u);
    EXPECT_EQ(x.ListaV[0]->Sub[0]->Tip, TXFelVenituri::fvSubGrup);
    // Nothing to read comes in two forms here: the functional list exists but has no elements,
    // while the list of important classifications is null.
    EXPECT_TRUE(x.ListaCh.empty());
    EXPECT_TRUE(x.ClasificatiiImportante.empty());
}

TEST(ArboriClasificatiiSursa, UnknownKinds) {
    // The comparison of kinds is exact.
    EXPECT_EQ(MesajDe([] {
                  // The wrong kind sits one level down under a valid group, so the check has to
                  // work in the recursion too, and "p" must not pass for "P".
                  CitesteSursa({{"G", "", {{"p", "51.02", {}}}}}, {});
              }),
              "Nu cunosc tipul liniei de clasificatie functionala venita din DLL");
    EXPECT_EQ(MesajDe([] {
                  CitesteSursa({}, {{"C", "01.02", {{"S", "01.02.01", {}}}}});
              }),
              "Nu cunosc tipul clasificatiei: S");
    EXPECT_EQ(MesajDe([] {
                  CitesteSursa({}, {{"sg", "01.02", {}}});
              }),
              "Nu cunosc tipul clasificatiei: sg");
    // A line that disappears now is not read further, whatever its kind.
    EXPECT_EQ(CitesteSursa({}, {{"?", "01.02", {}, "", "", 0, 1}}).VDispareAcum,
              (std::vector<std::string>{"01.02"}));
    // A node the provider does not hand out has no kind.
    {
        auto* l = new FakeListaF;
        l->noduri.push_back(Nou<INodFunctional>(new FakeNodF({"G", "", {}})));
        // Numar still says 1 while Element(0) gives null, so the reader meets a missing node
        // inside the announced range and must report it as an unknown kind.
        l->cuNul = true;
        auto* s = new FakeSursa;
        s->f = Nou<IListaFunctionala>(l);
        auto sursa = Nou<IAccesLaSursaDeFinantare>(s);
        EXPECT_EQ(MesajDe([&] { TXSursaFinantare::CitesteDinIntf(*sursa.get()); }),
                  "Nu cunosc tipul liniei de clasificatie functionala venita din DLL");
    }
    // Holds after failed reads as well: references taken before the throw have to be released
    // while the exception passes.
    EXPECT_EQ(gVii, 0);
}

// ===== economic tree =====

TEST(ArboriClasificatiiEconomic, ReadsTheKindsByInterfaceAndLinksTheParents) {
    {
        auto lista = ListaCE({
            {"G", "", {{"T", "10", {{"A", "10.01", {{"L", "10.01.01", {}}}}}}}},
            {"GT", "20", {}},
        });
        TXCELista ce;
        ce.Noduri.push_back(std::make_unique<TXCEArticol>()); // cleared by the read
        ce.CitesteDinIntf(lista.get());

        ASSERT_EQ(ce.Noduri.size(), 2u);
        // The kind of an economic node is its C++ class, chosen by the interface it answered, so
        // it is checked with dynamic_cast.
        auto* g = dynamic_cast<TXCEGrup*>(ce.Noduri[0].get());
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(g->Formula, "+10-20");
        // A top node has no parent. Further down Parinte is compared by address with the enclosing
        // node of the same tree.
        EXPECT_EQ(g->Parinte, nullptr);
        // Byte AA of Windows-1250 is U+015E, which takes the two bytes C5 9E in UTF-8.
        EXPECT_EQ(g->Denumire, "Cheltuieli \xC5\x9E");
        EXPECT_EQ(g->sectiunea, 2);
        ASSERT_EQ(g->Sub.Noduri.size(), 1u);
        auto* t = dynamic_cast<TXCETitlu*>(g->Sub.Noduri[0].get());
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->Simbol, "10");
        EXPECT_EQ(t->CodTitlu, "T10");
        EXPECT_EQ(t->OkArticol, (std::vector<std::string>{"01", "02"}));
        EXPECT_EQ(t->Parinte, g);
        ASSERT_EQ(t->Sub.Noduri.size(), 1u);
        auto* a = dynamic_cast<TXCEArticol*>(t->Sub.Noduri[0].get());
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->CodArticol, "A01");
        EXPECT_EQ(a->Parinte, t);
        ASSERT_EQ(a->Sub.Noduri.size(), 1u);
        auto* al = dynamic_cast<TXCEAlineat*>(a->Sub.Noduri[0].get());
        ASSERT_NE(al, nullptr);
        EXPECT_EQ(al->CodAlineat, "L03");
        EXPECT_EQ(al->Simbol, "10.01.01");
        EXPECT_EQ(al->Parinte, a);
        // A node answering as a group and as a title is a group.
        EXPECT_NE(dynamic_cast<TXCEGrup*>(ce.Noduri[1].get()), nullptr);

        // A null list is accepted and leaves the tree empty. The nodes read before are destroyed,
        // so g, t, a and al must not be used after this.
        ce.CitesteDinIntf(nullptr);
        EXPECT_TRUE(ce.Noduri.empty());
    }
    EXPECT_EQ(gVii, 0);
}

TEST(ArboriClasificatiiEconomic, ANodeWithoutAKnownKind) {
    {
        // The article is read well and its neighbour answers no kind, so the error comes with the
        // tree half built. The count after the block shows that this half is released too.
        auto lista = ListaCE({{"G", "", {{"A", "10", {}}, {"", "11", {}}}}});
        TXCELista ce;
        EXPECT_EQ(MesajDe([&] { ce.CitesteDinIntf(lista.get()); }), "Nu cunosc tipul interfeti");
    }
    EXPECT_EQ(gVii, 0);
}

// ===== functional line list =====

TEST(ArboriClasificatiiFunc, AChainFromTheGroupToTenDigits) {
    // The tree's nesting does not matter, only the order and the normalised lengths.
    auto arbore = ArboreF({{"G", "", {{"P", "51.02", {}}}},
                           {"C", "51.02", {{"C", "5102.01", {}}}},
                           {"C", "51.02.01.03", {{"C", "51.02.01.03.01", {}}}}});
    TListaLiniiFunc l = TListaLiniiFunc::CreateFromXListaCH(arbore);
    ASSERT_EQ(l.Linii.size(), 6u);
    const std::vector<std::string> fel = {"GRUP", "PARTE", "CIFRE", "CIFRE", "CIFRE", "CIFRE"};
    const std::vector<std::string> simb = {"",        "51.02",       "51.02",
                                           "5102.01", "51.02.01.03", "51.02.01.03.01"};
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(l.Linii[i]->fel, fel[i]) << i;
        EXPECT_EQ(l.Linii[i]->simbol, simb[i]) << i;
        EXPECT_EQ(l.Linii[i]->denumire, "N" + simb[i]) << i;
        EXPECT_TRUE(l.Linii[i]->ListaMinus.empty());
        if (i + 1 < 6) {
            // Compared by address: the next line is the only plus line, and the link leads to an
            // object owned by Linii.
            EXPECT_EQ(l.Linii[i]->ListaPlus, std::vector<TLinieFunc*>{l.Linii[i + 1].get()}) << i;
        } else {
            EXPECT_TRUE(l.Linii[i]->ListaPlus.empty());
        }
    }
}

TEST(ArboriClasificatiiFunc, SixDigitsAfterEightGoUnderTheLastFour) {
    // The part is written 6502, without a dot, and still counts as a symbol of 4 digits.
    auto arbore = ArboreF({{"G", "", {}},
                           {"P", "6502", {}},
                           {"C", "65.02", {}},
                           {"C", "65.02.03", {}},
                           {"C", "65.02.03.01", {}},
                           {"C", "65.02.04", {}},
                           {"C", "65.02.04.02", {}}});
    TListaLiniiFunc l = TListaLiniiFunc::CreateFromXListaCH(arbore);
    ASSERT_EQ(l.Linii.size(), 7u);
    EXPECT_EQ(Simboluri(l.Linii[2]->ListaPlus), (std::vector<std::string>{"65.02.03", "65.02.04"}));
    EXPECT_EQ(Simboluri(l.Linii[3]->ListaPlus), (std::vector<std::string>{"65.02.03.01"}));
    EXPECT_EQ(Simboluri(l.Linii[5]->ListaPlus), (std::vector<std::string>{"65.02.04.02"}));

    EXPECT_TRUE(TListaLiniiFunc::CreateFromXListaCH(TXListaCh{}).Linii.empty());
}

TEST(ArboriClasificatiiFunc, Errors) {
    // G and P are the valid beginning of a tree, so that a case can fail at a later line.
    const DateF G{"G", "", {}};
    const DateF P{"P", "51.02", {}};
    // Each case pairs a flat tree with the exact message it must raise. The message about a symbol
    // that is too long also serves other lengths that fit nowhere: 51.021 has 5 digits without its
    // dot, and the last symbol has none.
    const std::vector<std::pair<std::vector<DateF>, std::string>> cazuri = {
        {{{"G", "x", {}}}, "Grup cu simbol?"},
        {{G, P, G}, "2 grupuri?"},
        {{G, {"P", "51.0", {}}}, "Partea ar trebui sa aiba un simbol de 4 cifre: 51.0"},
        {{P}, "Am parte fara grup"},
        {{G, {"C", "51.02", {}}}, "Am simbol de 4 cifre si nu am \"parte\": 51.02"},
        {{G, P, {"C", "51.02.01", {}}}, "Am simbol de 6 cifre fara simbol de 4 cifre: 51.02.01"},
        // A new part clears the digit places.
        {{G, P, {"C", "51.02", {}}, {"P", "51.03", {}}, {"C", "51.03.01", {}}},
         "Am simbol de 6 cifre fara simbol de 4 cifre: 51.03.01"},
        {{G, P, {"C", "51.02", {}}, {"C", "51.02.01.01", {}}},
         "Am simbol de 8 cifre fara simbol de 6 cifre: 51.02.01.01"},
        // A 4-character line clears the 6- and 8-character places.
        {{G,
          P,
          {"C", "51.02", {}},
          {"C", "51.02.01", {}},
          {"C", "51.03", {}},
          {"C", "51.03.01.01", {}}},
         "Am simbol de 8 cifre fara simbol de 6 cifre: 51.03.01.01"},
        {{G, P, {"C", "51.02", {}}, {"C", "51.02.01", {}}, {"C", "51.02.01.01.01", {}}},
         "Am simbol de 10 cifre fara simbol de 8 cifre: 51.02.01.01.01"},
        {{G, P, {"C", "51.021", {}}}, "Clasificatie prea lunga: 51.021"},
        {{G, P, {"C", "", {}}}, "Clasificatie prea lunga: "},
    };
    for (const auto& [d, mesaj] : cazuri) {
        // Built outside the lambda, so only an error raised while making the line list is caught
        // and compared.
        auto arbore = ArboreF(d);
        EXPECT_EQ(MesajDe([&] { TListaLiniiFunc::CreateFromXListaCH(arbore); }), mesaj);
    }
}

// ===== revenue line list =====

TEST(ArboriClasificatiiVenit, GroupsGatherTheChaptersOrFollowTheirFormula) {
    auto arbore = ArboreV({
        {"G", "", {}, "*", "G1"},
        {"C", "01.02", {}},
        {"C", "02.03", {}},
        {"G", "", {}, "+g1-x01.02", "G2"},
        {"C", "03.04", {}},
        {"G", "", {}, "", "G1"}, // the key G1 stays with the first line holding it
        {"C", "04.05", {}},
    });
    TListaLiniiV6 l = LiniiV6(arbore);
    EXPECT_EQ(Simboluri(l),
              (std::vector<std::string>{"G1", "01.02", "02.03", "G2", "03.04", "G1", "04.05"}));
    TLinieV6* g1 = l.Linii[0].get();
    TLinieV6* g2 = l.Linii[3].get();
    EXPECT_EQ(g1->Fel, "GRUP");
    EXPECT_EQ(g1->formula, "*");
    // G1 gathers chapters only until G2 becomes the current group, so 03.04 is not among them.
    EXPECT_EQ(Simboluri(g1->ListaPlus), (std::vector<std::string>{"01.02", "02.03"}));
    EXPECT_TRUE(g1->ListaMinus.empty());
    // The formula says g1 and finds G1, so case does not matter, and of the two lines with that
    // key the first is linked. A group with such a formula does not gather: 03.04 follows G2 and
    // is still absent from its list.
    EXPECT_EQ(g2->ListaPlus, std::vector<TLinieV6*>{g1});
    // The x in x01.02 refers to a line by its symbol instead of a group by its gid, and the minus
    // sign puts it into ListaMinus.
    EXPECT_EQ(Simboluri(g2->ListaMinus), (std::vector<std::string>{"01.02"}));
    // After a group with an empty formula its chapters go to it again.
    EXPECT_EQ(Simboluri(l.Linii[5]->ListaPlus), (std::vector<std::string>{"04.05"}));
    EXPECT_EQ(l.Linii[1]->Fel, "CIFRE");
    EXPECT_EQ(l.Linii[1]->gid, "");
}

TEST(ArboriClasificatiiVenit, TheChapterGetsTheSymbolsOfTheWholeInput) {
    auto arbore = ArboreV({
        {"C", "01.02", {{"C", "01.02.01", {{"C", "01.02.01.07", {}, "", "", 2}}}}, "", "", 1},
        {"C", "03.04", {{"C", "01.02.05", {{"C", "01.02.01.09", {}}}, "", "", 2}}},
    });
    TListaLiniiV6 l = LiniiV6(arbore);
    TLinieV6* cap = l.Linii[0].get();
    EXPECT_EQ(cap->Simbol, "01.02");
    EXPECT_EQ(cap->sectiunea, 1);
    // The explicit child once, the line found elsewhere in the input once.
    EXPECT_EQ(Simboluri(cap->ListaPlus), (std::vector<std::string>{"01.02.01", "01.02.05"}));
    TLinieV6* l0201 = cap->ListaPlus[0];
    EXPECT_EQ(Simboluri(l0201->ListaPlus),
              (std::vector<std::string>{"01.02.01.07", "01.02.01.09"}));
    EXPECT_EQ(l0201->ListaPlus[0]->sectiunea, 2);
    TLinieV6* completat = cap->ListaPlus[1];
    EXPECT_EQ(completat->sectiunea, 2);
    EXPECT_EQ(completat->Fel, "CIFRE");
    EXPECT_TRUE(completat->ListaPlus.empty()); // no input line begins with 01.02.05
    // The chapter 03.04 keeps its explicit children.
    TLinieV6* c34 = Linie(l, "03.04");
    ASSERT_NE(c34, nullptr);
    EXPECT_EQ(Simboluri(c34->ListaPlus), (std::vector<std::string>{"01.02.05"}));
    EXPECT_EQ(Simboluri(c34->ListaPlus[0]->ListaPlus), (std::vector<std::string>{"01.02.01.09"}));
    EXPECT_EQ(Simboluri(l),
              (std::vector<std::string>{"01.02", "01.02.01", "01.02.01.07", "01.02.01.09",
                                        "01.02.05", "03.04", "01.02.05", "01.02.01.09"}));
}

TEST(ArboriClasificatiiVenit, TheSectionOfTheLastLineWithTheSameSymbol) {
    auto arbore = ArboreV({
        {"C", "01.02", {{"C", "01.02.01", {}, "", "", 2}}},
        {"C", "03.04", {{"C", "01.02.01", {}, "", "", 1}}},
    });
    TListaLiniiV6 l = LiniiV6(arbore);
    // The input gives 01.02.01 section 2 under 01.02 and section 1 under 03.04. The value met last
    // holds for both places, so even the first line shows 1.
    for (const auto& x : l.Linii) {
        if (x->Simbol == "01.02.01") {
            EXPECT_EQ(x->sectiunea, 1);
        }
    }
}

TEST(ArboriClasificatiiVenit, ASubgroupTakesItsChaptersLinesUntilTheNextChapter) {
    auto arbore = ArboreV({
        {"C", "01.02", {}, "", "", 1},
        {"SG", "A", {}, "", "", 2},
        {"C", "01.02.01", {}, "", "", 2},
        {"C", "02.03", {}},
        {"C", "02.03.01", {}}, // a new chapter clears the subgroup
    });
    TListaLiniiV6 l = LiniiV6(arbore);
    EXPECT_EQ(Simboluri(l),
              (std::vector<std::string>{"01.02", "A", "01.02.01", "02.03", "02.03.01"}));
    // The symbol 01.02.01 begins with 01.02, yet the chapter links only to the subgroup, and the
    // line hangs from A.
    EXPECT_EQ(Simboluri(l.Linii[0]->ListaPlus), (std::vector<std::string>{"A"}));
    EXPECT_EQ(Simboluri(l.Linii[1]->ListaPlus), (std::vector<std::string>{"01.02.01"}));
    EXPECT_EQ(l.Linii[1]->Fel, "SUBGRUP");
    EXPECT_EQ(l.Linii[1]->sectiunea, 0); // a subgroup keeps 0
    EXPECT_EQ(l.Linii[2]->sectiunea, 2);
    EXPECT_EQ(Simboluri(l.Linii[3]->ListaPlus), (std::vector<std::string>{"02.03.01"}));
}

TEST(ArboriClasificatiiVenit, AnUnplacedFiveCharacterSymbolBecomesAChapter) {
    // A subgroup with a 5-character symbol is not a placed chapter: it is built again at the end,
    // as a digits chapter under the current group.
    auto arbore = ArboreV({
        {"G", "", {}, "", "G1"},
        {"C", "01.02", {}},
        {"SG", "01.AB", {}},
    });
    TListaLiniiV6 l = LiniiV6(arbore);
    // 01.AB is listed twice: at index 2 as the subgroup and at index 3 as the chapter built from
    // it.
    EXPECT_EQ(Simboluri(l), (std::vector<std::string>{"G1", "01.02", "01.AB", "01.AB"}));
    EXPECT_EQ(Simboluri(l.Linii[0]->ListaPlus), (std::vector<std::string>{"01.02", "01.AB"}));
    EXPECT_EQ(l.Linii[3]->Fel, "CIFRE");
}

TEST(ArboriClasificatiiVenit, TheIdentifierComesFromTheReadingsCounter) {
    TContorIdV6 contor;
    TListaLiniiV6 a = TListaLiniiV6::CreateDinListaX({}, contor);
    TListaLiniiV6 b = TListaLiniiV6::CreateDinListaX({}, contor);
    EXPECT_GE(a.Id, 1);
    // Both calls draw from the same counter, so the numbers follow each other, and even an empty
    // tree uses one up.
    EXPECT_EQ(b.Id, a.Id + 1);
    EXPECT_TRUE(b.Linii.empty());
    // Another read counts from 1 again: nothing is left over from the first.
    TContorIdV6 altaCitire;
    EXPECT_EQ(TListaLiniiV6::CreateDinListaX({}, altaCitire).Id, 1);
}

TEST(ArboriClasificatiiVenit, Errors) {
    const DateV C{"C", "01.02", {}};
    const std::vector<std::pair<std::vector<DateV>, std::string>> cazuri = {
        {{{"SG", "A", {}}}, "S1 = nil si am un subgrup: A"},
        {{{"C", "01.02.01", {}}}, "S1 = nil si am un simbol de venituri cu lungimea 8: 01.02.01"},
        // A group clears the chapter.
        {{C, {"G", "", {}}, {"C", "01.02.01", {}}},
         "S1 = nil si am un simbol de venituri cu lungimea 8: 01.02.01"},
        {{C, {"C", "01.02.01.01", {}}},
         "S2=nil si am un simbol de venituri cu lungimea 11: 01.02.01.01"},
        {{C, {"C", "0102", {}}}, "Lungimea simbolului este necorespunzatoare: 0102"},
        {{{"G", "", {}, "+G9", "G1"}}, "Nu gasesc grupul cu codul G9 -> formula +G9 :: N"},
        {{{"G", "", {}, "+G1-x01.03", "G1"}, C},
         "Nu gasesc grupul cu codul x01.03 -> formula +G1-x01.03 :: N"},
        {{{"G", "", {}, "xG1", "G1"}}, "Nu cunosc semnul \"x\" pentru grupul cu codul G1"},
    };
    for (const auto& [d, mesaj] : cazuri) {
        auto arbore = ArboreV(d);
        EXPECT_EQ(MesajDe([&] { LiniiV6(arbore); }), mesaj);
    }
}
