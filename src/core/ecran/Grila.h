#pragma once
// The virtual data grid: columns, the owner's lines and the protocol through which the grid asks
// its owner for every value, edit permission, format and stored edit. It keeps no cell values.
// The desktop widget (src/gui/grila) shows it; the grid printer lays it out on pages.

#include "engine/Currency.h"
#include "monthly/TabelGUI.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace dds {

// Kinds of cell value, in this order (the number of a kind appears in some messages).
enum class TKvoTipDeDateColoana {
    atCurrency,
    atInteger,
    atIntegerDouaZecimale,
    atString,
    atDataScurtFaraAn,
    atDataScurtCuAn,
    atDataLung,
    atAuto,
    atAsk,
    atCurrency4Zecimale,
    atIntegerBani,
};

// The name of a kind in messages ("Currency", "Integer2Z", ...); "#" and the number otherwise.
std::string NumeTipDeDate(TKvoTipDeDateColoana tip);
// atAuto and atAsk: the column takes the value's own kind; as a value, no value at all.
bool TipAutomat(TKvoTipDeDateColoana tip);
bool TipData(TKvoTipDeDateColoana tip);
bool TipSuma(TKvoTipDeDateColoana tip);   // atCurrency, atCurrency4Zecimale
bool TipIntreg(TKvoTipDeDateColoana tip); // atInteger, atIntegerBani, atIntegerDouaZecimale

// Colours in the 00BBGGRR encoding; kFaraCuloare means "not set".
using TCuloare = std::uint32_t;
inline constexpr TCuloare kFaraCuloare = 0x1FFFFFFF;
inline constexpr TCuloare kCuloareNegru = 0x00000000;
inline constexpr TCuloare kCuloareAlb = 0x00FFFFFF;
inline constexpr TCuloare kCuloareBleumarin = 0x00800000; // navy
inline constexpr TCuloare kCuloareRosu = 0x000000FF;
inline constexpr TCuloare kCuloareSelectie = 0x00D77800; // highlight
inline constexpr TCuloare kCuloareHeader = 0x00F0F0F0;

struct TKvoFont {
    std::string Nume = "Arial";
    int Marime = 8; // points
    TCuloare Culoare = kCuloareNegru;
    bool Aldin = false;
    bool Cursiv = false;
    bool operator==(const TKvoFont&) const = default;
};

enum class TKvoAliniere { taStanga, taCentru, taDreapta };

// One cell value: a kind and the field of that kind. The default value has the kind atAuto,
// which means "no value".
class TKvoValoareDate {
public:
    using Data = std::chrono::year_month_day;

    TKvoValoareDate() = default;
    static TKvoValoareDate Suma(Currency v);             // atCurrency
    static TKvoValoareDate Suma4Zecimale(Currency v);    // atCurrency4Zecimale
    static TKvoValoareDate Intreg(std::int64_t v);       // atInteger
    static TKvoValoareDate IntregBani(std::int64_t v);   // atIntegerBani
    static TKvoValoareDate IntregSutimi(std::int64_t v); // atIntegerDouaZecimale (hundredths)
    static TKvoValoareDate Text(std::string v);          // atString
    static TKvoValoareDate DinData(TKvoTipDeDateColoana tip, Data v); // one of the date kinds

    TKvoTipDeDateColoana Tip() const { return FTip; }
    bool AreValoare() const { return !TipAutomat(FTip); }

    void SetCurrency(Currency v);
    void SetCurrency4Zecimale(Currency v);
    void SetInteger(std::int64_t v);
    void SetIntegerBani(std::int64_t v);
    void SetIntegerDouaZecimale(std::int64_t v);
    void SetString(std::string v);
    void SetData(TKvoTipDeDateColoana tip, Data v); // tip must be a date kind
    void Sterge();                                  // back to "no value"

    // Reading as another kind converts: integers become whole amounts (hundredths for
    // atIntegerDouaZecimale), amounts are cut to whole units, a text is the cell text of the
    // value's own kind. Failures: "Nu pot converti la currency!", "Nu pot converti la integer!",
    // "Nu pot converti la data!".
    Currency AsCurrency() const;
    std::int64_t AsInteger() const;
    std::string AsString() const;
    Data AsData() const;

    // The kinds that convert into each other without loss: the two amount kinds, atInteger and
    // atIntegerBani, the three date kinds. Another pair fails with "Nu cunosc tipul"; the same
    // kind (or an automatic target kind) returns the value unchanged.
    TKvoValoareDate ConvertitLa(TKvoTipDeDateColoana tip) const;
    static bool ConversieFaraPierderi(TKvoTipDeDateColoana din, TKvoTipDeDateColoana in);

