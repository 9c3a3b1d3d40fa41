/*
 * Feeds the table views from the grid and draws both cells and header. The model keeps no cell
 * values: each request for text or look goes to the grid at that moment, so a change there shows
 * at the next repaint. The delegate takes the complete look of a cell from the model in one call
 * and paints it, while the header reads columns and groups straight from the grid. Header heights
 * are measured from the current section widths by the same code that the painting uses, so the two
 * agree.
 */
#include "gui/grila/ModelGrila.h"

#include <QBrush>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <climits>
#include <exception>

namespace dds {

namespace {
const QColor kCuloareLinii(192, 192, 192);
// What a colour that is not set paints: nothing of its own (invalid), the view's colours show.
const QColor kCuloareNesetata;
} // namespace

// ---- model ----

TModelGrila::TModelGrila(TKvoVirtualGrid& grila, QObject* parinte)
    : QAbstractTableModel(parinte), G(grila) {}

// A valid parent is a cell, and cells of a table have no children, hence 0.
int TModelGrila::rowCount(const QModelIndex& parinte) const {
    return parinte.isValid() ? 0 : G.NrLinii();
}

int TModelGrila::columnCount(const QModelIndex& parinte) const {
    return parinte.isValid() ? 0 : G.NrColoane();
}

// An exception from the grid becomes the text of the cell, so it does not unwind through the Qt
// code that asked for the data.
QString TModelGrila::Text(int linie, int col) const {
    try {
        return QString::fromStdString(G.GetText(linie, col));
    } catch (const std::exception& e) {
        return QString::fromStdString(e.what());
    }
}

// Wrapping needs AutoLineHeight in every case; then either the column's own setting or the flag in
// FIncadrateEcran is enough. That vector may be shorter than the column count: a column past its
// end counts as not flagged.
bool TModelGrila::Incadrat(int col) const {
    const bool faraLoc = col >= 0 && static_cast<std::size_t>(col) < FIncadrateEcran.size() &&
                         FIncadrateEcran[static_cast<std::size_t>(col)];
    return G.AutoLineHeight && (G.Coloana(col).AllowMultiLineGridPrint || faraLoc);
}

TInfatisareCelula TModelGrila::Infatisare(const QModelIndex& index, bool selectat) const {
    TInfatisareCelula a;
    a.Text = Text(index.row(), index.column());
    TKvoFormatCelula f;
    try {
        // The assignment happens only if the call returns, so after an exception f still holds its
        // default format and the text is drawn with that.
        f = G.FormatCelula(index.row(), index.column(), selectat);
    } catch (const std::exception&) { // the look of a cell whose owner failed stays the default
    }
    a.Fundal = CuloareQt(f.Fundal, kCuloareNesetata);
    a.CuloareFont = CuloareQt(f.Font.Culoare, kCuloareNesetata);
    a.Font = FontQt(f.Font);
    a.Aliniere = AliniereQt(f.Aliniere) | Qt::AlignVCenter;
    a.Indent = std::max(f.Indent, 0);
    a.Incadrat = Incadrat(index.column());
    return a;
}

// Each look role builds the whole look again, text included, and returns one part of it. The three
// selected roles do the same with the selected state, which the standard Qt roles cannot express.
QVariant TModelGrila::data(const QModelIndex& index, int rol) const {
    if (!index.isValid() || index.row() >= G.NrLinii() || index.column() >= G.NrColoane()) {
        return {};
    }
    switch (rol) {
    case Qt::DisplayRole:
        return Text(index.row(), index.column());
    case Qt::BackgroundRole:
        return QBrush(Infatisare(index, false).Fundal);
    case Qt::ForegroundRole:
        return QBrush(Infatisare(index, false).CuloareFont);
    case Qt::FontRole:
        return Infatisare(index, false).Font;
    case Qt::TextAlignmentRole:
        return static_cast<int>(Infatisare(index, false).Aliniere);
    case RolFundalSelectat:
        return Infatisare(index, true).Fundal;
    case RolCuloareFontSelectat:
        return Infatisare(index, true).CuloareFont;
    case RolFontSelectat:
        return Infatisare(index, true).Font;
    default:
        return {};
    }
}

QVariant TModelGrila::headerData(int sectiune, Qt::Orientation orientare, int rol) const {
    if (orientare == Qt::Horizontal && rol == Qt::DisplayRole && sectiune >= 0 &&
        sectiune < G.NrColoane()) {
        return QString::fromStdString(G.Coloana(sectiune).NumeColoana);
    }
    return QAbstractTableModel::headerData(sectiune, orientare, rol);
}

// Cells are not marked editable, so Qt's own edit triggers open nothing; editing goes through the
// widget's editor.
Qt::ItemFlags TModelGrila::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

// Nothing is reloaded between the two calls because row and column counts are read live from the
// grid. The grid must therefore already have its new shape when this runs.
void TModelGrila::Reseteaza() {
    beginResetModel();
    endResetModel();
}

void TModelGrila::Reimprospateaza() {
    // With no rows or no columns the corner indexes would be invalid, so only the header signal is
    // sent.
    if (rowCount() > 0 && columnCount() > 0) {
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    }
    emit headerDataChanged(Qt::Horizontal, 0, std::max(columnCount() - 1, 0));
}

// ---- delegate ----

void TDelegatGrila::paint(QPainter* p, const QStyleOptionViewItem& optiune,
                          const QModelIndex& index) const {
    const bool selectat = optiune.state.testFlag(QStyle::State_Selected);
    const TInfatisareCelula a = M.Infatisare(index, selectat);
    const QRect& r = optiune.rect;
    p->save();
    // Text is clipped to the cell, otherwise a long one would run over its neighbours.
    p->setClipRect(r);
    p->fillRect(r, a.Fundal.isValid() ? QBrush(a.Fundal) : optiune.palette.base());
    p->setFont(a.Font);
    p->setPen(a.CuloareFont.isValid() ? a.CuloareFont : optiune.palette.text().color());
    const int flaguri = static_cast<int>(a.Aliniere) | (a.Incadrat ? Qt::TextWordWrap : 0);
    // The indent adds to the left margin of 3: a cell 100 wide with indent 10 leaves 84 for text.
    p->drawText(r.adjusted(3 + a.Indent, 1, -3, -1), flaguri, a.Text);
    p->setPen(kCuloareLinii);
    // Each cell draws just its right and bottom edges, so adjacent cells share one line instead of
    // doubling it.
    if (!G.AreOptiunea(TKvoOptiune::goNuAfisezLiniiVerticale)) {
        p->drawLine(r.topRight(), r.bottomRight());
    }
    if (!G.AreOptiunea(TKvoOptiune::goNuAfisezLiniiOrizontale)) {
        p->drawLine(r.bottomLeft(), r.bottomRight());
    }
    if (optiune.state.testFlag(QStyle::State_HasFocus)) {
        p->setPen(QPen(a.CuloareFont.isValid() ? a.CuloareFont : Qt::black, 1, Qt::DotLine));
        // drawRect paints one pixel beyond the rectangle's right and bottom, so -2 keeps the
        // dotted frame inside the grid lines: in a cell covering 0 to 99 it spans 1 to 98.
        p->drawRect(r.adjusted(1, 1, -2, -2));
    }
    p->restore();
}

// ---- header ----

TAntetGrila::TAntetGrila(TKvoVirtualGrid& grila, QWidget* parinte)
    : QHeaderView(Qt::Horizontal, parinte), G(grila) {
    setSectionsClickable(false);
    setHighlightSections(false);
}

QSize TAntetGrila::sizeHint() const {
    QSize s = QHeaderView::sizeHint();
    s.setHeight(G.HeaderHeight);
    return s;
}

// At least one section of the range must be visible, or the start values INT_MAX and INT_MIN come
// back. Positions are relative to the viewport, so the left edge can be negative after scrolling.
std::pair<int, int> TAntetGrila::Marginile(int c1, int c2) const {
    int stanga = INT_MAX;
    int dreapta = INT_MIN;
    for (int c = c1; c <= c2; ++c) {
        if (isSectionHidden(c)) {
            continue;
        }
        const int x = sectionViewportPosition(c);
        stanga = std::min(stanga, x);
        dreapta = std::max(dreapta, x + sectionSize(c));
    }
    return {stanga, dreapta};
}

int TAntetGrila::InaltimeText(const TKvoFont& font, int latime, const std::string& text) const {
    // The key holds what affects the height; the font colour does not, so it is left out.
    auto cheie = std::make_tuple(font.Nume, font.Marime, font.Aldin, font.Cursiv, latime, text);
    if (const auto gasit = FInaltimi.find(cheie); gasit != FInaltimi.end()) {
        return gasit->second;
    }
    if (FInaltimi.size() >= 4096) {
        FInaltimi.clear(); // widths the user dragged through
    }
    const QFontMetrics m(FontQt(font));
    // The 4 taken off matches the 2 pixels paintSection leaves on each side, so text wraps here as
    // it does when drawn. The huge height keeps the measurement from being limited.
    const QRect loc(0, 0, std::max(latime - 4, 1), 1 << 20);
    const int h = m.boundingRect(loc, Qt::TextWordWrap, QString::fromStdString(text)).height();
    // An empty text still gets one line of height. Text 40 high gives 46, of which painting uses 2
    // for its margins.
    return FInaltimi.emplace(std::move(cheie), std::max(h, m.height()) + 6).first->second;
}

// The tallest group of a level sets that band's height for the whole header; a level without
// groups gets 0. Hidden columns add no width: a group over 60, a hidden one and 80 is measured at
// 140.
std::array<int, 2> TAntetGrila::Benzi() const {
    std::array<int, 2> benzi{0, 0};
    for (int nivel = 1; nivel <= 2; ++nivel) {
        for (const TKvoGrupAntet& g : G.GrupuriUmbrela(nivel)) {
            int latime = 0;
            for (int c = g.Coloana1; c <= g.Coloana2; ++c) {
                latime += isSectionHidden(c) ? 0 : sectionSize(c);
            }
            const TKvoVirtualGridColumn& k = G.Coloana(g.Coloana1);
            benzi[static_cast<std::size_t>(nivel - 1)] = std::max(
                benzi[static_cast<std::size_t>(nivel - 1)],
                InaltimeText(nivel == 1 ? k.FontUmbrela1 : k.FontUmbrela2, latime, g.Text));
        }
    }
    return benzi;
}

// Titles are counted below both bands, even for columns whose title may reach up into an empty
// band. Bands of 20 and 0 with a tallest title of 34 give 54.
int TAntetGrila::InaltimeNecesara() const {
    const std::array<int, 2> benzi = Benzi();
    int titlu = 0;
    for (int c = 0; c < G.NrColoane(); ++c) {
        if (!isSectionHidden(c)) {
            titlu =
                std::max(titlu, InaltimeText(TKvoFont{}, sectionSize(c), G.Coloana(c).NumeColoana));
        }
    }
    return benzi[0] + benzi[1] + titlu;
}

// Called per section, yet a group cell spans several. Each of its columns draws the full group
// rectangle clipped to its own section, and the pieces join into one cell with the text centred
// over the group.
void TAntetGrila::paintSection(QPainter* p, const QRect& rect, int col) const {
    if (col < 0 || col >= G.NrColoane()) {
        return;
    }
    const TKvoVirtualGridColumn& c = G.Coloana(col);
    // Each band as high as its wrapped text needs; the titles take the rest of the header.
    const std::array<int, 2> benzi = Benzi();
    const auto deseneaza = [&](const QRect& r, TCuloare fundal, const TKvoFont& font,
                               Qt::Alignment aliniere, const std::string& text) {
        p->fillRect(r,
                    CuloareQt(fundal == kFaraCuloare ? c.CuloareHeader : fundal, kCuloareNesetata));
        p->setPen(kCuloareLinii.darker(130));
        p->drawRect(r.adjusted(0, 0, -1, -1));
        p->setFont(FontQt(font));
        p->setPen(CuloareQt(font.Culoare, kCuloareNesetata));
        p->drawText(r.adjusted(2, 1, -2, -1), aliniere | Qt::AlignVCenter | Qt::TextWordWrap,
                    QString::fromStdString(text));
    };

    p->save();
    // Intersecting keeps the clip already set on the painter, so a partial repaint stays within
    // its area.
    p->setClipRect(rect, Qt::IntersectClip);
    int sus = rect.top();
    int jos = rect.top();
    for (int nivel = 1; nivel <= 2; ++nivel) {
        jos += benzi[static_cast<std::size_t>(nivel - 1)];
        // Here jos has advanced but sus has not. With bands of 20 and 30, a column with only the
        // second level draws it from 0 to 50 and its title from 50; one with only the first draws
        // it to 20 and its title from there.
        if ((nivel == 1 ? c.Umbrela1 : c.Umbrela2).empty()) {
            continue; // the next band (or the title) reaches up here
        }
        for (const TKvoGrupAntet& g : G.GrupuriUmbrela(nivel)) {
            if (col >= g.Coloana1 && col <= g.Coloana2) {
                const auto [stanga, dreapta] = Marginile(g.Coloana1, g.Coloana2);
                deseneaza(QRect(stanga, sus, dreapta - stanga, jos - sus),
                          nivel == 1 ? c.CuloareUmbrela1 : c.CuloareUmbrela2,
                          nivel == 1 ? c.FontUmbrela1 : c.FontUmbrela2, Qt::AlignHCenter, g.Text);
            }
        }
        sus = jos;
    }
    // QRect::bottom() is the last row inside the rectangle, so 1 is added to get the full
    // remaining height.
    deseneaza(QRect(rect.left(), sus, rect.width(), rect.bottom() + 1 - sus), c.CuloareHeader,
              TKvoFont{}, AliniereQt(c.AliniereTextInHeader), c.NumeColoana);
    p->restore();
}

} // namespace dds
