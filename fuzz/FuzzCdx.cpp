// The structural index reader: the bytes of a .cdx read against the fields of the fixture batch
// table, every tag checked against its records, and the index rebuilt.

#include "Fuzz.h"

#include "lot/IndexCdx.h"
#include "lot/TabelDbf.h"

DDS_FUZZ_INTRARE {
    using namespace dds;
    static const TTabelDbf tabel = TTabelDbf::Deschide(DDS_FIXTURES "/lot/LOT0001.DBF");
    fuzz::Citeste([&] {
        const TIndexCdx index =
            TIndexCdx::Citeste(std::string(fuzz::Octeti(date, n)), tabel.Campuri(), "FUZZ.CDX");
        index.Verifica(tabel);
        index.Construieste(tabel);
    });
    return 0;
}
