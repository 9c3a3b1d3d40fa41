#pragma once
// Where the main window opens: on the monitor under the mouse pointer. A monitor at least 1200
// pixels high and at least as wide as high keeps the window's designed size, centred in the work
// area; on any other monitor the window takes the work area less 30 pixels in each direction,
// centred, and is shown maximised.

#include <QRect>
#include <QSize>

class QWidget;

namespace dds {

struct TPlasare {
    QRect Geometrie;
    bool Maximizat = false;
};

// monitor: the monitor's whole area; zonaLucru: its work area (without the task bars).
TPlasare CalculeazaPlasare(const QRect& monitor, const QRect& zonaLucru, const QSize& proiectat);

// Sizes and places the window on the monitor under the mouse pointer; true when it is to be shown
// maximised.
bool PlaseazaFereastra(QWidget& fereastra, const QSize& proiectat);

} // namespace dds
