#pragma once
// The printing of grids for a whole run of the program: the grid printer that the grids hand
// themselves to (the format window, the report, its preview), the printers on offer, the one
// print window of the run and the choice of the file a preview is saved into as PDF.

#include <QString>

#include <functional>
#include <memory>

class QWidget;

namespace dds {

class ISursaImprimante;
class TImprimareRaport;
class TKvoVirtualGrid;

class TTiparireGrile {
public:
    explicit TTiparireGrile(std::shared_ptr<ISursaImprimante> imprimante);
    // Takes the grid printer away again when it is the registered one.
    ~TTiparireGrile();
    TTiparireGrile(const TTiparireGrile&) = delete;
    TTiparireGrile& operator=(const TTiparireGrile&) = delete;

    // Registers this object as the grid printer of the process (what PrintGrid calls).
    void Inregistreaza();

    // The print of one grid: the format window for it, shown or carried out at once.
    void Tipareste(TKvoVirtualGrid& grila);

    const ISursaImprimante& Imprimante() const { return *FImprimante; }
    // The print window of the run, made the first time it is asked for.
    TImprimareRaport& FereastraImprimare();

    // The PDF file a preview is saved into; empty when the user cancels. A file dialog unless
    // replaced (tests).
    std::function<QString(QWidget* parinte)> AlegeFisierPdf;

private:
    std::shared_ptr<ISursaImprimante> FImprimante;
    std::unique_ptr<TImprimareRaport> FFereastraImprimare;
    bool FInregistrat = false;
};

} // namespace dds
