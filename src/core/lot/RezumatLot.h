#pragma once
// The outcome of a batch export told in words for the transfer window: how many records were
// prepared, updated and added, and where the two batch files are.

#include <filesystem>
#include <string>

namespace dds {

// `titlu` is the export's summary "Export in programul de finante: total=T;gasite=G;inserate=I";
// `dosar` the folder of the batch files LOT<lot>.DBF and .CDX. A title in another form is
// returned as it is.
std::string RezumatLotInCuvinte(const std::string& titlu, const std::string& lot,
                                const std::filesystem::path& dosar);

} // namespace dds
