#include "gui/app/CautareMeniu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace dds {

QAction* ActiuneDinMeniu(const QMenuBar& bara, const QStringList& cale) {
    QList<QAction*> actiuni = bara.actions();
    QAction* gasita = nullptr;
    for (const QString& element : cale) {
        gasita = nullptr;
        for (QAction* a : actiuni) {
            if (a->text() == element) {
                gasita = a;
                break;
            }
        }
        if (gasita == nullptr) {
            return nullptr;
        }
        actiuni = gasita->menu() != nullptr ? gasita->menu()->actions() : QList<QAction*>{};
    }
    return gasita;
}

} // namespace dds
