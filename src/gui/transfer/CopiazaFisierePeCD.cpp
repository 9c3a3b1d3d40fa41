/*
 * Burns a list of files to a CD or DVD while the window stays responsive. A timer checks the
 * chosen recorder's disc each second and enables the write button when the disc can be written.
 * Scrie locks the controls and starts a writer thread, which sends log lines and the outcome back
 * to the window's own thread. ScriuDateAcum and AmScrisCuSucces are changed on that thread alone,
 * so they need no lock. The first stops disc checks and closing during a write; the second lets
 * the timer close the window after a success.
 */
#include "gui/transfer/CopiazaFisierePeCD.h"

#include "gui/transfer/Pozitionare.h"
#include "platform/Servicii.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace dds {

namespace {

QLabel* Text(const char* text, QWidget* parinte) {
    auto* l = new QLabel(QString::fromUtf8(text), parinte);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    return l;
}

} // namespace

// ---- TBackgroundWriterThread ----

TBackgroundWriterThread::TBackgroundWriterThread(TCopiazaFisierePe_CD* cd, std::string deviceId)
    : CD(cd), DeviceID(std::move(deviceId)) {}

// Makes its own disc master on this thread instead of sharing the window's FMaster. Success and
// failure are handed over with blocking calls, and ScriereTerminata follows in both cases, so the
// controls are unlocked after the outcome has been dealt with.
void TBackgroundWriterThread::run() {
    TCopiazaFisierePe_CD* cd = CD;
    try {
        const auto master = cd->Servicii.CreeazaMasterDisc();
        ScrieDisc(*master, DeviceID, cd->Fisiere, [cd](const std::string& mesaj) {
            // The text is converted and captured by value, because the queued call runs after this
            // callback may have returned. Log lines do not hold up the burning, and they arrive in
            // order, ahead of the outcome.
            const QString linie = QString::fromStdString(LinieJurnal(mesaj));
            QMetaObject::invokeMethod(
                cd, [cd, linie] { cd->AdaugaInJurnal(linie); }, Qt::QueuedConnection);
        });
        QMetaObject::invokeMethod(cd, &TCopiazaFisierePe_CD::ScriereReusita,
                                  Qt::BlockingQueuedConnection);
    } catch (const std::exception& e) {
        // Only a copy of the text crosses over; the thread then waits until ScriereEsuata returns.
        const QString mesaj = QString::fromStdString(MesajEsecScriere(e));
        QMetaObject::invokeMethod(
            cd, [cd, mesaj] { cd->ScriereEsuata(mesaj); }, Qt::BlockingQueuedConnection);
    }
    QMetaObject::invokeMethod(cd, &TCopiazaFisierePe_CD::ScriereTerminata,
                              Qt::BlockingQueuedConnection);
}

// ---- TCopiazaFisierePe_CD ----

