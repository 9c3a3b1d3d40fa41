/*
 * Shows a TKvoVirtualGrid in two table views: a scrolling one and, laid over its left edge, one
 * for the fixed columns. Both read the same model and share one selection, and the code keeps
 * their widths, heights, merged cells and scrolling equal. Reconstruieste starts over when the
 * grid's structure changes, while Reimprospateaza follows changed values; both set widths before
 * heights, because wrapping depends on the width. Keys reach eventFilter, which starts edits,
 * moves, copies or exports, and an open TEditorCelula comes back through InchideEditorul, where
 * the value is handed to the grid. FAplicLatimi marks width changes made by the code itself, so
 * that they are not taken for the user's.
 */
#include "gui/grila/GrilaWidget.h"

#include "baza/Text.h"
#include "gui/grila/EditorCelula.h"
#include "gui/grila/ExportXlsx.h"
#include "gui/grila/ModelGrila.h"
#include "platform/Dialog.h"
#include "qtplatform/ConfirmaInlocuirea.h"

#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>
#include <filesystem>

namespace dds {

// The table view of the grid. The view of the fixed columns lies over the left of the scrolling
// view, which never scrolls a cell under it.
class TVedereGrila : public QTableView {
public:
    // `fixa` marks the view of the fixed columns, which scrolls in the ordinary way; the special
    // handling in scrollTo is for the other one.
    TVedereGrila(TKvoVirtualGrid& grila, bool fixa, QWidget* parinte)
        : QTableView(parinte), G(grila), Fixa(fixa) {}

