/*
 * Checks the figures of a unit's monthly annexes and lists what it finds as errors and warnings.
 * CulegeValori compiles and evaluates the amount cells into a TValoriUnitate; VerificaValori then
 * works on those values alone, without the bank. Paragraphs are checked for staff numbers,
 * payments and the quarterly split, chapters only against the sum of their paragraphs. Lines and
 * columns are addressed by index throughout, so the annexes compared must list the same lines in
 * the same order. The values point at their definitions, which must stay alive until the checks
 * are done.
 */
#include "monthly/Verificari.h"

#include "baza/Eroare.h"
#include "baza/Text.h"
#include "engine/BancaDeDate.h"
#include "engine/Unitate.h"
#include "formula/Compilator.h"
#include "monthly/ConfiguratorLunar.h"
#include "monthly/LiniiTabelLunar.h"
#include "monthly/TabelGUI.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <set>
#include <tuple>

namespace dds {

namespace {

// The places of the amounts in the annexes: annex 2 has the annual programme, the earlier
// payments, the payments of the month and the total after its five text columns; the quarterly
// annexes have their cumulative payments there.
constexpr int kColProgram = 5;
constexpr int kColLuna = 7;
constexpr int kColTotal = 8;
constexpr int kColTrimestru = 5;

// The split rounds each category to whole lei: the other personnel's share may come out below 0
// by less than this without any figure being wrong.
constexpr Currency kRotunjireImpartire = Currency::DinUnitati(1);

constexpr const char* kTextPersonalIntreg = "Numarul de posturi nu este un numar intreg";
constexpr const char* kTextOcupateSubCumul =
    "Numarul de posturi ocupate (rand 81) este mai mic decat numarul de posturi ocupate de "
    "persoane care cumuleaza pensia cu salariul (rand 85)";
constexpr const char* kTextCategoriiPestePlati =
    "Sumele pe functionari publici (anexa 2a) si pe personal contractual (anexa 2b) depasesc "
    "totalul platilor liniei: anexa 2c iese negativa cu mai mult de 1 leu";
constexpr const char* kTextCategoriiPestePosturi =
    "Posturile din anexele 2a si 2b depasesc numarul de posturi al liniei: anexa 2c iese negativa";
constexpr const char* kTextCapitolDiferit = "Cifra capitolului difera de suma paragrafelor sale";
constexpr const char* kTextPestePrograms = "plati peste programul anual";
constexpr const char* kTextFaraProgram = "Plati fara program anual (programul anual este 0)";
constexpr const char* kTextPlataNegativa = "Plata negativa in luna pentru care se face raportarea";
constexpr const char* kTextImpartireNeintrodusa =
    "Linie cu impartire introdusa explicit: exista plati, dar sumele din anexele 2a si 2b sunt 0 "
    "(impartirea nu a fost introdusa)";

// Built at the first call and kept until the program ends, so the line pointers TLinii works with
// do not depend on any caller's object.
const TListaLiniiTabelLunar& Catalog() {
    static const TListaLiniiTabelLunar linii;
    return linii;
}

// The whole text has to be a number that fits an int: "81" gives 81, while "", "81a", " 81" and an
// overflowing number give 0. As 0 is none of the row numbers looked for here, such a line is
// simply not a numbered one.
int RandNumeric(const std::string& text) {
    int n = 0;
    const char* const sfarsit = text.data() + text.size();
    const auto [p, ec] = std::from_chars(text.data(), sfarsit, n);
    return ec == std::errc() && p == sfarsit ? n : 0;
}

// What the checks need to know of an annex's lines: the printed row number and the lines of
// which it is the total (row 80 is rows 81 and 83 together).
struct TLinii {
    explicit TLinii(const TTabelGUI& d) {
        // All lines are entered before any children are looked up, because a child may stand
        // anywhere in the definition. If a code occurs twice, the later line is the one found.
        std::map<std::string, int> dupaCod;
        for (std::size_t j = 0; j < d.Linii.size(); ++j) {
            dupaCod[d.Linii[j]->CodLinie] = static_cast<int>(j);
            const auto& v = d.Linii[j]->Valori;
            // A line with too few values still gets an entry, 0, so that Randuri keeps the same
            // indexes as the definition's lines.
            Randuri.push_back(v.size() > 4 ? RandNumeric(v[4]) : 0);
        }
        Copii.resize(d.Linii.size());
        for (std::size_t j = 0; j < d.Linii.size(); ++j) {
            const TLinieTabelLunar* linie = Catalog().LiniaCuId(d.Linii[j]->CodLinie);
            if (linie == nullptr) {
                continue;
            }
            // Only children shown in this definition are linked. A line whose catalogue children
            // are all left out therefore counts as a leaf and is checked itself, as does a line
            // the catalogue does not know.
            for (const TLinieTabelLunar* copil : Catalog().Copii(*linie)) {
                if (const auto it = dupaCod.find(copil->id_construit); it != dupaCod.end()) {
                    Copii[j].push_back(it->second);
                }
            }
            // Rows 81 and 83 are found by printed number and added to whatever the catalogue gave.
            // A child entered twice changes nothing, because Copii is only tested for being empty
            // or searched for a differing line.
            if (Randuri[j] == 80) {
                for (int j2 = 0; j2 < static_cast<int>(Randuri.size()); ++j2) {
                    if (Randuri[static_cast<std::size_t>(j2)] == 81 ||
                        Randuri[static_cast<std::size_t>(j2)] == 83) {
                        Copii[j].push_back(j2);
                    }
                }
            }
        }
    }

