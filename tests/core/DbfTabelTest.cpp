/*
 * Checks how dBase tables are read, changed, created and saved through TTabelDbf, and how single
 * values are turned into field bytes by ScrieValoareCamp and back by CitesteValoareCamp. The
 * reading tests open fixture tables and compare header, fields and records with known values. The
 * field tests work on a bare record buffer or on small tables built on the spot. The saving tests
 * work in a temporary folder, save, and then compare raw bytes or open the file again, so that
 * what is judged is the disk and not the object's memory. Refusals are checked by their exact
 * Romanian message, caught by MesajEroare.
 */
#include "baza/Eroare.h"
#include "baza/Text.h"
#include "lot/TabelDbf.h"
#include "platform/Ceas.h"

#include "LotTestUtil.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <tuple>

using namespace dds;
using namespace dds::test;
namespace fs = std::filesystem;

namespace {

// A clock that stands still, so that a date written by a save can be compared byte for byte.
class CeasFix : public ICeas {
public:
    explicit CeasFix(DataOra d) : FD(d) {}
    DataOra AcumLocal() override { return FD; }
    std::int64_t Milisecunde() override { return 0; }

private:
    DataOra FD;
};

// Services whose clock shows `d`.
TServicii CuCeas(DataOra d) {
    TServicii servicii;
    // The clock is handed over as a shared pointer, so it does not depend on a local of this
    // function staying alive.
    servicii.PuneCeas(std::make_shared<CeasFix>(d));
    return servicii;
}

// The row codes in the order in which the fixtures store them. There are 41, and the reading test
// relies on both the order and the count: a table holds one record per row code for each form.
const std::vector<int> kRanduri{1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14,
                                15, 16, 17, 18, 19, 32, 40, 41, 42, 43, 44, 45, 70, 71,
                                72, 73, 74, 75, 76, 77, 78, 80, 81, 83, 84, 85, 86};

std::string Rand3(int r) {
    std::string s = std::to_string(r);
    // Pads with zeros on the left: 7 gives "007", 32 gives "032". The number must have at most
    // three characters, since 3 - s.size() is unsigned and would wrap for a longer one.
    return std::string(3 - s.size(), '0') + s;
}

// Builds the name of a value field with two digits: 7 gives "VAL07", 15 gives "VAL15".
std::string Val(int i) {
    return "VAL" + std::string(i < 10 ? "0" : "") + std::to_string(i);
}

// A table with one field of each given kind, in memory only.
TTabelDbf TabelCu(const fs::path& cale, const std::vector<TDefinitieCamp>& campuri) {
    // The empty last argument means no index, so the table can be saved and opened again without a
    // CDX file beside it.
    return TTabelDbf::Creeaza(cale, campuri, {});
}

} // namespace

TEST(DbfCitire, FixtureHeaderAndFieldsAsTheFilesHaveThem) {
    const TTabelDbf t = TTabelDbf::Deschide(kFixtures / "LOT0001.DBF");
    EXPECT_EQ(t.TipFisier(), 0x30);
    EXPECT_EQ(t.Indicatori(), 0x01);
    EXPECT_EQ(t.CodPagina(), 0xC8);
    // 32 bytes of fixed header, 24 descriptors of 32 bytes, one terminator byte and 263 bytes of
    // backlink: 32 + 768 + 1 + 263 = 1064.
    EXPECT_EQ(t.LungimeAntet(), 1064u);
    // One byte for the deletion mark and 257 bytes of fields. The last field, OCTBL, sits at
    // offset 257 and is one byte wide, which closes the record at 258.
    EXPECT_EQ(t.LungimeInregistrare(), 258u);
    EXPECT_EQ(t.Nume(), "LOT0001");
    EXPECT_EQ(t.CaleIndex().filename(), "LOT0001.CDX");
    ASSERT_EQ(t.Campuri().size(), 24u);
    struct Asteptat {
        std::size_t index;
        const char* nume;
        char tip;
        std::uint32_t deplasament, lungime;
        int zecimale;
    };
    // Offsets count from the start of the record, where byte 0 is the deletion mark, so the first
    // field starts at 1. The value fields lie one after another, 15 bytes each: VAL15 starts at 31
    // + 14 * 15 = 241 and ends where OCTV begins, at 256.
    for (const Asteptat& a : std::vector<Asteptat>{{0, "TIPUNT", 'C', 1, 2, 0},
                                                   {5, "CODIND", 'C', 17, 12, 0},
                                                   {6, "NRVAL", 'N', 29, 2, 0},
                                                   {7, "VAL01", 'N', 31, 15, 2},
                                                   {21, "VAL15", 'N', 241, 15, 2},
                                                   {22, "OCTV", 'N', 256, 1, 0},
                                                   {23, "OCTBL", 'C', 257, 1, 0}}) {
        const TCampDbf& c = t.Campuri()[a.index];
        EXPECT_EQ(c.Nume, a.nume);
        EXPECT_EQ(c.Tip, a.tip);
        EXPECT_EQ(c.Deplasament, a.deplasament) << a.nume;
        EXPECT_EQ(c.Lungime, a.lungime) << a.nume;
        EXPECT_EQ(c.Zecimale, a.zecimale) << a.nume;
    }
    // The lookup ignores case and returns a pointer to the table's own field entry, not a copy; an
    // unknown name gives null.
    EXPECT_EQ(t.GasesteCamp("codind"), &t.Campuri()[5]);
    EXPECT_EQ(t.GasesteCamp("NIMIC"), nullptr);
}

