/*
 * Checks how CDX indexes are read, verified, rebuilt and built anew for DBF tables, and how index
 * expressions turn a record into key bytes. The index tests mostly copy a fixture table and its
 * index into a temporary folder, change bytes at fixed offsets or add records, then reopen the
 * table and compare results or exact error texts. Opening refuses tags with unsupported headers,
 * while damage inside the tree is reported by VerificaIndex on a table that did open. The
 * expression tests use tables that are never saved. Offsets are tied to the fixtures' layout, so
 * replacing a fixture means working them out again.
 */
#include "baza/Eroare.h"
#include "lot/ExpresieCheie.h"
#include "lot/TabelDbf.h"

#include "LotTestUtil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>

using namespace dds;
using namespace dds::test;
namespace fs = std::filesystem;

namespace {

// A copy of LOT0001 whose index bytes were changed by `strica`.
fs::path CopieStricata(const DosarTemporar& d, const std::function<void(std::string&)>& strica) {
    // Copiaza has to bring the index along with the table, because the .CDX is read from the
    // temporary folder next. The returned path is the table's, ready for Deschide, and the fixture
    // itself stays untouched.
    const fs::path cale = d.Copiaza("LOT0001");
    std::string cdx = CitesteTot(d.Cale() / "LOT0001.CDX");
    strica(cdx);
    ScrieTot(d.Cale() / "LOT0001.CDX", cdx);
    return cale;
}

// The tag must exist: both the index and the search result are dereferenced unchecked. A read
// error is recorded with EXPECT, so whatever keys were gathered are still returned, and a caller
// that uses front() or back() needs its own size check first.
std::vector<cdx::TCheie> Chei(const TTabelDbf& t, const std::string& eticheta) {
    const TIndexCdx& index = *t.Index();
    const cdx::TCitireArbore c = index.CitesteEticheta(*index.GasesteEticheta(eticheta));
    EXPECT_EQ(c.Eroare, "");
    return c.Chei;
}

// Appends `numar` records with varied keys (some repeated) to the table.
void AdaugaMulte(TTabelDbf& t, int numar) {
    // The fixed seed and the wrap-around of unsigned 32-bit arithmetic give the same sequence on
    // each run, so a failure can be repeated.
    std::uint32_t x = 12345;
    std::string ultim;
    for (int i = 0; i < numar; ++i) {
        x = x * 1103515245u + 12345u;
        // x is below 4294967296, so the number lies between 10000000000 and 14294967295 and has 11
        // digits. With the X in front that makes 12 characters, exactly the width of CODIND.
        std::string cod = "X" + std::to_string(10000000000ULL + (x % 90000000000ULL));
        // First true at i = 3, when ultim already holds a code. CODFORM cycles through 21 to 24,
        // so two neighbouring records differ there: the repeat gives equal keys in tag CODIND but
        // not in CHEIE.
        if (i % 7 == 3) {
            cod = ultim; // the same key for another record
        }
        ultim = cod;
        const std::uint32_t nr = t.Adauga();
        t.Scrie(nr, "CODFORM", TValoareDbf::DinText(std::to_string(21 + i % 4)));
        t.Scrie(nr, "TIPIND", TValoareDbf::DinText("26"));
        t.Scrie(nr, "CODIND", TValoareDbf::DinText(cod.substr(0, 12)));
    }
}

} // namespace

TEST(CdxIndex, RebuildOfAnUnchangedFixtureIsByteForByteTheFixture) {
    for (const char* nume : {"LOT0001", "LOT0000"}) {
        const TTabelDbf t = TTabelDbf::Deschide(kFixtures / (std::string(nume) + ".DBF"));
        const TIndexCdx& index = *t.Index();
        ASSERT_EQ(index.Etichete().size(), 2u);
        EXPECT_EQ(index.Etichete()[0].Nume, "CHEIE");
        EXPECT_EQ(index.Etichete()[0].Expresie, "CODFORM+TIPIND+CODIND");
        EXPECT_EQ(index.Etichete()[0].LungimeCheie, 16);
        EXPECT_EQ(index.Etichete()[1].Nume, "CODIND");
        EXPECT_EQ(index.Etichete()[1].Expresie, "CODIND");
        EXPECT_EQ(index.Etichete()[1].LungimeCheie, 12);
        // Comparing whole files also covers page order, headers and unused space, which a
        // comparison of keys alone would miss.
        EXPECT_EQ(index.Construieste(t), CitesteTot(kFixtures / (std::string(nume) + ".CDX")))
            << nume;
    }
}

