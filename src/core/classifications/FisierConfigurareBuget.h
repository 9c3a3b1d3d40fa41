#pragma once
// The budget mapping file "maparebuget.txt": an optional text file beside the program with which
// an administrator adapts the classifications of the classification library. It maps the
// library's funding-source codes to the source symbols of this program ("1A -> 01, 0A;"), declares
// totalising functional classifications ("68.10.05 -> 68.10;", kept but read by nothing else) and
// passes tags to the library ("tag-uri clasificatii.dll: \"anul 2017\", scoala;"). Lines starting
// with "//" are comments.

#include "classifications/ParserMapare.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace dds {

// Upper-cased key -> its texts in file order, without duplicates (compared without regard to
// case), spelled as first written.
using TDictionarMapari = std::map<std::string, TListaTexte>;

// The result of parsing one file.
struct TFisierConfigurareBuget {
    TDictionarMapari MapariSF; // source mappings
    TDictionarMapari MapariCF; // totaliser declarations
    TListaTexte TaguriClasDll; // tags for the classification library: upper-cased, no duplicates
};

// One element of the file, applied to the result in file order.
class TElemFisier {
public:
    virtual ~TElemFisier() = default;
    virtual void Aplica(TFisierConfigurareBuget& fisier) const = 0;
};

class TMapareSimpla : public TElemFisier {
public:
    TMapareSimpla(std::string simbol, TListaTexte mapare)
        : Simbol(std::move(simbol)), Mapare(std::move(mapare)) {}
    std::string Simbol;
    TListaTexte Mapare;
};

// "1A -> 01, 0A;": adds the texts of Mapare not held yet to MapariSF under the upper-cased Simbol.
class TMapareSursaDeFinantare final : public TMapareSimpla {
public:
    using TMapareSimpla::TMapareSimpla;
    void Aplica(TFisierConfigurareBuget& fisier) const override;
};

// "68.10.05 -> 68.10;": the same on MapariCF.
class TMapareClasificatieFunctionala final : public TMapareSimpla {
public:
    using TMapareSimpla::TMapareSimpla;
    void Aplica(TFisierConfigurareBuget& fisier) const override;
};

// "tag-uri clasificatii.dll: ...;": adds every text, upper-cased, to TaguriClasDll unless there.
class TListaTaguriClasDll final : public TElemFisier {
public:
    explicit TListaTaguriClasDll(TListaTexte lista) : Lista(std::move(lista)) {}
    void Aplica(TFisierConfigurareBuget& fisier) const override;
    TListaTexte Lista;
};

// The semantic actions of the mapping file grammar.
class TActiuniFisierMapare final : public IActiuniMapare {
public:
    TValoareMapare Reduce(int productie, std::vector<TValoareMapare>& valori) override;
};

// A quoted text without its quotes, each doubled quote made single. A text without a quote at both
// ends fails with "Nu este quoted corect: " + the text.
std::string ScoateGhilimele(std::string_view text);

// Upper case of a tag or key: the ASCII letters and the Romanian letters s and t with comma below.
std::string MajusculeMapare(std::string_view text);

// The parse result as a file; any other kind of value fails with
// "Tip de date rezultat necorespunzator.".
TFisierConfigurareBuget RezultatFisier(TValoareMapare valoare);

class TFisierMapareBugetDDSParserAbstractParser {
public:
    // Parse a text (UTF-16 or UTF-8) and return its content; failures throw dds::Eroare with the
    // parser's message.
    static TFisierConfigurareBuget QuickParseText(std::u16string_view text);
    static TFisierConfigurareBuget QuickParseText(std::string_view utf8);
    // Reads the file (see DecodeazaFisierMapare) and parses it.
    static TFisierConfigurareBuget QuickParseFileName(const std::filesystem::path& fisier);
};

// The text of a mapping file from its bytes: a UTF-8, UTF-16 LE or UTF-16 BE byte-order mark
// decides the encoding, any other file is Windows-1250. Every line end (CR LF, CR or LF) becomes
// CR LF.
std::u16string DecodeazaFisierMapare(std::string_view octeti);

// What `dds-cli mapping` prints for a file: one line per source mapping "SF <code> -> <symbol>,
// <symbol>", then one per totaliser "CF <symbol> -> <symbol>, ...", keys ascending, then one per
// tag "TAG <tag>" in file order. Every line ends with "\n".
std::string ListareMapare(const TFisierConfigurareBuget& fisier);

} // namespace dds
