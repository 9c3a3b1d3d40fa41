/*
 * Copies the classification trees that a provider exposes through interfaces into owned C++ trees,
 * then turns the functional and revenue trees into flat lists of linked lines. The tree readers go
 * depth first and stop with Eroare on a node kind they do not know. The two Create functions
 * flatten a tree parent first and rebuild the levels from each node's kind and symbol length, so
 * the order of the nodes matters. A list owns its lines through Linii, while ListaPlus and
 * ListaMinus hold plain pointers to them. Revenue formulas are resolved last, once all the lines
 * exist.
 */
#include "classifications/ArboriClasificatii.h"

#include "baza/Eroare.h"
#include "baza/Text.h"
#include "engine/CodPagina1250.h"
#include "engine/ListaElemConfig.h"

#include <cstring>
#include <map>

namespace dds {

namespace {

// A provider text in UTF-8; a null pointer reads as empty.
std::string Text(const char* t) {
    return t == nullptr ? std::string() : Cp1250LaUtf8(std::string_view(t, std::strlen(t)));
}

// ----- reading the functional tree -----

void CitesteListaCh(IListaFunctionala* lista, TXListaCh& rezultat) {
    // A null list stands for no children and ends the recursion.
    if (lista == nullptr) {
        return;
    }
    const std::int32_t n = lista->Numar();
    for (std::int32_t i = 0; i < n; ++i) {
        auto nod = RefInterfata<INodFunctional>::Adopta(lista->Element(i));
        // A missing node has no kind either.
        const char* fel = nod ? nod->Fel() : nullptr;
        const std::string f = fel == nullptr ? std::string() : std::string(fel);
        auto ch = std::make_unique<TXCh>();
        // A missing node leaves f empty and so reaches the throw below, before nod is dereferenced
        // for its texts.
        if (f == "P") {
            ch->Tip = TXFelFunctionala::fcParte;
        } else if (f == "G") {
            ch->Tip = TXFelFunctionala::fcGrup;
        } else if (f == "C") {
            ch->Tip = TXFelFunctionala::fcCifre;
        } else {
            throw Eroare("Nu cunosc tipul liniei de clasificatie functionala venita din DLL");
        }
        ch->Simbol = Text(nod->Simbol());
        ch->Denumire = Text(nod->Denumire());
        ch->Formula = Text(nod->Formula());
        ch->dispare_an = nod->DispareAn();
        // The move empties ch, so the node's address is kept for filling Sub. The node lives on
        // the heap and stays in place when the vector grows.
        TXCh* adaugat = ch.get();
        rezultat.push_back(std::move(ch));
        auto sub = RefInterfata<IListaFunctionala>::Adopta(nod->Sub());
        CitesteListaCh(sub.get(), adaugat->Sub);
    }
}

// ----- reading the revenue tree -----

void CitesteListaVenit(IListaVenituri* lista, TXListaVenit& rezultat,
                       std::vector<std::string>& dispareAcum) {
    if (lista == nullptr) {
        return;
    }
    const std::int32_t n = lista->Numar();
    for (std::int32_t i = 0; i < n; ++i) {
        auto nod = RefInterfata<INodVenit>::Adopta(lista->Element(i));
        // A node marked this way leaves only its symbol in dispareAcum. The continue skips its
        // subtree as well, so its descendants are neither kept nor recorded. The same vector is
        // passed down the recursion and gathers symbols from every level.
        if (auto ext = Intreaba<INodVenitDispare>(nod.get()); ext && ext->DispareAcum() != 0) {
            dispareAcum.push_back(Text(nod->Simbol()));
            continue;
        }
        const char* fel = nod ? nod->Fel() : nullptr;
        const std::string f = fel == nullptr ? std::string() : std::string(fel);
        auto v = std::make_unique<TXVenit>();
        if (f == "G") {
            v->Tip = TXFelVenituri::fvGrup;
        } else if (f == "C") {
            v->Tip = TXFelVenituri::fvCifre;
        } else if (f == "SG") {
            v->Tip = TXFelVenituri::fvSubGrup;
        } else {
            throw Eroare("Nu cunosc tipul clasificatiei: " + Text(fel));
        }
        v->Simbol = Text(nod->Simbol());
        v->Denumire = Text(nod->Denumire());
        v->Formula = Text(nod->Formula());
        v->Gid = Text(nod->Gid());
        v->Cont = Text(nod->Cont());
        v->x_simbol = Text(nod->SimbolAlternativ());
        v->dispare_an = nod->DispareAn();
        v->sectiunea = nod->Sectiunea();
        // This interface is optional: a node without it keeps the default value of
        // NU_PE_RAPORT_BUGET.
        if (auto ext = Intreaba<INodVenitRaport>(nod.get())) {
            v->NU_PE_RAPORT_BUGET = ext->NuPeRaportBuget() != 0;
        }
        TXVenit* adaugat = v.get();
        rezultat.push_back(std::move(v));
        auto sub = RefInterfata<IListaVenituri>::Adopta(nod->Sub());
        CitesteListaVenit(sub.get(), adaugat->Sub, dispareAcum);
    }
}

std::vector<std::string> CitesteTexte(IListaTexteClasificatii* lista) {
    std::vector<std::string> r;
    if (lista == nullptr) {
        return r;
    }
    const std::int32_t n = lista->Numar();
    for (std::int32_t i = 0; i < n; ++i) {
        r.push_back(Text(lista->Text(i)));
    }
    return r;
}

// ----- functional line list -----

void AplatizeazaCh(const TXListaCh& lista, std::vector<const TXCh*>& plat) {
    // Each parent goes before its children and siblings keep their order; the builder relies on
    // this, because it attaches a line to the latest one seen a level above. The pointers refer to
    // nodes owned by the tree, which must outlive the flat list.
    for (const auto& n : lista) {
        plat.push_back(n.get());
        AplatizeazaCh(n->Sub, plat);
    }
}

void Ataseaza(TLinieFunc* la, TLinieFunc* linie) {
    la->ListaPlus.push_back(linie);
}

// ----- revenue line list -----

void AplatizeazaVenit(const TXListaVenit& lista, std::vector<const TXVenit*>& plat) {
    // Same parent-first order as AplatizeazaCh, needed by CreateDinListaX to know the open
    // chapter, subgroup and 8-character line.
    for (const auto& n : lista) {
        plat.push_back(n.get());
        AplatizeazaVenit(n->Sub, plat);
    }
}

const char* FelVenit(TXFelVenituri f) {
    // CreateDinListaX compares "GRUP" and Construieste compares "SUBGRUP" as text, so a change of
    // these words must be made there too.
    switch (f) {
    case TXFelVenituri::fvGrup:
        return "GRUP";
    case TXFelVenituri::fvSubGrup:
        return "SUBGRUP";
    case TXFelVenituri::fvCifre:
        break;
    }
    return "CIFRE";
}

bool ContineFaraCaz(const std::vector<std::string>& lista, const std::string& s) {
    for (const auto& x : lista) {
        if (EgaleFaraCaz(x, s)) {
            return true;
        }
    }
    return false;
}

// The work of one CreateDinListaX.
class ConstructorV6 {
public:
    ConstructorV6(const std::vector<const TXVenit*>& intrare, TListaLiniiV6& rezultat)
        : FIntrare(intrare), FRezultat(rezultat) {}

