// The README's screenshot: the main window on the archive of the program folder (DDS_PROGRAM_DIR)
// with annex 2 of March of a paragraph open, saved as a PNG. Run under a display (Xvfb) by
// tests/screenshot.sh.
//
// Usage: dds_captura OUT.png UNIT PARAGRAPH

#include "Captura.h"
#include "engine/BancaDeDate.h"
#include "engine/Setari.h"
#include "gui/app/CautareMeniu.h"
#include "gui/app/Parametri.h"
#include "gui/app/QuorinDDSMain.h"
#include "monthly/Anexe.h"
#include "monthly/ConfiguratorLunar.h"
#include "monthly/Document.h"
#include "platform/Dialog.h"
#include "platform/Servicii.h"
#include "platform/SettingsStore.h"
#include "platform/SettingsStoreMemorie.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QMenuBar>

#include <iostream>
#include <memory>

using dds::captura::Asteapta;
using dds::captura::DialogConsola;
using dds::captura::Salveaza;

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 4) {
        std::cerr << "usage: dds_captura OUT.png UNIT PARAGRAPH\n";
        return 2;
    }
    using namespace dds;
    auto dialog = std::make_shared<DialogConsola>();
    const auto setari = std::make_shared<SettingsStoreMemorie>();
    auto document = std::make_unique<TDocument>();
    document->Servicii().PuneDialog(dialog);
    document->Servicii().PuneSetari(setari);
    document->ConfigGeneralitati().LunaCurenta = Luna(3);

    TQuorinDDSMain fereastra(AnalizeazaParametri({}), std::move(document));
    fereastra.resize(1640, 900);
    fereastra.show();
    Asteapta(300);

    const QString unitate = QString::fromUtf8(argv[2]);
    QAction* anexa = ActiuneDinMeniu(
        *fereastra.menuBar(), {unitate, QString::fromUtf8(NumeLuna(Luna(3))) + " - Buget local",
                               QString::fromUtf8(argv[3])});
    if (anexa == nullptr) {
        std::cerr << "no menu entry for " << argv[3] << " in the menu of " << argv[2] << '\n';
        return 1;
    }
    anexa->trigger();
    return Salveaza(fereastra, *dialog, argv[1]);
}