TEST(DbfCitire, EveryFieldOfBothFixtures) {
    for (const bool trimestrial : {false, true}) {
        const TTabelDbf t =
            TTabelDbf::Deschide(kFixtures / (trimestrial ? "LOT0000.DBF" : "LOT0001.DBF"));
        const std::vector<std::string> formulare =
            trimestrial ? std::vector<std::string>{"21", "22", "23", "24"}
                        : std::vector<std::string>{"21"};
        // 41 records for the table with one form, 4 * 41 = 164 for the one with four.
        ASSERT_EQ(t.NumarInregistrari(), formulare.size() * kRanduri.size());
        // Records are numbered from 1 and the number runs on from one form to the next, so it is
        // raised before use and not reset: row 1 of form "22" is record 42.
        std::uint32_t nr = 0;
        for (const auto& formular : formulare) {
            for (const int rand : kRanduri) {
                ++nr;
                SCOPED_TRACE(nr);
                EXPECT_FALSE(t.EsteStearsa(nr));
                EXPECT_EQ(t.Citeste(nr, "TIPUNT").Text(), "01");
                EXPECT_EQ(t.Citeste(nr, "CODSECT").Text(), "0");
                EXPECT_EQ(t.Citeste(nr, "CODORD").Text(), "000000000");
                EXPECT_EQ(t.Citeste(nr, "CODFORM").Text(), formular);
                EXPECT_EQ(t.Citeste(nr, "TIPIND").Text(), "26");
                // The code is the fixed "5102", the form and the row in three digits: form 21, row
                // 3 gives "510221003".
                EXPECT_EQ(t.Citeste(nr, "CODIND").Text(), "5102" + formular + Rand3(rand));
                const TValoareDbf nrval = t.Citeste(nr, "NRVAL");
                // A numeric field reads back as an amount even when it has no decimals; Intreg
                // then gives its whole value.
                EXPECT_EQ(nrval.TipValoare(), TValoareDbf::Tip::Suma);
                EXPECT_EQ(nrval.Intreg(), formular == "21" ? 3 : 1);
                for (int i = 1; i <= 15; ++i) {
                    EXPECT_EQ(t.Citeste(nr, Val(i)), TValoareDbf::DinSuma(Currency::DinBrut(0)));
                }
                EXPECT_EQ(t.Citeste(nr, "OCTV").Intreg(), 0);
                EXPECT_EQ(t.Citeste(nr, "OCTBL").Text(), "");
            }
        }
    }
}

