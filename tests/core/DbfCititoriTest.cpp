// Files written by our dBase library, read by programs we did not write: Debian's python3-dbfread
// for the tables and index_dump (libdbd-xbase-perl) for every tag of the compound index. Those are
// Linux programs: on Windows the same bytes are read by our own reader in the other tests.
#ifndef _WIN32

#include "baza/Eroare.h"
#include "lot/SabloaneLot.h"
#include "lot/TabelDbf.h"

#include "LotTestUtil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <sys/wait.h>

using namespace dds;
using namespace dds::test;
namespace fs = std::filesystem;

namespace {

// The common form in which both readings of a table are compared. Fields are name and text pairs
// in table order, so a swapped field counts as a difference just as a wrong value does.
struct InregistrareCitita {
    bool Stearsa = false;
    std::vector<std::pair<std::string, std::string>> Campuri;
    bool operator==(const InregistrareCitita&) const = default;
};

// gtest prints the records through this operator when a comparison fails; D marks a deleted
// record, L a live one.
std::ostream& operator<<(std::ostream& os, const InregistrareCitita& r) {
    os << (r.Stearsa ? "D" : "L");
    for (const auto& [k, v] : r.Campuri) {
        os << " " << k << "=" << v;
    }
    return os;
}

// The records as dbfread reads them: live ones first, then deleted ones.
std::vector<InregistrareCitita> Dbfread(const fs::path& dbf) {
    std::vector<InregistrareCitita> r;
    // The reader program gives one line per record, its pieces separated by tabs: first the
    // deletion mark, then name=value for the fields.
    for (const auto& linie : Linii(Cititor({"dbf", dbf.string()}))) {
        InregistrareCitita inreg;
        std::istringstream s(linie);
        std::string bucata;
        std::getline(s, bucata, '\t');
        inreg.Stearsa = bucata == "D";
        while (std::getline(s, bucata, '\t')) {
            // Split at the first equals sign, so a value may contain others.
            const auto egal = bucata.find('=');
            inreg.Campuri.emplace_back(bucata.substr(0, egal), bucata.substr(egal + 1));
        }
        r.push_back(std::move(inreg));
    }
    return r;
}

// Our reading of the same records, in dbfread's terms.
std::vector<InregistrareCitita> CitireaNoastra(const TTabelDbf& t) {
    std::vector<InregistrareCitita> vii;
    std::vector<InregistrareCitita> sterse;
    // Record numbers start at 1 and run up to the count itself, deleted records included.
    for (std::uint32_t nr = 1; nr <= t.NumarInregistrari(); ++nr) {
        InregistrareCitita inreg;
        inreg.Stearsa = t.EsteStearsa(nr);
        for (const TCampDbf& c : t.Campuri()) {
            const TValoareDbf v = t.Citeste(nr, c.Nume);
            std::string text;
            // Looks at the raw bytes, because a blank number and a stored zero give the same
            // amount once read.
            const bool gol =
                t.Inregistrare(nr).substr(c.Deplasament, c.Lungime).find_first_not_of(' ') ==
                std::string_view::npos;
            switch (v.TipValoare()) {
            case TValoareDbf::Tip::Nul:
                text = "<None>";
                break;
            case TValoareDbf::Tip::Text:
                text = v.Text();
                break;
            case TValoareDbf::Tip::Suma:
                // dbfread gives no value for a blank number; we read it as 0, as FoxPro does.
                text = (gol && (c.Tip == 'N' || c.Tip == 'F')) ? "<None>" : TextZecimal4(v.Suma());
                break;
            case TValoareDbf::Tip::Intreg:
                // Whole numbers go through Currency to gain the four decimals that the other
                // numbers have: 3 becomes 3.0000.
                text = TextZecimal4(Currency::DinUnitati(v.Intreg()));
                break;
            case TValoareDbf::Tip::Real: {
                char buf[64];
                std::snprintf(buf, sizeof buf, "%.4f", v.Real());
                text = buf;
                break;
            }
            case TValoareDbf::Tip::Logic:
                text = v.Logic() ? "T" : "F";
                break;
            case TValoareDbf::Tip::Data: {
                char buf[16];
                // Dates are written as year, month and day without separators, padded with zeros:
                // 29 February 2000 gives 20000229.
                std::snprintf(buf, sizeof buf, "%04d%02d%02d", v.Data().An, v.Data().Luna,
                              v.Data().Zi);
                text = buf;
                break;
            }
            }
            inreg.Campuri.emplace_back(c.Nume, text);
        }
        (inreg.Stearsa ? sterse : vii).push_back(std::move(inreg));
    }
    // Deleted records follow the live ones, each group in record order. The vectors are compared
    // position by position, so this must match the order in Dbfread.
    vii.insert(vii.end(), sterse.begin(), sterse.end());
    return vii;
}

// An index entry: the key as text and the record it points to. Comparing both catches equal keys
// whose records come in another order.
struct CheieCitita {
    std::string Cheie;
    std::uint32_t Inregistrare = 0;
    bool operator==(const CheieCitita&) const = default;
};

std::ostream& operator<<(std::ostream& os, const CheieCitita& c) {
    return os << "[" << c.Cheie << "] " << c.Inregistrare;
}

std::vector<CheieCitita> IndexDump(const fs::path& cdx, const std::string& eticheta,
                                   const std::string& tip = "char") {
    // tip tells the reader program how to decode the keys: the default is for character tags, and
    // "num" gives the keys of a numeric tag as numbers.
    std::vector<CheieCitita> r;
    for (const auto& linie : Linii(Cititor({"cdx", cdx.string(), eticheta, tip}))) {
        // The record number follows the last tab, so searching from the end keeps a key with a tab
        // in it whole.
        const auto tab = linie.rfind('\t');
        r.push_back(
            {linie.substr(0, tab), static_cast<std::uint32_t>(std::stoul(linie.substr(tab + 1)))});
    }
    return r;
}

// The keys our index holds for a tag, as index_dump prints character keys (trailing blanks off,
// Windows-1250 shown as UTF-8).
std::vector<CheieCitita> CheiNoastre(const TTabelDbf& t, const std::string& eticheta) {
    // The result is dereferenced at once, so eticheta must be a tag that the index holds.
    const TEtichetaCdx& e = *t.Index()->GasesteEticheta(eticheta);
    const cdx::TCitireArbore citire = t.Index()->CitesteEticheta(e);
    // A read error fails the test, but the keys obtained are still returned, so the comparison
    // also shows how far the reading got.
    EXPECT_EQ(citire.Eroare, "");
    std::vector<CheieCitita> r;
    for (const auto& c : citire.Chei) {
        std::string k = c.Octeti;
        // For a key made of blanks the search gives npos, and npos + 1 wraps to 0, so the whole
        // key is erased.
        k.erase(k.find_last_not_of(' ') + 1);
        // A made-up character field, as long as the trimmed key, lets the table's own field reader
        // turn the key bytes into UTF-8.
        TCampDbf camp{"K", 'C', 0, static_cast<std::uint32_t>(k.size()), 0, 0, -1};
        r.push_back({CitesteValoareCamp(camp, k).Text(), c.Inregistrare});
    }
    return r;
}

// index_dump's view of every tag: the tag list, then each tag's keys equal to ours, in order,
// one per record.
void VerificaCuIndexDump(const TTabelDbf& t) {
    std::string asteptate;
    std::vector<std::string> nume;
    for (const auto& e : t.Index()->Etichete()) {
        nume.push_back(e.Nume);
    }
    // The expected list is in name order, whatever order Etichete() gives.
    std::sort(nume.begin(), nume.end());
    for (const auto& n : nume) {
        asteptate += n + "\n";
    }
    // Without a tag name, the reader program prints the names of the tags, one on a line.
    EXPECT_EQ(Cititor({"cdx", t.CaleIndex().string()}), asteptate);
    for (const auto& e : t.Index()->Etichete()) {
        SCOPED_TRACE(e.Nume);
        const auto chei = IndexDump(t.CaleIndex(), e.Nume);
        EXPECT_EQ(chei, CheiNoastre(t, e.Nume));
        std::set<std::uint32_t> numere;
        for (std::size_t i = 0; i < chei.size(); ++i) {
            numere.insert(chei[i].Inregistrare);
            if (i > 0) {
                // Neighbours may be equal, since several records can share a key.
                EXPECT_LE(chei[i - 1].Cheie, chei[i].Cheie) << i;
            }
        }
        EXPECT_EQ(chei.size(), t.NumarInregistrari());
        // As many distinct numbers as records, with 1 the smallest and the count the largest,
        // means that every record is indexed exactly once. Deleted records are counted too, so
        // they must keep their keys.
        EXPECT_EQ(numere.size(), t.NumarInregistrari());
        // An empty table gives an empty set, whose begin() and rbegin() must not be dereferenced.
        if (!numere.empty()) {
            EXPECT_EQ(*numere.begin(), 1u);
            EXPECT_EQ(*numere.rbegin(), t.NumarInregistrari());
        }
    }
}

// Field names carry two digits: 3 gives VAL03 and 12 gives VAL12. It holds for numbers from 0 to
// 99.
std::string Val(int i) {
    return "VAL" + std::string(i < 10 ? "0" : "") + std::to_string(i);
}

} // namespace

