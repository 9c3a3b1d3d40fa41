/*
 * Edits the name, fiscal code, headers and signatories of a unit. The constructor copies the
 * unit's values into the fields, and Ok copies them back and closes the window. Campuri pairs the
 * fields with the members of TConfigurareUnitate and serves both directions, so loading and saving
 * cannot fall out of step. The name is handled apart, because it is checked and a change of it is
 * announced to the data bank.
 */
#include "gui/dialoguri/CfgUnitate.h"

#include "engine/ConfigurareUnitate.h"
#include "engine/Jurnal.h"
#include "engine/Unitate.h"
#include "gui/dialoguri/Comun.h"
#include "platform/Dialog.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <array>
#include <utility>

namespace dds {

namespace {

// Each field of the window with the value it edits.
template <class C> auto Campuri(const TCfgUnitate& fereastra, C& config) {
    // C is const when the window is filled and non-const when it is saved, so the same table gives
    // pointers to read from or to write through. A new text field of the configuration has to be
    // added here, or it will be neither shown nor saved.
    return std::array{std::pair{fereastra.CodFiscal(), &config.CodFiscal},
                      std::pair{fereastra.Antet1(), &config.Antet1},
                      std::pair{fereastra.Antet2(), &config.Antet2},
                      std::pair{fereastra.NumeIntocmit(), &config.NumeIntocmit},
                      std::pair{fereastra.Telefon(), &config.Telefon},
                      std::pair{fereastra.Ordonator1(), &config.Ordonator1},
                      std::pair{fereastra.Ordonator2(), &config.Ordonator2}};
}

} // namespace

TCfgUnitate::TCfgUnitate(IDialog& dialog, TUnitate& unitate, QWidget* parinte)
    : QDialog(parinte), FDialog(dialog), FUnitate(unitate), FDenumire(new QLineEdit(this)),
      FCodFiscal(new QLineEdit(this)), FAntet1(new QLineEdit(this)), FAntet2(new QLineEdit(this)),
      FNumeIntocmit(new QLineEdit(this)), FTelefon(new QLineEdit(this)),
      FOrdonator1(new QLineEdit(this)), FOrdonator2(new QLineEdit(this)) {
    setWindowTitle(QStringLiteral("Configurare unitate"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Denumirea unitatii:"), FDenumire);
    form->addRow(QStringLiteral("Codul fiscal:"), FCodFiscal);
    form->addRow(new QLabel(QStringLiteral("Antetul pentru documentele tiparite:"), this));
    form->addRow(FAntet1);
    form->addRow(FAntet2);
    form->addRow(QStringLiteral("Intocmit:"), FNumeIntocmit);
    form->addRow(QStringLiteral("Numar de telefon:"), FTelefon);
    form->addRow(new QLabel(QStringLiteral("Ordonatorul de credite"), this));
    form->addRow(FOrdonator1);
    form->addRow(FOrdonator2);
    layout->addLayout(form);
    const TButoaneOkRenunt butoane = AdaugaButoaneOkRenunt(*this, *layout);
    connect(butoane.Ok, &QPushButton::clicked, this, &TCfgUnitate::Ok);
    setMinimumWidth(480);

    FDenumire->setText(Q(unitate.Denumire));
    // A temporary copy: typing in the window changes neither it nor the unit, which is why
    // "Renunt" has nothing to undo.
    const TConfigurareUnitate config = TConfigurareUnitate::DinUnitate(unitate);
    for (const auto& [camp, valoare] : Campuri(*this, config)) {
        camp->setText(Q(*valoare));
    }
}

void TCfgUnitate::Ok() {
    RuleazaComanda(FDialog, [this] {
        // Read first because it throws on an empty name: at this point nothing has been written,
        // the unit keeps its old values and the window stays open with the typed text.
        const std::string denumire = DenumireUnitate(*FDenumire);
        TConfigurareUnitate config;
        for (const auto& [camp, valoare] : Campuri(*this, config)) {
            *valoare = S(camp->text());
        }
        config.ScrieIn(FUnitate);
        // The name is compared after trimming, so adding spaces around it does not count as a
        // change.
        if (denumire != FUnitate.Denumire) {
            FUnitate.Denumire = denumire;
            // A unit may stand outside a data bank, and then there is nothing to notify.
            if (FUnitate.BancaDate != nullptr) {
                UnitateModificata(*FUnitate.BancaDate, FUnitate);
            }
        }
        // Comes last, so a failure in any step above leaves the window open.
        accept();
    });
}

} // namespace dds
