/*
 * Builds a tree of units with their twelve months and, under the reporting month, the sources,
 * items and annexes of the entries passed in. Construieste() gives each row a text key, by which
 * the open rows and the current row are found again after a rebuild, and gives an annex row the
 * index of its command in FDeschideri. Rows and commands must therefore come from the same entry
 * order. Activating a row queues its command or the month signal, or else folds the row; a move to
 * another unit is signalled at once.
 */
#include "gui/app/Navigator.h"

#include "monthly/ConfiguratorLunar.h"

#include <QHeaderView>
#include <QSignalBlocker>

#include <algorithm>
#include <map>

namespace dds {

namespace {

// What a row holds besides its text.
constexpr int kRolCheie = Qt::UserRole;          // stable across rebuilds: the path of texts
constexpr int kRolUnitate = Qt::UserRole + 1;    // the row of its unit
constexpr int kRolDeschidere = Qt::UserRole + 2; // index of what opening it does, or -1
constexpr int kRolLuna = Qt::UserRole + 3;       // the month of a month row, else 0

// The tree is used only when there is no parent. The row starts with no command (-1) and no month
// (0); the caller overwrites these for annexes and months, and Activeaza() tells the kinds of row
// apart by them.
TElementNavigator* Rand(QTreeWidgetItem* parinte, QTreeWidget* arbore, const QString& text,
                        const QString& cheie, int unitate) {
    auto* e = parinte != nullptr ? new TElementNavigator(parinte, {text})
                                 : new TElementNavigator(arbore, {text});
    e->setData(0, kRolCheie, cheie);
    e->setData(0, kRolUnitate, unitate);
    e->setData(0, kRolDeschidere, -1);
    e->setData(0, kRolLuna, 0);
    return e;
}

QString CheieUnitate(int unitate, const QString& nume) {
    return QString::number(unitate) + QLatin1Char('|') + nume;
}

// The three texts go into one arg() call, so a "%1" inside a name is not taken for a place to
// fill.
QString CheieAnexa(int unitate, const QString& sursa, const QString& cod, const QString& anexa) {
    return QStringLiteral("%1|a|%2|%3|%4").arg(unitate).arg(sursa, cod, anexa);
}

// Walks the whole subtree, closed branches too, so a row left open under a closed parent is
// remembered. With peLanga every key is taken, open or not.
void Colecteaza(QTreeWidgetItem* e, std::set<QString>& deschise, bool peLanga = false) {
    if (e->isExpanded() || peLanga) {
        deschise.insert(e->data(0, kRolCheie).toString());
    }
    for (int i = 0; i < e->childCount(); ++i) {
        Colecteaza(e->child(i), deschise, peLanga);
    }
}

} // namespace

TNavigator::TNavigator(QWidget* parinte) : QTreeWidget(parinte) {
    setObjectName(QStringLiteral("navigator"));
    setHeaderHidden(true);
    setColumnCount(1);
    // Long names scroll sideways rather than lose their end.
    header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    header()->setStretchLastSection(false);
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setExpandsOnDoubleClick(false); // a double click opens the annex or chooses the month
    connect(this, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* acum, QTreeWidgetItem* inainte) {
                // No row counts as unit -1. A move between two rows of one unit, or to no row,
                // emits nothing; a move from nothing to unit 0 does emit.
                const int u = acum != nullptr ? acum->data(0, kRolUnitate).toInt() : -1;
                const int v = inainte != nullptr ? inainte->data(0, kRolUnitate).toInt() : -1;
                if (u >= 0 && u != v) {
                    emit unitateAleasa(u);
                }
            });
    connect(this, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* e) { Activeaza(e); });
}

QString TNavigator::Cheie(const QTreeWidgetItem* element) {
    return element != nullptr ? element->data(0, kRolCheie).toString() : QString();
}

