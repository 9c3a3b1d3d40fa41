// The dBase table reader: the bytes of a table opened (with the structural index of the fixture
// batch table when its header announces one), every field of every record read, the index checked
// and rebuilt, and the changes of the batch export made: a value written into every field and a
// record appended.

#include "Fuzz.h"

#include "lot/TabelDbf.h"

#include <optional>

namespace {

using namespace dds;

TValoareDbf ValoareDeScris(char tip) {
    switch (tip) {
    case 'C':
        return TValoareDbf::DinText("02");
    case 'L':
        return TValoareDbf::DinLogic(true);
    case 'D':
        return TValoareDbf::DinData({2024, 3, 31});
    case 'B':
        return TValoareDbf::DinReal(-0.5);
    default:
        return TValoareDbf::DinSuma(Currency::DinBrut(-123456789));
    }
}

} // namespace

DDS_FUZZ_INTRARE {
    static const std::string index = fuzz::CitesteTot(DDS_FIXTURES "/lot/LOT0001.CDX");
    std::optional<TTabelDbf> t;
    if (!fuzz::Citeste([&] {
            t = TTabelDbf::DinOcteti("FUZZ.DBF", std::string(fuzz::Octeti(date, n)),
                                     [](std::filesystem::path& cale) {
                                         cale = "FUZZ.CDX";
                                         return index;
                                     });
        })) {
        return 0;
    }
    for (std::uint32_t nr = 1; nr <= t->NumarInregistrari(); ++nr) {
        t->EsteStearsa(nr);
        for (const TCampDbf& camp : t->Campuri()) {
            fuzz::Citeste([&] { t->Citeste(nr, camp.Nume); });
        }
    }
    fuzz::Citeste([&] { t->VerificaIndex(); });
    fuzz::Citeste([&] {
        const std::uint32_t nou = t->Adauga();
        for (const TCampDbf& camp : t->Campuri()) {
            fuzz::Citeste([&] { t->Scrie(nou, camp.Nume, ValoareDeScris(camp.Tip)); });
            fuzz::Citeste(
                [&] { t->Scrie(1, camp.Nume, TValoareDbf::DinSuma(Currency::DinBrut(5000))); });
        }
        if (t->Index() != nullptr) {
            t->Index()->Construieste(*t);
        }
    });
    return 0;
}
