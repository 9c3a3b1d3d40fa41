#pragma once
// The main window: the unit list, the screen area in which exactly one screen is visible, the
// static menus and the menus the configurators generate for every unit, and the life of the
// window's document: new, open, save, save as, close and automatic save.
//
// Every command runs through Executa(): an error is shown in a message box with its text and the
// window stays usable with the state reached before the error.

#include "ecran/Grila.h"
#include "engine/Configurator.h"
#include "gui/app/ArboreMeniu.h"
#include "gui/app/Navigator.h"
#include "gui/app/Parametri.h"
#include "gui/app/SalvareAutomata.h"
#include "gui/ecran/EcranDDSDoc.h"
#include "monthly/Document.h"

#include <QMainWindow>
#include <QPointer>
#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QAction;
class QMenu;
class QVBoxLayout;

namespace dds {

class TDXBLink;
class TEcranDDS;
class TEcranImplicitDDS;
class TTabelGUI;
class TUnitate;

// The user-interface record of a unit: its default screen and its current table screen.
struct TUiUnitTag {
    TEcranImplicitDDS* Implicit = nullptr; // "Unitatea " + name; permanent
    TEcranDDS* DocImplicit = nullptr;      // permanent while it is the unit's current screen
};

class TQuorinDDSMain : public QMainWindow {
    Q_OBJECT
public:
    // Builds the window and opens the start-up archive: the one a profile file names, or else the
    // default archive of the program folder when it exists. The caller places and shows it. The
    // window holds `document` (a new one when none is given) until it goes.
    explicit TQuorinDDSMain(const TParametriProgram& parametri,
                            std::unique_ptr<TDocument> document = nullptr,
                            QWidget* parinte = nullptr);
    ~TQuorinDDSMain() override;

    // ---- the main window's operations ----

    // Rebuilds the tables (PrepTab), the unit list, the visible screen and the menus. A unit click
    // (or nothing visible) shows the current unit's screen, or the main default screen.
    void InitGUI(bool unitateaClicata);
    // Registers one generated menu entry (the configurators' menu callback).
    void GenMenus(const TIntrareMeniu& intrare);
    // Opens a table screen on the definition and shows it; with a unit it becomes the unit's
    // current screen.
    void GoDDSTab(const TTabelGUI& definitie, TUnitate* unitate, std::unique_ptr<TDXBLink> link);
    // Makes the screen the visible one; hidden transient screens wait three displays in the cache
    // before they are destroyed.
    void Afiseaza(TEcranDDS* ecran);
    bool AmCevaAfisat() const;
    // Rebuilds the menu bar from the menu tree.
    void ActualizeazaMeniu();
    // The close question; true when the document may be discarded.
    bool OkSaInchid();
    bool Salveaza();
    // False when the user cancels the save dialog.
    bool SalveazaCuNumele();
    // Discards the document: every screen, the unit list, a new empty data bank.
    void ClearAll();
    // Called after every stored-value edit on a table screen: the automatic save.
    void ActiveSave();
    // "Editare" / "Anuleaza" (Ctrl+Z) and "Reface" (Ctrl+Y): the document's last change of
    // stored values made from a screen is undone or made again, and counts as an edit.
    void Anuleaza();
    void Reface();

    // ---- commands ----

    void Nou();
    void Deschide();
    // "Luna de raportare": the current reporting month becomes `luna` and is stored, in place of
    // whatever was stored, also a month that could not be read.
    void SelecteazaLuna(Luna luna);
    // A click in the unit list (row of the unit, -1 for none).
    void SelecteazaUnitatea(int rand);
    // Runs a command; its error is shown in a message box. False after an error.
    bool Executa(const std::function<void()>& comanda);

    // ---- commands of windows built elsewhere; each defaults to "not available yet" ----

    // "Adauga unitate": true when a unit was added (the window is then rebuilt).
    std::function<bool(QWidget*)> AdaugaUnitate;
    std::function<void(QWidget*)> DespreProgram;     // "Despre acest program"
    std::function<void(QWidget*)> TransmiteMesaj;    // "Transmite un mesaj catre Kelvora SOFT"
    std::function<void(QWidget*)> CopiazaPeDischeta; // "Copiaza pe discheta"

    // The open and save dialogs: the chosen path, or none when cancelled (tests replace them).
    std::function<std::optional<std::string>(QWidget*)> AlegeFisierDeschis;
    // The printer every table screen hands its printed grids to, and the picture print of the
    // screens.
    TImprimantaGrila ImprimantaGrila;
    TTiparirePoza TiparirePoza;
    // The report checks of the table screens: "Verifica raportul" and the question before a print.
    TVerificareEcran VerificaRaportul;
    TInainteDeTiparire InainteDeTiparire;
    std::function<std::optional<std::string>(QWidget*)> AlegeFisierSalvare;

    // ---- state ----

    // The open archive with its configurator and commands; new and open replace its bank.
    TDocument& Document() { return *FDocument; }
    const TDocument& Document() const { return *FDocument; }

