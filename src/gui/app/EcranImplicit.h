#pragma once
// The default screen: a panel with one information text, shown when no table is open (the main
// window's welcome screen and every unit's own default screen).

#include "gui/ecran/EcranDDS.h"

#include <string>

class QLabel;

namespace dds {

class TEcranImplicitDDS : public TEcranDDS {
public:
    explicit TEcranImplicitDDS(QWidget* parinte = nullptr);

    void SetText(const std::string& text);
    const std::string& Text() const { return FText; }

private:
    QLabel* FEticheta;
    std::string FText;
};

} // namespace dds
