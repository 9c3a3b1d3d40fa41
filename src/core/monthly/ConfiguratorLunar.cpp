/*
 * Generates a unit's monthly, quarterly and annual data tables, builds its menu and keeps the menu
 * entries with their cached annex definitions. The unit's list under kConfigCF drives the tables
 * and the menu alike: GenereazaTabele makes a table set for each paragraph and a summing set for
 * each chapter, and IntrariMeniu turns the same list into entries. The constructor fills three
 * base templates, from which Sablon derives the summing ones. Menu commands look up their handler
 * in Comenzi when they are run, so handlers can be registered after the menu is built. Cached
 * definitions are found by a text describing the configuration state, so a change of rules or
 * flags leads to new ones.
 */
#include "monthly/ConfiguratorLunar.h"

#include "baza/Eroare.h"
#include "baza/Text.h"
#include "classifications/DenumiriClasificatii.h"
#include "engine/BancaDeDate.h"
#include "engine/Jurnal.h"
#include "engine/ListaElemConfig.h"
#include "engine/Unitate.h"
#include "formula/TabeleUnitate.h"
#include "monthly/LiniiTabelLunar.h"
#include "monthly/Reguli.h"
#include "monthly/Stergere.h"
#include "platform/Dialog.h"

#include <algorithm>

