/*
 * Turns the month, item and annex options into a loaded annex screen and checks that its figures
 * can be computed. The texts are taken out of the arguments first, and Complete should hold before
 * they are read and used, because loading looks the annex up with at(), which throws for an
 * unknown name. The overflow check needs a screen that is already loaded.
 */
#include "EcranAnexa.h"

#include "Arhiva.h"

#include "baza/Eroare.h"
#include "baza/Text.h"
#include "ecran/DXBLink.h"
#include "engine/BancaDeDate.h"
#include "monthly/ConfiguratorLunar.h"
#include "monthly/Document.h"
#include "monthly/TabelGUI.h"
#include "monthly/Verificari.h"

#include <map>

namespace dds::cli {

namespace {

// The annexes by the names the command line gives them, the names the report checks use.
const std::map<std::string, TTipAnexa>& TipuriAnexa() {
    // Built once, on the first call, with the names taken from CodAnexa.
    static const std::map<std::string, TTipAnexa> tipuri = [] {
        std::map<std::string, TTipAnexa> t;
        for (const TTipAnexa tip : {TTipAnexa::Anexa2, TTipAnexa::Anexa2a, TTipAnexa::Anexa2b,
                                    TTipAnexa::Anexa2c, TTipAnexa::Anexa2abc}) {
            t.emplace(CodAnexa(tip), tip);
        }
        return t;
    }();
    return tipuri;
}

} // namespace

bool TTexteAnexa::Complete() const {
    return !Luna.empty() && !Item.empty() && TipuriAnexa().count(Anexa) != 0;
}

TOptiuniAnexa TTexteAnexa::Citeste() const {
    return {LunaDin(Luna), Item, Anexa};
}

TTexteAnexa ScoateOptiuniAnexa(Argumente& args) {
    TTexteAnexa t;
    t.Luna = ScoateOptiune(args, "--month");
    t.Item = ScoateOptiune(args, "--item");
    t.Anexa = ScoateOptiune(args, "--annex");
    return t;
}

const TTabelGUI& IncarcaEcranAnexa(TDocument& document, TUnitate& unitate, const TOptiuniAnexa& o,
                                   TEcranTabel& ecran) {
    TBancaDeDate& banca = document.Banca();
    // Set before the entry is looked up and the screen loaded, and left set after the return.
    banca.UnitateImplicita = &unitate;
    TPerCapitol& intrare = document.Lunar().ListaCF.Intrare(&unitate, o.Luna, o.Item);
    const TTabelGUI& definitie = DefinitieAnexa(intrare, TipuriAnexa().at(o.Anexa));
    ecran.LoadDoc(definitie, std::make_unique<TDXBLink>(), banca);
    return definitie;
}

void VerificaSumele(const TEcranTabel& ecran) {
    for (int j = 0; j < ecran.NumarLinii(); ++j) {
        for (int k = 0; k < ecran.NumarColoane(); ++k) {
            const PCelula c = ecran.CelulaLegata(j, k);
            // A position without a linked cell has no figure to check.
            if (!c) {
                continue;
            }
            try {
                // The value is not used: the call is made for the overflow exception it may raise.
                // Exceptions of other types pass through without the row and column.
                c->GetValue();
            } catch (const EroareDepasire& e) {
                throw Eroare(Formateaza("%s: randul %s, coloana %s", e.what(), ecran.CodLinie(j),
                                        ecran.Coloana(k).NumeColoana));
            }
        }
    }
}

} // namespace dds::cli
