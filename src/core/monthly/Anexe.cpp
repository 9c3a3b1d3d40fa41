/*
 * Builds the annex tables of a menu entry as screen definitions whose amounts are formula texts,
 * and supplies the menu commands that show them. A command goes through Arata to DefinitieAnexa,
 * which takes the slot for the current configuration state and, when it is empty, has Construieste
 * build the table before adding its context, its identity and a callback that finds the current
 * definition again. The formula builders at the end work by recursion: over earlier months for
 * cumulative totals, over paragraphs for a chapter and over children for a total line. The
 * recursion ends in references to stored cells, whose table and column names must match the ones
 * TConfiguratorLunar generates.
 */
#include "monthly/Anexe.h"

#include "baza/Eroare.h"
#include "baza/Text.h"
#include "classifications/DenumiriClasificatii.h"
#include "engine/BancaDeDate.h"
#include "engine/Unitate.h"
#include "monthly/ConfiguratorLunar.h"
#include "monthly/EditorReguli.h"
#include "monthly/LiniiTabelLunar.h"
#include "monthly/Reguli.h"
#include "platform/Cai.h"

#include <cctype>
#include <charconv>
#include <optional>

namespace dds {

namespace {

// Appears in the titles, the context text and the table identity; no formula text contains it.
constexpr const char* kAnul = "2017";

// Characters [pos, pos + n) of a text, as far as it reaches.
std::string Bucata(const std::string& s, std::size_t pos, std::size_t n) {
    // std::string::substr throws for a start past the end, so a short table set needs this test. A
    // piece that merely runs over the end is cut by substr itself.
    return pos < s.size() ? s.substr(pos, n) : std::string();
}

// A whole number written only with digits; 0 for anything else.
int CaNumar(const std::string& text) {
    // from_chars accepts a leading minus and stops at the first character that is not a digit,
    // hence the tests on '-' and on p. "81" gives 81; "81a", "-5", an empty text and a number too
    // large for int give 0, which the switch in Anexa2 treats as an ordinary payment line.
    int n = 0;
    const char* const sfarsit = text.data() + text.size();
    const auto [p, ec] = std::from_chars(text.data(), sfarsit, n);
    return ec == std::errc() && p == sfarsit && !text.empty() && text[0] != '-' ? n : 0;
}

char Majuscula(char c) {
    // std::toupper is undefined for negative values other than EOF, and a plain char may be
    // negative, so the cast to unsigned char has to come first.
    return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

// The entry's month as two digits, its table set (the item's letters and digits) and the chapter
// shown on the printed form (the set's characters 3-4, ".", 5-6: 51.02).
std::string LunaText(const TPerCapitol& pc) {
    return pc.Cheie.LunaRaportare.DouaCifre();
}
std::string SetTabele(const TPerCapitol& pc) {
    // GenereazaSet strips the item in the same way when it names the tables; a different treatment
    // here would make the formulas point to tables that do not exist.
    return DoarLitereSiCifre(pc.Cheie.Item);
}
std::string TextCapitol(const TPerCapitol& pc) {
    const std::string set = SetTabele(pc);
    return Bucata(set, 2, 2) + "." + Bucata(set, 4, 2);
}

const TUnitate& Unitatea(const TPerCapitol& pc) {
    if (pc.U == nullptr) {
        // Stops an entry without a unit before anything is read through the pointer.
        // SumaParagrafelor tests pc.U itself instead, because for it such an entry merely has no
        // paragraphs.
        throw Eroare("UPS - intrarea " + pc.cfa + " nu are unitate");
    }
    return *pc.U;
}

// The payments before month luna are typed in luna rather than summed from earlier months.
bool FaraLunileAnterioare(const TPerCapitol& pc, Luna luna) {
    return Unitatea(pc).FaraLunileAnterioare[luna.Index()];
}

// The split rule of the entry's table set in month luna, with the level it was found at.
TRegulaAplicata RegulaLuniiCuNivel(const TPerCapitol& pc, Luna luna) {
    const TUnitate& u = Unitatea(pc);
    if (u.BancaDate == nullptr) {
        throw Eroare("UPS - unitatea " + u.Cod + " nu are banca de date");
    }
    return RegulaCuNivel(SetTabele(pc), u.BancaDate->KvoTrimDefault, u.TrimConfig,
                         u.TrimCOnfigLuna[luna.Index()]);
}

// The rule that splits the quarter of month luna: the first month of the quarter entered
// explicitly, else the quarter's last month (the one Formula2_litera_calc splits by).
TRegulaAplicata RegulaTrimestrului(const TPerCapitol& pc, Luna luna) {
    const Luna ultima = luna.UltimaDinTrimestru();
    // For May the loop looks at April, May and June, so all months of a quarter arrive at the same
    // rule. If April has percentages and May is explicit, May's rule is returned and the whole
    // quarter counts as typed. The return after the loop is reached only when no month is
    // explicit.
    for (int m = luna.PrimaDinTrimestru().Numar(); m <= ultima.Numar(); ++m) {
        const TRegulaAplicata r = RegulaLuniiCuNivel(pc, Luna(m));
        if (r.Regula->Explicit()) {
            return r;
        }
    }
    return RegulaLuniiCuNivel(pc, ultima);
}

// The lines over an annex that say which unit, item (with its name from the classification
// library, when it has one) and period it shows and, for the quarterly annexes, by which rule the
// payments are split.
std::string ContextAnexa(const TPerCapitol& pc, Luna luna, bool trimestriala) {
    const std::string set = SetTabele(pc);
    // Six characters are a chapter and more are a paragraph: 025102 shows as 51.02, and 02510201
    // as 51.02.01.
    const bool paragraf = set.size() > 6;
    std::string cod = TextCapitol(pc);
    if (paragraf) {
        cod += "." + Bucata(set, 6, 2);
    }
    const std::string denumire = pc.DenumireItem();
    if (!denumire.empty()) {
        cod += " - " + denumire;
    }
    std::string text = "Unitatea: " + Unitatea(pc).Denumire + "\n" +
                       (paragraf ? "Paragraf " : "Capitol ") + cod + " (" +
                       DenumireTipBuget(Bucata(set, 0, 2)) + ")\n";
    // Annex 2 uses month and year cells without any split, so its context ends with the month and
    // no rule is looked up.
    if (!trimestriala) {
        return text + "Luna: " + NumeLuna(luna) + " " + kAnul;
    }
    text += Formateaza("Trimestrul %d, cumulat pana in luna %s %s", luna.Trimestru(),
                       NumeLuna(luna), kAnul);
    // The level is fetched together with the rule because the text tells the user where the rule
    // was set. For an explicit rule the words replace the percentages.
    const TRegulaAplicata r = RegulaTrimestrului(pc, luna);
    return text + "\nRegula de impartire: " +
           (r.Regula->Explicit() ? std::string("valori introduse explicit")
                                 : TextRegula(*r.Regula)) +
           " (stabilita la nivel de " + TextNivelRegula(r.Nivel) + ")";
}

TIdentitateTabel IdentitateAnexa(const TPerCapitol& pc, Luna luna, TTipAnexa tip) {
    const TUnitate& u = Unitatea(pc);
    return {NumeAnexa(tip), u.Cod + " " + u.Denumire, pc.Cheie.Item, NumeLuna(luna) + " " + kAnul};
}

std::string CelulaLuna(const TPerCapitol& pc, const std::string& x, const std::string& mm) {
    // With line X, set 02510201 and month "03" this gives {X/LUNA@L/02510201/03@.}. The month
    // needs its leading zero, since the generated table names have it.
    return "{" + x + "/LUNA@L/" + SetTabele(pc) + "/" + mm + "@.}";
}
std::string LunaTa(const TPerCapitol& pc, const std::string& x, const std::string& mm) {
    // LUNA_TA is a second column of the same monthly table, so the address differs from CelulaLuna
    // only in the column.
    return "{" + x + "/LUNA_TA@L/" + SetTabele(pc) + "/" + mm + "@.}";
}
std::string An(const TPerCapitol& pc, const std::string& x) {
    return "{" + x + "/AN@A/" + SetTabele(pc) + "@.}";
}
std::string Trim(const TPerCapitol& pc, const std::string& x, char litera, int trimestru) {
    // The letter picks the column: 'a' gives A2A and 'b' gives A2B. The quarterly template has no
    // A2C column, so 'c' must not come here; that category is computed as a remainder.
    return "{" + x + "/A2" + std::string(1, Majuscula(litera)) + "@T/" + SetTabele(pc) + "/" +
           std::to_string(trimestru) + "@.}";
}

// The one catalogue line with this identifier.
const TLinieTabelLunar& LiniaUnica(const TListaLiniiTabelLunar& linii, const std::string& x) {
    // The search goes on after a hit because a repeated identifier has to be refused: a formula
    // built from the first match would name one of two lines without telling which.
    const TLinieTabelLunar* gasita = nullptr;
    for (const auto& l : linii) {
        if (l->id_construit == x) {
            if (gasita != nullptr) {
                throw Eroare("Acelasi cod linie de doua ori");
            }
            gasita = l.get();
        }
    }
    if (gasita == nullptr) {
        throw Eroare("Nu gasesc linia cu cod " + x);
    }
    return *gasita;
}

// A chapter's share of a category is the sum of its paragraphs' shares, each computed for the
// paragraph's own table set and split by the paragraph's rule: the chapter's annexes then add up
// line by line and column by column, where a split of the chapter's total would round every line
// differently. Nothing for an entry that is not a chapter with paragraphs (its own tables answer).
std::optional<std::string>
SumaParagrafelor(const TPerCapitol& pc,
                 const std::function<std::string(const TPerCapitol& paragraf)>& formula) {
    // An empty optional tells the caller to go on with the entry's own tables. This also ends the
    // recursion: a paragraph is longer than a chapter, so ParagrafeleCapitolului finds nothing
    // below it and the formula called for it takes its normal path.
    if (pc.U == nullptr) {
        return std::nullopt;
    }
    const std::vector<std::string> paragrafe =
        ParagrafeleCapitolului(pc.U->ListaConfig.ByGUID(kConfigCF).Config, pc.Cheie.Item);
    if (paragrafe.empty()) {
        return std::nullopt;
    }
    std::string suma;
    for (const std::string& p : paragrafe) {
        // The entry lives for one pass of the loop. That is enough because formula returns a text
        // that refers to cells by name; it must not keep a reference to the entry.
        const TPerCapitol paragraf(TCheieIntrare{pc.U, pc.Cheie.LunaRaportare, p});
        if (!suma.empty()) {
            suma += "+";
        }
        // The terms are joined without parentheses, which is right only while formula returns sums
        // and differences at its top level. For Formula2c two paragraphs give
        // T1-(A1)-(B1)+T2-(A2)-(B2).
        suma += formula(paragraf);
    }
    return suma;
}

// ---- definitions ----

void ColoaneText(TTabelGUI& t) {
    // These five columns have to be added first and in this order, because AdaugaLinii fills the
    // values by position.
    t.AdaugaColoana("Titlu", 70, TTipDeDateGui::tgText);
    t.AdaugaColoana("Articol", 90, TTipDeDateGui::tgText);
    t.AdaugaColoana("Alineat", 110, TTipDeDateGui::tgText);
    // A line's name wraps onto a second line where it does not fit, on paper as on screen.
    t.AdaugaColoana("DENUMIRE INDICATORI", 400, TTipDeDateGui::tgText).AllowMultiLine = true;
    t.AdaugaColoana("numar rand", 60, TTipDeDateGui::tgText);
}

// One line per catalogue line: its identifier and five texts, then the amounts.
void AdaugaLinii(TTabelGUI& t, const TListaLiniiTabelLunar& linii,
                 const std::function<std::vector<std::string>(const TLinieTabelLunar&)>& sume) {
    for (const auto& l : linii) {
        TLinieTabelGui& linie = t.AdaugaLinie();
        linie.CodLinie = l->id_construit;
        std::vector<std::string> valori = {l->Titlu, l->Articol, l->Alineat, l->Denumire, l->Rand};
        // The vector returned by sume lives until the loop ends, so its strings can be moved out
        // instead of copied.
        for (std::string& s : sume(*l)) {
            valori.push_back(std::move(s));
        }
        // The new line already has the size that is asked for: 5 + 4 = 9 values for annex 2, 5 + 1
        // = 6 for a single quarterly annex and 5 + 3 = 8 for the combined one. A column added to a
        // builder needs a matching amount from its lambda.
        if (valori.size() != linie.Valori.size()) {
            throw Eroare("UPS - linia " + l->id_construit + " nu are cate o valoare pe coloana");
        }
        linie.Valori = std::move(valori);
    }
}

std::unique_ptr<TTabelGUI> Anexa2(const TPerCapitol& pc, Luna luna) {
    auto t = std::make_unique<TTabelGUI>();
    t->TitluMare = "SITUATIE PRIVIND MONITORIZAREA";
    t->TitluMic = "CHELTUIELILOR DE PERSONAL PE LUNA " + UpperAscii(NumeLuna(luna)) + " ANUL " +
                  std::string(kAnul);
    t->TitluDreapta = "Anexa 2)";
    t->Capitol = TextCapitol(pc);
    t->FormatPortrait = true;
    t->DeltaDimensiuneFont = -3;
    t->NumeBinPoza = TextCale(DosarFisiereProgram() / "anexa2.bin");

    ColoaneText(*t);
    t->AdaugaColoana("program anual", 100, TTipDeDateGui::tgCifre);
    t->AdaugaColoana("plati cumulate efectuate in lunile anterioare", 100, TTipDeDateGui::tgCifre);
    t->AdaugaColoana("plati in luna pentru care se face raportarea", 100, TTipDeDateGui::tgCifre);
    t->AdaugaColoana("Total plati", 100, TTipDeDateGui::tgCifre);

    // The lambda below captures the catalogue by reference. That works because AdaugaLinii calls
    // it before returning and only texts reach the table.
    const TListaLiniiTabelLunar linii;
    // The month cells take their month from the entry, while the earlier payments take it from
    // luna. DefinitieAnexa passes the entry's own month, so the two agree; another luna would mix
    // two months in one row.
    const std::string mm = LunaText(pc);
    // Row 80 is computed from the cells of these two rows, so their identifiers are looked up
    // once, before the lines are filled.
    const std::string ocupate = linii.IdRand("81");
    const std::string vacante = linii.IdRand("83");
    AdaugaLinii(*t, linii, [&](const TLinieTabelLunar& l) {
        const std::string& x = l.id_construit;
        std::string program;
        std::string anterior;
        std::string curent;
        switch (CaNumar(l.Rand)) {
        case 80: // approved posts: occupied plus vacant
            program = CelulaLuna(pc, ocupate, mm) + "+" + CelulaLuna(pc, vacante, mm);
            // "0+0" is a sum and not a single cell reference, so the column counts as computed and
            // takes no typed value.
            anterior = "0+0";
            curent = "0+0";
            break;
        case 81:
        case 83:
        case 84:
        case 85:
            // These rows have a typed figure for the reporting month alone; the total becomes 0+0+
            // followed by that cell.
            program = "0+0";
            anterior = "0+0";
            curent = CelulaLuna(pc, x, mm);
            break;
        case 86:
            // Both columns name the same stored cell, so a value typed in one is also the value of
            // the other.
            program = CelulaLuna(pc, x, mm);
            anterior = "0+0";
            curent = CelulaLuna(pc, x, mm);
            break;
        default:
            // Payment lines: the programme comes from the annual table and the earlier months from
            // the recursion. In January, without the exclude flag, anterior is "0" and the total
            // is 0+{X/LUNA@L/<set>/01@.}.
            program = An(pc, x);
            anterior = FormulaTotalAnteriorLuna(pc, luna, x);
            curent = CelulaLuna(pc, x, mm);
            break;
        }
        // Has to be built before the return statement, which moves anterior and curent away.
        std::string total = anterior + "+" + curent;
        return std::vector<std::string>{std::move(program), std::move(anterior), std::move(curent),
                                        std::move(total)};
    });
    return t;
}

std::unique_ptr<TTabelGUI> AnexaTrimestriala(const TPerCapitol& pc, Luna luna, char litera) {
    static const char* const kCategorii[] = {"AFERENTE FUNCTIONARILOR PUBLICI",
                                             "AFERENTE PERSONALULUI CONTRACTUAL",
                                             "AFERENTE ALTOR CATEGORII DE PERSONAL"};
    // litera must be 'a', 'b' or 'c' in lower case, as Construieste passes it, because it indexes
    // kCategorii: 'c' - 'a' = 2 is the last element.
    const int i = litera - 'a';
    auto t = std::make_unique<TTabelGUI>();
    t->TitluMare = "SITUATIE PRIVIND MONITORIZAREA CHELTUIELILOR DE PERSONAL";
    t->TitluMic = std::string(kCategorii[i]) + " PE LUNA " + UpperAscii(NumeLuna(luna)) + " ANUL " +
                  std::string(kAnul);
    t->TitluDreapta = std::string("Anexa 2") + litera + ")";
    t->Capitol = TextCapitol(pc);

    ColoaneText(*t);
    t->AdaugaColoana("Plati cumulate efectuate", 100, TTipDeDateGui::tgCifre);

    const TListaLiniiTabelLunar linii;
    // Under an explicit rule a payment line of a paragraph comes back in annexes 2a and 2b as one
    // reference, such as {X/A2A@T/02510201/1@.}, and is therefore typed there; under percentages
    // it is a function call and is computed.
    AdaugaLinii(*t, linii, [&](const TLinieTabelLunar& l) {
        const std::string& x = l.id_construit;
        switch (litera) {
        case 'a':
            return std::vector<std::string>{Formula2a(pc, linii, luna, x)};
        case 'b':
            return std::vector<std::string>{Formula2b(pc, linii, luna, x)};
        default:
            return std::vector<std::string>{Formula2c(pc, linii, luna, x)};
        }
    });
    return t;
}

std::unique_ptr<TTabelGUI> Anexa2abc(const TPerCapitol& pc, Luna luna) {
    auto t = std::make_unique<TTabelGUI>();
    t->TitluMare = "SITUATIE PRIVIND MONITORIZAREA";
    t->TitluMic = "CHELTUIELILOR DE PERSONAL PE LUNA " + UpperAscii(NumeLuna(luna)) + " ANUL " +
                  std::string(kAnul);
    t->TitluDreapta = "Anexa 2a+2b+2c)";
    t->DeltaInaltimeHeader = 15;

    // Repeats the five text columns of ColoaneText with narrower widths; their order must stay the
    // same, since AdaugaLinii fills both layouts.
    t->AdaugaColoana("Titlu", 35, TTipDeDateGui::tgText);
    t->AdaugaColoana("Articol", 45, TTipDeDateGui::tgText);
    t->AdaugaColoana("Alineat", 55, TTipDeDateGui::tgText);
    t->AdaugaColoana("DENUMIRE INDICATORI", 230, TTipDeDateGui::tgText).AllowMultiLine = true;
    t->AdaugaColoana("rand", 30, TTipDeDateGui::tgText);
    t->AdaugaColoana("Functionari publici (anexa-2a)", 80, TTipDeDateGui::tgCifre, "Total cumulat");
    t->AdaugaColoana("Personal contractual (anexa-2b)", 80, TTipDeDateGui::tgCifre,
                     "Total cumulat");
    t->AdaugaColoana("Alte categorii de personal (anexa-2c)", 80, TTipDeDateGui::tgCifre,
                     "Total cumulat");

    const TListaLiniiTabelLunar linii;
    AdaugaLinii(*t, linii, [&](const TLinieTabelLunar& l) {
        const std::string& x = l.id_construit;
        // For payment lines Formula2c subtracts the texts of the other two from the cumulative
        // total, so the three columns add up to it however the split rounds.
        return std::vector<std::string>{Formula2a(pc, linii, luna, x),
                                        Formula2b(pc, linii, luna, x),
                                        Formula2c(pc, linii, luna, x)};
    });
    return t;
}

std::unique_ptr<TTabelGUI> Construieste(const TPerCapitol& pc, Luna luna, TTipAnexa tip) {
    switch (tip) {
    case TTipAnexa::Anexa2:
        return Anexa2(pc, luna);
    case TTipAnexa::Anexa2a:
        return AnexaTrimestriala(pc, luna, 'a');
    case TTipAnexa::Anexa2b:
        return AnexaTrimestriala(pc, luna, 'b');
    case TTipAnexa::Anexa2c:
        return AnexaTrimestriala(pc, luna, 'c');
    case TTipAnexa::Anexa2abc:
        return Anexa2abc(pc, luna);
    }
    // Reached only for a value outside the enumeration. Without a default label, compilers can
    // warn about an enumerator that has no case; Camp and NumeAnexa are written the same way.
    throw Eroare("UPS - anexa necunoscuta");
}

// Returns the owning pointer itself and not the table, so that DefinitieAnexa can test the slot
// and also fill it.
std::unique_ptr<TTabelGUI>& Camp(TPerSituatie& s, TTipAnexa tip) {
    switch (tip) {
    case TTipAnexa::Anexa2:
        return s.Gui;
    case TTipAnexa::Anexa2a:
        return s.Gui2a;
    case TTipAnexa::Anexa2b:
        return s.Gui2b;
    case TTipAnexa::Anexa2c:
        return s.Gui2c;
    case TTipAnexa::Anexa2abc:
        return s.Gui2abc;
    }
    throw Eroare("UPS - anexa necunoscuta");
}

void Arata(TPerCapitol& pc, TTipAnexa tip, bool mereu, const TAfiseazaTabel& afisare) {
    // The definition is built and cached before the display test, so NuAfisezTabel suppresses only
    // the showing, and an error in the build still reaches the user.
    TTabelGUI& definitie = DefinitieAnexa(pc, tip);
    if (pc.NuAfisezTabel && !mereu) {
        return;
    }
    if (afisare) {
        // A copy: showing may replace the command that holds the callback.
        const TAfiseazaTabel copie = afisare;
        copie(definitie, pc.U);
    }
}

} // namespace

const char* NumeAnexa(TTipAnexa tip) {
    switch (tip) {
    case TTipAnexa::Anexa2:
        return "Anexa 2";
    case TTipAnexa::Anexa2a:
        return "Anexa 2a";
    case TTipAnexa::Anexa2b:
        return "Anexa 2b";
    case TTipAnexa::Anexa2c:
        return "Anexa 2c";
    case TTipAnexa::Anexa2abc:
        return "Anexa 2a+2b+2c";
    }
    throw Eroare("UPS - anexa necunoscuta");
}

TTabelGUI& DefinitieAnexa(TPerCapitol& intrare, TTipAnexa tip) {
    const Luna luna = intrare.Cheie.LunaRaportare;
    // The slot depends on the configuration state. After a rule or an exclude flag changes, the
    // same call leads to an empty slot and a new build, while the older definition stays under its
    // own key.
    std::unique_ptr<TTabelGUI>& camp = Camp(intrare.PerSituatie(luna), tip);
    if (!camp) {
        camp = Construieste(intrare, luna, tip);
        camp->Context = ContextAnexa(intrare, luna, tip != TTipAnexa::Anexa2);
        camp->Identitate = IdentitateAnexa(intrare, luna, tip);
        // The entry lives as long as the data bank, and with it every screen built on this.
        camp->DefinitieActuala = [&intrare, tip] {
            return &DefinitieAnexa(intrare, tip);
        };
    }
    return *camp;
}

void ClicPeCapitol(TPerCapitol& intrare, const TAfiseazaTabel& afisare) {
    Arata(intrare, TTipAnexa::Anexa2, false, afisare);
}

void ClicPeEditorTrimA(TPerCapitol& intrare, const TAfiseazaTabel& afisare) {
    Arata(intrare, TTipAnexa::Anexa2a, false, afisare);
}

void ClicPeEditorTrimB(TPerCapitol& intrare, const TAfiseazaTabel& afisare) {
    Arata(intrare, TTipAnexa::Anexa2b, false, afisare);
}

void ClicPeEditorTrimC(TPerCapitol& intrare, const TAfiseazaTabel& afisare) {
    Arata(intrare, TTipAnexa::Anexa2c, false, afisare);
}

void ClicPeEditorTrimComplex(TPerCapitol& intrare, const TAfiseazaTabel& afisare) {
    Arata(intrare, TTipAnexa::Anexa2abc, true, afisare);
}

void InregistreazaAnexe(TComenziLunare& c, const TAfiseazaTabel& afisare) {
    const auto leaga = [&afisare](void (*comanda)(TPerCapitol&, const TAfiseazaTabel&)) {
        // The outer lambda holds afisare by reference, but the returned one holds a copy, because
        // the stored commands outlive this call and the caller's object may not.
        return [comanda, afisare](TPerCapitol& intrare) {
            comanda(intrare, afisare);
        };
    };
    c.Anexa2 = leaga(ClicPeCapitol);
    c.Anexa2a = leaga(ClicPeEditorTrimA);
    c.Anexa2b = leaga(ClicPeEditorTrimB);
    c.Anexa2c = leaga(ClicPeEditorTrimC);
    c.Anexa2abc = leaga(ClicPeEditorTrimComplex);
}

// ---- formulas ----

std::string FormulaTotalLuna(const TPerCapitol& intrare, Luna luna, const std::string& x) {
    // January ends the recursion. Without exclude flags March becomes the cells of 01+02+03, with
    // the oldest month first.
    if (luna == Luna(1)) {
        return CelulaLuna(intrare, x, "01");
    }
    return FormulaTotalAnteriorLuna(intrare, luna, x) + "+" +
           CelulaLuna(intrare, x, luna.DouaCifre());
}

std::string FormulaTotalAnteriorLuna(const TPerCapitol& intrare, Luna luna, const std::string& x) {
    // A set flag cuts the recursion here: with March flagged, the total to April is LUNA_TA of 03,
    // plus LUNA of 03, plus LUNA of 04, and January and February are not read. The test precedes
    // the one for January, so a flagged January gives its typed cell and not "0".
    if (FaraLunileAnterioare(intrare, luna)) {
        return LunaTa(intrare, x, luna.DouaCifre());
    }
    if (luna == Luna(1)) {
        return "0";
    }
    return FormulaTotalLuna(intrare, Luna(luna.Numar() - 1), x);
}

std::string Formula2a(const TPerCapitol& intrare, const TListaLiniiTabelLunar& linii, Luna luna,
                      const std::string& x) {
    return Formula2_litera_calc(intrare, linii, luna, x, 'a');
}

std::string Formula2b(const TPerCapitol& intrare, const TListaLiniiTabelLunar& linii, Luna luna,
                      const std::string& x) {
    return Formula2_litera_calc(intrare, linii, luna, x, 'b');
}

std::string Formula2c(const TPerCapitol& intrare, const TListaLiniiTabelLunar& linii, Luna luna,
                      const std::string& x) {
    if (auto suma = SumaParagrafelor(intrare, [&](const TPerCapitol& paragraf) {
            return Formula2c(paragraf, linii, luna, x);
        })) {
        return *suma;
    }
    // An unknown identifier is not refused here: its row counts as 0, and LiniaUnica throws from
    // the Formula2a call below.
    const TLinieTabelLunar* linie = linii.LiniaCuId(x);
    const int rand = linie != nullptr ? CaNumar(linie->Rand) : 0;
    if (EsteRandDePersonal(rand)) {
        return Formula2_lit_calc_R8xxx(intrare, linii, rand, luna, x, 'C');
    }
    // The third category is what remains: a total of 100 with shares of 60 and 30 leaves 10. The
    // parentheses are needed because a share may itself be a sum, and without them only its first
    // term would be subtracted.
    return FormulaTotalLuna(intrare, luna, x) + "-(" + Formula2a(intrare, linii, luna, x) + ")-(" +
           Formula2b(intrare, linii, luna, x) + ")";
}

std::string Formula2_litera_calc(const TPerCapitol& intrare, const TListaLiniiTabelLunar& linii,
                                 Luna luna, const std::string& x, char litera) {
    // The order of the tests decides the form: paragraphs first, since each has a rule of its own,
    // then children, then staff rows. The quarter's rule is therefore consulted only for payment
    // lines without children.
    if (auto suma = SumaParagrafelor(intrare, [&](const TPerCapitol& paragraf) {
            return Formula2_litera_calc(paragraf, linii, luna, x, litera);
        })) {
        return *suma;
    }
    const TLinieTabelLunar& linie = LiniaUnica(linii, x);
    const int rand = CaNumar(linie.Rand);

    // A total line adds up its children's shares, not its own stored cell.
    const auto copii = linii.Copii(linie);
    if (!copii.empty()) {
        std::string suma;
        for (const TLinieTabelLunar* copil : copii) {
            if (!suma.empty()) {
                suma += "+";
            }
            // Runs the whole function for the child, so a child that is itself a total is opened
            // further. The catalogue must not contain a cycle, or this would not end.
            suma += Formula2_litera_calc(intrare, linii, luna, copil->id_construit, litera);
        }
        return suma;
    }
    if (EsteRandDePersonal(rand)) {
        return Formula2_lit_calc_R8xxx(intrare, linii, rand, luna, x, litera);
    }

    // The temporary result holds only a pointer to the rule, so the rule itself must outlive this
    // statement.
    const TElemConfig& regula = *RegulaTrimestrului(intrare, luna).Regula;
    if (regula.Explicit()) {
        return Trim(intrare, x, litera, luna.Trimestru());
    }
    const char l = Majuscula(litera);
    // There is no splitting function for the third category; Formula2c computes it from the other
    // two.
    if (l != 'A' && l != 'B') {
        throw Eroare(std::string("UPS - categoria de personal ") + litera + " nu se imparte");
    }
    // The base is the cumulative payments up to the quarter's last month, as annex 2 sums them,
    // so that the three categories always add up to that total.
    const std::string baza = "(" + FormulaTotalLuna(intrare, luna.UltimaDinTrimestru(), x) + ")";
    // With percentages 40 and 60, category 'a' gives f_func_public((...),40,60) and 'b' gives
    // f_contractual((...),40,60): same base, same order of percentages, different function. For
    // April the base already runs to June.
    return std::string(l == 'A' ? "f_func_public" : "f_contractual") + "(" + baza + "," +
           std::to_string(regula.Pr1) + "," + std::to_string(regula.Pr2) + ")";
}

std::string Formula2_lit_calc_R8xxx(const TPerCapitol& intrare, const TListaLiniiTabelLunar& linii,
                                    int rand, Luna luna, const std::string& x, char litera) {
    // x is not used for row 80; the two rows it consists of are found by their row numbers. For
    // 'c' each of them becomes its own remainder before they are added.
    if (rand == 80) {
        return "(" + Formula2_lit_calc_R8xxx(intrare, linii, 81, luna, linii.IdRand("81"), litera) +
               "+0)+(" +
               Formula2_lit_calc_R8xxx(intrare, linii, 83, luna, linii.IdRand("83"), litera) +
               "+0)";
    }
    // Staff numbers are not split by percentages: this cell is used whatever the quarter's rule
    // says.
    if (Majuscula(litera) != 'C') {
        return Trim(intrare, x, litera, luna.Trimestru());
    }
    // With 20 posts in the month, 12 in 'A' and 5 in 'B', the result is 3. The month comes from
    // the entry and the quarter of the other two terms from luna, so luna should lie in the
    // quarter of the entry's month.
    return "(" + CelulaLuna(intrare, x, LunaText(intrare)) + "+0)-(" +
           Formula2_lit_calc_R8xxx(intrare, linii, rand, luna, x, 'A') + "+0)-(" +
           Formula2_lit_calc_R8xxx(intrare, linii, rand, luna, x, 'B') + "+0)";
}

} // namespace dds