    // The first line with this row number, or -1. Valoare takes -1 as a line without a value, so
    // callers may pass the result on unchecked.
    int CuRandul(int rand) const {
        const auto it = std::find(Randuri.begin(), Randuri.end(), rand);
        return it == Randuri.end() ? -1 : static_cast<int>(it - Randuri.begin());
    }
    bool Frunza(int j) const { return Copii[static_cast<std::size_t>(j)].empty(); }
    int Rand(int j) const { return Randuri[static_cast<std::size_t>(j)]; }
    int Numar() const { return static_cast<int>(Randuri.size()); }

    // Both lists are indexed by the line's position in the definition; Copii holds such positions
    // too.
    std::vector<int> Randuri;
    std::vector<std::vector<int>> Copii;
};

// Nothing is returned alike for an annex that is not there, a line or column out of range, and a
// cell without a computed amount. A negative k also ends here, since it becomes a huge number when
// cast. The checks can thus ask for any figure and simply skip what is missing.
std::optional<Currency> Valoare(const TValoriAnexa* a, int j, int k) {
    if (a == nullptr || j < 0 || static_cast<std::size_t>(j) >= a->Valori.size() ||
        static_cast<std::size_t>(k) >= a->Valori[static_cast<std::size_t>(j)].size()) {
        return std::nullopt;
    }
    return a->Valori[static_cast<std::size_t>(j)][static_cast<std::size_t>(k)];
}

// Editabile has the same shape as Valori, so a value found at j, k proves that the flag can be
// read there.
bool Editabila(const TValoriAnexa* a, int j, int k) {
    return Valoare(a, j, k).has_value() &&
           a->Editabile[static_cast<std::size_t>(j)][static_cast<std::size_t>(k)];
}

std::string NumeColoana(const TValoriAnexa& a, int k) {
    const auto& coloane = a.Definitie->Coloane;
    return static_cast<std::size_t>(k) < coloane.size()
               ? coloane[static_cast<std::size_t>(k)]->NumeColoana
               : std::string();
}

// Builds the findings of one entry of a unit.
class TConstatator {
public:
    TConstatator(const TValoriUnitate& u, const TValoriItem& item, std::vector<TConstatare>& iesire)
        : U(u), Item(item), Iesire(iesire) {}

