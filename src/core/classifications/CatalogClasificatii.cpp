/*
 * Builds the classification catalogue in memory and prints lists from it. The TClasificatiiBuget
 * constructor hands four callbacks to SincronizeazaClasificatiile, which fill the funding sources
 * with their functional and revenue lines and, apart from them, the economic lines. Then it
 * indexes the lines by normalised symbol, works out their section flags through those indexes and
 * sorts the sources. The order is binding: a source must be there before its lines, and an index
 * before the flags. ElementeSursa and ListareClasificatii read the finished catalogue.
 */
#include "classifications/CatalogClasificatii.h"

#include "baza/Eroare.h"
#include "baza/Text.h"
#include "classifications/FurnizorClasificatii.h"
#include "classifications/SincronizareClasificatii.h"
#include "engine/ListaElemConfig.h"

#include <algorithm>
#include <functional>

namespace dds {

namespace {

using TTraducere = std::function<std::string(const std::string&)>;

// The component lists of a formula text: a term goes to ListaPlus when the sign before it is "+",
// to ListaMinus when it is "-", nowhere without a sign; empty terms are dropped.
void CitesteComponente(const std::string& formula, const TTraducere& traduce,
                       std::vector<std::string>& plus, std::vector<std::string>& minus) {
    // For "10+20-30" the term 10 has no sign before it and is dropped, 20 goes to `plus` and 30 to
    // `minus`. A formula that means to add its first term has to start with "+".
    std::string termen;
    char semn = 0;
    // Files the collected term under the sign that stood before it, so it must run before `semn`
    // takes the new sign. In "+-5" the empty term between the signs is dropped and 5 is
    // subtracted.
    const auto inchide = [&] {
        if (!termen.empty()) {
            if (semn == '+') {
                plus.push_back(traduce(termen));
            } else if (semn == '-') {
                minus.push_back(traduce(termen));
            }
        }
        termen.clear();
    };
    for (const char c : formula) {
        if (c == '+' || c == '-') {
            inchide();
            semn = c;
        } else {
            termen.push_back(c);
        }
    }
    // No sign follows the last term, so it is closed here.
    inchide();
}

// Compares symbols exactly, unlike the indexes, which use the normalised form.
template <typename Linie>
bool ContineSimbol(const std::vector<std::unique_ptr<Linie>>& lista, const std::string& simbol) {
    return std::any_of(lista.begin(), lista.end(),
                       [&](const auto& l) { return l->Simbol == simbol; });
}

// A catalogue line with its symbol, its name and the component lists of its formula text, every
// component translated by `traduce`.
template <typename Linie>
std::unique_ptr<Linie> LinieNoua(const std::string& simbol, const std::string& denumire,
                                 const std::string& formula, const TTraducere& traduce) {
    auto l = std::make_unique<Linie>();
    l->Simbol = simbol;
    l->Denumire = denumire;
    CitesteComponente(formula, traduce, l->ListaPlus, l->ListaMinus);
    return l;
}

bool DoarCifre(const std::string& s) {
    // An empty text passes as well, so a source with an empty symbol sorts among the numeric ones.
    return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Text order as the user's alphabet sorts it: letters without regard to case first; between texts
// equal so, a lower-case letter before its capital.
bool InainteLocal(const std::string& a, const std::string& b) {
    const int c = ComparaFaraCaz(a, b);
    if (c != 0) {
        return c < 0;
    }
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
        if (a[i] != b[i]) {
            return a[i] > b[i]; // 'a' (0x61) comes before 'A' (0x41)
        }
    }
    // Identical texts must give false, because the sort needs a strict order.
    return false;
}

// The two section flags of an economic line.
struct TFlaguriEconomice {
    static bool& Unu(TClasificatieEconomica& l) { return l.OkSec1; }
    static bool& Doi(TClasificatieEconomica& l) { return l.OkSec2; }
    // Whatever is below 2 counts as section one here, while a revenue line needs exactly 0 or 1. A
    // line above 2 without components gets neither flag in both cases.
    static bool ProprieUnu(const TClasificatieEconomica& l) { return l.Sectiunea < 2; }
};

// The two section flags of a revenue line.
struct TFlaguriVenituri {
    static bool& Unu(TClasificatieVenituri& l) { return l.OkSectiunea[0]; }
    static bool& Doi(TClasificatieVenituri& l) { return l.OkSectiunea[1]; }
    static bool ProprieUnu(const TClasificatieVenituri& l) {
        return l.Sectiunea == 0 || l.Sectiunea == 1;
    }
};

// The section flags of the lines of one list, components looked up by normalised symbol.
template <typename Linie, typename Flaguri> class TSectiuni {
public:
    // The index is held by reference: it must outlive this object and be filled before the first
    // lookup.
    TSectiuni(const std::map<std::string, Linie*>& index, const char* numeIndex)
        : FIndex(index), FNumeIndex(numeIndex) {}

    // The symbol is normalised just as the index keys are, so differences in punctuation do not
    // matter. A component missing from the index raises an error instead of being skipped.
    Linie& Cauta(const std::string& simbol) const {
        const auto it = FIndex.find(DoarLitereSiCifre(simbol));
        if (it == FIndex.end()) {
            throw Eroare("Nu gasesc linia " + simbol + " in " + FNumeIndex);
        }
        return *it->second;
    }

    // The flags of a line, computed once (a line reached again keeps what it has): its own
    // section without components, otherwise its components' flags OR-ed until both are set.
    void Calculeaza(Linie& l) const {
        if (l.OkSecInitializat) {
            return;
        }
        // Marked before the components are visited, so a formula that leads back to its own line
        // ends the recursion. The line reached again then contributes the flags it has so far.
        l.OkSecInitializat = true;
        bool& unu = Flaguri::Unu(l);
        bool& doi = Flaguri::Doi(l);
        unu = doi = false;
        if (l.ListaPlus.empty() && l.ListaMinus.empty()) {
            unu = Flaguri::ProprieUnu(l);
            doi = l.Sectiunea == 2;
            return;
        }
        // Subtracted components count like added ones: a line made of +A and -B, with A in section
        // 1 and B in section 2, gets both flags.
        for (const auto* componente : {&l.ListaPlus, &l.ListaMinus}) {
            for (const std::string& simbol : *componente) {
                // Once both flags are set the remaining components are neither looked up nor
                // computed from here.
                if (unu && doi) {
                    return;
                }
                Linie& c = Cauta(simbol);
                Calculeaza(c);
                unu = unu || Flaguri::Unu(c);
                doi = doi || Flaguri::Doi(c);
            }
        }
    }

private:
    const std::map<std::string, Linie*>& FIndex;
    std::string FNumeIndex;
};

void SectiuniEconomice(TClasificatiiBuget& catalog) {
    const TSectiuni<TClasificatieEconomica, TFlaguriEconomice> s(catalog.Index_CE, "Index_CE");
    for (const auto& l : catalog.CE) {
        s.Calculeaza(*l);
        // Equal flags mean both sections or none. A line with one section and no components passes
        // this test too and is marked, and the loops below then have nothing to do.
        if (l->OkSec1 == l->OkSec2) {
            continue;
        }
        // All components of the line are of one section: each takes it from this line.
        l->SecToateDependinteleAceeasiSectiune = true;
        for (const auto* componente : {&l->ListaPlus, &l->ListaMinus}) {
            for (const std::string& simbol : *componente) {
                TClasificatieEconomica& c = s.Cauta(simbol);
                // Does nothing when the component already has its flags; the call keeps this loop
                // independent of the order of the lines in CE.
                s.Calculeaza(c);
                c.SecPreluatImplicitInParinte = true;
            }
        }
    }
}

void SectiuniVenituri(TSursaDeFinantare& sf) {
    const TSectiuni<TClasificatieVenituri, TFlaguriVenituri> s(sf.IndexCV, "IndexCV");
    for (const auto& l : sf.CV) {
        s.Calculeaza(*l);
    }
}

} // namespace

// ----- TListaSurseDeFinantare -----

TSursaDeFinantare& TListaSurseDeFinantare::Add(std::unique_ptr<TSursaDeFinantare> SF) {
    // The reference is taken before the pointer is moved and stays valid, since the source itself
    // does not move in memory. `SF` must not be null.
    TSursaDeFinantare& r = *SF;
    // emplace keeps the first entry: a later source with the same normalised symbol joins the
    // list, but FindSim goes on returning the earlier one.
    FIndex.emplace(DoarLitereSiCifre(r.Simbol), &r);
    FSurse.push_back(std::move(SF));
    return r;
}

TSursaDeFinantare* TListaSurseDeFinantare::FindSim(const std::string& sim) const {
    const auto it = FIndex.find(DoarLitereSiCifre(sim));
    return it == FIndex.end() ? nullptr : it->second;
}

// Sources with symbols made of digits come first, then the others, each group in text order. Just
// the owning pointers change places, so the pointers in FIndex stay valid.
void TListaSurseDeFinantare::Sorteaza() {
    std::stable_sort(FSurse.begin(), FSurse.end(), [](const auto& a, const auto& b) {
        const bool ca = DoarCifre(a->Simbol);
        const bool cb = DoarCifre(b->Simbol);
        if (ca != cb) {
            return ca;
        }
        return InainteLocal(a->Simbol, b->Simbol);
    });
}

// ----- TClasificatiiBuget -----

TClasificatiiBuget::TClasificatiiBuget(TFurnizorClasificatii& furnizor, IDialog& dialog)
    : TClasificatiiBuget(furnizor, dialog, furnizor.Mapare(dialog)) {}

TClasificatiiBuget::TClasificatiiBuget(TFurnizorClasificatii& furnizor, IDialog& dialog,
                                       TMapareBugetDDS& mapare) {
    // One source code may stand for several sources, and several codes for the same one. The first
    // to arrive creates the source and gives it its name; later descriptions are ignored.
    const auto laSursa = [&](const std::string& cod, const std::string& descriere) {
        for (const std::string& m : mapare.MapareSF(cod)) {
            bool exista = false;
            for (std::size_t i = 0; i < SF.Count() && !exista; ++i) {
                exista = SF[i].Simbol == m;
            }
            if (!exista) {
                auto s = std::make_unique<TSursaDeFinantare>();
                s->Simbol = m;
                s->Denumire = descriere;
                SF.Add(std::move(s));
            }
        }
    };
    // The lines of a source code go to every source it stands for, translated for that source;
    // a source that holds the translated symbol already keeps its line.
    const auto pentruFiecareSursa =
        [&]<typename Linie>(const std::string& cod, const std::string& simbol,
                            const std::string& denumire, const std::string& formula,
                            std::vector<std::unique_ptr<Linie>> TSursaDeFinantare::*lista,
                            const auto& completeaza) {
            for (const std::string& m : mapare.MapareSF(cod)) {
                TSursaDeFinantare* s = SF.FindSim(m);
                // Reached when a line arrives before its source was announced through `laSursa`;
                // the error ends the construction.
                if (s == nullptr) {
                    throw Eroare("UPS - sursa " + m + " lipseste din catalog");
                }
                const TTraducere traduce = [&](const std::string& x) {
                    return TraduceSimbolPentruSursa(x, cod, m);
                };
                // The member pointer chooses the list, so the same steps serve both CF and CV.
                auto& linii = s->*lista;
                const std::string tradus = traduce(simbol);
                if (!ContineSimbol(linii, tradus)) {
                    linii.push_back(LinieNoua<Linie>(tradus, denumire, formula, traduce));
                    // Runs for a newly added line alone, so a repeated symbol cannot change the
                    // section of the line already there.
                    completeaza(*linii.back());
                }
            }
        };
    // The callbacks do not agree on argument order: this one and `laVenit` take the formula before
    // the name, `laEconomica` the name before the formula. Both are strings, so the compiler would
    // not notice a swap.
    const auto laFunctionala = [&](const std::string& cod, const std::string& simbol,
                                   const std::string& formula, const std::string& denumire) {
        pentruFiecareSursa(cod, simbol, denumire, formula, &TSursaDeFinantare::CF,
                           [](TClasificatieFunctionala&) {});
    };
    const auto laVenit = [&](const std::string& cod, const std::string& simbol,
                             std::int32_t sectiunea, const std::string& formula,
                             const std::string& denumire) {
        pentruFiecareSursa(cod, simbol, denumire, formula, &TSursaDeFinantare::CV,
                           [&](TClasificatieVenituri& l) { l.Sectiunea = sectiunea; });
    };
    const auto laEconomica = [&](const std::string& simbol, const std::string& denumire,
                                 std::int32_t sectiunea, const std::string& formula) {
        // Economic lines belong to no source. The symbol is stored as received, with just the
        // components translated, and repeated symbols are not filtered out here.
        CE.push_back(LinieNoua<TClasificatieEconomica>(
            simbol, denumire, formula, [](const std::string& x) { return TraduceSimbol(x); }));
        CE.back()->Sectiunea = sectiunea;
    };
    SincronizeazaClasificatiile(furnizor, dialog, laEconomica, laVenit, laFunctionala, laSursa);

    for (const auto& l : CE) {
        const std::string cheie = DoarLitereSiCifre(l->Simbol);
        // Lines whose symbol has nothing left after normalising stay in CE but cannot be found as
        // components. Among equal keys the first line wins.
        if (!cheie.empty()) {
            Index_CE.emplace(cheie, l.get());
        }
    }
    // Needs the complete Index_CE, because a formula may name a line that comes later in CE. A
    // component that is looked up and not found makes the constructor throw.
    SectiuniEconomice(*this);
    for (std::size_t i = 0; i < SF.Count(); ++i) {
        TSursaDeFinantare& s = SF[i];
        for (const auto& l : s.CV) {
            // Each source has its own index, so revenue formulas are resolved among the lines of
            // the same source.
            s.IndexCV.emplace(DoarLitereSiCifre(l->Simbol), l.get());
        }
        SectiuniVenituri(s);
    }
    SF.Sorteaza();
}

// ----- the dialog's lists and the command line -----

std::string TextElement(const std::string& simbol, const std::string& denumire) {
    return simbol + ": " + denumire;
}

std::vector<TElem> ElementeSursa(const TSursaDeFinantare& sursa) {
    std::vector<TElem> r;
    for (const auto& l : sursa.CF) {
        // Lines that are not leaves are left out, so the result can be empty for a source that
        // does have lines.
        if (l->EsteFrunza()) {
            r.push_back({true, l->Simbol, l->Denumire});
        }
    }
    return r;
}

std::string ListareClasificatii(const TClasificatiiBuget& catalog,
                                const std::optional<std::string>& sursa) {
    std::string r;
    // Without a source the sources themselves are listed, in their sorted order; with one, its
    // leaf lines in the order they were added.
    if (!sursa) {
        for (std::size_t i = 0; i < catalog.SF.Count(); ++i) {
            r += TextElement(catalog.SF[i].Simbol, catalog.SF[i].Denumire) + "\n";
        }
        return r;
    }
    const TSursaDeFinantare* s = catalog.SF.FindSim(*sursa);
    // An unknown source is an error, which sets it apart from a known one without leaf lines,
    // whose listing is empty.
    if (s == nullptr) {
        throw Eroare("Sursa de finantare " + *sursa + " nu se afla in catalogul clasificatiilor");
    }
    for (const TElem& e : ElementeSursa(*s)) {
        r += TextElement(e.Clasif, e.Denumire) + "\n";
    }
    return r;
}

} // namespace dds