TEST(CdxIndex, CheckerAcceptsTheFixtures) {
    // Each tuple holds the file, its number of keys and the depth of its trees. 41 keys fit in a
    // single leaf that is also the root; 164 need leaves under a root, hence two levels.
    for (const auto& [nume, numar, niveluri] :
         std::vector<std::tuple<std::string, std::size_t, std::size_t>>{{"LOT0001", 41, 1},
                                                                        {"LOT0000", 164, 2}}) {
        const TTabelDbf t = TTabelDbf::Deschide(kFixtures / (nume + ".DBF"));
        const auto rezultat = t.VerificaIndex();
        ASSERT_EQ(rezultat.size(), 2u);
        for (const auto& v : rezultat) {
            EXPECT_TRUE(v.Ok()) << nume << " " << v.Nume << ": " << v.Eroare;
            EXPECT_EQ(v.NumarChei, numar);
            EXPECT_EQ(v.Niveluri, niveluri);
        }
        // The keys are the expression on each record, in order.
        const auto chei = Chei(t, "CHEIE");
        // Must stop the test on a mismatch, since front() and back() below are undefined on an
        // empty vector.
        ASSERT_EQ(chei.size(), numar);
        // The 16 bytes are CODFORM 21, TIPIND 26 and CODIND 510221001 padded with three spaces to
        // 12.
        EXPECT_EQ(chei.front().Octeti, "2126510221001   ");
        EXPECT_EQ(chei.front().Inregistrare, 1u);
        EXPECT_EQ(chei.back().Inregistrare, numar);
    }
}

// Each case changes a spot that Deschide still accepts, then expects the checker to name the rule
// that was broken. The messages give offsets in decimal: 4096 is 0x1000 and 12288 is 0x3000.
TEST(CdxIndex, CheckerRefusesACorruptedIndex) {
    struct Caz {
        const char* descriere;
        std::function<void(std::string&)> strica;
        const char* eticheta;
        std::string eroare;
    };
    // LOT0001.CDX: tag CODIND's root leaf is at 0x1000; its entries take 3 bytes from 0x1018 and
    // its keys are packed down from 0x1200 ("510221001" at 0x11F7, then "2" of record 2, ...).
    const std::vector<Caz> cazuri{
        {"record numbers of two keys swapped",
         [](std::string& b) {
             // The entries of records 2 and 3 trade places, 0x101B-0x101D with 0x101E-0x1020. The
             // key text does not move, so the second key, still that of record 2, now claims
             // record 3, and that is the record the message names.
             std::swap_ranges(b.begin() + 0x101B, b.begin() + 0x101E, b.begin() + 0x101E);
         },
         "CODIND", "Cheia inregistrarii 3 nu corespunde expresiei \"CODIND\""},
        {"a key out of order", [](std::string& b) { b[0x11F6] = '0'; }, "CODIND",
         "Cheile nu sunt in ordine la pozitia 2 (inregistrarea 2)"},
        {"a wrong key count in the leaf", [](std::string& b) { b[0x1002] = 40; }, "CODIND",
         "Spatiul liber al paginii frunza de la deplasamentul 4096 este gresit"},
        {"a leaf that is not the root", [](std::string& b) { b[0x1000] = 2; }, "CODIND",
         "Pagina de la deplasamentul 4096 are un atribut gresit"},
        {"a sibling link", [](std::string& b) { b[0x1004] = 0; }, "CODIND",
         "Legaturile catre paginile vecine ale paginii de la deplasamentul 4096 sunt gresite"},
        {"a root outside the file", [](std::string& b) { b[0x0C01] = 0x30; }, "CODIND",
         "Pagina de la deplasamentul 12288 este in afara fisierului"},
    };
    // In the other cases, 0x11F6 turns the second key from 510221002 into 510221000, below the
    // 510221001 before it. A count of 40 instead of 41 no longer agrees with the free space stored
    // in the leaf. Attribute 2 means leaf without the root bit. 0x30 in the second byte of the
    // little-endian root offset changes 0x1000 to 0x3000.
    for (const Caz& c : cazuri) {
        SCOPED_TRACE(c.descriere);
        DosarTemporar d;
        const TTabelDbf t = TTabelDbf::Deschide(CopieStricata(d, c.strica));
        for (const auto& v : t.VerificaIndex()) {
            if (v.Nume == c.eticheta) {
                EXPECT_EQ(v.Eroare, c.eroare);
            } else {
                // The damage is confined to CODIND's header and leaf, so CHEIE must still verify.
                EXPECT_TRUE(v.Ok()) << v.Eroare;
            }
        }
    }
}

