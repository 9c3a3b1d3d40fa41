/*
 * Gives the print window Qt's view of the installed printers, behind a factory that hides the
 * class and returns a shared interface.
 */
#include "gui/tiparire/Imprimante.h"

#include <QPrinter>
#include <QPrinterInfo>

namespace dds {

namespace {

class TImprimanteSistem : public ISursaImprimante {
public:
    QStringList Imprimante() const override { return QPrinterInfo::availablePrinterNames(); }
    QString Implicita() const override { return QPrinterInfo::defaultPrinterName(); }
    std::unique_ptr<QPrinter> Deschide(const QString& nume) const override {
        // The printer is looked up again by its name, and HighResolution has the pages painted at
        // the device's own resolution.
        return std::make_unique<QPrinter>(QPrinterInfo::printerInfo(nume),
                                          QPrinter::HighResolution);
    }
};

} // namespace

std::shared_ptr<ISursaImprimante> ImprimanteSistem() {
    return std::make_shared<TImprimanteSistem>();
}

} // namespace dds
