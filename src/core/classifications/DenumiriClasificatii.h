#pragma once
// The names the classification library gives the items a unit reports on, for the texts that
// show an item beside its code (the unit menus, the header of an annex). Read once from the
// catalogue and kept until the provider of the run changes; a missing library, or one that fails,
// leaves every item without a name rather than stopping what shows it.

#include <string>

namespace dds {

// The name of an item such as "02/51.02.01" (funding source, "/", functional symbol): the line of
// that symbol in that source of the catalogue, compared by letters and digits only. Empty when the
// item has no "/", the catalogue has no such line, or there is no catalogue to read.
std::string DenumireItem(const std::string& item);

// Forgets the names read, so that the next call reads the catalogue again.
void UitaDenumirileItemelor();

} // namespace dds
