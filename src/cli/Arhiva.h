#pragma once
// Opening an archive for a command: a fresh data bank with the monthly configurator, loaded from
// the file; and saving it back with the safe save.

#include "baza/Luna.h"

#include <string>
#include <vector>

namespace dds {
class TBancaDeDate;
class TDocument;
class TUnitate;
} // namespace dds

namespace dds::cli {

// The archive as last saved, for a command that only reads it: no lock is asked for.
TBancaDeDate& DeschideArhiva(TDocument& document, const std::string& fisier);
// The archive for a command that changes it: its lock is held from before the load until the
// command ends, so that no other writer changes it in between.
TBancaDeDate& DeschideArhivaPentruScriere(TDocument& document, const std::string& fisier);
// Saves the document's bank back into the archive it holds the lock of, with the safe save.
void SalveazaArhiva(TDocument& document, const std::string& fisier);
// Fails when the output file `iesire` is the input `intrare` (the same file under any name): an
// output command never writes over what it reads.
void NuPesteIntrare(const std::string& iesire, const std::string& intrare);
// Makes the run's document ready: its lock files name dds-cli, the option "--wait SECONDS"
// (taken out of args) is how long a writer waits for another one's lock, and the warnings of the
// core (a copy not written after a save) go to standard error.
void PregatesteDocumentul(TDocument& document, std::vector<std::string>& args);
// The unit with this code; a missing one is the engine's "Nu exista unitatea" error.
TUnitate& UnitateaDin(TBancaDeDate& banca, const std::string& cod);
// A month argument 1..12; anything else is a usage error.
Luna LunaDin(const std::string& text);

} // namespace dds::cli
