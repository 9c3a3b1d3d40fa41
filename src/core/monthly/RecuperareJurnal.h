#pragma once
// What happens to the recovery journal of an archive when the archive is opened: a journal left
// by a program that did not end properly is offered back, and then the data bank journals its own
// changes.

#include "engine/Jurnal.h"

#include <cstddef>
#include <string>
#include <vector>

namespace dds {

class TDocument;

inline constexpr const char* kIntrebareRecuperare =
    "Programul nu a fost inchis corect. Recuperez modificarile nesalvate?";

// Runs after the document's data bank was loaded from its archive (its NumeFisier()), or when that
// file does not exist yet. A journal with changes is offered back: "Da" replays them onto the bank,
// which is then modified, and says how many came back; "Nu" keeps the journal under a dated name
// and starts clean. A journal of another archive, or one that cannot be read, is never replayed: it
// is kept under a dated name and the user is told. Then the bank's journal is started. A bank
// without a file name has no journal.
void PornesteJurnal(TDocument& document);

// Applies records to the document's data bank in order and returns how many took effect: a value
// lands in the stored cell with that address (a cell that no longer exists is skipped), a unit
// header replaces the header of the unit with its code, or adds the unit. A paragraph or unit is
// taken out, or put back, as the unit windows do it: the bank is then replaced by one loaded anew,
// with the same file name. One that cannot be (no such unit, the paragraph already back) is
// skipped. Tables of new units and paragraphs are generated before the records that follow them.
std::size_t AplicaJurnal(TDocument& document, const std::vector<TInregistrareJurnal>& inregistrari);

// The dated name under which a journal that is not replayed is kept:
// ARCHIVE.jurnal.YYYY-MM-DD_HHMM, with "_2", "_3"... when that name is taken.
std::string NumeJurnalPastrat(ICeas& ceas, const std::string& arhiva);

} // namespace dds
