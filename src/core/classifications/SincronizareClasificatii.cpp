/*
 * Turns the provider's classification objects into a kept copy of plain lists, then replays that
 * copy through the caller's callbacks. A full read ranks and filters the sources, builds the
 * functional and revenue lines of each one, and loads the economic tree. The replay walks the copy
 * in a fixed order with one running counter for generated symbols, and writes those of functional
 * and revenue lines back into the copy. Callbacks run synchronously, on strings that belong to the
 * copy or to the current step.
 */
#include "classifications/SincronizareClasificatii.h"

#include "baza/Text.h"
#include "classifications/FurnizorClasificatii.h"
#include "classifications/MapareBuget.h"
#include "engine/CodPagina1250.h"
#include "engine/ListaElemConfig.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

namespace dds {

namespace {

// Converts a text of the provider from code page 1250 to UTF-8; a null pointer becomes an empty
// string.
std::string TextFurnizor(const char* t) {
    return t == nullptr ? std::string() : Cp1250LaUtf8(std::string_view(t, std::strlen(t)));
}

// Builds the whole result in a local value, so an exception at any step leaves the caller with
// nothing half read.
TClasificatiiSincronizate CitesteTot(IAccesLaConfigurareClasificatii_V3& acces,
                                     const TFurnizorClasificatii& furnizor) {
    TClasificatiiSincronizate r;
    r.An = kAnClasificatii;
    acces.PregatesteCitirea();
    const auto configuratie = RefInterfata<IConfiguratieAn>::Adopta(acces.ConfiguratiePeAn(r.An));
    if (!configuratie) {
        const std::string motiv = furnizor.EroareBiblioteca();
        throw Eroare(
            Formateaza("Biblioteca de clasificatii nu are clasificatiile anului %d", r.An) +
            (motiv.empty() ? std::string() : ": " + motiv));
    }

    std::vector<std::pair<int, RefInterfata<IAccesLaSursaDeFinantare>>> surse;
    // A null list leaves the result without sources and is no error, unlike a missing year; null
    // elements are skipped as well.
    if (const auto lista =
            RefInterfata<IListaSurseDeFinantare>::Adopta(configuratie->SurseDeFinantare())) {
        const std::int32_t n = lista->Numar();
        for (std::int32_t i = 0; i < n; ++i) {
            auto sursa = RefInterfata<IAccesLaSursaDeFinantare>::Adopta(lista->Element(i));
            if (!sursa) {
                continue;
            }
            const int ordine =
                NumarOrdineSursa(TraduceCodSursa(TextFurnizor(sursa->analitic_sursa())));
            // With the v + 10 rule, translated code 90 gets place 100 and is the last one kept; 91
            // gets 101 and is dropped.
            if (ordine >= 1 && ordine <= 100) {
                surse.emplace_back(ordine, std::move(sursa));
            }
        }
    }
    // Places can repeat: code 20 and a non-numeric code both get 30. The stable sort leaves such
    // sources in the provider's order.
    std::stable_sort(surse.begin(), surse.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    TContorIdV6 contorV6; // the revenue lists of this read, numbered from 1
    for (const auto& [ordine, sursa] : surse) {
        TSursaSincronizata s{TXSursaFinantare::CitesteDinIntf(*sursa.get()), {}, {}};
        s.Functionale = TListaLiniiFunc::CreateFromXListaCH(s.Sursa.ListaCh);
        // The same counter goes to every source, so numbering continues from one revenue list to
        // the next.
        s.Venituri = TListaLiniiV6::CreateDinListaX(s.Sursa.ListaV, contorV6);
        r.Surse.push_back(std::move(s));
    }
    const auto ce = RefInterfata<IListaBazaCE>::Adopta(configuratie->ListaBazaCE());
    r.CE.CitesteDinIntf(ce.get());
    return r;
}

// These overloads let FormulaLinie serve both line types, whose symbol fields are spelled
// differently.
const std::string& SimbolLinie(const TLinieFunc& l) {
    return l.simbol;
}
const std::string& SimbolLinie(const TLinieV6& l) {
    return l.Simbol;
}

// Lines A and B added and C subtracted give "+A+B-C"; with both lists empty the text is empty.
template <typename Linie>
std::string FormulaLinie(const std::vector<Linie*>& plus, const std::vector<Linie*>& minus) {
    std::string f;
    for (const Linie* l : plus) {
        f += "+" + DoarLitereSiCifre(SimbolLinie(*l));
    }
    for (const Linie* l : minus) {
        f += "-" + DoarLitereSiCifre(SimbolLinie(*l));
    }
    return f;
}

// The symbol of a line of a list, generated (and kept) when the line has none.
std::string& SimbolDat(std::string& simbol, std::size_t index, const std::string& prefix,
                       const std::string& cod, int& contor) {
    // The reference points into the kept line, so a generated symbol is found here on the next
    // call and returned unchanged.
    if (simbol.empty()) {
        simbol = index == 0 ? prefix + cod : "9876" + std::to_string(contor++);
    }
    return simbol;
}

// Reports each node before its children. The counter is passed by reference, so numbering runs on
// through the recursion.
void Economice(const TXCELista& lista, bool primulNivel, int& contor,
               const TLaEconomica& economic) {
    for (std::size_t i = 0; i < lista.Noduri.size(); ++i) {
        const TXCEBaza& nod = *lista.Noduri[i];
        std::string formula;
        if (const auto* grup = dynamic_cast<const TXCEGrup*>(&nod)) {
            formula = grup->Formula;
        } else {
            for (std::size_t k = 0; k < nod.Sub.Noduri.size(); ++k) {
                formula += (k == 0 ? "" : "+") + nod.Sub.Noduri[k]->Simbol;
            }
        }
        // Children A and B give "A+B", which becomes "+A+B"; a plain node without children ends up
        // with just "+".
        if (formula.empty() || (formula[0] != '+' && formula[0] != '-')) {
            formula.insert(formula.begin(), '+');
        }
        // Works on a copy because the tree is const: a generated economic symbol is not stored and
        // is made again on each call.
        std::string simbol = nod.Simbol;
        if (simbol.empty()) {
            // Only the first top-level node can get "98763"; with the counter at 1000, another
            // node gets "98761000".
            simbol = primulNivel && i == 0 ? "98763" : "9876" + std::to_string(contor++);
        }
        if (economic) {
            economic(simbol, nod.Denumire, nod.sectiunea, formula);
        }
        Economice(nod.Sub, false, contor, economic);
    }
}

} // namespace

int NumarOrdineSursa(std::string_view codTradus) {
    long long v = 0;
    const auto [p, ec] = std::from_chars(codTradus.data(), codTradus.data() + codTradus.size(), v);
    // The whole text must be a number: "02" parses as 2 and gets place 1, while "02A" stops early
    // and gets 30.
    if (codTradus.empty() || ec != std::errc() || p != codTradus.data() + codTradus.size()) {
        return 30;
    }
    static constexpr std::pair<int, int> kOrdine[] = {{2, 1}, {1, 2},  {11, 3}, {10, 4}, {7, 5},
                                                      {6, 6}, {15, 7}, {8, 8},  {3, 9}};
    for (const auto& [cod, ordine] : kOrdine) {
        if (v == cod) {
            return ordine;
        }
    }
    // Far outside 1..100 either way; clamped so that it fits.
    return static_cast<int>(std::clamp(v, -1000LL, 1000LL)) + 10;
}

void SincronizeazaClasificatiile(TFurnizorClasificatii& furnizor, IDialog& dialog,
                                 const TLaEconomica& economic, const TLaVenit& venit,
                                 const TLaFunctionala& functional, const TLaSursa& sursa) {
    IAccesLaConfigurareClasificatii_V3& acces = furnizor.Acces(dialog);
    // Kept by the provider: replacing it drops them.
    auto& pastrate = furnizor.Sincronizate();
    if (!pastrate || pastrate->An != kAnClasificatii) {
        // Emptied before the read, so if CitesteTot throws, the pointer stays null and the next
        // call reads again.
        pastrate.reset();
        pastrate = std::make_unique<TClasificatiiSincronizate>(CitesteTot(acces, furnizor));
    }

    int contor = 1000;
    for (TSursaSincronizata& s : pastrate->Surse) {
        const std::string& cod = s.Sursa.analitic_sursa;
        // Each callback may be empty. Symbols are still generated for its lines, so the numbering
        // does not depend on which callbacks are given.
        if (sursa) {
            sursa(cod, s.Sursa.descriere);
        }
        auto& functionale = s.Functionale.Linii;
        for (std::size_t i = 0; i < functionale.size(); ++i) {
            TLinieFunc& l = *functionale[i];
            const std::string& simbol = SimbolDat(l.simbol, i, "98761", cod, contor);
            if (functional) {
                functional(cod, simbol, FormulaLinie(l.ListaPlus, l.ListaMinus), l.denumire);
            }
        }
        auto& venituri = s.Venituri.Linii;
        for (std::size_t i = 0; i < venituri.size(); ++i) {
            TLinieV6& l = *venituri[i];
            const std::string& simbol = SimbolDat(l.Simbol, i, "98762", cod, contor);
            if (venit) {
                venit(cod, simbol, l.sectiunea, FormulaLinie(l.ListaPlus, l.ListaMinus),
                      l.Denumire);
            }
        }
    }
    Economice(pastrate->CE, true, contor, economic);
}

} // namespace dds
