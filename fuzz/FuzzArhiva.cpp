// The archive file: the bytes of a .ch17 loaded into a fresh data bank with the monthly
// configurator, as the programs open an archive, and every unit's tables made from them.

#include "Fuzz.h"

DDS_FUZZ_INTRARE {
    using namespace dds;
    TBancaDeDate& banca = fuzz::Document().BancaNoua();
    fuzz::Citeste([&] {
        banca.LoadFromBytes(fuzz::Octeti(date, n), "fuzz.ch17");
        // A unit's tables are made, and the file's values placed, when it is first used.
        for (const auto& u : banca.ListaUnitati) {
            (void)u->ListaTabele.Count();
        }
    });
    return 0;
}