TEST(CdxIndex, CheckerRefusesBrokenInteriorNodesAndStaleIndexes) {
    DosarTemporar d;
    // LOT0000.CDX: tag CHEIE has leaves at 0xA00 and 0xC00 under the root at 0xE00.
    {
        const fs::path cale = d.Copiaza("LOT0000");
        std::string cdx = CitesteTot(d.Cale() / "LOT0000.CDX");
        // Entries start after the 12-byte page header and a CHEIE key has 16 bytes, so offset 15
        // is the last byte of the first key, normally a padding space.
        cdx[0xE0C + 15] = 'X'; // the first interior entry no longer carries its child's last key
        ScrieTot(d.Cale() / "LOT0000.CDX", cdx);
        const auto v = TTabelDbf::Deschide(cale).VerificaIndex();
        EXPECT_EQ(v[0].Eroare, "Intrarea nodului parinte al paginii de la deplasamentul 2560 nu "
                               "poarta ultima cheie a paginii");
        EXPECT_TRUE(v[1].Ok());
        // The first damage is undone before the next one, so that the broken link is the only
        // thing left to report.
        cdx[0xE0C + 15] = ' ';
        // The right link is a little-endian number at offset 8 of the page, so its second byte, at
        // 0xA09, turns 0xC00 into 0xE00.
        cdx[0xA09] = 0x0E; // right sibling of the first leaf: 0xE00 instead of 0xC00
        ScrieTot(d.Cale() / "LOT0000.CDX", cdx);
        EXPECT_EQ(TTabelDbf::Deschide(cale).VerificaIndex()[0].Eroare,
                  "Legaturile catre paginile vecine ale paginii de la deplasamentul 2560 sunt "
                  "gresite");
    }
    // A record appended to the table by someone who did not rebuild the index.
    {
        const fs::path cale = d.Copiaza("LOT0001");
        std::string dbf = CitesteTot(cale);
        // The file ends with a one-byte terminator. The copy of the last 258-byte record goes in
        // front of it, where the next record belongs.
        dbf.insert(dbf.size() - 1, dbf.substr(dbf.size() - 1 - 258, 258));
        // Low byte of the record count in the table header. It has to change together with the
        // data, because the checker compares this count with the number of keys.
        dbf[4] = 42;
        ScrieTot(cale, dbf);
        for (const auto& v : TTabelDbf::Deschide(cale).VerificaIndex()) {
            EXPECT_EQ(v.Eroare, "Numarul de chei (41) difera de numarul de inregistrari (42)");
        }
    }
}

