#pragma once
// What the core asks of its host while a document is open: the dialog that speaks to the user,
// the wait window of long operations, the clock, the settings store, the removable drives, the
// disc recorders and, for tests, the file operations made to fail. The host fills them in when it
// makes the document (the desktop program its windows, the command line its answers, the tests
// scripted ones); whatever it leaves out has a quiet default.

#include "platform/Ceas.h"
#include "platform/Dialog.h"
#include "platform/Disc.h"
#include "platform/Dispozitive.h"
#include "platform/Progres.h"
#include "platform/SettingsStore.h"

#include <functional>
#include <memory>
#include <string>

namespace dds {

enum class OperatieFisier {
    Deschidere, // opening a file for reading
    Creare,     // creating (or truncating) a file for writing
    Citire,
    Scriere,
    Golire,    // sending written data to the disk
    Inchidere, // closing a written file
    Redenumire,
};

// Asked before every file operation of the safe file layer with the operation and the file's
// name; returning false makes the operation fail.
using InjectorDefecte = std::function<bool(OperatieFisier operatie, const std::string& nume)>;

class TServicii {
public:
    // Questions answered "Nu" and messages dropped, no wait window, the system's clock, no
    // settings store, no floppy, stick or disc recorder, no file operation made to fail.
    TServicii();

    IDialog& Dialog() const { return *FDialog; }
    IProgres& Progres() const { return *FProgres; }
    ICeas& Ceas() const { return *FCeas; }
    // The settings store; asking for it when the host set none is a fault of the host.
    SettingsStore& Setari() const;
    bool AreSetari() const { return FSetari != nullptr; }
    Drives& Dispozitive() const { return *FDispozitive; }
    // A new disc master; without a maker one that has no recorder.
    std::unique_ptr<IMasterDisc> CreeazaMasterDisc() const;
    // False when the file operation is to fail.
    bool OperatiePermisa(OperatieFisier operatie, const std::string& nume) const;

    // Each replaces one service; nullptr (or an empty function) puts back its default.
    void PuneDialog(std::shared_ptr<IDialog> dialog);
    void PuneProgres(std::shared_ptr<IProgres> progres);
    void PuneCeas(std::shared_ptr<ICeas> ceas);
    void PuneSetari(std::shared_ptr<SettingsStore> setari);
    void PuneDispozitive(std::shared_ptr<Drives> dispozitive);
    void PuneFabricaDisc(FabricaDisc fabrica);
    void PuneInjectorDefecte(InjectorDefecte injector);

private:
    std::shared_ptr<IDialog> FDialog;
    std::shared_ptr<IProgres> FProgres;
    std::shared_ptr<ICeas> FCeas;
    std::shared_ptr<SettingsStore> FSetari;
    std::shared_ptr<Drives> FDispozitive;
    FabricaDisc FFabricaDisc;
    InjectorDefecte FInjector;
};

} // namespace dds
