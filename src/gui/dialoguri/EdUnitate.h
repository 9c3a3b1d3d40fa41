#pragma once
// The window "Unitate" of "Adauga unitate": the name, codes, header and signatories of a new unit.
// "Ok" adds the unit to the data bank with the first free code ("0000", "0001", ...).

#include <QDialog>

class QLineEdit;

namespace dds {

class IDialog;
class TBancaDeDate;
class TUnitate;

class TEdUnitate : public QDialog {
    Q_OBJECT
public:
    // The data bank and the dialog that reports errors must outlive the window.
    TEdUnitate(IDialog& dialog, TBancaDeDate& banca, QWidget* parinte = nullptr);

    // The unit "Ok" added, or nullptr.
    TUnitate* UnitateAdaugata() const { return FAdaugata; }

    QLineEdit* Denumire() const { return FDenumire; }
    QLineEdit* CodFiscal() const { return FCodFiscal; }
    QLineEdit* CodCaen() const { return FCodCaen; }
    QLineEdit* Antet(int linie) const; // 1 to 3
    QLineEdit* NumeDirector() const { return FNumeDirector; }
    QLineEdit* NumeContabil() const { return FNumeContabil; }

public slots:
    // "Ok": adds the unit with the typed values, marks the data bank modified and closes.
    void Ok();

private:
    IDialog& FDialog;
    TBancaDeDate& FBanca;
    TUnitate* FAdaugata = nullptr;
    QLineEdit* FDenumire;
    QLineEdit* FCodFiscal;
    QLineEdit* FCodCaen;
    QLineEdit* FAntet[3];
    QLineEdit* FNumeDirector;
    QLineEdit* FNumeContabil;
};

} // namespace dds
