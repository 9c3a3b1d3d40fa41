/*
 * Offers several ways to copy one transfer list out of the program and closes itself once one of
 * them succeeds. The destination names are listed anew at each show. Folder and stick copies share
 * SalveazaInDosar, the floppy copy builds its own source and destination lists, and the disc copy
 * is left to a second modal window. The file work started here runs inside RuleazaComanda, and a
 * copy that did not succeed leaves the window open for another try.
 */
#include "gui/transfer/CopiazaFisierePe.h"

#include "baza/Text.h"
#include "gui/transfer/AlegeStickUSB.h"
#include "gui/transfer/CopiazaFisierePeCD.h"
#include "gui/transfer/Pozitionare.h"
#include "lot/ListaTransfer.h"
#include "platform/Servicii.h"
#include "transfer/CopiereArhiva.h"
#include "transfer/CopiereDischeta.h"
#include "transfer/SalvareInDosar.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <filesystem>

namespace dds {

TCopiazaFisierePe::TCopiazaFisierePe(const TListaFisiereDeTransferat& fisiere,
                                     const TServicii& servicii, QWidget* parinte)
    : QDialog(parinte), Fisiere(fisiere), Servicii(servicii), FRezumat(new QLabel(this)),
      FLista(new QListWidget(this)),
      FDischeta(new QPushButton(QString::fromUtf8("Copiază pe dischetă"), this)),
      FStick(new QPushButton(QString::fromUtf8("Copiază pe stick USB"), this)),
      FCD(new QPushButton(QString::fromUtf8("Copiază pe CD"), this)),
      FFolder(new QPushButton(QString::fromUtf8("Salvează într-un folder"), this)),
      FEMail(new QPushButton(QString::fromUtf8("Trimite prin eMail"), this)),
      FAjutor(new QPushButton(QString::fromUtf8("Ajutor"), this)),
      FExit(new QPushButton(QString::fromUtf8("Exit"), this)) {
    setWindowTitle(QString::fromUtf8("Transferă fişiere"));
    setModal(true);

    // The two choosers are replaceable members, so a caller can supply the answer without a
    // window. The copying slots treat an empty function like a cancelled choice.
    AlegeDosar = [](QWidget* p) {
        return QFileDialog::getExistingDirectory(
            p, QString::fromUtf8("Alegeţi directorul în care voi salva"), QString(),
            QFileDialog::ShowDirsOnly);
    };
    AlegeStick = [&servicii](QWidget* p) {
        // The dds:: prefix is needed: inside the class the plain name means the member being
        // assigned here, which would call itself.
        return dds::AlegeStick(servicii.Dispozitive(), p);
    };

    auto* butoane = new QVBoxLayout;
    for (QPushButton* b : {FDischeta, FStick, FCD, FFolder, FEMail, FAjutor}) {
        b->setAutoDefault(false);
        butoane->addWidget(b);
    }
    butoane->addStretch(1);
    FExit->setAutoDefault(false);
    butoane->addWidget(FExit);
    for (QPushButton* b : {FEMail, FAjutor}) {
        b->setEnabled(false);
    }

    auto* stanga = new QVBoxLayout;
    FRezumat->setWordWrap(true);
    FRezumat->hide();
    stanga->addWidget(FRezumat);
    stanga->addWidget(new QLabel(QString::fromUtf8("Fişierele ce urmează să fie copiate:"), this));
    stanga->addWidget(FLista, 1);

    auto* tot = new QHBoxLayout(this);
    tot->addLayout(stanga, 1);
    tot->addLayout(butoane);

    connect(FFolder, &QPushButton::clicked, this, &TCopiazaFisierePe::SalveazaInFolder);
    connect(FDischeta, &QPushButton::clicked, this, &TCopiazaFisierePe::CopiazaPeDischeta);
    connect(FStick, &QPushButton::clicked, this, &TCopiazaFisierePe::CopiazaPeStick);
    connect(FCD, &QPushButton::clicked, this, &TCopiazaFisierePe::CopiazaPeCD);
    // Exit also closes with Accepted, so the result of exec does not tell whether anything was
    // copied.
    connect(FExit, &QPushButton::clicked, this, &QDialog::accept);
}

void TCopiazaFisierePe::SetRezumat(const QString& text) {
    FRezumat->setText(text);
    FRezumat->setVisible(!text.isEmpty());
}

// Clears first, because a second show would otherwise append the same names again. The pairs are
// requested with the same argument as in the floppy copy, so the names shown are the ones that
// copy uses.
void TCopiazaFisierePe::UmpleLista() {
    FLista->clear();
    const auto perechi = Fisiere.PrepBulkPair(true);
    for (std::size_t i = 0; i < perechi->Count(); ++i) {
        FLista->addItem(QString::fromStdString((*perechi)[i].NumeFisierDestinatie));
    }
}

void TCopiazaFisierePe::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    UmpleLista();
    CentreazaSubMouse(*this);
}

