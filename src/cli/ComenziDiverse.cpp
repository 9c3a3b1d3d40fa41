// The mapping file and the batch-table templates from the command line.

#include "Comenzi.h"

#include "baza/Eroare.h"
#include "classifications/MapareBuget.h"
#include "lot/SabloaneLot.h"
#include "lot/TabelDbf.h"
#include "monthly/Document.h"
#include "platform/Cai.h"

#include <iostream>

namespace dds::cli {

int ComandaMapping(TDocument& /*doc*/, Argumente args) {
    const std::string sf = ScoateOptiune(args, "--sf");
    // An empty --sf counts as not given and is passed on as nullopt.
    const bool areSf = !sf.empty();
    VerificaPozitionale(args, 0, 1);
    // Without an argument the file is maparebuget.txt from the program's own folder.
    const std::filesystem::path fisier =
        args.empty() ? DosarFisiereProgram() / "maparebuget.txt" : std::filesystem::path(args[0]);
    std::cout << ComandaMapare(fisier, areSf ? std::optional<std::string>(sf) : std::nullopt);
    return 0;
}

int ComandaLotTemplate(TDocument& doc, Argumente args) {
    const std::string dosar = ScoateOptiune(args, "--out");
    VerificaPozitionale(args, 0, 0);
    if (dosar.empty()) {
        throw EroareUtilizare("lot-template cere --out DOSAR");
    }
    // Missing parent folders are made too, and a folder that already exists is no error.
    std::filesystem::create_directories(dosar);
    ScrieSabloaneLot(dosar, doc.Servicii());
    return 0;
}

int ComandaLotCheck(TDocument& /*doc*/, Argumente args) {
    VerificaPozitionale(args, 1, 1);
    const TTabelDbf tabel = TTabelDbf::Deschide(args[0]);
    // Keeps the first defect only. The loop still goes on, so every index tag is listed with its
    // key count before the command fails, and OK is printed only when no tag has a defect.
    std::string defect;
    for (const auto& eticheta : tabel.VerificaIndex()) {
        std::cout << eticheta.Nume << "\t" << eticheta.NumarChei << "\n";
        if (!eticheta.Ok() && defect.empty()) {
            defect = eticheta.Nume + ": " + eticheta.Eroare;
        }
    }
    if (!defect.empty()) {
        throw Eroare(defect);
    }
    std::cout << "OK\n";
    return 0;
}

} // namespace dds::cli
