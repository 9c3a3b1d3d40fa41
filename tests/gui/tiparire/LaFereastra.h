#pragma once
// The tests' hand on windows that open with exec(), also one inside another (the format window,
// then the preview, then its print window): every time a window of type D shows, the action runs
// on it; a window the action left open is then closed with reject(), so a test never hangs.

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <functional>
#include <memory>

namespace dds::teste {

template <class D> class LaFereastra {
public:
    explicit LaFereastra(std::function<void(D&)> actiune)
        : FActiune(std::move(actiune)), FTimer(std::make_unique<QTimer>()) {
        FTimer->setInterval(5);
        QObject::connect(FTimer.get(), &QTimer::timeout, [this] { Verifica(); });
        FTimer->start();
    }
    LaFereastra(const LaFereastra&) = delete;
    LaFereastra& operator=(const LaFereastra&) = delete;

    // How many times a window of the type showed.
    int Deschise() const { return FDeschise; }

private:
    void Verifica() {
        if (FInActiune) {
            return; // the action runs a window of its own
        }
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* fereastra = qobject_cast<D*>(w);
            if (fereastra != nullptr && fereastra->isVisible()) {
                ++FDeschise;
                FInActiune = true;
                FActiune(*fereastra);
                FInActiune = false;
                if (fereastra->isVisible()) {
                    fereastra->reject();
                }
                return;
            }
        }
    }

    std::function<void(D&)> FActiune;
    std::unique_ptr<QTimer> FTimer;
    int FDeschise = 0;
    bool FInActiune = false;
};

} // namespace dds::teste