    int NrFixe() const {
        // Limited to the columns the model has, and 0 before a model is set.
        return model() == nullptr ? 0 : std::min(G.NrColoaneFixeEfectiv(), model()->columnCount());
    }
    int LatimeFixa() const {
        int latime = 0;
        for (int c = 0; c < NrFixe(); ++c) {
            latime += columnWidth(c);
        }
        return latime;
    }

    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override {
        if (Fixa || !index.isValid()) {
            QTableView::scrollTo(index, hint);
            return;
        }
        // Qt may scroll sideways to reveal a column that the fixed view already shows, so the
        // position is kept and put back.
        const int orizontal = horizontalScrollBar()->value();
        QTableView::scrollTo(index, hint);
        if (index.column() < NrFixe()) {
            horizontalScrollBar()->setValue(orizontal); // shown by the fixed view
            return;
        }
        // With fixed columns 120 wide and the cell starting at 100, 20 pixels are covered; moving
        // the scroll bar back by 20 brings the cell's left edge to 120.
        const int ascuns = LatimeFixa() - visualRect(index).left();
        if (ascuns > 0) {
            horizontalScrollBar()->setValue(horizontalScrollBar()->value() - ascuns);
        }
    }

private:
    TKvoVirtualGrid& G;
    const bool Fixa;
};

namespace {

QString AlegeFisierXlsx(QWidget* parinte) {
    QFileDialog dialog(parinte, "Export in format Excel", QString(), "Fisiere Excel (*.xlsx)");
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix("xlsx");
    // The name is checked once its extension is added (ConfirmaInlocuirea).
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    // An empty name stands for a cancelled dialog, and ExportaInExcel then stops.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return dialog.selectedFiles().first();
}

// Both views get the same settings, since any difference in drawing or scrolling would put their
// rows out of line.
void PregatesteVedere(TVedereGrila& v, TModelGrila& model, TKvoVirtualGrid& g,
                      TDelegatGrila& delegat) {
    v.setModel(&model);
    v.setHorizontalHeader(new TAntetGrila(g, &v));
    v.horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    v.verticalHeader()->hide();
    v.setItemDelegate(&delegat);
    v.setShowGrid(false);
    // Qt starts no editor by itself; editing goes through TGrilaWidget::IncepeEditarea, which asks
    // the grid first.
    v.setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Ranges as in a spreadsheet: shift+arrows, shift+click, a mouse drag, Ctrl+click.
    v.setSelectionMode(QAbstractItemView::ExtendedSelection);
    // scrollTo adds and subtracts pixels on the scroll bar, which holds only while the bar counts
    // pixels and not columns.
    v.setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    v.setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    v.setWordWrap(true);
}

} // namespace

// The widget makes and owns its grid here. Members are initialised in the order of their
// declaration, so FGrilaProprie has to be declared before G.
TGrilaWidget::TGrilaWidget(IDialog& dialog, QWidget* parinte)
    : QWidget(parinte), FDialog(dialog), FGrilaProprie(std::make_unique<TKvoVirtualGrid>()),
      G(FGrilaProprie.get()) {
    Initializeaza();
}

// The caller keeps this grid and must keep it alive longer than the widget, whose destructor still
// writes to it.
TGrilaWidget::TGrilaWidget(IDialog& dialog, TKvoVirtualGrid& grila, QWidget* parinte)
    : QWidget(parinte), FDialog(dialog), G(&grila) {
    Initializeaza();
}

TGrilaWidget::~TGrilaWidget() {
    // The function stored there holds `this`, and a grid of the caller's may live on and call it.
    G->OnReconstruire = nullptr;
    for (QObject* o : {static_cast<QObject*>(FVedere), static_cast<QObject*>(FVedereFixa),
                       static_cast<QObject*>(FVedere->viewport())}) {
        // Deleting the views can still send them events, and eventFilter would then use views that
        // are half gone.
        o->removeEventFilter(this);
    }
    // The views and the model read the grid: they go before a grid of our own does.
    delete FVedere;
    delete FModel;
}

// The model comes before the views and the connections before the first Reconstruieste, which uses
// all of them.
void TGrilaWidget::Initializeaza() {
    FModel = new TModelGrila(*G, this);
    auto* delegat = new TDelegatGrila(*FModel, *G, this);
    FVedere = new TVedereGrila(*G, false, this);
    PregatesteVedere(*FVedere, *FModel, *G, *delegat);
    // A child of the scrolling view, so it lies over that view and is deleted with it.
    FVedereFixa = new TVedereGrila(*G, true, FVedere);
    PregatesteVedere(*FVedereFixa, *FModel, *G, *delegat);
    // One selection model for both, so the current cell and a range crossing the edge of the fixed
    // columns are the same in the two views.
    FVedereFixa->setSelectionModel(FVedere->selectionModel());
    FVedereFixa->setFocusPolicy(Qt::NoFocus);
    FVedereFixa->setFrameShape(QFrame::NoFrame);
    FVedereFixa->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FVedereFixa->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FVedere->viewport()->stackUnder(FVedereFixa);

    auto* asezare = new QVBoxLayout(this);
    asezare->setContentsMargins(0, 0, 0, 0);
    asezare->addWidget(FVedere);
    setFocusProxy(FVedere);

    // The bars drive each other without a loop, because setValue sends no signal when the value is
    // unchanged.
    connect(FVedereFixa->verticalScrollBar(), &QAbstractSlider::valueChanged,
            FVedere->verticalScrollBar(), &QAbstractSlider::setValue);
    connect(FVedere->verticalScrollBar(), &QAbstractSlider::valueChanged,
            FVedereFixa->verticalScrollBar(), &QAbstractSlider::setValue);
    connect(FVedere->horizontalHeader(), &QHeaderView::sectionResized, this,
            [this](int col, int, int latime) {
                if (!FAplicLatimi && static_cast<std::size_t>(col) < FLatimeDeLaUtilizator.size()) {
                    // Resized by hand: kept, but a figure is never cut.
                    FLatimeDeLaUtilizator[static_cast<std::size_t>(col)] = true;
                    if (latime < LatimeMinima(col)) {
                        // This sends sectionResized again with the minimum width, and that second
                        // call passes the test and brings the fixed view along; hence the return.
                        FVedere->setColumnWidth(col, LatimeMinima(col));
                        return;
                    }
                }
                if (col < FVedere->NrFixe()) {
                    FVedereFixa->setColumnWidth(col, latime);
                    PozitioneazaVedereaFixa();
                }
            });
    connect(FVedereFixa->horizontalHeader(), &QHeaderView::sectionResized, this,
            [this](int col, int, int latime) {
                // Hiding the scrolling columns in the fixed view resizes them to 0: not a change.
                if (col < FVedere->NrFixe() && FVedere->columnWidth(col) != latime) {
                    FVedere->setColumnWidth(col, latime);
                }
            });
    // The fixed view refuses the focus, so a click in it gives the keyboard to the scrolling view.
    connect(FVedereFixa, &QAbstractItemView::pressed, this, [this] { FVedere->setFocus(); });
    connect(FVedere->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& curent) {
                if (curent.isValid()) {
                    // The grid counts lines from 1 and columns from 0, while the model counts both
                    // from 0: model row 0 is Rand 1.
                    G->CelulaCurenta = {curent.column(), curent.row() + 1};
                    emit celulaCurentaSchimbata(curent.row(), curent.column());
                }
            });
    for (QWidget* w : {static_cast<QWidget*>(FVedere), static_cast<QWidget*>(FVedereFixa),
                       FVedere->viewport()}) {
        w->installEventFilter(this);
    }
    // An open editor follows its cell when the view scrolls.
    for (QScrollBar* bara : {FVedere->horizontalScrollBar(), FVedere->verticalScrollBar()}) {
        connect(bara, &QAbstractSlider::valueChanged, this, [this] {
            if (FEditor != nullptr) {
                // The editor's parent is the viewport of the view it was opened in, and the parent
                // of that is the view itself. The rectangle must come from this view, as the two
                // have different coordinates.
                auto* v = static_cast<QTableView*>(FEditor->parentWidget()->parentWidget());
                FEditor->Pozitioneaza(
                    v->visualRect(FModel->index(FEditor->Linie, FEditor->Coloana)));
            }
        });
    }
    G->OnReconstruire = [this] {
        Reconstruieste();
    };
    Reconstruieste();
}

