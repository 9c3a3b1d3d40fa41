#pragma once
// The print window "Imprimare raport": the printer, the portion of the report, the odd or even
// pages and the A3 paper. One window serves a whole run of the program, so that its choices stay
// as the user left them from one print to the next.

#include "platform/Dialog.h"
#include "printing/Imprimare.h"

#include <QDialog>
#include <QString>

#include <memory>

class QCheckBox;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTreeWidget;

namespace dds {

class ISursaImprimante;

// What the window was left with: the printer (empty when none is selected) and the pages.
struct TAlegereImprimare {
    QString Imprimanta;
    tiparire::TOptiuniTiparire Optiuni;
};

class TImprimareRaport : public QDialog {
    Q_OBJECT
public:
    // A refused choice is shown through `dialog`, which outlives the window.
    TImprimareRaport(std::shared_ptr<ISursaImprimante> imprimante, IDialog& dialog,
                     QWidget* parinte = nullptr);

    // The choices as they stand in the window.
    TAlegereImprimare Alegere() const;

    // Widgets, for the tests.
    QTreeWidget* ListaImprimante() const { return FImprimante; }
    QRadioButton* Tot() const { return FTot; }
    QRadioButton* PaginaCurenta() const { return FCurenta; }
    QRadioButton* Interval() const { return FInterval; }
    QSpinBox* DeLa() const { return FDeLa; }
    QSpinBox* La() const { return FLa; }
    QRadioButton* Toate() const { return FToate; }
    QRadioButton* Impare() const { return FImpare; }
    QRadioButton* Pare() const { return FPare; }
    QCheckBox* A3() const { return FA3; }
    QPushButton* ButonOk() const { return FOk; }
    QPushButton* ButonRenunt() const { return FRenunt; }

private:
    // The checks of "OK", in their order; each refusal is an error box and the window stays.
    void Verifica();

    IDialog& FDialog;

    QTreeWidget* FImprimante = nullptr;
    QRadioButton* FTot = nullptr;
    QRadioButton* FCurenta = nullptr;
    QRadioButton* FInterval = nullptr;
    QSpinBox* FDeLa = nullptr;
    QSpinBox* FLa = nullptr;
    QRadioButton* FToate = nullptr;
    QRadioButton* FImpare = nullptr;
    QRadioButton* FPare = nullptr;
    QCheckBox* FA3 = nullptr;
    QPushButton* FOk = nullptr;
    QPushButton* FRenunt = nullptr;
};

} // namespace dds