    bool operator==(const TKvoValoareDate&) const = default;

private:
    TKvoTipDeDateColoana FTip = TKvoTipDeDateColoana::atAuto;
    Currency FSuma{};
    std::int64_t FIntreg = 0;
    Data FData{};
    std::string FText;
};

// The text of a value formatted as the kind `tip` (the cell text table of the grid): amounts
// "1.234,56" / "1.234,5678" (cut, "-0,50"), integers in decimal, atIntegerBani "1.234.567",
// atIntegerDouaZecimale "12,34", dates "05/03", "05/03/17", "5 martie 2017", texts as they are.
// An amount kind with a value that is neither amount nor text fails with "Nu pot converti la
// string!"; an unknown kind with "Bug! Nu stiu citi tipul de date: TipDeDateDeAnalizat=" + number.
std::string TextValoare(TKvoTipDeDateColoana tip, const TKvoValoareDate& valoare);

// Changes of a line's font, applied in this order.
enum class TKvoSchimbareFont {
    sfAldin,
    sfFaraAldin,
    sfCursiv,
    sfFaraCursiv,
    sfMarime6,
    sfMarime8,
    sfMarime10,
    sfMarime11,
};
using TKvoSchimbariFont = std::set<TKvoSchimbareFont>;
void AplicaSchimbariFont(const TKvoSchimbariFont& schimbari, TKvoFont& font);

// Base of the owner's lines; the owner's subclasses carry the data of a line.
class TKvoVirtualGridLine {
public:
    TKvoVirtualGridLine() = default;
    TKvoVirtualGridLine(const TKvoVirtualGridLine&) = default;
    TKvoVirtualGridLine& operator=(const TKvoVirtualGridLine&) = default;
    virtual ~TKvoVirtualGridLine() = default;

    int Stil() const { return FStil; }
    // 1 to 10; any other value fails with "Stil trebuie sa fie de la 1 la 10".
    void SetStil(int stil);

    TCuloare CuloareFundal = kFaraCuloare; // replaces the style's background (not when selected)
    TCuloare CuloareFont = kFaraCuloare;   // replaces the style's font colour (not when selected)
    TKvoSchimbariFont SchimbariFont;
    int InaltimeRand = 0; // pixels; 0: the grid default
    bool StartNewPage = false;
    bool PrintHeaderAgain = false;

private:
    int FStil = 1;
};

// One style of a column's cells.
struct TKvoStilCelula {
    int ImageIndex = -1;
    int Indent = -1;
    TKvoAliniere Aliniere = TKvoAliniere::taStanga;
    TCuloare Fundal = kCuloareAlb;
    TCuloare FundalSelectat = kCuloareSelectie;
    TKvoFont Font;
    TKvoFont FontSelectat{"Arial", 8, kCuloareAlb, false, false};
    bool Activ = false;
};

class TKvoVirtualGridColumn {
public:
    TKvoVirtualGridColumn();

    std::string NumeColoana; // title; also the header text of clipboard and spreadsheet copies
    std::string Umbrela1;    // grouping headers above the title (see TextUmbrela)
    std::string Umbrela2;
    TKvoTipDeDateColoana TipDeDate = TKvoTipDeDateColoana::atString;
    int Width = 128; // pixels
    TKvoAliniere AliniereTextInHeader = TKvoAliniere::taCentru;
    TCuloare CuloareHeader = kCuloareHeader;
    TCuloare CuloareUmbrela1 = kFaraCuloare;
    TCuloare CuloareUmbrela2 = kFaraCuloare;
    TKvoFont FontUmbrela1{"Arial", 8, kCuloareBleumarin, false, false};
    TKvoFont FontUmbrela2{"Arial", 8, kCuloareBleumarin, false, false};
    // Stil1 ... Stil10 are Stiluri[0] ... Stiluri[9]; only Stil1 is active by default.
    std::array<TKvoStilCelula, 10> Stiluri;
    bool AllowMultiLineGridPrint = false;

    // Stil1 ... Stil10 by number; other numbers fail with "Stil trebuie sa fie de la 1 la 10".
    TKvoStilCelula& Stil(int n);
    const TKvoStilCelula& Stil(int n) const;

    // The text of the cell directly (no value asked).
    std::function<void(TKvoVirtualGridLine& linie, int col, std::string& text)> OnGetText;
    // The kind of the cell on this line, instead of TipDeDate.
    std::function<void(TKvoVirtualGridLine& linie, int col, TKvoTipDeDateColoana& tip)>
        OnGetTipDeDate;
    // Whether the standard editor opens (true on entry).
    std::function<void(TKvoVirtualGridLine& linie, int col, bool& editorStandard)> OnApeleazaEditor;
    std::function<void(TKvoVirtualGridLine& linie, int col, int& imageIndex)> OnGetImageIndex;
};

