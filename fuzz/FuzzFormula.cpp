// Formula text: lexer, parser, compilation into cells against a unit with the monthly tables, and
// evaluation, with the formula information window's breakdown. A parsed formula printed back must
// parse into the same tree.

#include "Fuzz.h"

#include "ecran/Explicatie.h"
#include "engine/Celula.h"
#include "formula/Compilator.h"
#include "formula/Expresie.h"
#include "formula/Parser.h"

#include <memory>

DDS_FUZZ_INTRARE {
    using namespace dds;
    static TUnitate& unitate = fuzz::BancaCuUnitate(true);
    TBancaDeDate& banca = fuzz::Document().Banca();
    banca.UnitateImplicita = &unitate;
    const std::string text(fuzz::Octeti(date, n));

    std::unique_ptr<TExpresie> arbore;
    if (!fuzz::Citeste([&] { arbore = TParserExp().Parse(text); })) {
        return 0;
    }
    const std::string tiparit = arbore->Print();
    std::unique_ptr<TExpresie> din;
    if (!fuzz::Citeste([&] { din = TParserExp().Parse(tiparit); }) || din->Print() != tiparit) {
        fuzz::Incalcare("forma tiparita nu se analizeaza in acelasi arbore: " + tiparit);
    }

    PCelula celula;
    if (!fuzz::Citeste([&] { celula = CompileazaFormula(banca, text, text, true); }) || !celula) {
        return 0;
    }
    fuzz::Citeste([&] { celula->GetValue(); });
    fuzz::Citeste([&] { celula->GetStringValue(); });
    celula->IsReadOnly();
    fuzz::Citeste([&] {
        for (const TRandExplicatie& rand : RanduriExplicatie(*celula)) {
            ValoareRand(rand);
        }
        TextRezultat(*celula);
    });
    return 0;
}