TEST(DbfCitire, RefusesMissingRecordsFieldsAndFiles) {
    DosarTemporar d;
    const TTabelDbf t = TTabelDbf::Deschide(kFixtures / "LOT0001.DBF");
    // The fixture holds 41 records, so 42 is the first number past the end. Zero is refused as
    // well, because numbering starts at 1.
    EXPECT_EQ(MesajEroare([&] { t.Citeste(42, "TIPUNT"); }),
              "Inregistrarea 42 nu exista in tabelul LOT0001");
    EXPECT_EQ(MesajEroare([&] { t.Citeste(0, "TIPUNT"); }),
              "Inregistrarea 0 nu exista in tabelul LOT0001");
    EXPECT_EQ(MesajEroare([&] { t.Citeste(1, "VAL16"); }),
              "Campul VAL16 nu exista in tabelul LOT0001");

    // The header announces a structural index that is not there.
    fs::copy_file(kFixtures / "LOT0001.DBF", d.Cale() / "LOT0001.DBF");
    EXPECT_EQ(MesajEroare([&] { TTabelDbf::Deschide(d.Cale() / "LOT0001.DBF"); }),
              "Fisierul " + (d.Cale() / "LOT0001.CDX").string() + " nu exista!");
    // The index's extension is matched without regard to case.
    fs::copy_file(kFixtures / "LOT0001.CDX", d.Cale() / "LOT0001.cdx");
    EXPECT_EQ(TTabelDbf::Deschide(d.Cale() / "LOT0001.DBF").CaleIndex(), d.Cale() / "LOT0001.cdx");

    // A table cut short of its announced records.
    const std::string dbf = CitesteTot(kFixtures / "LOT0001.DBF");
    // Keeps the header, 40 whole records and 100 bytes of the last one: 11484 bytes, where 41
    // records need at least 1064 + 41 * 258 = 11642.
    ScrieTot(d.Cale() / "SCURT.DBF", dbf.substr(0, 1064 + 40 * 258 + 100));
    // The index is put beside the short table so that a missing index cannot be the reason for the
    // refusal.
    fs::copy_file(kFixtures / "LOT0001.CDX", d.Cale() / "SCURT.CDX");
    EXPECT_EQ(MesajEroare([&] { TTabelDbf::Deschide(d.Cale() / "SCURT.DBF"); }),
              "Fisierul " + (d.Cale() / "SCURT.DBF").string() +
                  " este incomplet: antetul anunta 41 inregistrari");
    EXPECT_EQ(MesajEroare([&] { TTabelDbf::Deschide(d.Cale() / "NU.DBF"); }),
              "Fisierul " + (d.Cale() / "NU.DBF").string() + " nu exista!");
}

TEST(DbfCamp, NumericFieldsAreWrittenExactlyWithTheFieldsDecimals) {
    struct Caz {
        std::uint32_t lungime;
        std::uint8_t zecimale;
        TValoareDbf valoare;
        const char* text;
    };
    // DinBrut takes ten-thousandths: 12345000 is 1234.50. The text is aligned right in the field's
    // width. The two large amounts fill the 15 characters exactly, and the negative one has a
    // digit less because the sign takes a place. With no decimals 2.5 becomes 3, and with six
    // decimals the four that an amount has are filled up with zeros.
    const std::vector<Caz> cazuri{
        {15, 2, TValoareDbf::DinSuma(Currency::DinBrut(12345000)), "        1234.50"},
        {15, 2, TValoareDbf::DinSuma(Currency::DinBrut(-5000)), "          -0.50"},
        {15, 2, TValoareDbf::DinSuma(Currency::DinBrut(0)), "           0.00"},
        {15, 2, TValoareDbf::DinSuma(Currency::DinBrut(50)),
         "           0.01"}, // 0.005: half away from zero
        {15, 2, TValoareDbf::DinSuma(Currency::DinBrut(-50)), "          -0.01"}, // -0.005
        {15, 2, TValoareDbf::DinSuma(Currency::DinBrut(49)), "           0.00"},  // 0.0049
        {15, 2, TValoareDbf::DinSuma(Currency::DinBrut(-49)), "           0.00"}, // no "-0.00"
        {15, 2, TValoareDbf::DinSuma(Currency::DinBrut(9999999999999900)), "999999999999.99"},
        {15, 2, TValoareDbf::DinSuma(Currency::DinBrut(-999999999999900)), "-99999999999.99"},
        {2, 0, TValoareDbf::DinIntreg(3), " 3"},
        {2, 0, TValoareDbf::DinIntreg(-9), "-9"},
        {5, 0, TValoareDbf::DinSuma(Currency::DinBrut(25000)), "    3"},
        {6, 4, TValoareDbf::DinSuma(Currency::DinBrut(12345)), "1.2345"},
        {10, 6, TValoareDbf::DinSuma(Currency::DinBrut(15000)), "  1.500000"},
    };
    for (const Caz& c : cazuri) {
        TCampDbf camp{"X", 'N', 1, c.lungime, c.zecimale, 0, -1};
        // The buffer starts full of '#', so a byte that the write leaves untouched shows up in the
        // comparison. The extra first byte stands for the deletion mark, since the field's offset
        // is 1.
        std::string inreg(1 + c.lungime, '#');
        ScrieValoareCamp(camp, inreg, c.valoare);
        EXPECT_EQ(inreg.substr(1), c.text);
        // An amount holds four decimals, so wider fields are left out of the reading check.
        if (c.zecimale <= 4) {
            // Read back as the amount the text holds.
            EXPECT_EQ(CitesteValoareCamp(camp, inreg).Suma(),
                      *CitesteZecimal(
                          std::string(c.text).substr(std::string(c.text).find_first_not_of(' '))));
        }
    }
}