QTableView* TGrilaWidget::Vedere() const {
    return FVedere;
}

QTableView* TGrilaWidget::VedereFixa() const {
    return FVedereFixa;
}

QAbstractItemModel* TGrilaWidget::Model() const {
    return FModel;
}

QWidget* TGrilaWidget::Editor() const {
    // Returns the field that has the keyboard, not the frame around it.
    return FEditor == nullptr ? nullptr : FEditor->Camp();
}

void TGrilaWidget::ArataEroare(const std::string& mesaj) {
    FDialog.Arata(mesaj, TTipMesaj::Eroare);
}

// ---- layout ----

int TGrilaWidget::InaltimeLinie(int linie) const {
    // A line's own height goes before the grid's default. With AutoLineHeight that is the least
    // height, and wrapped columns can make the line taller.
    const TKvoVirtualGridLine& l = G->Linie(linie);
    int inaltime = l.InaltimeRand > 0 ? l.InaltimeRand : G->InaltimeRandImplicita;
    if (!G->AutoLineHeight) {
        return inaltime;
    }
    for (int c = 0; c < G->NrColoane(); ++c) {
        if (!FModel->Incadrat(c)) {
            continue;
        }
        const TInfatisareCelula a = FModel->Infatisare(FModel->index(linie, c), false);
        // The text wraps in the column's width less 6 pixels and the indent: 100 wide without
        // indent leaves 94. The very large height lets the text take as many rows as it needs.
        const QRect loc(0, 0, std::max(FVedere->columnWidth(c) - 6 - a.Indent, 1), 1 << 20);
        const QRect text = QFontMetrics(a.Font).boundingRect(loc, Qt::TextWordWrap, a.Text);
        inaltime = std::max(inaltime, text.height() + 4);
    }
    return inaltime;
}

// Both views need the same heights, or the fixed columns drift away from their lines. Call it
// after AplicaLatimi, which settles the widths and which columns wrap.
void TGrilaWidget::AplicaInaltimi() {
    for (int l = 0; l < G->NrLinii(); ++l) {
        const int h = InaltimeLinie(l);
        FVedere->setRowHeight(l, h);
        FVedereFixa->setRowHeight(l, h);
    }
}

namespace {

// Gives `loc` to the columns by what each lacks: everything when there is room for it all, else
// in proportion.
void Imparte(int loc, const std::vector<int>& lipsa, std::vector<int>& latime) {
    long long total = 0;
    for (int l : lipsa) {
        total += l;
    }
    // Returning on a total of 0 also avoids the division by zero below; a negative room means the
    // columns are already wider than the view.
    if (total == 0 || loc <= 0) {
        return;
    }
    for (std::size_t c = 0; c < lipsa.size(); ++c) {
        // With 100 pixels for lacks of 150 and 50, the columns get 75 and 25. The division rounds
        // down, so the shares never exceed the room, and the product is taken in long long so that
        // it does not overflow.
        latime[c] += total <= loc
                         ? lipsa[c]
                         : static_cast<int>(lipsa[c] * static_cast<long long>(loc) / total);
    }
}

} // namespace

int TGrilaWidget::LatimeMinima(int col) const {
    // Text columns have the minimum 0, as does a column outside the list, so neither is held back
    // when resized by hand.
    return col >= 0 && static_cast<std::size_t>(col) < FLatimiMinime.size()
               ? FLatimiMinime[static_cast<std::size_t>(col)]
               : 0;
}

