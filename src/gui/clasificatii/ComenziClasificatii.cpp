#include "gui/clasificatii/ComenziClasificatii.h"

#include "baza/Eroare.h"
#include "classifications/BibliotecaClasificatii.h"
#include "classifications/CatalogClasificatii.h"
#include "engine/BancaDeDate.h"
#include "gui/clasificatii/AdaugaClasificatieFunctionala.h"
#include "gui/platform/SetariClasificatiiQt.h"
#include "monthly/Document.h"
#include "platform/Dialog.h"

#include <QPointer>
#include <QWidget>

namespace dds {

void AdaugaParagrafDinCatalog(TBancaDeDate& banca, QWidget* parinte,
                              const TArataAdaugaClasificatie& arata) {
    RuleazaComanda([&] {
        TUnitate* unitate = banca.UnitateImplicita;
        if (unitate == nullptr) {
            throw Eroare("UPS - nu exista o unitate curenta");
        }
        const TClasificatiiBuget catalog;
        TAdaugaClasificatieFunctionala dialog(catalog, DescriereBibliotecaClasificatii(), parinte);
        const bool acceptat = arata ? arata(dialog) : dialog.exec() == QDialog::Accepted;
        if (!acceptat || !dialog.Alegere()) {
            return;
        }
        const auto& alegere = *dialog.Alegere();
        Dialog().Arata(AdaugaClasificatiaFunctionala(*unitate, alegere.Sursa, alegere.Clasificatie),
                       TTipMesaj::Informatie);
    });
}

void InregistreazaComenziClasificatii(TDocument& document, QWidget* parinte) {
    InstaleazaSetariBibliotecaQt();
    const QPointer<QWidget> p(parinte);
    document.Lunar().Comenzi.AdaugaParagraf = [&document, p](TConfiguratorLunar&) {
        AdaugaParagrafDinCatalog(document.Banca(), p.data());
    };
}

} // namespace dds