TEST(DbfCamp, ValuesThatDoNotFitAreRefusedNeverCut) {
    const TCampDbf val{"VAL01", 'N', 1, 15, 2, 0, -1};
    const TCampDbf nrval{"NRVAL", 'N', 1, 2, 0, 0, -1};
    const TCampDbf text{"CODIND", 'C', 1, 12, 0, 0, -1};
    // One buffer serves all the refusals below, so the last check covers them together. The widest
    // field ends at byte 15, well inside the 20 bytes.
    std::string inreg(20, ' ');
    EXPECT_EQ(MesajEroare([&] {
                  // The amount needs 13 digits, a point and two decimals, 16 characters for a
                  // width of 15. The message shows the amount with four decimals, whatever the
                  // field has.
                  ScrieValoareCamp(val, inreg,
                                   TValoareDbf::DinSuma(Currency::DinBrut(10000000000000000)));
              }),
              "Valoarea 1000000000000.0000 nu incape in campul VAL01 (N, latime 15, 2 zecimale)");
    EXPECT_EQ(MesajEroare([&] { ScrieValoareCamp(nrval, inreg, TValoareDbf::DinIntreg(100)); }),
              "Valoarea 100.0000 nu incape in campul NRVAL (N, latime 2, 0 zecimale)");
    // The sign counts toward the width: -10 needs three characters, while -9 fits in two.
    EXPECT_EQ(MesajEroare([&] { ScrieValoareCamp(nrval, inreg, TValoareDbf::DinIntreg(-10)); }),
              "Valoarea -10.0000 nu incape in campul NRVAL (N, latime 2, 0 zecimale)");
    EXPECT_EQ(
        MesajEroare([&] { ScrieValoareCamp(text, inreg, TValoareDbf::DinText("5102210010000")); }),
        "Textul \"5102210010000\" nu incape in campul CODIND (12 caractere)");
    // Here the kind of value is what is refused: 1.5 would fit by width, but a real number is not
    // accepted by an N field, nor an amount by a C field.
    EXPECT_EQ(MesajEroare([&] { ScrieValoareCamp(val, inreg, TValoareDbf::DinReal(1.5)); }),
              "Valoarea nu poate fi scrisa in campul VAL01 de tipul N");
    EXPECT_EQ(MesajEroare([&] {
                  ScrieValoareCamp(text, inreg, TValoareDbf::DinSuma(Currency::DinBrut(1)));
              }),
              "Valoarea nu poate fi scrisa in campul CODIND de tipul C");
    EXPECT_EQ(inreg, std::string(20, ' ')); // nothing written by a refused value
}

TEST(DbfCamp, TextsAreWindows1250) {
    const TCampDbf c{"NUME", 'C', 1, 12, 0, 0, -1};
    std::string inreg(13, ' ');
    // Romanian letters with cedilla exist in the code page; with comma below they do not.
    ScrieValoareCamp(c, inreg, TValoareDbf::DinText("ĂăÂâÎîŞşŢţ"));
    // Ten letters give ten bytes, and the remaining two of the twelve are filled with spaces;
    // reading strips them again.
    EXPECT_EQ(inreg.substr(1), "\xC3\xE3\xC2\xE2\xCE\xEE\xAA\xBA\xDE\xFE  ");
    EXPECT_EQ(CitesteValoareCamp(c, inreg).Text(), "ĂăÂâÎîŞşŢţ");
    // The letter with comma below is refused and not replaced by its cedilla twin, so callers must
    // convert such text before writing it.
    EXPECT_EQ(MesajEroare([&] { ScrieValoareCamp(c, inreg, TValoareDbf::DinText("Ștefan")); }),
              "Caracterul \"Ș\" din textul \"Ștefan\" nu exista in codificarea Windows-1250");
    EXPECT_EQ(MesajEroare([&] { ScrieValoareCamp(c, inreg, TValoareDbf::DinText("Año")); }),
              "Caracterul \"ñ\" din textul \"Año\" nu exista in codificarea Windows-1250");
    // The width counts code-page bytes, not UTF-8 bytes: twelve letters fit.
    ScrieValoareCamp(c, inreg, TValoareDbf::DinText("ăăăăăăăăăăăă"));
    EXPECT_EQ(inreg.substr(1), std::string(12, '\xE3'));
}