// Works in steps: the least width of each column, then the spare room shared out to cell texts,
// what is left of it to the titles, and last the widths set by hand. A viewport of 300 with a text
// column of 100 whose text needs 180, and a figure column of 80 whose title needs 100, leaves 120:
// the text gets its 80, and of the remaining 40 the title takes 20.
void TGrilaWidget::AplicaLatimi() {
    // Setting widths can show or hide a scroll bar and so resize the viewport, which leads back
    // here through eventFilter.
    if (FAplicLatimi) {
        return;
    }
    FAplicLatimi = true; // what follows resizes the view: neither the user's nor a new room
    const int nc = G->NrColoane();
    std::vector<int> minim(static_cast<std::size_t>(nc));
    std::vector<int> celule(static_cast<std::size_t>(nc));
    std::vector<int> titlu(static_cast<std::size_t>(nc));
    std::vector<bool> text(static_cast<std::size_t>(nc));
    const QFontMetrics antet(FontQt(TKvoFont{}));
    for (int c = 0; c < nc; ++c) {
        const auto i = static_cast<std::size_t>(c);
        const TKvoVirtualGridColumn& k = G->Coloana(c);
        text[i] = k.TipDeDate == TKvoTipDeDateColoana::atString;
        int latime = 0;
        // Columns that allow several lines are not measured: they claim no more than their set
        // width for their cells.
        if (!k.AllowMultiLineGridPrint) {
            for (int l = 0; l < G->NrLinii(); ++l) {
                std::string id;
                try {
                    id = G->MergeID(l, c);
                } catch (const std::exception&) { // an owner that fails to answer merges nothing
                }
                if (!id.empty()) {
                    continue; // a merged cell spreads over its neighbours
                }
                const TInfatisareCelula a = FModel->Infatisare(FModel->index(l, c), false);
                // The painted text keeps 3 pixels each side and the grid line.
                latime =
                    std::max(latime, QFontMetrics(a.Font).horizontalAdvance(a.Text) + 7 + a.Indent);
            }
        }
        const int dat = std::max(k.Width, 1);
        // A column of any other kind than text is made wide enough for its longest entry at once;
        // for a text column the measured width is only a wish, served from the spare room.
        minim[i] = text[i] ? dat : std::max(dat, latime);
        celule[i] = text[i] ? latime : 0;
        titlu[i] = antet.horizontalAdvance(QString::fromStdString(k.NumeColoana)) + 8;
    }
    FLatimiMinime.assign(static_cast<std::size_t>(nc), 0);
    for (int c = 0; c < nc; ++c) {
        const auto i = static_cast<std::size_t>(c);
        FLatimiMinime[i] = text[i] ? 0 : minim[i];
    }

    std::vector<int> latime = minim;
    int folosit = 0;
    for (int l : latime) {
        folosit += l;
    }
    const int loc = FVedere->viewport()->width() - folosit;
    std::vector<int> lipsa(static_cast<std::size_t>(nc));
    for (std::size_t i = 0; i < lipsa.size(); ++i) {
        lipsa[i] = std::max(celule[i] - latime[i], 0);
    }
    Imparte(loc, lipsa, latime);
    folosit = 0;
    for (std::size_t i = 0; i < lipsa.size(); ++i) {
        folosit += latime[i];
        lipsa[i] = std::max(titlu[i] - latime[i], 0);
    }
    Imparte(FVedere->viewport()->width() - folosit, lipsa, latime);

    FLatimeDeLaUtilizator.resize(static_cast<std::size_t>(nc), false);
    std::vector<bool> incadrate(static_cast<std::size_t>(nc), false);
    for (int c = 0; c < nc; ++c) {
        const auto i = static_cast<std::size_t>(c);
        if (FLatimeDeLaUtilizator[i]) {
            // The width set by hand is still the one in the view, and it is raised if the figures
            // have since grown beyond it.
            latime[i] = std::max(FVedere->columnWidth(c), minim[i]);
        }
        // A text column left narrower than its longest text is marked for wrapping, and the line
        // heights are worked out from this afterwards.
        incadrate[i] = text[i] && latime[i] < celule[i];
        for (TVedereGrila* v : {FVedere, FVedereFixa}) {
            // A hidden column reports the width 0 and would look changed each time, so it is left
            // alone in the fixed view.
            if (v->columnWidth(c) != latime[i] && !(v == FVedereFixa && v->isColumnHidden(c))) {
                v->setColumnWidth(c, latime[i]);
            }
        }
    }
    FModel->SeteazaIncadrateEcran(std::move(incadrate));
    // Read after the widths are set, because the titles may need more height in narrower columns.
    const int inaltime =
        std::max(G->HeaderHeight,
                 static_cast<const TAntetGrila*>(FVedere->horizontalHeader())->InaltimeNecesara());
    for (TVedereGrila* v : {FVedere, FVedereFixa}) {
        v->horizontalHeader()->setFixedHeight(inaltime);
    }
    FAplicLatimi = false;
    PozitioneazaVedereaFixa();
}

