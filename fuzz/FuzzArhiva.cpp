// The archive file: the bytes of a .ch17 loaded into a fresh data bank with the monthly
// configurator, as the programs open an archive.

#include "Fuzz.h"

#include "monthly/ConfiguratorLunar.h"

DDS_FUZZ_INTRARE {
    using namespace dds;
    ConfiguratorLunar();
    TBancaDeDate& banca = BancaDeDateNoua();
    fuzz::Citeste([&] { banca.LoadFromBytes(fuzz::Octeti(date, n), "fuzz.ch17"); });
    return 0;
}
