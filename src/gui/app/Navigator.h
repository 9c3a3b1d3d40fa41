#pragma once
// The navigator beside the screen: every unit of the archive as a tree, with the twelve months,
// the reporting month's chapters and paragraphs (each paragraph under its chapter) and their
// annexes. It is the unit list grown into a tree: a unit is a top-level row, choosing a row of
// another unit makes that unit the current one. Enter (or a double click) on an annex opens it as
// its menu entry does, on another month makes that month the reporting month. The menus stay as
// they are; with many units the navigator reaches what the menu bar hides behind its chevron.

#include "baza/Luna.h"

#include <QString>
#include <QTreeWidget>

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace dds {

// One annex the navigator offers: the unit's row, the funding source and the item's code as the
// menu names them ("Buget local", "51.02.01"), the item's name, the annex ("Anexa 2a") and what
// opening it does.
struct TIntrareNavigator {
    int Unitate = 0;
    QString Sursa;
    QString Cod;
    QString Denumire;
    QString Anexa;
    std::function<void()> Deschide;
};

// A row of the navigator; text() is the row's text.
class TElementNavigator : public QTreeWidgetItem {
public:
    using QTreeWidgetItem::QTreeWidgetItem;
    QString text(int coloana = 0) const { return QTreeWidgetItem::text(coloana); }
};

class TNavigator : public QTreeWidget {
    Q_OBJECT
public:
    explicit TNavigator(QWidget* parinte = nullptr);

    // Shows the units (their names, in archive order) with the annexes of the reporting month.
    // The rows open and the current row stay as they were when the same rows come back.
    void Construieste(const std::vector<QString>& unitati, dds::Luna lunaCurenta,
                      std::vector<TIntrareNavigator> intrari);

    // No rows (the archive goes); the next build starts afresh.
    void Goleste();

    // The unit rows, as a list of units is used.
    int count() const { return topLevelItemCount(); }
    TElementNavigator* item(int rand) const;
    TElementNavigator* currentItem() const;
    // Makes the unit's row current (-1: none).
    void setCurrentRow(int rand);
    // The unit of the current row (-1: none).
    int UnitateCurenta() const;
    // Makes the row of that annex current and visible, or the unit's row when the annex is not
    // shown; nothing for a unit of -1.
    void SelecteazaAnexa(int unitate, const QString& sursa, const QString& cod,
                         const QString& anexa);
    // The row of an annex of a unit, or null.
    TElementNavigator* Anexa(int unitate, const QString& sursa, const QString& cod,
                             const QString& anexa) const;
    // The row of a month of a unit, or null.
    TElementNavigator* Luna(int unitate, dds::Luna luna) const;

signals:
    // A row of another unit became current.
    void unitateAleasa(int rand);
    // Enter or a double click on a month that is not the reporting month.
    void lunaAleasa(dds::Luna luna);

private:
    void Activeaza(QTreeWidgetItem* element);
    static QString Cheie(const QTreeWidgetItem* element);

    std::vector<std::function<void()>> FDeschideri;
    QStringList FSemnatura;                // the rows last built, to rebuild only when they change
    std::optional<dds::Luna> FLunaCurenta; // none before the first build
};

} // namespace dds
