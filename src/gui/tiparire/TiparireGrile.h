#pragma once
// The printing of grids for a whole run of the program: the grid printer that the grids hand
// themselves to (the format window, the report, its preview), the printers on offer, the one
// print window of the run and the choice of the file a preview is saved into as PDF.

#include "ecran/Grila.h"

#include <QString>

#include <functional>
#include <memory>

class QWidget;

namespace dds {

class ISursaImprimante;
class TServicii;
class TImprimareRaport;

class TTiparireGrile {
public:
    // `servicii`: those of the document whose grids are printed (the dialog, the clock, the
    // settings that remember the format); they outlive this object.
    TTiparireGrile(std::shared_ptr<ISursaImprimante> imprimante, const TServicii& servicii);
    ~TTiparireGrile();
    TTiparireGrile(const TTiparireGrile&) = delete;
    TTiparireGrile& operator=(const TTiparireGrile&) = delete;

    // The printer a grid is given (TKvoVirtualGrid::Imprimanta): its PrintGrid comes here. It
    // must not outlive this object.
    TImprimantaGrila ImprimantaGrila();

    // The print of one grid: the format window for it, shown or carried out at once.
    void Tipareste(TKvoVirtualGrid& grila);

    const ISursaImprimante& Imprimante() const { return *FImprimante; }
    const TServicii& Servicii() const { return FServicii; }
    // The print window of the run, made the first time it is asked for.
    TImprimareRaport& FereastraImprimare();

    // The PDF file a preview is saved into; empty when the user cancels. A file dialog unless
    // replaced (tests).
    std::function<QString(QWidget* parinte)> AlegeFisierPdf;

private:
    std::shared_ptr<ISursaImprimante> FImprimante;
    const TServicii& FServicii;
    std::unique_ptr<TImprimareRaport> FFereastraImprimare;
};

} // namespace dds
