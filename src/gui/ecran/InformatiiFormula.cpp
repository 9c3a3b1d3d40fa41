/*
 * Shows what a cell's value is made of in a two-column grid. The rows are read once into FRanduri,
 * the grid lines carry only their index, and the grid's handlers fetch texts and values through
 * it. An edit writes to the row's cell, then renews the result at the top and notifies the owner.
 * Explaining a row opens another window of the same class and hides this one until the new one
 * finishes.
 */
#include "gui/ecran/InformatiiFormula.h"

#include "ecran/EcranTabel.h"
#include "gui/ecran/Comun.h"
#include "gui/grila/GrilaWidget.h"
#include "platform/Dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace dds {

// FRanduri is built from FCelula, not from the parameter, which has been moved from by then. This
// works because FCelula is declared before FRanduri in the class; keep that order.
TInformatiiFormula::TInformatiiFormula(IDialog& dialog, PCelula celula, bool cuInapoi,
                                       std::function<void()> laEditare, QWidget* parinte)
    : QDialog(parinte), FDialog(dialog), FCelula(std::move(celula)),
      FRanduri(RanduriExplicatie(*FCelula)), FLaEditare(std::move(laEditare)) {
    setWindowTitle("Informatii formula");
    setAttribute(Qt::WA_DeleteOnClose);

    auto* rand = new QHBoxLayout;
    rand->addWidget(new QLabel("Rezultatul formulei:", this));
    FRezultat = new QLabel(this);
    FRezultat->setTextInteractionFlags(Qt::TextSelectableByMouse);
    rand->addWidget(FRezultat);
    rand->addStretch();

    FGrila = new TGrilaWidget(FDialog, this);
    TKvoVirtualGrid& g = FGrila->Grila();
    {
        const TKvoActualizare actualizare(g);
        g.NrColoaneFixe = 0;
        g.HeaderHeight = 24;
        auto& descriere = g.AdaugaColoana();
        descriere.NumeColoana = "Descriere";
        descriere.Width = 400;
        auto& valoare = g.AdaugaColoana();
        valoare.NumeColoana = "Valoare";
        valoare.TipDeDate = TKvoTipDeDateColoana::atCurrency;
        valoare.Width = 120;
        valoare.Stil(1).Aliniere = TKvoAliniere::taDreapta;
        for (int i = 0; i < static_cast<int>(FRanduri.size()); ++i) {
            // The index stays valid because FRanduri does not change after construction.
            g.AdaugaLinie(std::make_unique<TLinieIndex>(i));
        }
    }
    auto randul = [this](const TKvoVirtualGridLine& l) -> const TRandExplicatie& {
        return FRanduri[static_cast<std::size_t>(IndexLinie(l))];
    };
    // Only the value column of a row that has a cell, and one that is not read-only, takes input.
    // The null test must come before IsReadOnly, as some rows have no cell.
    auto editabil = [randul](const TKvoVirtualGridLine& l, int col) {
        const TRandExplicatie& r = randul(l);
        return col == 1 && r.Celula && !r.Celula->IsReadOnly();
    };
    g.OnGetCellValue = [randul](TKvoVirtualGridLine& l, int col, TKvoValoareDate& v) {
        const TRandExplicatie& r = randul(l);
        if (col == 0) {
            v.SetString(r.Descriere);
        } else {
            v.SetCurrency(ValoareRand(r));
        }
    };
    // The answer is combined with the incoming one, so this handler can withdraw permission but
    // not grant it.
    g.OnPotEdita = [editabil](TKvoVirtualGridLine& l, int col, bool& poate) {
        poate = poate && editabil(l, col);
    };
    g.OnCelulaEditabila = [editabil](TKvoVirtualGridLine& l, int col, bool& editabila) {
        editabila = editabila && editabil(l, col);
    };
    // Uses r.Celula without a test, so it depends on editabil keeping rows without a cell out of
    // editing.
    g.OnSetCellValue = [this, randul](TKvoVirtualGridLine& l, int, const TKvoValoareDate& v) {
        const TRandExplicatie& r = randul(l);
        // Looked up at each edit, because PasDeAnulare is assigned only after construction. The
        // lambda captures locals by reference, so it has to run before this handler returns.
        if (PasDeAnulare) {
            PasDeAnulare([&] { r.Celula->SetValue(v.AsCurrency()); });
        } else {
            r.Celula->SetValue(v.AsCurrency());
        }
        ActualizeazaRezultat();
        if (FLaEditare) {
            FLaEditare();
        }
    };
    // The non-editable colour is used only when FundalSelectie returns false; otherwise the
    // background stays as that call left it.
    g.OnFormatCell = [editabil, &g](TKvoVirtualGridLine& l, int col, TCuloare& fundal, TKvoFont&) {
        if (!editabil(l, col) && !FundalSelectie(g, col, fundal)) {
            fundal = kFundalNeeditabil;
        }
    };
    FGrila->Reconstruieste();

    auto* butoane = new QHBoxLayout;
    FExplicatii = new QPushButton("Explicatii", this);
    FInapoi = new QPushButton("Inapoi", this);
    FInapoi->setVisible(cuInapoi);
    FOk = new QPushButton("Ok", this);
    FOk->setDefault(true);
    butoane->addWidget(FExplicatii);
    butoane->addStretch();
    butoane->addWidget(FInapoi);
    butoane->addWidget(FOk);
    connect(FExplicatii, &QPushButton::clicked, this, &TInformatiiFormula::Explicatii);
    connect(FInapoi, &QPushButton::clicked, this, [this] { done(kInapoi); });
    connect(FOk, &QPushButton::clicked, this, &QDialog::accept);

    auto* asezare = new QVBoxLayout(this);
    asezare->addLayout(rand);
    asezare->addWidget(FGrila, 1);
    asezare->addLayout(butoane);
    resize(600, 360);
    ActualizeazaRezultat();
}

void TInformatiiFormula::ActualizeazaRezultat() {
    FRezultat->setText(QString::fromStdString(TextRezultat(*FCelula)));
}

void TInformatiiFormula::Explicatii() {
    const int linie = FGrila->LinieCurenta();
    if (linie < 0 || linie >= static_cast<int>(FRanduri.size()) ||
        !FRanduri[static_cast<std::size_t>(linie)].Celula) {
        FDialog.Arata("Va rog selectati o formula", TTipMesaj::Informatie);
        return;
    }
    // The new window is built before this one is hidden, so if reading its rows fails, this window
    // simply stays on screen.
    TInformatiiFormula* urmatoarea = nullptr;
    if (!RuleazaComanda(FDialog, [&] {
            urmatoarea = new TInformatiiFormula(
                FDialog, FRanduri[static_cast<std::size_t>(linie)].Celula, true, FLaEditare, this);
            // Copied by hand since it is not a constructor argument; windows opened further down
            // receive it the same way.
            urmatoarea->PasDeAnulare = PasDeAnulare;
        })) {
        return;
    }
    FUrmatoarea = urmatoarea;
    // Any result other than kInapoi is passed on. With three windows open, Ok in the last gives 1,
    // the second ends with 1 and so does the first, closing the whole chain. The pointer is
    // cleared first because the finished window deletes itself.
    connect(urmatoarea, &QDialog::finished, this, [this](int rezultat) {
        FUrmatoarea = nullptr;
        if (rezultat == kInapoi) {
            // values may have changed in the window that closed
            ActualizeazaRezultat();
            FGrila->Reimprospateaza();
            show();
        } else {
            done(rezultat);
        }
    });
    hide();
    urmatoarea->open();
}

} // namespace dds
