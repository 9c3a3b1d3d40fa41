#pragma once
// The import of the budget-execution program's export: per paragraph of the functional
// classification and per economic code, the annual programme and the payments of each month,
// written into the current unit's annual and monthly tables.
//
// The export is a text file of blocks. A header line names a paragraph (51.02.01); the data lines
// under it read "10.01.01: 1.200,00 :: 100,00, 100,00, ..." (the economic code, the annual amount,
// then the twelve monthly amounts). The whole file is checked before anything changes, so a
// malformed file leaves the unit as it was.

#include "engine/Currency.h"

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace dds {

class TBancaDeDate;
class TDocument;
class TUnitate;

// The file name of the export in the maker's folder convention.
inline constexpr const char* kFisierExportPraxel = ":\\ExpMonitCh2.txt";

// Maps a path in the maker's folder convention (":\ExpMonitCh2.txt", "C:\temp\x.txt",
// ":\Program Files\Kelvora SOFT\...") to a place the user may write: the user's temporary folder
// or application-data folder, each with a "Kelvora SOFT" folder. Creates the folder of the result
// (the path itself when its last element has no "."). An empty path or an unknown root fails.
std::filesystem::path RepozitioneazaDirector(const std::string& cale);

// The standard place of the export: RepozitioneazaDirector(":\ExpMonitCh2.txt").
std::filesystem::path FisierExportPraxel();

// An amount of the export, in money text ("-1.234,56"): the digits before the first "," are the
// whole part, the first two digits after it the decimals (cut, not rounded); "-" counts wherever
// it stands, digits after a second "," and every other character are ignored; an empty text is 0.
// A minus sign after digits (12-3) or an amount beyond the range fails with the conversion error.
Currency ValoareDinTextExport(std::string_view text);

struct TLinieExport {
    enum class TTip {
        Antet, // a paragraph or chapter code: at most 8 letters and digits
        Date,  // an economic code and its amounts
        Goala  // nothing but blanks
    };

    TTip Tip = TTip::Goala;
    // Header: the budget code (third and fourth letters and digits), "/", the code as written
    // without surrounding blanks: 51.02.01 gives 02/51.02.01.
    std::string Item;
    // Data: the economic code as written (10.01.01), the annual programme and months 1 to 12.
    std::string CodEconomic;
    Currency Anual{};
    std::array<Currency, 12> Lunar{};

    // A data line with at least one amount that is not zero.
    bool AreSume() const;
};

// Classifies and cuts one line of the export. A data line fails with
// "Linia de export \"...\" este incorect formatata" without ": ", and with the same text followed
// by the fault when the " :: " or one of the eleven ", " separators is missing or there are more
// than twelve monthly amounts; a header with fewer than four letters and digits fails; an amount
// that is not a number fails with the conversion error.
TLinieExport AnalizeazaLiniaDeExport(const std::string& linie);

// The lines of an export file, as UTF-8 texts without their line ends. A byte-order mark selects
// UTF-8, UTF-16 LE or UTF-16 BE; a file without one is read as Windows-1250. Lines end at CR LF,
// LF or CR.
std::vector<std::string> CitesteLiniileExportului(const std::filesystem::path& fisier);
// The same from the bytes of the file.
std::vector<std::string> LiniileExportului(std::string_view octeti);

// A line of the export whose figures were not written, with its number (1 = the first line).
struct TLinieNeimportata {
    int Numar = 0;
    std::string Text;
    bool operator==(const TLinieNeimportata&) const = default;
};

// A data line none of whose figures was written, with its number and why.
struct TLinieSarita {
    int Numar = 0;
    std::string Text;
    std::string Motiv;
    bool operator==(const TLinieSarita&) const = default;
};

// What an import did: the paragraphs it added to the unit's list, the figures it wrote (zeros
// included) and the data lines none of whose figures could be written (a chapter, a total line,
// an economic code outside the report), each in Sarite.
struct TRezumatImport {
    int ParagrafeAdaugate = 0;
    int SumeScrise = 0;
    int LiniiSarite = 0;
    std::vector<TLinieSarita> Sarite;
};

// How many figures already typed in the unit (stored, not zero) the import of these lines would
// change; asks nothing and changes nothing.
int SumeDeInlocuit(TBancaDeDate& banca, TUnitate& unitate, const std::vector<std::string>& linii);

// The closing message of an import: the file's name and the three counts.
std::string TextRezumatImport(const TRezumatImport& rezumat, const std::filesystem::path& fisier);

// Imports the lines of an export into the unit, asking nothing: checks every line first (any
// fault fails with a message naming the line and changes nothing), adds the paragraphs that carry
// figures to the unit's reported items, generates their tables, and writes every figure into its
// stored cell of the unit (computed cells, chapters and paragraphs without tables are skipped).
// Returns the lines with figures whose economic code is not a line of the report; those figures
// are not written. With `rezumat`, says there what it did.
std::vector<TLinieNeimportata> ImportaLiniiPraxel(TBancaDeDate& banca, TUnitate& unitate,
                                                  const std::vector<std::string>& linii,
                                                  TRezumatImport* rezumat = nullptr);

// The import command on a file: warns and stops when the file does not exist (saying where it
// looked), asks for confirmation, and again, with their count, before it changes figures already
// typed; imports with its progress shown, and ends with its summary, as a warning that also lists
// the skipped lines, each with its number and reason, when there are some.
void ImportaDinPraxel(TBancaDeDate& banca, TUnitate& unitate, const std::filesystem::path& fisier);
// The same on the export at its standard place.
void ImportaDinPraxel(TBancaDeDate& banca, TUnitate& unitate);

// Makes the import the document's "Import din Praxel" command (on the data bank's
// current unit; nothing happens without one). Calling it again changes nothing.
void InregistreazaImport(TDocument& document);

} // namespace dds
