#include "gui/tiparire/TiparireGrile.h"

#include "ecran/Grila.h"
#include "gui/tiparire/GenericGridPrint.h"
#include "gui/tiparire/Imprimante.h"
#include "gui/tiparire/ImprimareRaport.h"

#include <QApplication>
#include <QFileDialog>

namespace dds {

TTiparireGrile::TTiparireGrile(std::shared_ptr<ISursaImprimante> imprimante)
    : FImprimante(std::move(imprimante)) {
    AlegeFisierPdf = [](QWidget* parinte) {
        return QFileDialog::getSaveFileName(parinte, "Salveaza ca PDF", QString(),
                                            "Fisiere PDF (*.pdf)");
    };
}

TTiparireGrile::~TTiparireGrile() {
    if (FInregistrat) {
        SetImprimantaGrila(nullptr);
    }
}

void TTiparireGrile::Inregistreaza() {
    SetImprimantaGrila([this](TKvoVirtualGrid& grila, bool) { Tipareste(grila); });
    FInregistrat = true;
}

void TTiparireGrile::Tipareste(TKvoVirtualGrid& grila) {
    TGenericGridPrint fereastra(*this, QApplication::activeWindow());
    fereastra.PrintGrid(grila);
}

TImprimareRaport& TTiparireGrile::FereastraImprimare() {
    if (!FFereastraImprimare) {
        FFereastraImprimare = std::make_unique<TImprimareRaport>(FImprimante);
    }
    return *FFereastraImprimare;
}

} // namespace dds
