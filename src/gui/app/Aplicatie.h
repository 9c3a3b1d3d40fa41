#pragma once
// The program entry of the desktop program, as a function so that tests can run it: the single
// instance, the splash window, the main window and the message loop.

#include <QString>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace dds {

class ISursaImprimante;
class TQuorinDDSMain;
class TServicii;

struct TOptiuniPornire {
    // Fills the services of the program's document before anything else runs; empty: the Qt
    // settings store, the message boxes and the wait window. Tests put in their own.
    std::function<void(TServicii&)> InstaleazaServicii;
    // Folder of the single-instance lock; empty: the user's runtime folder.
    QString DosarBlocare;
    // The printers the print window offers; empty: the installed ones.
    std::shared_ptr<ISursaImprimante> Imprimante;
    // Runs once the main window is shown and gives the exit code; empty: the message loop until
    // the main window closes.
    std::function<int(TQuorinDDSMain&)> Bucla;
};

// Runs the program with its command-line parameters (a QApplication must exist). A second running
// copy shows its error box and ends with 1 before any window opens; "splashonly" ends with 0 once
// the splash is clicked.
int RuleazaProgram(const std::vector<std::string>& parametri, const TOptiuniPornire& optiuni = {});

} // namespace dds
