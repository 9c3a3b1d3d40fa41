#pragma once
// The data of the classification provider: the funding sources, the functional classification of
// every budget and the economic classification, read from the tab-separated files of the folder
// "clasificatii" beside the plugin and arranged as the trees the provider's interfaces hand out.
// Texts stay UTF-8 here; the interface objects convert them to Windows-1250.

#include <filesystem>
#include <string>
#include <vector>

namespace dds::furnizor {

inline constexpr const char* kDosarDate = "clasificatii";
inline constexpr const char* kFisierSurse = "sources.tsv";
inline constexpr const char* kFisierFunctionale = "functional.tsv";
inline constexpr const char* kFisierEconomice = "economic.tsv";

// A node of a functional tree: "G" the group (the budget's total, without a symbol), "P" a part
// ("Partea ..."), "C" a chapter, subchapter or paragraph.
struct TNodFunctional {
    std::string Fel;
    std::string Simbol;
    std::string Denumire;
    std::vector<TNodFunctional> Sub;
};

enum class TFelEconomic { Grup, Titlu, Articol, Alineat };

// A node of the economic tree. A title without articles whose name states its sum, such as
// "70.  CHELTUIELI DE CAPITAL (70=71+72+75)", is a group whose formula adds those titles.
struct TNodEconomic {
    TFelEconomic Fel = TFelEconomic::Titlu;
    std::string Simbol; // 10, 10.01, 10.01.01
    std::string Cod;    // the last part of the symbol: the title, article or alineat code
    std::string Denumire;
    std::string Formula; // groups only: +71+72+75
    std::vector<TNodEconomic> Sub;
};

struct TSursa {
    std::string Cod;
    std::string Descriere;
    // The top level of its functional tree: one group node, the total of its budget.
    std::vector<TNodFunctional> Functionala;
};

struct TDateClasificatii {
    int An = 0; // the year of the annexes the files hold
    std::vector<TSursa> Surse;
    std::vector<TNodEconomic> Economica;
};

// Reads the three files of `dosar`. A missing or malformed file fails with a dds::Eroare naming
// the file (and the row) and what is wrong.
TDateClasificatii CitesteDateClasificatii(const std::filesystem::path& dosar);

// The years the provider answers: the year of its data, and 2017, the year the program asks for,
// which it answers with the same data.
bool AnAcceptat(const TDateClasificatii& date, int an);

// What the provider holds, for its description: the year of the data and the year it serves.
std::string DescriereDate(const TDateClasificatii& date);

} // namespace dds::furnizor