void TGrilaWidget::AplicaZoneUnite() {
    std::vector<TKvoZona> zone;
    try {
        zone = G->ZoneUnite();
    } catch (const std::exception&) { // an owner that fails to answer merges nothing
    }
    for (TVedereGrila* v : {FVedere, FVedereFixa}) {
        // The old spans go first. If the grid failed to answer, `zone` is empty and the views end
        // up without merged cells.
        v->clearSpans();
        for (const TKvoZona& z : zone) {
            v->setSpan(z.Linie1, z.Coloana1, z.Linie2 - z.Linie1 + 1, z.Coloana2 - z.Coloana1 + 1);
        }
    }
}

void TGrilaWidget::PozitioneazaVedereaFixa() {
    // Called after changes of width or size: the fixed view is placed inside the frame, as wide as
    // its columns and as tall as header and viewport together. Without fixed columns it is hidden.
    const int latime = FVedere->LatimeFixa();
    FVedereFixa->setVisible(latime > 0);
    FVedereFixa->setGeometry(FVedere->frameWidth(), FVedere->frameWidth(), latime,
                             FVedere->viewport()->height() + FVedere->horizontalHeader()->height());
}

void TGrilaWidget::Reconstruieste() {
    // The open edit is dropped unsaved, as its line and column may mean another cell, or none, in
    // the new structure.
    InchideEditorul(TInchidere::Renunta);
    FModel->Reseteaza();
    const auto comportare = G->AreOptiunea(TKvoOptiune::goSelectezLinia)
                                ? QAbstractItemView::SelectRows
                                : QAbstractItemView::SelectItems;
    // Counted after the model's reset, because NrFixe is limited by the model's number of columns.
    const int fixe = FVedere->NrFixe();
    for (TVedereGrila* v : {FVedere, FVedereFixa}) {
        v->setSelectionBehavior(comportare);
        v->horizontalHeader()->setFixedHeight(G->HeaderHeight);
        for (int c = 0; c < G->NrColoane(); ++c) {
            v->setColumnWidth(c, std::max(G->Coloana(c).Width, 1));
            v->setColumnHidden(c, v == FVedereFixa && c >= fixe);
        }
    }
    // Cleared after the loop above, not before: its setColumnWidth calls reach the sectionResized
    // handler while FAplicLatimi is false and could be marked there as the user's.
    FLatimeDeLaUtilizator.assign(static_cast<std::size_t>(G->NrColoane()), false);
    AplicaLatimi();
    AplicaInaltimi();
    AplicaZoneUnite();
    if (G->NrLinii() > 0 && G->NrColoane() > 0) {
        // The remembered cell is brought into the new bounds: with 10 lines, Rand 15 becomes row 9
        // and Rand 0 becomes row 0.
        const int linie = std::clamp(G->CelulaCurenta.Rand - 1, 0, G->NrLinii() - 1);
        const int col = std::clamp(G->CelulaCurenta.Coloana, 0, G->NrColoane() - 1);
        SeteazaCelulaCurenta(linie, col);
    }
    // Done after setting the current cell, which may have scrolled the view, so a rebuilt grid
    // starts at its top left.
    FVedere->verticalScrollBar()->setValue(0);
    FVedere->horizontalScrollBar()->setValue(0);
    PozitioneazaVedereaFixa();
}

// For changed values in an unchanged structure: unlike Reconstruieste, it neither forgets the
// widths set by hand nor resets the scroll bars.
void TGrilaWidget::Reimprospateaza() {
    FModel->Reimprospateaza();
    AplicaLatimi(); // a figure grown longer widens its column
    AplicaInaltimi();
    AplicaZoneUnite();
    FVedere->viewport()->update();
    FVedereFixa->viewport()->update();
}

// ---- current cell ----

int TGrilaWidget::LinieCurenta() const {
    const QModelIndex i = FVedere->currentIndex();
    return i.isValid() ? i.row() : -1;
}

