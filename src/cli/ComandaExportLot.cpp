// dds-cli export-lot: the batch export of a unit's annexes into the finance program's table.

#include "Arhiva.h"
#include "Comenzi.h"

#include "engine/BancaDeDate.h"
#include "lot/ExportLot.h"
#include "lot/ListaTransfer.h"

#include <iostream>

namespace dds::cli {

// Exports one unit's month as a lot, prints what ExportaLot returns and then the local name of
// each file in the transfer list.
int ComandaExportLot(TDocument& doc, Argumente args) {
    const std::string luna = ScoateOptiune(args, "--month");
    const std::string lot = ScoateOptiune(args, "--lot");
    const std::string destinatie = ScoateOptiune(args, "--dest");
    VerificaPozitionale(args, 2, 2);
    if (luna.empty() || lot.empty() || destinatie.empty()) {
        throw EroareUtilizare("export-lot cere --month M, --lot NNNN si --dest COD");
    }
    // The month is read before the archive is opened, so a wrong one fails without a load.
    const Luna m = LunaDin(luna);
    TBancaDeDate& banca = DeschideArhiva(doc, args[0]);
    TUnitate& unitate = UnitateaDin(banca, args[1]);
    TListaFisiereDeTransferat transfer;
    // The call runs before anything is printed and gets the list by pointer, so the names can be
    // read only after it.
    std::cout << ExportaLot(doc, unitate, m, lot, destinatie, &transfer) << "\n";
    for (std::size_t i = 0; i < transfer.Count(); ++i) {
        std::cout << transfer[i].NumeFisierLocal << "\n";
    }
    return 0;
}

} // namespace dds::cli
