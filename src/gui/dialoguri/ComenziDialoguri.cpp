/*
 * Opens the modal windows that edit a unit or tell about the program. Two of them are started by
 * commands stored in the document's configurator, which look up the current unit at each run and
 * so follow a later change of unit. The other functions open their window at once and return when
 * it closes.
 */
#include "gui/dialoguri/ComenziDialoguri.h"

#include "engine/BancaDeDate.h"
#include "engine/Setari.h"
#include "gui/dialoguri/CfgUnitate.h"
#include "gui/dialoguri/Despre.h"
#include "gui/dialoguri/EdReguliTrimDlg.h"
#include "gui/dialoguri/EdUnitate.h"
#include "gui/dialoguri/TransmiteMesaj.h"
#include "monthly/Document.h"
#include "platform/Servicii.h"

#include <QPointer>
#include <QWidget>

namespace dds {

void InregistreazaComenziDialoguri(TDocument& document, QWidget* parinte) {
    // The window may go before the document that holds the commands.
    const QPointer<QWidget> fereastra(parinte);
    TComenziLunare& comenzi = document.Lunar().Comenzi;
    comenzi.InformatiiUnitate = [&document, fereastra](TConfiguratorLunar&) {
        if (TUnitate* unitate = document.Banca().UnitateImplicita) {
            TCfgUnitate dialog(document.Servicii().Dialog(), *unitate, fereastra.data());
            dialog.exec();
        }
    };
    comenzi.ModCalculTrimestru = [&document, fereastra](TConfiguratorLunar&) {
        if (TUnitate* unitate = document.Banca().UnitateImplicita) {
            // The reporting month is read when the window opens, not when the command is
            // registered.
            TEdReguliTrimDlg dialog(document.Servicii().Dialog(), *unitate,
                                    document.ConfigGeneralitati().LunaCurenta, fereastra.data());
            dialog.exec();
        }
    };
}

bool ArataAdaugaUnitate(TDocument& document, QWidget* parinte) {
    TEdUnitate dialog(document.Servicii().Dialog(), document.Banca(), parinte);
    // Closing with acceptance is not enough: a unit must really have been added, since the caller
    // rebuilds its menus on true.
    return dialog.exec() == QDialog::Accepted && dialog.UnitateAdaugata() != nullptr;
}

void ArataDespre(IDialog& dialog, QWidget* parinte) {
    TDespre fereastra(dialog, parinte);
    fereastra.exec();
}

void ArataMesaj(QWidget* parinte) {
    TTransmiteMesaj dialog(parinte);
    dialog.exec();
}

} // namespace dds