TEST(CdxIndex, ManyRecordsSplitIntoLeavesAndInteriorLevels) {
    DosarTemporar d;
    const fs::path cale = d.Copiaza("LOT0000");
    {
        // The writing table goes out of scope before the file is opened again, so the checks below
        // see what Salveaza put on disk.
        TTabelDbf t = TTabelDbf::Deschide(cale);
        AdaugaMulte(t, 5000);
        t.Salveaza(TServicii());
    }
    const TTabelDbf t = TTabelDbf::Deschide(cale);
    // 164 records of the fixture plus the 5000 added.
    ASSERT_EQ(t.NumarInregistrari(), 5164u);
    for (const auto& v : t.VerificaIndex()) {
        EXPECT_TRUE(v.Ok()) << v.Nume << ": " << v.Eroare;
        EXPECT_EQ(v.NumarChei, 5164u);
        EXPECT_GE(v.Niveluri, 3u) << v.Nume; // leaves, interior nodes, root
    }
    // Every key, in order, as the table's records give them.
    for (const auto& e : t.Index()->Etichete()) {
        // The expected keys are computed from the records without touching the tree, so a key lost
        // or misplaced when pages split shows up here.
        std::vector<cdx::TCheie> asteptate;
        for (std::uint32_t nr = 1; nr <= t.NumarInregistrari(); ++nr) {
            asteptate.push_back({e.Cheie.Evalueaza(t.Inregistrare(nr)), nr});
        }
        // std::sort is not stable, so for the repeated CODIND keys the comparison must itself
        // settle which record comes first, just as the index does.
        std::sort(asteptate.begin(), asteptate.end(), cdx::InainteDe);
        EXPECT_EQ(Chei(t, e.Nume), asteptate) << e.Nume;
    }
    // Tags keep their order, names and headers.
    const auto& etichete = t.Index()->Etichete();
    EXPECT_EQ(etichete[0].Nume, "CHEIE");
    EXPECT_EQ(etichete[1].Nume, "CODIND");
    EXPECT_LT(etichete[0].DeplasamentAntet, etichete[1].DeplasamentAntet);
    const std::string original = CitesteTot(kFixtures / "LOT0000.CDX");
    // The first four bytes of a tag header are the root page offset, which moves when the tree
    // grows. The other 1020 of the 1024 bytes must survive the rebuild unchanged.
    EXPECT_EQ(etichete[0].Antet.substr(4), original.substr(0x600 + 4, 1020));
    EXPECT_EQ(etichete[1].Antet.substr(4), original.substr(0x1000 + 4, 1020));
}

// The replacements keep the length of the text they overwrite. A longer or shorter one would shift
// the pages behind it and break the offsets stored in the file.
TEST(CdxIndex, UnsupportedTagsAreRefusedWhenOpening) {
    struct Caz {
        const char* descriere;
        std::function<void(std::string&)> strica;
        std::string eroare;
    };
    // CHEIE's header is at 0x600 (pool at 0x800), CODIND's at 0xC00 (pool at 0xE00).
    const std::vector<Caz> cazuri{
        {"descending", [](std::string& b) { b[0x600 + 502] = 1; },
         "Eticheta CHEIE a indexului LOT0001.CDX este descendenta; nu este suportata"},
        {"another collation", [](std::string& b) { b.replace(0x600 + 494, 7, "GENERAL"); },
         "Eticheta CHEIE a indexului LOT0001.CDX foloseste ordinea de sortare GENERAL; doar "
         "MACHINE este suportata"},
        {"a FOR clause",
         [](std::string& b) {
             // The key expression CODFORM+TIPIND+CODIND takes 21 characters and a NUL, so the FOR
             // text starts 22 bytes into the pool. Its stored length is 7, six characters and a
             // NUL, and bit 0x08 of the options byte announces the clause.
             b.replace(0x800 + 22, 6, "OCTV=0");
             b[0x600 + 506] = 7;
             b[0x600 + 14] = 0x68;
         },
         "Conditia FOR \"OCTV=0\" a etichetei CHEIE nu este suportata"},
        {"an unsupported key expression",
         [](std::string& b) {
             // The explicit size 16 keeps the closing NUL, which the string constructor would
             // otherwise drop. Both header fields below get the same 16: 15 characters and the
             // NUL.
             b.replace(0xE00, 16, std::string("LEFT(CODIND,12)\0", 16));
             b[0xC00 + 504] = 16;
             b[0xC00 + 510] = 16;
         },
         "Expresia de index \"LEFT(CODIND,12)\" nu este suportata"},
        {"a key length that is not the expression's", [](std::string& b) { b[0xC00 + 12] = 11; },
         "Lungimea cheii etichetei CODIND (11) nu corespunde expresiei \"CODIND\" (12)"},
    };
    for (const Caz& c : cazuri) {
        SCOPED_TRACE(c.descriere);
        DosarTemporar d;
        const fs::path cale = CopieStricata(d, c.strica);
        // The exception must come from Deschide itself; VerificaIndex is not reached in these
        // cases.
        EXPECT_EQ(MesajEroare([&] { TTabelDbf::Deschide(cale); }), c.eroare);
    }
    // MACHINE written out is the same as no name.
    DosarTemporar d;
    const fs::path cale =
        CopieStricata(d, [](std::string& b) { b.replace(0x600 + 494, 7, "MACHINE"); });
    EXPECT_EQ(TTabelDbf::Deschide(cale).Index()->Etichete().size(), 2u);
}

