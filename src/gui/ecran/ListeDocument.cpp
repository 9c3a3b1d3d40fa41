/*
 * Builds two windows that show reference lists of a document. The function list copies each name
 * and help text into its list item and shows the text when the current item changes. The code list
 * keeps its rows in the window, and its grid lines hold only indexes into them, which the value
 * handler resolves for display. Both windows delete themselves on closing.
 */
#include "gui/ecran/ListeDocument.h"

#include "ecran/DXBLink.h"
#include "gui/ecran/Comun.h"
#include "gui/grila/GrilaWidget.h"
#include "platform/Dialog.h"
#include "qtplatform/RandButoane.h"
#include "qtplatform/TextQt.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace dds {

TListaFunctiiDlg::TListaFunctiiDlg(const TListaFunctiiDisponibile& functii, QWidget* parinte)
    : QDialog(parinte) {
    const QString titlu = "Lista cu toate functiile cunoscute pentru acest document:";
    setWindowTitle(titlu);
    setAttribute(Qt::WA_DeleteOnClose);
    FLista = new QListWidget(this);
    FExplicatii = new QPlainTextEdit(this);
    FExplicatii->setReadOnly(true);
    for (std::size_t i = 0; i < functii.Count(); ++i) {
        auto* element = new QListWidgetItem(QString::fromStdString(functii[i].Id), FLista);
        // The help text travels with the item, so the window keeps no reference to functii, which
        // may go away after construction.
        element->setData(Qt::UserRole, TextQt(functii[i].Descriere));
    }
    // The new current item can be null, for instance when the list is emptied; the help text is
    // then cleared.
    connect(FLista, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* element) {
        FExplicatii->setPlainText(element ? element->data(Qt::UserRole).toString() : QString());
    });
    FOk = new QPushButton("Ok", this);
    FOk->setDefault(true);
    connect(FOk, &QPushButton::clicked, this, &QDialog::accept);

    auto* asezare = new QVBoxLayout(this);
    asezare->addWidget(new QLabel(titlu, this));
    asezare->addWidget(FLista, 1);
    asezare->addWidget(new QLabel("Explicatii cu privire la functia specificata mai sus:", this));
    asezare->addWidget(FExplicatii, 1);
    asezare->addLayout(RandButoane({FOk}));
    resize(520, 420);
}

TListaCoduriDlg::TListaCoduriDlg(IDialog& dialog, std::vector<TRandCodLinie> randuri,
                                 QWidget* parinte)
    : QDialog(parinte), FRanduri(std::move(randuri)) {
    const QString titlu = "Lista cu codurile disponibile pentru acest document";
    setWindowTitle(titlu);
    setAttribute(Qt::WA_DeleteOnClose);

    FGrila = new TGrilaWidget(dialog, this);
    TKvoVirtualGrid& g = FGrila->Grila();
    {
        const TKvoActualizare actualizare(g);
        g.NrColoaneFixe = 0;
        g.HeaderHeight = 24;
        g.TitluMare = titlu.toStdString();
        // Only the main title carries text; the small title and the three header lines are
        // explicitly left blank.
        g.TitluMic.clear();
        g.AntetLinia1.clear();
        g.AntetLinia2.clear();
        g.AntetLinia3.clear();
        g.PrintPortrait = true;
        // Naming std::pair in the first entry fixes the element type as a pair of const char* and
        // int, to which the second entry converts. Column 0 is the code and column 1 the text, the
        // order OnGetCellValue relies on.
        for (const auto& [nume, latime] : {std::pair{"Cod linie", 120}, {"Text din linie", 420}}) {
            auto& c = g.AdaugaColoana();
            c.NumeColoana = nume;
            c.Width = latime;
        }
        for (int i = 0; i < static_cast<int>(FRanduri.size()); ++i) {
            g.AdaugaLinie(std::make_unique<TLinieIndex>(i));
        }
    }
    g.OnGetCellValue = [this](TKvoVirtualGridLine& l, int col, TKvoValoareDate& v) {
        const TRandCodLinie& r = FRanduri[static_cast<std::size_t>(IndexLinie(l))];
        v.SetString(col == 0 ? r.Cod : r.Text);
    };
    // Both editing questions are answered no whatever the incoming value, and no OnSetCellValue is
    // attached, so the rows stay as they were given.
    g.OnPotEdita = [](TKvoVirtualGridLine&, int, bool& poate) {
        poate = false;
    };
    g.OnCelulaEditabila = [](TKvoVirtualGridLine&, int, bool& editabila) {
        editabila = false;
    };
    FGrila->Reconstruieste();

    FTipareste = new QPushButton("Tipareste", this);
    FOk = new QPushButton("Ok", this);
    FOk->setDefault(true);
    connect(FTipareste, &QPushButton::clicked, this, [this, &dialog] {
        // Printing goes through RuleazaComanda so that a failure is reported to the user instead
        // of escaping from the button's slot. The window stays open either way. The captured
        // dialog is the caller's object, used at each click.
        RuleazaComanda(dialog, [this] { FGrila->Grila().PrintGrid(false); });
    });
    connect(FOk, &QPushButton::clicked, this, &QDialog::accept);

    auto* asezare = new QVBoxLayout(this);
    asezare->addWidget(new QLabel("Lista cu codurile liniilor:", this));
    asezare->addWidget(FGrila, 1);
    asezare->addLayout(RandButoane({FTipareste, FOk}));
    resize(600, 460);
}

} // namespace dds
