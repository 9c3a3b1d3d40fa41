/*
 * Lays out a message form in which only closing works. The send button is disabled and has no
 * handler, so the fields are held by their widgets and go nowhere from here.
 */
#include "gui/dialoguri/TransmiteMesaj.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace dds {

TTransmiteMesaj::TTransmiteMesaj(QWidget* parinte)
    : QDialog(parinte), FTitlu(new QLineEdit(this)), FInstitutie(new QLineEdit(this)),
      FPersoana(new QLineEdit(this)), FTelefon(new QLineEdit(this)),
      FMesaj(new QPlainTextEdit(this)),
      FCuBaza(new QCheckBox(QStringLiteral("Transmite si baza de date curenta"), this)),
      FTransmite(new QPushButton(QStringLiteral("Transmite"), this)),
      FRenunt(new QPushButton(QStringLiteral("Renunt"), this)) {
    setWindowTitle(QStringLiteral("Transmite un mesaj"));
    auto* layout = new QVBoxLayout(this);
    // Stacks a label above its field, so the order of the calls below is the order on screen.
    const auto camp = [&](const QString& eticheta, QWidget* widget) {
        layout->addWidget(new QLabel(eticheta, this));
        layout->addWidget(widget);
    };
    camp(QStringLiteral("Titlul mesajului:"), FTitlu);
    camp(QStringLiteral("Denumirea institutiei care transmite mesaje:"), FInstitutie);
    camp(QStringLiteral("Numele persoanei de contact:"), FPersoana);
    camp(QStringLiteral("Nr. telefon contact (inclusiv prefix!)"), FTelefon);
    camp(QStringLiteral("Mesaj:"), FMesaj);
    layout->addWidget(FCuBaza);
    FCuBaza->setChecked(true);

    auto* rand = new QHBoxLayout;
    rand->addStretch();
    rand->addWidget(FTransmite);
    rand->addWidget(FRenunt);
    layout->addLayout(rand);
    FTransmite->setEnabled(false);
    // Enter in a one-line field triggers the default button, so it closes the window as rejected
    // and does not try the disabled button.
    FRenunt->setDefault(true);
    connect(FRenunt, &QPushButton::clicked, this, &QDialog::reject);
    setMinimumSize(480, 420);
}

} // namespace dds
