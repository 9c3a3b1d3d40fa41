/*
 * Supplies the button row, the check of the unit's name and the percentage panel shared by the
 * dialogs. The panel keeps no numbers of its own: Arata turns hundredths into text, and Procent1
 * and Procent2 parse the current text again at each call. Bad input is reported by throwing, so
 * callers read the values before they change anything.
 */
#include "gui/dialoguri/Comun.h"

#include "baza/Eroare.h"
#include "monthly/EditorReguli.h"

#include <QBoxLayout>
#include <QDialog>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

namespace dds {

TButoaneOkRenunt AdaugaButoaneOkRenunt(QDialog& dialog, QBoxLayout& layout) {
    TButoaneOkRenunt b;
    b.Ok = new QPushButton(Q(TexteReguli::Ok), &dialog);
    b.Renunt = new QPushButton(Q(TexteReguli::Renunt), &dialog);
    b.Ok->setDefault(true);
    QObject::connect(b.Renunt, &QPushButton::clicked, &dialog, &QDialog::reject);
    auto* rand = new QHBoxLayout;
    rand->addStretch();
    rand->addWidget(b.Ok);
    rand->addWidget(b.Renunt);
    layout.addLayout(rand);
    return b;
}

std::string DenumireUnitate(const QLineEdit& camp) {
    // Trimmed before the check, so a name made of spaces counts as empty.
    std::string denumire = S(camp.text().trimmed());
    if (!DenumireUnitateCompletata(denumire)) {
        throw Eroare(kDenumireUnitateGoala);
    }
    return denumire;
}

namespace {

// The pattern is looser than a percentage: it accepts 33,33 and 33.3, but also an empty field and
// 999. A field that passes it can therefore still fail in CitesteProcent.
QLineEdit* CampProcent(QWidget* parinte) {
    auto* camp = new QLineEdit(parinte);
    // What may be typed: digits with at most two decimals; the check that counts is the core's.
    camp->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("\\s*\\d{0,3}([.,]\\d{0,2})?\\s*")), camp));
    camp->setAlignment(Qt::AlignRight);
    camp->setMaximumWidth(100);
    return camp;
}

} // namespace

TPanouProcente::TPanouProcente(QWidget* parinte)
    : QWidget(parinte), FCamp1(CampProcent(this)), FCamp2(CampProcent(this)) {
    auto* form = new QFormLayout(this);
    form->setContentsMargins(20, 0, 0, 0);
    form->addRow(Q(TexteReguli::ProcentFunctionari), FCamp1);
    form->addRow(Q(TexteReguli::ProcentContractual), FCamp2);
    // The third share has a label instead of a field, since it is what the other two leave.
    form->addRow(Q(TexteReguli::ProcentAlte), new QLabel(Q(TexteReguli::CalculatPrinDiferenta)));
}

// Values are in hundredths of a percent: 2550 means 25 and a half percent. setText does not emit
// textEdited, so filling the fields does not look like typing to a listener of that signal.
void TPanouProcente::Arata(std::int32_t procent1, std::int32_t procent2) {
    FCamp1->setText(Q(TextProcent(procent1)));
    FCamp2->setText(Q(TextProcent(procent2)));
}

std::int32_t TPanouProcente::Procent1() const {
    return CitesteProcent(S(FCamp1->text()));
}

std::int32_t TPanouProcente::Procent2() const {
    return CitesteProcent(S(FCamp2->text()));
}

} // namespace dds
