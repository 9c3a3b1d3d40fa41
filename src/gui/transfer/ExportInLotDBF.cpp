/*
 * Collects a batch number and a destination code in a modal dialog, runs the export with them and
 * passes the resulting file list on. The constructor builds the widgets and installs a default for
 * the `DeschideTransfer` callback. Ok then works in a fixed order: check, export, store the
 * summary, call the callback, accept. Locals declared before RuleazaComanda carry the results out
 * of its lambda; if `rezumat` is still empty afterwards, the dialog stays open.
 */
#include "gui/transfer/ExportInLotDBF.h"

#include "gui/transfer/CopiazaFisierePe.h"
#include "lot/ExportLot.h"
#include "lot/ListaTransfer.h"
#include "lot/RezumatLot.h"
#include "monthly/Document.h"
#include "platform/Cai.h"
#include "platform/Dialog.h"
#include "qtplatform/CursorAsteptare.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFont>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <optional>

namespace dds {

TExportInLotDBF::TExportInLotDBF(TDocument& document, TUnitate* unitate, dds::Luna luna,
                                 QWidget* parinte)
    : QDialog(parinte), FDocument(document), FUnitate(unitate), FLuna(luna),
      FLot(new QLineEdit(this)), FCodTitular(new QLineEdit(this)), FFel(new QComboBox(this)),
      FProgres(new QProgressBar(this)), FOk(new QPushButton(QStringLiteral("Ok"), this)),
      FRenunt(new QPushButton(QStringLiteral("Renunt"), this)) {
    setWindowTitle(QStringLiteral("Export in programul de la finante"));
    setModal(true);
    setMinimumWidth(440);

    // FRezumat is read when the callback runs, not here, so Ok has to fill it before calling. A
    // caller may replace this default after construction.
    DeschideTransfer = [this](const TListaFisiereDeTransferat& fisiere) {
        StartExport(fisiere, FDocument.Servicii(), this, FRezumat);
    };

    auto* titlu = new QLabel(QStringLiteral("Export in fisier DBF"), this);
    QFont font = titlu->font();
    font.setBold(true);
    titlu->setFont(font);

    // The kind of batch is fixed: only a commune's batch is made.
    FFel->addItems({QStringLiteral("Comuna"), QStringLiteral("Oras"), QStringLiteral("Municipiu"),
                    QStringLiteral("Judet")});
    FFel->setCurrentIndex(0);
    FFel->setEnabled(false);

    // Created without a parent because addTab hands it to the tab widget. Adding the fields to its
    // layout likewise moves them from the dialog to this page.
    auto* pagina = new QWidget;
    auto* campuri = new QFormLayout(pagina);
    auto* explicatie = new QLabel(
        QStringLiteral("Va rugam introduceti codul lotului (4 cifre) corespunzator primariei"),
        pagina);
    explicatie->setWordWrap(true);
    campuri->addRow(explicatie);
    campuri->addRow(QStringLiteral("Lot destinatie (4 cifre)"), FLot);
    campuri->addRow(QStringLiteral("Cod destinatie (pana la 10 cifre)"), FCodTitular);
    campuri->addRow(QStringLiteral("Felul lotului:"), FFel);

    auto* pagini = new QTabWidget(this);
    pagini->addTab(pagina, QStringLiteral("Lot standard"));

    // A range of 0 to 0 would make Qt show a moving busy bar; 0 to 1 at value 0 shows an idle,
    // empty one.
    FProgres->setRange(0, 1);
    FProgres->setValue(0);
    FProgres->setTextVisible(false);

    auto* butoane = new QDialogButtonBox(this);
    butoane->addButton(FOk, QDialogButtonBox::AcceptRole);
    butoane->addButton(FRenunt, QDialogButtonBox::RejectRole);
    FOk->setDefault(true);

    auto* tot = new QVBoxLayout(this);
    tot->addWidget(titlu);
    tot->addWidget(pagini, 1);
    tot->addWidget(FProgres);
    tot->addWidget(butoane);

    // Connected to Ok and not to accept, so a click alone does not close the dialog.
    connect(FOk, &QPushButton::clicked, this, &TExportInLotDBF::Ok);
    connect(FRenunt, &QPushButton::clicked, this, &QDialog::reject);
}

void TExportInLotDBF::Ok() {
    // Set only by a finished export, the only one that offers its files.
    std::optional<std::string> rezumat;
    TListaFisiereDeTransferat fisiere;
    std::string lot;
    RuleazaComanda(FDocument.Servicii().Dialog(), [&] {
        const std::optional<TCampuriExportLot> campuri =
            VerificaCampuriExportLot(FDocument.Servicii().Dialog(), FUnitate,
                                     FLot->text().toStdString(), FCodTitular->text().toStdString());
        // Leaves only the lambda: `rezumat` stays empty and Ok stops after the command. FUnitate
        // is dereferenced only past this point.
        if (!campuri) {
            return;
        }
        lot = campuri->Lot;
        FProgres->setRange(0, 1);
        FProgres->setValue(0);
        const auto progres = [this](std::uint32_t vazute, std::uint32_t total) {
            FProgres->setRange(0, static_cast<int>(total));
            FProgres->setValue(static_cast<int>(vazute));
            // Paints at once instead of waiting for the event loop, which is not reached again
            // while this slot is exporting.
            FProgres->repaint();
        };
        const CursorAsteptare cursor;
        rezumat = ExportaLot(FDocument, *FUnitate, FLuna, campuri->Lot, campuri->Destinatie,
                             &fisiere, progres);
    });
    if (!rezumat) {
        return;
    }
    setWindowTitle(QString::fromStdString(*rezumat));
    // For batch 1234 the folder passed on is ExportFinante/1234 under the program's data folder.
    FRezumat = QString::fromStdString(
        RezumatLotInCuvinte(*rezumat, lot, DosarDateProgram() / "ExportFinante" / lot));
    if (DeschideTransfer) {
        DeschideTransfer(fisiere);
        // Back in front once the transfer window is gone (a window manager may give the focus to
        // another program), so that closing hands it on to the main window.
        raise();
        activateWindow();
    }
    // The callback returns nothing, so the dialog is accepted whatever was done with the files
    // there.
    accept();
}

} // namespace dds
