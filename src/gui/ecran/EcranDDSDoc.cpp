/*
 * Shows one table document in a grid and carries edits, clipboard commands and printing between
 * the widgets and the screen model FEcran. LoadDoc empties the grid, loads the model and then
 * builds the lines and callbacks. Each grid line holds only an index, and the callbacks use it to
 * read and write cells through FEcran. Changes to the data run inside CaPasDeAnulare, which makes
 * each an undo step of the data bank. The clipboard and deletion commands also redraw the grid
 * when they end and call OnActiveSave for the owner to save.
 */
#include "gui/ecran/EcranDDSDoc.h"

#include "ecran/Clipboard.h"
#include "ecran/DXBLink.h"
#include "ecran/Explicatie.h"
#include "ecran/Grila.h"
#include "ecran/GrilaEcran.h"
#include "ecran/ListeEcran.h"
#include "engine/BancaDeDate.h"
#include "gui/ecran/Comun.h"
#include "gui/ecran/FormatPoza.h"
#include "gui/ecran/InformatiiFormula.h"
#include "gui/ecran/ListeDocument.h"
#include "gui/grila/GrilaWidget.h"
#include "monthly/ConfiguratorLunar.h"
#include "platform/Dialog.h"
#include "qtplatform/TextQt.h"

#include <QAbstractItemView>
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace dds {

namespace {

constexpr const char* kDateSterse = "Datele din tabel au fost sterse. Ctrl+Z le readuce.";

// The user's number form, as the clipboard commands write and read numbers.
TFormatNumeric FormatNumericLocal() {
    const QLocale locale;
    return {locale.decimalPoint().toStdString(), locale.groupSeparator().toStdString()};
}

// Redraws the grid when the scope ends, also after an error: the grid shows whatever was written.
class RedeseneazaLaSfarsit {
public:
    // Keeps a reference, so the grid must outlive the scope. Declared before the change is made,
    // it redraws after the undo step has closed and after OnActiveSave has run.
    explicit RedeseneazaLaSfarsit(TGrilaWidget& grila) : G(grila) {}
    ~RedeseneazaLaSfarsit() { G.Reimprospateaza(); }
    RedeseneazaLaSfarsit(const RedeseneazaLaSfarsit&) = delete;
    RedeseneazaLaSfarsit& operator=(const RedeseneazaLaSfarsit&) = delete;

private:
    TGrilaWidget& G;
};

} // namespace

TEcranDDSDoc::TEcranDDSDoc(IDialog& dialog, QWidget* parinte)
    : TEcranDDS(parinte), FDialog(dialog) {
    // The model gets a forwarding function, not a copy of the handler, so an OnActiveSave that the
    // owner sets or replaces later is still the one called.
    FEcran.OnActiveSave = [this] {
        if (OnActiveSave) {
            OnActiveSave();
        }
    };

    FTitluMare = new QLabel(this);
    QFont mare = FTitluMare->font();
    mare.setBold(true);
    mare.setPointSize(mare.pointSize() + 2);
    FTitluMare->setFont(mare);
    FTitluMare->setAlignment(Qt::AlignCenter);
    FTitluMare->setWordWrap(true);
    FTitluMic = new QLabel(this);
    FTitluMic->setAlignment(Qt::AlignCenter);
    FTitluMic->setWordWrap(true);
    FTitluDreapta = new QLabel(this);
    FTitluDreapta->setAlignment(Qt::AlignRight);
    FContext = new QLabel(this);
    FContext->setObjectName(QStringLiteral("context"));
    FContext->setTextInteractionFlags(Qt::TextSelectableByMouse);
    FContext->setStyleSheet(QStringLiteral("QLabel { background: #FFF8DC; padding: 3px; }"));

    FGrila = new TGrilaWidget(FDialog, this);
    // Needs FGrila, to which the export entry is connected, and makes the buttons that the layout
    // below places.
    ConstruiesteComenzi();

    auto* butoane = new QHBoxLayout;
    butoane->addWidget(FButonExplicatii);
    butoane->addWidget(FButonCopiere);
    butoane->addWidget(FButonTiparire);
    butoane->addStretch();
    butoane->addWidget(FTitluDreapta);
    auto* asezare = new QVBoxLayout(this);
    asezare->addWidget(FTitluMare);
    asezare->addWidget(FTitluMic);
    asezare->addWidget(FContext);
    asezare->addLayout(butoane);
    asezare->addWidget(FGrila, 1);

    // The timer catches changes in the current cell's state that come without a key or a move to
    // another cell. It runs only between showEvent and hideEvent.
    FTimerExplicatii = new QTimer(this);
    FTimerExplicatii->setInterval(400);
    connect(FTimerExplicatii, &QTimer::timeout, this, &TEcranDDSDoc::ActualizeazaButonExplicatii);
    connect(FGrila, &TGrilaWidget::tastaEliberata, this,
            &TEcranDDSDoc::ActualizeazaButonExplicatii);
    connect(FGrila, &TGrilaWidget::celulaCurentaSchimbata, this,
            &TEcranDDSDoc::ActualizeazaButonExplicatii);
    connect(FGrila, &TGrilaWidget::stergeSelectia, this, &TEcranDDSDoc::StergeSelectia);
    connect(FGrila, &TGrilaWidget::lipesteLaCelulaCurenta, this,
            &TEcranDDSDoc::LipesteLaCelulaCurenta);
    connect(FGrila, &TGrilaWidget::editareRefuzata, this, &TEcranDDSDoc::EditareRefuzata);
    // The grid has two views, and a click in either must be able to toggle a check cell.
    for (QTableView* vedere : {FGrila->Vedere(), FGrila->VedereFixa()}) {
        connect(vedere, &QAbstractItemView::clicked, this,
                [this](const QModelIndex& i) { ClicPeCelula(i.row(), i.column()); });
    }
    ActualizeazaButonExplicatii();
}

TEcranDDSDoc::~TEcranDDSDoc() = default;

// Builds the buttons and their menus. The actions made here are kept in members, since LoadDoc and
// CuFormat later use the state of the "poza" entry.
void TEcranDDSDoc::ConstruiesteComenzi() {
    FButonExplicatii = new QPushButton("Explicatii formula", this);
    connect(FButonExplicatii, &QPushButton::clicked, this, &TEcranDDSDoc::ExplicatiiFormula);

    // Adds a menu entry whose function runs through RuleazaComanda with this screen's dialog. The
    // inner function holds a copy of `functie`, because the entry is used long after this method
    // has returned.
    auto comanda = [this](QMenu* meniu, const char* text, auto functie) {
        QAction* a = meniu->addAction(text);
        connect(a, &QAction::triggered, this,
                [this, functie] { RuleazaComanda(FDialog, functie); });
        return a;
    };
    FMeniuCopiere = new QMenu(this);
    FCopiaza = comanda(FMeniuCopiere, "Copiaza in clipboard", [this] { CopiazaInClipboard(); });
    FLipeste =
        comanda(FMeniuCopiere, "Copiaza din clipboard", [this] { CopiazaDinClipboard(false); });
    FLipesteCumular = comanda(FMeniuCopiere, "Copiaza din clipboard CUMULAR",
                              [this] { CopiazaDinClipboard(true); });
    FSterge = comanda(FMeniuCopiere, "Sterge datele din tabel", [this] { StergeDatele(); });
    // The grid's own export, where the user looks for what leaves the table.
    FExportExcel = FMeniuCopiere->addAction("Export in format Excel (.xlsx)");
    // Goes straight to the grid's own slot, not through RuleazaComanda as the entries made by
    // `comanda` do.
    connect(FExportExcel, &QAction::triggered, FGrila, &TGrilaWidget::ExportaInExcel);
    FMeniuCopiere->addSeparator();
    QMenu* zav = FMeniuCopiere->addMenu("Operatiuni \"ZAV\"");
    FListaFunctii = comanda(zav, "Lista cu functiile disponibile", [this] { ListaFunctii(); });
    FListaCoduri =
        comanda(zav, "Lista cu codurile disponibile pt tabelul curent", [this] { ListaCoduri(); });
    FButonCopiere = new QPushButton("Clipboard", this);
    FButonCopiere->setMenu(FMeniuCopiere);

    FMeniuTiparire = new QMenu(this);
    // The printed grids are made apart from the screen's own, as the command line makes them,
    // so that both print the same report.
    // The report is checked once per print, before its format is asked for.
    FTiparesteTot = comanda(FMeniuTiparire, "Tipareste toate liniile", [this] {
        if (PoateTipari()) {
            // The printing is handed over as a function because CuFormat may have to wait for the
            // user's answer before it runs it.
            CuFormat([this] { Tipareste(false); });
        }
    });
    FTiparesteFaraZero = comanda(FMeniuTiparire, "Tipareste numai liniile fara zero", [this] {
        if (PoateTipari()) {
            CuFormat([this] { Tipareste(true); });
        }
    });
    // The format is already chosen by this entry, so it passes the check and skips the question of
    // CuFormat.
    FTiparestePoza = comanda(FMeniuTiparire, "Tipareste \"poza\"", [this] {
        if (PoateTipari()) {
            TiparestePoza();
        }
    });
    // Stays disabled until LoadDoc finds that the document has a "poza". CuFormat reads the same
    // state to decide whether there is a choice to ask about.
    FTiparestePoza->setEnabled(false);
    FMeniuTiparire->addSeparator();
    FVerifica = comanda(FMeniuTiparire, "Verifica raportul", [this] {
        // The check is supplied by the owner; while none is set, the entry only says that the
        // command is not available.
        if (!VerificaRaportul) {
            FDialog.Arata(kComandaNedisponibila, TTipMesaj::Informatie);
            return;
        }
        VerificaRaportul(*this);
    });
    FButonTiparire = new QPushButton("Tipareste", this);
    FButonTiparire->setMenu(FMeniuTiparire);

    // The keys of the menus work wherever the focus is in the window showing this screen (a
    // hidden screen takes none).
    FTiparesteTot->setShortcut(QKeySequence::Print);
    FExportExcel->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_E));
    for (QAction* a : {FTiparesteTot, FExportExcel}) {
        a->setShortcutContext(Qt::WindowShortcut);
        addAction(a);
    }
}

