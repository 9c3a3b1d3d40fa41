/*
 * Logic behind the windows that edit percentage split rules. A rule is loaded into a TEditORegula,
 * checked by Verifica and written back through TConfigLista, which works on its own copy of a rule
 * list. TEdReguliTrim holds three such frames, for the program, the unit and one month, and its Ok
 * moves the two editable lists into the unit together. A rule whose three shares are all zero
 * means that the figures are typed by hand, and the key "*" marks the rule for chapters that have
 * none of their own.
 */
#include "monthly/EditorReguli.h"

#include "baza/Eroare.h"
#include "baza/Luna.h"
#include "baza/Text.h"
#include "engine/BancaDeDate.h"
#include "engine/Currency.h"
#include "engine/Jurnal.h"
#include "engine/Unitate.h"
#include "monthly/ConfiguratorLunar.h"
#include "monthly/Reguli.h"
#include "platform/Dialog.h"

#include <algorithm>
#include <limits>

namespace dds {

namespace {

constexpr const char* kMesajCapitol = "Capitolul trebuie sa se compuna din 4 cifre";
constexpr const char* kMesajMod =
    "Nu ati selectat modul in care impart sumele pe categorii de personal";
constexpr const char* kMesajProcente = "Procentele cumukate deoasesc 100%";
constexpr const char* kMesajDuplicat = "Se re-introduce capitolul %s (%s)";
constexpr const char* kMesajProcentGresit =
    "Valoarea \"%s\" nu este un procent valid: introduceti un numar cu cel mult doua zecimale "
    "(de exemplu 60,00)";

constexpr std::int32_t kSuta = 10000;

// Adds in 64 bits, since two large 32-bit shares could overflow before the comparison. Exactly 100
// % is accepted: 6000 + 4000 passes, 6000 + 4001 is over.
bool PesteSuta(std::int32_t p1, std::int32_t p2) {
    return static_cast<std::int64_t>(p1) + p2 > kSuta;
}

// The third share of a percentage rule: what the first two leave of 100 %.
std::int32_t Diferenta(std::int32_t p1, std::int32_t p2) {
    // 6000 and 2500 leave 1500. Both callers run Verifica first, so the two shares add up to at
    // most 10000 and the result is not below zero.
    return static_cast<std::int32_t>(static_cast<std::int64_t>(kSuta) - p1 - p2);
}

// Compares by key and not by position, so a list that was merely reordered counts as unchanged.
// With equal counts and keys that do not repeat, finding each rule of a in b is enough.
bool AceleasiReguli(const TListaElemConfig& a, const TListaElemConfig& b) {
    if (a.Count() != b.Count()) {
        return false;
    }
    for (std::size_t i = 0; i < a.Count(); ++i) {
        const TElemConfig& x = a[i];
        const TElemConfig* y = b.CuCheia(x.Cheie());
        if (y == nullptr || y->Cap != x.Cap || y->Pr1 != x.Pr1 || y->Pr2 != x.Pr2 ||
            y->Pr3 != x.Pr3) {
            return false;
        }
    }
    return true;
}

} // namespace

// A raw amount has four decimals and a share has two, hence the factor 100: 6000 becomes raw
// 600000, shown as 60,00. The 64-bit product keeps large shares from overflowing.
std::string TextProcent(std::int32_t sutimi) {
    return TextBani(Currency::DinBrut(std::int64_t{sutimi} * 100));
}

// Parses the text as a decimal amount and scales it down to hundredths: "60,5" becomes "60.5", raw
// 605000, then 6050.
std::int32_t CitesteProcent(std::string_view text) {
    const std::string curat = Trim(text);
    if (curat.empty()) {
        return 0;
    }
    const auto gresit = [&] {
        return Eroare(Formateaza(kMesajProcentGresit, std::string(text)));
    };
    // One decimal separator at most, either "," or "."; no sign.
    if (std::count(curat.begin(), curat.end(), ',') + std::count(curat.begin(), curat.end(), '.') >
            1 ||
        curat.front() == '-' || curat.front() == '+') {
        throw gresit();
    }
    std::string zecimal = curat;
    std::replace(zecimal.begin(), zecimal.end(), ',', '.');
    // A third decimal passes only when it is zero: "60,125" is raw 601250, which leaves 50 on
    // division by 100 and is refused, while "60,120" gives 6012.
    const std::optional<Currency> valoare = CitesteZecimal(zecimal);
    // Raw amounts hold four decimals; a percentage keeps two.
    if (!valoare || valoare->Brut() % 100 != 0 ||
        valoare->Brut() / 100 > std::numeric_limits<std::int32_t>::max()) {
        throw gresit();
    }
    return static_cast<std::int32_t>(valoare->Brut() / 100);
}

// The order of the tests matters: the all-zero rule would also match the two tests after it, so it
// is caught first. Shares 0, 0, 10000 give the other-categories text, 0, 10000, 0 the contractual
// one, 10000, 0, 0 reaches the last line, and 6000, 2500, 1500 is spelled out.
std::string TextRegula(const TElemConfig& r) {
    if (r.Pr1 == 0 && r.Pr2 == 0 && r.Pr3 == 0) {
        return "Introduc cifrele explicit (nu sunt calculate procentual)";
    }
    if (r.Pr1 == 0 && r.Pr2 == 0) {
        return "Alte categorii de personal";
    }
    if (r.Pr1 == 0 && r.Pr3 == 0) {
        return "Personal contractual";
    }
    if (r.Pr2 != 0 || r.Pr3 != 0) {
        return TextProcent(r.Pr1) + "% Functionari publici + " + TextProcent(r.Pr2) +
               "% Contractual + " + TextProcent(r.Pr3) + "% Alte cat";
    }
    return "Functionari publici";
}

// ---- Rule editor ---------------------------------------------------------------------------

void TEditORegula::CitesteDin(const TElemConfig& regula) {
    Capitol = regula.Cap;
    // Pr3 has to take part in this test: 0, 0, 10000 is a percentage rule although both editable
    // fields show 0. Pr3 is not kept, since ScrieIn derives it again.
    if (regula.Pr1 != 0 || regula.Pr2 != 0 || regula.Pr3 != 0) {
        Mod = TModRegula::Procentual;
        Procent1 = regula.Pr1;
        Procent2 = regula.Pr2;
    } else {
        Mod = TModRegula::Explicit;
        Procent1 = 0;
        Procent2 = 0;
    }
}

// Stops at the first fault. The chapter is measured without punctuation, so "51.02" counts as four
// characters, and percentages are ignored in Explicit mode.
std::optional<std::string> TEditORegula::Verifica() const {
    const std::string cheie = DoarLitereSiCifre(Capitol);
    if (cheie.size() != 4) {
        return kMesajCapitol;
    }
    if (Mod == TModRegula::Niciunul) {
        return kMesajMod;
    }
    if (Mod == TModRegula::Procentual && PesteSuta(Procent1, Procent2)) {
        return kMesajProcente;
    }
    // The rule's chapter becomes its key, so both parts of the message are the key.
    if (CheiOcupate.count(cheie) != 0) {
        return Formateaza(kMesajDuplicat, cheie, cheie);
    }
    return std::nullopt;
}

bool TEditORegula::Ok(IDialog& dialog) const {
    if (const auto mesaj = Verifica()) {
        dialog.Arata(*mesaj, TTipMesaj::Eroare);
        return false;
    }
    return true;
}

void TEditORegula::ScrieIn(TElemConfig& regula) const {
    if (const auto mesaj = Verifica()) {
        throw Eroare(*mesaj);
    }
    regula.Cap = DoarLitereSiCifre(Capitol);
    if (Mod == TModRegula::Explicit) {
        regula.Pr1 = 0;
        regula.Pr2 = 0;
        regula.Pr3 = 0;
    } else {
        // The three shares add up to 10000, so at least one is not zero and the stored rule cannot
        // be mistaken for an Explicit one.
        regula.Pr1 = Procent1;
        regula.Pr2 = Procent2;
        regula.Pr3 = Diferenta(Procent1, Procent2);
    }
}

// ---- Rule-list frame -----------------------------------------------------------------------

void TConfigLista::CitesteDin(const TListaElemConfig& lista) {
    Lista = lista;
    // Resets the upper area first, so nothing lingers from a list loaded earlier. If no "*" rule
    // is found, the choice stays on Urmeaza.
    Alegere = TAlegereImplicita::Urmeaza;
    Procent1 = 0;
    Procent2 = 0;
    if (const TElemConfig* stea = Lista.CuCheia("*")) {
        if (stea->Pr1 != 0 || stea->Pr2 != 0 || stea->Pr3 != 0) {
            Alegere = TAlegereImplicita::Procentual;
            Procent1 = stea->Pr1;
            Procent2 = stea->Pr2;
        } else {
            Alegere = TAlegereImplicita::Explicit;
        }
    }
}

std::optional<std::string> TConfigLista::Verifica() const {
    if (Alegere == TAlegereImplicita::Procentual && PesteSuta(Procent1, Procent2)) {
        return kMesajProcente;
    }
    return std::nullopt;
}

// Works on a copy, so the frame itself stays as it is. The old "*" rule is removed before a new
// one is added, which keeps the key unique. Urmeaza adds nothing, because a missing "*" is how
// that choice is stored. With 6000 and 2500 chosen, the new rule holds 6000, 2500, 1500.
TListaElemConfig TConfigLista::ListaRezultat() const {
    if (const auto mesaj = Verifica()) {
        throw Eroare(*mesaj);
    }
    TListaElemConfig rezultat(Lista);
    if (const TElemConfig* stea = rezultat.CuCheia("*")) {
        rezultat.Delete(stea);
    }
    if (Alegere == TAlegereImplicita::Explicit) {
        rezultat.Add({"*", 0, 0, 0});
    } else if (Alegere == TAlegereImplicita::Procentual) {
        rezultat.Add({"*", Procent1, Procent2, Diferenta(Procent1, Procent2)});
    }
    return rezultat;
}

void TConfigLista::ScrieIn(TListaElemConfig& lista) {
    Lista = ListaRezultat();
    lista = Lista;
}

std::vector<TRandRegula> TConfigLista::Randuri() const {
    std::vector<TRandRegula> randuri;
    for (std::size_t i = 0; i < Lista.Count(); ++i) {
        const TElemConfig& r = Lista[i];
        if (r.Cap != "*") {
            // The index is noted before sorting, so that a row of the sorted view can find its
            // rule. It goes stale when Lista changes, so EditorPentru, Modifica and Sterge build
            // the rows anew.
            randuri.push_back({r.Cap, TextRegula(r), i});
        }
    }
    std::stable_sort(
        randuri.begin(), randuri.end(),
        [](const TRandRegula& a, const TRandRegula& b) { return a.Capitol < b.Capitol; });
    return randuri;
}

// CheiOcupate stays empty here, so a chapter that is already taken passes the editor's Ok and is
// refused by Lista.Add in Adauga.
TEditORegula TConfigLista::EditorNou() const {
    return TEditORegula{};
}

bool TConfigLista::Adauga(const TEditORegula& editor) {
    if (!Activ) {
        return false;
    }
    TElemConfig regula;
    editor.ScrieIn(regula);
    Lista.Add(regula);
    return true;
}

std::optional<TEditORegula> TConfigLista::EditorPentru(std::size_t rand) const {
    const std::vector<TRandRegula> randuri = Randuri();
    if (rand >= randuri.size()) {
        return std::nullopt;
    }
    TEditORegula editor;
    editor.CitesteDin(Lista[randuri[rand].Pozitie]);
    for (std::size_t i = 0; i < Lista.Count(); ++i) {
        // The rule's own key is left out, otherwise an editor with an unchanged chapter would be
        // refused as a duplicate.
        if (i != randuri[rand].Pozitie) {
            editor.CheiOcupate.insert(Lista[i].Cheie());
        }
    }
    return editor;
}

bool TConfigLista::Modifica(std::size_t rand, const TEditORegula& editor) {
    const std::vector<TRandRegula> randuri = Randuri();
    if (!Activ || rand >= randuri.size()) {
        return false;
    }
    const std::size_t pozitie = randuri[rand].Pozitie;
    TElemConfig modificata = Lista[pozitie];
    editor.ScrieIn(modificata);
    // The list is rebuilt rather than edited in place, so that its index follows the new chapter
    // and a chapter that another rule already has fails before anything changes.
    TListaElemConfig noua;
    for (std::size_t i = 0; i < Lista.Count(); ++i) {
        noua.Add(i == pozitie ? modificata : Lista[i]);
    }
    Lista = noua;
    return true;
}

bool TConfigLista::Sterge(std::size_t rand, IDialog& dialog) {
    const std::vector<TRandRegula> randuri = Randuri();
    if (!Activ || rand >= randuri.size()) {
        return false;
    }
    const TRandRegula& r = randuri[rand];
    const std::string intrebare =
        "Sigur doriti sa stergeti inregistrarea " + r.Capitol + " - " + r.Regula;
    if (dialog.Intreaba(intrebare, TButoane::DaNu, TTipMesaj::Avertisment) != TRaspuns::Da) {
        return false;
    }
    Lista.Delete(&Lista[r.Pozitie]);
    return true;
}

// ---- "Editor reguli trimestru" -------------------------------------------------------------

namespace {

const TListaElemConfig& ListaProgramA(const TUnitate& unitate) {
    if (unitate.BancaDate == nullptr) {
        throw Eroare("Bug - unitatea " + unitate.Cod + " nu apartine unei banci de date");
    }
    return unitate.BancaDate->KvoTrimDefault;
}

} // namespace

TEdReguliTrim::TEdReguliTrim(TUnitate& unitate, Luna luna)
    : TEdReguliTrim(ListaProgramA(unitate), unitate, luna) {}

// The frames copy the three lists, but the unit is held by reference and must outlive this object:
// Ok writes into it and RanduriEfective reads its items.
TEdReguliTrim::TEdReguliTrim(const TListaElemConfig& listaProgram, TUnitate& unitate, Luna luna)
    : Unitate(unitate), FLuna(luna) {
    PaginaProgram.Titlu = "Valori implicite\r\ndin program";
    PaginaProgram.Nota = "Configuratiile de mai jos sunt configuratiile implicite ale aplicatiei "
                         "si NU pot fi modificate!";
    PaginaProgram.Cadru.DoarCitire();
    PaginaProgram.Cadru.CitesteDin(listaProgram);

    PaginaUnitate.Titlu = "Valori implicite\r\nunitate";
    PaginaUnitate.Nota =
        "Configuratiile de mai jos sunt configuratiile implicite pentru aceasta unitate. Daca "
        "modificarea pe care intentionati sa o efectuati afecteaza numai luna curenta, efectuati "
        "modificarea din pagina \"Modificari pentru luna curenta\"";
    PaginaUnitate.Cadru.TextUrmeaza = "Fac cum zice configuratia implicita din program";
    PaginaUnitate.Cadru.CitesteDin(unitate.TrimConfig);

    PaginaLuna.Titlu = "Modificari pentru\r\nluna curenta";
    PaginaLuna.Nota = "Configuratiile de mai jos afecteaza exclusiv luna curenta! Daca "
                      "configuratiile pe care intentionati sa le introduceti afecteaza toate "
                      "lunile (inclusiv lunile anterioare) le puteti introduce in pagina "
                      "\"Valori implicite unitate\"";
    PaginaLuna.Cadru.TextUrmeaza = "Fac cum zice configuratia implicita pt unitate";
    PaginaLuna.Cadru.CitesteDin(unitate.TrimCOnfigLuna[luna.Index()]);

    FaraLunileAnterioare = unitate.FaraLunileAnterioare[luna.Index()];
}

// The program tab is not checked because it is read-only. Both other frames are checked first, so
// a fault in the month tab also keeps the unit tab from being stored.
bool TEdReguliTrim::Ok(IDialog& dialog) {
    for (const TConfigLista* cadru : {&PaginaUnitate.Cadru, &PaginaLuna.Cadru}) {
        if (const auto mesaj = cadru->Verifica()) {
            dialog.Arata(*mesaj, TTipMesaj::Eroare);
            return false;
        }
    }
    // Both lists are complete before the unit is touched.
    TListaElemConfig listaUnitate = PaginaUnitate.Cadru.ListaRezultat();
    TListaElemConfig listaLuna = PaginaLuna.Cadru.ListaRezultat();

    const std::size_t m = FLuna.Index();
    // Has to be worked out before the assignments below, which make both sides equal.
    const bool schimbat = Unitate.FaraLunileAnterioare[m] != FaraLunileAnterioare ||
                          !AceleasiReguli(Unitate.TrimConfig, listaUnitate) ||
                          !AceleasiReguli(Unitate.TrimCOnfigLuna[m], listaLuna);

    Unitate.FaraLunileAnterioare[m] = FaraLunileAnterioare;
    Unitate.TrimConfig = listaUnitate;
    Unitate.TrimCOnfigLuna[m] = listaLuna;
    // The accepted lists go back into the frames, since RanduriEfective falls back on Lista when a
    // tab's percentages are over 100 %.
    PaginaUnitate.Cadru.Lista = listaUnitate;
    PaginaLuna.Cadru.Lista = listaLuna;
    if (schimbat && Unitate.BancaDate != nullptr) {
        UnitateModificata(*Unitate.BancaDate, Unitate);
    }
    return true;
}

std::vector<TRandRegulaEfectiva> TEdReguliTrim::RanduriEfective() const {
    // ListaRezultat throws on percentages over 100 %, so such a tab contributes its Lista, with
    // the "*" rule it already held.
    const auto lista = [](const TConfigLista& cadru) {
        return cadru.Verifica() ? cadru.Lista : cadru.ListaRezultat();
    };
    const TListaElemConfig listaUnitate = lista(PaginaUnitate.Cadru);
    const TListaElemConfig listaLuna = lista(PaginaLuna.Cadru);
    std::vector<TRandRegulaEfectiva> randuri;
    for (const std::string& item : IntrariMeniu(Unitate.ListaConfig.ByGUID(kConfigCF).Config)) {
        const TRegulaAplicata r =
            RegulaCuNivel(item, PaginaProgram.Cadru.Lista, listaUnitate, listaLuna);
        randuri.push_back({item, TextRegula(*r.Regula), TextProvenientaRegula(r)});
    }
    return randuri;
}

} // namespace dds