    // Set by the caller between top-level calls; null while the chapters that follow belong to no
    // group's ListaPlus.
    TLinieV6* grupCurent = nullptr;

    // The line of N (and its subtree) under `parinte`, or under the current group without one.
    // `recordParinte` is the record of the parent line, shared by a subgroup.
    void Construieste(const TTmpLinieSchemaV6& n, TLinieV6* parinte,
                      std::vector<std::string>* recordParinte) {
        auto l = std::make_unique<TLinieV6>();
        l->Simbol = n.simbol;
        l->Denumire = n.descriere;
        l->Fel = n.fel;
        const bool subgrup = n.fel == "SUBGRUP";
        // A subgroup gets no sectiunea from the input. For other lines the last input line with
        // exactly this symbol decides.
        if (!subgrup) {
            for (const TXVenit* x : FIntrare) {
                if (x->Simbol == n.simbol) {
                    l->sectiunea = x->sectiunea;
                }
            }
        }
        TLinieV6* linie = l.get();
        // Only a line without a parent joins the current group. A nested line is already reachable
        // through its parent, and adding it to the group as well would make it appear there twice.
        if (parinte != nullptr) {
            parinte->ListaPlus.push_back(linie);
        } else if (grupCurent != nullptr) {
            grupCurent->ListaPlus.push_back(linie);
        }
        // Stored before the children are built, so in Linii a parent stands ahead of its subtree.
        FRezultat.Linii.push_back(std::move(l));

        // Holds the symbols already placed, so that Completeaza does not add them again. A
        // subgroup writes into its parent's record: if "30.02.05" sits in a subgroup of chapter
        // "30.02", the chapter must see it as placed, or it would also get it as a direct child.
        std::vector<std::string> recordPropriu;
        std::vector<std::string>* record =
            subgrup && recordParinte != nullptr ? recordParinte : &recordPropriu;
        for (const auto& c : n.Sub) {
            record->push_back(c->simbol);
            Construieste(*c, linie, record);
        }
        // Must follow the loop: run earlier, it would take children still waiting in n.Sub for
        // missing ones and create them twice.
        Completeaza(linie, *record);
    }

