/*
 * Connects the transfer windows and archive copies to the commands of a document. The registering
 * functions store lambdas in the document's monthly command table and in a hook of the caller;
 * nothing is opened or copied until one of them is invoked. The lambdas hold the document by
 * reference, so it must outlive them.
 */
#include "gui/transfer/ComenziTransfer.h"

#include "disc/DiscLibburn.h"
#include "engine/BancaDeDate.h"
#include "engine/Setari.h"
#include "gui/transfer/AlegeStickUSB.h"
#include "gui/transfer/ExportInLotDBF.h"
#include "monthly/Document.h"
#include "platform/Dialog.h"
#include "transfer/CopiereArhiva.h"
#include "transfer/DispozitiveWindows.h"

#include <QPointer>
#include <QWidget>

#include <memory>

namespace dds {

TExportInLotDBF* CreeazaExportLot(TDocument& document, QWidget* parinte) {
    return new TExportInLotDBF(document, document.Banca().UnitateImplicita,
                               document.ConfigGeneralitati().LunaCurenta, parinte);
}

void InregistreazaComenziTransfer(TDocument& document, QWidget* parinte) {
    // A QPointer becomes null when the widget is destroyed, so a command run after that gets no
    // parent instead of a dangling one.
    const QPointer<QWidget> p(parinte);
    document.Lunar().Comenzi.ExportLot = [&document, p](TConfiguratorLunar&) {
        // The unique_ptr deletes the window when the command ends; left to its Qt parent, one
        // window would pile up per use.
        const std::unique_ptr<TExportInLotDBF> fereastra(CreeazaExportLot(document, p.data()));
        fereastra->exec();
    };
}

void InregistreazaCopiereArhiva(TDocument& document, QWidget* parinte,
                                std::function<bool()> salveaza,
                                std::function<void(QWidget*)>& copiazaPeDischeta) {
    const QPointer<QWidget> p(parinte);
    TComenziLunare& comenzi = document.Lunar().Comenzi;
    comenzi.CopiereDischeta = [&document, salveaza](TConfiguratorLunar&) {
        CopiazaArhivaPeDischeta(document.Servicii(), document.Banca(), salveaza);
    };
    comenzi.CopiereStick = [&document, p, salveaza](TConfiguratorLunar&) {
        const TServicii& servicii = document.Servicii();
        CopiazaArhivaPeStick(servicii, document.Banca(), salveaza, [&servicii, p] {
            return AlegeStick(servicii.Dispozitive(), p.data());
        });
    };
    // This hook wraps the copy in RuleazaComanda itself, while the two menu handlers above leave
    // exceptions to their caller.
    copiazaPeDischeta = [&document, salveaza](QWidget*) {
        RuleazaComanda(document.Servicii().Dialog(), [&] {
            CopiazaArhivaPeDischeta(document.Servicii(), document.Banca(), salveaza);
        });
    };
}

void InstaleazaDispozitive(TServicii& servicii) {
    servicii.PuneDispozitive(DispozitiveSistem(servicii));
    InstaleazaDiscLibburn(servicii);
}

} // namespace dds
