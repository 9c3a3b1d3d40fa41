/*
 * Matches menu captions by their visible text and gives the entries of a menu level their Alt
 * letters. CuAcceleratori marks the texts, CaptieFaraAccelerator undoes the marks, and
 * ActiuneDinMeniu walks from the bar down one menu per path element, comparing what CaptieActiune
 * returns.
 */
#include "gui/app/CautareMeniu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QVariant>

namespace dds {

QString CaptieFaraAccelerator(const QString& text) {
    QString curat;
    curat.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // An "&" at the very end has no letter to mark and is kept, so "R&" stays "R&".
        if (text[i] == QLatin1Char('&') && i + 1 < text.size()) {
            ++i; // "&x" shows x, "&&" shows "&"
        }
        curat += text[i];
    }
    return curat;
}

QStringList CuAcceleratori(const QStringList& captii) {
    // A caption with an "&" of its own is shown as it is; its marked letter is taken.
    QString folosite;
    for (const QString& c : captii) {
        for (qsizetype i = 0; i + 1 < c.size(); ++i) {
            if (c[i] == QLatin1Char('&')) {
                if (c[i + 1] != QLatin1Char('&')) {
                    folosite += c[i + 1].toLower();
                }
                ++i;
            }
        }
    }
    // The letters marked by hand were collected first, so an automatic one does not repeat them
    // even when the marked caption comes later. "Nou", "Nota", "Non" give "&Nou", "N&ota" and a
    // plain "Non", whose letters are both taken.
    QStringList texte;
    for (const QString& c : captii) {
        QString text = c;
        if (!c.contains(QLatin1Char('&'))) {
            for (qsizetype i = 0; i < text.size(); ++i) {
                const QChar litera = text[i].toLower();
                if (text[i].isLetter() && !folosite.contains(litera)) {
                    folosite += litera;
                    text.insert(i, QLatin1Char('&'));
                    break;
                }
            }
        }
        texte << text;
    }
    return texte;
}

QString TextCuDenumire(const QString& caption, const QString& denumire) {
    if (denumire.isEmpty()) {
        return caption;
    }
    QString nume = denumire;
    nume.replace(QLatin1Char('&'), QStringLiteral("&&"));
    return caption + QStringLiteral(" - ") + nume;
}

QString CaptieActiune(const QAction& actiune) {
    const QVariant captie = actiune.property(kProprietateCaptie);
    return CaptieFaraAccelerator(captie.isValid() ? captie.toString() : actiune.text());
}

QAction* ActiuneDinMeniu(const QMenuBar& bara, const QStringList& cale) {
    QList<QAction*> actiuni = bara.actions();
    QAction* gasita = nullptr;
    for (const QString& element : cale) {
        gasita = nullptr;
        for (QAction* a : actiuni) {
            if (CaptieActiune(*a) == element) {
                gasita = a;
                break;
            }
        }
        if (gasita == nullptr) {
            return nullptr;
        }
        // An entry without a sub-menu leaves an empty list, so a path that goes on past it ends in
        // null.
        actiuni = gasita->menu() != nullptr ? gasita->menu()->actions() : QList<QAction*>{};
    }
    return gasita;
}

} // namespace dds
