#pragma once
// What the screenshot programs share: a dialog that nobody answers, a wait that lets the window
// draw, and the saving of the window.

#include "gui/app/QuorinDDSMain.h"
#include "monthly/Document.h"
#include "platform/Dialog.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <iostream>
#include <string>

namespace dds::captura {

// Nobody answers during a screenshot: whatever the program says goes to standard error and every
// question is answered "Nu".
class DialogConsola : public IDialog {
public:
    TRaspuns Intreaba(const std::string& text, TButoane, TTipMesaj) override {
        std::cerr << text << '\n';
        return TRaspuns::Nu;
    }
    void Arata(const std::string& text, TTipMesaj) override {
        std::cerr << text << '\n';
        ++Mesaje;
    }
    int Mesaje = 0;
};

inline void Asteapta(int milisecunde) {
    QElapsedTimer ceas;
    ceas.start();
    while (ceas.elapsed() < milisecunde) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
}

// Lets the shown screen draw, then saves the window as a PNG; 1 when the program said something
// (a failure) or the file cannot be written. The document is left unmodified, so that closing
// writes nothing.
inline int Salveaza(TQuorinDDSMain& fereastra, const DialogConsola& dialog, const char* fisier) {
    Asteapta(800);
    if (dialog.Mesaje > 0) {
        return 1;
    }
    if (!fereastra.grab().save(QString::fromUtf8(fisier), "PNG")) {
        std::cerr << "cannot write " << fisier << '\n';
        return 1;
    }
    fereastra.Document().Banca().SetModificat(false);
    return 0;
}

} // namespace dds::captura