TEST(CdxExpresie, KeysOfCharacterExpressions) {
    TTabelDbf t = TTabelDbf::Creeaza("/nu/conteaza/E.DBF",
                                     {{"NUME", 'C', 6, 0},
                                      {"COD", 'C', 3, 0},
                                      {"SUMA", 'N', 10, 2},
                                      {"NR", 'I', 0, 0},
                                      {"BANI", 'Y', 0, 0}},
                                     {});
    const std::uint32_t nr = t.Adauga();
    // Five letters in a field of six, so the key ends in one space. Each accented letter becomes a
    // single byte, such as E3 for ă, and UPPER must map it to its capital, C3.
    t.Scrie(nr, "NUME", TValoareDbf::DinText("ăbşţz"));
    t.Scrie(nr, "COD", TValoareDbf::DinText("x1"));
    // Raw amounts count ten-thousandths: 12345000 is 1234.50, and 12346 below is 1.2346.
    t.Scrie(nr, "SUMA", TValoareDbf::DinSuma(Currency::DinBrut(12345000)));
    t.Scrie(nr, "NR", TValoareDbf::DinIntreg(-42));
    t.Scrie(nr, "BANI", TValoareDbf::DinSuma(Currency::DinBrut(12346)));
    struct Caz {
        const char* expresie;
        std::string cheie;
    };
    // Some literals are split because a hex escape swallows following hex digits: \xE3 and b would
    // merge. STR without sizes gives width 10 and no decimals, rounding 1234.50 to 1235. Width 3
    // cannot hold that and gives asterisks, while width 6 with two decimals drops one decimal to
    // fit 1234.5.
    const std::vector<Caz> cazuri{
        {"NUME", "\xE3"
                 "b\xBA\xFEz "},
        {"upper(nume)+COD", "\xC3"
                            "B\xAA\xDEZ x1 "},
        {"COD + ( NUME )", "x1 \xE3"
                           "b\xBA\xFEz "},
        {"STR(SUMA,10,2)", "   1234.50"},
        {"STR(SUMA)", "      1235"},
        {"STR(SUMA,4)", "1235"},
        {"STR(SUMA,3)", "***"},
        {"STR(SUMA,7,2)", "1234.50"},
        {"STR(SUMA,6,2)", "1234.5"},
        {"STR(NR,5)", "  -42"},
        {"STR(BANI,8,3)", "   1.235"},
        {"COD+STR(NR,3)", "x1 -42"},
    };
    for (const Caz& c : cazuri) {
        const auto e = TExpresieCheie::Compileaza(c.expresie, t.Campuri());
        EXPECT_FALSE(e.EsteNumerica()) << c.expresie;
        // The length is known from the fields alone, before a record is read, and must match the
        // size of the evaluated key.
        EXPECT_EQ(e.Lungime(), c.cheie.size()) << c.expresie;
        EXPECT_EQ(e.Evalueaza(t.Inregistrare(nr)), c.cheie) << c.expresie;
    }
}