TCopiazaFisierePe_CD::TCopiazaFisierePe_CD(const TListaFisiereDeTransferat& fisiere,
                                           const TServicii& servicii, QWidget* parinte)
    : QDialog(parinte), Fisiere(fisiere), Servicii(servicii), FInregistratoare(new QComboBox(this)),
      FScrie(new QPushButton(QStringLiteral("Scrie datele pe disc"), this)),
      FPagini(new QStackedWidget(this)), FNumeMedia(new QLabel(this)), FStare(new QLabel(this)),
      FJurnal(new QPlainTextEdit(this)), FCronometru(new QTimer(this)) {
    setWindowTitle(QStringLiteral("Copiaza pe CD sau DVD"));
    setModal(true);
    // Wide enough for the recorder's name and the longest state text on one or two lines.
    setMinimumSize(640, 360);
    resize(680, 380);

    auto* tot = new QVBoxLayout(this);
    tot->addWidget(Text("Scriu CD sau DVD folosind unitatea optica:", this));
    auto* sus = new QHBoxLayout;
    sus->addWidget(FInregistratoare, 1);
    sus->addWidget(FScrie);
    tot->addLayout(sus);
    tot->addWidget(FPagini, 1);
    FInchide = new QPushButton(QStringLiteral("Inchide"), this);
    FInchide->setAutoDefault(false);
    // Goes through this class's reject, which refuses while a disc is being written.
    connect(FInchide, &QPushButton::clicked, this, &TCopiazaFisierePe_CD::reject);
    auto* jos = new QHBoxLayout;
    jos->addStretch(1);
    jos->addWidget(FInchide);
    tot->addLayout(jos);
    // The button keeps its whole caption; a long recorder name is what gets cut.
    FInregistratoare->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    FInregistratoare->setMinimumContentsLength(24);
    FScrie->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    FScrie->setMinimumWidth(FScrie->sizeHint().width() + 16);
    FScrie->setAutoDefault(false);
    FScrie->setEnabled(false);

    // The order of the pages is a contract with setCurrentIndex: 0 no recorder, 1 no usable disc,
    // 2 the disc's data, 3 the log.
    FPagini->addWidget(Text("Nu gasesc nici o unitate optica (CD sau DVD writer) pe care sa o pot "
                            "folosi. Daca unitatea pe care o utilizati este externa, o puteti "
                            "conecta acum.",
                            FPagini));
    FPagini->addWidget(Text("Nu am nici un disc in unitatea optica, sau am un disc pe care nu-l "
                            "pot identifica (defect). Va rog introduceti un disc.",
                            FPagini));
    auto* info = new QWidget(FPagini);
    auto* asezareInfo = new QVBoxLayout(info);
    asezareInfo->addWidget(Text("Unitatea optica contine un disc de tip:", info));
    QFont aldin = FNumeMedia->font();
    aldin.setBold(true);
    FNumeMedia->setFont(aldin);
    FStare->setWordWrap(true);
    asezareInfo->addWidget(FNumeMedia);
    asezareInfo->addWidget(FStare);
    asezareInfo->addStretch(1);
    FPagini->addWidget(info);
    FJurnal->setReadOnly(true);
    FPagini->addWidget(FJurnal);

    // The recorder list.
    FMaster = Servicii.CreeazaMasterDisc();
    const std::vector<TLinieInregistrator> linii = ListaInregistratoare(*FMaster);
    // DeviceIDS runs parallel to the rows of the combo box. Without recorders the box still has
    // one row, the notice, but DeviceIDS stays empty, so row 0 gives no identifier.
    if (linii.empty()) {
        FInregistratoare->addItem(
            QStringLiteral("Nici o unitate compatibila CD sau DVD nu este disponibila."));
        FInregistratoare->setEnabled(false);
    } else {
        for (const TLinieInregistrator& l : linii) {
            FInregistratoare->addItem(QString::fromStdString(l.Text));
            DeviceIDS.push_back(l.Id);
        }
        FInregistratoare->setCurrentIndex(0);
        FInregistratoare->setEnabled(true);
    }
    VerificaMedia();

    // Connected after the list is filled, since adding the first row already changes the current
    // index and would start a check too early.
    connect(FInregistratoare, &QComboBox::currentIndexChanged, this,
            &TCopiazaFisierePe_CD::VerificaMedia);
    connect(FScrie, &QPushButton::clicked, this, &TCopiazaFisierePe_CD::Scrie);
    FCronometru->setInterval(1000);
    connect(FCronometru, &QTimer::timeout, this, &TCopiazaFisierePe_CD::Temporizare);
}

// A QThread must not be destroyed while it runs. After ScriereTerminata the thread has only to
// return from run, so the wait is short.
TCopiazaFisierePe_CD::~TCopiazaFisierePe_CD() {
    if (FScriitor) {
        FScriitor->wait();
    }
}

void TCopiazaFisierePe_CD::VerificaMedia() {
    // During a write the log page must stay in view and the write button disabled; a check would
    // change both.
    if (ScriuDateAcum) {
        return;
    }
    const int i = FInregistratoare->currentIndex();
    const std::string id =
        i >= 0 && static_cast<std::size_t>(i) < DeviceIDS.size() ? DeviceIDS[i] : std::string();
    // The qualifier is needed: inside the class the plain name finds this method, which takes no
    // arguments.
    Media = dds::VerificaMedia(*FMaster, id);
    switch (Media.Pagina) {
    case PaginaDisc::FaraInregistrator:
        FPagini->setCurrentIndex(0);
        break;
    case PaginaDisc::FaraDisc:
        FPagini->setCurrentIndex(1);
        break;
    // Both results show the disc's data; the log page is opened by Scrie alone.
    case PaginaDisc::InfoDisc:
    case PaginaDisc::Scriere:
        FNumeMedia->setText(QString::fromStdString(Media.NumeMedia));
        FStare->setText(QString::fromStdString(Media.InfoStareMedia));
        FPagini->setCurrentIndex(2);
        break;
    }
    FScrie->setEnabled(Media.PotScrie);
}

