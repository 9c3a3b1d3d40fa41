#pragma once
// The looks of the grid as Qt takes them: a grid font as a QFont, an alignment as Qt's flags. The
// grid view paints with them, the report draws and measures with them.

#include "ecran/Grila.h"

#include <QFont>

namespace dds {

// The Qt font of a grid font at `puncte` points (the font's own size when 0; at least 1 point).
QFont FontQt(const TKvoFont& font, int puncte = 0);

// The horizontal alignment in Qt's flags.
Qt::Alignment AliniereQt(TKvoAliniere aliniere);

} // namespace dds