TEST(CdxExpresie, NumericAndDateKeysSortAsTheirValues) {
    // Keys are big-endian doubles made comparable as bytes. Positive values get the sign bit
    // flipped, so 1 goes from 3FF0... to BFF0...; negative ones get all bits inverted, so -1 goes
    // from BFF0... to 400FFF.... Minus zero needs care, as inverting it would give a key different
    // from zero's.
    EXPECT_EQ(CheieNumerica(0), std::string("\x80\0\0\0\0\0\0\0", 8));
    EXPECT_EQ(CheieNumerica(-0.0), CheieNumerica(0));
    EXPECT_EQ(CheieNumerica(1), std::string("\xBF\xF0\0\0\0\0\0\0", 8));
    EXPECT_EQ(CheieNumerica(-1), std::string("\x40\x0F\xFF\xFF\xFF\xFF\xFF\xFF", 8));

    TTabelDbf t = TTabelDbf::Creeaza(
        "/nu/conteaza/E.DBF", {{"SUMA", 'N', 10, 2}, {"NR", 'I', 0, 0}, {"ZI", 'D', 0, 0}}, {});
    // Each column rises from row to row, so record n - 1 must give a smaller key than record n for
    // all three fields.
    const std::vector<std::tuple<std::int64_t, std::int64_t, TDataDbf>> valori{
        {-20000, -70000, {1899, 12, 30}}, {-15000, -1, {1999, 12, 31}}, {0, 0, {2000, 1, 1}},
        {5000, 1, {2000, 1, 2}},          {100000, 7, {2024, 2, 29}},
    };
    for (const auto& [suma, intreg, zi] : valori) {
        const std::uint32_t nr = t.Adauga();
        t.Scrie(nr, "SUMA", TValoareDbf::DinSuma(Currency::DinBrut(suma)));
        t.Scrie(nr, "NR", TValoareDbf::DinIntreg(intreg));
        t.Scrie(nr, "ZI", TValoareDbf::DinData(zi));
    }
    for (const char* camp : {"SUMA", "NR", "ZI"}) {
        const auto e = TExpresieCheie::Compileaza(camp, t.Campuri());
        EXPECT_TRUE(e.EsteNumerica());
        EXPECT_EQ(e.Lungime(), std::string(camp) == "NR" ? 4u : 8u);
        for (std::uint32_t nr = 2; nr <= t.NumarInregistrari(); ++nr) {
            // std::string compares its characters as unsigned bytes, so 0x80 and above sort after
            // 0x7F, as the key format needs.
            EXPECT_LT(e.Evalueaza(t.Inregistrare(nr - 1)), e.Evalueaza(t.Inregistrare(nr)))
                << camp << " " << nr;
        }
    }
    EXPECT_EQ(TExpresieCheie::Compileaza("SUMA", t.Campuri()).Evalueaza(t.Inregistrare(2)),
              CheieNumerica(-1.5));
    // Integer keys are four big-endian bytes with the sign bit flipped: 1 becomes 80 00 00 01.
    EXPECT_EQ(TExpresieCheie::Compileaza("NR", t.Campuri()).Evalueaza(t.Inregistrare(4)),
              std::string("\x80\0\0\x01", 4));
    // Dates are Julian day numbers: 1 January 2000 is day 2451545.
    EXPECT_EQ(TExpresieCheie::Compileaza("ZI", t.Campuri()).Evalueaza(t.Inregistrare(3)),
              CheieNumerica(2451545));
}

TEST(CdxExpresie, UnsupportedExpressionsAreRefused) {
    // Held by value, because the table the fields come from is a temporary that ends with this
    // statement.
    const std::vector<TCampDbf> campuri = TTabelDbf::Creeaza("/nu/conteaza/E.DBF",
                                                             {{"COD", 'C', 3, 0},
                                                              {"SUMA", 'N', 10, 2},
                                                              {"OK", 'L', 0, 0},
                                                              {"BANI", 'Y', 0, 0},
                                                              {"LUNG", 'C', 200, 0}},
                                                             {})
                                              .Campuri();
    // BANI is refused as a bare key, although STR accepts such a field. STR also needs a width
    // above zero and room for the decimals, so 5,5 fails.
    for (const char* expresie :
         {"", "COD-1", "SUBSTR(COD,1,2)", "DTOS(COD)", "COD+SUMA", "UPPER(SUMA)", "STR(COD)",
          "'A'+COD", "COD+", "(COD", "STR(SUMA,0)", "STR(SUMA,5,5)", "STR(SUMA,1000)", "OK", "BANI",
          "COD COD", "UPPER(COD,COD)"}) {
        EXPECT_EQ(MesajEroare([&] { TExpresieCheie::Compileaza(expresie, campuri); }),
                  "Expresia de index \"" + std::string(expresie) + "\" nu este suportata");
    }
    EXPECT_EQ(MesajEroare([&] { TExpresieCheie::Compileaza("COD+NUME", campuri); }),
              "Campul NUME din expresia de index \"COD+NUME\" nu exista in tabel");
    // Two fields of 200 characters give a 400-byte key; the expression itself is well formed, so
    // the error is about length.
    EXPECT_EQ(MesajEroare([&] { TExpresieCheie::Compileaza("LUNG+LUNG", campuri); }),
              "Cheia expresiei de index \"LUNG+LUNG\" are 400 octeti; limita este 240");
}

