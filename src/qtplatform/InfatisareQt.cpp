/*
 * Stateless conversions from the grid's colour, font and alignment values to new Qt ones.
 */
#include "qtplatform/InfatisareQt.h"

#include "qtplatform/TextQt.h"

namespace dds {

QColor CuloareQt(TCuloare culoare, const QColor& faraCuloare) {
    if (culoare == kFaraCuloare) {
        return faraCuloare;
    }
    // Red is the lowest byte: 0x00FF8000 gives red 0, green 128, blue 255.
    return QColor(static_cast<int>(culoare & 0xFF), static_cast<int>((culoare >> 8) & 0xFF),
                  static_cast<int>((culoare >> 16) & 0xFF));
}

QFont FontQt(const TKvoFont& font, int puncte) {
    QFont f(Q(font.Nume));
    // Qt rejects point sizes of zero or less, so 1 is the last resort when both sizes are unset.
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
