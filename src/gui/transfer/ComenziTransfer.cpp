#include "gui/transfer/ComenziTransfer.h"

#include "engine/BancaDeDate.h"
#include "engine/Setari.h"
#include "gui/transfer/ExportInLotDBF.h"
#include "monthly/ConfiguratorLunar.h"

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

} // namespace dds
