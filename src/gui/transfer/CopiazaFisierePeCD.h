#pragma once
// The CD/DVD window "Copiaza pe CD sau DVD": the recorder choice, the medium in it (checked every
// second), and the writer that burns the transfer list on its own thread. The writer speaks to
// the window only through calls queued on the user-interface thread; the window refuses to close
// while it runs.

#include "transfer/ScriereDisc.h"

#include <QDialog>
#include <QThread>

#include <memory>
#include <string>
#include <utility>
#include <vector>

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;
class QTimer;

namespace dds {

// Said once a disc has been written, before the window closes.
inline constexpr const char* kDiscScris =
    "Datele au fost scrise pe disc. Puteti scoate discul din unitatea optica.";

class TListaFisiereDeTransferat;
class TServicii;
class TCopiazaFisierePe_CD;

// Burns the window's list on the recorder of DeviceID with its own disc objects.
class TBackgroundWriterThread : public QThread {
    Q_OBJECT
public:
    TBackgroundWriterThread(TCopiazaFisierePe_CD* cd, std::string deviceId);
    TCopiazaFisierePe_CD* CD;
    std::string DeviceID;

protected:
    void run() override;
};

class TCopiazaFisierePe_CD : public QDialog {
    Q_OBJECT
public:
    // The list and the services (the dialog and the disc recorders) stay the caller's and must
    // outlive the window.
    TCopiazaFisierePe_CD(const TListaFisiereDeTransferat& fisiere, const TServicii& servicii,
                         QWidget* parinte = nullptr);
    ~TCopiazaFisierePe_CD() override;

    const TListaFisiereDeTransferat& Fisiere;
    const TServicii& Servicii;
    std::vector<std::string> DeviceIDS;
    TVerificareMedia Media;
    bool ScriuDateAcum = false;
    bool AmScrisCuSucces = false;

    QComboBox* Inregistratoare() const { return FInregistratoare; }
    QPushButton* ButonScrie() const { return FScrie; }
    // "Inchide": closes the window (not while a disc is being written).
    QPushButton* ButonInchide() const { return FInchide; }
    QStackedWidget* Pagini() const { return FPagini; }
    QLabel* EtichetaNumeMedia() const { return FNumeMedia; }
    QLabel* EtichetaStare() const { return FStare; }
    QPlainTextEdit* Jurnal() const { return FJurnal; }
    QTimer* Cronometru() const { return FCronometru; }
    TBackgroundWriterThread* Scriitor() const { return FScriitor.get(); }

public slots:
    void VerificaMedia();
    // "Scrie datele pe disc".
    void Scrie();
    void Temporizare();

    // Hand-overs of the writer, run on the user-interface thread.
    void AdaugaInJurnal(const QString& linie);
    void ScriereReusita();
    void ScriereEsuata(const QString& mesaj);
    void ScriereTerminata();
    // Refused while the writer runs, as every other way of closing the window.
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    std::unique_ptr<IMasterDisc> FMaster;
    std::vector<std::pair<QWidget*, bool>> ListaCtrlDezactivate;
    QComboBox* FInregistratoare;
    QPushButton* FScrie;
    QPushButton* FInchide = nullptr;
    QStackedWidget* FPagini;
    QLabel* FNumeMedia;
    QLabel* FStare;
    QPlainTextEdit* FJurnal;
    QTimer* FCronometru;
    std::unique_ptr<TBackgroundWriterThread> FScriitor;
};

} // namespace dds
