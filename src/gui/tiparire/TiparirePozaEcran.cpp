#include "gui/tiparire/TiparirePozaEcran.h"

#include "engine/Setari.h"
#include "gui/ecran/EcranDDSDoc.h"
#include "gui/platform/CursorAsteptare.h"
#include "gui/tiparire/VizualizareRaport.h"
#include "printing/FisierRaport.h"
#include "printing/Masurare.h"
#include "printing/TiparirePoza.h"

#include <optional>

namespace dds {

TTiparirePozaEcran::TTiparirePozaEcran(TTiparireGrile& tiparire) {
    SetTiparirePoza([&tiparire](TEcranDDSDoc& ecran) { Tipareste(ecran, tiparire); });
}

TTiparirePozaEcran::~TTiparirePozaEcran() {
    SetTiparirePoza(nullptr);
}

void TTiparirePozaEcran::Tipareste(TEcranDDSDoc& ecran, TTiparireGrile& grile) {
    std::optional<tiparire::TRaport> raport;
    std::optional<tiparire::TFisierRaportTemporar> stocat; // gone when the preview closes
    {
        const CursorAsteptare cursor;
        tiparire::VerificaFontArial();
        raport = tiparire::ConstruiesteRaportPoza(ecran.Ecran(), ConfigGeneralitati().LunaCurenta);
        stocat.emplace(*raport);
    }
    TVizualizareRaport previzualizare(*raport, grile, &ecran);
    previzualizare.showMaximized();
    previzualizare.exec();
}

} // namespace dds
