/*
 * Runs "Adauga paragraf": takes the current unit, builds the catalogue, lets the user choose in
 * the dialog and adds the chosen classification to the unit. The whole command runs inside
 * RuleazaComanda, so a thrown Eroare ends it before the unit is touched. Registration stores the
 * command in the monthly configurator.
 */
#include "gui/clasificatii/ComenziClasificatii.h"

#include "baza/Eroare.h"
#include "classifications/CatalogClasificatii.h"
#include "classifications/FurnizorClasificatii.h"
#include "engine/BancaDeDate.h"
#include "gui/clasificatii/AdaugaClasificatieFunctionala.h"
#include "monthly/Document.h"
#include "platform/Dialog.h"
#include "qtplatform/SetariClasificatiiQt.h"

#include <QPointer>
#include <QWidget>

namespace dds {

void AdaugaParagrafDinCatalog(TDocument& document, QWidget* parinte,
                              const TArataAdaugaClasificatie& arata) {
    IDialog& mesaje = document.Servicii().Dialog();
    RuleazaComanda(mesaje, [&] {
        TUnitate* unitate = document.Banca().UnitateImplicita;
        if (unitate == nullptr) {
            throw Eroare("UPS - nu exista o unitate curenta");
        }
        TFurnizorClasificatii& furnizor = document.Clasificatii();
        // Declared before the dialog, which keeps a reference to it and so must be destroyed
        // first.
        const TClasificatiiBuget catalog(furnizor, mesaje);
        TAdaugaClasificatieFunctionala dialog(catalog, furnizor.Descriere(), parinte);
        const bool acceptat = arata ? arata(dialog) : dialog.exec() == QDialog::Accepted;
        // A replaced `arata` may answer true without a choice having been made, so both are
        // checked.
        if (!acceptat || !dialog.Alegere()) {
            return;
        }
        const auto& alegere = *dialog.Alegere();
        mesaje.Arata(AdaugaClasificatiaFunctionala(*unitate, alegere.Sursa, alegere.Clasificatie),
                     TTipMesaj::Informatie);
    });
}

void InregistreazaComenziClasificatii(TDocument& document, QWidget* parinte) {
    InstaleazaSetariBibliotecaQt(document.Clasificatii());
    // Becomes null if the window is destroyed first; the dialog then opens without a parent. The
    // document is captured by reference and must outlive the command.
    const QPointer<QWidget> p(parinte);
    document.Lunar().Comenzi.AdaugaParagraf = [&document, p](TConfiguratorLunar&) {
        AdaugaParagrafDinCatalog(document, p.data());
    };
}

} // namespace dds
