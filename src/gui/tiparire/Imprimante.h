#pragma once
// The printers the print window offers: the installed ones, with the default printer, and the
// printer object of a chosen one. Behind an interface so that a run without printers (a server,
// the tests) can be given its own.

#include <QString>
#include <QStringList>

#include <memory>

class QPrinter;

namespace dds {

class ISursaImprimante {
public:
    virtual ~ISursaImprimante() = default;
    // The names of the installed printers, in the system's order.
    virtual QStringList Imprimante() const = 0;
    // The name of the default printer; empty when there is none.
    virtual QString Implicita() const = 0;
    // A printer object for one of the names above.
    virtual std::unique_ptr<QPrinter> Deschide(const QString& nume) const = 0;
};

// The printers of the system (QPrinterInfo).
std::shared_ptr<ISursaImprimante> ImprimanteSistem();

} // namespace dds
