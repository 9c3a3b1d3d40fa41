#include "qtplatform/InfatisareQt.h"

#include "qtplatform/TextQt.h"

namespace dds {

QFont FontQt(const TKvoFont& font, int puncte) {
    QFont f(Q(font.Nume));
    f.setPointSize(puncte > 0 ? puncte : font.Marime > 0 ? font.Marime : 1);
    f.setBold(font.Aldin);
    f.setItalic(font.Cursiv);
    return f;
}

Qt::Alignment AliniereQt(TKvoAliniere aliniere) {
    switch (aliniere) {
    case TKvoAliniere::taCentru:
        return Qt::AlignHCenter;
    case TKvoAliniere::taDreapta:
        return Qt::AlignRight;
    case TKvoAliniere::taStanga:
        break;
    }
    return Qt::AlignLeft;
}

} // namespace dds
