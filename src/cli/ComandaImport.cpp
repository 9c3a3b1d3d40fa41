// dds-cli import: the budget-execution program's export into a unit, without questions; prints
// the import's summary.

#include "Arhiva.h"
#include "Comenzi.h"

#include "engine/BancaDeDate.h"
#include "monthly/Import.h"

#include <iostream>

namespace dds::cli {

int ComandaImport(TDocument& doc, Argumente args) {
    VerificaPozitionale(args, 2, 3);
    TBancaDeDate& banca = DeschideArhivaPentruScriere(doc, args[0]);
    TUnitate& unitate = UnitateaDin(banca, args[1]);
    const std::filesystem::path fisier =
        args.size() == 3 ? std::filesystem::path(args[2]) : FisierExportPraxel();
    TRezumatImport rezumat;
    const auto neimportate =
        ImportaLiniiPraxel(banca, unitate, CitesteLiniileExportului(fisier), &rezumat);
    SalveazaArhiva(doc, args[0]);
    // The summary the desktop program shows at the end, once the archive holds what it counts.
    std::cout << TextRezumatImport(rezumat, fisier) << '\n';
    for (const auto& l : neimportate) {
        std::cerr << "linia " << l.Numar << ": \"" << l.Text << "\" nu a fost importata\n";
    }
    return 0;
}

} // namespace dds::cli
