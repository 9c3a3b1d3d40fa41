#include "gui/transfer/ComenziTransfer.h"

#include "disc/DiscLibburn.h"
#include "engine/BancaDeDate.h"
#include "engine/Setari.h"
#include "gui/transfer/AlegeStickUSB.h"
#include "gui/transfer/ExportInLotDBF.h"
#include "monthly/ConfiguratorLunar.h"
#include "platform/Dialog.h"
#include "transfer/CopiereArhiva.h"
#include "transfer/DispozitiveWindows.h"

#include <QPointer>
#include <QWidget>

#include <memory>

namespace dds {

TExportInLotDBF* CreeazaExportLot(QWidget* parinte) {
    TBancaDeDate& banca = BancaDeDate();
    return new TExportInLotDBF(banca, banca.UnitateImplicita, ConfigGeneralitati().LunaCurenta,
                               parinte);
}

void InregistreazaComenziTransfer(QWidget* parinte) {
    const QPointer<QWidget> p(parinte);
    ConfiguratorLunar().Comenzi.ExportLot = [p](TConfiguratorLunar&) {
        const std::unique_ptr<TExportInLotDBF> fereastra(CreeazaExportLot(p.data()));
        fereastra->exec();
    };
}

void InregistreazaCopiereArhiva(QWidget* parinte, std::function<bool()> salveaza,
                                std::function<void(QWidget*)>& copiazaPeDischeta) {
    const QPointer<QWidget> p(parinte);
    TComenziLunare& comenzi = ConfiguratorLunar().Comenzi;
    comenzi.CopiereDischeta = [salveaza](TConfiguratorLunar&) {
        CopiazaArhivaPeDischeta(BancaDeDate(), salveaza);
    };
    comenzi.CopiereStick = [p, salveaza](TConfiguratorLunar&) {
        CopiazaArhivaPeStick(BancaDeDate(), salveaza, [p] { return AlegeStick(p.data()); });
    };
    copiazaPeDischeta = [salveaza](QWidget*) {
        RuleazaComanda([&] { CopiazaArhivaPeDischeta(BancaDeDate(), salveaza); });
    };
}

void InstaleazaDispozitive() {
    SetDispozitive(DispozitiveSistem());
    InstaleazaDiscLibburn();
}

} // namespace dds
