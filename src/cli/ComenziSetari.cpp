/*
 * Shows the current month kept in the user's settings or stores a new one. After storing, the
 * document is told to forget its configuration, so that it does not go on with the old month.
 */
#include "Arhiva.h"
#include "Comenzi.h"

#include "baza/Eroare.h"
#include "engine/Setari.h"
#include "monthly/Document.h"
#include "platform/SettingsStore.h"
#include "qtplatform/QtSettingsStore.h"

#include <charconv>
#include <iostream>

namespace dds::cli {

int ComandaMonth(TDocument& doc, Argumente args) {
    VerificaPozitionale(args, 0, 1);
    doc.Servicii().PuneSetari(std::make_shared<QtSettingsStore>(DomeniuSetari::Utilizator));
    if (args.empty()) {
        std::cout << doc.ConfigGeneralitati().LunaCurenta.Numar() << "\n";
        return 0;
    }
    int numar = -1;
    const std::string& text = args[0];
    const auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), numar);
    // The whole text must be a number equal to zero, such as 0 or 00; any other text is left to
    // LunaDin.
    if (ec == std::errc() && p == text.data() + text.size() && numar == 0) {
        throw Eroare("Luna nu poate fi 0");
    }
    // Setting does not read the stored month first: a stored month that cannot be read is
    // replaced.
    TConfigGeneralitati::Stocheaza(doc.Servicii().Setari(), LunaDin(args[0]));
    doc.UitaConfigGeneralitati();
    return 0;
}

} // namespace dds::cli
