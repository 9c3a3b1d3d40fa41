#include "gui/dialoguri/ComenziDialoguri.h"

#include "engine/BancaDeDate.h"
#include "engine/Setari.h"
#include "gui/dialoguri/CfgUnitate.h"
#include "gui/dialoguri/Despre.h"
#include "gui/dialoguri/EdReguliTrimDlg.h"
#include "gui/dialoguri/EdUnitate.h"
#include "gui/dialoguri/TransmiteMesaj.h"
#include "monthly/ConfiguratorLunar.h"

#include <QPointer>
#include <QWidget>

namespace dds {

void InregistreazaComenziDialoguri(QWidget* parinte) {
    // The main window may go before the configurator, which lives until the end of the run.
    const QPointer<QWidget> fereastra(parinte);
    TComenziLunare& comenzi = ConfiguratorLunar().Comenzi;
    comenzi.InformatiiUnitate = [fereastra](TConfiguratorLunar&) {
        if (TUnitate* unitate = BancaDeDate().UnitateImplicita) {
            TCfgUnitate dialog(*unitate, fereastra.data());
            dialog.exec();
        }
    };
    comenzi.ModCalculTrimestru = [fereastra](TConfiguratorLunar&) {
        if (TUnitate* unitate = BancaDeDate().UnitateImplicita) {
            TEdReguliTrimDlg dialog(*unitate, ConfigGeneralitati().LunaCurenta, fereastra.data());
            dialog.exec();
        }
    };
}

bool ArataAdaugaUnitate(QWidget* parinte) {
    TEdUnitate dialog(BancaDeDate(), parinte);
    return dialog.exec() == QDialog::Accepted && dialog.UnitateAdaugata() != nullptr;
}

void ArataDespre(QWidget* parinte) {
    TDespre dialog(parinte);
    dialog.exec();
}

void ArataMesaj(QWidget* parinte) {
    TTransmiteMesaj dialog(parinte);
    dialog.exec();
}

} // namespace dds
