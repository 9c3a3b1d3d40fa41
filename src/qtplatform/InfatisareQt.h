#pragma once
// The looks of the grid as Qt takes them: a colour as a QColor, a grid font as a QFont, an
// alignment as Qt's flags. The grid view paints with them, the report draws and measures with them.

#include "ecran/Grila.h"

#include <QColor>
#include <QFont>

namespace dds {

// The Qt colour of a 00BBGGRR colour; kFaraCuloare ("not set") gives `faraCuloare`, which each
// caller chooses: the grid view its own colours (an invalid QColor), the printed page white.
QColor CuloareQt(TCuloare culoare, const QColor& faraCuloare);

// The Qt font of a grid font at `puncte` points (the font's own size when 0; at least 1 point).
QFont FontQt(const TKvoFont& font, int puncte = 0);

// The horizontal alignment in Qt's flags.
Qt::Alignment AliniereQt(TKvoAliniere aliniere);

} // namespace dds
