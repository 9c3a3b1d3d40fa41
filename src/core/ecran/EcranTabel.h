#pragma once
// The data side of a table screen: the columns and lines of a screen table definition, each
// amount or check value compiled into a cell of the data bank, and the rules by which the grid
// shows, edits and colours them. It draws nothing: the desktop grid and the command line both
// read it.

#include "ecran/DXBLink.h"
#include "engine/Celula.h"
#include "formula/Functii.h"
#include "monthly/TabelGUI.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace dds {

class TBancaDeDate;
class TEcranTabel;

// How a column of the screen shows its cells.
enum class TTipColoanaEcran {
    tcText, // the fixed text of the definition
    tcSuma, // an amount, right-aligned
    tcBifa, // "X" when the cell's value is not 0, " " otherwise, centred
};

enum class TAliniere { alStanga, alCentru, alDreapta };

struct TColoanaEcran {
    std::string NumeColoana;
    std::string Umbrela1;
    std::string Umbrela2;
    int Latime = 0;
    bool AllowMultiLine = false;
    TTipColoanaEcran Tip = TTipColoanaEcran::tcText;
    TAliniere Aliniere = TAliniere::alStanga;
};

// One line of the screen: its texts and bound cells, one entry per column.
struct TLinieEcranDDS {
    std::string CodLinie;                // the definition's code, digits and letters only
    std::vector<std::string> ValoriText; // text column: its text; check column: "!"
    std::vector<PCelula> ValoriCelula;   // amount and check columns; empty for text columns
    std::vector<bool> CalculezAcum;      // set while a line reference reads that cell
    TLinieTabelGui LG;                   // the definition line it came from
};

// Texts and settings of the printed page of the grid.
struct TPaginaEcran {
    int HeaderHeight = 48;
    int NrColoaneFixe = 0;
    std::string AntetLinia1;
    std::string AntetLinia2;
    std::string AntetLinia3;
    std::string TitluMare;
    std::string TitluMic;
    std::string TitluDreaptaSus;
    // The lines the screen shows over the table and the print under its titles, "\n" between.
    std::string Context;
    std::string InfoSemnaturi_func1;
    std::string InfoSemnaturi_nume1;
    std::string InfoSemnaturi_func2;
    std::string InfoSemnaturi_nume2;
    std::string InfoSemnaturi_func3;
    std::string InfoSemnaturi_nume3;
    bool PrintPortrait = false;
    TIdentitateTabel Identitate; // the definition's, for the files made from the screen
};

// The fields the picture print of the screen fills in.
struct TDateDocument {
    std::string NumeBinPoza;
    bool PozaDisponibila = false; // NumeBinPoza names an existing file
    int DeltaDimensiuneFont = 0;
    std::string DenumirePlusCF; // unit name, " cf. ", fiscal code; empty without a current unit
    std::string Telefon;
    std::string Intocmit;
    std::string Ordonator1;
    std::string Ordonator2;
    std::string Capitol;
};

// A cell value as the grid shows it: a text, or an amount.
using TValoareAfisata = std::variant<std::string, Currency>;
// The amount shown in place of a value that cannot be read.
inline constexpr Currency kSumaNecitita = Currency::DinUnitati(-1234);
// The value of a cell, or the marker amount when it cannot be read.
Currency ValoareSauMarcaj(ICelulaDate& celula);

// Colours in the 00BBGGRR encoding.
inline constexpr std::uint32_t kFundalNeeditabil = 0x00DCFAF3;

struct TFormatCelula {
    std::uint32_t Fundal = 0;
    bool FontRosu = false;
    bool Aldin = false;
};

// A cell that reads the bound cell of another line of the same screen, found by its code.
class TReferintaLinieTabel : public ICelulaDate {
public:
    TReferintaLinieTabel(TEcranTabel* g, std::string codLinie, std::int64_t idxColoana)
        : cod_linie(std::move(codLinie)), idx_coloana(idxColoana), G(g) {}

    TTipDeDateCelula TipDeDate() override { return TTipDeDateCelula::tdcCurrency; }
    std::string GetStringValue() override;
    bool GetBooleanValue() override;
    Currency GetValue() override;
    void SetValue(Currency) override {}
    bool IsReadOnly() override { return false; }
    std::string Id() override { return "!!expr"; }
    bool ReferintaReala() override { return false; }
    void Extrage(TListaReferinta& LE, int Adancime, int MaxAdancime) override;
    std::string Descriere() override { return {}; }

