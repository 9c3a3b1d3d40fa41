#pragma once
// What happens to the recovery journal of an archive when the archive is opened: a journal left
// by a program that did not end properly is offered back, and then the data bank journals its own
// changes.

#include <string>

namespace dds {

inline constexpr const char* kIntrebareRecuperare =
    "Programul nu a fost inchis corect. Recuperez modificarile nesalvate?";

// Runs after the process's data bank was loaded from its archive (its NumeFisier), or when that
// file does not exist yet. A journal with changes is offered back: "Da" replays them onto the bank,
// which is then modified, and says how many came back; "Nu" keeps the journal under a dated name
// and starts clean. A journal of another archive, or one that cannot be read, is never replayed: it
// is kept under a dated name and the user is told. Then the bank's journal is started. A bank
// without a file name has no journal.
void PornesteJurnal();

// The dated name under which a journal that is not replayed is kept:
// ARCHIVE.jurnal.YYYY-MM-DD_HHMM, with "_2", "_3"... when that name is taken.
std::string NumeJurnalPastrat(const std::string& arhiva);

} // namespace dds