// Replaces the shown document. The screen keeps pointers to `definitie` and `banca`, so both must
// outlive their use here, while `link` passes into the model.
void TEcranDDSDoc::LoadDoc(const TTabelGUI& definitie, std::unique_ptr<TDXBLink> link,
                           TBancaDeDate& banca) {
    {
        const TKvoActualizare actualizare(FGrila->Grila());
        // The old lines hold indexes into the old document, so they go before the model changes;
        // otherwise a redraw could ask the new document for a line it does not have.
        FGrila->Grila().StergeTot();
    }
    FBanca = &banca;
    FEcran.LoadDoc(definitie, std::move(link), banca);
    FDefinitie = &definitie;
    // A copy of the function, with which DefinitieNoua can later ask which definition applies.
    FDefinitieActuala = definitie.DefinitieActuala;
    // Comes after FEcran.LoadDoc, since the page, the columns and the number of lines are read
    // from the loaded model.
    ConstruiesteGrila();
    const TPaginaEcran& p = FEcran.Pagina();
    FTitluMare->setText(TextQt(p.TitluMare));
    FTitluMic->setText(TextQt(p.TitluMic));
    FTitluDreapta->setText(TextQt(p.TitluDreaptaSus));
    FTitluMic->setVisible(!p.TitluMic.empty());
    FContext->setText(TextQt(definitie.Context));
    FContext->setVisible(!definitie.Context.empty());
    FTiparestePoza->setEnabled(FEcran.Document().PozaDisponibila);
    ActualizeazaButonExplicatii();
}