    std::string cod_linie;
    std::int64_t idx_coloana; // from 0

private:
    TLinieEcranDDS& Linia();
    // The line's bound cell of the column, read under the line's recursion guard.
    template <typename F> void Urmeaza(F operatie);

    TEcranTabel* G;
    static constexpr std::size_t kNegasit = static_cast<std::size_t>(-1);
    std::size_t Col = kNegasit; // index of the line found, kept once found
};

class TEcranTabel {
public:
    TEcranTabel();
    TEcranTabel(const TEcranTabel&) = delete;
    TEcranTabel& operator=(const TEcranTabel&) = delete;

    // Builds the columns and lines of the definition and compiles every amount and check value
    // against the data bank; "in_doc"(code, column) means a line of this screen meanwhile.
    // Errors end the load with their message.
    void LoadDoc(const TTabelGUI& definitie, std::unique_ptr<TDXBLink> link, TBancaDeDate& banca);

    const TDXBLink* Link() const { return FLink.get(); }
    // The data bank the screen was loaded from; nullptr before LoadDoc.
    TBancaDeDate* Banca() const { return FBanca; }
    const TPaginaEcran& Pagina() const { return FPagina; }
    const TDateDocument& Document() const { return FDocument; }

    int NumarLinii() const { return static_cast<int>(Linii.size()); }
    int NumarColoane() const { return static_cast<int>(Coloane.size()); }
    const TColoanaEcran& Coloana(int col) const;
    const TLinieEcranDDS& Linie(int linie) const;
    const std::string& CodLinie(int linie) const { return Linie(linie).CodLinie; }
    // The definition's value of the cell: the formula text of a bound cell, the text otherwise.
    const std::string& FormulaCelula(int linie, int col) const;
    // The bound cell, or null for a text column.
    PCelula CelulaLegata(int linie, int col) const;

    // Text column: its text; check column: "X", " ", or "?" when reading fails; amount column:
    // the value, or -1234 when reading fails.
    TValoareAfisata ValoareAfisata(int linie, int col) const;
    // A bound cell that is not read-only.
    bool PoateEdita(int linie, int col) const;
    // The user's click on a check cell: an editable cell goes from 0 to 1 and from anything else
    // to 0. True when the value was changed.
    bool ComutaBifa(int linie, int col);
    // The grid's question when the user starts an edit: a check cell never opens an editor but
    // is toggled instead; any other cell as PoateEdita.
    bool PoateEditaUtilizator(int linie, int col);
    // Stores an edited amount in a bound cell and reports it through OnActiveSave; the decimals
    // state is recomputed in every case.
    void ScrieValoare(int linie, int col, Currency valoare);

    // Sets every listed cell (line, column) that the user may edit to 0, check cells as well;
    // true when one was written. The decimals state is recomputed.
    bool GolesteCelule(const std::vector<std::pair<int, int>>& celule);

    // NuAmZecimale := every bound value is a whole amount (cells that cannot be read are left
    // out).
    void VerificaZecimale();
    bool NuAmZecimale() const { return FNuAmZecimale; }
    // The money text of a displayed amount: while every amount is whole, ",00" is left off; the
    // first amount with decimals shown turns that off.
    std::string TextSuma(Currency valoare);

    // Background and font of a cell, starting from the grid's own background.
    TFormatCelula FormatCelula(int linie, int col, std::uint32_t fundal) const;

    // Replaces every bound cell by a constant 0, so the screen no longer reaches the data bank.
    void StergeLegaturi();

    // Called after an edited amount has been stored (the automatic-save counter advances).
    std::function<void()> OnActiveSave;

private:
    friend class TReferintaLinieTabel;

    void IncarcaColoane(const TTabelGUI& definitie);
    void IncarcaLinii(const TTabelGUI& definitie, TBancaDeDate& banca);

    std::unique_ptr<TDXBLink> FLink;
    TBancaDeDate* FBanca = nullptr;
    TListaFuncHookPair FunctiiDocument; // "in_doc" of this screen, for its lines' formulas
    std::vector<TColoanaEcran> Coloane;
    std::vector<std::unique_ptr<TLinieEcranDDS>> Linii;
    TPaginaEcran FPagina;
    TDateDocument FDocument;
    bool FNuAmZecimale = true;
};

} // namespace dds