int TGrilaWidget::ColoanaCurenta() const {
    const QModelIndex i = FVedere->currentIndex();
    return i.isValid() ? i.column() : -1;
}

void TGrilaWidget::SeteazaCelulaCurenta(int linie, int col) {
    // The grid's own record is set even when the model has no such cell. Otherwise the selection
    // model follows, and if the cell really changes, its signal leads to celulaCurentaSchimbata.
    G->CelulaCurenta = {col, linie + 1};
    const QModelIndex i = FModel->index(linie, col);
    if (!i.isValid()) {
        return;
    }
    QItemSelectionModel::SelectionFlags mod = QItemSelectionModel::ClearAndSelect;
    if (G->AreOptiunea(TKvoOptiune::goSelectezLinia)) {
        mod |= QItemSelectionModel::Rows;
    }
    FVedere->selectionModel()->setCurrentIndex(i, mod);
}

std::vector<std::pair<int, int>> TGrilaWidget::CeluleSelectate() const {
    std::vector<std::pair<int, int>> celule;
    for (const QModelIndex& i : FVedere->selectionModel()->selectedIndexes()) {
        celule.emplace_back(i.row(), i.column());
    }
    // With nothing selected the current cell stands in; the result is empty only when there is no
    // current cell either.
    if (celule.empty() && LinieCurenta() >= 0) {
        celule.emplace_back(LinieCurenta(), ColoanaCurenta());
    }
    return celule;
}

// Builds text with a tab between cells and a line end after each row, the last one included, the
// form in which spreadsheets exchange cells. It covers the smallest rectangle around the selected
// cells.
QString TGrilaWidget::TextSelectie() const {
    const std::vector<std::pair<int, int>> celule = CeluleSelectate();
    if (celule.empty()) {
        return {};
    }
    int sus = celule.front().first, jos = sus, stanga = celule.front().second, dreapta = stanga;
    for (const auto& [linie, col] : celule) {
        sus = std::min(sus, linie);
        jos = std::max(jos, linie);
        stanga = std::min(stanga, col);
        dreapta = std::max(dreapta, col);
    }
    const QItemSelectionModel& selectie = *FVedere->selectionModel();
    // Without a selection the single cell comes from the current one, for which isSelected is
    // false; this flag keeps it from being copied as empty.
    const bool faraSelectie = !selectie.hasSelection();
    QString text;
    for (int linie = sus; linie <= jos; ++linie) {
        for (int col = stanga; col <= dreapta; ++col) {
            const QModelIndex i = FModel->index(linie, col);
            if (col > stanga) {
                text += QLatin1Char('\t');
            }
            // A cell of the rectangle left out of a Ctrl+click selection keeps its place empty; a
            // text on several lines stays in its one field.
            if (faraSelectie || selectie.isSelected(i)) {
                QString camp = FModel->data(i, Qt::DisplayRole).toString();
                camp.replace(QLatin1Char('\t'), QLatin1Char(' '));
                // The pair goes before the single line feed, so that "a\r\nb" becomes "a b" with
                // no carriage return left behind.
                camp.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
                camp.replace(QLatin1Char('\n'), QLatin1Char(' '));
                text += camp;
            }
        }
        text += QStringLiteral("\r\n");
    }
    return text;
}

// ---- editing ----

bool TGrilaWidget::IncepeEditarea(char32_t tasta) {
    // False also when an editor is already open; EditareDeLaUtilizator looks at FEditor to tell
    // this from a refusal.
    if (FEditor != nullptr) {
        return false;
    }
    const int linie = LinieCurenta();
    const int col = ColoanaCurenta();
    if (linie < 0 || col < 0) {
        return false;
    }
    try {
        std::optional<TKvoEditare> editare =
            G->IncepeEditarea(linie, col, tasta != 0 ? std::optional(tasta) : std::nullopt);
        if (!editare) {
            Reimprospateaza(); // the owner may have changed a value instead
            return false;
        }
        // The editor opens in the view that shows the column. In the scrolling view, a fixed
        // column's editor would lie hidden under the fixed one.
        TVedereGrila* v = col < FVedere->NrFixe() ? FVedereFixa : FVedere;
        // Scrolled first, since visualRect gives the place after the scroll.
        v->scrollTo(FModel->index(linie, col));
        FEditor = new TEditorCelula(*this, linie, col, std::move(*editare), v->viewport());
        FEditor->Pozitioneaza(v->visualRect(FModel->index(linie, col)));
        FEditor->show();
        FEditor->Camp()->setFocus();
        return true;
    } catch (const std::exception& e) {
        ArataEroare(e.what());
        return false;
    }
}