// Rebuilds the grid from the loaded model: page settings, columns, one line for each model line,
// then the callbacks. Cell values are not copied; the grid asks for them through LeagaValori's
// functions.
void TEcranDDSDoc::ConstruiesteGrila() {
    TKvoVirtualGrid& g = FGrila->Grila();
    {
        const TKvoActualizare actualizare(g);
        g.StergeTot();
        AplicaPaginaEcran(FEcran.Pagina(), g);
        // The columns as the print entries make them, so that screen and paper agree.
        g.Coloane = GrilaEcranDeTiparit(FEcran, false)->Coloane;
        for (int l = 0; l < FEcran.NumarLinii(); ++l) {
            g.AdaugaLinie(std::make_unique<TLinieIndex>(l));
        }
        LeagaValori(g);
        // This question can itself change data, which is why it runs as an undo step.
        // OnCelulaEditabila below only asks PoateEdita and needs none.
        g.OnPotEdita = [this](TKvoVirtualGridLine& l, int col, bool& poate) {
            // A check cell is toggled here instead of being edited.
            CaPasDeAnulare([&] { poate = FEcran.PoateEditaUtilizator(IndexLinie(l), col); });
        };
        g.OnCelulaEditabila = [this](TKvoVirtualGridLine& l, int col, bool& editabila) {
            editabila = FEcran.PoateEdita(IndexLinie(l), col);
        };
        // What the user typed arrives as a grid value and is written as an amount, one undo step
        // for each cell.
        g.OnSetCellValue = [this](TKvoVirtualGridLine& l, int col, const TKvoValoareDate& v) {
            CaPasDeAnulare([&] { FEcran.ScrieValoare(IndexLinie(l), col, v.AsCurrency()); });
        };
    }
}

