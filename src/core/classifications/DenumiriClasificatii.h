#pragma once
// The names the classification library gives the items a unit reports on, for the texts that
// show an item beside its code (the unit menus, the header of an annex). Read once from the
// catalogue and kept by the provider until it is replaced; a missing library, or one that fails,
// leaves every item without a name rather than stopping what shows it.

#include "platform/Dialog.h"

#include <string>

namespace dds {

class TFurnizorClasificatii;

// The name of an item such as "02/51.02.01" (funding source, "/", functional symbol): the line of
// that symbol in that source of `furnizor`'s catalogue, compared by letters and digits only. Empty
// when the item has no "/", the catalogue has no such line, or there is no catalogue to read. A
// refused mapping file read on the way is shown through `dialog`.
std::string DenumireItem(TFurnizorClasificatii& furnizor, IDialog& dialog, const std::string& item);

} // namespace dds
