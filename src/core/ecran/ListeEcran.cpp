/*
 * Walks a table screen line by line and builds two lists in the screen's own line order: codes
 * with their joined texts, and the indexes of lines that hold a non-zero amount.
 */
#include "ecran/ListeEcran.h"

#include "baza/Text.h"
#include "ecran/EcranTabel.h"

namespace dds {

std::vector<TRandCodLinie> ListaCoduriLinii(const TEcranTabel& ecran) {
    std::vector<TRandCodLinie> randuri;
    for (int l = 0; l < ecran.NumarLinii(); ++l) {
        const std::string cod = Trim(ecran.CodLinie(l));
        // The code is trimmed first, so one made only of blanks also leaves its line out.
        if (cod.empty()) {
            continue;
        }
        std::string text;
        for (int c = 0; c < ecran.NumarColoane(); ++c) {
            if (ecran.Coloana(c).Tip == TTipColoanaEcran::tcText) {
                text += "  " + ecran.Linie(l).ValoriText[static_cast<std::size_t>(c)];
            }
        }
        randuri.push_back({cod, Trim(text)});
    }
    return randuri;
}

std::vector<int> LiniiFaraZero(const TEcranTabel& ecran) {
    std::vector<int> linii;
    for (int l = 0; l < ecran.NumarLinii(); ++l) {
        for (int c = 0; c < ecran.NumarColoane(); ++c) {
            const PCelula celula = ecran.CelulaLegata(l, c);
            if (celula && ValoareSauMarcaj(*celula) != Currency{}) {
                linii.push_back(l);
                // One such cell is enough; going on could add the same line twice.
                break;
            }
        }
    }
    return linii;
}

} // namespace dds
