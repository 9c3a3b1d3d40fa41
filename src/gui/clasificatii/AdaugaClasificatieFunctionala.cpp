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
    : QDialog(parinte), catalog_(catalog), surse_(new QListWidget(this)),
      clasificatii_(new QTreeWidget(this)), filtru_(new QLineEdit(this)),
      ok_(new QPushButton(QStringLiteral("Ok"), this)),
      renunt_(new QPushButton(QStringLiteral("Renunt"), this)) {
    setWindowTitle(QStringLiteral("Adauga clasificatie functionala"));
    resize(760, 520);

    for (std::size_t i = 0; i < catalog_.SF.Count(); ++i) {
        surse_->addItem(Q(TextElement(catalog_.SF[i].Simbol, catalog_.SF[i].Denumire)));
    }
    surse_->setMaximumHeight(120);

    clasificatii_->setColumnCount(1);
    clasificatii_->setHeaderLabels({QStringLiteral("Simbol si denumire")});
    clasificatii_->setRootIsDecorated(false);
    clasificatii_->setUniformRowHeights(true);
    clasificatii_->header()->setStretchLastSection(true);
    filtru_->setPlaceholderText(QStringLiteral("Cauta dupa simbol sau denumire"));
    filtru_->setClearButtonEnabled(true);
    ok_->setDefault(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Sursa de finantare (bugetul)"), this));
    layout->addWidget(surse_);
    layout->addWidget(new QLabel(QStringLiteral("Clasificatia functionala"), this));
    layout->addWidget(filtru_);
    layout->addWidget(clasificatii_, 1);
    if (!descriere.empty()) {
        auto* eticheta = new QLabel(Q(descriere), this);
        eticheta->setWordWrap(true);
        layout->addWidget(eticheta);
    }
    auto* butoane = new QHBoxLayout;
    butoane->addStretch();
    butoane->addWidget(ok_);
    butoane->addWidget(renunt_);
    layout->addLayout(butoane);

    connect(surse_, &QListWidget::currentRowChanged, this, [this](int rand) { ArataSursa(rand); });
    connect(filtru_, &QLineEdit::textChanged, this, [this] { Filtreaza(); });
    connect(clasificatii_, &QTreeWidget::itemDoubleClicked, this, [this] { Ok(); });
    connect(ok_, &QPushButton::clicked, this, [this] { Ok(); });
    connect(renunt_, &QPushButton::clicked, this, &QDialog::reject);
}

void TAdaugaClasificatieFunctionala::ArataSursa(int rand) {
    clasificatii_->clear();
    elemente_.clear();
    sursa_ = rand >= 0 && static_cast<std::size_t>(rand) < catalog_.SF.Count()
                 ? &catalog_.SF[static_cast<std::size_t>(rand)]
                 : nullptr;
    if (sursa_ == nullptr) {
        return;
    }
    elemente_ = ElementeSursa(*sursa_);
    QList<QTreeWidgetItem*> linii;
    for (std::size_t i = 0; i < elemente_.size(); ++i) {
        auto* linie =
            new QTreeWidgetItem({Q(TextElement(elemente_[i].Clasif, elemente_[i].Denumire))});
        linie->setData(0, kRolElement, static_cast<int>(i));
        if (!elemente_[i].Ok) {
            linie->setFlags(linie->flags() & ~Qt::ItemIsSelectable);
        }
        linii.append(linie);
    }
    clasificatii_->addTopLevelItems(linii);
    Filtreaza();
}

void TAdaugaClasificatieFunctionala::Filtreaza() {
    const QString text = filtru_->text().trimmed();
    // A symbol may be typed with or without its dots: 510201 finds 51.02.01.
    const std::string cifre = DoarLitereSiCifre(S(text));
    for (int i = 0; i < clasificatii_->topLevelItemCount(); ++i) {
        QTreeWidgetItem* linie = clasificatii_->topLevelItem(i);
        const TElem& e = elemente_[static_cast<std::size_t>(linie->data(0, kRolElement).toInt())];
        const bool potrivit = text.isEmpty() ||
                              linie->text(0).contains(text, Qt::CaseInsensitive) ||
                              (!cifre.empty() && DoarLitereSiCifre(e.Clasif).find(cifre) == 0);
        linie->setHidden(!potrivit);
    }
}

void TAdaugaClasificatieFunctionala::Ok() {
    QTreeWidgetItem* linie = clasificatii_->currentItem();
    if (sursa_ == nullptr || linie == nullptr || !linie->isSelected() || linie->isHidden()) {
        return;
    }
    const TElem& e = elemente_[static_cast<std::size_t>(linie->data(0, kRolElement).toInt())];
    if (!e.Ok) {
        return;
    }
    alegere_ = TAlegere{sursa_->Simbol, e.Clasif};
    accept();
}

} // namespace dds
