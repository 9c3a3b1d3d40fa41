#pragma once
// The pieces of the grid view: a model that asks the grid for every text and look on demand, the
// delegate that paints a cell with the grid's colours, fonts and lines, and the header that draws
// the grouping headers above the column titles.

#include "ecran/Grila.h"
#include "qtplatform/InfatisareQt.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QFont>
#include <QHeaderView>
#include <QStyledItemDelegate>

#include <array>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace dds {

// Everything the delegate paints in one cell, read from the grid once per paint.
struct TInfatisareCelula {
    QString Text;
    QColor Fundal;
    QColor CuloareFont;
    QFont Font;
    Qt::Alignment Aliniere;
    int Indent = 0;
    bool Incadrat = false; // the text wraps
};

class TModelGrila : public QAbstractTableModel {
    Q_OBJECT
public:
    // Extra roles: the look of a selected cell.
    enum Rol { RolFundalSelectat = Qt::UserRole + 1, RolCuloareFontSelectat, RolFontSelectat };

    explicit TModelGrila(TKvoVirtualGrid& grila, QObject* parinte = nullptr);

    int rowCount(const QModelIndex& parinte = {}) const override;
    int columnCount(const QModelIndex& parinte = {}) const override;
    QVariant data(const QModelIndex& index, int rol) const override;
    QVariant headerData(int sectiune, Qt::Orientation orientare, int rol) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // The cell's text; an error computing it shows as its message.
    QString Text(int linie, int col) const;
    TInfatisareCelula Infatisare(const QModelIndex& index, bool selectat) const;
    // The text wraps on screen while lines grow to fit: a multi-line column, or a text column the
    // screen had no room to show whole.
    bool Incadrat(int col) const;
    // The text columns that wrap because the screen had no room for them (by column).
    void SeteazaIncadrateEcran(std::vector<bool> coloane) { FIncadrateEcran = std::move(coloane); }

    void Reseteaza();       // rows and columns changed
    void Reimprospateaza(); // values changed

private:
    TKvoVirtualGrid& G;
    std::vector<bool> FIncadrateEcran;
};

class TDelegatGrila : public QStyledItemDelegate {
public:
    TDelegatGrila(TModelGrila& model, TKvoVirtualGrid& grila, QObject* parinte = nullptr)
        : QStyledItemDelegate(parinte), M(model), G(grila) {}
    void paint(QPainter* p, const QStyleOptionViewItem& optiune,
               const QModelIndex& index) const override;

private:
    TModelGrila& M;
    TKvoVirtualGrid& G;
};

class TAntetGrila : public QHeaderView {
public:
    TAntetGrila(TKvoVirtualGrid& grila, QWidget* parinte = nullptr);
    QSize sizeHint() const override;
    // The height that shows every grouping header and every column title whole, each wrapped at
    // its width.
    int InaltimeNecesara() const;

protected:
    void paintSection(QPainter* p, const QRect& rect, int col) const override;

private:
    // Left and right edge of the shown columns c1..c2 in viewport coordinates.
    std::pair<int, int> Marginile(int c1, int c2) const;
    // The heights of the grouping header bands of levels 1 and 2 (0 for a level no column uses).
    std::array<int, 2> Benzi() const;
    // The height of a text wrapped at `latime` in `font`, with the margins of a header cell.
    int InaltimeText(const TKvoFont& font, int latime, const std::string& text) const;
    TKvoVirtualGrid& G;
    // InaltimeText by font, width and text: every section paint asks for the bands again.
    mutable std::map<std::tuple<std::string, int, bool, bool, int, std::string>, int> FInaltimi;
};

} // namespace dds
