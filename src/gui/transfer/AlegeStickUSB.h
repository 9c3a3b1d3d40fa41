#pragma once
// The stick chooser "Alege STICK-ul USB pe care se va efectua copia de siguranta": the sticks
// plugged in now, refreshed every second while the window is open.

#include "transfer/StickuriUSB.h"

#include <QDialog>

#include <string>

class QLabel;
class QListWidget;
class QPushButton;
class QTimer;

namespace dds {

class TAlegeStickUSB : public QDialog {
    Q_OBJECT
public:
    // The sticks are those of `dispozitive`, which must outlive the window.
    explicit TAlegeStickUSB(Drives& dispozitive, QWidget* parinte = nullptr);

    // The chosen stick's root after OK; empty otherwise.
    std::string CaleStick;

    QListWidget* Lista() const { return FLista; }
    QPushButton* ButonActualizeaza() const { return FActualizeaza; }
    QPushButton* ButonOk() const { return FOk; }
    QPushButton* ButonRenunt() const { return FRenunt; }
    QTimer* Cronometru() const { return FCronometru; }
    // Under the list: that no stick is plugged in, or why "Ok" did not close the window.
    QLabel* Stare() const { return FStare; }

public slots:
    // Discovers the sticks; the shown list changes only when they changed.
    void Actualizeaza();
    void Ok();

protected:
    void showEvent(QShowEvent* event) override;
    void done(int rezultat) override;

private:
    Drives& FDispozitive;
    TListaAlegereStick FAlegere;
    QListWidget* FLista;
    QPushButton* FActualizeaza;
    QPushButton* FOk;
    QPushButton* FRenunt;
    QTimer* FCronometru;
    QLabel* FStare;
};

inline constexpr const char* kNiciUnStick = "Nu am gasit nici un stick USB";
inline constexpr const char* kAlegetiStickul =
    "Alegeti din lista stick-ul USB pe care se va face copia, apoi apasati butonul OK";

// Shows the chooser of the sticks of `dispozitive` modally; the chosen stick's root, or empty on
// Cancel.
std::string AlegeStick(Drives& dispozitive, QWidget* parinte);

} // namespace dds
