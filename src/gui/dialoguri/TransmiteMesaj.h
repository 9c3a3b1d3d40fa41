#pragma once
// The window "Transmite un mesaj": the fields of a message to the maker. Sending is not available
// in this version: "Transmite" stays disabled and "Renunt" closes; nothing is sent.

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace dds {

class TTransmiteMesaj : public QDialog {
    Q_OBJECT
public:
    explicit TTransmiteMesaj(QWidget* parinte = nullptr);

    QLineEdit* TitluMesaj() const { return FTitlu; }
    QLineEdit* Institutie() const { return FInstitutie; }
    QLineEdit* PersoanaContact() const { return FPersoana; }
    QLineEdit* TelefonContact() const { return FTelefon; }
    QPlainTextEdit* Mesaj() const { return FMesaj; }
    QCheckBox* CuBazaDeDate() const { return FCuBaza; }
    QPushButton* ButonTransmite() const { return FTransmite; }
    QPushButton* ButonRenunt() const { return FRenunt; }

private:
    QLineEdit* FTitlu;
    QLineEdit* FInstitutie;
    QLineEdit* FPersoana;
    QLineEdit* FTelefon;
    QPlainTextEdit* FMesaj;
    QCheckBox* FCuBaza;
    QPushButton* FTransmite;
    QPushButton* FRenunt;
};

} // namespace dds
