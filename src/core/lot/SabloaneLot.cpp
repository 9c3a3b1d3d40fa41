/*
 * Defines the columns, tags and row numbers of the batch table and writes its two template files.
 * ScrieSabloaneLot calls ScrieSablonLot once for each file, which creates the table, adds one
 * record per form and row with zero amounts, then saves it.
 */
#include "lot/SabloaneLot.h"

#include "baza/Text.h"

namespace dds {

namespace {

constexpr const char* kCapitol = "5102";

// Pads with zeros to three digits: 5 gives "005"; longer numbers stay whole.
std::string TreiCifre(int rand) {
    std::string r = std::to_string(rand);
    r.insert(0, r.size() < 3 ? 3 - r.size() : 0, '0');
    return r;
}

} // namespace

std::vector<TDefinitieCamp> CampuriLot() {
    std::vector<TDefinitieCamp> c{
        {"TIPUNT", 'C', 2, 0},  {"CODSECT", 'C', 1, 0}, {"CODORD", 'C', 9, 0},
        {"CODFORM", 'C', 2, 0}, {"TIPIND", 'C', 2, 0},  {"CODIND", 'C', 12, 0},
        {"NRVAL", 'N', 2, 0},
    };
    // Adds VAL01 to VAL15; ScrieSablonLot builds the same names, so both loops must change
    // together.
    for (int i = 1; i <= 15; ++i) {
        c.push_back({"VAL" + std::string(i < 10 ? "0" : "") + std::to_string(i), 'N', 15, 2});
    }
    c.push_back({"OCTV", 'N', 1, 0});
    c.push_back({"OCTBL", 'C', 1, 0});
    return c;
}

std::vector<TDefinitieEticheta> EticheteLot() {
    return {{"CHEIE", "CODFORM+TIPIND+CODIND", false}, {"CODIND", "CODIND", false}};
}

// The list has 41 rows with gaps, built on the first call and shared by later ones.
const std::vector<int>& RanduriFormularLot() {
    static const std::vector<int> randuri = [] {
        std::vector<int> r;
        for (int i = 1; i <= 19; ++i) {
            r.push_back(i);
        }
        r.push_back(32);
        for (int i = 40; i <= 45; ++i) {
            r.push_back(i);
        }
        for (int i = 70; i <= 78; ++i) {
            r.push_back(i);
        }
        for (const int i : {80, 81, 83, 84, 85, 86}) {
            r.push_back(i);
        }
        return r;
    }();
    return randuri;
}

std::filesystem::path ScrieSablonLot(const std::filesystem::path& dosar, bool trimestrial,
                                     const TServicii& servicii) {
    // The flag picks both the name and the content: LOT0000.DBF gets four forms, 4 x 41 = 164
    // records, and LOT0001.DBF only form 21, 41 records.
    const std::filesystem::path cale = dosar / (trimestrial ? "LOT0000.DBF" : "LOT0001.DBF");
    TTabelDbf t = TTabelDbf::Creeaza(cale, CampuriLot(), EticheteLot());
    const std::vector<std::string> formulare =
        trimestrial ? std::vector<std::string>{"21", "22", "23", "24"}
                    : std::vector<std::string>{"21"};
    for (const auto& formular : formulare) {
        for (const int rand : RanduriFormularLot()) {
            const std::uint32_t nr = t.Adauga();
            t.Scrie(nr, "TIPUNT", TValoareDbf::DinText("01"));
            t.Scrie(nr, "CODSECT", TValoareDbf::DinText("0"));
            t.Scrie(nr, "CODORD", TValoareDbf::DinText("000000000"));
            t.Scrie(nr, "CODFORM", TValoareDbf::DinText(formular));
            t.Scrie(nr, "TIPIND", TValoareDbf::DinText("26"));
            // Form 21, row 5 gives "510221005", 9 characters in a field of 12.
            t.Scrie(nr, "CODIND", TValoareDbf::DinText(kCapitol + formular + TreiCifre(rand)));
            t.Scrie(nr, "NRVAL", TValoareDbf::DinIntreg(formular == "21" ? 3 : 1));
            for (int i = 1; i <= 15; ++i) {
                t.Scrie(nr, "VAL" + std::string(i < 10 ? "0" : "") + std::to_string(i),
                        TValoareDbf::DinSuma(Currency{}));
            }
            t.Scrie(nr, "OCTV", TValoareDbf::DinIntreg(0));
        }
    }
    // Saved once, after all the records are filled in.
    t.Salveaza(servicii);
    return cale;
}

void ScrieSabloaneLot(const std::filesystem::path& dosar, const TServicii& servicii) {
    ScrieSablonLot(dosar, true, servicii);
    ScrieSablonLot(dosar, false, servicii);
}

} // namespace dds