// Checks the conditions again, as a slot can be called without the button. The recorder row must
// also have an identifier.
void TCopiazaFisierePe_CD::Scrie() {
    if (ScriuDateAcum || !Media.PotScrie) {
        return;
    }
    const int i = FInregistratoare->currentIndex();
    if (i < 0 || static_cast<std::size_t>(i) >= DeviceIDS.size()) {
        return;
    }
    FJurnal->clear();
    ListaCtrlDezactivate.clear();
    for (QWidget* w : {static_cast<QWidget*>(FInregistratoare), static_cast<QWidget*>(FScrie),
                       static_cast<QWidget*>(FInchide)}) {
        // Each control is saved with its state before it is disabled, so that ScriereTerminata
        // restores what was there instead of enabling everything.
        ListaCtrlDezactivate.emplace_back(w, w->isEnabled());
        w->setEnabled(false);
    }
    // Set before the thread starts, so a timer tick or an attempt to close already finds the write
    // in progress.
    ScriuDateAcum = true;
    FPagini->setCurrentIndex(3);
    // The earlier writer has handed over its end, but its thread may still be returning; it must
    // finish before the assignment below destroys it.
    if (FScriitor) {
        FScriitor->wait();
    }
    // The recorder's own identifier, as the recorder reports it.
    std::string id = DeviceIDS[static_cast<std::size_t>(i)];
    // If either call throws, the assignment does not happen and `id` keeps the value from the
    // list.
    try {
        id = FMaster->InitializeDiscRecorder(id)->ActiveDiscRecorder();
    } catch (const std::exception&) {
        // The writer meets the same failure and reports it.
    }
    FScriitor = std::make_unique<TBackgroundWriterThread>(this, id);
    FScriitor->start();
}

void TCopiazaFisierePe_CD::Temporizare() {
    if (ScriuDateAcum) {
        return;
    }
    // The window closes from here and not from ScriereReusita, because at that moment the writer
    // is still waiting for that call to return and has ScriereTerminata left to deliver.
    if (AmScrisCuSucces) {
        // Stopped first, so that no tick arriving while the message is open can show it a second
        // time.
        FCronometru->stop();
        Servicii.Dialog().Arata(kDiscScris, TTipMesaj::Informatie);
        accept();
        return;
    }
    VerificaMedia();
}

void TCopiazaFisierePe_CD::AdaugaInJurnal(const QString& linie) {
    FJurnal->appendPlainText(linie);
}

void TCopiazaFisierePe_CD::ScriereReusita() {
    AmScrisCuSucces = true;
}

// AmScrisCuSucces is not set here, so after a first failed write the window stays open and the
// user can try again.
void TCopiazaFisierePe_CD::ScriereEsuata(const QString& mesaj) {
    Servicii.Dialog().Arata(mesaj.toStdString(), TTipMesaj::Eroare);
}

// Clearing the flag comes last and lets the next tick act: after a success it closes the window,
// after a failure it checks the disc, which replaces the log page with the disc's state.
void TCopiazaFisierePe_CD::ScriereTerminata() {
    for (const auto& [control, activ] : ListaCtrlDezactivate) {
        control->setEnabled(activ);
    }
    ListaCtrlDezactivate.clear();
    ScriuDateAcum = false;
}

// Covers the title bar's close button, while reject covers Esc and "Inchide".
void TCopiazaFisierePe_CD::closeEvent(QCloseEvent* event) {
    if (ScriuDateAcum) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void TCopiazaFisierePe_CD::reject() {
    if (!ScriuDateAcum) {
        QDialog::reject();
    }
}

void TCopiazaFisierePe_CD::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    CentreazaSubMouse(*this);
    // The checks begin once the window is shown; until then the result of the constructor's own
    // check stands.
    FCronometru->start();
}

} // namespace dds