// A grouping header text containing "|" shows only what follows the first "|".
std::string TextUmbrela(std::string_view umbrela);

enum class TKvoOptiune { goSelectezLinia, goNuAfisezLiniiVerticale, goNuAfisezLiniiOrizontale };

// A cell of the grid: row 0 is the header, line i is row i + 1.
struct TKvoCelula {
    int Coloana = 0;
    int Rand = 1;
    bool operator==(const TKvoCelula&) const = default;
};

// A rectangle of cells, inclusive, in line and column indices (from 0).
struct TKvoZona {
    int Coloana1 = 0;
    int Linie1 = 0;
    int Coloana2 = 0;
    int Linie2 = 0;
    bool operator==(const TKvoZona&) const = default;
};

// The resolved look of a cell.
struct TKvoFormatCelula {
    TCuloare Fundal = kCuloareAlb;
    TKvoFont Font;
    TKvoAliniere Aliniere = TKvoAliniere::taStanga;
    int Indent = -1;
    int ImageIndex = -1;
};

// One grouping header cell: adjacent columns Coloana1..Coloana2 with the same text.
struct TKvoGrupAntet {
    int Coloana1 = 0;
    int Coloana2 = 0;
    std::string Text; // shown text (after "|")
    bool operator==(const TKvoGrupAntet&) const = default;
};

// What an editor opened on a cell starts with.
enum class TKvoTipEditor { teNumar, teText, teData };
struct TKvoEditare {
    TKvoValoareDate Valoare; // the starting value, in the kind of the field
    TKvoTipEditor Editor = TKvoTipEditor::teText;
    int Zecimale = 0;      // number field: decimals accepted (0, 2 or 4)
    bool Inlocuit = false; // a typed character replaced the starting content
    bool Negativ = false;  // number field: a typed "-" starts the entry of a negative figure
    // Text field: the owner's suggestions; the list opens when there are suggestions or a message.
    std::vector<std::string> Variante;
    std::string MesajNegasit; // the owner's message when nothing matches (may be empty)
    bool ArataVariante = false;
};

// The number field's text of a value being edited, without grouping ("1234,5" with ","): amounts
// with at least two decimals (up to four when it has them), atCurrency4Zecimale with four,
// atIntegerDouaZecimale with two, integers without decimals.
std::string TextCampNumeric(const TKvoValoareDate& valoare, std::string_view separatorZecimal);
// Reads the number field back into the kind `tip`; grouping separators are accepted between
// groups of three digits. Nothing when the text is not a number of that kind.
std::optional<TKvoValoareDate> CitesteCampNumeric(std::string_view text, TKvoTipDeDateColoana tip,
                                                  std::string_view separatorZecimal,
                                                  std::string_view separatorGrupe);
// The form in which the grid shows figures, and in which typed figures are read whatever the
// system's locale: "," before the decimals, "." between groups of three digits ("1.234,56").
inline constexpr std::string_view kSeparatorZecimalGrila = ",";
inline constexpr std::string_view kSeparatorGrupeGrila = ".";
// True for a figure that reads as two different numbers depending on the convention of the one
// who typed it: one "," followed by exactly three digits, no ".", and before the "," one to three
// digits that do not start with 0 ("1,500": one and a half, or fifteen hundred; "0,129" and
// "1234,567" can only be decimals).
bool CifraAmbigua(std::string_view text);
// A figure typed into a number field of kind `tip`, read in the grid's form; a text that is no
// number in that form gives the message to show instead (`zecimale`: how many decimals the field
// takes): an amount that could be meant two ways offers both readings with every digit, a figure
// in the other convention ("12,345.67") is shown as the program writes it.
struct TCifraTastata {
    std::optional<TKvoValoareDate> Valoare;
    std::string Mesaj; // set when Valoare is empty
};
TCifraTastata CitesteCifraTastata(std::string_view text, TKvoTipDeDateColoana tip, int zecimale);
// The suggestions containing the typed text (without regard to ASCII case), in their order.
std::vector<std::string> FiltreazaVariante(const std::vector<std::string>& variante,
                                           std::string_view text);
// The line shown when no suggestion matches: the owner's message, or "Nu gasesc elementul
// cautat".
std::string MesajFaraVariante(const TKvoEditare& editare);

