#pragma once
// The formula information window ("Informatii formula") of one cell: its value and what it is
// made of, one row per text, cell or sum term; input cells may be edited here. "Explicatii" opens
// the same window for the selected row's cell, with "Inapoi" to come back.

#include "ecran/Explicatie.h"

#include <QDialog>

#include <functional>
#include <vector>

class QLabel;
class QPushButton;

namespace dds {

class IDialog;
class TGrilaWidget;

class TInformatiiFormula : public QDialog {
    Q_OBJECT
public:
    // The result of a window closed with "Inapoi".
    static constexpr int kInapoi = 2;

    // Reads the rows of the cell (errors of the breakdown leave the constructor). laEditare runs
    // after every value written from this window or one opened from it. The window and those it
    // opens speak to the user through `dialog`, which outlives them.
    TInformatiiFormula(IDialog& dialog, PCelula celula, bool cuInapoi,
                       std::function<void()> laEditare, QWidget* parinte = nullptr);

    const std::vector<TRandExplicatie>& Randuri() const { return FRanduri; }
    TGrilaWidget* Grila() const { return FGrila; }
    QLabel* Rezultat() const { return FRezultat; }
    QPushButton* ButonExplicatii() const { return FExplicatii; }
    QPushButton* ButonInapoi() const { return FInapoi; }
    QPushButton* ButonOk() const { return FOk; }
    // Runs a value written from this window (or one opened from it) as a step of the document's
    // undo history; empty: the value is written as it is.
    std::function<void(const std::function<void()>&)> PasDeAnulare;

    // The window opened by "Explicatii" while it is open, or null.
    TInformatiiFormula* Urmatoarea() const { return FUrmatoarea; }

    // "Explicatii": the explanation of the selected row's cell in a new window, this one hidden
    // meanwhile; without a selected row with a cell, "Va rog selectati o formula".
    void Explicatii();

private:
    void ActualizeazaRezultat();

    IDialog& FDialog;
    PCelula FCelula;
    std::vector<TRandExplicatie> FRanduri;
    std::function<void()> FLaEditare;
    TGrilaWidget* FGrila = nullptr;
    QLabel* FRezultat = nullptr;
    QPushButton* FExplicatii = nullptr;
    QPushButton* FInapoi = nullptr;
    QPushButton* FOk = nullptr;
    TInformatiiFormula* FUrmatoarea = nullptr;
};

} // namespace dds
