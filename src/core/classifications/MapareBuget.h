#pragma once
// The budget mapping in use: which source symbols of this program each funding-source code of the
// classification library stands for, with the translation of the old analytic source codes ("1A",
// "2A", ... of earlier years) into the current two-digit codes.

#include "classifications/FisierConfigurareBuget.h"

#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace dds {

struct TCodSursaVechi {
    const char* Vechi;
    const char* Curent;
};

// The old analytic source codes with their current codes, in the order they are applied.
extern const std::array<TCodSursaVechi, 14> kCoduriSursaVechi;

// The source codes MapareSF answers without a file mapping.
extern const std::array<const char*, 15> kCoduriSursaCunoscute;

// Every occurrence of every old code (any letter case, any position, left to right; the old codes
// in table order) overwritten by its current code: "1A" gives "01", "x2bx" gives "x06x".
std::string TraduceCodSursa(std::string_view text);

// Replaces one old code in a symbol. Each dot-separated part is processed alone: at its odd
// positions counted from 1, two characters equal (upper-cased) to `vechi` are overwritten by the
// first two characters of `inlocuitor`; then a part of odd length beginning with "9876" (a
// generated symbol) whose last two characters equal `vechi` has them replaced by the whole
// `inlocuitor`.
std::string Inlocuieste(std::string_view vechi, std::string_view inlocuitor,
                        std::string_view simbol);

// Every old code replaced by its current code: "1A.54.02" gives "01.54.02".
std::string TraduceSimbol(std::string_view simbol);

// The translation of a symbol of the source `codSursa` for its source symbol `simbolSursa`: the
// old code equal to the source code becomes the source symbol (or stays, when the two are equal),
// every other old code becomes its current code.
std::string TraduceSimbolPentruSursa(std::string_view simbol, std::string_view codSursa,
                                     std::string_view simbolSursa);

class TMapareBugetDDS {
public:
    // The mapping without a file.
    TMapareBugetDDS() = default;
    // The mapping of a parsed file: each of its parts is kept only when it holds something.
    explicit TMapareBugetDDS(const TFisierConfigurareBuget& fisier);

    // The source symbols that the library's source code `sf` stands for: the file's mapping of the
    // upper-cased code when there is one, else for a known code the code translated, else nothing.
    const TListaTexte& MapareSF(std::string_view sf);

    const std::optional<TDictionarMapari>& MapariSF() const { return FMapariSF; }
    // Totaliser declarations: kept, but read by nothing else.
    const std::optional<TDictionarMapari>& MapariCF() const { return FMapariCF; }
    const std::optional<TListaTexte>& TagClasificatiiDLL() const { return FTaguri; }

private:
    TListaTexte FZero;
    std::map<std::string, TListaTexte> FKDict; // answers built from the known codes, by code
    std::optional<TDictionarMapari> FMapariSF;
    std::optional<TDictionarMapari> FMapariCF;
    std::optional<TListaTexte> FTaguri;
};

inline constexpr const char* kNumeFisierMapare = "maparebuget.txt";

// The message shown when the mapping file is refused; the failure's message follows it.
inline constexpr const char* kMesajFisierMapareIgnorat =
    "Fisierul maparebuget.txt nu este luat in considerare din cauza urmatoarei erori: ";

// The mapping of the file `fisier`. A file that does not exist gives the mapping without a file;
// a file that cannot be read or parsed gives it too, and `mesaj` receives the message to show
// (otherwise it is left empty).
TMapareBugetDDS CitesteMapareBugetDDS(const std::filesystem::path& fisier, std::string& mesaj);

// The mapping file "maparebuget.txt" of the folder `dosar`.
std::filesystem::path CaleFisierMapare(const std::filesystem::path& dosar);

// A tag as the classification library receives it: upper-cased, in Windows-1250.
std::string TagPentruBiblioteca(std::string_view tag);

// What `dds-cli mapping [FILE] [--sf CODE]` prints. The file is read as at start-up: a file that
// does not exist is the mapping without a file; a refused file throws dds::Eroare with the
// parser's message. Without `sf`: ListareMapare of the file. With `sf`: the source symbols that
// code stands for (MapareSF), one a line.
std::string ComandaMapare(const std::filesystem::path& fisier,
                          const std::optional<std::string>& sf);

} // namespace dds
