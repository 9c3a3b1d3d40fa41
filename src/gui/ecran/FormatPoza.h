#pragma once
// The question of the print commands of a screen that can also be printed as its picture
// ("Format \"poza\""): the ordinary table, the picture, or nothing.

#include <QDialog>

class QPushButton;

namespace dds {

class TFormatPozaDlg : public QDialog {
    Q_OBJECT
public:
    // The results: "Renunt" (or closing the window) is QDialog::Rejected.
    static constexpr int kFormatTabel = 1;
    static constexpr int kFormatPoza = 2;

    explicit TFormatPozaDlg(QWidget* parinte = nullptr);

    QPushButton* ButonTabel() const { return FTabel; }
    QPushButton* ButonPoza() const { return FPoza; }
    QPushButton* ButonRenunt() const { return FRenunt; }

private:
    QPushButton* FTabel = nullptr;
    QPushButton* FPoza = nullptr;
    QPushButton* FRenunt = nullptr;
};

} // namespace dds
