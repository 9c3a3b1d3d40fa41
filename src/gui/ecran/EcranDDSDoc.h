#pragma once
// The table screen: one screen table definition shown as an editable grid whose amount and check
// cells are bound to cells of the data bank, with its commands (formula explanation, clipboard
// copy and pastes, clear, the lists of functions and line codes, the print variants).

#include "ecran/EcranTabel.h"
#include "ecran/Grila.h"
#include "gui/ecran/EcranDDS.h"

#include <QWidget>

#include <functional>
#include <memory>

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QTimer;

namespace dds {

class IDialog;
class TBancaDeDate;
class TDXBLink;
class TEcranDDSDoc;
class TGrilaWidget;
class TKvoVirtualGrid;
class TTabelGUI;

// The picture print of a screen ("Tipareste \"poza\""), given to the screen by its owner; without
// it the command tells the user it is not available yet.
using TTiparirePoza = std::function<void(TEcranDDSDoc& ecran)>;
// "Verifica raportul" of a screen, given by its owner.
using TVerificareEcran = std::function<void(TEcranDDSDoc& ecran)>;
// Asked before the screen prints: false stops the print (the report checks found an error and the
// user chose to look at them).
using TInainteDeTiparire = std::function<bool(TEcranDDSDoc& ecran)>;

class TEcranDDSDoc : public TEcranDDS {
    Q_OBJECT
public:
    // The screen and the windows it opens speak to the user through `dialog`, which outlives them.
    explicit TEcranDDSDoc(IDialog& dialog, QWidget* parinte = nullptr);
    ~TEcranDDSDoc() override;

    // Builds the grid from the definition and binds its cells; errors end the load with their
    // message (the screen is then not to be shown).
    void LoadDoc(const TTabelGUI& definitie, std::unique_ptr<TDXBLink> link, TBancaDeDate& banca);

    // Every bound cell becomes a constant 0: a cached screen no longer reaches the data bank.
    void StergeLegaturi() override;
    // The definition to load instead of the one shown, when that came from a cache keyed by the
    // configuration state and the state has changed since (a split rule, an exclude flag); else
    // null.
    const TTabelGUI* DefinitieNoua() const;

    // Shows the stored values again after they changed elsewhere (an undo, a redo).
    void Reimprospateaza();
    // Runs a user's change of stored values as one step of the document's undo history.
    void CaPasDeAnulare(const std::function<void()>& modificare);
    // Delete: the selected cells the user may edit become 0, as one step.
    void StergeSelectia();

    // Called after every stored-value edit (the main window's automatic-save counter).
    std::function<void()> OnActiveSave;
    // The printer of the screen's printed grids and of its list of codes.
    TImprimantaGrila Imprimanta;
    // The picture print of the screen.
    TTiparirePoza TiparirePoza;
    // The report checks; without them the entry says it is not available and prints go at once.
    TVerificareEcran VerificaRaportul;
    TInainteDeTiparire InainteDeTiparire;

    TEcranTabel& Ecran() { return FEcran; }
    TBancaDeDate* Banca() const { return FBanca; }

    // Widgets and actions, for the main window and the tests.
    TGrilaWidget* Grila() const { return FGrila; }
    // What the screen shows (unit, item, period, split rule); hidden when the definition has none.
    QLabel* Context() const { return FContext; }
    QPushButton* ButonExplicatii() const { return FButonExplicatii; }
    QMenu* MeniuCopiere() const { return FMeniuCopiere; }
    QMenu* MeniuTiparire() const { return FMeniuTiparire; }
    QAction* ActiuneCopiaza() const { return FCopiaza; }
    QAction* ActiuneLipeste() const { return FLipeste; }
    QAction* ActiuneLipesteCumular() const { return FLipesteCumular; }
    QAction* ActiuneSterge() const { return FSterge; }
    QAction* ActiuneExportExcel() const { return FExportExcel; }
    QAction* ActiuneListaFunctii() const { return FListaFunctii; }
    QAction* ActiuneListaCoduri() const { return FListaCoduri; }
    QAction* ActiuneTiparesteTot() const { return FTiparesteTot; }
    QAction* ActiuneTiparesteFaraZero() const { return FTiparesteFaraZero; }
    QAction* ActiuneTiparestePoza() const { return FTiparestePoza; }
    QAction* ActiuneVerifica() const { return FVerifica; }

    // Enables "Explicatii formula" exactly when the current cell is a computed bound cell (the
    // 400 ms timer and key releases in the grid call it too).
    void ActualizeazaButonExplicatii();

signals:
    // A text for the main window's status bar (how to undo a clear, say).
    void mesajStare(const QString& mesaj);

protected:
    void showEvent(QShowEvent* eveniment) override;
    void hideEvent(QHideEvent* eveniment) override;

private:
    void ConstruiesteComenzi();
    void ConstruiesteGrila();
    // Values, colours and the whole-number display of the screen's grid.
    void LeagaValori(TKvoVirtualGrid& grila);
    void ClicPeCelula(int linie, int col);

    void ExplicatiiFormula();
    void CopiazaInClipboard();
    void CopiazaDinClipboard(bool cumular);
    // Ctrl+V: the copied range at the current cell, as one step.
    void LipesteLaCelulaCurenta();
    // A key on a cell that takes no figures: a computed cell says why in the status bar.
    void EditareRefuzata(int linie, int col);
    void StergeDatele();
    void ListaFunctii();
    void ListaCoduri();
    // Prints the screen's lines (without the lines of zeros) through the screen's printer.
    void Tipareste(bool faraZero);
    // Asks "Format \"poza\"" when the picture print is available, then runs the picture print
    // or the given ordinary print.
    void CuFormat(std::function<void()> tiparireTabel);
    void TiparestePoza();
    // True when the print may go on (InainteDeTiparire).
    bool PoateTipari();

    IDialog& FDialog;
    TEcranTabel FEcran;
    TBancaDeDate* FBanca = nullptr;        // the bank the cells are bound to
    const TTabelGUI* FDefinitie = nullptr; // compared only, never read
    std::function<const TTabelGUI*()> FDefinitieActuala;
    TGrilaWidget* FGrila = nullptr;
    QLabel* FTitluMare = nullptr;
    QLabel* FTitluMic = nullptr;
    QLabel* FTitluDreapta = nullptr;
    QLabel* FContext = nullptr;
    QPushButton* FButonExplicatii = nullptr;
    QPushButton* FButonCopiere = nullptr;
    QPushButton* FButonTiparire = nullptr;
    QMenu* FMeniuCopiere = nullptr;
    QMenu* FMeniuTiparire = nullptr;
    QAction* FCopiaza = nullptr;
    QAction* FLipeste = nullptr;
    QAction* FLipesteCumular = nullptr;
    QAction* FSterge = nullptr;
    QAction* FExportExcel = nullptr;
    QAction* FListaFunctii = nullptr;
    QAction* FListaCoduri = nullptr;
    QAction* FTiparesteTot = nullptr;
    QAction* FTiparesteFaraZero = nullptr;
    QAction* FTiparestePoza = nullptr;
    QAction* FVerifica = nullptr;
    QTimer* FTimerExplicatii = nullptr;
};

} // namespace dds