TEST(DbfCamp, OtherFieldTypesRoundTrip) {
    DosarTemporar d;
    {
        TTabelDbf t = TabelCu(d.Cale() / "TIPURI.DBF", {{"I", 'I', 0, 0},
                                                        {"Y", 'Y', 0, 0},
                                                        {"B", 'B', 0, 2},
                                                        {"L", 'L', 0, 0},
                                                        {"D", 'D', 0, 0},
                                                        {"F", 'F', 10, 3}});
        EXPECT_TRUE(t.CaleIndex().empty());
        const std::uint32_t a = t.Adauga();
        t.Scrie(a, "I", TValoareDbf::DinIntreg(-123456));
        t.Scrie(a, "Y", TValoareDbf::DinSuma(Currency::DinBrut(-12345678)));
        t.Scrie(a, "B", TValoareDbf::DinReal(2.5));
        t.Scrie(a, "L", TValoareDbf::DinLogic(true));
        t.Scrie(a, "D", TValoareDbf::DinData({2024, 2, 29}));
        t.Scrie(a, "F", TValoareDbf::DinSuma(Currency::DinBrut(-12345)));
        t.Adauga(); // left empty
        // 2023 is not a leap year. The refused write must leave the earlier date in place, which
        // the check after reopening confirms with 2024-02-29.
        EXPECT_EQ(MesajEroare([&] {
                      t.Scrie(a, "D", TValoareDbf::DinData({2023, 2, 29}));
                  }),
                  "Data 2023-2-29 nu este valida");
        // 1LL << 31 is 2147483648, one more than a signed 32-bit integer can hold.
        EXPECT_EQ(MesajEroare([&] { t.Scrie(a, "I", TValoareDbf::DinIntreg(1LL << 31)); }),
                  "Valoarea 2147483648.0000 nu incape in campul I (I, latime 4, 0 zecimale)");
        // Until this point the table exists in memory; the save writes the file that is opened
        // below.
        t.Salveaza(TServicii());
    }
    const TTabelDbf t = TTabelDbf::Deschide(d.Cale() / "TIPURI.DBF");
    EXPECT_EQ(t.Citeste(1, "I").Intreg(), -123456);
    EXPECT_EQ(t.Citeste(1, "Y").Suma(), Currency::DinBrut(-12345678));
    EXPECT_EQ(t.Citeste(1, "B").Real(), 2.5);
    EXPECT_TRUE(t.Citeste(1, "L").Logic());
    EXPECT_EQ(t.Citeste(1, "D").Data(), (TDataDbf{2024, 2, 29}));
    // -1.2345 written with three decimals is rounded away from zero to -1.235, so the amount read
    // back is -12350 and not the -12345 that was given.
    EXPECT_EQ(t.Citeste(1, "F").Suma(), Currency::DinBrut(-12350));
    EXPECT_EQ(t.Inregistrare(1).substr(t.GasesteCamp("F")->Deplasament, 10), "    -1.235");
    // A record left empty does not read the same for every type: integers and numeric fields give
    // zero, while logical values and dates give null.
    EXPECT_EQ(t.Citeste(2, "I").Intreg(), 0);
    EXPECT_TRUE(t.Citeste(2, "L").EsteNul());
    EXPECT_TRUE(t.Citeste(2, "D").EsteNul());
    EXPECT_EQ(t.Citeste(2, "F").Suma(), Currency::DinBrut(0));
}

