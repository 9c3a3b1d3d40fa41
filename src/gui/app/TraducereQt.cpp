#include "gui/app/TraducereQt.h"

#include <QCoreApplication>
#include <QTranslator>

#include <cstddef>

namespace dds {

// The compiled translation, made by the build from traduceri/qt_ro.ts.
extern const unsigned char kTraducereQt[];
extern const std::size_t kTraducereQt_marime;

bool InstaleazaTraducereaQt() {
    // Lives as long as the program: the application keeps only a pointer to it.
    static QTranslator* traducere = [] {
        auto* t = new QTranslator;
        if (!t->load(kTraducereQt, static_cast<int>(kTraducereQt_marime))) {
            delete t;
            return static_cast<QTranslator*>(nullptr);
        }
        return t;
    }();
    return traducere != nullptr && QCoreApplication::installTranslator(traducere);
}

} // namespace dds
