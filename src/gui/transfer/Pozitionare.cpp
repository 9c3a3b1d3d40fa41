/*
 * Centring is plain arithmetic on sizes, kept apart from the code that finds the screen and moves
 * the window.
 */
#include "gui/transfer/Pozitionare.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace dds {

QPoint PozitieCentrata(const QSize& fereastra, const QRect& zonaDeLucru) {
    const int x = zonaDeLucru.left() + (zonaDeLucru.width() - fereastra.width()) / 2;
    const int y = zonaDeLucru.top() + (zonaDeLucru.height() - fereastra.height()) / 2;
    // When the window is larger than the area, the half-difference is negative: 1200 in 1000 gives
    // -100, raised here to the area's edge.
    return {std::max(x, zonaDeLucru.left()), std::max(y, zonaDeLucru.top())};
}

void CentreazaSubMouse(QWidget& fereastra) {
    QScreen* ecran = QGuiApplication::screenAt(QCursor::pos());
    if (ecran == nullptr) {
        ecran = QGuiApplication::primaryScreen();
    }
    if (ecran == nullptr) {
        return;
    }
    fereastra.move(PozitieCentrata(fereastra.frameGeometry().size(), ecran->availableGeometry()));
}

} // namespace dds