// Connects the reading side of the grid: the value, the look and the text of a cell, all taken
// from FEcran at the moment the grid asks.
void TEcranDDSDoc::LeagaValori(TKvoVirtualGrid& g) {
    g.OnGetCellValue = [this](TKvoVirtualGridLine& l, int col, TKvoValoareDate& v) {
        const TValoareAfisata valoare = FEcran.ValoareAfisata(IndexLinie(l), col);
        // A displayed value is either a text or an amount. The type chosen here matters later, as
        // OnCustomText formats only amounts.
        if (const auto* text = std::get_if<std::string>(&valoare)) {
            v.SetString(*text);
        } else {
            v.SetCurrency(std::get<Currency>(valoare));
        }
    };
    g.OnFormatCell = [this, &g](TKvoVirtualGridLine& l, int col, TCuloare& fundal, TKvoFont& font) {
        // The model gets the background the grid proposes, so this must be read before `fundal` is
        // replaced below.
        const TFormatCelula f = FEcran.FormatCelula(IndexLinie(l), col, fundal);
        if (!FundalSelectie(g, col, fundal)) {
            fundal = f.Fundal;
        }
        // The font is only added to: a cell that is neither red nor bold keeps what the grid
        // passed in.
        if (f.FontRosu) {
            font.Culoare = kCuloareRosu;
        }
        if (f.Aldin) {
            font.Aldin = true;
        }
    };
    g.OnCustomText = [this](TKvoVirtualGridLine&, const TKvoValoareDate& v, std::string& text,
                            int) {
        // Texts keep the form the grid gave them; amounts take the model's form through TextSuma.
        if (v.Tip() == TKvoTipDeDateColoana::atCurrency) {
            text = FEcran.TextSuma(v.AsCurrency());
        }
    };
}

void TEcranDDSDoc::StergeLegaturi() {
    FEcran.StergeLegaturi();
    // The grid holds no values of its own, so it is redrawn to stop showing those of the dropped
    // links.
    FGrila->Reimprospateaza();
}

// Gives the definition that applies now if it differs from the loaded one. nullptr means there is
// nothing to switch to: the document has no such function, or the function gives the same
// definition or none.
const TTabelGUI* TEcranDDSDoc::DefinitieNoua() const {
    if (!FDefinitieActuala) {
        return nullptr;
    }
    const TTabelGUI* acum = FDefinitieActuala();
    return acum != FDefinitie ? acum : nullptr;
}

void TEcranDDSDoc::Reimprospateaza() {
    // Goes before the redraw, because the redraw takes the cell texts from the model.
    FEcran.VerificaZecimale();
    FGrila->Reimprospateaza();
}

// Runs a change as one undo step. The step lasts until this method ends, also when the change
// throws, so all that `modificare` writes belongs to it. Before the first LoadDoc there is no data
// bank and the change runs without a step.
void TEcranDDSDoc::CaPasDeAnulare(const std::function<void()>& modificare) {
    if (FBanca == nullptr) {
        modificare();
        return;
    }
    const TPasDeAnulare pas(FBanca->Anulari);
    modificare();
}

void TEcranDDSDoc::StergeSelectia() {
    // While a cell is being edited, the selected cells must not be emptied behind the editor.
    if (FGrila->EditorDeschis()) {
        return;
    }
    RuleazaComanda(FDialog, [this] {
        const RedeseneazaLaSfarsit redeseneaza(*FGrila);
        bool scris = false;
        CaPasDeAnulare([&] { scris = FEcran.GolesteCelule(FGrila->CeluleSelectate()); });
        // Saving is asked for only when a cell was really emptied, so a selection that cannot be
        // changed causes no save.
        if (scris && OnActiveSave) {
            OnActiveSave();
        }
    });
}

