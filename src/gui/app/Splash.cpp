/*
 * Builds a small frameless window with the program's title and version and holds the caller in it
 * for a while. Asteapta pumps the application's events itself; the click and close handlers only
 * set FInchis, which its loop tests on the next turn. DurataSplashMs works out a waiting time from
 * the environment.
 */
#include "gui/app/Splash.h"

#include "gui/app/Texte.h"
#include "platform/Versiune.h"
#include "qtplatform/TextQt.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFrame>
#include <QLabel>
#include <QScreen>
#include <QThread>
#include <QVBoxLayout>

#include <cstdlib>

namespace dds {

TSplashDDS::TSplashDDS(QWidget* parinte)
    : QWidget(parinte, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("splash"));
    auto* cadru = new QFrame(this);
    cadru->setFrameShape(QFrame::Box);
    auto* titlu = new QLabel(TextQt(kTitluProgram), cadru);
    QFont f = titlu->font();
    f.setPointSizeF(f.pointSizeF() * 1.8);
    f.setBold(true);
    titlu->setFont(f);
    titlu->setAlignment(Qt::AlignCenter);
    auto* versiune =
        new QLabel(QStringLiteral("Ver: ") + QString::fromStdString(VersiuneProgram()), cadru);
    versiune->setObjectName(QStringLiteral("versiune"));
    versiune->setAlignment(Qt::AlignRight);
    auto* interior = new QVBoxLayout(cadru);
    interior->setContentsMargins(40, 40, 40, 12);
    interior->addWidget(titlu);
    interior->addSpacing(30);
    interior->addWidget(versiune);
    auto* exterior = new QVBoxLayout(this);
    exterior->setContentsMargins(0, 0, 0, 0);
    exterior->addWidget(cadru);
    // The size must be settled before the move below, which centres the window by its own
    // rectangle.
    adjustSize();
    if (const QScreen* ecran = QGuiApplication::primaryScreen()) {
        move(ecran->availableGeometry().center() - rect().center());
    }
}

// FInchis is never set back, so a wait after a click shows the window again but returns at once.
void TSplashDDS::Asteapta(bool doarSplash, int durataMs) {
    show();
    raise();
    QElapsedTimer cronometru;
    cronometru.start();
    while (!FInchis && !(cronometru.elapsed() >= durataMs && !doarSplash)) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        if (!isVisible()) {
            FInchis = true; // hidden by someone else: nothing left to click
            break;
        }
        QThread::msleep(10);
    }
}

void TSplashDDS::mousePressEvent(QMouseEvent* e) {
    FInchis = true;
    QWidget::mousePressEvent(e);
}

void TSplashDDS::closeEvent(QCloseEvent* e) {
    FInchis = true;
    QWidget::closeEvent(e);
}

int DurataSplashMs() {
    constexpr int kImplicit = 3000;
    const char* text = std::getenv("DDS_SPLASH_MS");
    if (text == nullptr || *text == 0) {
        return kImplicit;
    }
    char* sfarsit = nullptr;
    // The whole text must be a number from 0 to 600000: "250" gives 250, while "3s" stops at the s
    // and gives 3000, as do negative and overflowing values.
    const long ms = std::strtol(text, &sfarsit, 10);
    if (*sfarsit != 0 || ms < 0 || ms > 600000) {
        return kImplicit;
    }
    return static_cast<int>(ms);
}

} // namespace dds