TEST(DbfCamp, NullableFieldsUseTheNullFlags) {
    // A Visual FoxPro table with A C(3) NULL and the hidden _NullFlags field.
    std::string dbf(32 + 2 * 32 + 1 + 263, '\0');
    dbf[0] = 0x30;
    // The record count, in the lowest of its four bytes.
    dbf[4] = 2;
    // The header length goes in low byte first. At this point the string holds the header alone,
    // 32 + 64 + 1 + 263 = 360 bytes, so the two bytes are 0x68 and 0x01. The records must be added
    // after this.
    dbf[8] = static_cast<char>(dbf.size() & 0xFF);
    dbf[9] = static_cast<char>(dbf.size() >> 8);
    // The record length: deletion mark 1, field A 3, null flags 1.
    dbf[10] = 5;
    dbf.replace(32, 1, "A");
    // Within a 32-byte descriptor the type is at 11, the offset in the record at 12, the width at
    // 16 and the flags at 18. The first descriptor starts at 32, the second at 64.
    dbf[32 + 11] = 'C';
    dbf[32 + 12] = 1;
    dbf[32 + 16] = 3;
    // This flag makes the field nullable; the 0x05 below marks _NullFlags as a hidden system field
    // with binary content.
    dbf[32 + 18] = 0x02;
    dbf.replace(64, 10, "_NullFlags");
    dbf[64 + 11] = '0';
    dbf[64 + 12] = 4;
    dbf[64 + 16] = 1;
    dbf[64 + 18] = 0x05;
    // The terminator comes right after the two descriptors: 32 + 2 * 32 = 96.
    dbf[96] = 0x0D;
    // The lengths are given explicitly because a zero byte would otherwise end the first literal
    // early. The last byte of each record holds the null flags: 0 for "abc", and bit 0 set in the
    // second record, where A is null.
    dbf += std::string(" abc\x00", 5) + std::string("    \x01", 5) + "\x1A";
    DosarTemporar d;
    // Not "NUL.DBF": NUL is a device on Windows, whatever the extension.
    ScrieTot(d.Cale() / "NULE.DBF", dbf);
    TTabelDbf t = TTabelDbf::Deschide(d.Cale() / "NULE.DBF");
    // The table keeps the null flags field out of its list, so callers see A alone.
    ASSERT_EQ(t.Campuri().size(), 1u);
    EXPECT_EQ(t.Citeste(1, "A").Text(), "abc");
    EXPECT_TRUE(t.Citeste(2, "A").EsteNul());
    // Writing a value must clear the null bit and writing null must set it. Null also blanks the
    // old text, so "abc" becomes three spaces.
    t.Scrie(2, "A", TValoareDbf::DinText("x"));
    t.Scrie(1, "A", TValoareDbf());
    EXPECT_EQ(t.Inregistrare(1), std::string(" \x20\x20\x20\x01", 5));
    EXPECT_EQ(t.Inregistrare(2), std::string(" x  \x00", 5));
}

TEST(DbfTabel, UpdateAndAppendKeepTheHeaderAndSetCountAndDate) {
    DosarTemporar d;
    const fs::path cale = d.Copiaza("LOT0001");
    const std::string inainte = CitesteTot(cale);
    // The fixed date, 7 March 2031, is what the save must put into the header.
    const TServicii ceas = CuCeas({2031, 3, 7, 10, 0, 0});
    {
        TTabelDbf t = TTabelDbf::Deschide(cale);
        EXPECT_FALSE(t.Modificat());
        t.Scrie(3, "VAL01", TValoareDbf::DinSuma(Currency::DinBrut(12345000)));
        t.Scrie(3, "VAL03", TValoareDbf::DinSuma(Currency::DinBrut(-7500)));
        t.Scrie(3, "OCTV", TValoareDbf::DinIntreg(1));
        const std::uint32_t nou = t.Adauga();
        EXPECT_EQ(nou, 42u);
        t.Scrie(nou, "CODFORM", TValoareDbf::DinText("21"));
        t.Scrie(nou, "CODIND", TValoareDbf::DinText("510221099"));
        t.Scrie(nou, "OCTBL", TValoareDbf::DinText("n"));
        // Deleting sets a mark and keeps the record in place, so the count stays at 42 and later
        // records keep their numbers.
        t.MarcheazaStearsa(5, true);
        EXPECT_TRUE(t.Modificat());
        t.Salveaza(ceas);
        EXPECT_FALSE(t.Modificat());
    }
    const std::string dupa = CitesteTot(cale);
    // The file grows by exactly one record of 258 bytes; the end byte moves behind it.
    ASSERT_EQ(dupa.size(), inainte.size() + 258);
    EXPECT_EQ(dupa.substr(0, 1), inainte.substr(0, 1));
    EXPECT_EQ(dupa.substr(1, 3), "\x1F\x03\x07"); // 31-03-07: year % 100
    // The record count is stored low byte first: 0x2A is 42.
    EXPECT_EQ(dupa.substr(4, 4), std::string("\x2A\0\0\0", 4));
    // Everything else of the header (descriptors, flags, code page, backlink) as it was.
    EXPECT_EQ(dupa.substr(8, 1064 - 8), inainte.substr(8, 1064 - 8));
    EXPECT_EQ(dupa.back(), '\x1A');
    // Record nr starts at 1064 + (nr - 1) * 258, and its first byte is the deletion mark, '*' when
    // deleted.
    EXPECT_EQ(dupa.substr(1064 + 258 * 4, 1), "*"); // record 5

    const TTabelDbf t = TTabelDbf::Deschide(cale);
    ASSERT_EQ(t.NumarInregistrari(), 42u);
    EXPECT_EQ(t.Citeste(3, "VAL01").Suma(), Currency::DinBrut(12345000));
    EXPECT_EQ(t.Inregistrare(3).substr(31, 15), "        1234.50");
    EXPECT_EQ(t.Citeste(3, "VAL03").Suma(), Currency::DinBrut(-7500));
    EXPECT_EQ(t.Citeste(3, "OCTV").Intreg(), 1);
    EXPECT_TRUE(t.EsteStearsa(5));
    EXPECT_FALSE(t.EsteStearsa(4));
    // Untouched records keep their bytes.
    EXPECT_EQ(t.Inregistrare(4), std::string_view(inainte).substr(1064 + 3 * 258, 258));
    // The appended record: given fields, the others empty.
    EXPECT_FALSE(t.EsteStearsa(42));
    EXPECT_EQ(t.Citeste(42, "CODIND").Text(), "510221099");
    EXPECT_EQ(t.Citeste(42, "OCTBL").Text(), "n");
    EXPECT_EQ(t.Citeste(42, "TIPUNT").Text(), "");
    EXPECT_EQ(t.Citeste(42, "VAL07").Suma(), Currency::DinBrut(0));
    for (const auto& v : t.VerificaIndex()) {
        EXPECT_TRUE(v.Ok()) << v.Nume << ": " << v.Eroare;
        // The indexes count the appended record and also record 5, which is marked as deleted but
        // keeps its key.
        EXPECT_EQ(v.NumarChei, 42u);
    }
}