TEST(DbfCititori, TheFixturesAsDbfreadAndIndexDumpSeeThem) {
    for (const char* nume : {"LOT0001", "LOT0000"}) {
        SCOPED_TRACE(nume);
        const TTabelDbf t = TTabelDbf::Deschide(kFixtures / (std::string(nume) + ".DBF"));
        EXPECT_EQ(Dbfread(t.Cale()), CitireaNoastra(t));
        VerificaCuIndexDump(t);
        // What index_dump prints, literally: key, a blank, the record number.
        const auto chei = IndexDump(t.CaleIndex(), "CHEIE");
        // Must stop the test here, because front() on an empty vector is undefined.
        ASSERT_FALSE(chei.empty());
        EXPECT_EQ(chei.front(), (CheieCitita{"2126510221001", 1}));
    }
}

TEST(DbfCititori, UpdatedAndAppendedTableIsReadByDbfreadAndIndexDump) {
    DosarTemporar d;
    const fs::path cale = d.Copiaza("LOT0000");
    {
        // The block ends the life of the writing object before the file is opened again, so what
        // is checked below comes from the disk and not from its memory.
        TTabelDbf t = TTabelDbf::Deschide(cale);
        t.Scrie(3, Val(1), TValoareDbf::DinSuma(Currency::DinBrut(12345000)));
        t.Scrie(3, Val(2), TValoareDbf::DinSuma(Currency::DinBrut(-7500)));
        // 99999999999.99, a wide amount that the checks below look for literally.
        t.Scrie(3, Val(3), TValoareDbf::DinSuma(Currency::DinBrut(999999999999900)));
        t.Scrie(3, "OCTV", TValoareDbf::DinIntreg(1));
        t.Scrie(50, Val(1), TValoareDbf::DinSuma(Currency::DinBrut(10000)));
        // A changed key moves the record in both tags.
        t.Scrie(7, "CODIND", TValoareDbf::DinText("510299999"));
        for (int i = 0; i < 30; ++i) {
            const std::uint32_t nr = t.Adauga();
            t.Scrie(nr, "TIPUNT", TValoareDbf::DinText("01"));
            t.Scrie(nr, "CODFORM", TValoareDbf::DinText(i % 2 == 0 ? "21" : "24"));
            t.Scrie(nr, "TIPIND", TValoareDbf::DinText("26"));
            // Gives codes from 5102100 to 5102303 in rising order, so the new keys differ in their
            // last digits and share a long beginning.
            t.Scrie(nr, "CODIND", TValoareDbf::DinText("5102" + std::to_string(100 + i * 7)));
            t.Scrie(nr, "NRVAL", TValoareDbf::DinIntreg(3));
            for (int k = 1; k <= 15; ++k) {
                t.Scrie(nr, Val(k),
                        TValoareDbf::DinSuma(Currency::DinBrut(k <= 3 ? (i + 1) * 1234567 : 0)));
            }
            t.Scrie(nr, "OCTV", TValoareDbf::DinIntreg(1));
            // The letter outside ASCII takes the text through the Windows-1250 conversion in both
            // directions.
            t.Scrie(nr, "OCTBL", TValoareDbf::DinText(i % 3 == 0 ? "ş" : "n"));
        }
        t.Adauga(); // a record left empty
        t.MarcheazaStearsa(10, true);
        t.Salveaza(TServicii());
    }
    const TTabelDbf t = TTabelDbf::Deschide(cale);
    // The 30 filled records and the empty one come on top of the 164 in the copied table.
    ASSERT_EQ(t.NumarInregistrari(), 195u);
    for (const auto& v : t.VerificaIndex()) {
        EXPECT_TRUE(v.Ok()) << v.Nume << ": " << v.Eroare;
    }
    const auto citite = Dbfread(cale);
    EXPECT_EQ(citite, CitireaNoastra(t));
    ASSERT_EQ(citite.size(), 195u);
    // Position 2 is record 3: it comes before the deleted record 10, so its place has not shifted.
    EXPECT_EQ(citite[2].Campuri[7], (std::pair<std::string, std::string>{"VAL01", "1234.5000"}));
    EXPECT_EQ(citite[2].Campuri[9],
              (std::pair<std::string, std::string>{"VAL03", "99999999999.9900"}));
    // Record 165 would be at position 164, but deleted record 10 has moved to the end and
    // everything after it is one place earlier.
    EXPECT_EQ(citite[163].Campuri[23] /* record 165 */,
              (std::pair<std::string, std::string>{"OCTBL", "ş"}));
    EXPECT_TRUE(citite.back().Stearsa);
    VerificaCuIndexDump(t);
}

