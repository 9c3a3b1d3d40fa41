#pragma once
// The unit menu's "Adauga paragraf": the paragraph is chosen from the catalogue of the
// classification library in the dialog "Adauga clasificatie functionala".

#include <functional>

class QWidget;

namespace dds {

class TAdaugaClasificatieFunctionala;
class TDocument;

// Shows the dialog and answers whether it was accepted; the command uses exec().
using TArataAdaugaClasificatie = std::function<bool(TAdaugaClasificatieFunctionala&)>;

// "Adauga paragraf" for the current unit of the document's data bank: builds a fresh catalogue
// from the document's classification provider, shows the dialog over `parinte` and appends the
// chosen source + "/" + classification to the unit's items, showing "Am adaugat clasificatia
// functionala specificata". A failure (no library, a broken catalogue) is shown through the
// document's dialog and changes nothing.
void AdaugaParagrafDinCatalog(TDocument& document, QWidget* parinte,
                              const TArataAdaugaClasificatie& arata = {});

// Makes the monthly configurator's "adauga_paragraf" run AdaugaParagrafDinCatalog over `parinte`,
// and the document's search for the library read the settings of the system and of the user.
void InregistreazaComenziClasificatii(TDocument& document, QWidget* parinte);

} // namespace dds
