/*
 * Rewords an export's summary line as a message for the user, reading the three counts back out of
 * its text.
 */
#include "lot/RezumatLot.h"

#include "baza/Text.h"

#include <cstdio>

namespace dds {

std::string RezumatLotInCuvinte(const std::string& titlu, const std::string& lot,
                                const std::filesystem::path& dosar) {
    int total = 0;
    int gasite = 0;
    int inserate = 0;
    // All three counts must be read; "total=5;gasite=3" yields two, so the title comes back
    // unchanged.
    if (std::sscanf(titlu.c_str(), "Export in programul de finante: total=%d;gasite=%d;inserate=%d",
                    &total, &gasite, &inserate) != 3) {
        return titlu;
    }
    return Formateaza("Exportul lotului %s s-a incheiat: %d inregistrari pregatite, din care %d "
                      "actualizate in sablon si %d adaugate.\nFisierele LOT%s.DBF si LOT%s.CDX "
                      "sunt in dosarul %s.",
                      lot, total, gasite, inserate, lot, lot, TextCale(dosar));
}

} // namespace dds
