#pragma once
// Pieces the windows of this folder share: text conversion, the "Ok" / "Renunt" row and the
// percentage fields of the split-rule windows.

#include "engine/OperatiiUnitate.h"
#include "qtplatform/TextQt.h"

#include <QString>
#include <QWidget>

#include <cstdint>
#include <string>
#include <string_view>

class QBoxLayout;
class QDialog;
class QLineEdit;
class QPushButton;

namespace dds {

// The "Ok" / "Renunt" row at the bottom of a dialog: "Renunt" rejects it, "Ok" is the default
// button and is connected by the caller.
struct TButoaneOkRenunt {
    QPushButton* Ok = nullptr;
    QPushButton* Renunt = nullptr;
};
TButoaneOkRenunt AdaugaButoaneOkRenunt(QDialog& dialog, QBoxLayout& layout);

// The name typed in `camp`, trimmed; an empty one fails with kDenumireUnitateGoala.
std::string DenumireUnitate(const QLineEdit& camp);

// "% Functionari publici:" and "% Personal contractual:" with two decimals, and under
// "% Alte categorii:" the fixed text "Calculat prin diferenta".
class TPanouProcente : public QWidget {
public:
    explicit TPanouProcente(QWidget* parinte = nullptr);

    void Arata(std::int32_t procent1, std::int32_t procent2);
    // The two fields in hundredths; a text that is not a percentage fails with its message.
    std::int32_t Procent1() const;
    std::int32_t Procent2() const;

    QLineEdit* Camp1() const { return FCamp1; }
    QLineEdit* Camp2() const { return FCamp2; }

private:
    QLineEdit* FCamp1;
    QLineEdit* FCamp2;
};

} // namespace dds
