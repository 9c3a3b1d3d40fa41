#include "gui/ecran/Comun.h"

#include "platform/Dialog.h"

namespace dds {

int IndexLinie(const TKvoVirtualGridLine& linie) {
    return dynamic_cast<const TLinieIndex&>(linie).Index;
}

bool FundalSelectie(const TKvoVirtualGrid& grila, int col, TCuloare fundal) {
    for (int n = 1; n <= 10; ++n) {
        const TKvoStilCelula& stil = grila.Coloana(col).Stil(n);
        if ((n == 1 || stil.Activ) && stil.FundalSelectat == fundal && stil.Fundal != fundal) {
            return true;
        }
    }
    return false;
}

QString TextQt(const std::string& text) {
    QString t = QString::fromStdString(text);
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QStringLiteral("\n\r"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t;
}

void RuleazaComanda(const std::function<void()>& comanda) {
    try {
        comanda();
    } catch (const std::exception& e) {
        Dialog().Arata(e.what(), TTipMesaj::Eroare);
    }
}

void TiparesteGrila(TKvoVirtualGrid& grila) {
    if (!ImprimantaGrilaInregistrata()) {
        Dialog().Arata(kComandaIndisponibila, TTipMesaj::Informatie);
        return;
    }
    grila.PrintGrid(false);
}

} // namespace dds