void TNavigator::Construieste(const std::vector<QString>& unitati, dds::Luna lunaCurenta,
                              std::vector<TIntrareNavigator> intrari) {
    // The month comes first, so the signature of a finished build is never empty; an empty one
    // means that no rows have been built since the start or since Goleste().
    QStringList semnatura{QString::number(lunaCurenta.Numar())};
    for (const QString& u : unitati) {
        semnatura << QStringLiteral("u|") + u;
    }
    for (const TIntrareNavigator& i : intrari) {
        semnatura << CheieAnexa(i.Unitate, i.Sursa, i.Cod, i.Anexa) + QLatin1Char('|') + i.Denumire;
    }
    // The commands are replaced even when the rows are kept. An equal signature means the same
    // entries in the same order, so the indexes stored in the rows still fit. The move empties
    // only Deschide; the texts are still read below.
    FDeschideri.clear();
    for (TIntrareNavigator& i : intrari) {
        FDeschideri.push_back(std::move(i.Deschide));
    }
    // The same rows: only what opening them does is new (the menu entries were made again).
    if (semnatura == FSemnatura) {
        return;
    }
    // Must be read before FSemnatura is overwritten on the next line.
    const bool primaData = FSemnatura.isEmpty();
    FSemnatura = semnatura;
    FLunaCurenta = lunaCurenta;

    // Without this, clearing the rows and restoring the current one would emit unitateAleasa
    // although the user chose nothing.
    const QSignalBlocker blocat(this);
    std::set<QString> deschise;
    std::set<QString> cunoscute;
    for (int i = 0; i < topLevelItemCount(); ++i) {
        Colecteaza(topLevelItem(i), deschise);
        Colecteaza(topLevelItem(i), cunoscute, true);
    }
    // Remembered as a key, because clear() deletes the row itself.
    const QString curenta = Cheie(QTreeWidget::currentItem());
    clear();

    std::vector<TElementNavigator*> luniCurente;
    for (std::size_t u = 0; u < unitati.size(); ++u) {
        const int rand = static_cast<int>(u);
        const QString cheie = CheieUnitate(rand, unitati[u]);
        TElementNavigator* unitate = Rand(nullptr, this, unitati[u], cheie, rand);
        for (int m = 1; m <= 12; ++m) {
            TElementNavigator* luna =
                Rand(unitate, this, QString::fromStdString(NumeLuna(dds::Luna(m))),
                     cheie + QStringLiteral("|m") + QString::number(m), rand);
            luna->setData(0, kRolLuna, m);
            if (m == lunaCurenta.Numar()) {
                // Exactly one month matches for each unit, so this list is indexed by unit number.
                luniCurente.push_back(luna);
            }
        }
    }

    // Sources and items of each unit, a paragraph under its chapter (its code continues the
    // chapter's code after a ".").
    std::map<QString, TElementNavigator*> randuri;
    for (std::size_t k = 0; k < intrari.size(); ++k) {
        const TIntrareNavigator& i = intrari[k];
        // An entry for an unknown unit gets no row, but k still counts it, which keeps the later
        // indexes in step with FDeschideri.
        if (i.Unitate < 0 || static_cast<std::size_t>(i.Unitate) >= luniCurente.size()) {
            continue;
        }
        const QString baza = QString::number(i.Unitate) + QLatin1Char('|');
        const QString cheieSursa = baza + QStringLiteral("s|") + i.Sursa;
        // A reference into the map: assigning it below also registers the row. Inserting the
        // item's slot later does not invalidate it, as std::map never moves its elements.
        TElementNavigator*& sursa = randuri[cheieSursa];
        if (sursa == nullptr) {
            sursa = Rand(luniCurente[static_cast<std::size_t>(i.Unitate)], this, i.Sursa,
                         cheieSursa, i.Unitate);
        }
        const QString cheieItem = cheieSursa + QStringLiteral("|i|") + i.Cod;
        TElementNavigator*& item = randuri[cheieItem];
        if (item == nullptr) {
            TElementNavigator* parinte = sursa;
            std::size_t lungime = 0;
            // The source's items are the keys that continue its key with "|i|".
            const QString prefix = cheieSursa + QStringLiteral("|i|");
            // The map is sorted, so the keys with this prefix stand together. The longest code
            // that fits wins: with "51" and "51.02" present, "51.02.01" goes under "51.02". The
            // "." keeps "51.021" from being placed there. Only rows already made are seen, so a
            // chapter must come before its paragraphs in the entries; otherwise the paragraph
            // stays directly under the source.
            for (auto it = randuri.lower_bound(prefix);
                 it != randuri.end() && it->first.startsWith(prefix); ++it) {
                const auto& [c, r] = *it;
                if (r != nullptr && c != cheieItem) {
                    const QString cod = c.mid(prefix.size());
                    if (i.Cod.startsWith(cod + QLatin1Char('.')) &&
                        static_cast<std::size_t>(cod.size()) > lungime) {
                        parinte = r;
                        lungime = static_cast<std::size_t>(cod.size());
                    }
                }
            }
            // The name comes from the first entry with this code; later entries add only their
            // annexes to the row.
            const QString text =
                i.Denumire.isEmpty() ? i.Cod : i.Cod + QStringLiteral(" - ") + i.Denumire;
            item = Rand(parinte, this, text, cheieItem, i.Unitate);
        }
        TElementNavigator* anexa =
            Rand(item, this, i.Anexa, CheieAnexa(i.Unitate, i.Sursa, i.Cod, i.Anexa), i.Unitate);
        anexa->setData(0, kRolDeschidere, static_cast<int>(k));
    }

    // Under an item its own annexes come first, then its paragraphs.
    for (const auto& [cheie, rand] : randuri) {
        if (rand == nullptr || !cheie.contains(QStringLiteral("|i|"))) {
            continue;
        }
        // The rows are detached, not deleted, and go back under the same parent. This happens
        // before the open state is restored, since a row keeps that state only while it is in the
        // tree.
        QList<QTreeWidgetItem*> copii = rand->takeChildren();
        std::stable_partition(copii.begin(), copii.end(), [](const QTreeWidgetItem* c) {
            return c->data(0, kRolDeschidere).toInt() >= 0;
        });
        rand->addChildren(copii);
    }

    // What was open stays open; the reporting month and its sources open when they first appear.
    QList<QTreeWidgetItem*> toate;
    for (int i = 0; i < topLevelItemCount(); ++i) {
        toate << topLevelItem(i);
    }
    // The list grows while it is walked, level by level, so the loop uses an index and reads the
    // size again at each step.
    for (qsizetype n = 0; n < toate.size(); ++n) {
        QTreeWidgetItem* e = toate[n];
        for (int c = 0; c < e->childCount(); ++c) {
            toate << e->child(c);
        }
        const QString cheie = Cheie(e);
        // A row that was known and closed stays closed; only a new one may open by default. Unit
        // rows hold month 0 and so start closed.
        const bool nou = primaData || cunoscute.count(cheie) == 0;
        const bool implicitDeschis =
            e->data(0, kRolLuna).toInt() == lunaCurenta.Numar() ||
            (e->parent() != nullptr &&
             e->parent()->data(0, kRolLuna).toInt() == lunaCurenta.Numar());
        e->setExpanded(deschise.count(cheie) != 0 || (nou && implicitDeschis));
        if (cheie == curenta) {
            setCurrentItem(e);
        }
    }
}

