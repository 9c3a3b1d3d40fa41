/*
 * Parses or evaluates one formula given on the command line. Parsing needs only the text and
 * prints the resulting expression back, while evaluation compiles the text against a data bank,
 * either the document's own or one opened from an archive.
 */
#include "Arhiva.h"
#include "Comenzi.h"

#include "baza/Eroare.h"
#include "engine/BancaDeDate.h"
#include "engine/Celula.h"
#include "formula/Compilator.h"
#include "formula/Expresie.h"
#include "formula/Parser.h"
#include "monthly/Document.h"

#include <iostream>

namespace dds::cli {

int ComandaParse(TDocument& /*doc*/, Argumente args) {
    VerificaPozitionale(args, 1, 1);
    std::cout << TParserExp().Parse(args[0])->Print() << "\n";
    return 0;
}

int ComandaEval(TDocument& doc, Argumente args) {
    const std::string arhiva = ScoateOptiune(args, "--archive");
    const std::string unitate = ScoateOptiune(args, "--unit");
    VerificaPozitionale(args, 1, 1);
    TBancaDeDate& banca = arhiva.empty() ? doc.Banca() : DeschideArhiva(doc, arhiva);
    if (!unitate.empty()) {
        // Set before CompileazaFormula receives the bank, so compilation and evaluation both run
        // with this unit current; an unknown id gives null and stops here.
        banca.UnitateImplicita = banca.ListaUnitati.UnitateCuId(unitate);
        if (banca.UnitateImplicita == nullptr) {
            throw Eroare("Nu exista unitatea " + unitate);
        }
    }
    const PCelula celula = CompileazaFormula(banca, args[0], args[0], false);
    std::cout << TextZecimal4(celula->GetValue()) << "\n";
    return 0;
}

} // namespace dds::cli