    TArboreMeniu& Meniu() { return FMeniu; }
    const TResurseCoBrand& Profil() const { return FProfil; }
    // The unit list: the navigator's top-level rows.
    TNavigator* ListaUnitati() const { return FListaUnitati; }
    TNavigator* Navigator() const { return FListaUnitati; }
    // The unit whose screen is shown (a unit's default or table screen), or null when the screen
    // shows none.
    TUnitate* UnitateAfisata() const;
    // "Ajutor" > "Ghid de utilizare" (F1): the user guide of the program folder.
    std::function<void(QWidget*)> GhidUtilizare;
    QWidget* ZonaEcrane() const { return FZonaEcrane; }
    TEcranImplicitDDS* Implicit() const { return FImplicit; }
    // The visible screen, or null.
    TEcranDDS* EcranAfisat() const;
    // The cache of hidden transient screens, in order.
    const std::vector<TEcranDDS*>& ListaEcrane() const { return FListaEcrane; }
    // The record of a unit, or null when it has none yet.
    TUiUnitTag* TagUnitate(const TUnitate* unitate) const;
    bool BuildingGUI() const { return FBuildingGUI; }
    QMenu* MeniuEditare() const { return FMeniuEditare; }
    QAction* ActiuneAnuleaza() const { return FAnuleaza; }
    QAction* ActiuneReface() const { return FReface; }
    TSalvareAutomata& SalvareAutomata() { return FSalvareAutomata; }

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    struct TMenuClickProxy {
        TComandaMeniu Comanda;
        TUnitate* Unitate = nullptr;
        // The annex the entry opens, as the navigator names it (empty Anexa: not an annex).
        QString Sursa, Cod, Anexa;
    };

    // Counts a menu click as being handled for as long as it lives.
    class TClicInCurs {
    public:
        explicit TClicInCurs(TQuorinDDSMain& fereastra);
        ~TClicInCurs();
        TClicInCurs(const TClicInCurs&) = delete;
        TClicInCurs& operator=(const TClicInCurs&) = delete;

    private:
        TQuorinDDSMain& F;
    };

    void LeagaComenzileStatice();
    void ConstruiesteMeniulEditare();
    // After an undo or a redo: the screens show the values, the edit counts for the save.
    void DupaAnulare(bool aplicat, const char* mesajGol);
    // Loads again every table screen still bound to the data bank whose definition the
    // configuration has replaced since (a split rule, an exclude flag changed).
    void ReincarcaEcraneDepasite();
    void DeschideLaPornire(const TParametriProgram& parametri);
    // Loads an archive as the document; a file that does not load leaves the open document as
    // it was.
    void IncarcaArhiva(const std::string& cale);
    void ClicProxy(const TMenuClickProxy& proxy);
    // Moves the navigator's current row to the shown annex or the current unit.
    void SelecteazaInNavigator(bool unitateaClicata, int randCurent);
    std::vector<TEcranDDS*> Ecrane() const;
    void PuneInZona(TEcranDDS* ecran);
    TUiUnitTag& Tag(const TUnitate* unitate);
    // The menu-bar action of an entry, shown with `text` (its caption with an Alt+letter marker).
    QAction* Actiune(const std::shared_ptr<TNodMeniu>& nod, const QString& text);

    // First made, last gone: the screens and menus below point into it.
    std::unique_ptr<TDocument> FDocument;
    TResurseCoBrand FProfil;
    TArboreMeniu FMeniu;
    TNavigator* FListaUnitati = nullptr;
    // The annexes of this round of generated entries, for the navigator.
    std::vector<TIntrareNavigator> FIntrariNavigator;
    std::map<const TUnitate*, int> FRanduriUnitati;
    // The screen the navigator's current row was last moved to.
    QPointer<QObject> FEcranNavigator;
    QWidget* FZonaEcrane = nullptr;
    QVBoxLayout* FAsezareEcrane = nullptr;
    TEcranImplicitDDS* FImplicit = nullptr;
    std::vector<TEcranDDS*> FListaEcrane;
    std::map<const TUnitate*, std::unique_ptr<TUiUnitTag>> FTaguri;
    bool FBuildingGUI = false;
    TSalvareAutomata FSalvareAutomata;
    // The menus and actions of the menu bar, released after every rebuild.
    std::vector<QObject*> FElementeBara;
    // Clicks of menu entries being handled now (a handler can run a message box or a window,
    // whose event loop runs the deferred rebuild and other clicks). While one runs, the menu bar
    // keeps its menus and actions: Qt is still inside the clicked menu's own event handler, and a
    // menu freed there would leave it in freed memory. The rebuild asked for meanwhile is made
    // once the outermost click has been handled.
    int FClicuriInCurs = 0;
    // Kept across menu bar rebuilds: its entries are the window's own, not the tree's.
    QMenu* FMeniuEditare = nullptr;
    QAction* FAnuleaza = nullptr;
    QAction* FReface = nullptr;
    bool FMeniuAmanat = false;
};

// The month of an entry of "Luna de raportare" from its tag: 0 fails with "Luna nu poate fi 0".
Luna LunaDinMeniu(int tag);

} // namespace dds
