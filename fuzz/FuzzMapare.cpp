// The budget mapping file: decoding, lexer, LALR(1) parser and semantic actions, then the mapping
// built from the file answering every source code it names and the listing of `dds-cli mapping`.

#include "Fuzz.h"

#include "classifications/FisierConfigurareBuget.h"
#include "classifications/MapareBuget.h"

DDS_FUZZ_INTRARE {
    using namespace dds;
    fuzz::Citeste([&] {
        const TFisierConfigurareBuget fisier =
            TFisierMapareBugetDDSParserAbstractParser::QuickParseText(
                std::u16string_view(DecodeazaFisierMapare(fuzz::Octeti(date, n))));
        ListareMapare(fisier);
        TMapareBugetDDS mapare(fisier);
        for (const auto& [cod, simboluri] : fisier.MapariSF) {
            mapare.MapareSF(cod);
            for (const std::string& s : simboluri) {
                TraduceSimbolPentruSursa(s, cod, s);
                TraduceSimbol(s);
            }
        }
        for (const std::string& tag : fisier.TaguriClasDll) {
            TagPentruBiblioteca(tag);
        }
    });
    return 0;
}
