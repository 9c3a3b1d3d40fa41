#pragma once
// The desktop view of a virtual grid: a table view over a model that asks the grid for every text
// and look on demand, a header with the grouping headers, fixed leading columns, merged cells,
// the cell editor and the spreadsheet export (Ctrl+Alt+E).

#include "ecran/Grila.h"
#include "platform/Dialog.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QAbstractItemModel;
class QTableView;

namespace dds {

class TModelGrila;
class TVedereGrila;
class TEditorCelula;

class TGrilaWidget : public QWidget {
    Q_OBJECT
public:
    // A widget with a grid of its own; refused entries and failed exports are told through
    // `dialog`, which outlives the widget.
    explicit TGrilaWidget(IDialog& dialog, QWidget* parinte = nullptr);
    // A widget showing the owner's grid, which must outlive the widget.
    TGrilaWidget(IDialog& dialog, TKvoVirtualGrid& grila, QWidget* parinte = nullptr);
    ~TGrilaWidget() override;

    TKvoVirtualGrid& Grila() const { return *G; }

    // Redraws every cell (after the owner changed values); the layout stays.
    void Reimprospateaza();
    // Rebuilds columns, rows, spans and header from the grid; the grid runs it when its outermost
    // update ends. The view returns to the first line and the first column after the fixed ones;
    // the current cell stays.
    void Reconstruieste();

    // The current cell: line index from 0 (-1 without lines) and column index from 0.
    int LinieCurenta() const;
    int ColoanaCurenta() const;
    void SeteazaCelulaCurenta(int linie, int col);

    // Starts an edit of the current cell as Enter (tasta 0) or a typed character would; true
    // when an editor opened. Errors are shown to the user.
    bool IncepeEditarea(char32_t tasta = 0);
    // Moves the current cell to the next editable cell from the current one (down the column, or
    // in reading order forwards or backwards); false when there is none.
    bool MutaLaEditabila(TKvoVirtualGrid::TDirectie directie);
    // The selected cells (line, column from 0), the current cell when nothing is selected.
    std::vector<std::pair<int, int>> CeluleSelectate() const;
    // What Ctrl+C copies: the rectangle around the selection, a line per grid line (CR LF at the
    // end of each) and the cells' texts as the grid shows them, joined by TAB.
    QString TextSelectie() const;
    // The narrowest width of a column that shows each of its figures whole (0 for a text column).
    int LatimeMinima(int col) const;
    // The open cell editor (its field has the focus), or null.
    QWidget* Editor() const;
    bool EditorDeschis() const { return Editor() != nullptr; }

    // Ctrl+Alt+E: asks for the file and writes the spreadsheet; cancelling writes nothing.
    // Errors are shown to the user.
    void ExportaInExcel();
    // Chooses the file of the spreadsheet export; an empty answer cancels. The default opens a
    // save dialog ("Fisiere Excel (*.xlsx)", default suffix xlsx).
    std::function<QString(QWidget* parinte)> AlegeFisierExport;

    QTableView* Vedere() const;     // the scrolling view
    QTableView* VedereFixa() const; // the view of the fixed columns, over the left of the first
    QAbstractItemModel* Model() const;

signals:
    // The current cell moved (line and column from 0).
    void celulaCurentaSchimbata(int linie, int col);
    // Delete was pressed outside an editor: the owner clears the selected cells it may.
    void stergeSelectia();
    // Ctrl+V was pressed outside an editor: the owner pastes the clipboard at the current cell.
    void lipesteLaCelulaCurenta();
    // The user asked to edit the current cell (a typed character, Enter, F2) and no editor opened:
    // the owner may say why.
    void editareRefuzata(int linie, int col);
    // A key was released in the grid.
    void tastaEliberata(int tasta, Qt::KeyboardModifiers modificatori);

protected:
    bool eventFilter(QObject* obiect, QEvent* eveniment) override;
    void resizeEvent(QResizeEvent* eveniment) override;

private:
    // How an open editor ends: confirmed (Enter), cancelled (Escape), or left by the focus (the
    // value is kept when it is valid).
    enum class TInchidere { Confirma, Renunta, Paraseste };
    // False when the editor stays open (a value that is not valid, or refused by the owner).
    bool InchideEditorul(TInchidere mod);
    // Confirms the open editor and, when it closed, moves on as a spreadsheet does.
    void ConfirmaSiMuta(TKvoVirtualGrid::TDirectie directie);
    // IncepeEditarea started by the user's key: a refusal is told to the owner.
    void EditareDeLaUtilizator(char32_t tasta);
    void Initializeaza();
    void PozitioneazaVedereaFixa();
    void AplicaInaltimi();
    // Column widths that show every figure whole: an amount column is at least as wide as its
    // widest figure; the room left goes to text columns cut short and then to titles that would
    // wrap; a text column still cut short wraps. A width the user set by hand stays, never below
    // the widest figure. The header grows to show its titles whole.
    void AplicaLatimi();
    void AplicaZoneUnite();
    int InaltimeLinie(int linie) const;
    void ArataEroare(const std::string& mesaj);
    friend class TEditorCelula;

    IDialog& FDialog;
    std::unique_ptr<TKvoVirtualGrid> FGrilaProprie;
    TKvoVirtualGrid* G = nullptr;
    TModelGrila* FModel = nullptr;
    TVedereGrila* FVedere = nullptr;
    TVedereGrila* FVedereFixa = nullptr;
    TEditorCelula* FEditor = nullptr;
    std::vector<int> FLatimiMinime;          // by column, see LatimeMinima
    std::vector<bool> FLatimeDeLaUtilizator; // by column: resized by hand
    bool FAplicLatimi = false;               // our own resizes, not the user's
};

} // namespace dds
