#include "transfer/CopiereArhiva.h"

#include "baza/Eroare.h"
#include "baza/Text.h"
#include "engine/BancaDeDate.h"
#include "engine/ListaElemConfig.h"
#include "engine/OperatiiUnitate.h"
#include "platform/Servicii.h"
#include "transfer/CopiereDischeta.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace dds {

namespace {

// The checks of the fiscal code and the save before a copy; false when the copy must not go on.
bool PregatesteCopia(IDialog& dialog, TBancaDeDate& banca, const std::string& mesajFaraCod,
                     const SalvareArhiva& salveaza) {
    TUnitate* u = banca.UnitateImplicita;
    if (u == nullptr) {
        return false;
    }
    if (Trim(u->CodFiscal).empty()) {
        dialog.Arata(mesajFaraCod, TTipMesaj::Informatie);
        return false;
    }
    // An invalid code only raises a question: Da goes on, any other answer stops the copy.
    if (!CodFiscalValid(u->CodFiscal) &&
        dialog.Intreaba("Codul fiscal pentru aceasta unitate nu este valid. Sigur doriti sa "
                        "continuati?",
                        TButoane::DaNu, TTipMesaj::Intrebare) != TRaspuns::Da) {
        return false;
    }
    // The save comes last, so a refusal above leaves the archive unsaved.
    return salveaza();
}

} // namespace

std::string MesajCopiereStick(const std::string& cale) {
    return "Copierea pe stick-ul USB s-a finalizat cu succes. Puteti extrage stick-ul din "
           "calculator.\r\nFisierul a fost copiat aici:\r\n" +
           cale;
}

void CopiazaArhivaPeDischeta(const TServicii& servicii, TBancaDeDate& banca,
                             const SalvareArhiva& salveaza) {
    if (!PregatesteCopia(
            servicii.Dialog(), banca,
            "Va rugam sa completati codul fiscal inainte de a copia datele pe discheta",
            salveaza)) {
        return;
    }
    const fs::path arhiva = banca.NumeFisier();
    const std::string radacina = servicii.Dispozitive().RadacinaFloppy();
    CopiePeDischeta(servicii, TextCale(arhiva),
                    radacina.empty() ? std::string()
                                     : TextCale(CaleDinText(radacina) / arhiva.filename()));
}

void CopiazaArhivaPeStick(const TServicii& servicii, TBancaDeDate& banca,
                          const SalvareArhiva& salveaza, const AlegereStick& alege) {
    if (!PregatesteCopia(
            servicii.Dialog(), banca,
            "Va rugam sa completati codul fiscal inainte de a copia datele pe stick USB",
            salveaza)) {
        return;
    }
    const std::string stick = alege();
    if (stick.empty()) {
        return;
    }
    const fs::path dosar =
        CaleDinText(stick) / "EXPORT_CH" / DoarLitereSiCifre(banca.UnitateImplicita->CodFiscal);
    std::error_code ec;
    fs::create_directories(dosar, ec);
    if (ec) {
        throw Eroare("Nu pot crea directorul " + TextCale(dosar) + ": " + ec.message());
    }
    const fs::path arhiva = banca.NumeFisier();
    const fs::path destinatie = dosar / arhiva.filename();
    CopieFisierInBlocuri(servicii, TextCale(arhiva), TextCale(destinatie));
    servicii.Dialog().Arata(MesajCopiereStick(TextCale(destinatie)), TTipMesaj::Informatie);
}

} // namespace dds
