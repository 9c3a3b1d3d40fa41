/*
 * Edits a private copy of one chapter rule, which the caller reads back after the window is
 * accepted. The mode buttons update the copy at once, because the mode decides whether the
 * percentage panel is visible, while the chapter and percentages are read only by Ok. Ok also
 * settles which message is shown when several fields are wrong.
 */
#include "gui/dialoguri/EditORegulaDlg.h"

#include "baza/Eroare.h"
#include "gui/dialoguri/Comun.h"
#include "platform/Dialog.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include <optional>

namespace dds {

// The fields are filled before the toggled signals are connected, so loading the rule does not run
// SchimbaMod and change the mode being shown.
TEditORegulaDlg::TEditORegulaDlg(IDialog& dialog, const TEditORegula& editor, QWidget* parinte)
    : QDialog(parinte), FDialog(dialog), FEditor(editor), FCapitol(new QLineEdit(this)),
      FExplicit(new QRadioButton(Q(TexteReguli::ModExplicit), this)),
      FProcentual(new QRadioButton(Q(TexteReguli::ModProcentual), this)),
      FProcente(new TPanouProcente(this)) {
    setWindowTitle(QStringLiteral("Regula per-capitol"));
    // A chapter is typed as its digits; the editor still checks what reaches it.
    FCapitol->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), FCapitol));
    FCapitol->setMaximumWidth(100);

    auto* mod = new QGroupBox(Q(TexteReguli::CumCalculez), this);
    auto* modLayout = new QVBoxLayout(mod);
    modLayout->addWidget(FExplicit);
    modLayout->addWidget(FProcentual);
    modLayout->addWidget(FProcente);
    auto* grup = new QButtonGroup(this);
    grup->addButton(FExplicit);
    grup->addButton(FProcentual);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(Q(TexteReguli::CapitolRegula), this));
    layout->addWidget(FCapitol);
    layout->addWidget(mod);
    layout->addStretch();
    const TButoaneOkRenunt butoane = AdaugaButoaneOkRenunt(*this, *layout);
    connect(butoane.Ok, &QPushButton::clicked, this, &TEditORegulaDlg::Ok);

    FCapitol->setText(Q(FEditor.Capitol));
    FExplicit->setChecked(FEditor.Mod == TModRegula::Explicit);
    FProcentual->setChecked(FEditor.Mod == TModRegula::Procentual);
    FProcente->Arata(FEditor.Procent1, FEditor.Procent2);
    FProcente->setHidden(!FEditor.CampuriVizibile());
    connect(FExplicit, &QRadioButton::toggled, this, &TEditORegulaDlg::SchimbaMod);
    connect(FProcentual, &QRadioButton::toggled, this, &TEditORegulaDlg::SchimbaMod);
    setMinimumWidth(420);
}

// Switching from one button to the other toggles both, so this runs twice; it reads the state of
// both buttons each time, and the last run leaves the right mode. With neither checked the mode is
// Niciunul.
void TEditORegulaDlg::SchimbaMod() {
    FEditor.Mod = FProcentual->isChecked() ? TModRegula::Procentual
                  : FExplicit->isChecked() ? TModRegula::Explicit
                                           : TModRegula::Niciunul;
    FProcente->setHidden(!FEditor.CampuriVizibile());
}

void TEditORegulaDlg::Ok() {
    SchimbaMod();
    FEditor.Capitol = S(FCapitol->text());
    // Percentages stay zero in the other modes, so values left in the hidden panel do not get into
    // the rule.
    FEditor.Procent1 = 0;
    FEditor.Procent2 = 0;
    std::optional<std::string> procentGresit;
    if (FEditor.Mod == TModRegula::Procentual) {
        try {
            FEditor.Procent1 = FProcente->Procent1();
            FEditor.Procent2 = FProcente->Procent2();
        } catch (const Eroare& e) {
            // The message is kept for later, not shown yet. Both values are cleared because the
            // first may already be stored: with 60 read and the second text invalid, the copy must
            // not keep 60 and 0.
            procentGresit = e.what();
            FEditor.Procent1 = 0;
            FEditor.Procent2 = 0;
        }
    }
    if (procentGresit) {
        // The chapter and the mode are refused before anything about the percentages.
        FDialog.Arata(FEditor.Verifica().value_or(*procentGresit), TTipMesaj::Eroare);
        return;
    }
    // The window closes only if the editor accepts the rule; otherwise the typed fields remain for
    // correction.
    if (FEditor.Ok(FDialog)) {
        accept();
    }
}

} // namespace dds