TEST(DbfTabel, SavingAnUnchangedTableKeepsItsBytes) {
    DosarTemporar d;
    const fs::path cale = d.Copiaza("LOT0000");
    TTabelDbf t = TTabelDbf::Deschide(cale);
    // No fixed clock is given here, yet the bytes must stay equal: without changes, the save must
    // not put a new date into the header.
    t.Salveaza(TServicii());
    EXPECT_EQ(CitesteTot(cale), CitesteTot(kFixtures / "LOT0000.DBF"));
    EXPECT_EQ(CitesteTot(d.Cale() / "LOT0000.CDX"), CitesteTot(kFixtures / "LOT0000.CDX"));
    // Nothing but the two files is left in the folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(d.Cale()), fs::directory_iterator()), 2);
}

TEST(DbfTabel, AFailedSaveLeavesBothOldFilesIntact) {
    DosarTemporar d;
    const fs::path cale = d.Copiaza("LOT0001");
    // The table is opened while its index is still in place, because opening refuses a table whose
    // announced index is missing.
    TTabelDbf t = TTabelDbf::Deschide(cale);
    t.Scrie(1, "VAL01", TValoareDbf::DinSuma(Currency::DinBrut(10000)));
    t.Adauga();
    // The index cannot be replaced: a folder now stands in its place.
    fs::remove(d.Cale() / "LOT0001.CDX");
    fs::create_directory(d.Cale() / "LOT0001.CDX");
    // The folder gets content so that it cannot be removed as an empty one to make room for the
    // new index.
    fs::create_directory(d.Cale() / "LOT0001.CDX" / "x");
    EXPECT_EQ(MesajEroare([&] { t.Salveaza(TServicii()); }),
              "Nu pot inlocui fisierul " + (d.Cale() / "LOT0001.CDX").string());
    // The table file must keep its old content although the index is the one that failed: a new
    // table beside an old index would not match.
    EXPECT_EQ(CitesteTot(cale), CitesteTot(kFixtures / "LOT0001.DBF"));
    // The changes stay marked as unsaved, since none of them reached the disk.
    EXPECT_TRUE(t.Modificat());
    std::vector<std::string> nume;
    for (const auto& e : fs::directory_iterator(d.Cale())) {
        nume.push_back(e.path().filename().string());
    }
    // A directory iterator gives no fixed order, so the names are sorted before the comparison,
    // which also shows that no temporary file was left behind.
    std::sort(nume.begin(), nume.end());
    EXPECT_EQ(nume, (std::vector<std::string>{"LOT0001.CDX", "LOT0001.DBF"}));

    // A folder that cannot hold the temporary files: nothing is touched either.
    TTabelDbf altul = TTabelDbf::Creeaza(d.Cale() / "lipsa" / "T.DBF", {{"A", 'C', 1, 0}}, {});
    // The folder "lipsa" was not made. Creating the table does not notice this, as it touches no
    // disk; the save fails, and its message names the target and not a temporary file.
    EXPECT_EQ(MesajEroare([&] { altul.Salveaza(TServicii()); }),
              "Nu pot scrie fisierul " + (d.Cale() / "lipsa" / "T.DBF").string());
}

