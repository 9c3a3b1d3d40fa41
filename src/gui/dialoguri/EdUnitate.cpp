/*
 * Collects the data of a new unit in a form and hands it to AdaugaUnitate as one record. Nothing
 * reaches the data bank before Ok, which fills the record from the fields, adds the unit and
 * closes the window. The added unit is then available through FAdaugata.
 */
#include "gui/dialoguri/EdUnitate.h"

#include "baza/Eroare.h"
#include "engine/BancaDeDate.h"
#include "engine/OperatiiUnitate.h"
#include "gui/dialoguri/Comun.h"
#include "platform/Dialog.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace dds {

TEdUnitate::TEdUnitate(IDialog& dialog, TBancaDeDate& banca, QWidget* parinte)
    : QDialog(parinte), FDialog(dialog), FBanca(banca), FDenumire(new QLineEdit(this)),
      FCodFiscal(new QLineEdit(this)),
      FCodCaen(new QLineEdit(this)), FAntet{new QLineEdit(this), new QLineEdit(this),
                                            new QLineEdit(this)},
      FNumeDirector(new QLineEdit(this)), FNumeContabil(new QLineEdit(this)) {
    setWindowTitle(QStringLiteral("Unitate"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Denumirea unitatii:"), FDenumire);
    form->addRow(QStringLiteral("Codul fiscal:"), FCodFiscal);
    form->addRow(QStringLiteral("Codul CAEN:"), FCodCaen);
    form->addRow(new QLabel(QStringLiteral("Antetul documentelor (3 linii)"), this));
    // The three header lines share the label row above, so each takes a whole row without a label.
    for (QLineEdit* linie : FAntet) {
        form->addRow(linie);
    }
    form->addRow(QStringLiteral("Nume director:"), FNumeDirector);
    form->addRow(QStringLiteral("Nume contabil sef:"), FNumeContabil);
    layout->addLayout(form);
    const TButoaneOkRenunt butoane = AdaugaButoaneOkRenunt(*this, *layout);
    connect(butoane.Ok, &QPushButton::clicked, this, &TEdUnitate::Ok);
    setMinimumWidth(480);
}

// Lines are counted from 1 and the array from 0: Antet(1) gives FAntet[0] and Antet(3) gives
// FAntet[2], while 0 or 4 throws.
QLineEdit* TEdUnitate::Antet(int linie) const {
    if (linie < 1 || linie > 3) {
        throw Eroare("Bug - antetul nu are linia " + std::to_string(linie));
    }
    return FAntet[linie - 1];
}

void TEdUnitate::Ok() {
    RuleazaComanda(FDialog, [this] {
        TDateUnitateNoua date;
        // The name goes through DenumireUnitate, which takes the field itself; the other values
        // are passed on as typed.
        date.Denumire = DenumireUnitate(*FDenumire);
        date.CodFiscal = S(FCodFiscal->text());
        date.CodCaen = S(FCodCaen->text());
        date.Antet1 = S(FAntet[0]->text());
        date.Antet2 = S(FAntet[1]->text());
        date.Antet3 = S(FAntet[2]->text());
        date.NumeDirector = S(FNumeDirector->text());
        date.NumeContabil = S(FNumeContabil->text());
        // Keeps the address of the unit that AdaugaUnitate returns by reference; the window does
        // not own it. An error thrown up to here skips accept(), so the window stays open and the
        // fields keep their text.
        FAdaugata = &AdaugaUnitate(FBanca, date);
        accept();
    });
}

} // namespace dds
