#pragma once
// The tests' hand on a window that a command opens with exec(): the action runs on the first
// visible dialog of the given type once the dialog's own event loop is running. A dialog that is
// still open afterwards is rejected, so that a test never hangs on a modal window.

#include "engine/BancaDeDate.h"
#include "monthly/ConfiguratorLunar.h"
#include "monthly/Document.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <functional>
#include <memory>

namespace dds::teste {

template <class D> class PeFereastraModala {
public:
    explicit PeFereastraModala(std::function<void(D&)> actiune)
        : FStare(std::make_shared<Stare>()) {
        FStare->Actiune = std::move(actiune);
        QTimer::singleShot(0, [stare = FStare] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* dialog = qobject_cast<D*>(w);
                if (dialog != nullptr && dialog->isVisible()) {
                    ++stare->Deschise;
                    stare->Actiune(*dialog);
                    if (dialog->isVisible()) {
                        dialog->reject();
                    }
                }
            }
        });
    }
    // Lets the pending check run when no window was opened at all.
    ~PeFereastraModala() { QApplication::processEvents(); }
    PeFereastraModala(const PeFereastraModala&) = delete;
    PeFereastraModala& operator=(const PeFereastraModala&) = delete;

    // How many windows of the type the action met, once the pending check has run.
    int Deschise() {
        QApplication::processEvents();
        return FStare->Deschise;
    }

private:
    struct Stare {
        std::function<void(D&)> Actiune;
        int Deschise = 0;
    };
    std::shared_ptr<Stare> FStare;
};

// Runs a command of the document's monthly configurator; `actiune` acts on the window of type D
// it opens. Returns how many such windows opened.
template <class D>
int RuleazaComanda(TDocument& document, TComenziLunare::PeConfigurator TComenziLunare::*comanda,
                   std::function<void(D&)> actiune) {
    PeFereastraModala<D> garda(std::move(actiune));
    TConfiguratorLunar& configurator = document.Lunar();
    (configurator.Comenzi.*comanda)(configurator);
    return garda.Deschise();
}

// A unit "0000" added to the bank and made its current unit.
inline TUnitate& UnitateCurentaNoua(TBancaDeDate& banca) {
    auto u = std::make_unique<TUnitate>(&banca);
    u->Cod = "0000";
    u->Denumire = "Unitatea 0000"; // the unit windows refuse a unit without a name
    banca.UnitateImplicita = &banca.ListaUnitati.Add(std::move(u));
    return *banca.UnitateImplicita;
}

} // namespace dds::teste
