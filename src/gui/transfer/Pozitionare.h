#pragma once
// Where the transfer windows open: centred in the work area of the monitor that holds the mouse
// pointer, never starting left of or above that work area.

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace dds {

// The top-left corner of a window of this size centred in the work area, moved right or down
// where it would start left of or above it (a window larger than the area starts at its corner).
QPoint PozitieCentrata(const QSize& fereastra, const QRect& zonaDeLucru);

// Moves the window to that place in the work area of the monitor under the mouse pointer (the
// primary monitor when no monitor holds it).
void CentreazaSubMouse(QWidget& fereastra);

} // namespace dds
