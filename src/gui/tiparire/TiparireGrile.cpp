/*
 * Ties grids to the printing windows: each print gets a new format window that lives for that
 * call, while the page choice window is built once and kept.
 */
#include "gui/tiparire/TiparireGrile.h"

#include "gui/tiparire/GenericGridPrint.h"
#include "gui/tiparire/Imprimante.h"
#include "gui/tiparire/ImprimareRaport.h"
#include "platform/Servicii.h"

#include <QApplication>
#include <QFileDialog>

namespace dds {

TTiparireGrile::TTiparireGrile(std::shared_ptr<ISursaImprimante> imprimante,
                               const TServicii& servicii)
    : FImprimante(std::move(imprimante)), FServicii(servicii) {
    AlegeFisierPdf = [](QWidget* parinte) {
        // The name is checked once its extension is added (ConfirmaInlocuirea).
        return QFileDialog::getSaveFileName(parinte, "Salveaza ca PDF", QString(),
                                            "Fisiere PDF (*.pdf)", nullptr,
                                            QFileDialog::DontConfirmOverwrite);
    };
}

// Defined here because the unique_ptr needs the complete TImprimareRaport to delete it, and the
// header only declares that class.
TTiparireGrile::~TTiparireGrile() = default;

TImprimantaGrila TTiparireGrile::ImprimantaGrila() {
    // The lambda holds this object's address; its bool argument is ignored.
    return [this](TKvoVirtualGrid& grila, bool) {
        Tipareste(grila);
    };
}

void TTiparireGrile::Tipareste(TKvoVirtualGrid& grila) {
    TGenericGridPrint fereastra(*this, QApplication::activeWindow());
    fereastra.PrintGrid(grila);
}

TImprimareRaport& TTiparireGrile::FereastraImprimare() {
    if (!FFereastraImprimare) {
        // Made without a parent, so this object alone owns it and no closing window destroys it.
        FFereastraImprimare = std::make_unique<TImprimareRaport>(FImprimante, FServicii.Dialog());
    }
    return *FFereastraImprimare;
}

} // namespace dds
