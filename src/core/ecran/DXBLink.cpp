/*
 * Keeps the help texts and the list by which functions are offered to a table screen's documents.
 * A new link starts with data_reff alone; TEcranTabel::LoadDoc adds ln_cod, ln_xcod and zero to
 * the link it is given.
 */
#include "ecran/DXBLink.h"

#include "baza/Text.h"

namespace dds {

namespace TexteFunctii {
const char* const DataReff =
    "Acces direct la motorul de date din interiorul programului de dare de seama; Parametrul "
    "trebuie sa fie o expresie utilizabila intern in DDS.";
const char* const LnCod =
    "Exemplu de apel:\n\rcod(\"10.01.01\", 2)\n\rRaspunsul va fi citit din coloana 2, linia cu "
    "codul \"10.01.01\"; Pentru o lista cu codurile disponibile vezi \"Lista cu codurile "
    "disponibile pentru tabelul curent\"";
const char* const LnXcod =
    "Exemplu de apel:\n\rxcod(1, \"10.01.01\", 2)\n\rCaut prima linie care are scris "
    "\"10.01.01\" in coloana \"1\". Rezultatul va fi citit din coloana \"2\"";
const char* const Zero = "Rezultatul este intotdeauna 0 (zero)";
} // namespace TexteFunctii

void TListaFunctiiDisponibile::QuickAdd(const std::string& id, const std::string& descriere,
                                        std::function<void()> func) {
    // Only this path folds the name to lower case; Add stores its entry as it comes. Neither looks
    // for a name already listed, so adding one twice gives two entries.
    Add({LowerAscii(id), descriere, std::move(func)});
}

void TListaFunctiiDisponibile::Add(TFunctieDisponibila f) {
    Elemente.push_back(std::move(f));
}

TDXBLink::TDXBLink() {
    ListaFunctii.QuickAdd("data_reff", TexteFunctii::DataReff);
}

} // namespace dds