    // A digits line of the input with its symbol and name, without children of its own.
    void ConstruiesteCifre(const TXVenit& x, TLinieV6* parinte) {
        // The temporary node has an empty Sub, so Construieste finds no children in it and leaves
        // them to Completeaza, which looks them up by symbol. This goes on level by level and ends
        // because each level's symbol is three characters longer.
        TTmpLinieSchemaV6 n;
        n.fel = "CIFRE";
        n.simbol = x.Simbol;
        n.descriere = x.Denumire;
        Construieste(n, parinte, nullptr);
    }

private:
    // The input lines one level below `linie` by symbol (3 characters longer, same beginning)
    // that its subtree does not already hold.
    void Completeaza(TLinieV6* linie, const std::vector<std::string>& record) {
        const std::string simbol = linie->Simbol;
        for (const TXVenit* x : FIntrare) {
            if (x->Simbol.size() == simbol.size() + 3 &&
                x->Simbol.compare(0, simbol.size(), simbol) == 0 &&
                !ContineFaraCaz(record, x->Simbol)) {
                ConstruiesteCifre(*x, linie);
            }
        }
    }

    const std::vector<const TXVenit*>& FIntrare;
    TListaLiniiV6& FRezultat;
};

void RezolvaFormule(TListaLiniiV6& lista) {
    std::map<std::string, TLinieV6*> chei; // upper-cased key
    for (const auto& l : lista.Linii) {
        std::string cheie;
        // In CreateDinListaX only group lines receive a gid, so the other lines are referred to by
        // "x" and their symbol, for example "x30.02". A line with neither cannot be named in a
        // formula.
        if (!l->gid.empty()) {
            cheie = l->gid;
        } else if (!l->Simbol.empty()) {
            cheie = "x" + l->Simbol;
        } else {
            continue;
        }
        // emplace keeps the first line when two share a key; later ones are ignored.
        chei.emplace(UpperAscii(cheie), l.get());
    }
    // A second pass, so that a formula can name a line that stands after its own in the list.
    for (const auto& l : lista.Linii) {
        const std::string& formula = l->formula;
        if (formula.empty() || formula == "*") {
            continue;
        }
        std::vector<std::string> termeni;
        for (std::size_t i = 0; i < formula.size(); ++i) {
            // Each sign opens a new term and stays as its first character: "+A1-x30.02" gives
            // "+A1" and "-x30.02". The test for i == 0 makes the first character open a term
            // whatever it is, so back() never meets an empty vector.
            if (i == 0 || formula[i] == '+' || formula[i] == '-') {
                termeni.emplace_back(1, formula[i]);
            } else {
                termeni.back().push_back(formula[i]);
            }
        }
        for (const auto& t : termeni) {
            const std::string cheie = t.substr(1);
            // The key is looked up before the sign is checked, so a formula without a leading sign
            // usually fails here: "A1" is read as sign "A" and key "1".
            auto it = chei.find(UpperAscii(cheie));
            if (it == chei.end()) {
                throw Eroare("Nu gasesc grupul cu codul " + cheie + " -> formula " + formula +
                             " :: " + l->Denumire);
            }
            if (t[0] == '+') {
                l->ListaPlus.push_back(it->second);
            } else if (t[0] == '-') {
                l->ListaMinus.push_back(it->second);
            } else {
                throw Eroare("Nu cunosc semnul \"" + std::string(1, t[0]) +
                             "\" pentru grupul cu codul " + cheie);
            }
        }
    }
}

} // namespace

// ----- sources -----

TXSursaFinantare TXSursaFinantare::CitesteDinIntf(IAccesLaSursaDeFinantare& iSursa) {
    // Texts pass through Text, which turns a null into an empty string, so an absent field does
    // not stop the reading.
    TXSursaFinantare s;
    s.analitic_sursa = Text(iSursa.analitic_sursa());
    s.deschidere_credite = Text(iSursa.deschidere_credite());
    s.cont_casa = Text(iSursa.cont_casa());
    s.cont_banca = Text(iSursa.cont_banca());
    s.cont_cheltuieli = Text(iSursa.cont_cheltuieli());
    s.descriere = Text(iSursa.descriere());
    s.cod = Text(iSursa.cod());
    s.simtotal = Text(iSursa.simtotal());
    s.debitori_venituri = Text(iSursa.debitori_venituri());
    {
        auto lista = RefInterfata<IListaFunctionala>::Adopta(iSursa.ListaFunctionala());
        CitesteListaCh(lista.get(), s.ListaCh);
    }
    {
        auto lista = RefInterfata<IListaVenituri>::Adopta(iSursa.ListaVenituri());
        // Symbols of revenue nodes left out of ListaV are gathered in VDispareAcum.
        CitesteListaVenit(lista.get(), s.ListaV, s.VDispareAcum);
    }
    {
        auto lista = RefInterfata<IListaTexteClasificatii>::Adopta(iSursa.ClasificatiiImportante());
        s.ClasificatiiImportante = CitesteTexte(lista.get());
    }
    return s;
}

// ----- economic tree -----

void TXCELista::CitesteDinIntf(IListaBazaCE* iBaza) {
    // Clearing first makes a repeated call replace the earlier content; a null source therefore
    // leaves the list empty.
    Noduri.clear();
    if (iBaza == nullptr) {
        return;
    }
    const std::int32_t n = iBaza->Numar();
    for (std::int32_t i = 0; i < n; ++i) {
        auto element = RefInterfata<INodEconomic>::Adopta(iBaza->Element(i));
        std::unique_ptr<TXCEBaza> nod;
        // The node's class is chosen by the first interface it answers to, asked in the order
        // group, title, article, alineat. Each branch reads only the field specific to its kind;
        // the common ones are filled after the chain.
        if (auto g = Intreaba<INodEconomicGrup>(element.get())) {
            auto x = std::make_unique<TXCEGrup>();
            x->Formula = Text(g->Formula());
            nod = std::move(x);
        } else if (auto t = Intreaba<INodEconomicTitlu>(element.get())) {
            auto x = std::make_unique<TXCETitlu>();
            x->CodTitlu = Text(t->CodTitlu());
            auto ok = RefInterfata<IListaTexteClasificatii>::Adopta(t->OkArticol());
            x->OkArticol = CitesteTexte(ok.get());
            nod = std::move(x);
        } else if (auto a = Intreaba<INodEconomicArticol>(element.get())) {
            auto x = std::make_unique<TXCEArticol>();
            x->CodArticol = Text(a->CodArticol());
            nod = std::move(x);
        } else if (auto al = Intreaba<INodEconomicAlineat>(element.get())) {
            auto x = std::make_unique<TXCEAlineat>();
            x->CodAlineat = Text(al->CodAlineat());
            nod = std::move(x);
        } else {
            throw Eroare("Nu cunosc tipul interfeti");
        }
        nod->Simbol = Text(element->Simbol());
        nod->Denumire = Text(element->Denumire());
        nod->sectiunea = element->Sectiunea();
        nod->dispare_an = element->DispareAn();
        auto sub = RefInterfata<IListaBazaCE>::Adopta(element->Sub());
        nod->Sub.CitesteDinIntf(sub.get());
        // Parinte can be set only now, when the children exist. It points to the heap object, so
        // it stays valid after nod is moved into Noduri. Nodes of the outermost list get no parent
        // here.
        for (auto& copil : nod->Sub.Noduri) {
            copil->Parinte = nod.get();
        }
        Noduri.push_back(std::move(nod));
    }
}

// ----- functional line list -----

TListaLiniiFunc TListaLiniiFunc::CreateFromXListaCH(const TXListaCh& XCH_IN) {
    // The nesting of the input is not used for the links: only the order, the kind and the length
    // of the normalized symbol decide where a line is attached.
    std::vector<const TXCh*> plat;
    AplatizeazaCh(XCH_IN, plat);

    TListaLiniiFunc r;
    // These point to the latest line at each level. A line attaches to the one directly above it
    // and clears the levels below its own, so a later line cannot join a branch that has already
    // ended.
    TLinieFunc* grup = nullptr;
    TLinieFunc* parte = nullptr;
    TLinieFunc* l4 = nullptr;
    TLinieFunc* l6 = nullptr;
    TLinieFunc* l8 = nullptr;
    for (const TXCh* n : plat) {
        auto l = std::make_unique<TLinieFunc>();
        l->simbol = n->Simbol;
        l->denumire = n->Denumire;
        TLinieFunc* linie = l.get();
        const std::string norm = DoarLitereSiCifre(n->Simbol);
        switch (n->Tip) {
        case TXFelFunctionala::fcGrup:
            l->fel = "GRUP";
            if (!norm.empty()) {
                throw Eroare("Grup cu simbol?");
            }
            // grup is never reset, so a list can hold a single group, and it has to come before
            // the first part.
            if (grup != nullptr) {
                throw Eroare("2 grupuri?");
            }
            grup = linie;
            parte = l4 = l6 = l8 = nullptr;
            break;
        case TXFelFunctionala::fcParte:
            l->fel = "PARTE";
            if (norm.size() != 4) {
                throw Eroare("Partea ar trebui sa aiba un simbol de 4 cifre: " + n->Simbol);
            }
            if (grup == nullptr) {
                throw Eroare("Am parte fara grup");
            }
            Ataseaza(grup, linie);
            parte = linie;
            l4 = l6 = l8 = nullptr;
            break;
        case TXFelFunctionala::fcCifre:
            l->fel = "CIFRE";
            // Each level adds two characters, from 4 to 10. With lengths 4, 6, 8, 6, 8 the second
            // 6 goes under the same 4, and the last 8 under the second 6. A part also has 4
            // characters; the kind alone tells it from a digits line.
            switch (norm.size()) {
            case 4:
                if (parte == nullptr) {
                    throw Eroare("Am simbol de 4 cifre si nu am \"parte\": " + n->Simbol);
                }
                Ataseaza(parte, linie);
                l4 = linie;
                l6 = l8 = nullptr;
                break;
            case 6:
                if (l4 == nullptr) {
                    throw Eroare("Am simbol de 6 cifre fara simbol de 4 cifre: " + n->Simbol);
                }
                Ataseaza(l4, linie);
                l6 = linie;
                // Without this, a 10-character line could attach to an 8-character one under the
                // previous 6-character line.
                l8 = nullptr;
                break;
            case 8:
                if (l6 == nullptr) {
                    throw Eroare("Am simbol de 8 cifre fara simbol de 6 cifre: " + n->Simbol);
                }
                Ataseaza(l6, linie);
                l8 = linie;
                break;
            case 10:
                if (l8 == nullptr) {
                    throw Eroare("Am simbol de 10 cifre fara simbol de 8 cifre: " + n->Simbol);
                }
                Ataseaza(l8, linie);
                break;
            default:
                // Reached by any length other than 4, 6, 8 or 10, an empty symbol included.
                throw Eroare("Clasificatie prea lunga: " + n->Simbol);
            }
            break;
        }
        r.Linii.push_back(std::move(l));
    }
    return r;
}

// ----- revenue line list -----

TListaLiniiV6 TListaLiniiV6::CreateDinListaX(const TXListaVenit& ListaV_IN, TContorIdV6& contor) {
    TListaLiniiV6 r;
    r.Id = contor.Urmatorul();

    std::vector<const TXVenit*> intrare;
    AplatizeazaVenit(ListaV_IN, intrare);

    // The intermediate forest: groups and chapters at the top, subgroups and digit lines below,
    // placed by the length of the symbol as written.
    std::vector<std::unique_ptr<TTmpLinieSchemaV6>> radacini;
    TTmpLinieSchemaV6* capitol = nullptr;
    TTmpLinieSchemaV6* subgrup = nullptr;
    TTmpLinieSchemaV6* l8 = nullptr;
    for (const TXVenit* x : intrare) {
        auto n = std::make_unique<TTmpLinieSchemaV6>();
        n->fel = FelVenit(x->Tip);
        n->simbol = x->Simbol;
        n->descriere = x->Denumire;
        n->GID = x->Gid;
        n->Formula = x->Formula;
        // Taken before the move, since n is empty once it has been handed to a Sub list or to
        // radacini.
        TTmpLinieSchemaV6* nod = n.get();
        if (x->Tip == TXFelVenituri::fvGrup) {
            radacini.push_back(std::move(n));
            // A group closes all the open levels, so a subgroup, an 8-character or an 11-character
            // line right after it is refused until a chapter comes.
            capitol = subgrup = l8 = nullptr;
        } else if (x->Tip == TXFelVenituri::fvSubGrup) {
            if (capitol == nullptr) {
                throw Eroare("S1 = nil si am un subgrup: " + x->Simbol);
            }
            capitol->Sub.push_back(std::move(n));
            subgrup = nod;
        } else {
            switch (x->Simbol.size()) {
            case 5:
                radacini.push_back(std::move(n));
                capitol = nod;
                subgrup = nullptr;
                break;
            case 8:
                // An open subgroup takes the 8-character lines until the next subgroup, chapter or
                // group; without one they go straight under the chapter.
                if (subgrup != nullptr) {
                    subgrup->Sub.push_back(std::move(n));
                } else if (capitol != nullptr) {
                    capitol->Sub.push_back(std::move(n));
                } else {
                    throw Eroare("S1 = nil si am un simbol de venituri cu lungimea 8: " +
                                 x->Simbol);
                }
                l8 = nod;
                break;
            case 11:
                if (l8 == nullptr) {
                    throw Eroare("S2=nil si am un simbol de venituri cu lungimea 11: " + x->Simbol);
                }
                l8->Sub.push_back(std::move(n));
                break;
            default:
                throw Eroare("Lungimea simbolului este necorespunzatoare: " + x->Simbol);
            }
        }
    }

    // Keeps references to intrare and r, so both must live as long as it does.
    ConstructorV6 c(intrare, r);
    std::vector<std::string> capitolePlasate;
    for (const auto& n : radacini) {
        if (n->fel == "GRUP") {
            auto l = std::make_unique<TLinieV6>();
            l->Simbol = n->simbol;
            l->Denumire = n->descriere;
            l->Fel = n->fel;
            l->gid = n->GID;
            l->formula = n->Formula;
            // A group with an empty formula or "*" collects the chapters that follow it. A group
            // with a real formula gets its lines from RezolvaFormule instead, so the chapters
            // after it join no group until the next collecting one.
            c.grupCurent = l->formula.empty() || l->formula == "*" ? l.get() : nullptr;
            r.Linii.push_back(std::move(l));
        } else {
            // Only chapters are recorded; the loop after this one uses the list to find the
            // 5-character symbols still without a line of their own.
            capitolePlasate.push_back(n->simbol);
            c.Construieste(*n, nullptr, nullptr);
        }
    }
    // Chapters the forest did not place (a 5-character symbol of another kind) go to the
    // current group.
    for (const TXVenit* x : intrare) {
        // By now grupCurent is what the last group left, so these chapters join that group if it
        // collects, or none.
        if (x->Simbol.size() == 5 && !ContineFaraCaz(capitolePlasate, x->Simbol)) {
            c.ConstruiesteCifre(*x, nullptr);
        }
    }

    // Has to come last: a formula may name lines added by Completeaza or by the loop above, and a
    // key without a line raises an error.
    RezolvaFormule(r);
    return r;
}

} // namespace dds