void TGrilaWidget::EditareDeLaUtilizator(char32_t tasta) {
    // Kept before the attempt, because the grid may refresh or move the current cell while it
    // answers, and the signal must name the cell the user meant.
    const int linie = LinieCurenta();
    const int col = ColoanaCurenta();
    // A refusal is announced only if no editor is open and no modal window is up.
    if (!IncepeEditarea(tasta) && FEditor == nullptr && linie >= 0 &&
        QApplication::activeModalWidget() == nullptr) {
        emit editareRefuzata(linie, col);
    }
}

bool TGrilaWidget::MutaLaEditabila(TKvoVirtualGrid::TDirectie directie) {
    const int linie = LinieCurenta();
    if (linie < 0) {
        return false;
    }
    const std::optional<TKvoCelula> urmatoarea =
        G->UrmatoareaEditabila(linie, ColoanaCurenta(), directie);
    if (!urmatoarea) {
        return false;
    }
    SeteazaCelulaCurenta(urmatoarea->Rand - 1, urmatoarea->Coloana);
    return true;
}

void TGrilaWidget::ConfirmaSiMuta(TKvoVirtualGrid::TDirectie directie) {
    // A value that is refused keeps the editor open, and then the current cell must not move.
    if (InchideEditorul(TInchidere::Confirma)) {
        MutaLaEditabila(directie);
    }
}

// Renunta drops the value. Confirma stores it, and on a value that cannot be read or is refused
// shows the error, keeps the editor open and returns false. Paraseste tries to store it too, but
// closes in any case, since the focus is already elsewhere. With no editor open the answer is
// true, so callers may go on.
bool TGrilaWidget::InchideEditorul(TInchidere mod) {
    if (FEditor == nullptr) {
        return true;
    }
    std::optional<TKvoValoareDate> valoare;
    if (mod != TInchidere::Renunta) {
        std::string eroare;
        valoare = FEditor->Valoare(eroare);
        if (!valoare && mod == TInchidere::Confirma) {
            ArataEroare(eroare);
            return false;
        }
    }
    const int linie = FEditor->Linie;
    const int col = FEditor->Coloana;
    if (valoare) {
        try {
            G->ConfirmaEditarea(linie, col, *valoare);
        } catch (const std::exception& e) {
            if (mod == TInchidere::Confirma) {
                ArataEroare(e.what());
                return false;
            }
            valoare.reset(); // the focus has left: the editor closes, the value is not stored
            ArataEroare(e.what());
        }
    }
    TEditorCelula* editor = FEditor;
    // Cleared before the focus moves and the field hides, so that code called meanwhile finds no
    // open editor.
    FEditor = nullptr;
    // The view takes the keyboard before the field goes: a hidden field with the focus would hand
    // it on as Tab does, and the table view takes that Tab as a move to the cell on the right.
    if (mod != TInchidere::Paraseste) {
        FVedere->setFocus();
    }
    editor->Ascunde();
    // The call often comes from the editor's own event filter or from a click on its list, so the
    // object must outlive the current event.
    editor->deleteLater();
    // No refresh while the grid reports an update in progress.
    if (valoare && !G->InActualizare()) {
        Reimprospateaza();
    }
    return true;
}

// ---- events ----

