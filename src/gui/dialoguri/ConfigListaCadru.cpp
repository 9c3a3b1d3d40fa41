/*
 * Shows a TConfigLista and turns the user's actions into changes of it. The radio buttons and
 * percentage fields write straight into the model, while adding, deleting and modifying a rule go
 * through the model's own methods, after which Reumple rebuilds the list from it. Schimbat tells
 * the owner that something may have changed. The lower list keeps the order of Randuri(), and its
 * row numbers are passed back to the model as indices, so the list must not be sorted or filtered
 * on its own.
 */
#include "gui/dialoguri/ConfigListaCadru.h"

#include "baza/Eroare.h"
#include "engine/ListaElemConfig.h"
#include "gui/dialoguri/Comun.h"
#include "gui/dialoguri/EditORegulaDlg.h"
#include "monthly/EditorReguli.h"
#include "platform/Dialog.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace dds {

TConfigListaCadru::TConfigListaCadru(IDialog& dialog, TConfigLista& model, QWidget* parinte)
    : QWidget(parinte),
      DeschideEditor([](TEditORegulaDlg& editor) { return editor.exec() == QDialog::Accepted; }),
      FDialog(dialog), FModel(model), FImplicit(new QGroupBox(Q(TexteReguli::TitluImplicit), this)),
      FPerCapitol(new QGroupBox(Q(TexteReguli::TitluPerCapitol), this)),
      FExplicit(new QRadioButton(Q(TexteReguli::ModExplicit), FImplicit)),
      FUrmeaza(new QRadioButton(Q(model.TextUrmeaza), FImplicit)),
      FProcentual(new QRadioButton(Q(TexteReguli::ModProcentual), FImplicit)),
      FProcente(new TPanouProcente(FImplicit)), FLista(new QTreeWidget(FPerCapitol)),
      FAdauga(new QPushButton(Q(TexteReguli::Adauga), FPerCapitol)),
      FSterge(new QPushButton(Q(TexteReguli::Sterge), FPerCapitol)),
      FModifica(new QPushButton(Q(TexteReguli::Modifica), FPerCapitol)) {
    auto* sus = new QVBoxLayout(FImplicit);
    sus->addWidget(FExplicit);
    sus->addWidget(FUrmeaza);
    sus->addWidget(FProcentual);
    sus->addWidget(FProcente);
    auto* grup = new QButtonGroup(this);
    for (QRadioButton* optiune : {FExplicit, FUrmeaza, FProcentual}) {
        grup->addButton(optiune);
    }

    FLista->setColumnCount(2);
    FLista->setHeaderLabels({Q(TexteReguli::ColoanaCapitol), Q(TexteReguli::ColoanaRegula)});
    FLista->setRootIsDecorated(false);
    FLista->setSelectionMode(QAbstractItemView::SingleSelection);
    FLista->setAllColumnsShowFocus(true);
    FLista->header()->resizeSection(0, 80);
    auto* butoane = new QHBoxLayout;
    butoane->addWidget(FAdauga);
    butoane->addWidget(FSterge);
    butoane->addWidget(FModifica);
    butoane->addStretch();
    auto* jos = new QVBoxLayout(FPerCapitol);
    jos->addWidget(FLista);
    jos->addLayout(butoane);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(FImplicit);
    layout->addWidget(FPerCapitol, 1);

    // The initial state is set before the signals are connected below, so showing the model does
    // not write back into it.
    FExplicit->setChecked(model.Alegere == TAlegereImplicita::Explicit);
    FUrmeaza->setChecked(model.Alegere == TAlegereImplicita::Urmeaza);
    FProcentual->setChecked(model.Alegere == TAlegereImplicita::Procentual);
    FUrmeaza->setHidden(!model.UrmeazaVizibil);
    // Filled even when the panel is hidden, so the model's values are already there when the user
    // switches to the percentage mode.
    FProcente->Arata(model.Procent1, model.Procent2);
    FProcente->setHidden(!model.CampuriVizibile());
    FImplicit->setEnabled(model.Activ);
    FPerCapitol->setEnabled(model.Activ);
    Reumple();

    // Changing the choice toggles two buttons, the one left and the one chosen, so SchimbaAlegere
    // runs twice and Schimbat is emitted twice; listeners must bear repeated calls.
    for (QRadioButton* optiune : {FExplicit, FUrmeaza, FProcentual}) {
        connect(optiune, &QRadioButton::toggled, this, &TConfigListaCadru::SchimbaAlegere);
    }
    connect(FAdauga, &QPushButton::clicked, this, &TConfigListaCadru::Adauga);
    connect(FSterge, &QPushButton::clicked, this, &TConfigListaCadru::Sterge);
    connect(FModifica, &QPushButton::clicked, this, &TConfigListaCadru::Modifica);
    connect(FLista, &QTreeWidget::itemSelectionChanged, this,
            &TConfigListaCadru::ActualizeazaButoane);
    connect(FLista, &QTreeWidget::itemDoubleClicked, this, &TConfigListaCadru::Modifica);
    // A percentage being typed counts once it reads as one; the window's Ok reads it again.
    for (QLineEdit* camp : {FProcente->Camp1(), FProcente->Camp2()}) {
        // textEdited comes from the user's typing and not from setText. PreiaProcente reads both
        // fields, so while either one is unreadable the model keeps its last good pair and
        // Schimbat is not emitted.
        connect(camp, &QLineEdit::textEdited, this, [this] {
            try {
                PreiaProcente();
            } catch (const Eroare&) {
                return;
            }
            emit Schimbat();
        });
    }
}

