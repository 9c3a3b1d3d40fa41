/*
 * Checks the generated LOT0000 and LOT0001 tables in two ways: byte for byte against stored
 * fixtures, and by reading records back through TTabelDbf. Both tests write into a temporary
 * folder. The byte comparison needs a fixed clock, because the table header holds the day of
 * writing.
 */
#include "lot/SabloaneLot.h"
#include "platform/Ceas.h"

#include "LotTestUtil.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace dds;
using namespace dds::test;
namespace fs = std::filesystem;

namespace {

class CeasFix : public ICeas {
public:
    DataOra AcumLocal() override { return {2025, 11, 30, 8, 0, 0}; }
    std::int64_t Milisecunde() override { return 0; }
};

// Clears what the other engine keeps in the reserved header areas (bytes 16..23 of the directory
// header and of each tag header), which carry no meaning for the format.
std::string FaraOcteteRezervate(std::string cdx, const std::vector<std::size_t>& antete) {
    for (const std::size_t a : antete) {
        cdx.replace(a + 16, 8, std::string(8, '\0'));
    }
    return cdx;
}

} // namespace

TEST(SabloaneLot, TemplatesAreTheFixturesByteForByte) {
    DosarTemporar d;
    TServicii servicii;
    servicii.PuneCeas(std::make_shared<CeasFix>());
    ScrieSabloaneLot(d.Cale(), servicii);
    // The offsets tell where the headers start in each CDX; the third is 0xC00 in LOT0001 but
    // 0x1000 in LOT0000. An offset beyond the end of the data would make replace throw.
    for (const auto& [nume, antete] : std::vector<std::pair<std::string, std::vector<std::size_t>>>{
             {"LOT0001", {0, 0x600, 0xC00}}, {"LOT0000", {0, 0x600, 0x1000}}}) {
        SCOPED_TRACE(nume);
        std::string dbf = CitesteTot(d.Cale() / (nume + ".DBF"));
        std::string original = CitesteTot(kFixtures / (nume + ".DBF"));
        ASSERT_EQ(dbf.size(), original.size());
        // Bytes 1 to 3 of a DBF header hold year, month and day. They are checked against the
        // clock and the other bytes against the fixture, which may therefore carry another date.
        EXPECT_EQ(dbf.substr(1, 3), "\x19\x0B\x1E"); // the day it was written: 25-11-30
        EXPECT_EQ(dbf.substr(4), original.substr(4));
        EXPECT_EQ(dbf.substr(0, 1), original.substr(0, 1));
        EXPECT_EQ(FaraOcteteRezervate(CitesteTot(d.Cale() / (nume + ".CDX")), antete),
                  FaraOcteteRezervate(CitesteTot(kFixtures / (nume + ".CDX")), antete));
    }
}

TEST(SabloaneLot, RecordsOfBothTemplates) {
    DosarTemporar d;
    const fs::path trimestrial = ScrieSablonLot(d.Cale(), true, TServicii());
    const fs::path lunar = ScrieSablonLot(d.Cale(), false, TServicii());
    EXPECT_EQ(trimestrial, d.Cale() / "LOT0000.DBF");
    EXPECT_EQ(lunar, d.Cale() / "LOT0001.DBF");
    EXPECT_EQ(RanduriFormularLot().size(), 41u);
    const TTabelDbf t = TTabelDbf::Deschide(trimestrial);
    // 164 is 4 times the 41 form rows. Record 42 starts the second block, where the sixth digit of
    // CODIND goes from 1 to 2, and record 164 ends the fourth.
    ASSERT_EQ(t.NumarInregistrari(), 164u);
    EXPECT_EQ(t.Citeste(1, "CODIND").Text(), "510221001");
    EXPECT_EQ(t.Citeste(20, "CODIND").Text(), "510221032");
    EXPECT_EQ(t.Citeste(42, "CODIND").Text(), "510222001");
    EXPECT_EQ(t.Citeste(42, "NRVAL").Intreg(), 1);
    EXPECT_EQ(t.Citeste(41, "NRVAL").Intreg(), 3);
    EXPECT_EQ(t.Citeste(164, "CODIND").Text(), "510224086");
    EXPECT_EQ(t.Citeste(164, "CODFORM").Text(), "24");
    for (const auto& v : t.VerificaIndex()) {
        EXPECT_TRUE(v.Ok()) << v.Nume << ": " << v.Eroare;
        EXPECT_EQ(v.NumarChei, 164u);
    }
    EXPECT_EQ(TTabelDbf::Deschide(lunar).NumarInregistrari(), 41u);
}
