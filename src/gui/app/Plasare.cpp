/*
 * Computes the window's rectangle from plain monitor data, then applies it to the real screen
 * under the pointer.
 */
#include "gui/app/Plasare.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace dds {

TPlasare CalculeazaPlasare(const QRect& monitor, const QRect& zonaLucru, const QSize& proiectat) {
    constexpr int kInaltimeMare = 1200;
    constexpr int kMargine = 30;
    TPlasare p;
    QSize marime = proiectat;
    // A 1920x1080 monitor with a 1920x1040 work area gives 1890x1010, maximised; a 2560x1440 one
    // keeps the designed size.
    if (monitor.height() < kInaltimeMare || monitor.width() < monitor.height()) {
        marime = QSize(zonaLucru.width() - kMargine, zonaLucru.height() - kMargine);
        p.Maximizat = true;
    }
    p.Geometrie = QRect(QPoint(0, 0), marime);
    p.Geometrie.moveCenter(zonaLucru.center());
    return p;
}

bool PlaseazaFereastra(QWidget& fereastra, const QSize& proiectat) {
    QScreen* ecran = QGuiApplication::screenAt(QCursor::pos());
    if (ecran == nullptr) {
        ecran = QGuiApplication::primaryScreen();
    }
    // With no screen at all there is nothing to centre on, so only the size is set.
    if (ecran == nullptr) {
        fereastra.resize(proiectat);
        return false;
    }
    const TPlasare p = CalculeazaPlasare(ecran->geometry(), ecran->availableGeometry(), proiectat);
    fereastra.setGeometry(p.Geometrie);
    return p.Maximizat;
}

} // namespace dds
