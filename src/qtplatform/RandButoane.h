#pragma once
// The row of buttons at the bottom of a window: pushed to the right, in the order given.
// Header-only, for the programs that link Qt's widgets.

#include <QHBoxLayout>
#include <QPushButton>

#include <initializer_list>

namespace dds {

inline QHBoxLayout* RandButoane(std::initializer_list<QPushButton*> butoane) {
    auto* rand = new QHBoxLayout;
    rand->addStretch();
    for (QPushButton* b : butoane) {
        rand->addWidget(b);
    }
    return rand;
}

} // namespace dds
