// dds-cli print: the print of an annex screen as its print entries make it, written as a PDF.

#include "AplicatieFaraEcran.h"
#include "Arhiva.h"
#include "Comenzi.h"
#include "EcranAnexa.h"

#include "baza/Eroare.h"
#include "ecran/GrilaEcran.h"
#include "engine/BancaDeDate.h"
#include "platform/Mediu.h"
#include "printing/Tiparire.h"
#include "printing/TiparirePoza.h"

#include <iostream>

namespace dds::cli {

namespace {

// What is printed and where.
struct TOptiuniPrint {
    TOptiuniAnexa Anexa;
    bool FaraZero = false;
    bool Poza = false; // the picture print over the screen's picture document
    tiparire::THartie Hartie = tiparire::THartie::A4;
    std::string Pdf;
};

TOptiuniPrint ScoateOptiuniPrint(Argumente& args) {
    const TTexteAnexa anexa = ScoateOptiuniAnexa(args);
    const bool faraZero = ScoateIndicator(args, "--nonzero");
    const bool poza = ScoateIndicator(args, "--picture");
    const std::string hartie = ScoateOptiune(args, "--paper");
    const std::string pdf = ScoateOptiune(args, "--pdf");
    VerificaPozitionale(args, 2, 2);
    if (!anexa.Complete() || pdf.empty() || (!hartie.empty() && hartie != "A4" && hartie != "A3")) {
        throw EroareUtilizare("print cere --month M, --item ITEM, --annex 2|2a|2b|2c|2abc, "
                              "--paper A4|A3 sau --picture si --pdf FISIER");
    }
    // The picture print is always one A4 page per picture, every line included.
    if (poza && (faraZero || hartie == "A3")) {
        throw EroareUtilizare("print --picture nu se combina cu --nonzero sau --paper A3");
    }
    return {anexa.Citeste(), faraZero, poza,
            hartie == "A3" ? tiparire::THartie::A3 : tiparire::THartie::A4, pdf};
}

} // namespace

int ComandaPrint(TDocument& doc, Argumente args) {
    const TOptiuniPrint o = ScoateOptiuniPrint(args);

    NuPesteIntrare(o.Pdf, args[0]);
    TBancaDeDate& banca = DeschideArhiva(doc, args[0]);
    TUnitate& unitate = UnitateaDin(banca, args[1]);
    TEcranTabel ecran;
    IncarcaEcranAnexa(doc, unitate, o.Anexa, ecran);
    VerificaSumele(ecran);

    const TAplicatieFaraEcran aplicatie;
    tiparire::VerificaFontArial();
    if (o.Poza) {
        if (!ecran.Document().PozaDisponibila) {
            throw Eroare("Acest document nu poate fi tiparit in formatul \"poza\"");
        }
        const tiparire::TRaport raport = tiparire::ConstruiesteRaportPoza(ecran, o.Anexa.Luna);
        tiparire::ScriePdf(raport, o.Pdf);
        std::cout << raport.NrPagini() << "\n";
        return 0;
    }
    const auto grila = GrilaEcranDeTiparit(ecran, o.FaraZero);
    // As the print entries do: a table without lines is not printed.
    if (grila->NrLinii() == 0) {
        throw Eroare(tiparire::kMesajTabelGol);
    }
    const tiparire::TRaport raport = tiparire::ConstruiesteRaport(*grila, o.Hartie);
    tiparire::ScriePdf(raport, o.Pdf);
    std::cout << raport.NrPagini() << "\n";
    return 0;
}

} // namespace dds::cli
