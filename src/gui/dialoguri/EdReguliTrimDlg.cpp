/*
 * Puts the three rule pages of one model on tabs and lists below them the rule in force for the
 * items of the month. Each frame edits the list model of its page directly, and a change in the
 * unit or month frame makes the lower list be read again from the whole model. Ok first takes over
 * the percentages of those two frames, then the flag, and only then lets the model write. The
 * window closes only when the model reports that it did.
 */
#include "gui/dialoguri/EdReguliTrimDlg.h"

#include "baza/Eroare.h"
#include "gui/dialoguri/Comun.h"
#include "gui/dialoguri/ConfigListaCadru.h"
#include "monthly/ConfiguratorLunar.h"
#include "platform/Dialog.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace dds {

TEdReguliTrimDlg::TEdReguliTrimDlg(IDialog& dialog, TUnitate& unitate, Luna luna, QWidget* parinte)
    : QDialog(parinte), FDialog(dialog), FModel(unitate, luna), FPagini(new QTabWidget(this)),
      FFaraLunileAnterioare(new QCheckBox(Q(TEdReguliTrim::TextFaraLunileAnterioare), this)) {
    setWindowTitle(Q(TexteReguli::TitluFereastra));
    // AdaugaPagina sets the frame pointers, so these calls must come before the loop below that
    // connects the frames.
    AdaugaPagina(FModel.PaginaProgram, FCadruProgram);
    AdaugaPagina(FModel.PaginaUnitate, FCadruUnitate);
    AdaugaPagina(FModel.PaginaLuna, FCadruLuna, FFaraLunileAnterioare);
    // The check box holds the flag while the window is open; the model gets it back only in Ok.
    FFaraLunileAnterioare->setChecked(FModel.FaraLunileAnterioare);

    auto* efective = new QGroupBox(
        Q("Regula pe care o urmeaza fiecare paragraf si capitol in luna " + NumeLuna(luna) + ":"),
        this);
    FReguliEfective = new QTreeWidget(efective);
    FReguliEfective->setColumnCount(3);
    FReguliEfective->setHeaderLabels({QStringLiteral("Paragraf / capitol"),
                                      Q(TexteReguli::ColoanaRegula),
                                      QStringLiteral("Stabilita la")});
    FReguliEfective->setRootIsDecorated(false);
    FReguliEfective->header()->resizeSection(0, 110);
    FReguliEfective->header()->resizeSection(1, 450);
    (new QVBoxLayout(efective))->addWidget(FReguliEfective);
    // The program's frame is left out, because its rules are only shown and cannot change the
    // list.
    for (TConfigListaCadru* cadru : {FCadruUnitate, FCadruLuna}) {
        connect(cadru, &TConfigListaCadru::Schimbat, this,
                &TEdReguliTrimDlg::ReumpleReguliEfective);
    }
    // The connections cover later changes only, so the first fill is made here.
    ReumpleReguliEfective();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FPagini, 3);
    layout->addWidget(efective, 1);
    const TButoaneOkRenunt butoane = AdaugaButoaneOkRenunt(*this, *layout);
    connect(butoane.Ok, &QPushButton::clicked, this, &TEdReguliTrimDlg::Ok);
    resize(880, 760);
}

// Stores the new frame in the member passed as `cadru`. The frame's parent is the tab's own
// widget, and Ok depends on that when it finds the tab through parentWidget().
void TEdReguliTrimDlg::AdaugaPagina(TPaginaReguli& pagina, TConfigListaCadru*& cadru,
                                    QWidget* extra) {
    auto* widget = new QWidget(FPagini);
    auto* layout = new QVBoxLayout(widget);
    auto* nota = new QLabel(Q(pagina.Nota), widget);
    nota->setWordWrap(true);
    layout->addWidget(nota);
    if (extra != nullptr) {
        layout->addWidget(extra);
    }
    // The frame edits the page's own model, which the window's Ok writes back.
    cadru = new TConfigListaCadru(FDialog, pagina.Cadru, widget);
    layout->addWidget(cadru, 1);
    // A title's line break shows as a second line of the tab.
    FPagini->addTab(widget, Q(pagina.Titlu).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

void TEdReguliTrimDlg::ReumpleReguliEfective() {
    FReguliEfective->clear();
    for (const TRandRegulaEfectiva& rand : FModel.RanduriEfective()) {
        auto* element = new QTreeWidgetItem(FReguliEfective,
                                            {Q(rand.Item), Q(rand.Regula), Q(rand.Provenienta)});
        for (int c = 0; c < 3; ++c) {
            element->setToolTip(c, element->text(c)); // a long rule text shows whole on hover
        }
    }
}

void TEdReguliTrimDlg::Ok() {
    // The unit's page is checked before the month's, so with errors on both the unit's is the one
    // shown first.
    for (TConfigListaCadru* cadru : {FCadruUnitate, FCadruLuna}) {
        try {
            cadru->PreiaProcente();
        } catch (const Eroare& e) {
            // This error is reported here, so Ok ends without calling the model.
            FPagini->setCurrentWidget(cadru->parentWidget());
            FDialog.Arata(e.what(), TTipMesaj::Eroare);
            return;
        }
        if (cadru->Model().Verifica()) {
            // The tab whose percentages are refused comes forward; the model says why.
            FPagini->setCurrentWidget(cadru->parentWidget());
            // Leaves the loop, not the method: FModel.Ok below must still run, since it gives the
            // reason for the refusal.
            break;
        }
    }
    FModel.FaraLunileAnterioare = FFaraLunileAnterioare->isChecked();
    // Stays false unless FModel.Ok returns true, so a refused or failed write leaves the window
    // open with what was typed.
    bool scris = false;
    RuleazaComanda(FDialog, [&] { scris = FModel.Ok(FDialog); });
    if (scris) {
        accept();
    }
}

} // namespace dds