void TCopiazaFisierePe::SalveazaInFolder() {
    const QString dosar = AlegeDosar ? AlegeDosar(this) : QString();
    if (dosar.isEmpty()) {
        return;
    }
    // Goes through UTF-16 so that folder names with diacritics do not depend on the narrow
    // character encoding of the system.
    const std::filesystem::path cale(dosar.toStdU16String());
    IDialog& dialog = Servicii.Dialog();
    // The message and the closing depend on the result of RuleazaComanda, so neither happens when
    // the save fails.
    if (RuleazaComanda(dialog, [&] { SalveazaInDosar(Fisiere, cale, &Servicii); })) {
        dialog.Arata(TextSalvareInDosar(Fisiere, cale), TTipMesaj::Informatie);
        accept();
    }
}

void TCopiazaFisierePe::CopiazaPeDischeta() {
    // The copy reports its outcome by a return value, so it is kept apart from the result of
    // RuleazaComanda. An exception before the assignment leaves it false, and the window stays
    // open.
    bool copiat = false;
    RuleazaComanda(Servicii.Dialog(), [&] {
        // Read inside the command so that a failure to get the floppy root is handled like a
        // failure of the copy itself.
        const std::filesystem::path radacina = Servicii.Dispozitive().RadacinaFloppy();
        const auto perechi = Fisiere.PrepBulkPair(true);
        std::vector<std::string> surse;
        std::vector<std::string> destinatii;
        // Both vectors are filled in step: entry i of surse is copied to entry i of destinatii.
        // Backslashes in the destination become slashes before the join, so a name such as
        // "X\Y.DBF" lands as file Y.DBF in folder X under the root.
        for (std::size_t i = 0; i < perechi->Count(); ++i) {
            surse.push_back((*perechi)[i].NumeFisierLocal);
            destinatii.push_back(
                (radacina / InlocuiesteTot((*perechi)[i].NumeFisierDestinatie, "\\", "/"))
                    .string());
        }
        copiat = CopiePeDischeta(Servicii, surse, destinatii);
    });
    if (copiat) {
        accept();
    }
}

void TCopiazaFisierePe::CopiazaPeStick() {
    const std::string stick = AlegeStick ? AlegeStick(this) : std::string();
    if (stick.empty()) {
        return;
    }
    IDialog& dialog = Servicii.Dialog();
    if (RuleazaComanda(
            dialog, [&] { SalveazaInDosar(Fisiere, std::filesystem::path(stick), &Servicii); })) {
        dialog.Arata(MesajCopiereStick(stick), TTipMesaj::Informatie);
        accept();
    }
}

void TCopiazaFisierePe::CopiazaPeCD() {
    // The disc window lives on the stack and exec blocks, so it is gone, with its writer thread
    // finished, before this method returns.
    TCopiazaFisierePe_CD cd(Fisiere, Servicii, this);
    if (cd.exec() == QDialog::Accepted) {
        accept();
    }
}

// The window keeps references to the list and the services; blocking in exec until it closes is
// what lets callers pass a local list.
void StartExport(const TListaFisiereDeTransferat& fisiere, const TServicii& servicii,
                 QWidget* owner, const QString& rezumat) {
    TCopiazaFisierePe fereastra(fisiere, servicii, owner);
    fereastra.SetRezumat(rezumat);
    fereastra.exec();
}

} // namespace dds
