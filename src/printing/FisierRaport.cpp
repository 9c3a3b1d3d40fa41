/*
 * Ties a PDF of the report on disk to the lifetime of an object, under the first free numbered
 * name.
 */
#include "printing/FisierRaport.h"

#include "printing/Desenare.h"

#include <string>
#include <system_error>

namespace dds::tiparire {

std::filesystem::path NumeFisierRaport(const std::filesystem::path& dosar) {
    for (int n = 1;; ++n) {
        std::filesystem::path cale = dosar / ("GenericPrint_" + std::to_string(n) + ".qrp");
        std::error_code ec;
        // Looks at the entry itself, not a link's target, so a dangling link also counts as taken.
        if (!std::filesystem::exists(std::filesystem::symlink_status(cale, ec))) {
            return cale;
        }
    }
}

TFisierRaportTemporar::TFisierRaportTemporar(const TRaport& raport,
                                             const std::filesystem::path& dosar)
    : FCale(NumeFisierRaport(dosar.empty() ? std::filesystem::temp_directory_path() : dosar)) {
    try {
        ScriePdf(raport, FCale);
    } catch (...) {
        // The destructor does not run for an object whose constructor throws, so the partial file
        // is removed here.
        std::error_code ec;
        std::filesystem::remove(FCale, ec);
        throw;
    }
}

TFisierRaportTemporar::~TFisierRaportTemporar() {
    std::error_code ec;
    std::filesystem::remove(FCale, ec);
}

} // namespace dds::tiparire