class TKvoVirtualGrid;
// What prints a grid (the printing window of the desktop program), given to the grid by its owner.
using TImprimantaGrila = std::function<void(TKvoVirtualGrid& grila, bool autoPrint)>;

class TKvoVirtualGrid {
public:
    TKvoVirtualGrid() = default;
    TKvoVirtualGrid(const TKvoVirtualGrid&) = delete;
    TKvoVirtualGrid& operator=(const TKvoVirtualGrid&) = delete;

    std::vector<TKvoVirtualGridColumn> Coloane;
    std::vector<std::unique_ptr<TKvoVirtualGridLine>> Linii;

    int NrLinii() const { return static_cast<int>(Linii.size()); }
    int NrColoane() const { return static_cast<int>(Coloane.size()); }
    TKvoVirtualGridLine& Linie(int linie) const; // fails on an index outside the lines
    TKvoVirtualGridColumn& Coloana(int col);
    const TKvoVirtualGridColumn& Coloana(int col) const;
    TKvoVirtualGridLine& AdaugaLinie(std::unique_ptr<TKvoVirtualGridLine> linie);
    TKvoVirtualGridColumn& AdaugaColoana();
    void StergeTot(); // removes every line and column

    int HeaderHeight = 48;
    int InaltimeRandImplicita = 20; // pixels, the grid default for lines with InaltimeRand 0
    // Leading columns that stay in view; see NrColoaneFixeEfectiv for the rule.
    int NrColoaneFixe = 1;
    // NrColoaneFixe when it is below the number of columns; otherwise 1 with at least two
    // columns, else 0.
    int NrColoaneFixeEfectiv() const;
    std::set<TKvoOptiune> Optiuni;
    bool AreOptiunea(TKvoOptiune o) const { return Optiuni.count(o) != 0; }

    // Texts and settings of the printed page.
    std::string TitluMare = "TITLUL MARE";
    std::string TitluMic = "TITLUL MIC";
    std::string TitluMic2;
    std::string TitluDreaptaSus;
    std::string TitluDreaptaSus2;
    std::string TitluDreaptaSus3;
    std::string TitluPeFiecarePagina;
    // Printed under the titles: what the table shows (unit, item, period, split rule).
    std::vector<std::string> LiniiSubTitluri;
    std::string AntetLinia1 = "Linia #1 din antet";
    std::string AntetLinia2 = "Linia #2 din antet";
    std::string AntetLinia3 = "Linia #3 din antet";
    std::string InfoSemnaturi;
    std::string InfoSemnaturi_func1;
    std::string InfoSemnaturi_func2;
    std::string InfoSemnaturi_func3;
    std::string InfoSemnaturi_func1_bis;
    std::string InfoSemnaturi_func2_bis;
    std::string InfoSemnaturi_func3_bis;
    std::string InfoSemnaturi_nume1;
    std::string InfoSemnaturi_nume2;
    std::string InfoSemnaturi_nume3;
    std::string NotaDeSubsol;
    bool MarginiSubtiri = false;
    bool PrintPortrait = false; // landscape by default
    // What the grid shows, for the files made from it: the PDF's title, the workbook's metadata.
    TIdentitateTabel Identitate;
    bool AutoLineHeight = true; // lines grow to fit the wrapped text of multi-line columns

    TKvoCelula CelulaCurenta;
    // The line of the current cell (-1 on the header row).
    int LinieCurenta() const { return CelulaCurenta.Rand - 1; }

    // ---- events ----
    // Fill the value; leaving its kind atAuto/atAsk means the cell has no value.
    std::function<void(TKvoVirtualGridLine& linie, int col, TKvoValoareDate& valoare)>
        OnGetCellValue;
    std::function<void(TKvoVirtualGridLine& linie, int col, const TKvoValoareDate& valoare)>
        OnSetCellValue;
    // may-edit is true on entry; the owner may refuse, or act itself and refuse.
    std::function<void(TKvoVirtualGridLine& linie, int col, bool& poateEdita)> OnPotEdita;
    // Whether the cell takes typed figures, asked without acting (where Enter and Tab go next);
    // true on entry for a cell with a value.
    std::function<void(TKvoVirtualGridLine& linie, int col, bool& editabila)> OnCelulaEditabila;
    std::function<void(TKvoVirtualGridLine& linie, int col, TCuloare& fundal, TKvoFont& font)>
        OnFormatCell;
    std::function<void(TKvoVirtualGridLine& linie, const TKvoValoareDate& valoare,
                       std::string& text, int col)>
        OnCustomText;
    // Touching cells with the same non-empty id form one merged cell.
    std::function<void(TKvoVirtualGridLine& linie, int col, std::string& mergeId)> OnGetMergeID;
    std::function<void(TKvoVirtualGridLine& linie, int col, std::vector<std::string>& variante,
                       std::string& mesajNegasit)>
        OnGetVarianteText;
    std::function<void(TKvoVirtualGridLine& linie, int col, int& imageIndex)> OnGetImageIndex;
    std::function<void(TKvoVirtualGridLine& linie, bool& paginaNoua, bool& tiparesteHeader)>
        OnInfoPaginaNoua;
    // Run when the outermost update ends: the view rebuilds its layout (set by the widget).
    std::function<void()> OnReconstruire;

