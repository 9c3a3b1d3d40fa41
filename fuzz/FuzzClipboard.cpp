// The table screen's clipboard text: pasted into the annex 2 screen of a paragraph, replacing or
// adding (the first byte chooses the user's number form and the kind of paste). A paste either
// writes everything or changes nothing, and after a paste the screen's own copy pasted back
// changes no value. DDS_FUZZ_COPIE=FILE writes the screen's copy text to FILE (the seed).

#include "Fuzz.h"

#include "ecran/Clipboard.h"
#include "ecran/DXBLink.h"
#include "ecran/EcranTabel.h"
#include "monthly/Anexe.h"
#include "monthly/ConfiguratorLunar.h"
#include "platform/Dialog.h"

#include <fstream>
#include <memory>
#include <vector>

namespace {

using namespace dds;

class DialogDa : public IDialog {
public:
    TRaspuns Intreaba(const std::string&, TButoane, TTipMesaj) override { return TRaspuns::Da; }
    void Arata(const std::string&, TTipMesaj) override {}
};

DialogDa Da;

TEcranTabel& Ecran() {
    static TEcranTabel* ecran = [] {
        TUnitate& u = fuzz::BancaCuUnitate(true);
        TPerCapitol& pc = fuzz::Document().Lunar().ListaCF.Intrare(&u, Luna(3), "02/51.02.01");
        pc.NuAfisezTabel = true;
        auto* e = new TEcranTabel();
        e->LoadDoc(DefinitieAnexa(pc, TTipAnexa::Anexa2), std::make_unique<TDXBLink>(),
                   fuzz::Document().Banca());
        if (const char* copie = std::getenv("DDS_FUZZ_COPIE")) {
            std::ofstream(copie, std::ios::binary) << TextPentruClipboard(*e, {",", "."});
        }
        return e;
    }();
    return *ecran;
}

// The values of the cells a paste may write.
std::vector<Currency> Stocate(TEcranTabel& ecran) {
    std::vector<Currency> v;
    for (int l = 0; l < ecran.NumarLinii(); ++l) {
        for (int c = 0; c < ecran.NumarColoane(); ++c) {
            if (ecran.PoateEdita(l, c)) {
                v.push_back(ecran.CelulaLegata(l, c)->GetValue());
            }
        }
    }
    return v;
}

} // namespace

DDS_FUZZ_INTRARE {
    const std::string_view b = fuzz::Octeti(date, n);
    if (b.empty()) {
        return 0;
    }
    static const TFormatNumeric formate[] = {{",", "."}, {".", ","}, {",", ""}};
    const auto alegere = static_cast<unsigned char>(b[0]);
    const TFormatNumeric& format = formate[alegere % 3];
    const bool cumular = (alegere / 3) % 2 != 0;
    TEcranTabel& ecran = Ecran();

    const std::vector<Currency> inainte = Stocate(ecran);
    bool scris = false;
    if (!fuzz::Citeste(
            [&] { scris = PreiaDinClipboard(Da, ecran, b.substr(1), format, cumular); })) {
        if (Stocate(ecran) != inainte) {
            fuzz::Incalcare("o lipire refuzata a schimbat valori");
        }
    } else if (scris) {
        const std::vector<Currency> dupa = Stocate(ecran);
        const std::string copie = TextPentruClipboard(ecran, format);
        if (!fuzz::Citeste([&] { PreiaDinClipboard(Da, ecran, copie, format, false); }) ||
            Stocate(ecran) != dupa) {
            fuzz::Incalcare("copia tabelului lipita inapoi a schimbat valori");
        }
    }
    StergeDateleDinTabel(ecran);
    return 0;
}
