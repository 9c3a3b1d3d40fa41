// Screenshots of the main window for the user guide and the README: the archive of the program
// folder (DDS_PROGRAM_DIR) in the reporting month, the navigator walked with the keyboard to an
// annex of a unit (as a user does: End or Down, Right, Down, Enter), the annex opened with Enter,
// and the window saved as a PNG. Run under a display (Xvfb) by docs/ghid/capturi.sh.
//
// Usage: dds_captura_navigator OUT.png UNIT-NUMBER CODE ANNEX [MONTH]
//   (UNIT-NUMBER from 1, 0 for the last unit; ANNEX as the navigator names it: "Anexa 2")

#include "Captura.h"
#include "gui/app/Navigator.h"
#include "gui/app/Parametri.h"
#include "gui/app/QuorinDDSMain.h"
#include "monthly/Document.h"
#include "platform/Dialog.h"
#include "platform/Servicii.h"
#include "platform/SettingsStoreMemorie.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>

#include <iostream>
#include <memory>

using dds::captura::Asteapta;
using dds::captura::DialogConsola;
using dds::captura::Salveaza;

namespace {

void Tasta(QWidget& w, Qt::Key tasta) {
    QKeyEvent apasat(QEvent::KeyPress, tasta, Qt::NoModifier);
    QApplication::sendEvent(&w, &apasat);
    QKeyEvent eliberat(QEvent::KeyRelease, tasta, Qt::NoModifier);
    QApplication::sendEvent(&w, &eliberat);
    Asteapta(60);
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 5 && argc != 6) {
        std::cerr << "usage: dds_captura_navigator OUT.png UNIT-NUMBER CODE ANNEX [MONTH]\n";
        return 2;
    }
    using namespace dds;
    auto dialog = std::make_shared<DialogConsola>();
    auto document = std::make_unique<TDocument>();
    document->Servicii().PuneDialog(dialog);
    document->Servicii().PuneSetari(std::make_shared<SettingsStoreMemorie>());
    document->ConfigGeneralitati().LunaCurenta = Luna(argc == 6 ? std::atoi(argv[5]) : 3);

    TQuorinDDSMain fereastra(AnalizeazaParametri({}), std::move(document));
    fereastra.resize(1400, 860);
    fereastra.show();
    Asteapta(300);

    TNavigator& nav = *fereastra.Navigator();
    const int unitate = std::atoi(argv[2]) > 0 ? std::atoi(argv[2]) - 1 : nav.count() - 1;
    const QString cod = QString::fromUtf8(argv[3]);
    const QString anexa = QString::fromUtf8(argv[4]);
    TElementNavigator* tinta = nav.Anexa(unitate, QStringLiteral("Buget local"), cod, anexa);
    if (tinta == nullptr) {
        std::cerr << "no row " << argv[4] << " of " << argv[3] << " for unit " << unitate + 1
                  << '\n';
        return 1;
    }
    // The way a user goes: down the unit rows to the unit, then down its rows to the annex.
    nav.setFocus();
    nav.setCurrentRow(0);
    Asteapta(200);
    for (int i = 0; i < unitate; ++i) {
        Tasta(nav, Qt::Key_Down);
    }
    Tasta(nav, Qt::Key_Right);
    for (int i = 0; i < 400 && nav.currentItem() != tinta; ++i) {
        Tasta(nav, nav.currentItem() != nullptr && !nav.currentItem()->isExpanded() &&
                           nav.currentItem()->childCount() > 0 &&
                           nav.currentItem()->data(0, Qt::UserRole).toString().contains("|i|")
                       ? Qt::Key_Right
                       : Qt::Key_Down);
    }
    if (nav.currentItem() != tinta) {
        std::cerr << "the keyboard did not reach the row\n";
        return 1;
    }
    Tasta(nav, Qt::Key_Return);
    return Salveaza(fereastra, *dialog, argv[1]);
}