void TEcranDDSDoc::showEvent(QShowEvent* eveniment) {
    TEcranDDS::showEvent(eveniment);
    FTimerExplicatii->start();
}

void TEcranDDSDoc::hideEvent(QHideEvent* eveniment) {
    FTimerExplicatii->stop();
    TEcranDDS::hideEvent(eveniment);
}

// Enables the button only when the current cell is linked to a data cell that is read-only, which
// here marks a calculated one.
void TEcranDDSDoc::ActualizeazaButonExplicatii() {
    const int linie = FGrila->LinieCurenta();
    const int col = FGrila->ColoanaCurenta();
    bool calculata = false;
    // The current position may lie outside the table, for instance when it has no lines, so it is
    // checked before the model is asked.
    if (linie >= 0 && linie < FEcran.NumarLinii() && col >= 0 && col < FEcran.NumarColoane()) {
        const PCelula c = FEcran.CelulaLegata(linie, col);
        // A cell of the table may have no linked data cell; the pointer is then empty and the
        // button stays disabled.
        calculata = c && c->IsReadOnly();
    }
    FButonExplicatii->setEnabled(calculata);
}

// Toggles a check cell at a click. Clicks on other kinds of columns do nothing here.
void TEcranDDSDoc::ClicPeCelula(int linie, int col) {
    // The range tests must stay before the column type, since Coloana(col) is reached only with a
    // valid column.
    if (linie < 0 || linie >= FEcran.NumarLinii() || col < 0 || col >= FEcran.NumarColoane() ||
        FEcran.Coloana(col).Tip != TTipColoanaEcran::tcBifa) {
        return;
    }
    RuleazaComanda(FDialog, [&] {
        bool comutat = false;
        CaPasDeAnulare([&] { comutat = FEcran.ComutaBifa(linie, col); });
        if (comutat) {
            FGrila->Reimprospateaza();
        }
    });
}

void TEcranDDSDoc::ExplicatiiFormula() {
    // The button may lag behind the cell by up to one timer interval of 400 ms, so its state is
    // renewed first. Enabled then means that the cell fetched below exists and is read-only.
    ActualizeazaButonExplicatii();
    if (!FButonExplicatii->isEnabled()) {
        return;
    }
    RuleazaComanda(FDialog, [this] {
        const PCelula celula =
            FEcran.CelulaLegata(FGrila->LinieCurenta(), FGrila->ColoanaCurenta());
        auto* fereastra = new TInformatiiFormula(FDialog, celula, false, FEcran.OnActiveSave, this);
        // Lets the window make its changes as undo steps of this screen's data bank.
        fereastra->PasDeAnulare = [this](const std::function<void()>& m) {
            CaPasDeAnulare(m);
        };
        // open() returns at once, so the redraw that shows the window's changes hangs on its
        // closing.
        connect(fereastra, &QDialog::finished, FGrila, &TGrilaWidget::Reimprospateaza);
        fereastra->open();
    });
}

