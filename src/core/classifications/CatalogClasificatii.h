#pragma once
// The catalogue of budget classifications a user picks a paragraph from: the funding sources as
// the budget mapping names them, each with its functional and revenue classifications, and the
// economic classification shared by all. It is built whole from the synchronisation with the
// classification provider and lives only while the command that needs it runs.

#include "classifications/MapareBuget.h"
#include "platform/Dialog.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace dds {

class TFurnizorClasificatii;
class TUnitate;

// Every component list holds symbols as text.
struct TClasificatieEconomica {
    std::string Simbol;
    std::string Denumire;
    std::vector<std::string> ListaPlus;
    std::vector<std::string> ListaMinus;
    std::int32_t Sectiunea = 0; // 0 or 1 operating section, 2 development section
    bool OkSec1 = false;        // the line or one of its components is of the operating section
    bool OkSec2 = false;        // ... of the development section
    bool OkSecInitializat = false;
    bool SecPreluatImplicitInParinte =
        false; // component of a line whose components share a section
    bool SecToateDependinteleAceeasiSectiune = false; // all its components share a section
};

struct TClasificatieVenituri {
    std::string Simbol;
    std::string Denumire;
    std::vector<std::string> ListaPlus;
    std::vector<std::string> ListaMinus;
    std::int32_t Sectiunea = 0;
    std::array<bool, 2> OkSectiunea{}; // as OkSec1 / OkSec2
    bool OkSecInitializat = false;
};

struct TClasificatieFunctionala {
    std::string Simbol;
    std::string Denumire;
    std::vector<std::string> ListaPlus;
    std::vector<std::string> ListaMinus;

    // A paragraph (or subchapter, or chapter) that can be reported on.
    bool EsteFrunza() const { return ListaPlus.empty(); }
};

using TListaClasificatieEconomica = std::vector<std::unique_ptr<TClasificatieEconomica>>;
using TListaClasificatiiFunctionale = std::vector<std::unique_ptr<TClasificatieFunctionala>>;
using TListaClasificatiiVenituri = std::vector<std::unique_ptr<TClasificatieVenituri>>;

struct TSursaDeFinantare {
    std::string Simbol; // the source symbol of this program, after the mapping
    std::string Denumire;
    TListaClasificatiiFunctionale CF;
    TListaClasificatiiVenituri CV;
    std::map<std::string, TClasificatieVenituri*> IndexCV; // by normalised symbol
};

class TListaSurseDeFinantare {
public:
    // Appends a source and indexes it by its normalised symbol.
    TSursaDeFinantare& Add(std::unique_ptr<TSursaDeFinantare> SF);
    // The source whose normalised symbol is that of `sim`, or nullptr.
    TSursaDeFinantare* FindSim(const std::string& sim) const;
    // Sources whose symbol is made of digits only first; within each group by symbol, compared as
    // text by the user's alphabet (letter case decides only between otherwise equal symbols).
    void Sorteaza();

    std::size_t Count() const { return FSurse.size(); }
    TSursaDeFinantare& operator[](std::size_t i) const { return *FSurse[i]; }

private:
    std::vector<std::unique_ptr<TSursaDeFinantare>> FSurse;
    std::map<std::string, TSursaDeFinantare*> FIndex;
};

class TClasificatiiBuget {
public:
    // Builds the catalogue from the synchronisation with `furnizor`, the sources named through
    // `mapare`: the sources, their lines translated for each source symbol, the indexes, the
    // section flags, and the sources sorted. A failure (no provider, a component line missing) is
    // thrown; what the user is to be told on the way goes through `dialog`.
    TClasificatiiBuget(TFurnizorClasificatii& furnizor, IDialog& dialog, TMapareBugetDDS& mapare);
    // The same through the provider's mapping in use.
    TClasificatiiBuget(TFurnizorClasificatii& furnizor, IDialog& dialog);

    TListaClasificatieEconomica CE;
    TListaSurseDeFinantare SF;
    std::map<std::string, TClasificatieEconomica*> Index_CE; // by normalised symbol
};

// One line of the dialog's classification list.
struct TElem {
    bool Ok = false; // the classification may be chosen
    std::string Clasif;
    std::string Denumire;
};

// The text of an entry of the dialog's lists: "symbol: name".
std::string TextElement(const std::string& simbol, const std::string& denumire);

// The classification list of a source: its leaf functional lines in order, each selectable.
std::vector<TElem> ElementeSursa(const TSursaDeFinantare& sursa);

// What `dds-cli classifications` prints: a line "symbol: name" per source, or with `sursa` per
// leaf functional line of that source (a source not in the catalogue fails), in catalogue order.
std::string ListareClasificatii(const TClasificatiiBuget& catalog,
                                const std::optional<std::string>& sursa);

} // namespace dds
