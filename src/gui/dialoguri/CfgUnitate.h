#pragma once
// The window "Configurare unitate": the name, the fiscal code, the header of the printed documents
// and the signatories of a unit. "Ok" writes the values back (an empty name is refused: the unit's
// menu is made after it); "Renunt" writes nothing.

#include <QDialog>

class QLineEdit;

namespace dds {

class IDialog;
class TUnitate;

class TCfgUnitate : public QDialog {
    Q_OBJECT
public:
    // Shows the unit's values; the unit and the dialog that reports errors must outlive the
    // window.
    TCfgUnitate(IDialog& dialog, TUnitate& unitate, QWidget* parinte = nullptr);

    QLineEdit* Denumire() const { return FDenumire; }
    QLineEdit* CodFiscal() const { return FCodFiscal; }
    QLineEdit* Antet1() const { return FAntet1; }
    QLineEdit* Antet2() const { return FAntet2; }
    QLineEdit* NumeIntocmit() const { return FNumeIntocmit; }
    QLineEdit* Telefon() const { return FTelefon; }
    QLineEdit* Ordonator1() const { return FOrdonator1; }
    QLineEdit* Ordonator2() const { return FOrdonator2; }

public slots:
    // "Ok": writes the seven fields into the unit (the data bank is marked modified when one
    // changed) and closes.
    void Ok();

private:
    IDialog& FDialog;
    TUnitate& FUnitate;
    QLineEdit* FDenumire;
    QLineEdit* FCodFiscal;
    QLineEdit* FAntet1;
    QLineEdit* FAntet2;
    QLineEdit* FNumeIntocmit;
    QLineEdit* FTelefon;
    QLineEdit* FOrdonator1;
    QLineEdit* FOrdonator2;
};

} // namespace dds