namespace dds {

namespace {

bool IncepeCuFaraCaz(const std::string& text, const std::string& inceput) {
    // The length test keeps a shorter text from being compared as if it were a whole prefix; a
    // text equal to the prefix also counts.
    return text.size() >= inceput.size() &&
           EgaleFaraCaz(std::string_view(text).substr(0, inceput.size()), inceput);
}

// Sorted without regard to case, each text once (the first spelling met is kept).
std::vector<std::string> SortateUnice(std::vector<std::string> texte) {
    // std::unique removes only neighbours, so the sort has to come first, and it has to be stable
    // for the first spelling to survive: "51a" followed by "51A" leaves "51a". The two comparison
    // functions must agree on what is equal.
    std::stable_sort(texte.begin(), texte.end(), [](const std::string& a, const std::string& b) {
        return ComparaFaraCaz(a, b) < 0;
    });
    texte.erase(
        std::unique(texte.begin(), texte.end(),
                    [](const std::string& a, const std::string& b) { return EgaleFaraCaz(a, b); }),
        texte.end());
    return texte;
}

// The menu name of an entry: the budget's name, then the item from its third character on.
std::string DenumireIntrare(const std::string& e) {
    // substr(2) would throw for an item shorter than two characters; such an item is shown by the
    // budget's name alone.
    return DenumireTipBuget(e.substr(0, 2)) + (e.size() > 2 ? e.substr(2) : std::string());
}

template <typename Arg> void Ruleaza(const std::function<void(Arg&)>& comanda, Arg& arg) {
    // Calling an empty std::function would throw std::bad_function_call. A handler that was set to
    // empty gives the same message here as the defaults made by TComenziLunare.
    if (!comanda) {
        throw Eroare(kComandaNedisponibila);
    }
    comanda(arg);
}

} // namespace

// ---- TListaPerSituatie, TPerCapitol, TListaPerCapitol ----

TPerSituatie* TListaPerSituatie::CuMasca(const std::string& masca) const {
    const auto it = Index.find(masca);
    return it == Index.end() ? nullptr : it->second;
}

TPerSituatie& TListaPerSituatie::Adauga(std::unique_ptr<TPerSituatie> situatie) {
    // Index would silently keep the older entry for a repeated key, while Elemente would hold
    // both, so a duplicate is refused before either is touched.
    if (Index.count(situatie->Masca) != 0) {
        throw Eroare("UPS - situatia " + situatie->Masca + " exista deja");
    }
    // The reference is taken before the move, after which situatie is null. Index stores plain
    // pointers, which stay good as Elemente grows because the objects themselves do not move;
    // Masca must not change once it is indexed.
    TPerSituatie& r = *situatie;
    Index.emplace(r.Masca, &r);
    Elemente.push_back(std::move(situatie));
    return r;
}

namespace {

// The name of an item of the unit in the library of `clasificatii`; empty without one.
std::string NumeItem(TFurnizorClasificatii* clasificatii, const TUnitate* unitate,
                     const std::string& item) {
    // A missing library, unit or data bank is not an error: the callers show the item's code alone
    // when the name is empty.
    if (clasificatii == nullptr || unitate == nullptr || unitate->BancaDate == nullptr) {
        return {};
    }
    return DenumireItem(*clasificatii, unitate->BancaDate->Servicii->Dialog(), item);
}

} // namespace

// For month 03 and the set 025102, cfb is 03025102. Members are initialised in the order of their
// declaration, and cfa and cfb read the members and not the moved parameter, so Cheie has to be
// declared before cfa and cfa before cfb.
TPerCapitol::TPerCapitol(TCheieIntrare cheie, TFurnizorClasificatii* clasificatii)
    : Cheie(std::move(cheie)), cfa(Cheie.LunaRaportare.DouaCifre() + "-" + Cheie.Item),
      cfb(DoarLitereSiCifre(cfa)), U(Cheie.Unitate), Clasificatii(clasificatii) {}

std::string TPerCapitol::DenumireItem() const {
    return NumeItem(Clasificatii, U, Cheie.Item);
}

std::string TPerCapitol::MascaSituatieCurenta(Luna luna) const {
    if (U == nullptr) {
        throw Eroare("UPS - intrarea " + cfa + " nu are unitate");
    }
    const auto m = luna.Index();
    const TListaElemConfig& program = U->BancaDate->KvoTrimDefault;
    std::string masca = "[" + U->Cod + "--" + std::to_string(luna.Numar()) + "--";
    masca += U->FaraLunileAnterioare[m] ? "x" : "-";
    // All items of the unit are written, not just this entry's, because a chapter's annexes follow
    // the rules of its paragraphs. Adding an item or changing another item's rule therefore gives
    // this entry a new key as well.
    for (const std::string& item : U->ListaConfig.ByGUID(kConfigCF).Config) {
        const TElemConfig& r = RegulaEfectiva(item, program, U->TrimConfig, U->TrimCOnfigLuna[m]);
        masca += "{" + item;
        // A rule whose three percentages are all zero is written as {Ix}, which keeps it apart
        // from one that splits.
        if (r.Pr1 != 0 || r.Pr2 != 0 || r.Pr3 != 0) {
            masca += "%" + std::to_string(r.Pr1) + "%" + std::to_string(r.Pr2);
        } else {
            masca += "x";
        }
        masca += "}";
    }
    return masca + "]";
}

TPerSituatie& TPerCapitol::PerSituatie(Luna luna) {
    // The annexes of a month also read the exclude flags of the earlier months and the rules of
    // the other months of its quarter: the cache key holds the other months' state as well, so a
    // change there never brings back a definition built under the old state.
    std::string masca = MascaSituatieCurenta(luna);
    // The entry's own month stands first and the other eleven follow in calendar order after "|".
    // As each part contains its month number, the keys of two months differ even when their rules
    // are the same.
    for (int alta = 1; alta <= 12; ++alta) {
        if (alta != luna.Numar()) {
            masca += "|" + MascaSituatieCurenta(Luna(alta));
        }
    }
    // Older states are not removed here, so going back to earlier rules finds the definitions
    // built under them.
    if (TPerSituatie* s = Lista.CuMasca(masca)) {
        return *s;
    }
    auto nou = std::make_unique<TPerSituatie>();
    nou->Masca = std::move(masca);
    return Lista.Adauga(std::move(nou));
}

TPerCapitol& TListaPerCapitol::Intrare(TUnitate* unitate, Luna luna, const std::string& item) {
    // Items are compared without separators because two spellings with the same letters and digits
    // lead to the same tables. The spelling met first stays in the entry.
    const std::string id = DoarLitereSiCifre(item);
    for (const auto& e : Elemente) {
        if (e->U == unitate && e->Cheie.LunaRaportare == luna &&
            DoarLitereSiCifre(e->Cheie.Item) == id) {
            return *e;
        }
    }
    Elemente.push_back(
        std::make_unique<TPerCapitol>(TCheieIntrare{unitate, luna, item}, Clasificatii));
    // Menu commands keep the address of this entry, which stays valid as the list grows because
    // each entry is held through a pointer.
    return *Elemente.back();
}

// ---- TComenziLunare ----

TComenziLunare::TComenziLunare() {
    // Commands start as functions that throw, so a menu point without a registered feature reports
    // it. StergeParagraf is left out of the lists below on purpose: the method of that name tests
    // it for emptiness and shows a message instead.
    const PeConfigurator peConfigurator = [](TConfiguratorLunar&) {
        throw Eroare(kComandaNedisponibila);
    };
    const PeCapitol peCapitol = [](TPerCapitol&) {
        throw Eroare(kComandaNedisponibila);
    };
    for (PeConfigurator* c : {&AdaugaParagraf, &InformatiiUnitate, &Import, &ModCalculTrimestru,
                              &ExportLot, &CopiereDischeta, &CopiereStick}) {
        *c = peConfigurator;
    }
    for (PeCapitol* c : {&Anexa2, &Anexa2a, &Anexa2b, &Anexa2c, &Anexa2abc}) {
        *c = peCapitol;
    }
}

// ---- TConfiguratorLunar ----

TConfiguratorLunar::TConfiguratorLunar() {
    // The column codes are part of the formula texts: LUNA, LUNA_TA, AN, A2A and A2B are named by
    // the annex formulas, so renaming one here breaks those references.
    DefDateLuna.RecCol("LUNA", "Plati in luna pentru care se face raportarea");
    DefDateLuna.RecCol("LUNA_TA", "Total plati anterioare lunii");
    DefDateLuna.RecCol("A2AL", "Plati functionari publici, luna curenta");
    DefDateLuna.RecCol("A2BL", "Plati personal contractual, luna curenta");
    // A computed column: with 100 in LUNA, 60 in A2AL and 30 in A2BL it shows 10.
    DefDateLuna.RecCol("A2CL", "Plati alt personal, luna curenta", "{LUNA}-{A2AL}-{A2BL}");
    DefDateLuna.RecCol("HA2AL", "Plati functionari publici, luna curenta - ascuns");
    DefDateLuna.RecCol("HA2BL", "Plati personal contractual, luna curenta - ascuns");
    DefDateLuna.RecCol("A2AL_TA", "Functionari publici lunile anterioare");
    DefDateLuna.RecCol("A2BL_TA", "Personal contractual lunile anterioare");

    DefDateAn.RecCol("AN", "Program anual");

    DefDateTrim.RecCol("A2A", "Functionari publici - trim");
    DefDateTrim.RecCol("A2B", "Personal contractual - trim");
    DefDateTrim.RecCol("A2A_T", "Functionari publici - total trim");
    DefDateTrim.RecCol("A2B_T", "Personal contractual - total trim");

    const TListaLiniiTabelLunar linii;
    for (const auto& linie : linii) {
        std::string formula;
        // A total with children P and Q gets the formula {P}+{Q}. Other lines, and a total without
        // children, keep an empty formula.
        if (linie->EsteTotal()) {
            for (const TLinieTabelLunar* copil : linii.Copii(*linie)) {
                formula += (formula.empty() ? "{" : "+{") + copil->id_construit + "}";
            }
        }
        // Each line goes into all three templates, so one identifier addresses the month, year and
        // quarter tables alike.
        for (TSablonTabelDate* s : {&DefDateLuna, &DefDateAn, &DefDateTrim}) {
            s->RecLinie(linie->id_construit, linie->Denumire, formula);
        }
    }
}

const TSablonTabelDate& TConfiguratorLunar::Sablon(const TSablonTabelDate& baza,
                                                   const std::vector<std::string>& paragrafe,
                                                   const std::string& prefix,
                                                   const std::string& sufix) {
    // Paragraph sets use the base template with its own line and column formulas; only chapter
    // sets need a summing one.
    if (paragrafe.empty()) {
        return baza;
    }
    // For paragraphs P1 and P2 in March the key is +P1+P2:L/:/03. The order of the paragraphs is
    // part of it, so the same paragraphs in another order get a template of their own.
    std::string cheie;
    for (const std::string& p : paragrafe) {
        cheie += "+" + p;
    }
    cheie += ":" + prefix + ":" + sufix;

    // The outer key is the address of the base template, so baza must be an object that stays in
    // place, as the three members of this class do.
    auto& cache = AlteSabloane[&baza];
    if (const auto it = cache.find(cheie); it != cache.end()) {
        return *it->second;
    }

    auto suma = std::make_unique<TSablonTabelDate>();
    // The formulas of columns and lines are not carried over. Each coded cell gets a cross
    // reference instead, so totals and computed columns of a chapter are also sums of the
    // paragraphs' cells.
    for (const auto& c : baza.ListaColoane) {
        suma->RecCol(c.Cod, c.Denumire);
    }
    for (const auto& l : baza.ListaLinii) {
        suma->RecLinie(l.Cod, l.Denumire);
    }
    for (const auto& l : baza.ListaLinii) {
        // A line or column without a code cannot be named in a reference; it keeps its title and
        // gets no formula.
        if (l.Cod.empty()) {
            continue;
        }
        for (const auto& c : baza.ListaColoane) {
            if (c.Cod.empty()) {
                continue;
            }
            std::string formula;
            for (const std::string& p : paragrafe) {
                if (!formula.empty()) {
                    formula += "+";
                }
                // For line X, column LUNA and March, the paragraphs 02510201 and 02510202 give
                // {X/LUNA@L/02510201/03@}+{X/LUNA@L/02510202/03@}. The part after the last @ stays
                // empty, where the annex formulas write a dot.
                formula +=
                    "{" + l.Cod + "/" + c.Cod + "@" + prefix + DoarLitereSiCifre(p) + sufix + "@}";
            }
            suma->RecCrossRef(l.Cod, c.Cod, formula);
        }
    }
    return *cache.emplace(cheie, std::move(suma)).first->second;
}

void TConfiguratorLunar::GenereazaSet(TUnitate& unitate, const std::string& item,
                                      const std::vector<std::string>& paragrafe) {
    // One set is 12 monthly, 4 quarterly and 1 annual table, 17 in all.
    const std::string id = DoarLitereSiCifre(item);
    for (int m = 1; m <= 12; ++m) {
        const std::string mm = Luna(m).DouaCifre();
        // The suffix repeats the month of the table being made, so that March of a chapter adds up
        // March of its paragraphs; the quarters below follow the same pattern.
        GenTabDate(unitate, "L/" + id + "/" + mm, Sablon(DefDateLuna, paragrafe, "L/", "/" + mm),
                   "Luna " + mm);
    }
    for (int q = 1; q <= 4; ++q) {
        const std::string t = std::to_string(q);
        GenTabDate(unitate, "T/" + id + "/" + t, Sablon(DefDateTrim, paragrafe, "T/", "/" + t),
                   "Trim " + t);
    }
    GenTabDate(unitate, "A/" + id, Sablon(DefDateAn, paragrafe, "A/", ""), "Buget");
}

void TConfiguratorLunar::GenereazaTabele(TBancaDeDate&, TUnitate& unitate) {
    // A copy: generating tables must not depend on the list staying as it is.
    const std::vector<std::string> iteme = unitate.ListaConfig.ByGUID(kConfigCF).Config;

    // Only items longer than a chapter code get a set of their own. A chapter listed without any
    // paragraph produces no tables, since the chapters below are derived from this list. The
    // search keeps a repeated item from being generated twice.
    std::vector<std::string> paragrafe;
    for (const std::string& item : iteme) {
        if (item.size() > kLungimeCapitol &&
            std::find(paragrafe.begin(), paragrafe.end(), item) == paragrafe.end()) {
            paragrafe.push_back(item);
        }
    }
    for (const std::string& p : paragrafe) {
        GenereazaSet(unitate, p, {});
    }

    std::vector<std::string> capitole;
    for (const std::string& p : paragrafe) {
        capitole.push_back(p.substr(0, kLungimeCapitol));
    }
    // Several paragraphs of one chapter each contribute its code, and SortateUnice reduces them to
    // one, so each chapter set is generated once.
    for (const std::string& cap : SortateUnice(std::move(capitole))) {
        GenereazaSet(unitate, cap, ParagrafeleCapitolului(iteme, cap));
    }
}

std::vector<std::string> ParagrafeleCapitolului(const std::vector<std::string>& iteme,
                                                const std::string& capitol) {
    std::vector<std::string> sub;
    // Anything but an exact chapter length has no paragraphs. Sablon then uses the base template,
    // and the annex formulas read the entry's own tables.
    if (capitol.size() != kLungimeCapitol) {
        return sub;
    }
    for (const std::string& p : iteme) {
        // The chapter is matched without regard to case. The result keeps the order of the unit's
        // list, which is also the order of the terms in the sums.
        if (p.size() > kLungimeCapitol && p.size() > capitol.size() &&
            IncepeCuFaraCaz(p, capitol) && std::find(sub.begin(), sub.end(), p) == sub.end()) {
            sub.push_back(p);
        }
    }
    return sub;
}

void TConfiguratorLunar::StergeParagraf(IDialog& dialog) {
    // The desktop program sets the removal with its question; elsewhere the entry says what it is
    // for.
    if (Comenzi.StergeParagraf) {
        Comenzi.StergeParagraf(*this);
    } else {
        dialog.Arata("Elimina clasificatie functionala", TTipMesaj::Informatie);
    }
}

void TConfiguratorLunar::GenereazaMeniu(TBancaDeDate& banca, Luna luna,
                                        const TCallbackMeniu& callback) {
    for (const auto& unitate : banca.ListaUnitati) {
        GenereazaMeniuUnitate(*unitate, luna, callback);
    }
}

void TConfiguratorLunar::GenereazaMeniuUnitate(TUnitate& unitate, Luna luna,
                                               const TCallbackMeniu& callback) {
    const std::string p = unitate.Denumire + "/";
    TUnitate* u = &unitate;

    // The command keeps a pointer to a member of Comenzi and not a copy of the handler, so a
    // handler replaced later takes effect in a menu already built. It also captures this, so the
    // configurator must outlive the menu.
    const auto peConfigurator = [this](std::string id,
                                       TComenziLunare::PeConfigurator TComenziLunare::*membru) {
        return TComandaMeniu{std::move(id), [this, membru] {
                                 Ruleaza(Comenzi.*membru, *this);
                             }};
    };
    const auto peCapitol = [this](std::string id, TPerCapitol& pc,
                                  TComenziLunare::PeCapitol TComenziLunare::*membru) {
        TPerCapitol* date = &pc;
        return TComandaMeniu{std::move(id), [this, date, membru] {
                                 Ruleaza(Comenzi.*membru, *date);
                             }};
    };
    const auto inregistreaza = [&](std::string cale, int icon, TUnitate* unit,
                                   TComandaMeniu comanda, TDateMeniu* date, int mijloc = -1,
                                   int sus = -1) {
        callback(TIntrareMeniu{std::move(cale), icon, unit, std::move(comanda), date, mijloc, sus});
    };
    // An entry of an item: the path up to the item's code (caleItem) ends with the element the
    // item's name is shown beside.
    const auto inregistreazaItem = [&](const std::string& item, const std::string& caleItem,
                                       std::string cale, TComandaMeniu comanda, TPerCapitol& pc,
                                       int mijloc) {
        TIntrareMeniu intrare{std::move(cale), 8, u, std::move(comanda), &pc, mijloc, -1};
        intrare.Denumire = NumeItem(ListaCF.Clasificatii, u, item);
        // Counting the slashes gives the zero-based element where the item's code ends. With a
        // slash only after the unit's name the result is 1, also for the quarterly entries, whose
        // last element is not part of caleItem. A slash inside the item moves it one further.
        intrare.ElementDenumit =
            static_cast<std::size_t>(std::count(caleItem.begin(), caleItem.end(), '/'));
        callback(intrare);
    };
    // A separator is a path ending in "-" with an empty command and no data. The same path is sent
    // several times, so paths cannot serve as unique keys.
    const auto separator = [&](std::string cale, TUnitate* unit, int icon = 0, int mijloc = -1) {
        inregistreaza(std::move(cale), icon, unit, {}, nullptr, mijloc);
    };

    using C = TComenziLunare;
    // The heading itself runs the same command as its "Adauga paragraf" entry.
    inregistreaza(p + "Configurare", 16, u, peConfigurator("adauga_paragraf", &C::AdaugaParagraf),
                  this);
    inregistreaza(p + "Configurare/Informatii unitate (antet si semnaturi)", 18, u,
                  peConfigurator("informatii_unitate", &C::InformatiiUnitate), this);
    inregistreaza(p + "Configurare/Import din Praxel", 24, u, peConfigurator("import", &C::Import),
                  this);
    separator(p + "Configurare/-", u);
    inregistreaza(p + "Configurare/Adauga paragraf", 12, u,
                  peConfigurator("adauga_paragraf", &C::AdaugaParagraf), this);
    // Does not go through peConfigurator: Ruleaza would throw when no removal is set, while
    // StergeParagraf shows a message. The dialog is fetched on the click, so the unit must belong
    // to a data bank by then.
    inregistreaza(p + "Configurare/Sterge paragraf", 13, u,
                  TComandaMeniu{"sterge_paragraf",
                                [this, u] {
                                    StergeParagraf(u->BancaDate->Servicii->Dialog());
                                }},
                  this);
    separator(p + "Configurare/-", u);
    inregistreaza(p + "Configurare/Mod calcul trimestru", 16, u,
                  peConfigurator("mod_calcul_trimestru", &C::ModCalculTrimestru), this);
    separator(p + "-", u);
    inregistreaza(p + "Export in LOT.DBF", 2, u, peConfigurator("export_lot", &C::ExportLot), this);
    inregistreaza(p + "Copiaza pe discheta pt. transfer catre primarie", 0, u,
                  peConfigurator("copiere_discheta", &C::CopiereDischeta), this, 1, 1);
    inregistreaza(p + "Copiaza pe STICK USB pt. transfer catre primarie", 0, u,
                  peConfigurator("copiere_stick", &C::CopiereStick), this, 1, 1);
    separator(p + "-", u);

    const std::vector<std::string> intrari =
        IntrariMeniu(unitate.ListaConfig.ByGUID(kConfigCF).Config);
    for (const std::string& e : intrari) {
        TPerCapitol& pc = ListaCF.Intrare(u, luna, e);
        const std::string cale = p + NumeLuna(luna) + " - " + DenumireIntrare(e);
        inregistreazaItem(e, cale, cale, peCapitol("anexa2", pc, &C::Anexa2), pc,
                          luna.Numar() + 26);
    }
    separator(p + "-", nullptr);

    // The quarterly annexes are offered only in a month that ends a quarter. There the split base,
    // which runs to the quarter's last month, covers the same months as the total of annex 2.
    if (!luna.IncheieTrimestrul()) {
        return;
    }
    const int q = luna.Trimestru();
    for (const std::string& e : intrari) {
        // Finds the entry created in the loop above, so the monthly entry and the quarterly
        // submenu share one TPerCapitol and its cached definitions.
        TPerCapitol& pc = ListaCF.Intrare(u, luna, e);
        const std::string t = p + "Trimestru - " + DenumireIntrare(e);
        inregistreazaItem(e, t, t + "/Anexa 2a", peCapitol("anexa2a", pc, &C::Anexa2a), pc, q + 52);
        inregistreazaItem(e, t, t + "/Anexa 2b", peCapitol("anexa2b", pc, &C::Anexa2b), pc, q + 52);
        inregistreazaItem(e, t, t + "/Anexa 2c", peCapitol("anexa2c", pc, &C::Anexa2c), pc, q + 52);
        separator(t + "/-", u, 8, q + 52);
        inregistreazaItem(e, t, t + "/Anexele 2a, 2b si 2c",
                          peCapitol("anexa2abc", pc, &C::Anexa2abc), pc, q + 52);
    }
}

// ---- free functions ----

std::string AdaugaParagraf(TUnitate& unitate, const std::string& item) {
    auto& iteme = unitate.ListaConfig.ByGUID(kConfigCF).Config;
    // An item that differs only in case counts as present and leaves the list and the unit as they
    // are; the returned text is the same in both cases.
    const bool exista = std::any_of(iteme.begin(), iteme.end(),
                                    [&](const std::string& i) { return EgaleFaraCaz(i, item); });
    if (!exista) {
        // The longer list also changes the text of MascaSituatieCurenta, so the annexes of this
        // unit are built anew when they are next asked for.
        iteme.push_back(item);
        // The list is saved with the unit: the archive has changed even when the item brings no
        // tables of its own.
        if (unitate.BancaDate != nullptr) {
            UnitateModificata(*unitate.BancaDate, unitate);
        }
    }
    return "Am adaugat clasificatia functionala specificata";
}

std::string AdaugaClasificatiaFunctionala(TUnitate& unitate, const std::string& sursa,
                                          const std::string& clasificatie) {
    // The slash stays in the stored item and in menu paths, but DoarLitereSiCifre drops it from
    // the table names.
    return AdaugaParagraf(unitate, sursa + "/" + clasificatie);
}

std::string NumeLuna(Luna luna) {
    static const char* const kLuni[] = {"Ianuarie",   "Februarie", "Martie",    "Aprilie",
                                        "Mai",        "Iunie",     "Iulie",     "August",
                                        "Septembrie", "Octombrie", "Noiembrie", "Decembrie"};
    // Index() counts from zero, with January first.
    return kLuni[luna.Index()];
}

std::vector<std::string> IntrariMeniu(const std::vector<std::string>& iteme) {
    // Starts from a copy, so that the chapter codes can be added while iteme is read. One
    // paragraph alone already yields two entries, its chapter and itself; a chapter that is also
    // listed on its own still appears once.
    std::vector<std::string> intrari = iteme;
    for (const std::string& item : iteme) {
        if (item.size() > kLungimeCapitol) {
            intrari.push_back(item.substr(0, kLungimeCapitol));
        }
    }
    return SortateUnice(std::move(intrari));
}

} // namespace dds
