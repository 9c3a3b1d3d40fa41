#pragma once
// The windows that edit the split rules, as models without widgets: the editor of one rule, the
// frame that edits one rule list, and the "Editor reguli trimestru" window with its three tabs.
// A dialog only draws these models, forwards clicks to them and shows what they return.
//
// Percentages are whole numbers in hundredths of a percent (6000 is 60,00 %).

#include "baza/Luna.h"
#include "engine/ListaElemConfig.h"

#include "platform/Dialog.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace dds {

class TUnitate;

// Captions of the controls, for the dialogs that draw the models.
namespace TexteReguli {
inline constexpr const char* TitluFereastra = "Editor reguli trimestru";
inline constexpr const char* Ok = "Ok";
inline constexpr const char* Renunt = "Renunt";
inline constexpr const char* CapitolRegula = "Capitolul pentru care aplic regula";
inline constexpr const char* CumCalculez = "Cum calculez valorile pe categorii de personal?";
inline constexpr const char* TitluImplicit = "Ce fac atunci cand nu am configurari per-capitol:";
inline constexpr const char* ModExplicit = "Introduc valorile explicit (nu procentual)";
inline constexpr const char* ModProcentual = "Impart cifrele procentual, dupa cum urmeaza:";
inline constexpr const char* ProcentFunctionari = "% Functionari publici:";
inline constexpr const char* ProcentContractual = "% Personal contractual:";
inline constexpr const char* ProcentAlte = "% Alte categorii:";
inline constexpr const char* CalculatPrinDiferenta = "Calculat prin diferenta";
inline constexpr const char* TitluPerCapitol = "Reguli per-capitol:";
inline constexpr const char* ColoanaCapitol = "Capitol";
inline constexpr const char* ColoanaRegula = "Regula";
inline constexpr const char* Adauga = "Adauga regula per-capitol";
inline constexpr const char* Sterge = "Sterge";
inline constexpr const char* Modifica = "Modifica regula per-capitol selectata";
} // namespace TexteReguli

// A percentage field: "60,00" for 6000, with "." between thousands ("1.000,00").
std::string TextProcent(std::int32_t sutimi);
// Reads a percentage field: digits with at most two decimals after "," or "." ("60", "60,5",
// "60.5"); blanks around the number are ignored and an empty field is 0. Any other text fails
// with a message that quotes it.
std::int32_t CitesteProcent(std::string_view text);

// The "Regula" text of a rule in the frame's list.
std::string TextRegula(const TElemConfig& regula);

// ---- Rule editor ---------------------------------------------------------------------------

enum class TModRegula { Niciunul, Explicit, Procentual };

class TEditORegula {
public:
    std::string Capitol; // the chapter field as typed
    TModRegula Mod = TModRegula::Niciunul;
    std::int32_t Procent1 = 0; // "% Functionari publici:"
    std::int32_t Procent2 = 0; // "% Personal contractual:"
    // Chapter keys already taken by other rules of the list being edited; "Ok" refuses them.
    std::set<std::string> CheiOcupate;

    void CitesteDin(const TElemConfig& regula);
    // The two percentage fields are shown only in percentage mode.
    bool CampuriVizibile() const { return Mod == TModRegula::Procentual; }

    // The first reason "Ok" is refused, or nothing when the editor may close.
    std::optional<std::string> Verifica() const;
    // "Ok": shows the first refusal as an error and returns false (the window stays open).
    bool Ok(IDialog& dialog) const;
    // Writes the fields into the rule; an editor that "Ok" would refuse fails with that message
    // and leaves the rule as it was.
    void ScrieIn(TElemConfig& regula) const;
};

// ---- Rule-list frame -----------------------------------------------------------------------

// The upper area: what applies to chapters without a rule of their own (the "*" rule).
enum class TAlegereImplicita { Explicit, Urmeaza, Procentual };

// One row of the lower list; Pozitie is the rule's index in the frame's Lista.
struct TRandRegula {
    std::string Capitol;
    std::string Regula;
    std::size_t Pozitie = 0;
};