TEST(DbfCititori, OtherFieldTypesAndNumericTags) {
    DosarTemporar d;
    const fs::path cale = d.Cale() / "TIPURI.DBF";
    {
        // The types whose width is fixed by the format are given length 0. One tag is on a numeric
        // field and the other on an expression, so both kinds of key are written.
        TTabelDbf t = TTabelDbf::Creeaza(cale,
                                         {{"NUME", 'C', 10, 0},
                                          {"SUMA", 'N', 12, 2},
                                          {"F", 'F', 10, 3},
                                          {"I", 'I', 0, 0},
                                          {"Y", 'Y', 0, 0},
                                          {"B", 'B', 0, 2},
                                          {"L", 'L', 0, 0},
                                          {"D", 'D', 0, 0}},
                                         {{"SUMA", "SUMA", false}, {"NUME", "UPPER(NUME)", false}});
        // As amounts: 2, -3, 0, 0.5, 1500 and -0.5. They are out of order and of both signs, so a
        // tag sorted by record or by digits would show.
        const std::vector<std::int64_t> sume{20000, -30000, 0, 5000, 15000000, -5000}; // raw
        for (std::size_t i = 0; i < sume.size(); ++i) {
            const std::uint32_t nr = t.Adauga();
            const auto k = static_cast<std::int64_t>(i);
            t.Scrie(nr, "NUME", TValoareDbf::DinText(i % 2 ? "Ţară" : "mare"));
            t.Scrie(nr, "SUMA", TValoareDbf::DinSuma(Currency::DinBrut(sume[i])));
            // The amounts have four decimals and the field three, so -1.2345 has to be shortened
            // when written.
            t.Scrie(nr, "F", TValoareDbf::DinSuma(Currency::DinBrut(-12345 * k)));
            t.Scrie(nr, "I", TValoareDbf::DinIntreg(-100000 + k * 77777));
            t.Scrie(nr, "Y", TValoareDbf::DinSuma(Currency::DinBrut(-123456789 * k)));
            // Multiples of 0.25, from -1 to 0.25, are exact in binary, so the text with four
            // decimals involves no rounding.
            t.Scrie(nr, "B", TValoareDbf::DinReal(0.25 * static_cast<double>(k) - 1));
            // An empty value is written in record 3 here, and in record 4 for the date below, to
            // compare how blank fields are read.
            t.Scrie(nr, "L", i == 2 ? TValoareDbf() : TValoareDbf::DinLogic(i % 2 == 0));
            t.Scrie(nr, "D",
                    i == 3 ? TValoareDbf()
                           : TValoareDbf::DinData({2000 + static_cast<int>(k) * 4, 2, 29}));
        }
        // Keys that share more than the text of the previous one: the shared count stops where
        // the previous key's padding starts, as readers rebuild keys from the text they have.
        t.Scrie(t.Adauga(), "NUME", TValoareDbf::DinText("ab"));
        // Records 7 and 8 get a name and nothing else, so their SUMA stays blank.
        t.Scrie(t.Adauga(), "NUME", TValoareDbf::DinText("ab c"));
        t.Salveaza(TServicii());
    }
    const TTabelDbf t = TTabelDbf::Deschide(cale);
    EXPECT_EQ(Dbfread(cale), CitireaNoastra(t));
    // The numeric tag, decoded by index_dump as numbers.
    const auto chei = IndexDump(t.CaleIndex(), "SUMA", "num");
    std::vector<std::pair<double, std::uint32_t>> numere;
    for (const auto& c : chei) {
        numere.emplace_back(std::stod(c.Cheie), c.Inregistrare);
    }
    // Records 7 and 8, with a blank SUMA, are keyed as 0 beside the stored zero of record 3. Equal
    // keys follow the record number.
    EXPECT_EQ(numere,
              (std::vector<std::pair<double, std::uint32_t>>{
                  {-3, 2}, {-0.5, 6}, {0, 3}, {0, 7}, {0, 8}, {0.5, 4}, {2, 1}, {1500, 5}}));
    const auto nume = IndexDump(t.CaleIndex(), "NUME");
    EXPECT_EQ(nume, CheiNoastre(t, "NUME"));
    ASSERT_EQ(nume.size(), 8u);
    // The keys come from UPPER(NUME), hence the capitals. AB stands before AB C because the blank
    // that pads it sorts before a letter.
    EXPECT_EQ(nume[0], (CheieCitita{"AB", 7}));
    EXPECT_EQ(nume[1], (CheieCitita{"AB C", 8}));
    EXPECT_EQ(nume[2], (CheieCitita{"MARE", 1}));
    // Records 2, 4 and 6 share this key, so the last place belongs to record 6. The accented
    // capitals show that upper-casing covers letters outside ASCII.
    EXPECT_EQ(nume[7], (CheieCitita{"ŢARĂ", 6}));
}

