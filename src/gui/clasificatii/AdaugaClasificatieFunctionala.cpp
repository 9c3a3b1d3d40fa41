/*
 * Lets the user pick a funding source and then one of its classifications. Choosing a source makes
 * ArataSursa rebuild FElemente and the lines of the tree, and Filtreaza then hides the lines that
 * do not match the filter box. A line carries the index of its element in FElemente, so the two
 * must be rebuilt together. Ok checks the selected line, stores the pair of symbols in FAlegere
 * and closes the dialog; the caller reads the pair through Alegere().
 */
#include "gui/clasificatii/AdaugaClasificatieFunctionala.h"

#include "engine/ListaElemConfig.h"
#include "qtplatform/TextQt.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace dds {

namespace {

// The index of the line's element in the dialog's list of the current source.
constexpr int kRolElement = Qt::UserRole;

} // namespace

TAdaugaClasificatieFunctionala::TAdaugaClasificatieFunctionala(const TClasificatiiBuget& catalog,
                                                               const std::string& descriere,
                                                               QWidget* parinte)
    : QDialog(parinte), FCatalog(catalog), FSurse(new QListWidget(this)),
      FClasificatii(new QTreeWidget(this)), FFiltru(new QLineEdit(this)),
      FOk(new QPushButton(QStringLiteral("Ok"), this)),
      FRenunt(new QPushButton(QStringLiteral("Renunt"), this)) {
    setWindowTitle(QStringLiteral("Adauga clasificatie functionala"));
    resize(760, 520);

    // The rows follow the order of FCatalog.SF, so the row number that arrives in ArataSursa
    // serves directly as an index into it.
    for (std::size_t i = 0; i < FCatalog.SF.Count(); ++i) {
        FSurse->addItem(Q(TextElement(FCatalog.SF[i].Simbol, FCatalog.SF[i].Denumire)));
    }
    FSurse->setMaximumHeight(120);

    FClasificatii->setColumnCount(1);
    FClasificatii->setHeaderLabels({QStringLiteral("Simbol si denumire")});
    FClasificatii->setRootIsDecorated(false);
    FClasificatii->setUniformRowHeights(true);
    FClasificatii->header()->setStretchLastSection(true);
    FFiltru->setPlaceholderText(QStringLiteral("Cauta dupa simbol sau denumire"));
    FFiltru->setClearButtonEnabled(true);
    // Enter in the filter box therefore reaches Ok() too, which does nothing until a visible line
    // is selected.
    FOk->setDefault(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Sursa de finantare (bugetul)"), this));
    layout->addWidget(FSurse);
    layout->addWidget(new QLabel(QStringLiteral("Clasificatia functionala"), this));
    layout->addWidget(FFiltru);
    layout->addWidget(FClasificatii, 1);
    if (!descriere.empty()) {
        auto* eticheta = new QLabel(Q(descriere), this);
        eticheta->setWordWrap(true);
        layout->addWidget(eticheta);
    }
    auto* butoane = new QHBoxLayout;
    butoane->addStretch();
    butoane->addWidget(FOk);
    butoane->addWidget(FRenunt);
    layout->addLayout(butoane);

    connect(FSurse, &QListWidget::currentRowChanged, this, [this](int rand) { ArataSursa(rand); });
    connect(FFiltru, &QLineEdit::textChanged, this, [this] { Filtreaza(); });
    connect(FClasificatii, &QTreeWidget::itemDoubleClicked, this, [this] { Ok(); });
    connect(FOk, &QPushButton::clicked, this, [this] { Ok(); });
    connect(FRenunt, &QPushButton::clicked, this, &QDialog::reject);
}

// The row is -1 when the list has no current row; the tree is then left empty and FSursa null.
// FSursa points into FCatalog itself, not at a copy.
void TAdaugaClasificatieFunctionala::ArataSursa(int rand) {
    FClasificatii->clear();
    FElemente.clear();
    FSursa = rand >= 0 && static_cast<std::size_t>(rand) < FCatalog.SF.Count()
                 ? &FCatalog.SF[static_cast<std::size_t>(rand)]
                 : nullptr;
    if (FSursa == nullptr) {
        return;
    }
    FElemente = ElementeSursa(*FSursa);
    QList<QTreeWidgetItem*> linii;
    for (std::size_t i = 0; i < FElemente.size(); ++i) {
        auto* linie =
            new QTreeWidgetItem({Q(TextElement(FElemente[i].Clasif, FElemente[i].Denumire))});
        // The filter and Ok() find the element through this index, so neither has to parse the
        // text of the line.
        linie->setData(0, kRolElement, static_cast<int>(i));
        // An element that is not Ok stays visible, but its line cannot be selected.
        if (!FElemente[i].Ok) {
            linie->setFlags(linie->flags() & ~Qt::ItemIsSelectable);
        }
        linii.append(linie);
    }
    FClasificatii->addTopLevelItems(linii);
    // Text typed for the previous source is still in the filter box, so it has to be applied to
    // the new lines.
    Filtreaza();
}

void TAdaugaClasificatieFunctionala::Filtreaza() {
    const QString text = FFiltru->text().trimmed();
    // A symbol may be typed with or without its dots: 510201 finds 51.02.01.
    const std::string cifre = DoarLitereSiCifre(S(text));
    for (int i = 0; i < FClasificatii->topLevelItemCount(); ++i) {
        QTreeWidgetItem* linie = FClasificatii->topLevelItem(i);
        const TElem& e = FElemente[static_cast<std::size_t>(linie->data(0, kRolElement).toInt())];
        const bool potrivit = text.isEmpty() ||
                              linie->text(0).contains(text, Qt::CaseInsensitive) ||
                              (!cifre.empty() && DoarLitereSiCifre(e.Clasif).find(cifre) == 0);
        linie->setHidden(!potrivit);
    }
}

void TAdaugaClasificatieFunctionala::Ok() {
    QTreeWidgetItem* linie = FClasificatii->currentItem();
    // The current line is not necessarily a selected one: a line that cannot be selected may still
    // become current, and a selected line may since have been hidden by the filter.
    if (FSursa == nullptr || linie == nullptr || !linie->isSelected() || linie->isHidden()) {
        return;
    }
    const TElem& e = FElemente[static_cast<std::size_t>(linie->data(0, kRolElement).toInt())];
    if (!e.Ok) {
        return;
    }
    // Set before accept(), so the choice is there when exec() returns. After "Renunt" it stays
    // empty.
    FAlegere = TAlegere{FSursa->Simbol, e.Clasif};
    accept();
}

} // namespace dds
