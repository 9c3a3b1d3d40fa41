// The budget-execution export: the bytes of the file cut into lines and imported into a unit
// without paragraphs, as "Import din Praxel" does after its question.

#include "Fuzz.h"

#include "monthly/Import.h"

DDS_FUZZ_INTRARE {
    using namespace dds;
    TUnitate& unitate = fuzz::BancaCuUnitate(false);
    fuzz::Citeste([&] {
        ImportaLiniiPraxel(fuzz::Document().Banca(), unitate,
                           LiniileExportului(fuzz::Octeti(date, n)));
    });
    return 0;
}
