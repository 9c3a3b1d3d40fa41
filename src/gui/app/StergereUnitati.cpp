/*
 * Removes a unit or one of its items from the open document and puts removals back, from menu
 * commands that InregistreazaStergerea attaches to a window. Both directions go through
 * Reconstruieste, which lets the data bank be emptied and filled again and then rebuilds the
 * window. Each finished removal is pushed on the document's Stergeri, and the undo takes them from
 * the end of that list, so they come back in reverse order.
 */
#include "gui/app/StergereUnitati.h"

#include "engine/BancaDeDate.h"
#include "gui/app/QuorinDDSMain.h"
#include "monthly/ConfiguratorLunar.h"
#include "monthly/Document.h"
#include "monthly/Stergere.h"
#include "platform/Progres.h"
#include "platform/Servicii.h"

#include <algorithm>

#include <QInputDialog>
#include <QPointer>
#include <QStringList>

namespace dds {

namespace {

constexpr const char* kTitluAlegere = "Elimina clasificatie functionala";

// The list is not editable, so the answer is one of the given lines. Cancelling and an empty line
// both count as no choice.
std::optional<std::string> AlegeInLista(QWidget* parinte, const char* titlu, const char* eticheta,
                                        const std::vector<std::string>& iteme) {
    QStringList lista;
    for (const std::string& i : iteme) {
        lista << QString::fromStdString(i);
    }
    bool ok = false;
    const QString ales = QInputDialog::getItem(parinte, QString::fromLatin1(titlu),
                                               QString::fromLatin1(eticheta), lista, 0, false, &ok);
    if (!ok || ales.isEmpty()) {
        return std::nullopt;
    }
    return ales.toStdString();
}

// Runs a change that replaces the document's data bank (`schimba` gets the window's way of
// emptying it), keeping the title and what can still be undone, and shows the new bank.
void Reconstruieste(TQuorinDDSMain& fereastra,
                    const std::function<void(const std::function<void()>&)>& schimba) {
    // The title is read before the change, because ClearAll discards the document on the way, and
    // is put back before the window is rebuilt.
    const QString titlu = fereastra.windowTitle();
    schimba([&fereastra] { fereastra.ClearAll(); });
    fereastra.setWindowTitle(titlu);
    fereastra.InitGUI(false);
}

// Callers pass the Cod of a unit that lives in the bank, so codUnitate is read only by
// PregatesteStergerea, before the bank is emptied. From there on the work rests on the prepared
// record, which also supplies the question and the closing message. Any answer but Da leaves the
// document untouched.
void Sterge(TQuorinDDSMain& fereastra, const std::string& codUnitate, const std::string& item) {
    TDocument& document = fereastra.Document();
    TBancaDeDate& banca = document.Banca();
    IDialog& dialog = document.Servicii().Dialog();
    TStergere stergere = PregatesteStergerea(banca, codUnitate, item);
    if (dialog.Intreaba(stergere.Intrebare(), TButoane::DaNu, TTipMesaj::Intrebare) !=
        TRaspuns::Da) {
        return;
    }
    {
        // One wait window for the copies and the removal: the copies' saves show theirs in it.
        const ProgresVizibil asteptare(document.Servicii().Progres(), "Sterg datele");
        // The copies are made before the bank is touched, so they hold the data still with the
        // unit or item in it.
        document.CopieDeSiguranta();
        Reconstruieste(fereastra, [&](const std::function<void()>& goleste) {
            StergeDinBanca(document, stergere, goleste);
        });
    }
    const std::string mesaj = stergere.Mesaj() +
                              ".\nStergerea poate fi anulata din meniul "
                              "Configurare, \"" +
                              kAnuleazaStergerea + "\".";
    // Recorded only once the removal has gone through: an error thrown above leaves no entry to
    // undo. The message is composed earlier because the record is moved away here.
    document.Stergeri.push_back(std::move(stergere));
    dialog.Arata(mesaj, TTipMesaj::Informatie);
}

void Anuleaza(TQuorinDDSMain& fereastra) {
    TDocument& document = fereastra.Document();
    IDialog& dialog = document.Servicii().Dialog();
    if (document.Stergeri.empty()) {
        dialog.Arata("Nu exista nicio stergere de anulat", TTipMesaj::Informatie);
        return;
    }
    // The record is copied and stays in the list until the data is back, so an undo that fails
    // with an error can be tried again.
    const TStergere ultima = document.Stergeri.back();
    {
        const ProgresVizibil asteptare(document.Servicii().Progres(), "Pun inapoi datele");
        Reconstruieste(fereastra, [&](const std::function<void()>& goleste) {
            PuneInapoiInBanca(document, ultima, goleste);
        });
    }
    const std::string mesaj = ultima.MesajRestaurare();
    document.Stergeri.pop_back();
    dialog.Arata(mesaj, TTipMesaj::Informatie);
}

} // namespace

// Returns a reference to the one chooser shared by the whole program. Assigning to it replaces the
// dialog, and the commands pick that up because they ask for the chooser at each click.
TAlegeItem& AlegeItemDeSters() {
    static TAlegeItem alege = [](QWidget* parinte, const std::vector<std::string>& iteme) {
        return AlegeInLista(parinte, kTitluAlegere, "Paragraful de sters:", iteme);
    };
    return alege;
}

TAlegeItem& AlegeUnitateDeSters() {
    static TAlegeItem alege = [](QWidget* parinte, const std::vector<std::string>& unitati) {
        return AlegeInLista(parinte, "Sterge unitate", "Unitatea de sters:", unitati);
    };
    return alege;
}

std::size_t StergeriDeAnulat(const TQuorinDDSMain& fereastra) {
    return fereastra.Document().Stergeri.size();
}

// Needs "Sterge unitate" to be in the Configurare menu already, since its handler is set without a
// check. Calling it again replaces the handlers but does not add a second undo entry.
void InregistreazaStergerea(TQuorinDDSMain& fereastra) {
    const QPointer<TQuorinDDSMain> f(&fereastra);
    fereastra.Document().Lunar().Comenzi.StergeParagraf = [f](TConfiguratorLunar&) {
        // Works on the bank's current unit, UnitateImplicita, while "Sterge unitate" below starts
        // from the unit whose screen is shown.
        TUnitate* unitate = f.isNull() ? nullptr : f->Document().Banca().UnitateImplicita;
        if (f.isNull() || unitate == nullptr) {
            return;
        }
        const std::vector<std::string> iteme = unitate->ListaConfig.ByGUID(kConfigCF).Config;
        if (iteme.empty()) {
            f->Document().Servicii().Dialog().Arata(
                "Unitatea " + unitate->Denumire + " nu are niciun paragraf", TTipMesaj::Informatie);
            return;
        }
        if (const auto item = AlegeItemDeSters()(f.data(), iteme)) {
            Sterge(*f, unitate->Cod, *item);
        }
    };

    TNodMeniu& configurare = *fereastra.Meniu().Configurare;
    configurare.Copil("Sterge unitate")->OnClick = [f] {
        if (f.isNull()) {
            return;
        }
        // The unit whose screen is shown; a screen of no unit leaves the choice to the user.
        const TUnitate* unitate = f->UnitateAfisata();
        if (unitate == nullptr) {
            const TBancaDeDate& banca = f->Document().Banca();
            if (banca.ListaUnitati.Count() == 0) {
                f->Document().Servicii().Dialog().Arata("Nu exista nicio unitate de sters",
                                                        TTipMesaj::Informatie);
                return;
            }
            std::vector<std::string> unitati;
            for (const auto& u : banca.ListaUnitati) {
                unitati.push_back(u->Cod + " - " + u->Denumire);
            }
            const auto aleasa = AlegeUnitateDeSters()(f.data(), unitati);
            // The lines were built in the order of ListaUnitati, so the position of the chosen
            // line is the index of its unit: the third line gives index 2. A cancelled choice and
            // a line not in the list both end at end().
            const auto it =
                aleasa ? std::find(unitati.begin(), unitati.end(), *aleasa) : unitati.end();
            if (it == unitati.end()) {
                return;
            }
            unitate = &banca.ListaUnitati[static_cast<std::size_t>(it - unitati.begin())];
        }
        Sterge(*f, unitate->Cod, {});
    };
    if (configurare.Copil(kAnuleazaStergerea) == nullptr) {
        // Finds the place right after "Sterge unitate": if that entry has index 2, the loop stops
        // there and the undo entry goes in at 3.
        std::size_t dupa = 0;
        while (dupa < configurare.Copii().size() &&
               configurare.Copii()[dupa]->Caption != "Sterge unitate") {
            ++dupa;
        }
        configurare.Insereaza(dupa + 1, kAnuleazaStergerea);
    }
    configurare.Copil(kAnuleazaStergerea)->OnClick = [f] {
        Anuleaza(*f);
    };
    // The entry was added to the menu tree only; the menu bar shows it after this rebuild.
    fereastra.ActualizeazaMeniu();
}

} // namespace dds
