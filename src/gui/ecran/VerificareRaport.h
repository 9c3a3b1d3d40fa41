#pragma once
// The window "Verifica raportul": the findings of the report checks, one a row, errors first in
// colour; a row opened (double click, Enter, "Du-ma la celula") takes the user to its cell.

#include "monthly/Verificari.h"

#include <QDialog>

#include <functional>
#include <vector>

class QLabel;
class QPushButton;
class QTableWidget;

namespace dds {

class IDialog;

class TVerificareRaportDlg : public QDialog {
    Q_OBJECT
public:
    // `duLaCelula` shows the cell of a finding; its errors are shown through `dialog`, which
    // outlives the window.
    TVerificareRaportDlg(IDialog& dialog, std::vector<TConstatare> constatari, Luna luna,
                         std::function<void(const TConstatare&)> duLaCelula,
                         QWidget* parinte = nullptr);

    const std::vector<TConstatare>& Constatari() const { return FConstatari; }
    QTableWidget* Tabel() const { return FTabel; }
    QLabel* Rezumat() const { return FRezumat; }
    QPushButton* ButonDuMa() const { return FDuMa; }
    QPushButton* ButonInchide() const { return FInchide; }

    // Takes the user to the cell of the finding in row `rand`.
    void DuLaRand(int rand);

protected:
    bool eventFilter(QObject* obiect, QEvent* eveniment) override;

private:
    IDialog& FDialog;
    std::vector<TConstatare> FConstatari;
    std::function<void(const TConstatare&)> FDuLaCelula;
    QTableWidget* FTabel = nullptr;
    QLabel* FRezumat = nullptr;
    QPushButton* FDuMa = nullptr;
    QPushButton* FInchide = nullptr;
};

// The summary line of the window: "Luna Martie: 2 erori, 1 avertisment", or that nothing was
// found.
std::string RezumatConstatari(const std::vector<TConstatare>& constatari, Luna luna);

} // namespace dds
