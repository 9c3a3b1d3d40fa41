#pragma once
// Base of the screens shown in the main window's screen area: the default (welcome) screens and
// the table screens. Exactly one screen is visible at a time; a screen that is neither permanent
// nor visible waits in the main window's cache for a few displays before it is destroyed.

#include <QWidget>

namespace dds {

class TUnitate;

class TEcranDDS : public QWidget {
public:
    explicit TEcranDDS(QWidget* parinte = nullptr) : QWidget(parinte) {}

    // Drops the screen's links to data cells; a table screen overrides it.
    virtual void StergeLegaturi() {}

    TUnitate* OwnerUnit = nullptr; // the unit whose data the screen shows
    bool Permanent = false;        // never put into the cache
    int Generatia = 0;             // displays left before a cached screen is destroyed
};

} // namespace dds
