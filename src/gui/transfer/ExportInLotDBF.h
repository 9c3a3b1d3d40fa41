#pragma once
// The window "Export in programul de la finante": the batch number and the destination code of
// the export of a unit's annex figures of the reporting month into the finance program's batch
// table. "Ok" checks the fields, runs the export, shows its summary in the title and hands the
// two batch files to the file-transfer window.

#include "baza/Luna.h"

#include <QDialog>
#include <QString>

#include <functional>

class QComboBox;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace dds {

class TDocument;
class TListaFisiereDeTransferat;
class TUnitate;

class TExportInLotDBF : public QDialog {
    Q_OBJECT
public:
    // The export of `unitate` (none: "Ok" only warns) for the reporting month `luna`.
    TExportInLotDBF(TDocument& document, TUnitate* unitate, dds::Luna luna,
                    QWidget* parinte = nullptr);

    // Opens the file-transfer window with the batch files; by default modally (StartExport).
    std::function<void(const TListaFisiereDeTransferat& fisiere)> DeschideTransfer;

    TUnitate* Unitate() const { return FUnitate; }
    dds::Luna Luna() const { return FLuna; }

    QLineEdit* CampLot() const { return FLot; }
    QLineEdit* CampCodTitular() const { return FCodTitular; }
    QComboBox* FelulLotului() const { return FFel; }
    QProgressBar* Progres() const { return FProgres; }
    QPushButton* ButonOk() const { return FOk; }
    QPushButton* ButonRenunt() const { return FRenunt; }
    // The finished export's outcome in words, shown in the transfer window.
    const QString& Rezumat() const { return FRezumat; }

public slots:
    // Checks the fields in order (unit, batch number, destination code), then exports. A failed
    // check or a failed export is shown as a message and the window stays open with its fields;
    // after a successful export the title holds the summary, the transfer window is opened and
    // the window closes with OK.
    void Ok();

private:
    TDocument& FDocument;
    TUnitate* FUnitate;
    dds::Luna FLuna;

    QLineEdit* FLot;
    QLineEdit* FCodTitular;
    QComboBox* FFel;
    QProgressBar* FProgres;
    QPushButton* FOk;
    QPushButton* FRenunt;
    QString FRezumat;
};

} // namespace dds
