#include "gui/dialoguri/ComenziDialoguri.h"

#include "engine/BancaDeDate.h"
#include "engine/Setari.h"
#include "gui/dialoguri/CfgUnitate.h"
#include "gui/dialoguri/Despre.h"
#include "gui/dialoguri/EdReguliTrimDlg.h"
#include "gui/dialoguri/EdUnitate.h"
#include "gui/dialoguri/TransmiteMesaj.h"
#include "monthly/Document.h"

#include <QPointer>
#include <QWidget>

namespace dds {

void InregistreazaComenziDialoguri(TDocument& document, QWidget* parinte) {
    // The window may go before the document that holds the commands.
    const QPointer<QWidget> fereastra(parinte);
    TComenziLunare& comenzi = document.Lunar().Comenzi;
    comenzi.InformatiiUnitate = [&document, fereastra](TConfiguratorLunar&) {
        if (TUnitate* unitate = document.Banca().UnitateImplicita) {
            TCfgUnitate dialog(*unitate, fereastra.data());
            dialog.exec();
        }
    };
    comenzi.ModCalculTrimestru = [&document, fereastra](TConfiguratorLunar&) {
        if (TUnitate* unitate = document.Banca().UnitateImplicita) {
            TEdReguliTrimDlg dialog(*unitate, ConfigGeneralitati().LunaCurenta, fereastra.data());
            dialog.exec();
        }
    };
}

bool ArataAdaugaUnitate(TBancaDeDate& banca, QWidget* parinte) {
    TEdUnitate dialog(banca, parinte);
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
