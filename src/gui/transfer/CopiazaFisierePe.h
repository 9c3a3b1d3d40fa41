#pragma once
// The file-transfer window "Transferă fişiere": the destination names of a transfer list and the
// ways to take the files off the computer. Only "Salvează într-un folder" and "Exit" act; the
// floppy, USB stick, e-mail and help buttons are shown disabled, and so is the CD/DVD button
// until disc writing exists.

#include <QDialog>
#include <QString>

#include <functional>

class QLabel;
class QListWidget;
class QPushButton;

namespace dds {

class TListaFisiereDeTransferat;

class TCopiazaFisierePe : public QDialog {
    Q_OBJECT
public:
    // The list stays the caller's and must outlive the window.
    explicit TCopiazaFisierePe(const TListaFisiereDeTransferat& fisiere,
                               QWidget* parinte = nullptr);

    // Asks the user for the folder to save into; an empty text means Cancel. By default the
    // system's folder chooser, in which folders can be created and deleted.
    std::function<QString(QWidget* parinte)> AlegeDosar;

    const TListaFisiereDeTransferat& Fisiere;

    // A line above the list that says what made the files (the export's outcome); none when
    // empty.
    void SetRezumat(const QString& text);
    QLabel* Rezumat() const { return FRezumat; }

    QListWidget* Lista() const { return FLista; }
    QPushButton* ButonDischeta() const { return FDischeta; }
    QPushButton* ButonStick() const { return FStick; }
    QPushButton* ButonCD() const { return FCD; }
    QPushButton* ButonFolder() const { return FFolder; }
    QPushButton* ButonEMail() const { return FEMail; }
    QPushButton* ButonAjutor() const { return FAjutor; }
    QPushButton* ButonExit() const { return FExit; }

public slots:
    // "Salvează într-un folder": every file copied into the chosen folder under its destination
    // name, a message that says where they went, then the window closes with OK. A failure is
    // shown and the window stays open.
    void SalveazaInFolder();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void UmpleLista();

    QLabel* FRezumat;
    QListWidget* FLista;
    QPushButton* FDischeta;
    QPushButton* FStick;
    QPushButton* FCD;
    QPushButton* FFolder;
    QPushButton* FEMail;
    QPushButton* FAjutor;
    QPushButton* FExit;
};

// Shows the transfer window modally for the list and returns when it closes; the list stays the
// caller's. `rezumat`, when given, is shown above the list.
void StartExport(const TListaFisiereDeTransferat& fisiere, QWidget* owner,
                 const QString& rezumat = {});

} // namespace dds