TEST(CdxIndex, NewIndexWithNumericAndUniqueTags) {
    DosarTemporar d;
    const fs::path cale = d.Cale() / "NOU.DBF";
    {
        // The third value of each tag marks it as unique. The name given as "nume" comes back in
        // capitals after reopening.
        TTabelDbf t =
            TTabelDbf::Creeaza(cale, {{"NUME", 'C', 8, 0}, {"SUMA", 'N', 12, 2}, {"ZI", 'D', 0, 0}},
                               {{"nume", "UPPER(NUME)", true},
                                {"SUMA", "SUMA", false},
                                {"ZI", "ZI", false},
                                {"AMBELE", "NUME+STR(SUMA,12,2)", false}});
        EXPECT_EQ(t.CaleIndex(), d.Cale() / "NOU.CDX");
        t.Salveaza(TServicii()); // empty: every tag has an empty root leaf
        // The tag directory takes a 1024-byte header and one 512-byte leaf, and each of the four
        // tags takes the same, 7680 bytes in all.
        EXPECT_EQ(fs::file_size(d.Cale() / "NOU.CDX"), 1024u + 512u + 4 * (1024u + 512u));
        const std::vector<std::tuple<const char*, std::int64_t, TDataDbf>> valori{
            {"beta", 20000, {2020, 5, 1}},
            {"Alfa", -30000, {2019, 1, 1}},
            {"ALFA", 0, {2021, 7, 15}},
            {"gama", 20000, {2020, 5, 1}},
            {"alfa", 15000000, {2000, 1, 1}}};
        for (const auto& [nume, suma, zi] : valori) {
            const std::uint32_t nr = t.Adauga();
            t.Scrie(nr, "NUME", TValoareDbf::DinText(nume));
            t.Scrie(nr, "SUMA", TValoareDbf::DinSuma(Currency::DinBrut(suma)));
            t.Scrie(nr, "ZI", TValoareDbf::DinData(zi));
        }
        t.Salveaza(TServicii());
    }
    const TTabelDbf t = TTabelDbf::Deschide(cale);
    const auto& etichete = t.Index()->Etichete();
    ASSERT_EQ(etichete.size(), 4u);
    EXPECT_EQ(etichete[0].Nume, "NUME");
    EXPECT_TRUE(etichete[0].Unica());
    EXPECT_EQ(etichete[3].Nume, "AMBELE");
    // The unique tag holds 3 keys for 5 records and must still pass, so its key count is not held
    // to the record count.
    for (const auto& v : t.VerificaIndex()) {
        EXPECT_TRUE(v.Ok()) << v.Nume << ": " << v.Eroare;
    }
    // The unique tag keeps the first record of each key.
    std::vector<std::uint32_t> numere;
    for (const auto& c : Chei(t, "NUME")) {
        numere.push_back(c.Inregistrare);
    }
    // Uppercased, records 2, 3 and 5 all give ALFA, and only record 2 stays. BETA is record 1 and
    // GAMA record 4.
    EXPECT_EQ(numere, (std::vector<std::uint32_t>{2, 1, 4}));
    numere.clear();
    for (const auto& c : Chei(t, "SUMA")) {
        numere.push_back(c.Inregistrare);
    }
    // The amounts in key order are -3, 0, 2, 2 and 1500. Records 1 and 4 share the 2 and follow
    // each other by record number.
    EXPECT_EQ(numere, (std::vector<std::uint32_t>{2, 3, 1, 4, 5}));
    numere.clear();
    for (const auto& c : Chei(t, "ZI")) {
        numere.push_back(c.Inregistrare);
    }
    EXPECT_EQ(numere, (std::vector<std::uint32_t>{5, 2, 1, 4, 3}));
}