    // ---- cells ----
    // The owner's value of a cell (no value without OnGetCellValue).
    TKvoValoareDate GetValoare(int linie, int col) const;
    // The column's kind on this line (OnGetTipDeDate may change it).
    TKvoTipDeDateColoana TipColoana(int linie, int col) const;
    std::string MergeID(int linie, int col) const;
    // The text of a cell: the column's OnGetText, else the value formatted by the column's kind
    // ("!NoData!" without a value), with the kind checks and messages of the grid, then
    // OnCustomText.
    std::string GetText(int linie, int col) const;
    // Background, font and alignment of a cell (selected: the style's selected colours).
    TKvoFormatCelula FormatCelula(int linie, int col, bool selectat) const;
    // The merged rectangle of a cell: the touching cells of its line left and right, and of its
    // column up and down, with the same non-empty merge id; the cell alone otherwise.
    TKvoZona ZonaUnita(int linie, int col) const;
    // Every merged rectangle larger than one cell, without overlaps, top to bottom.
    std::vector<TKvoZona> ZoneUnite() const;
    // The grouping header cells of level 1 (Umbrela1) or 2 (Umbrela2); columns with an empty
    // text form no group. A level-2 group never crosses a level-1 group boundary.
    std::vector<TKvoGrupAntet> GrupuriUmbrela(int nivel) const;
    // The page-break hints of a line for the printer (the line's fields, then OnInfoPaginaNoua).
    void InfoPaginaNoua(int linie, bool& paginaNoua, bool& tiparesteHeader) const;

    // ---- updates ----
    void BeginUpdate();
    // Fails with "EndUpdate fara BeginUpdate" when no update is open; the outermost one runs
    // OnReconstruire.
    void EndUpdate();
    bool InActualizare() const { return FActualizari > 0; }

    // ---- editing ----
    // Enter starts an edit only on a line's cell outside the fixed columns (never on the header).
    bool EnterPoateEdita(TKvoCelula celula) const;
    // The start of an edit of a line's cell, from Enter (no character) or a typed letter or digit:
    // only cells with a value are edited; OnPotEdita may refuse (or act itself), the column's
    // OnApeleazaEditor may ask for no standard editor. Nothing when no editor opens. A value that
    // converts without loss is converted to the column's kind, another kind fails with
    // "Nu cunosc tipul". A typed digit replaces the content (an amount starts as that many
    // units), a typed character replaces a text.
    std::optional<TKvoEditare> IncepeEditarea(int linie, int col,
                                              std::optional<char32_t> tasta = std::nullopt);
    // A cell with a value that OnCelulaEditabila does not refuse (an error counts as a refusal).
    bool CelulaEditabila(int linie, int col) const;
    // Where the keys of a spreadsheet go from (linie, col): the next editable cell down the column
    // (Enter after a figure), or in reading order to the right and down (Tab) or to the left and
    // up (Shift+Tab). Nothing when there is none.
    enum class TDirectie { Jos, Inainte, Inapoi };
    std::optional<TKvoCelula> UrmatoareaEditabila(int linie, int col, TDirectie directie) const;
    // Confirms an edit: the value goes to OnSetCellValue.
    void ConfirmaEditarea(int linie, int col, const TKvoValoareDate& valoare);

    // The printer PrintGrid hands this grid to.
    TImprimantaGrila Imprimanta;
    // Hands the grid to its printer; nothing without one.
    void PrintGrid(bool autoPrint);

private:
    int FActualizari = 0;
};

// Suspends a grid's updates for a scope (EndUpdate also when an error leaves the scope).
class TKvoActualizare {
public:
    explicit TKvoActualizare(TKvoVirtualGrid& grila);
    // An error of the rebuild propagates, unless the scope is already left by another error.
    ~TKvoActualizare() noexcept(false);
    TKvoActualizare(const TKvoActualizare&) = delete;
    TKvoActualizare& operator=(const TKvoActualizare&) = delete;

private:
    TKvoVirtualGrid& G;
    int FExceptii; // errors in flight when the scope began
};

} // namespace dds
