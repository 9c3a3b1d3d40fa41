/*
 * Builds a report from a screen and a month, stores it and shows it in a modal preview.
 */
#include "gui/tiparire/TiparirePozaEcran.h"

#include "gui/ecran/EcranDDSDoc.h"
#include "gui/tiparire/VizualizareRaport.h"
#include "printing/FisierRaport.h"
#include "printing/Masurare.h"
#include "printing/TiparirePoza.h"
#include "qtplatform/CursorAsteptare.h"

#include <optional>

namespace dds {

TTiparirePozaEcran::TTiparirePozaEcran(TTiparireGrile& tiparire, std::function<Luna()> lunaCurenta)
    : FTiparire(tiparire), FLunaCurenta(std::move(lunaCurenta)) {}

TTiparirePoza TTiparirePozaEcran::Tiparire() const {
    return [this](TEcranDDSDoc& ecran) {
        // The month is asked for at each print, not when the function is handed out.
        Tipareste(ecran, FTiparire, FLunaCurenta());
    };
}

void TTiparirePozaEcran::Tipareste(TEcranDDSDoc& ecran, TTiparireGrile& grile, Luna luna) {
    std::optional<tiparire::TRaport> raport;
    std::optional<tiparire::TFisierRaportTemporar> stocat; // gone when the preview closes
    {
        // The block drops the wait cursor before the preview opens; the report and its stored file
        // are declared outside it so that they outlive the preview object.
        const CursorAsteptare cursor;
        tiparire::VerificaFontArial();
        raport = tiparire::ConstruiesteRaportPoza(ecran.Ecran(), luna);
        stocat.emplace(*raport);
    }
    TVizualizareRaport previzualizare(*raport, grile, &ecran);
    previzualizare.showMaximized();
    previzualizare.exec();
}

} // namespace dds