class TConfigLista {
public:
    explicit TConfigLista(std::string textUrmeaza = {}) : TextUrmeaza(std::move(textUrmeaza)) {}

    // The frame's own copy; the edited list changes only through ScrieIn.
    TListaElemConfig Lista;
    TAlegereImplicita Alegere = TAlegereImplicita::Urmeaza;
    std::int32_t Procent1 = 0;
    std::int32_t Procent2 = 0;
    // Caption of the choice that follows the next level.
    std::string TextUrmeaza;
    // False on the program tab: every control is disabled and the actions below do nothing.
    bool Activ = true;
    bool UrmeazaVizibil = true;

    // The program's list: shown, never edited.
    void DoarCitire() {
        Activ = false;
        UrmeazaVizibil = false;
    }
    bool CampuriVizibile() const { return Alegere == TAlegereImplicita::Procentual; }

    void CitesteDin(const TListaElemConfig& lista);
    // The reason the upper area cannot be written (percentages over 100 %), or nothing.
    std::optional<std::string> Verifica() const;
    // Lista with its "*" rule replaced as the upper area says; fails with Verifica's message.
    TListaElemConfig ListaRezultat() const;
    // Lista := ListaRezultat(), then lista := a copy of it.
    void ScrieIn(TListaElemConfig& lista);

    // The lower list: every rule but "*", ordered by chapter text.
    std::vector<TRandRegula> Randuri() const;

    // "Adauga regula per-capitol": an empty editor; after its "Ok", Adauga adds the rule (a
    // chapter that already has a rule fails with the list's message and changes nothing).
    TEditORegula EditorNou() const;
    bool Adauga(const TEditORegula& editor);
    // "Modifica regula per-capitol selectata": the editor of the row's rule, which refuses the
    // chapters of the other rules; Modifica writes it back in place (a duplicate still fails with
    // the list's message and changes nothing). A row out of range gives nothing / false.
    std::optional<TEditORegula> EditorPentru(std::size_t rand) const;
    bool Modifica(std::size_t rand, const TEditORegula& editor);
    // "Sterge": asks for confirmation and deletes the row's rule on Yes; true when deleted.
    bool Sterge(std::size_t rand, IDialog& dialog);
};

// ---- "Editor reguli trimestru" -------------------------------------------------------------

struct TPaginaReguli {
    std::string Titlu;
    std::string Nota;
    TConfigLista Cadru;
};

// One row of the window's list of effective rules: an item of the unit (a paragraph or a
// chapter), the rule it takes in the window's month and where that rule comes from.
struct TRandRegulaEfectiva {
    std::string Item;
    std::string Regula;
    std::string Provenienta;
};

class TEdReguliTrim {
public:
    static constexpr const char* TextFaraLunileAnterioare =
        "NU iau in calcul valorile introduse in lunile anterioare pentru realizarea situatiei "
        "curente";

    // For unit U and month M; the program's list is shown read-only.
    TEdReguliTrim(const TListaElemConfig& listaProgram, TUnitate& unitate, Luna luna);
    // The program's list of the unit's data bank.
    TEdReguliTrim(TUnitate& unitate, Luna luna);

    TPaginaReguli PaginaProgram;
    TPaginaReguli PaginaUnitate;
    TPaginaReguli PaginaLuna;
    // The check box of the month tab.
    bool FaraLunileAnterioare = false;

    // "Ok": refuses (message shown, false) an upper area whose percentages exceed 100 %;
    // otherwise stores the check box and both editable lists, all or nothing, marks the data bank
    // modified when anything changed, and returns true. "Renunt" is simply not calling Ok.
    bool Ok(IDialog& dialog);

    // The rule every menu item of the unit takes in the month with the window's lists as they
    // stand now (a tab whose percentages "Ok" would refuse counts as it was last accepted).
    std::vector<TRandRegulaEfectiva> RanduriEfective() const;

private:
    TUnitate& Unitate;
    Luna FLuna;
};

} // namespace dds
