/*
 * Ties the report checks to the main window: on request, before a print and before a batch export.
 * The check itself yields a list of findings; ArataConstatarile shows them in a list window, and
 * choosing one leads through DuLaCelula to its cell. PoatePleca is the gate shared by print and
 * export. The handlers hold the window by a QPointer and read the current month when they run, not
 * when they are registered.
 */
#include "gui/app/VerificareRaportului.h"

#include "baza/Eroare.h"
#include "ecran/DXBLink.h"
#include "engine/BancaDeDate.h"
#include "engine/Setari.h"
#include "gui/app/QuorinDDSMain.h"
#include "gui/ecran/EcranDDSDoc.h"
#include "gui/ecran/VerificareRaport.h"
#include "gui/grila/GrilaWidget.h"
#include "monthly/Anexe.h"
#include "monthly/ConfiguratorLunar.h"
#include "monthly/Document.h"
#include "platform/Dialog.h"

#include <QPointer>
#include <QTableView>

namespace dds {

namespace {

Luna LunaCurenta(TQuorinDDSMain& f) {
    return f.Document().ConfigGeneralitati().LunaCurenta;
}

} // namespace

// The list is a child of the window, so it goes with it at the latest. The month is passed in, so
// the list keeps the one that was checked even if the current month changes later.
TVerificareRaportDlg* ArataConstatarile(TQuorinDDSMain& f, std::vector<TConstatare> constatari,
                                        Luna luna) {
    // One list at a time: the new one holds the figures of now.
    for (auto* veche : f.findChildren<TVerificareRaportDlg*>()) {
        veche->close();
    }
    const QPointer<TQuorinDDSMain> p(&f);
    auto* lista = new TVerificareRaportDlg(
        f.Document().Servicii().Dialog(), std::move(constatari), luna,
        [p](const TConstatare& c) {
            if (p) {
                DuLaCelula(*p, c);
            }
        },
        &f);
    // Over the lower part of the window, where it hides the fewest lines of the annex shown.
    const QRect zona = f.geometry();
    lista->move(zona.right() - lista->width(), zona.bottom() - lista->height());
    lista->show();
    lista->raise();
    return lista;
}

void DuLaCelula(TQuorinDDSMain& f, const TConstatare& c) {
    TDocument& document = f.Document();
    TBancaDeDate& banca = document.Banca();
    TUnitate* unitate = banca.ListaUnitati.UnitateCuId(c.Unitate);
    // The list can stay open while the data changes, so the unit of a finding may be gone. The
    // error comes before anything in the window or the bank is altered.
    if (unitate == nullptr) {
        throw Eroare("Nu exista unitatea " + c.Unitate);
    }
    // The unit becomes the current one, as a click in the unit list makes it: the annex's
    // formulas name it, the list shows it selected.
    banca.UnitateImplicita = unitate;
    TPerCapitol& intrare = document.Lunar().ListaCF.Intrare(unitate, c.Luna, c.Item);
    f.GoDDSTab(DefinitieAnexa(intrare, c.Anexa), unitate, std::make_unique<TDXBLink>());
    f.InitGUI(false);
    // The screen is asked for only after InitGUI, which rebuilds the tables and the visible
    // screen. If what is shown is not a table screen, the cell is not selected.
    auto* ecran = qobject_cast<TEcranDDSDoc*>(f.EcranAfisat());
    if (ecran == nullptr) {
        return;
    }
    TGrilaWidget& grila = *ecran->Grila();
    grila.SeteazaCelulaCurenta(c.Linie, c.Coloana);
    QTableView* vedere = grila.Vedere();
    vedere->scrollTo(vedere->model()->index(c.Linie, c.Coloana));
    vedere->setFocus();
    f.activateWindow();
}

bool PoatePleca(TQuorinDDSMain& f, TUnitate& unitate) {
    TDocument& document = f.Document();
    const Luna luna = LunaCurenta(f);
    std::vector<TConstatare> constatari = VerificaRaportul(document.Lunar(), unitate, luna);
    // Counted before the findings are moved into the list. With no errors the question is skipped
    // and the answer is true; with errors the user may still go on, and a refusal opens the list.
    const std::size_t erori = NumarErori(constatari);
    if (erori == 0 ||
        document.Servicii().Dialog().Intreaba(IntrebareErori(erori), TButoane::DaNu,
                                              TTipMesaj::Avertisment) == TRaspuns::Da) {
        return true;
    }
    ArataConstatarile(f, std::move(constatari), luna);
    return false;
}

void InregistreazaVerificarea(TQuorinDDSMain& f) {
    const QPointer<TQuorinDDSMain> p(&f);
    f.VerificaRaportul = [p](TEcranDDSDoc&) {
        if (p) {
            TDocument& document = p->Document();
            const Luna luna = LunaCurenta(*p);
            // Checks the whole bank, whereas the gate before a print or an export checks a single
            // unit.
            ArataConstatarile(*p, VerificaRaportul(document.Lunar(), document.Banca(), luna), luna);
        }
    };
    f.InainteDeTiparire = [p](TEcranDDSDoc& ecran) {
        if (!p) {
            return true;
        }
        TBancaDeDate& banca = p->Document().Banca();
        // The screen's own unit comes first, then the current one; with neither there is nothing
        // to check and the print goes ahead.
        TUnitate* unitate = ecran.OwnerUnit != nullptr ? ecran.OwnerUnit : banca.UnitateImplicita;
        return unitate == nullptr || PoatePleca(*p, *unitate);
    };
    TComenziLunare& comenzi = f.Document().Lunar().Comenzi;
    // Wraps the export command set earlier, which must exist by now because it is called without a
    // test. Registering twice would wrap it twice and ask the question twice; setting ExportLot
    // afterwards would drop the check.
    comenzi.ExportLot = [p, exporta = comenzi.ExportLot](TConfiguratorLunar& lunar) {
        TUnitate* unitate = p ? p->Document().Banca().UnitateImplicita : nullptr;
        if (unitate != nullptr && !PoatePleca(*p, *unitate)) {
            return;
        }
        exporta(lunar);
    };
}

} // namespace dds
