#pragma once
// The file-transfer window "Transferă fişiere": the destination names of a transfer list and the
// ways to take the files off the computer: a floppy disk, a USB stick, a CD or DVD, a folder. The
// e-mail and help buttons are shown disabled.

#include <QDialog>
#include <QString>

#include <functional>
#include <string>

class QLabel;
class QListWidget;
class QPushButton;

namespace dds {

class TListaFisiereDeTransferat;
class TServicii;

class TCopiazaFisierePe : public QDialog {
    Q_OBJECT
public:
    // The list and the services (the dialog, the drives, the disc recorders) stay the caller's
    // and must outlive the window.
    TCopiazaFisierePe(const TListaFisiereDeTransferat& fisiere, const TServicii& servicii,
                      QWidget* parinte = nullptr);

    // Asks the user for the folder to save into; an empty text means Cancel. By default the
    // system's folder chooser, in which folders can be created and deleted.
    std::function<QString(QWidget* parinte)> AlegeDosar;
    // The stick chooser: the chosen stick's root, empty on Cancel.
    std::function<std::string(QWidget* parinte)> AlegeStick;

    const TListaFisiereDeTransferat& Fisiere;
    const TServicii& Servicii;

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
    // "Copiază pe dischetă": the floppy copy of every file under its destination name; the
    // window closes with OK after the copy succeeded.
    void CopiazaPeDischeta();
    // "Copiază pe stick USB": every file copied to the chosen stick, then a message and OK.
    void CopiazaPeStick();
    // "Copiază pe CD": the CD/DVD window; when it closes with OK, so does this one.
    void CopiazaPeCD();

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
void StartExport(const TListaFisiereDeTransferat& fisiere, const TServicii& servicii,
                 QWidget* owner, const QString& rezumat = {});

} // namespace dds