// The empty signature makes the next Construieste() build its rows even for the same units and
// treat them all as new.
void TNavigator::Goleste() {
    const QSignalBlocker blocat(this);
    clear();
    FSemnatura.clear();
    FDeschideri.clear();
}

TElementNavigator* TNavigator::item(int rand) const {
    // The cast holds because Rand() makes every row a TElementNavigator; a row number out of range
    // gives null.
    return static_cast<TElementNavigator*>(topLevelItem(rand));
}

TElementNavigator* TNavigator::currentItem() const {
    return static_cast<TElementNavigator*>(QTreeWidget::currentItem());
}

void TNavigator::setCurrentRow(int rand) {
    if (rand < 0 || rand >= topLevelItemCount()) {
        setCurrentItem(nullptr);
        clearSelection();
        return;
    }
    setCurrentItem(topLevelItem(rand));
}

int TNavigator::UnitateCurenta() const {
    const QTreeWidgetItem* e = QTreeWidget::currentItem();
    return e != nullptr ? e->data(0, kRolUnitate).toInt() : -1;
}

TElementNavigator* TNavigator::Anexa(int unitate, const QString& sursa, const QString& cod,
                                     const QString& anexa) const {
    const QString cheie = CheieAnexa(unitate, sursa, cod, anexa);
    // The same annex name can stand under many items, so the text only narrows the search and the
    // key decides.
    const QList<QTreeWidgetItem*> gasite = findItems(anexa, Qt::MatchExactly | Qt::MatchRecursive);
    for (QTreeWidgetItem* e : gasite) {
        if (Cheie(e) == cheie) {
            return static_cast<TElementNavigator*>(e);
        }
    }
    return nullptr;
}

TElementNavigator* TNavigator::Luna(int unitate, dds::Luna luna) const {
    QTreeWidgetItem* u = topLevelItem(unitate);
    // The months are a unit's first children, in order: March (3) is child 2.
    if (u == nullptr || luna.Numar() > u->childCount()) {
        return nullptr;
    }
    return static_cast<TElementNavigator*>(u->child(luna.Numar() - 1));
}

void TNavigator::SelecteazaAnexa(int unitate, const QString& sursa, const QString& cod,
                                 const QString& anexa) {
    if (TElementNavigator* e = Anexa(unitate, sursa, cod, anexa)) {
        for (QTreeWidgetItem* p = e->parent(); p != nullptr; p = p->parent()) {
            p->setExpanded(true);
        }
        // This emits unitateAleasa when the row belongs to another unit than the current one.
        setCurrentItem(e);
        scrollToItem(e);
    } else if (unitate >= 0) {
        setCurrentRow(unitate);
    }
}

// An annex runs its command, a month other than the reporting one is announced, and the remaining
// rows open or close, since the tree's own double-click expansion is off. With month 3 reporting,
// row 5 emits lunaAleasa and row 3 only folds.
void TNavigator::Activeaza(QTreeWidgetItem* element) {
    if (element == nullptr) {
        return;
    }
    const int deschidere = element->data(0, kRolDeschidere).toInt();
    const int luna = element->data(0, kRolLuna).toInt();
    // Run once the key or the click has been handled: the command may rebuild the rows.
    if (deschidere >= 0 && static_cast<std::size_t>(deschidere) < FDeschideri.size()) {
        // A copy is queued, so a rebuild that replaces FDeschideri before it runs does not affect
        // it.
        if (std::function<void()> deschide = FDeschideri[static_cast<std::size_t>(deschidere)]) {
            QMetaObject::invokeMethod(this, std::move(deschide), Qt::QueuedConnection);
        }
    } else if (luna > 0 && (!FLunaCurenta || luna != FLunaCurenta->Numar())) {
        QMetaObject::invokeMethod(
            this, [this, aleasa = dds::Luna(luna)] { emit lunaAleasa(aleasa); },
            Qt::QueuedConnection);
    } else {
        element->setExpanded(!element->isExpanded());
    }
}

} // namespace dds