void TEcranDDSDoc::CopiazaInClipboard() {
    const std::string text = TextPentruClipboard(FEcran, FormatNumericLocal());
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

// Takes the clipboard's text into the table, with `cumular` passed on to PreiaDinClipboard. The
// whole paste is one undo step, and OnActiveSave is called only if something was written.
void TEcranDDSDoc::CopiazaDinClipboard(bool cumular) {
    const std::string text = QGuiApplication::clipboard()->text().toStdString();
    const RedeseneazaLaSfarsit redeseneaza(*FGrila);
    bool scris = false;
    CaPasDeAnulare(
        [&] { scris = PreiaDinClipboard(FDialog, FEcran, text, FormatNumericLocal(), cumular); });
    if (scris && OnActiveSave) {
        OnActiveSave();
    }
}

// Pastes in one of two ways: a text recognised as a copy of this table goes through the
// whole-table command, any other is laid out from the current cell.
void TEcranDDSDoc::LipesteLaCelulaCurenta() {
    if (FGrila->EditorDeschis()) {
        return;
    }
    RuleazaComanda(FDialog, [this] {
        const std::string text = QGuiApplication::clipboard()->text().toStdString();
        if (CopieATabelului(FEcran, text)) {
            // This path returns before the code below opens its own undo step and redraw, since
            // CopiazaDinClipboard has both.
            CopiazaDinClipboard(false); // the whole table, with its question
            return;
        }
        const RedeseneazaLaSfarsit redeseneaza(*FGrila);
        int scrise = 0;
        CaPasDeAnulare([&] {
            scrise = LipesteZona(FEcran, text, FGrila->LinieCurenta(), FGrila->ColoanaCurenta(),
                                 FormatNumericLocal());
        });
        // The result is a number; 0 means that nothing was pasted and there is nothing to save.
        if (scrise > 0 && OnActiveSave) {
            OnActiveSave();
        }
    });
}

// Explains a refused edit in the status message, but only for a linked read-only cell; other
// refusals give no message here.
void TEcranDDSDoc::EditareRefuzata(int linie, int col) {
    if (linie < 0 || linie >= FEcran.NumarLinii() || col < 0 || col >= FEcran.NumarColoane()) {
        return;
    }
    const PCelula celula = FEcran.CelulaLegata(linie, col);
    if (celula && celula->IsReadOnly()) {
        emit mesajStare(QString::fromStdString(MesajCelulaCalculata(*celula)));
    }
}

// The deletion must stay inside the undo step, because the message at the end promises that Ctrl+Z
// brings the data back. An error skips both the save and the message.
void TEcranDDSDoc::StergeDatele() {
    const RedeseneazaLaSfarsit redeseneaza(*FGrila);
    CaPasDeAnulare([this] { StergeDateleDinTabel(FEcran); });
    if (OnActiveSave) {
        OnActiveSave();
    }
    emit mesajStare(QString::fromLatin1(kDateSterse));
}

void TEcranDDSDoc::ListaFunctii() {
    const TDXBLink* link = FEcran.Link();
    // Stands in when the model has no link, so the window then opens with the list of a newly made
    // one.
    const TDXBLink gol;
    auto* fereastra = new TListaFunctiiDlg(link ? link->ListaFunctii : gol.ListaFunctii, this);
    fereastra->open();
}

void TEcranDDSDoc::ListaCoduri() {
    auto* fereastra = new TListaCoduriDlg(FDialog, ListaCoduriLinii(FEcran), this);
    // Printing the list of codes uses the same Imprimanta as printing the table.
    fereastra->Grila()->Grila().Imprimanta = Imprimanta;
    fereastra->open();
}

void TEcranDDSDoc::Tipareste(bool faraZero) {
    // The grid is made anew for each print from the model's present data, and `faraZero` chooses
    // whether the lines without values are left out.
    const auto grila = GrilaEcranDeTiparit(FEcran, faraZero);
    grila->Imprimanta = Imprimanta;
    grila->PrintGrid(false);
}

// Prints the table at once when there is no "poza" to choose; otherwise asks for the format first.
// Closing the question with any other result prints nothing.
void TEcranDDSDoc::CuFormat(std::function<void()> tiparireTabel) {
    if (!FTiparestePoza->isEnabled()) {
        tiparireTabel();
        return;
    }
    auto* intrebare = new TFormatPozaDlg(this);
    // The answer comes after this method has returned, so the function is held by copy. The
    // command that asked has ended by then, which is why each choice runs through RuleazaComanda
    // again.
    connect(intrebare, &QDialog::finished, this, [this, tiparireTabel](int rezultat) {
        if (rezultat == TFormatPozaDlg::kFormatPoza) {
            RuleazaComanda(FDialog, [this] { TiparestePoza(); });
        } else if (rezultat == TFormatPozaDlg::kFormatTabel) {
            RuleazaComanda(FDialog, tiparireTabel);
        }
    });
    intrebare->open();
}

// Without a handler printing is allowed; with one, its answer decides.
bool TEcranDDSDoc::PoateTipari() {
    return !InainteDeTiparire || InainteDeTiparire(*this);
}

// The drawing of the "poza" belongs to the owner's handler. PoateTipari is not called here,
// because both ways to this method have already passed it.
void TEcranDDSDoc::TiparestePoza() {
    if (!TiparirePoza) {
        FDialog.Arata(kComandaNedisponibila, TTipMesaj::Informatie);
        return;
    }
    TiparirePoza(*this);
}

} // namespace dds