    // Unlike Valoare, this does not check j: the line must exist in the annex's definition. The
    // names and row number are taken from that definition, so the finding can be shown without
    // going back to the values.
    void Adauga(TNivelConstatare nivel, const char* verificare, const TValoriAnexa& a, int j, int k,
                const char* text, std::vector<TSumaConstatare> sume) {
        TConstatare c;
        c.Nivel = nivel;
        c.Verificare = verificare;
        c.Unitate = U.Unitate;
        c.Luna = U.Luna;
        c.Item = Item.Item;
        c.Anexa = a.Anexa;
        c.Linie = j;
        const TLinieTabelGui& linie = *a.Definitie->Linii[static_cast<std::size_t>(j)];
        c.CodLinie = linie.CodLinie;
        // Value 4 of a line is its printed row number and value 3 its name; a shorter line leaves
        // the field empty.
        c.Rand = linie.Valori.size() > 4 ? linie.Valori[4] : std::string();
        c.DenumireLinie = linie.Valori.size() > 3 ? Trim(linie.Valori[3]) : std::string();
        c.Coloana = k;
        c.NumeColoana = NumeColoana(a, k);
        c.Sume = std::move(sume);
        c.Text = text;
        Iesire.push_back(std::move(c));
    }

    const TValoriUnitate& U;
    const TValoriItem& Item;
    std::vector<TConstatare>& Iesire;
};

// Staff numbers: whole, and no more posts held by pensioners than occupied posts.
void VerificaPersonal(TConstatator& f, const TLinii& linii) {
    // A cell shown in two columns (row 86) is one figure.
    std::set<std::string> vazute;
    // The set of formulas already seen is shared by all the annexes of the entry, so a typed cell
    // shown in several of them is reported once, in the first.
    for (const TValoriAnexa& a : f.Item.Anexe) {
        for (int j = 0; j < linii.Numar(); ++j) {
            if (linii.Rand(j) < 80 || linii.Rand(j) > 86) {
                continue;
            }
            const auto& formule = a.Definitie->Linii[static_cast<std::size_t>(j)]->Valori;
            for (int k = 0; k < static_cast<int>(formule.size()); ++k) {
                const std::optional<Currency> v = Valoare(&a, j, k);
                // Only where the number is typed: every other staff figure is made of those.
                if (!Editabila(&a, j, k) || v->Brut() % kUnitateCurrency == 0 ||
                    !vazute.insert(formule[static_cast<std::size_t>(k)]).second) {
                    continue;
                }
                f.Adauga(TNivelConstatare::Eroare, "personal-neintreg", a, j, k,
                         kTextPersonalIntreg, {{NumeColoana(a, k), *v}});
            }
        }
        // The two rows are compared in the column of the month in annex 2 and in the quarter's
        // column in the others.
        const int k = a.Anexa == TTipAnexa::Anexa2 ? kColLuna : kColTrimestru;
        const int j81 = linii.CuRandul(81);
        const int j85 = linii.CuRandul(85);
        const std::optional<Currency> ocupate = Valoare(&a, j81, k);
        const std::optional<Currency> cumul = Valoare(&a, j85, k);
        // Equal numbers pass: 10 occupied posts with 10 held by pensioners is accepted, 9 with 10
        // is an error. If either row is absent from the annex there is no value and nothing is
        // compared.
        if (ocupate && cumul && *ocupate < *cumul) {
            f.Adauga(TNivelConstatare::Eroare, "ocupate-sub-cumul", a, j81, k, kTextOcupateSubCumul,
                     {{"rand 81", *ocupate}, {"rand 85", *cumul}});
        }
    }
}

// The payments of a paragraph's lines against the programme, and the split of the quarter.
void VerificaPlati(TConstatator& f, const TLinii& linii) {
    // Outside the last month of a quarter CulegeValori reads annex 2 alone, so the other three are
    // null here and only the programme checks have figures to work on.
    const TValoriAnexa* a2 = f.Item.Anexa(TTipAnexa::Anexa2);
    const TValoriAnexa* a = f.Item.Anexa(TTipAnexa::Anexa2a);
    const TValoriAnexa* b = f.Item.Anexa(TTipAnexa::Anexa2b);
    const TValoriAnexa* c = f.Item.Anexa(TTipAnexa::Anexa2c);
    if (a2 == nullptr) {
        return;
    }
    for (int j = 0; j < linii.Numar(); ++j) {
        // A total line adds its lines up: what is wrong in it is wrong in one of them.
        if (!linii.Frunza(j)) {
            continue;
        }
        // Staff rows hold posts and not money: they are left out of the programme checks and have
        // their own threshold in the split check.
        const bool personal = EsteRandDePersonal(linii.Rand(j));
        const std::optional<Currency> program = Valoare(a2, j, kColProgram);
        const std::optional<Currency> luna = Valoare(a2, j, kColLuna);
        const std::optional<Currency> total = Valoare(a2, j, kColTotal);
        if (!personal) {
            if (luna && *luna < Currency{}) {
                f.Adauga(TNivelConstatare::Avertisment, "plata-negativa", *a2, j, kColLuna,
                         kTextPlataNegativa, {{NumeColoana(*a2, kColLuna), *luna}});
            }
            // A programme of 0 has its own warning, and the else keeps it from being told twice.
            // Programme 0 with a total of 50 gives "fara-program"; programme 100 with a total of
            // 130 gives "plati-peste-program" with "depasire" 30; a total equal to the programme
            // gives neither.
            if (program && total && *total > Currency{} && *program == Currency{}) {
                f.Adauga(TNivelConstatare::Avertisment, "fara-program", *a2, j, kColTotal,
                         kTextFaraProgram,
                         {{NumeColoana(*a2, kColTotal), *total},
                          {NumeColoana(*a2, kColProgram), *program}});
            } else if (program && total && *total > *program) {
                f.Adauga(TNivelConstatare::Avertisment, "plati-peste-program", *a2, j, kColTotal,
                         kTextPestePrograms,
                         {{NumeColoana(*a2, kColTotal), *total},
                          {NumeColoana(*a2, kColProgram), *program},
                          {"depasire", *total - *program}});
            }
        }
        const std::optional<Currency> va = Valoare(a, j, kColTrimestru);
        const std::optional<Currency> vb = Valoare(b, j, kColTrimestru);
        const std::optional<Currency> vc = Valoare(c, j, kColTrimestru);
        // The split is judged only when all three shares are known; a missing one would otherwise
        // look like a share of 0.
        if (!va || !vb || !vc) {
            continue;
        }
        // Staff numbers are whole: any share below 0 is too many posts in 2a and 2b.
        const Currency prag = personal ? Currency{} : -kRotunjireImpartire;
        // The comparison is strict: for payments a share of exactly -1 still passes and -1.5 is an
        // error, while for posts -1 is already an error.
        if (*vc < prag) {
            // The total is there only to be shown, so a missing one appears as 0 and does not
            // suppress the error. Posts are set against the month's column, payments against the
            // total.
            const Currency baza = (personal ? luna : total).value_or(Currency{});
            f.Adauga(TNivelConstatare::Eroare, "categorii-peste-total", *c, j, kColTrimestru,
                     personal ? kTextCategoriiPestePosturi : kTextCategoriiPestePlati,
                     {{personal ? NumeColoana(*a2, kColLuna) : NumeColoana(*a2, kColTotal), baza},
                      {NumeAnexa(TTipAnexa::Anexa2a), *va},
                      {NumeAnexa(TTipAnexa::Anexa2b), *vb},
                      {NumeAnexa(TTipAnexa::Anexa2c), *vc}});
        }
        // A typed split: payments with nothing typed in either category.
        if (!personal && Editabila(a, j, kColTrimestru) && total && *total != Currency{} &&
            *va == Currency{} && *vb == Currency{}) {
            // An editable cell in annex 2a is what marks the split as typed. Where the split is
            // computed, two shares of 0 are a result and are not reported.
            f.Adauga(TNivelConstatare::Avertisment, "impartire-neintrodusa", *a, j, kColTrimestru,
                     kTextImpartireNeintrodusa,
                     {{NumeColoana(*a2, kColTotal), *total},
                      {NumeAnexa(TTipAnexa::Anexa2a), *va},
                      {NumeAnexa(TTipAnexa::Anexa2b), *vb}});
        }
    }
}

// The paragraphs of a chapter as its tables add them up (the configurator's own choice of them),
// each with the figures read for it.
std::vector<const TValoriItem*> ParagrafeCapitol(const TValoriUnitate& u,
                                                 const std::string& capitol) {
    std::vector<const TValoriItem*> r;
    for (const std::string& p : ParagrafeleCapitolului(u.Paragrafe, capitol)) {
        // Items are compared by letters and digits only, so "02/51.02.01" and "02510201" are the
        // same paragraph.
        const std::string id = DoarLitereSiCifre(p);
        const auto it = std::find_if(u.Iteme.begin(), u.Iteme.end(), [&](const TValoriItem& i) {
            return DoarLitereSiCifre(i.Item) == id;
        });
        // One paragraph without figures empties the whole result, because a sum that lacks it
        // would make the chapter seem wrong. VerificaCapitol takes the empty list as nothing to
        // compare.
        if (it == u.Iteme.end()) {
            return {};
        }
        // The pointers lead into u.Iteme and hold only while that vector is not changed.
        r.push_back(&*it);
    }
    return r;
}

// Every figure of a chapter against the sum of the same figure of its paragraphs. A line is told
// only when none of the lines it adds up differs: the fault is there.
void VerificaCapitol(TConstatator& f, const TLinii& linii) {
    const std::vector<const TValoriItem*> paragrafe = ParagrafeCapitol(f.U, f.Item.Item);
    if (paragrafe.empty()) {
        return;
    }
    for (const TValoriAnexa& a : f.Item.Anexe) {
        std::vector<const TValoriAnexa*> anexe;
        for (const TValoriItem* p : paragrafe) {
            anexe.push_back(p->Anexa(a.Anexa));
            // This ends the check of the whole chapter, not just of this annex: without the same
            // annex for every paragraph there is no full sum.
            if (anexe.back() == nullptr) {
                return;
            }
        }
        const std::size_t coloane = a.Definitie->Coloane.size();
        // Per line and column: the sum of the paragraphs, when every figure is there.
        std::vector<std::vector<std::optional<Currency>>> sume(
            static_cast<std::size_t>(linii.Numar()), std::vector<std::optional<Currency>>(coloane));
        // A figure missing on either side is not a difference, which also keeps the text columns
        // out, as they have no amounts.
        auto diferit = [&](int j, int k) {
            const auto& s = sume[static_cast<std::size_t>(j)][static_cast<std::size_t>(k)];
            const std::optional<Currency> v = Valoare(&a, j, k);
            return s && v && *s != *v;
        };
        for (int j = 0; j < linii.Numar(); ++j) {
            for (int k = 0; k < static_cast<int>(coloane); ++k) {
                std::optional<Currency> s = Currency{};
                for (const TValoriAnexa* pa : anexe) {
                    const std::optional<Currency> v = Valoare(pa, j, k);
                    // Once a paragraph's figure is missing the sum stays empty, whatever follows:
                    // 100, nothing, 50 gives nothing and not 150.
                    s = v && s ? std::optional<Currency>(*s + *v) : std::nullopt;
                }
                sume[static_cast<std::size_t>(j)][static_cast<std::size_t>(k)] = s;
            }
        }
        for (int j = 0; j < linii.Numar(); ++j) {
            for (int k = 0; k < static_cast<int>(coloane); ++k) {
                const auto& copii = linii.Copii[static_cast<std::size_t>(j)];
                // If a chapter line shows 120 while its paragraphs hold 100 and 30, the totals
                // above it are usually off by the same 10. Only the line lowest in the tree is
                // told; a total is told when all its own lines agree and it still differs.
                if (!diferit(j, k) ||
                    std::any_of(copii.begin(), copii.end(), [&](int c) { return diferit(c, k); })) {
                    continue;
                }
                // All the values read below exist: `diferit` is true only when the chapter has a
                // figure and the sum is complete, and the sum is complete only when each paragraph
                // had its figure.
                std::vector<TSumaConstatare> cifre{{"capitol", *Valoare(&a, j, k)}};
                for (std::size_t p = 0; p < paragrafe.size(); ++p) {
                    cifre.push_back({paragrafe[p]->Item, *Valoare(anexe[p], j, k)});
                }
                cifre.push_back({"suma paragrafelor",
                                 *sume[static_cast<std::size_t>(j)][static_cast<std::size_t>(k)]});
                f.Adauga(TNivelConstatare::Eroare, "capitol-diferit", a, j, k, kTextCapitolDiferit,
                         std::move(cifre));
            }
        }
    }
}

// The values of an annex definition, compiled against the bank with the current unit as it is.
TValoriAnexa CitesteAnexa(TBancaDeDate& banca, const TTabelGUI& d, TTipAnexa tip) {
    TValoriAnexa r;
    r.Anexa = tip;
    // Only the address is kept, so the definition has to outlive the result.
    r.Definitie = &d;
    for (const auto& linie : d.Linii) {
        // Both rows have the full width of the line, text columns included, so that k means the
        // same column here and in the definition.
        std::vector<std::optional<Currency>> valori(linie->Valori.size());
        std::vector<bool> editabile(linie->Valori.size(), false);
        // Bounded by both sizes, since a line keeps the number of values it was created with and
        // need not match the columns.
        for (std::size_t k = 0; k < linie->Valori.size() && k < d.Coloane.size(); ++k) {
            if (d.Coloane[k]->TipDeDate != TTipDeDateGui::tgCifre) {
                continue;
            }
            const std::string nume = linie->CodLinie + "::" + d.Coloane[k]->NumeColoana;
            const PCelula celula = CompileazaFormula(banca, linie->Valori[k], nume, true);
            if (!celula) {
                continue;
            }
            try {
                // The value is read before the flag is set. If either call throws, the value is
                // cleared and the flag is still false, so a cell without a value is not marked
                // editable, as Editabila expects.
                valori[k] = celula->GetValue();
                editabile[k] = !celula->IsReadOnly();
            } catch (const Eroare&) {
                // A figure that cannot be computed is no figure to compare; the screen shows
                // it as it shows every such cell.
                valori[k].reset();
            }
        }
        r.Valori.push_back(std::move(valori));
        r.Editabile.push_back(std::move(editabile));
    }
    return r;
}

} // namespace

const char* TextNivelConstatare(TNivelConstatare nivel) {
    return nivel == TNivelConstatare::Eroare ? "eroare" : "avertisment";
}

// There is no default label, so a compiler that warns about unhandled enumerators will point here
// when an annex is added. The "?" is reached only by a value outside those listed.
const char* CodAnexa(TTipAnexa anexa) {
    switch (anexa) {
    case TTipAnexa::Anexa2:
        return "2";
    case TTipAnexa::Anexa2a:
        return "2a";
    case TTipAnexa::Anexa2b:
        return "2b";
    case TTipAnexa::Anexa2c:
        return "2c";
    case TTipAnexa::Anexa2abc:
        return "2abc";
    }
    return "?";
}

// The pointer leads into Anexe and holds until that vector changes; null means the annex was not
// read for this entry.
const TValoriAnexa* TValoriItem::Anexa(TTipAnexa tip) const {
    for (const TValoriAnexa& a : Anexe) {
        if (a.Anexa == tip) {
            return &a;
        }
    }
    return nullptr;
}

TValoriUnitate CulegeValori(TConfiguratorLunar& lunar, TUnitate& unitate, Luna luna) {
    if (unitate.BancaDate == nullptr) {
        throw Eroare("UPS - unitatea " + unitate.Cod + " nu are banca de date");
    }
    TBancaDeDate& banca = *unitate.BancaDate;
    // CitesteAnexa compiles formulas with whatever unit is current, so this must stand before the
    // first definition is asked for. It is a named local so that it lasts until every annex has
    // been read.
    const TUnitateCurentaPastrata curenta(banca, unitate);

    TValoriUnitate r;
    r.Unitate = unitate.Cod;
    r.Luna = luna;
    const std::vector<std::string> iteme = unitate.ListaConfig.ByGUID(kConfigCF).Config;
    for (const std::string& item : iteme) {
        // Items longer than a chapter are paragraphs. Repeated ones are dropped and the order of
        // the list is kept, so that ParagrafeCapitol does not add a paragraph twice because it was
        // listed twice.
        if (item.size() > kLungimeCapitol &&
            std::find(r.Paragrafe.begin(), r.Paragrafe.end(), item) == r.Paragrafe.end()) {
            r.Paragrafe.push_back(item);
        }
    }
    std::vector<TTipAnexa> tipuri{TTipAnexa::Anexa2};
    // The split annexes are read only for a month that closes a quarter, such as March.
    if (luna.IncheieTrimestrul()) {
        tipuri.insert(tipuri.end(), {TTipAnexa::Anexa2a, TTipAnexa::Anexa2b, TTipAnexa::Anexa2c});
    }
    for (const std::string& e : IntrariMeniu(iteme)) {
        // An entry without tables of its own (a chapter listed without paragraphs) shows nothing.
        if (unitate.ListaTabele.TabCuId("A/" + DoarLitereSiCifre(e)) == nullptr) {
            continue;
        }
        TPerCapitol& pc = lunar.ListaCF.Intrare(&unitate, luna, e);
        TValoriItem vi;
        vi.Item = e;
        vi.Capitol = e.size() <= kLungimeCapitol;
        for (const TTipAnexa tip : tipuri) {
            vi.Anexe.push_back(CitesteAnexa(banca, DefinitieAnexa(pc, tip), tip));
        }
        r.Iteme.push_back(std::move(vi));
    }
    return r;
}

std::vector<TConstatare> VerificaValori(const TValoriUnitate& valori) {
    std::vector<TConstatare> r;
    for (const TValoriItem& item : valori.Iteme) {
        const TValoriAnexa* a2 = item.Anexa(TTipAnexa::Anexa2);
        if (a2 == nullptr) {
            continue;
        }
        // The row numbers and children come from annex 2 and are used for the entry's other
        // annexes as well. An entry without annex 2 has been skipped above.
        const TLinii linii(*a2->Definitie);
        // Findings are gathered per entry so that the sort below stays inside it and the entries
        // keep their menu order.
        std::vector<TConstatare> aleItemului;
        TConstatator f(valori, item, aleItemului);
        // A chapter's figures are its paragraphs' figures added up: what the paragraphs hold is
        // told on the paragraphs, the chapter only where it does not add up.
        if (item.Capitol) {
            VerificaCapitol(f, linii);
        } else {
            VerificaPersonal(f, linii);
            VerificaPlati(f, linii);
        }
        // A stable sort keeps several findings on the same cell in the order the checks made them.
        std::stable_sort(aleItemului.begin(), aleItemului.end(),
                         [](const TConstatare& x, const TConstatare& y) {
                             return std::tie(x.Anexa, x.Linie, x.Coloana) <
                                    std::tie(y.Anexa, y.Linie, y.Coloana);
                         });
        r.insert(r.end(), aleItemului.begin(), aleItemului.end());
    }
    return r;
}

std::vector<TConstatare> VerificaRaportul(TConfiguratorLunar& lunar, TUnitate& unitate, Luna luna) {
    return VerificaValori(CulegeValori(lunar, unitate, luna));
}

std::vector<TConstatare> VerificaRaportul(TConfiguratorLunar& lunar, TBancaDeDate& banca,
                                          Luna luna) {
    std::vector<TConstatare> r;
    // An error thrown for one unit ends the whole run, and the findings of the units before it are
    // lost with it.
    for (const auto& u : banca.ListaUnitati) {
        std::vector<TConstatare> aleUnitatii = VerificaRaportul(lunar, *u, luna);
        r.insert(r.end(), aleUnitatii.begin(), aleUnitatii.end());
    }
    return r;
}

// Gives "name=amount" pairs with "; " between them, in the order the check listed them; a finding
// without amounts gives an empty text.
std::string TextCifre(const TConstatare& c) {
    std::string r;
    for (const TSumaConstatare& s : c.Sume) {
        r += (r.empty() ? "" : "; ") + s.Nume + "=" + TextBani(s.Valoare);
    }
    return r;
}

std::size_t NumarErori(const std::vector<TConstatare>& constatari) {
    return static_cast<std::size_t>(
        std::count_if(constatari.begin(), constatari.end(),
                      [](const TConstatare& c) { return c.Nivel == TNivelConstatare::Eroare; }));
}

std::size_t NumarAvertismente(const std::vector<TConstatare>& constatari) {
    // Whatever is not an error is counted as a warning, which holds as long as there are just
    // these two levels.
    return constatari.size() - NumarErori(constatari);
}

std::string IntrebareErori(std::size_t erori) {
    // One error has its own wording, "o eroare"; other counts are written as numbers, so 3 gives
    // "3 erori".
    const std::string cate = erori == 1 ? "o eroare" : std::to_string(erori) + " erori";
    return "Verificarea raportului a gasit " + cate +
           ".\r\nDoriti sa continuati?\r\n(Nu: se deschide lista cu ce a gasit verificarea)";
}

} // namespace dds
