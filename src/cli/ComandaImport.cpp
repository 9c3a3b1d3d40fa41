// dds-cli import: the budget-execution program's export into a unit, without questions.

#include "Arhiva.h"
#include "Comenzi.h"

#include "engine/BancaDeDate.h"
#include "monthly/Import.h"

#include <iostream>

namespace dds::cli {

int ComandaImport(Argumente args) {
    VerificaPozitionale(args, 2, 3);
    TBancaDeDate& banca = DeschideArhiva(args[0]);
    TUnitate& unitate = UnitateaDin(banca, args[1]);
    const std::filesystem::path fisier =
        args.size() == 3 ? std::filesystem::path(args[2]) : FisierExportPraxel();
    const auto neimportate = ImportaLiniiPraxel(banca, unitate, CitesteLiniileExportului(fisier));
    SalveazaArhiva(banca, args[0]);
    for (const auto& l : neimportate) {
        std::cerr << "linia " << l.Numar << ": \"" << l.Text << "\" nu a fost importata\n";
    }
    return 0;
}

} // namespace dds::cli