bool TGrilaWidget::eventFilter(QObject* obiect, QEvent* eveniment) {
    if ((obiect == FVedere || obiect == FVedere->viewport()) &&
        eveniment->type() == QEvent::Resize) {
        // Only the viewport's size is the room for columns. A resize caused by AplicaLatimi itself
        // is skipped, and its caller sets the heights.
        if (obiect == FVedere->viewport() && !FAplicLatimi) {
            // The room changed: the widths follow it.
            AplicaLatimi();
            AplicaInaltimi();
        }
        PozitioneazaVedereaFixa();
        return false;
    }
    if (eveniment->type() == QEvent::KeyRelease) {
        const auto* tasta = static_cast<QKeyEvent*>(eveniment);
        emit tastaEliberata(tasta->key(), tasta->modifiers());
        return false;
    }
    // Keys that the editor's field leaves unused travel up to the viewport and the view; with an
    // editor open they must not act as grid commands.
    if (eveniment->type() != QEvent::KeyPress || FEditor != nullptr) {
        return QWidget::eventFilter(obiect, eveniment);
    }
    const auto* tasta = static_cast<QKeyEvent*>(eveniment);
    const Qt::KeyboardModifiers mod = tasta->modifiers();
    const bool ctrlAlt = mod.testFlag(Qt::ControlModifier) && mod.testFlag(Qt::AltModifier);
    if (ctrlAlt && tasta->key() == Qt::Key_E) {
        ExportaInExcel();
        return true;
    }
    if (tasta->matches(QKeySequence::Copy)) {
        QGuiApplication::clipboard()->setText(TextSelectie());
        return true;
    }
    if (tasta->matches(QKeySequence::Paste)) {
        // Pasting is left to whoever listens for the signal; nothing is stored here.
        emit lipesteLaCelulaCurenta();
        return true;
    }
    if (tasta->key() == Qt::Key_Return || tasta->key() == Qt::Key_Enter) {
        if (G->EnterPoateEdita(G->CelulaCurenta) && LinieCurenta() >= 0) {
            EditareDeLaUtilizator(0);
        }
        // Enter is consumed even when the grid does not allow editing with it, so the table view
        // does not act on it.
        return true;
    }
    // Tab and Shift+Tab go from one editable cell to the next, as in a spreadsheet.
    if (tasta->key() == Qt::Key_Tab || tasta->key() == Qt::Key_Backtab) {
        const bool inapoi = tasta->key() == Qt::Key_Backtab || mod.testFlag(Qt::ShiftModifier);
        MutaLaEditabila(inapoi ? TKvoVirtualGrid::TDirectie::Inapoi
                               : TKvoVirtualGrid::TDirectie::Inainte);
        return true;
    }
    // Combinations with Ctrl, Alt or Meta are commands and must not begin an edit as typed text.
    const bool comanda = mod.testFlag(Qt::ControlModifier) || mod.testFlag(Qt::AltModifier) ||
                         mod.testFlag(Qt::MetaModifier);
    // As in a spreadsheet: F2 edits the cell as it stands, Delete empties the selection.
    if (!comanda && tasta->key() == Qt::Key_F2) {
        EditareDeLaUtilizator(0);
        // The cast gives null when the edit was refused or the field is a date, and the caret is
        // then left alone.
        if (auto* camp = qobject_cast<QLineEdit*>(Editor())) {
            camp->end(false); // the caret after the figure, which stays
        }
        return true;
    }
    if (!comanda && tasta->key() == Qt::Key_Delete) {
        emit stergeSelectia();
        return true;
    }
    // Whole characters are counted, so one outside the basic plane is still a single character. A
    // letter, a digit or a minus opens the editor and becomes its first input; other keys go on to
    // the view.
    const QList<uint> text = tasta->text().toUcs4();
    if (!comanda && text.size() == 1 &&
        (QChar::isLetterOrNumber(text.front()) || text.front() == U'-')) {
        EditareDeLaUtilizator(static_cast<char32_t>(text.front()));
        return true;
    }
    return QWidget::eventFilter(obiect, eveniment);
}

void TGrilaWidget::resizeEvent(QResizeEvent* eveniment) {
    QWidget::resizeEvent(eveniment);
    PozitioneazaVedereaFixa();
}

// ---- spreadsheet ----

void TGrilaWidget::ExportaInExcel() {
    // A function set in AlegeFisierExport takes the place of the file dialog; an empty name from
    // either one ends the export.
    QString fisier = AlegeFisierExport ? AlegeFisierExport(this) : AlegeFisierXlsx(this);
    if (fisier.isEmpty()) {
        return;
    }
    const std::filesystem::path cale =
        CuExtensieXlsx(std::filesystem::path(fisier.toStdU16String()));
    if (!ConfirmaInlocuirea(FDialog, cale)) {
        return;
    }
    // The message appears only if the command reports success, and errors of the export go through
    // the same FDialog.
    if (RuleazaComanda(FDialog, [&] { ExportaXlsx(*G, cale); })) {
        // The user is told where the workbook went: a name typed without a folder lands in the
        // dialog's folder, which the user may not have looked at.
        std::error_code ec;
        // The form with an error code does not throw: if the full path cannot be found, the
        // message shows the path as it was chosen.
        std::filesystem::path unde = std::filesystem::absolute(cale, ec);
        if (ec) {
            unde = cale;
        }
        FDialog.Arata("Tabelul a fost scris in fisierul:\r\n" + TextCale(unde),
                      TTipMesaj::Informatie);
    }
}

} // namespace dds
