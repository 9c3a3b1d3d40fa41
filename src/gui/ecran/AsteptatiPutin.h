#pragma once
// The shared wait window of long operations ("Va rugam asteptati putin,"): a message line, a
// progress line and a "Renunt" button shown on request. It is the core's progress display
// (Incepe shows it, Mesaj writes the progress line, Termina hides it). While it is shown the
// other windows of the program are disabled and the pointer is the hourglass.

#include "platform/Progres.h"

#include <QDialog>
#include <QPointer>

#include <string>
#include <vector>

class QLabel;
class QPushButton;

namespace dds {

class TServicii;

class TAsteptatiPutin : public QDialog, public IProgres {
    Q_OBJECT
public:
    explicit TAsteptatiPutin(QWidget* parinte = nullptr);
    ~TAsteptatiPutin() override;

    // Hides "Renunt" (leaving it enabled), shows the hourglass, writes the message, disables the
    // other windows, shows itself and lets the program run for 5 ticks of 100 ms so the window is
    // drawn; then the progress line reads "[ progres ]".
    void Arata(const std::string& mesaj);
    // Writes the progress line and lets the program run briefly (at least twice, at least 5 ms).
    void Info(const std::string& text);
    // Enables the other windows again, hides itself and restores the pointer. Harmless when not
    // shown.
    void Ascunde();
    // Shows "Renunt" enabled; a click on it disables it.
    void AfiseazaRenunt();
    // The user asked to stop: "Renunt" is shown and disabled.
    bool AmRenuntat() const;

    // An operation shown inside another (the saves of a removal) writes its title in the window
    // already shown, without waiting for it to be drawn again, and leaves it shown.
    void Incepe(const std::string& titlu) override;
    void Mesaj(const std::string& text) override { Info(text); }
    void Termina() override;

    QLabel* LinieMesaj() const { return FMesaj; }
    QLabel* LinieProgres() const { return FProgres; }
    QPushButton* ButonRenunt() const { return FRenunt; }

    // Ticks of 100 ms run by Arata (5; tests may lower it).
    int TicuriArata = 5;

private:
    QLabel* FMesaj = nullptr;
    QLabel* FProgres = nullptr;
    QPushButton* FRenunt = nullptr;
    std::vector<QPointer<QWidget>> FDezactivate; // the windows Arata disabled
    bool FCursorSchimbat = false;
    int FDeschise = 0; // operations begun and not ended
};

// Makes a new wait window the progress display of the services; it lives as long as they hold it
// (a QApplication must exist until then).
TAsteptatiPutin& FolosesteAsteptatiPutin(TServicii& servicii);

} // namespace dds
