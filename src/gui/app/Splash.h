#pragma once
// The splash window shown while the program starts: the program's title and "Ver: " with its
// version. It stays at least DurataSplashMs() or until clicked; with "splashonly" only a click (or
// closing it) ends it.

#include <QWidget>

namespace dds {

class TSplashDDS : public QWidget {
public:
    explicit TSplashDDS(QWidget* parinte = nullptr);

    // Shows the splash and waits in steps of 10 ms, processing window messages, until it was
    // clicked or closed, or (unless doarSplash) the duration has passed.
    void Asteapta(bool doarSplash, int durataMs);

    // Clicked or closed by the user.
    bool Inchis() const { return FInchis; }

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    bool FInchis = false;
};

// How long the splash stays at least: 3000 ms, or the environment variable DDS_SPLASH_MS (a whole
// number of milliseconds, 0 or more) when it is set; tests and scripted starts use 0.
int DurataSplashMs();

} // namespace dds