// Reads the buttons and not the signal's argument, so it gives the right answer whichever button
// sent the signal.
void TConfigListaCadru::SchimbaAlegere() {
    if (FExplicit->isChecked()) {
        FModel.Alegere = TAlegereImplicita::Explicit;
    } else if (FProcentual->isChecked()) {
        FModel.Alegere = TAlegereImplicita::Procentual;
    } else {
        FModel.Alegere = TAlegereImplicita::Urmeaza;
    }
    // CampuriVizibile() is asked after the new choice is stored in the model, on which the answer
    // may depend.
    FProcente->setHidden(!FModel.CampuriVizibile());
    emit Schimbat();
}

void TConfigListaCadru::PreiaProcente() {
    // Text left in hidden or disabled fields is not parsed, so it cannot make the window's Ok
    // fail.
    if (!FModel.Activ || !FModel.CampuriVizibile()) {
        return;
    }
    // Both fields are read before either is stored: if the second one throws, the model does not
    // end up with a new first percentage beside an old second one.
    const std::int32_t procent1 = FProcente->Procent1();
    const std::int32_t procent2 = FProcente->Procent2();
    FModel.Procent1 = procent1;
    FModel.Procent2 = procent2;
}

// With an empty chapter no row is selected again, as after a deletion. The buttons are updated
// explicitly at the end, since that must happen also when no row gets selected.
void TConfigListaCadru::Reumple(const std::string& capitolSelectat) {
    FLista->clear();
    for (const TRandRegula& rand : FModel.Randuri()) {
        auto* element = new QTreeWidgetItem(FLista, {Q(rand.Capitol), Q(rand.Regula)});
        if (!capitolSelectat.empty() && rand.Capitol == capitolSelectat) {
            FLista->setCurrentItem(element);
        }
    }
    ActualizeazaButoane();
    emit Schimbat();
}

void TConfigListaCadru::ActualizeazaButoane() {
    const bool selectat = RandSelectat() >= 0;
    FSterge->setEnabled(selectat);
    FModifica->setEnabled(selectat);
}

// Gives -1 when nothing is selected; callers must test for it before converting the row to
// std::size_t.
int TConfigListaCadru::RandSelectat() const {
    const QList<QTreeWidgetItem*> selectate = FLista->selectedItems();
    return selectate.isEmpty() ? -1 : FLista->indexOfTopLevelItem(selectate.front());
}

void TConfigListaCadru::Adauga() {
    // The slots are public and can be called while the group boxes are disabled, so they check
    // Activ themselves.
    if (!FModel.Activ) {
        return;
    }
    // The editor works on a model of its own; the rule list changes only when FModel.Adauga takes
    // the result over.
    TEditORegulaDlg editor(FDialog, FModel.EditorNou(), this);
    if (!DeschideEditor(editor)) {
        return;
    }
    RuleazaComanda(FDialog, [&] { FModel.Adauga(editor.Editor()); });
    // The chapter is reduced to letters and digits before it is looked up, so one typed as 51.02
    // is searched as 5102. This runs after a refused addition too, and then selects the row that
    // already has that chapter, if there is one.
    Reumple(DoarLitereSiCifre(editor.Editor().Capitol));
}

void TConfigListaCadru::Sterge() {
    const int rand = RandSelectat();
    if (!FModel.Activ || rand < 0) {
        return;
    }
    RuleazaComanda(FDialog, [&] {
        // The model gets the dialog so that it can speak to the user, and a false answer leaves
        // the list and its selection as they were.
        if (FModel.Sterge(static_cast<std::size_t>(rand), FDialog)) {
            Reumple();
        }
    });
}

void TConfigListaCadru::Modifica() {
    const int rand = RandSelectat();
    if (!FModel.Activ || rand < 0) {
        return;
    }
    const std::optional<TEditORegula> model = FModel.EditorPentru(static_cast<std::size_t>(rand));
    if (!model) {
        return;
    }
    TEditORegulaDlg editor(FDialog, *model, this);
    if (!DeschideEditor(editor)) {
        return;
    }
    // Starts as the chapter shown in the row and is replaced only after FModel.Modifica has
    // succeeded. If the change is refused, the old row is selected again; if the chapter was
    // changed, the selection follows it to its new row. It must be copied here, because Reumple
    // deletes the row's item.
    std::string capitol = S(FLista->topLevelItem(rand)->text(0));
    RuleazaComanda(FDialog, [&] {
        FModel.Modifica(static_cast<std::size_t>(rand), editor.Editor());
        capitol = DoarLitereSiCifre(editor.Editor().Capitol);
    });
    Reumple(capitol);
}

} // namespace dds
