#pragma once
// The GUI application that the fonts and the PDF writer need, made without a display for the
// commands that print.

#include "platform/Mediu.h"

#include <QGuiApplication>

#include <cstdlib>
#include <iostream>
#include <memory>

namespace dds::cli {

// Qt's own notes (a missing runtime folder, a refused file) are not the program's messages: the
// failure itself reaches standard error as the program's Romanian message.
inline void FaraMesajeQt(QtMsgType tip, const QMessageLogContext&, const QString& mesaj) {
    if (tip == QtFatalMsg) {
        std::cerr << mesaj.toStdString() << "\n";
        std::abort();
    }
}

// The fonts and the PDF writer need a GUI application; the command line has no display.
class TAplicatieFaraEcran {
public:
    TAplicatieFaraEcran() {
        if (QGuiApplication::instance()) {
            return;
        }
        qInstallMessageHandler(FaraMesajeQt);
        if (!CitesteVariabilaMediu("QT_QPA_PLATFORM")) {
            PuneVariabilaMediu("QT_QPA_PLATFORM", "offscreen");
        }
        FAplicatie = std::make_unique<QGuiApplication>(FArgc, FArgv);
    }

private:
    char FNume[8] = "dds-cli";
    char* FArgv[2] = {FNume, nullptr};
    int FArgc = 1;
    std::unique_ptr<QGuiApplication> FAplicatie;
};

} // namespace dds::cli
