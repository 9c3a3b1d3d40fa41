#pragma once
// The stored report file of a preview: "GenericPrint_N.qrp" in the temporary folder, holding the
// report's pages (as PDF). It lives as long as the object: removed when the preview closes, also
// when an error ends it.

#include "printing/Raport.h"

#include <filesystem>

namespace dds::tiparire {

// "GenericPrint_" + the first counter from 1 for which nothing of that name exists in `dosar`,
// + ".qrp".
std::filesystem::path NumeFisierRaport(const std::filesystem::path& dosar);

class TFisierRaportTemporar {
public:
    // Writes the report into a new file in `dosar` (the system's temporary folder by default).
    // A failed write leaves no file behind.
    explicit TFisierRaportTemporar(const TRaport& raport, const std::filesystem::path& dosar = {});
    ~TFisierRaportTemporar();
    TFisierRaportTemporar(const TFisierRaportTemporar&) = delete;
    TFisierRaportTemporar& operator=(const TFisierRaportTemporar&) = delete;

    const std::filesystem::path& Cale() const { return FCale; }

private:
    std::filesystem::path FCale;
};

} // namespace dds::tiparire
