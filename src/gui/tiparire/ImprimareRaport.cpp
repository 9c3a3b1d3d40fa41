/*
 * Builds the print window from four groups (printer, portion, parity, A3) and turns its widgets
 * into a TAlegereImprimare. The constructor fills and wires everything once; Alegere reads the
 * widgets afresh at every call and keeps no copy, so it can still be asked after the window has
 * closed. OK goes through Verifica, which accepts the window only when VerificaOptiuni has nothing
 * to refuse.
 */
#include "gui/tiparire/ImprimareRaport.h"

#include "gui/tiparire/Imprimante.h"
#include "gui/tiparire/Marcat.h"
#include "platform/Dialog.h"
#include "qtplatform/RandButoane.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace dds {

namespace {

constexpr int kPaginaMaxima = 99999;

// The layout installs itself on the box, which then owns it. It is always a QVBoxLayout, and the
// constructor's cast for the interval row depends on that.
QGroupBox* Grup(const char* titlu, QWidget* parinte) {
    auto* grup = new QGroupBox(Marcat(titlu), parinte);
    new QVBoxLayout(grup);
    return grup;
}

// Choices of which exactly one is taken, the first one at start.
void Optiuni(QGroupBox* grup,
             std::initializer_list<std::pair<const char*, QRadioButton**>> optiuni) {
    // The list must not be empty, since the first button is checked at the end. The group is a
    // child of the box and is freed with it.
    auto* exclusiv = new QButtonGroup(grup);
    for (const auto& [text, buton] : optiuni) {
        *buton = new QRadioButton(QString::fromLatin1(text), grup);
        exclusiv->addButton(*buton);
        grup->layout()->addWidget(*buton);
    }
    exclusiv->buttons().front()->setChecked(true);
}

} // namespace

TImprimareRaport::TImprimareRaport(std::shared_ptr<ISursaImprimante> imprimante, IDialog& dialog,
                                   QWidget* parinte)
    : QDialog(parinte), FDialog(dialog) {
    setWindowTitle("Imprimare raport");

    QGroupBox* grupImprimante = Grup("Selecta@ti imprimanta pe care dori@ti s@a lista@ti:", this);
    FImprimante = new QTreeWidget(grupImprimante);
    FImprimante->setRootIsDecorated(false);
    FImprimante->setHeaderLabels({"Denumirea imprimantei"});
    // The source is asked only here, so the list keeps the printers found when the window was
    // built. If no name equals the default, no item is made current here.
    const QString implicita = imprimante->Implicita();
    for (const QString& nume : imprimante->Imprimante()) {
        auto* element = new QTreeWidgetItem(FImprimante, {nume});
        if (nume == implicita) {
            FImprimante->setCurrentItem(element);
        }
    }
    grupImprimante->layout()->addWidget(FImprimante);

    QGroupBox* grupPortiune =
        Grup("Selecta@ti por@tiunea din document pe care dori@ti s@a o lista@ti", this);
    Optiuni(grupPortiune, {{"Intreg documentul", &FTot},
                           {"Pagina curenta", &FCurenta},
                           {"Intervalul mentionat mai jos", &FInterval}});
    FDeLa = new QSpinBox(grupPortiune);
    FLa = new QSpinBox(grupPortiune);
    auto* interval = new QHBoxLayout;
    for (auto [eticheta, camp] : {std::pair{"De la pagina", FDeLa}, {"la pagina", FLa}}) {
        camp->setRange(0, kPaginaMaxima);
        camp->setValue(0);
        // Both fields start disabled because "Intreg documentul" is checked at start; the toggled
        // handler below enables them only while the interval is chosen.
        camp->setEnabled(false);
        interval->addWidget(new QLabel(eticheta, grupPortiune));
        interval->addWidget(camp);
    }
    interval->addStretch();
    static_cast<QVBoxLayout*>(grupPortiune->layout())->addLayout(interval);
    connect(FInterval, &QRadioButton::toggled, this, [this](bool ales) {
        FDeLa->setEnabled(ales);
        FLa->setEnabled(ales);
    });

    QGroupBox* grupPagini =
        Grup("Din sec@tiunea selectat@a, care pagini urmeaz@a s@a fie listate?", this);
    Optiuni(grupPagini, {{"Toate paginile din interval", &FToate},
                         {"Numai paginile cu numar IMPAR", &FImpare},
                         {"Numai paginile cu numar PAR", &FPare}});

    QGroupBox* grupA3 = Grup("Doriti sa tipariti in format extins A3?", this);
    FA3 = new QCheckBox("Tiparesc in format extins A3", grupA3);
    grupA3->layout()->addWidget(FA3);

    FOk = new QPushButton("OK", this);
    FOk->setDefault(true);
    FRenunt = new QPushButton(Marcat("Renun@t"), this);
    connect(FOk, &QPushButton::clicked, this, &TImprimareRaport::Verifica);
    connect(FRenunt, &QPushButton::clicked, this, &QDialog::reject);
    auto* asezare = new QVBoxLayout(this);
    asezare->addWidget(grupImprimante, 1);
    asezare->addWidget(grupPortiune);
    asezare->addWidget(grupPagini);
    asezare->addWidget(grupA3);
    asezare->addLayout(RandButoane({FOk, FRenunt}));
    resize(520, 560);
}

TAlegereImprimare TImprimareRaport::Alegere() const {
    TAlegereImprimare a;
    // An item can be current without being selected, so both are tested; otherwise Imprimanta
    // stays empty, which Verifica passes on as no printer.
    if (const QTreeWidgetItem* element = FImprimante->currentItem();
        element != nullptr && element->isSelected()) {
        a.Imprimanta = element->text(0);
    }
    using namespace tiparire;
    TOptiuniTiparire& o = a.Optiuni;
    // The whole document is the fallback. The page numbers are copied whatever the portion, so a
    // reader must look at Portiune first: with "Pagina curenta" checked, DeLa and La still hold
    // the spin box values.
    o.Portiune = FInterval->isChecked()  ? TPortiune::Interval
                 : FCurenta->isChecked() ? TPortiune::PaginaCurenta
                                         : TPortiune::Tot;
    o.DeLa = FDeLa->value();
    o.La = FLa->value();
    o.Paritate = FImpare->isChecked() ? TParitate::Impare
                 : FPare->isChecked() ? TParitate::Pare
                                      : TParitate::Toate;
    o.A3 = FA3->isChecked();
    return a;
}

void TImprimareRaport::Verifica() {
    const TAlegereImprimare a = Alegere();
    // The result tests true when there is a refusal to show; the window then stays open with its
    // choices intact.
    if (const auto refuz = tiparire::VerificaOptiuni(a.Optiuni, !a.Imprimanta.isEmpty())) {
        FDialog.Arata(*refuz, TTipMesaj::Eroare);
        return;
    }
    accept();
}

} // namespace dds