TEST(DbfTabel, CreateRefusesFieldsItCannotWrite) {
    // The path does not exist and need not, because the refusal comes from the field definitions
    // before anything is written.
    const fs::path p = "/nu/conteaza/T.DBF";
    EXPECT_EQ(MesajEroare([&] {
                  TTabelDbf::Creeaza(p, {{"1A", 'C', 2, 0}}, {});
              }),
              "Campul 1A (C, 2, 0) nu poate fi creat");
    EXPECT_EQ(MesajEroare([&] {
                  TTabelDbf::Creeaza(p, {{"M", 'M', 10, 0}}, {});
              }),
              "Campul M (M, 10, 0) nu poate fi creat");
    EXPECT_EQ(MesajEroare([&] {
                  // Fourteen decimals need a point and a digit before it, 16 characters in a width
                  // of 15.
                  TTabelDbf::Creeaza(p, {{"N", 'N', 15, 14}}, {});
              }),
              "Campul N (N, 15, 14) nu poate fi creat");
    EXPECT_EQ(MesajEroare([&] {
                  // Names that differ by case alone count as the same field.
                  TTabelDbf::Creeaza(p, {{"A", 'C', 1, 0}, {"a", 'C', 1, 0}}, {});
              }),
              "Campul A apare de doua ori");
}

namespace {

// A dBase III table of one field with this descriptor and no records.
std::string TabelUnCamp(char tip, std::uint8_t lungime, std::uint8_t zecimale) {
    std::string t(32, '\0');
    t[0] = 0x03;
    std::string camp(32, '\0');
    camp.replace(0, 1, "V");
    camp[11] = tip;
    camp[16] = static_cast<char>(lungime);
    camp[17] = static_cast<char>(zecimale);
    t += camp;
    t += '\x0D';
    // Taken after the terminator and before the end byte, so the length is that of the header
    // alone: 32 + 32 + 1 = 65.
    cdx::ScrieLE16(t, 8, static_cast<std::uint16_t>(t.size()));
    // The sum is made as int, so a width of 255 gives a record of 256 bytes and does not wrap to
    // 0.
    cdx::ScrieLE16(t, 10, static_cast<std::uint16_t>(1 + lungime));
    return t + '\x1A';
}

} // namespace

TEST(DbfCitire, ANumericFieldOfAWidthOrDecimalsNoNumberCanHaveIsRefusedOnOpening) {
    const auto deschide = [](char tip, int lungime, int zecimale) {
        return MesajEroare([&] {
            TTabelDbf::DinOcteti("T.DBF",
                                 TabelUnCamp(tip, static_cast<std::uint8_t>(lungime),
                                             static_cast<std::uint8_t>(zecimale)),
                                 [](fs::path&) { return std::string(); });
        });
    };
    // Two rules are broken here: a width above 20, or decimals that leave no room for the point
    // and a digit before it. With 4 decimals at least 6 characters are needed, so a width of 5 is
    // refused.
    const std::tuple<char, int, int> refuzate[] = {
        {'N', 21, 0},   {'N', 255, 0}, {'N', 5, 4}, {'N', 10, 9},
        {'N', 20, 255}, {'F', 30, 2},  {'F', 1, 1}, {'F', 4, 3},
    };
    for (const auto& [tip, lungime, zecimale] : refuzate) {
        EXPECT_EQ(deschide(tip, lungime, zecimale),
                  Formateaza("Fisierul T.DBF nu este un tabel dBase valid: campul numeric V (%s) "
                             "nu poate avea latimea %d si %d zecimale",
                             std::string(1, tip), lungime, zecimale));
    }
    // The limits that must still pass: 18 decimals fit a width of 20 exactly, and 1 decimal a
    // width of 3. The other types show that the rule for N and F does not reach them: C may be 254
    // wide.
    const std::tuple<char, int, int> primite[] = {
        {'N', 1, 0}, {'N', 20, 18}, {'N', 15, 2}, {'N', 3, 1},   {'F', 20, 0},
        {'I', 4, 0}, {'Y', 8, 4},   {'B', 8, 2},  {'C', 254, 0}, {'L', 1, 0},
    };
    for (const auto& [tip, lungime, zecimale] : primite) {
        EXPECT_EQ(deschide(tip, lungime, zecimale), "(fara eroare)") << tip << lungime;
    }
}
