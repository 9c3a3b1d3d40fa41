#pragma once
// The monthly configurator: the templates of the monthly, quarterly and annual tables, the
// generation of every unit's table sets (one per reported paragraph and one per chapter that adds
// up its paragraphs), every unit's menu, and the screen definitions kept per menu entry.

#include "baza/Luna.h"
#include "engine/Configurator.h"
#include "engine/Sablon.h"
#include "monthly/TabelGUI.h"
#include "platform/Dialog.h"

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace dds {

class TBancaDeDate;
class TFurnizorClasificatii;
class TUnitate;

// The message of a command that a later version of the program brings.
inline constexpr const char* kComandaNedisponibila =
    "Comanda nu este disponibila inca in aceasta versiune";

// The key of the unit's configuration list that holds its reported items (02/51.02.01).
inline constexpr const char* kConfigCF = "CONFIG_CF";

// Items longer than this are paragraphs; their first characters (02/51.02) are their chapter.
inline constexpr std::size_t kLungimeCapitol = 8;

// The screen definitions of one menu entry in one configuration state.
class TPerSituatie {
public:
    std::string Masca;
    std::unique_ptr<TTabelGUI> Gui;     // annex 2
    std::unique_ptr<TTabelGUI> Gui2a;   // annex 2a
    std::unique_ptr<TTabelGUI> Gui2b;   // annex 2b
    std::unique_ptr<TTabelGUI> Gui2c;   // annex 2c
    std::unique_ptr<TTabelGUI> Gui2abc; // annexes 2a, 2b and 2c together
};

class TListaPerSituatie {
public:
    // The element with exactly this state text, or nullptr.
    TPerSituatie* CuMasca(const std::string& masca) const;
    // Adds an element; its state text must not be present yet.
    TPerSituatie& Adauga(std::unique_ptr<TPerSituatie> situatie);

    std::size_t Count() const { return Elemente.size(); }
    // The classification provider of the document, which names the items of the entries.
    TFurnizorClasificatii* Clasificatii = nullptr;
    TPerSituatie& operator[](std::size_t i) const { return *Elemente[i]; }

private:
    std::vector<std::unique_ptr<TPerSituatie>> Elemente;
    std::map<std::string, TPerSituatie*> Index;
};

// What names a menu entry: the unit, the reporting month and the reported item (02/51.02.01).
struct TCheieIntrare {
    TUnitate* Unitate;
    Luna LunaRaportare;
    std::string Item;
};

// One menu entry of one unit for one month and one item.
class TPerCapitol : public TDateMeniu {
public:
    // `clasificatii` names the item (none: the item has no name shown).
    explicit TPerCapitol(TCheieIntrare cheie, TFurnizorClasificatii* clasificatii = nullptr);

    const TCheieIntrare Cheie;
    // The key as the formulas and messages write it: cfa is the month's two digits, "-" and the
    // item (03-02/51.02.01); cfb its letters and digits, the month then the table set
    // (0302510201).
    const std::string cfa;
    const std::string cfb;
    TUnitate* const U;
    TFurnizorClasificatii* const Clasificatii;
    TListaPerSituatie Lista;
    bool NuAfisezTabel = false; // the annex commands build their definitions without a screen

    // The state text of the unit's configuration for a month: the unit, the month, the month's
    // exclude flag and the split rule of every reported item.
    std::string MascaSituatieCurenta(Luna luna) const;
    // The definitions of the current state, created empty the first time the state is met.
    TPerSituatie& PerSituatie(Luna luna);
    // The item's name in the classification library; empty without one.
    std::string DenumireItem() const;
};

class TListaPerCapitol {
public:
    // The entry of the unit, month and item (an item matches whatever its separators); made and
    // appended when there is none.
    TPerCapitol& Intrare(TUnitate* unitate, Luna luna, const std::string& item);

    std::size_t Count() const { return Elemente.size(); }
    // The classification provider of the document, which names the items of the entries.
    TFurnizorClasificatii* Clasificatii = nullptr;
    TPerCapitol& operator[](std::size_t i) const { return *Elemente[i]; }
    // Drops every entry: their units are gone when the data bank is replaced.
    void Clear() { Elemente.clear(); }

private:
    std::vector<std::unique_ptr<TPerCapitol>> Elemente;
};

class TConfiguratorLunar;

// What the menu commands do. The windows, the import, the export and the annex builders set
// these; until then a command fails with "Comanda nu este disponibila inca in aceasta versiune".
// Every command works on the data bank's current unit.
struct TComenziLunare {
    using PeConfigurator = std::function<void(TConfiguratorLunar&)>;
    using PeCapitol = std::function<void(TPerCapitol&)>;

    TComenziLunare();

    PeConfigurator AdaugaParagraf;     // "adauga_paragraf"
    PeConfigurator InformatiiUnitate;  // "informatii_unitate"
    PeConfigurator Import;             // "import"
    PeConfigurator ModCalculTrimestru; // "mod_calcul_trimestru"
    PeConfigurator ExportLot;          // "export_lot"
    PeConfigurator CopiereDischeta;    // "copiere_discheta"
    PeConfigurator CopiereStick;       // "copiere_stick"
    PeConfigurator StergeParagraf;     // "Sterge paragraf" (when empty only says what it is for)
    PeCapitol Anexa2;                  // "anexa2"
    PeCapitol Anexa2a;                 // "anexa2a"
    PeCapitol Anexa2b;                 // "anexa2b"
    PeCapitol Anexa2c;                 // "anexa2c"
    PeCapitol Anexa2abc;               // "anexa2abc"
};

class TConfiguratorLunar : public TConfigurator {
public:
    TConfiguratorLunar();
    TConfiguratorLunar(const TConfiguratorLunar&) = delete;
    TConfiguratorLunar& operator=(const TConfiguratorLunar&) = delete;

    using TConfigurator::GenereazaMeniu;
    void GenereazaMeniu(TBancaDeDate& banca, Luna luna, const TCallbackMeniu& callback) override;
    void GenereazaTabele(TBancaDeDate& banca, TUnitate& unitate) override;

    // The template of a table: the base template for a paragraph; for a chapter (paragrafe not
    // empty) the cached template whose every cell adds up the same cell of the paragraphs'
    // tables prefix + identifier + sufix.
    const TSablonTabelDate& Sablon(const TSablonTabelDate& baza,
                                   const std::vector<std::string>& paragrafe,
                                   const std::string& prefix, const std::string& sufix);

    // "Sterge paragraf": the command of Comenzi.
    void StergeParagraf(IDialog& dialog);

    TSablonTabelDate DefDateLuna;
    TSablonTabelDate DefDateAn;
    TSablonTabelDate DefDateTrim;
    TListaPerCapitol ListaCF;
    // Sum templates of the chapters, per base template and key text; owned here because the
    // tables made from them keep pointing to them.
    std::map<const TSablonTabelDate*, std::map<std::string, std::unique_ptr<TSablonTabelDate>>>
        AlteSabloane;
    TComenziLunare Comenzi;

private:
    void GenereazaSet(TUnitate& unitate, const std::string& item,
                      const std::vector<std::string>& paragrafe);
    void GenereazaMeniuUnitate(TUnitate& unitate, Luna luna, const TCallbackMeniu& callback);
};

// Appends an item (02/51.02.01) to the unit's reported items unless the list already holds it,
// compared without regard to case. Returns the message to show, the same in both cases.
std::string AdaugaParagraf(TUnitate& unitate, const std::string& item);
// Records a choice of the classification dialog: the item sursa + "/" + clasificatie appended to
// the unit's reported items unless present (AdaugaParagraf). Returns the message to show.
std::string AdaugaClasificatiaFunctionala(TUnitate& unitate, const std::string& sursa,
                                          const std::string& clasificatie);

// The paragraphs whose tables a chapter's tables add up: the reported items longer than a chapter
// (each once) that begin with the chapter (02/51.02, eight characters), in list order. Empty for
// anything that is not a chapter.
std::vector<std::string> ParagrafeleCapitolului(const std::vector<std::string>& iteme,
                                                const std::string& capitol);

// The menu name of a reporting month: "Ianuarie" to "Decembrie".
std::string NumeLuna(Luna luna);

// The menu entries of a unit's items: every item and the chapter of every paragraph, each once
// (without regard to case), sorted.
std::vector<std::string> IntrariMeniu(const std::vector<std::string>& iteme);

} // namespace dds
