#pragma once
// Opening an archive for a command: a fresh data bank with the monthly configurator, loaded from
// the file; and saving it back with the safe save.

#include "baza/Luna.h"

#include <string>

namespace dds {
class TBancaDeDate;
class TDocument;
class TUnitate;
} // namespace dds

namespace dds::cli {

TBancaDeDate& DeschideArhiva(TDocument& document, const std::string& fisier);
void SalveazaArhiva(TBancaDeDate& banca, const std::string& fisier);
// The unit with this code; a missing one is the engine's "Nu exista unitatea" error.
TUnitate& UnitateaDin(TBancaDeDate& banca, const std::string& cod);
// A month argument 1..12; anything else is a usage error.
Luna LunaDin(const std::string& text);

} // namespace dds::cli
