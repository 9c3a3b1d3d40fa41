#pragma once
// Empty batch templates of the finance program, written with this library: "LOT0001" (annex 2,
// form 21, 41 records) and "LOT0000" (forms 21, 22, 23 and 24, 164 records), each a table with
// its structural index (tags CHEIE on CODFORM+TIPIND+CODIND and CODIND on CODIND).

#include "lot/IndexCdx.h"
#include "lot/TabelDbf.h"

#include "platform/Servicii.h"

#include <filesystem>
#include <string>
#include <vector>

namespace dds {

// The fields of a batch table, in order.
std::vector<TDefinitieCamp> CampuriLot();
// The tags of a batch table's index, in creation order.
std::vector<TDefinitieEticheta> EticheteLot();
// The row numbers of a batch form (1 to 19, 32, 40 to 45, 70 to 78, 80, 81, 83 to 86).
const std::vector<int>& RanduriFormularLot();

// Writes "LOT0000" (trimestrial) or "LOT0001" (.DBF and .CDX) into the folder and returns the
// table's path. Every record: TIPUNT "01", CODSECT "0", CODORD "000000000", TIPIND "26", CODIND
// chapter 5102 + form + row in 3 digits, NRVAL 3 for form 21 and 1 for the others, values 0.
std::filesystem::path ScrieSablonLot(const std::filesystem::path& dosar, bool trimestrial,
                                     const TServicii& servicii);
// Writes both templates into the folder.
void ScrieSabloaneLot(const std::filesystem::path& dosar, const TServicii& servicii);

} // namespace dds
