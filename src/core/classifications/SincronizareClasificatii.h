#pragma once
// The synchronisation with the classification provider: the sources and the economic tree of the
// year are read once per provider (again only for another year) and kept with it; every
// call then reports them as symbols and formula texts through four callbacks, generating a symbol
// for a line the provider gives without one.

#include "classifications/ArboriClasificatii.h"
#include "platform/Dialog.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace dds {

class TFurnizorClasificatii;

struct TSursaSincronizata {
    TXSursaFinantare Sursa;
    TListaLiniiFunc Functionale;
    TListaLiniiV6 Venituri;
};

// What one full read gave, with the year it was read for; the provider keeps it.
struct TClasificatiiSincronizate {
    std::int32_t An = 0;
    std::vector<TSursaSincronizata> Surse;
    TXCELista CE;
};

// The year whose classifications the program asks for.
inline constexpr std::int32_t kAnClasificatii = 2017;

// The place of a source in the reading order, by its code after TraduceCodSursa: 02 is first, then
// 01, 11, 10, 07, 06, 15, 08, 03 (1 to 9); any other integer v gives v + 10; a code that is not an
// integer gives 30. Sources placed above 100 (or below 1) are left out.
int NumarOrdineSursa(std::string_view codTradus);

// (source code, description)
using TLaSursa = std::function<void(const std::string& cod, const std::string& descriere)>;
// (source code, symbol, formula text, name)
using TLaFunctionala = std::function<void(const std::string& cod, const std::string& simbol,
                                          const std::string& formula, const std::string& denumire)>;
// (source code, symbol, section, formula text, name)
using TLaVenit =
    std::function<void(const std::string& cod, const std::string& simbol, std::int32_t sectiunea,
                       const std::string& formula, const std::string& denumire)>;
// (symbol, name, section, formula text)
using TLaEconomica = std::function<void(const std::string& simbol, const std::string& denumire,
                                        std::int32_t sectiunea, const std::string& formula)>;

// Reads the classifications of kAnClasificatii from `furnizor` (or reuses those it kept) and
// reports them: for each source in order the source, its functional lines and
// its revenue lines; after all sources the economic lines, depth-first. A functional or revenue
// line's formula text is "+" and the normalised symbol of every line added into it, then "-" and
// that of every line subtracted; an economic line's is its group formula or its children's symbols
// joined with "+", always beginning with a sign. A line without a symbol gets "98761" (functional)
// or "98762" (revenue) followed by the source code when it is the first of its list, "98763" when
// it is the first economic line, otherwise "9876" and a counter starting at 1000 for each call;
// generated functional and revenue symbols are kept as long as the provider. A missing library is
// shown through `dialog` (TFurnizorClasificatii::Acces).
//
// A failure of the read (a provider without that year, errors of the trees) ends the call with its
// message and keeps nothing of what was read.
void SincronizeazaClasificatiile(TFurnizorClasificatii& furnizor, IDialog& dialog,
                                 const TLaEconomica& economic, const TLaVenit& venit,
                                 const TLaFunctionala& functional, const TLaSursa& sursa);

} // namespace dds