TEST(CdxCititori, FiveThousandAppendedRecordsAreReadByIndexDump) {
    DosarTemporar d;
    const fs::path cale = d.Copiaza("LOT0001");
    {
        TTabelDbf t = TTabelDbf::Deschide(cale);
        std::uint32_t x = 7;
        for (int i = 0; i < 5000; ++i) {
            // A linear congruential generator that relies on unsigned wrapping, so every run
            // builds the same keys.
            x = x * 1664525u + 1013904223u;
            const std::uint32_t nr = t.Adauga();
            // The two lowest bits of x go 2, 1, 0, 3 and repeat, so the forms 23, 22, 21 and 24
            // come up 1250 times each.
            t.Scrie(nr, "CODFORM", TValoareDbf::DinText(std::to_string(21 + x % 4)));
            t.Scrie(nr, "TIPIND", TValoareDbf::DinText("26"));
            // The number is not padded with zeros, so the codes differ in length as well as in
            // digits.
            t.Scrie(nr, "CODIND", TValoareDbf::DinText("5102" + std::to_string(x % 100000000)));
        }
        t.Salveaza(TServicii());
    }
    const TTabelDbf t = TTabelDbf::Deschide(cale);
    for (const auto& v : t.VerificaIndex()) {
        EXPECT_TRUE(v.Ok()) << v.Nume << ": " << v.Eroare;
        // With fewer than three levels, no index page would stand between the root and the leaves,
        // and that case would go untested.
        EXPECT_GE(v.Niveluri, 3u) << v.Nume;
    }
    EXPECT_EQ(Dbfread(cale), CitireaNoastra(t));
    VerificaCuIndexDump(t);
}

TEST(SabloaneLotCititori, TemplatesAreReadByDbfreadAndIndexDumpLikeTheFixtures) {
    DosarTemporar d;
    ScrieSabloaneLot(d.Cale(), TServicii());
    for (const char* nume : {"LOT0000", "LOT0001"}) {
        SCOPED_TRACE(nume);
        const fs::path noi = d.Cale() / (std::string(nume) + ".DBF");
        const fs::path vechi = kFixtures / (std::string(nume) + ".DBF");
        // The comparison is of the records as dbfread sees them, not of the file bytes.
        EXPECT_EQ(Dbfread(noi), Dbfread(vechi));
        for (const char* eticheta : {"CHEIE", "CODIND"}) {
            EXPECT_EQ(IndexDump(d.Cale() / (std::string(nume) + ".CDX"), eticheta),
                      IndexDump(kFixtures / (std::string(nume) + ".CDX"), eticheta));
        }
        // The comparison with the fixtures shows equal content; this also checks the new index
        // against its own table, with every record present once.
        VerificaCuIndexDump(TTabelDbf::Deschide(noi));
    }
}
#endif
