#pragma once
// The picture print of the table screens ("Tipareste \"poza\"" and "Format poza"), registered for
// the run: the report over the screen's picture document, kept in the stored report file while
// the preview "Vizualizare raport" shows it (from where it prints and saves as PDF).

#include "baza/Luna.h"
#include "gui/ecran/EcranDDSDoc.h"

#include <functional>

namespace dds {

class TTiparireGrile;

class TTiparirePozaEcran {
public:
    // The preview uses `tiparire`'s printers and the report shows the reporting month
    // `lunaCurenta` gives when it is made.
    TTiparirePozaEcran(TTiparireGrile& tiparire, std::function<Luna()> lunaCurenta);

    // The picture print to give a table screen (TEcranDDSDoc::TiparirePoza); it must not outlive
    // this object.
    TTiparirePoza Tiparire() const;
    TTiparirePozaEcran(const TTiparirePozaEcran&) = delete;
    TTiparirePozaEcran& operator=(const TTiparirePozaEcran&) = delete;

    // The print of one screen: the hourglass while the report is laid out, then the preview
    // (modal). Errors end it with their message; the stored report file is removed in every case.
    static void Tipareste(TEcranDDSDoc& ecran, TTiparireGrile& grile, Luna luna);

private:
    TTiparireGrile& FTiparire;
    std::function<Luna()> FLunaCurenta;
};

} // namespace dds
