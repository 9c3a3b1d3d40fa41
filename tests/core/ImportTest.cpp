/*
 * Checks the import of a Praxel text export into a unit's tables, from the smallest step up:
 * amount text, single line, file bytes to lines, then whole imports run directly, with scripted
 * answers or through the menu command. An import takes lines from CitesteLiniileExportului, has
 * them cut by AnalizeazaLiniaDeExport and fills cells, which the tests read back with V through
 * formula references. The tests share a bank whose UnitateImplicita must be put back after each
 * use, and a dialog D that hands out prepared answers and records questions and messages. Answers
 * are therefore queued before the import runs, and the modified flag is cleared before a test asks
 * whether an import changed anything.
 */
#include "BancaDeTest.h"
#include "DialogScriptat.h"

#include "baza/Text.h"
#include "engine/ListaElemConfig.h"
#include "monthly/ConfiguratorLunar.h"
#include "monthly/Document.h"
#include "monthly/Import.h"
#include "platform/Mediu.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <unistd.h>

using namespace dds;
namespace fs = std::filesystem;

namespace {

const fs::path kFixturi = fs::path(DDS_FIXTURES) / "import";
// The demo export lies in the data folder two levels above the fixtures, not among them. The last
// test holds exact figures from it, so editing the demo data means updating that test too.
const fs::path kDemo = fs::path(DDS_FIXTURES) / ".." / ".." / "data" / "demo" / "ExpMonitCh2.txt";

// Expected amounts are written with a decimal point and no thousands separator, unlike the
// export's own text. The result is dereferenced without a check, so the text has to be a valid
// decimal.
Currency Lei(const char* text) {
    return *CitesteZecimal(text);
}

// Builds a data line with the same amount in each month: Linie("10.01.01", "5,00", "1,00", 2)
// gives "10.01.01: 5,00 :: 1,00, 1,00". The separators are matched literally by the parser and by
// the expected messages. A luni other than 12 makes a line with the wrong number of amounts.
std::string Linie(const std::string& cod, const std::string& anual, const std::string& luna,
                  int luni = 12) {
    std::string r = cod + ": " + anual + " :: ";
    for (int m = 0; m < luni; ++m) {
        r += (m == 0 ? "" : ", ") + luna;
    }
    return r;
}

// Monthly tables are named with a two-digit month, so 3 has to become "03" while 12 stays "12".
std::string DouaCifre(int m) {
    return (m < 10 ? "0" : "") + std::to_string(m);
}

// Points the user's temporary folder and application-data folder at folders of the test: TMPDIR
// and XDG_DATA_HOME on Linux, TMP and APPDATA on Windows.
class MediuTemporar {
public:
#ifdef _WIN32
    static constexpr const char* kTemporar = "TMP";
    static constexpr const char* kDateAplicatie = "APPDATA";
#else
    static constexpr const char* kTemporar = "TMPDIR";
    static constexpr const char* kDateAplicatie = "XDG_DATA_HOME";
#endif
    explicit MediuTemporar(const fs::path& dosar) {
        // Both old values are saved before either variable is overwritten. An empty optional
        // records that the variable was not set at all.
        for (const char* v : {kTemporar, kDateAplicatie}) {
            Vechi[v] = CitesteVariabilaMediu(v);
        }
        PuneVariabilaMediu(kTemporar, TextCale(dosar / "tmp"));
        PuneVariabilaMediu(kDateAplicatie, TextCale(dosar / "date"));
        // Only the temporary folder is created here. The one for application data is left for the
        // code under test to make.
        fs::create_directories(dosar / "tmp");
    }
    ~MediuTemporar() {
        for (const auto& [v, vechi] : Vechi) {
            if (vechi) {
                PuneVariabilaMediu(v, *vechi);
            } else {
                // A variable that did not exist is removed again rather than set to an empty text,
                // so later tests see the same environment as before.
                StergeVariabilaMediu(v);
            }
        }
    }

private:
    std::map<std::string, std::optional<std::string>> Vechi;
};

// GoogleTest builds a new fixture for each test, so every test starts with its own document, bank
// and empty folder.
class ImportTest : public teste::CuDialog {
protected:
    // The process id in the name keeps test programs that run side by side out of each other's
    // folder. The path is fixed here, before a MediuTemporar in a test body redirects the
    // temporary folder, so Dosar stays where it is.
    ImportTest() : Dosar(fs::temp_directory_path() / ("dds-import-" + std::to_string(getpid()))) {
        fs::create_directories(Dosar);
        // From here on the questions of the import are answered from D->Raspunsuri, and what it
        // asks and says can be read from D->Intrebari and D->Mesaje.
        Doc.Servicii().PuneDialog(D);
    }
    ~ImportTest() override { fs::remove_all(Dosar); }

    // Adds a unit whose list of paragraphs starts with iteme; with none given the import has to
    // add the paragraphs itself. The paragraphs are set before PrepTab is called.
    TUnitate& AdaugaUnitate(TBancaDeDate& banca, const std::vector<std::string>& iteme = {}) {
        auto u = std::make_unique<TUnitate>(&banca);
        u->Cod = "0001";
        u->Denumire = "Primaria";
        u->ListaConfig.ByGUID(kConfigCF).Config = iteme;
        // The unique_ptr is empty after the move, so the unit is reached from here on only through
        // the reference that Add returns.
        TUnitate& r = banca.ListaUnitati.Add(std::move(u));
        banca.PrepTab();
        // Cleared last, after all the set-up steps, so that a later Modificat() speaks only of
        // what the test itself did.
        banca.SetModificat(false);
        return r;
    }
    std::vector<std::string> Iteme(TUnitate& u) { return u.ListaConfig.ByGUID(kConfigCF).Config; }
    // Reads a cell of the current unit; references use "." as the annex formulas do.
    Currency V(TBancaDeDate& banca, TUnitate& u, const std::string& ref) {
        // A reference reads row/column@table@unit: {100101/LUNA@L/02510201/05@.} is row 10.01.01,
        // month 05, of paragraph 02/51.02.01, and A/ in place of L/ names the annual table. The
        // "." needs a current unit, so u is made current for the reading and the earlier pointer
        // is put back, because several tests assert that UnitateImplicita is null or unchanged
        // after an import.
        TUnitate* vechi = std::exchange(banca.UnitateImplicita, &u);
        const Currency v = CompileazaFormula(banca, ref, ref, false)->GetValue();
        banca.UnitateImplicita = vechi;
        return v;
    }
    void Scrie(TBancaDeDate& banca, TUnitate& u, const std::string& ref, Currency v) {
        TUnitate* vechi = std::exchange(banca.UnitateImplicita, &u);
        // Writing goes through the same kind of reference as reading, so a value stored here is
        // found again by V under the same text.
        CompileazaFormula(banca, ref, ref, false)->SetValue(v);
        banca.UnitateImplicita = vechi;
    }
    fs::path ScrieFisier(const std::string& nume, const std::string& octeti) {
        const fs::path p = Dosar / nume;
        // Binary mode keeps the CR and LF bytes exactly as given on every platform. The temporary
        // stream is closed at the end of this statement, so the file is complete before its path
        // is used.
        std::ofstream(p, std::ios::binary) << octeti;
        return p;
    }

    fs::path Dosar;
    TDocument Doc;
    // A reference into Doc, so it has to stay declared after Doc: members are initialized in the
    // order of their declaration.
    TBancaDeDate& Banca = Doc.Banca();
};

} // namespace

// ---- amounts and lines ----

TEST(ImportValoareDinTextExport, ReadsTheExportMoneyTextDigitByDigit) {
    // The first comma separates the decimals, while points, spaces and letters are dropped.
    // Decimals are padded or cut to two digits and never rounded: "1.234,5" gives 1234.50 and
    // "0,129" gives 0.12. In "12,34,56" the part after the second comma is lost, and a text
    // without digits counts as zero.
    const std::pair<const char*, const char*> cazuri[] = {
        {"1.234,5", "1234.50"},
        {"7", "7.00"},
        {"0,129", "0.12"},
        {"", "0.00"},
        {"-1.234,56", "-1234.56"},
        {"1.200,00", "1200.00"},
        {" 1 000 , 5 ", "1000.50"},
        {"12,34,56", "12.34"},
        {"-,5", "-0.50"},
        {"lei 3,25 RON", "3.25"},
        {"-", "0.00"},
        {"922.337.203.685.477,58", "922337203685477.58"},
    };
    for (const auto& [text, valoare] : cazuri) {
        EXPECT_EQ(ValoareDinTextExport(text), Lei(valoare)) << text;
    }
    // The message quotes the digits after they were joined into hundredths, not the text of the
    // file: "12-3" has no decimals, gets "00" and is reported as '12-300'. A minus is kept where
    // it stands, so one that is not at the front, or is doubled, makes the number invalid.
    EXPECT_EROARE(ValoareDinTextExport("12-3"), "'12-300' nu este o valoare intreaga valida");
    EXPECT_EROARE(ValoareDinTextExport("--5"), "'--500' nu este o valoare intreaga valida");
    EXPECT_EROARE(ValoareDinTextExport("1,-5"), "'1-50' nu este o valoare intreaga valida");
    // One hundredth above the largest amount accepted in the table. 922337203685477.58 is the last
    // amount in whole hundredths that still fits a signed 64-bit integer when counted in
    // ten-thousandths; anything larger is refused instead of wrapping round.
    EXPECT_EROARE(ValoareDinTextExport("922.337.203.685.477,59"),
                  "'92233720368547759' nu este o valoare intreaga valida");
    EXPECT_EROARE(ValoareDinTextExport("99999999999999999999"),
                  "'9999999999999999999900' nu este o valoare intreaga valida");
}

TEST(ImportAnalizeazaLiniaDeExport, HeadersGiveTheBudgetCodeAndTheCodeAsWritten) {
    // "02/" is put in front and outer blanks are trimmed, but the points stay as written, so
    // "6502" becomes "02/6502" and not "02/65.02".
    const std::pair<const char*, const char*> cazuri[] = {
        {"51.02.01", "02/51.02.01"},
        {"51.02", "02/51.02"},
        {"  51.02.01.03\t", "02/51.02.01.03"},
        {"6502", "02/6502"},
    };
    for (const auto& [text, item] : cazuri) {
        const TLinieExport l = AnalizeazaLiniaDeExport(text);
        EXPECT_EQ(l.Tip, TLinieExport::TTip::Antet) << text;
        EXPECT_EQ(l.Item, item);
    }
    // Blank lines get a type of their own and are not an error, although a code this short would
    // be refused.
    EXPECT_EQ(AnalizeazaLiniaDeExport("").Tip, TLinieExport::TTip::Goala);
    EXPECT_EQ(AnalizeazaLiniaDeExport(" \t ").Tip, TLinieExport::TTip::Goala);
}

TEST(ImportAnalizeazaLiniaDeExport, DataLinesCarryTheAnnualAndTwelveMonthlyAmounts) {
    const TLinieExport l = AnalizeazaLiniaDeExport(
        "10.01.01: 1.200,00 :: 1,00, 2,00, 3,00, 4,00, 5,00, 6,00, 7,00, 8,00, 9,00, 10,00, "
        "-11,50, 1.012,00");
    EXPECT_EQ(l.Tip, TLinieExport::TTip::Date);
    EXPECT_EQ(l.CodEconomic, "10.01.01");
    EXPECT_EQ(l.Anual, Lei("1200"));
    // The first ten amounts equal their month number, so a shifted or swapped month would show up.
    // Lunar is counted from 0, hence m + 1.
    for (int m = 0; m < 10; ++m) {
        EXPECT_EQ(l.Lunar[static_cast<std::size_t>(m)], Currency::DinUnitati(m + 1));
    }
    EXPECT_EQ(l.Lunar[10], Lei("-11.5"));
    EXPECT_EQ(l.Lunar[11], Lei("1012"));
    EXPECT_TRUE(l.AreSume());
    // A line whose annual and monthly amounts are all zero is still a valid data line; AreSume is
    // what tells it apart from one that carries figures.
    EXPECT_FALSE(AnalizeazaLiniaDeExport(Linie("10.01.04", "0,00", "0,00")).AreSume());
}

TEST(ImportAnalizeazaLiniaDeExport, RefusesLinesItCannotCut) {
    const std::string fara = "10.01.01 1.200,00 1,00 2,00";
    // In "10.01.01: 5,00 :: 1,00, ..." the code takes positions 0 to 7, ": " 8 and 9 and the
    // annual amount 10 to 13, so the four characters from 14 on are exactly " :: ". A change to
    // Linie's separators or to the length of these arguments moves that position.
    const std::string faraAnual = Linie("10.01.01", "5,00", "1,00").replace(14, 4, " ; ");
    // Each way of being wrong has its own message, and each message quotes the whole line. A
    // trailing ", " counts as a thirteenth, empty amount and is not ignored. "5.1" and "----" have
    // no ": " and are judged as paragraph codes, with two and no letters or digits where four are
    // needed.
    const std::pair<std::string, std::string> cazuri[] = {
        {fara, "Linia de export \"" + fara + "\" este incorect formatata"},
        {faraAnual, "Linia de export \"" + faraAnual +
                        "\" este incorect formatata: lipseste separatorul \" :: \" dintre "
                        "programul anual si platile lunare"},
        {Linie("10.01.01", "5,00", "1,00", 11),
         "Linia de export \"" + Linie("10.01.01", "5,00", "1,00", 11) +
             "\" este incorect formatata: are 11 sume lunare in loc de 12"},
        {Linie("10.01.01", "5,00", "1,00") + ", ",
         "Linia de export \"" + Linie("10.01.01", "5,00", "1,00") +
             ", \" este incorect formatata: are 13 sume lunare in loc de 12"},
        {"5.1", "Linia de export \"5.1\" nu este codul unui paragraf: are mai putin de 4 litere "
                "si cifre"},
        {"----", "Linia de export \"----\" nu este codul unui paragraf: are mai putin de 4 "
                 "litere si cifre"},
        {Linie("10.01.01", "12-3", "1,00"),
         "Linia de export \"" + Linie("10.01.01", "12-3", "1,00") +
             "\" contine o suma gresita: '12-300' nu este o valoare intreaga valida"},
    };
    for (const auto& [linie, mesaj] : cazuri) {
        EXPECT_EROARE(AnalizeazaLiniaDeExport(linie), mesaj);
    }
}

// ---- the file ----

TEST_F(ImportTest, ByteOrderMarksSelectTheEncodingAndWindows1250IsTheDefault) {
    // "51.02.01", "Ţară şi 1,00", "x" with CR LF, LF and CR line ends and no final line end.
    const std::vector<std::string> asteptat = {"51.02.01",
                                               "\xC5\xA2"
                                               "ar\xC4\x83 \xC5\x9F"
                                               "i 1,00",
                                               "", "x"};
    // CR LF is one line end, while LF followed by CR is two, which is why an empty line is
    // expected before "x". The last line counts although nothing ends it.
    const std::u16string text = u"51.02.01\r\n\u0162ar\u0103 \u015Fi 1,00\n\rx";
    std::string le = "\xFF\xFE";
    std::string be = "\xFE\xFF";
    // Each 16-bit unit is written low byte first for one file and high byte first for the other,
    // to match the marks FF FE and FE FF already at the front.
    for (const char16_t c : text) {
        le += static_cast<char>(c & 0xFF);
        le += static_cast<char>(c >> 8);
        be += static_cast<char>(c >> 8);
        be += static_cast<char>(c & 0xFF);
    }
    // The last file has no mark and holds the same text in Windows-1250, one byte per letter. The
    // literals are split after hex escapes because a following "a" or "5" would be read as part of
    // the escape.
    const std::pair<const char*, std::string> fisiere[] = {
        {"utf8.txt", "\xEF\xBB\xBF"
                     "51.02.01\r\n\xC5\xA2"
                     "ar\xC4\x83 \xC5\x9F"
                     "i 1,00\n\rx"},
        {"utf16le.txt", le},
        {"utf16be.txt", be},
        {"cp1250.txt", "51.02.01\r\n\xDE"
                       "ar\xE3 \xBA"
                       "i 1,00\n\rx"},
    };
    for (const auto& [nume, octeti] : fisiere) {
        EXPECT_EQ(CitesteLiniileExportului(ScrieFisier(nume, octeti)), asteptat) << nume;
    }
    // An empty file has no lines at all, not one empty line.
    EXPECT_EQ(CitesteLiniileExportului(ScrieFisier("gol.txt", "")), std::vector<std::string>{});
    // A final line end closes its line without opening another: two CR LF pairs after "a" give "a"
    // and one empty line, not two.
    EXPECT_EQ(CitesteLiniileExportului(ScrieFisier("crlf.txt", "a\r\n\r\n")),
              (std::vector<std::string>{"a", ""}));
}

TEST_F(ImportTest, EveryEncodingImportsTheSameFigures) {
    std::ifstream in(kFixturi / "paragraf.txt", std::ios::binary);
    const std::string ascii((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string le = "\xFF\xFE";
    std::string be = "\xFE\xFF";
    // Widening each byte with a zero byte gives correct UTF-16 only for ASCII characters, so the
    // fixture has to stay plain ASCII.
    for (const char c : ascii) {
        le += c;
        le += '\0';
        be += '\0';
        be += c;
    }
    for (const auto& [nume, octeti] : {std::pair<const char*, std::string>{"a.txt", ascii},
                                       {"b.txt", "\xEF\xBB\xBF" + ascii},
                                       {"c.txt", le},
                                       {"d.txt", be}}) {
        // Each encoding gets its own bank, so figures from an earlier round cannot make a later
        // one pass. The services are shared with the fixture's bank, so the same scripted dialog D
        // answers.
        TBancaDeDate banca(Banca.Servicii);
        banca.Configuratoare = Banca.Configuratoare;
        TUnitate& u = AdaugaUnitate(banca);
        // One answer is enough: the new unit holds no figures, so the second question, about
        // replacing them, does not come up.
        D->Raspunsuri = {TRaspuns::Da};
        ImportaDinPraxel(banca, u, ScrieFisier(nume, octeti));
        EXPECT_EQ(Iteme(u), std::vector<std::string>{"02/51.02.01"}) << nume;
        EXPECT_EQ(V(banca, u, "{100101/AN@A/02510201@.}"), Lei("1200")) << nume;
        EXPECT_EQ(V(banca, u, "{100201/LUNA@L/02510201/12@.}"), Lei("20")) << nume;
    }
}

TEST_F(ImportTest, RepozitioneazaDirectorMapsTheMakersFoldersAndCreatesThem) {
    // Has to exist before the first path is worked out, because the expected folders below lie
    // under the redirected ones in Dosar.
    const MediuTemporar mediu(Dosar);
    const fs::path tmp = Dosar / "tmp" / "Kelvora SOFT";
    const fs::path date = Dosar / "date" / "Kelvora SOFT" / "ProgFiles";
    // The third column is the folder that has to exist afterwards. A last part with an extension
    // is taken as a file and only its parent is created, as for x.dbf; without one, as in "a//b",
    // the whole path is a folder. The drive C, a bare ":" and a leading backslash all mean the
    // same root, doubled separators collapse, and what lies under Program Files goes to the
    // application data instead of the temporary folder.
    const std::tuple<std::string, fs::path, fs::path> cazuri[] = {
        {kFisierExportPraxel, tmp / "ExpMonitCh2.txt", tmp},
        {"C:\\ExpMonitCh2.txt", tmp / "ExpMonitCh2.txt", tmp},
        {"c:\\TEMP\\Lot\\x.dbf", tmp / "TEMP" / "Lot" / "x.dbf", tmp / "TEMP" / "Lot"},
        {":\\temp\\\\a//b", tmp / "temp" / "a" / "b", tmp / "temp" / "a" / "b"},
        {"\\Backup", tmp / "Backup", tmp / "Backup"},
        {":\\Program Files\\Kelvora SOFT\\Lot\\LOT0000.DBF",
         date / "Program Files" / "Kelvora SOFT" / "Lot" / "LOT0000.DBF",
         date / "Program Files" / "Kelvora SOFT" / "Lot"},
    };
    for (const auto& [cale, rezultat, dosar] : cazuri) {
        EXPECT_EQ(RepozitioneazaDirector(cale), rezultat) << cale;
        EXPECT_TRUE(fs::is_directory(dosar)) << cale;
    }
    EXPECT_EQ(FisierExportPraxel(), tmp / "ExpMonitCh2.txt");

    EXPECT_EROARE(RepozitioneazaDirector(""),
                  "Nu pot re-pozitiona directorul intrucat nu am primit un nume de director!");
    // A path on another drive is refused, and the message shows it with a ":" in front.
    EXPECT_EROARE(RepozitioneazaDirector("D:\\date\\x.txt"),
                  "Nu cunosc radacina directorului \":D:\\date\\x.txt\" - nu pot re-pozitiona!");
    EXPECT_EROARE(RepozitioneazaDirector(":\\alt\\x.txt"),
                  "Nu cunosc radacina directorului \":\\alt\\x.txt\" - nu pot re-pozitiona!");
    // Starts with \temp, which is accepted above, yet is refused: the ".." parts would lead out of
    // the folder it is mapped to.
    EXPECT_EROARE(RepozitioneazaDirector(":\\temp\\..\\..\\x.txt"),
                  "Nu cunosc radacina directorului \":\\temp\\..\\..\\x.txt\" - nu pot "
                  "re-pozitiona!");
}

// ---- the command ----

TEST_F(ImportTest, ImportIntoAFreshUnitAddsTheParagraphAndGivesAnnexReadyValues) {
    TUnitate& u = AdaugaUnitate(Banca);
    // A single answer, since a fresh unit has no figures that the import could replace.
    D->Raspunsuri = {TRaspuns::Da};
    ImportaDinPraxel(Banca, u, kFixturi / "paragraf.txt");

    ASSERT_EQ(D->Intrebari.size(), 1u);
    EXPECT_EQ(D->Intrebari[0].Text, "Sigur doriti sa importati datele din Praxel?");
    EXPECT_EQ(D->Intrebari[0].Butoane, TButoane::DaNu);
    EXPECT_EQ(D->Intrebari[0].Tip, TTipMesaj::Intrebare);
    // The import ends with its summary, and only with it.
    ASSERT_EQ(D->Mesaje.size(), 1u);
    // rfind with start 0 can match only at the very beginning, so this is a starts-with test. The
    // counts after the number of paragraphs are left open here.
    EXPECT_EQ(D->Mesaje[0].Text.rfind("Importul din fisierul paragraf.txt s-a incheiat: paragrafe "
                                      "adaugate: 1, ",
                                      0),
              0u)
        << D->Mesaje[0].Text;
    EXPECT_EQ(D->Mesaje[0].Tip, TTipMesaj::Informatie);

    EXPECT_EQ(Iteme(u), std::vector<std::string>{"02/51.02.01"});
    EXPECT_TRUE(Banca.Modificat());
    // The import must leave no current unit behind when there was none before it.
    EXPECT_EQ(Banca.UnitateImplicita, nullptr);
    EXPECT_EQ(V(Banca, u, "{100101/AN@A/02510201@.}"), Lei("1200"));
    for (int m = 1; m <= 12; ++m) {
        EXPECT_EQ(V(Banca, u, "{100101/LUNA@L/02510201/" + DouaCifre(m) + "@.}"), Lei("100"));
    }
    // Reads a cell with the current unit set by hand, without V's switching and restoring.
    Banca.UnitateImplicita = &u;
    EXPECT_EQ(CompileazaFormula(Banca, "{100101/LUNA@L/02510201/03@.}", "luna", false)->GetValue(),
              Lei("100"));
    // The total line of the file is not written: the article is the sum of its lines.
    EXPECT_EQ(V(Banca, u, "{1001/LUNA@L/02510201/03@.}"), Lei("100"));
    // Row 10 gathers more than article 1001, hence 120 against 100. The annual 1440 below is
    // twelve times this.
    EXPECT_EQ(V(Banca, u, "{10/LUNA@L/02510201/03@.}"), Lei("120"));
    EXPECT_EQ(V(Banca, u, "{10/AN@A/02510201@.}"), Lei("1440"));
    // The chapter of the single paragraph shows the same figures.
    EXPECT_EQ(V(Banca, u, "{10/LUNA@L/025102/03@.}"), Lei("120"));
}

TEST_F(ImportTest, BlocksAddTheirParagraphsOnlyWhenTheyCarryFigures) {
    // The unit already lists 51.02.03, so its block must be written even where it is zero, while
    // paragraphs not yet listed are judged by their figures.
    TUnitate& u = AdaugaUnitate(Banca, {"02/51.02.03"});
    Scrie(Banca, u, "{100101/AN@A/02510203@.}", Lei("9"));
    Scrie(Banca, u, "{100101/LUNA@L/02510203/05@.}", Lei("7"));
    Scrie(Banca, u, "{100102/LUNA@L/02510203/05@.}", Lei("5"));

    // Answered "Da" twice: to the import and to the figures it replaces (9 and 7 become 0; the
    // 5 is not in the file).
    D->Raspunsuri = {TRaspuns::Da, TRaspuns::Da};
    ImportaDinPraxel(Banca, u, kFixturi / "blocuri.txt");
    ASSERT_EQ(D->Intrebari.size(), 2u);
    EXPECT_EQ(D->Intrebari[1].Text, "Importul va inlocui 2 sume deja completate in unitatea "
                                    "Primaria.\nDoriti sa continuati importul?");
    EXPECT_EQ(D->Intrebari[1].Butoane, TButoane::DaNu);

    // 51.02.05 has only zeros; 51.02.06 is added although its repeated header is followed by
    // zeros; the chapter 51.02 carries figures and is listed, but gets no tables of its own.
    EXPECT_EQ(Iteme(u),
              (std::vector<std::string>{"02/51.02.03", "02/51.02.01", "02/51.02.06", "02/51.02"}));
    EXPECT_EQ(Banca.UnitateImplicita, nullptr);
    // A listed paragraph with a zero block is overwritten with the zeros, and the chapter's
    // figures (whose cells were those of 51.02.03, its only paragraph when its tables were made)
    // do not reach it; lines the file does not mention keep their values.
    EXPECT_EQ(V(Banca, u, "{100101/AN@A/02510203@.}"), Currency::DinBrut(0));
    EXPECT_EQ(V(Banca, u, "{100101/LUNA@L/02510203/05@.}"), Currency::DinBrut(0));
    EXPECT_EQ(V(Banca, u, "{100102/LUNA@L/02510203/05@.}"), Lei("5"));
    EXPECT_EQ(V(Banca, u, "{100101/LUNA@L/02510206/05@.}"), Lei("5"));
    EXPECT_EQ(V(Banca, u, "{100101/AN@A/02510206@.}"), Lei("60"));

    // The summary, then the line with figures and an unknown code; the one with zeros is not
    // reported.
    ASSERT_EQ(D->Mesaje.size(), 1u);
    // Every skipped line with its number and reason.
    EXPECT_EQ(
        D->Mesaje[0].Text,
        "Importul din fisierul blocuri.txt s-a incheiat: paragrafe adaugate: 3, sume scrise: "
        "52, linii sarite: 5.\n\n"
        "Sumele din liniile urmatoare nu au fost importate:\n"
        "linia 3 (este o linie de total, calculata de program): \"" +
            Linie("10.01", "5.000,00", "400,00") +
            "\"\nlinia 4 (codul economic nu exista in situatia cheltuielilor de personal): \"" +
            Linie("20.01.01", "300,00", "25,00") +
            "\"\nlinia 5 (codul economic nu exista in situatia cheltuielilor de personal): \"" +
            Linie("20.01.30", "0,00", "0,00") +
            "\"\nlinia 10 (paragraful are numai sume zero si nu este in lista unitatii): \"" +
            Linie("10.01.01", "0,00", "0,00") +
            "\"\nlinia 17 (este sub un capitol: sumele capitolului se aduna din paragrafele "
            "lui): \"" +
            Linie("10.01.01", "9.999,00", "999,00") + "\"");
    // A warning, because some lines with figures were left out; a complete import ends with an
    // information message instead.
    EXPECT_EQ(D->Mesaje[0].Tip, TTipMesaj::Avertisment);
}

TEST_F(ImportTest, NuToTheReplacedFiguresKeepsEverything) {
    TUnitate& u = AdaugaUnitate(Banca, {"02/51.02.03"});
    Scrie(Banca, u, "{100101/AN@A/02510203@.}", Lei("9"));
    // Scrie has just changed a cell, so the flag is cleared to let the last check show that the
    // refused import did not touch the bank.
    Banca.SetModificat(false);
    // The first answer lets the import start and the second refuses to replace the 9, which has to
    // stop it before any paragraph is added or any cell written.
    D->Raspunsuri = {TRaspuns::Da, TRaspuns::Nu};
    ImportaDinPraxel(Banca, u, kFixturi / "blocuri.txt");
    EXPECT_EQ(D->Intrebari.size(), 2u);
    EXPECT_EQ(Iteme(u), (std::vector<std::string>{"02/51.02.03"}));
    EXPECT_EQ(V(Banca, u, "{100101/AN@A/02510203@.}"), Lei("9"));
    EXPECT_TRUE(D->Mesaje.empty());
    EXPECT_FALSE(Banca.Modificat());
    // A figure equal to the file's, or a zero, is not counted as replaced.
    EXPECT_EQ(SumeDeInlocuit(Banca, u, {"51.02.03", Linie("10.01.01", "9,00", "0,00")}), 0);
    // Only the annual cell differs, 9 against 8. The twelve monthly zeros meet cells where nothing
    // was written, so the count is 1 and not 13.
    EXPECT_EQ(SumeDeInlocuit(Banca, u, {"51.02.03", Linie("10.01.01", "8,00", "0,00")}), 1);
}

TEST_F(ImportTest, ChapterFiguresNeverReachTheChaptersOnlyParagraph) {
    // With one paragraph, the chapter's cells are that paragraph's cells.
    TUnitate& u = AdaugaUnitate(Banca);
    // Goes straight to the lines, without file, questions or summary. If the chapter's block were
    // written like a paragraph's, the 999 and 9999 would replace the 100 and 1200 expected below.
    const auto neimportate =
        ImportaLiniiPraxel(Banca, u,
                           {"51.02.01", Linie("10.01.01", "1.200,00", "100,00"), "51.02",
                            Linie("10.01.01", "9.999,00", "999,00")});
    EXPECT_TRUE(neimportate.empty());
    EXPECT_EQ(V(Banca, u, "{100101/LUNA@L/02510201/07@.}"), Lei("100"));
    EXPECT_EQ(V(Banca, u, "{100101/AN@A/02510201@.}"), Lei("1200"));
}

TEST_F(ImportTest, AnotherSpellingOfAListedParagraphIsNotListedTwice) {
    TUnitate& u = AdaugaUnitate(Banca, {"02/51.02.01", "02/51.02.03"});
    // Spellings are matched without their punctuation: with the "02" prefix both come down to
    // 02510201. The amounts must land in the listed paragraph.
    ImportaLiniiPraxel(Banca, u, {"51-02-01", Linie("10.01.01", "12,00", "1,00")});
    EXPECT_EQ(Iteme(u), (std::vector<std::string>{"02/51.02.01", "02/51.02.03"}));
    EXPECT_EQ(V(Banca, u, "{100101/LUNA@L/02510201/02@.}"), Lei("1"));
    // With two paragraphs listed the chapter adds them up: 1 from 51.02.01 and nothing from
    // 51.02.03.
    EXPECT_EQ(V(Banca, u, "{100101/LUNA@L/025102/02@.}"), Lei("1"));
}

TEST_F(ImportTest, NothingChangesWithoutTheFileOrWithoutConfirmation) {
    TUnitate& u = AdaugaUnitate(Banca);
    // The file is looked for before anything is asked, so no answer is queued and none is used.
    ImportaDinPraxel(Banca, u, Dosar / "lipsa.txt");
    EXPECT_TRUE(D->Intrebari.empty());
    ASSERT_EQ(D->Mesaje.size(), 1u);
    // It says where it looked and where the file goes.
    EXPECT_EQ(D->Mesaje[0].Text,
              "Va rugam exportati datele din Praxel!\n\nAm cautat fisierul exportat aici:\n" +
                  (Dosar / "lipsa.txt").string() + "\n\nSalvati exportul din Praxel in folderul " +
                  Dosar.string() + ", cu numele lipsa.txt, apoi incercati din nou.");
    EXPECT_EQ(D->Mesaje[0].Tip, TTipMesaj::Avertisment);

    D->Raspunsuri = {TRaspuns::Nu};
    ImportaDinPraxel(Banca, u, kFixturi / "paragraf.txt");
    EXPECT_EQ(D->Intrebari.size(), 1u);
    EXPECT_TRUE(Iteme(u).empty());
    // Saying no must not even leave empty tables behind in the unit.
    EXPECT_EQ(u.ListaTabele.Count(), 0u);
    EXPECT_FALSE(Banca.Modificat());
}

TEST_F(ImportTest, AMalformedFileChangesNothing) {
    TUnitate& u = AdaugaUnitate(Banca, {"02/51.02.01"});
    // Differs from the 100,00 a month that the good lines below carry, so a block written before
    // the error was found would turn this 7 into 100 and the annual zero into 1200.
    Scrie(Banca, u, "{100101/LUNA@L/02510201/01@.}", Lei("7"));
    Banca.SetModificat(false);
    // Checks after each failure that nothing moved: list, monthly and annual figures, modified
    // flag and current unit. Table A/02510203 must not exist, as it would show that the import had
    // begun to prepare a later paragraph. The argument only labels the failing case.
    const auto intact = [&](const std::string& caz) {
        EXPECT_EQ(Iteme(u), std::vector<std::string>{"02/51.02.01"}) << caz;
        EXPECT_EQ(V(Banca, u, "{100101/LUNA@L/02510201/01@.}"), Lei("7")) << caz;
        EXPECT_EQ(V(Banca, u, "{100101/AN@A/02510201@.}"), Currency::DinBrut(0)) << caz;
        EXPECT_EQ(u.ListaTabele.TabCuId("A/02510203"), nullptr) << caz;
        EXPECT_FALSE(Banca.Modificat()) << caz;
        EXPECT_EQ(Banca.UnitateImplicita, nullptr) << caz;
    };

    // Through the command: the line without ": " stops with its message, and the good blocks
    // before it are not written either.
    const std::string rea = "10.01.04 1.000,00 / 1,00, 1,00, 1,00, 1,00, 1,00, 1,00, 1,00, 1,00, "
                            "1,00, 1,00, 1,00, 1,00";
    D->Raspunsuri = {TRaspuns::Da};
    EXPECT_EROARE(ImportaDinPraxel(Banca, u, kFixturi / "linie_gresita.txt"),
                  "Linia de export \"" + rea + "\" este incorect formatata");
    intact("linie_gresita.txt");

    const std::string bun = Linie("10.01.01", "1.200,00", "100,00");
    const std::string suffix = " din fisier). Nu am importat nimic.";
    const std::pair<std::vector<std::string>, std::string> cazuri[] = {
        {{"51.02.01", bun, "51.02.03", Linie("10.01.01", "5,00", "1,00", 11)},
         "Linia de export \"" + Linie("10.01.01", "5,00", "1,00", 11) +
             "\" este incorect formatata: are 11 sume lunare in loc de 12 (linia 4" + suffix},
        {{"51.02.01", bun, "10.01.01: 5,00 ; 1,00"},
         "Linia de export \"10.01.01: 5,00 ; 1,00\" este incorect formatata: lipseste "
         "separatorul \" :: \" dintre programul anual si platile lunare (linia 3" +
             suffix},
        {{"51.02.01", bun, "", "02", bun},
         "Linia de export \"02\" nu este codul unui paragraf: are mai putin de 4 litere si "
         "cifre (linia 4" +
             suffix},
        {{bun, "51.02.01", bun},
         "Linia de export \"" + bun +
             "\" se afla inaintea primului cod de paragraf si nu apartine niciunui paragraf "
             "(linia 1" +
             suffix},
        {{"", "  ", Linie("10.01.01", "0,00", "0,00"), "51.02.01", bun},
         "Linia de export \"" + Linie("10.01.01", "0,00", "0,00") +
             "\" se afla inaintea primului cod de paragraf si nu apartine niciunui paragraf "
             "(linia 3" +
             suffix},
        {{"51.02.01", bun, "51.02.03", Linie("10.01.01", "1,00", "1-0")},
         "Linia de export \"" + Linie("10.01.01", "1,00", "1-0") +
             "\" contine o suma gresita: '1-000' nu este o valoare intreaga valida (linia 4" +
             suffix},
    };
    // All cases run on the same unit, so each one also relies on the one before having left it
    // untouched.
    for (const auto& [linii, mesaj] : cazuri) {
        EXPECT_EROARE(ImportaLiniiPraxel(Banca, u, linii), mesaj);
        intact(mesaj);
    }
}

TEST_F(ImportTest, TheMenuCommandImportsTheStandardFileIntoTheCurrentUnit) {
    const MediuTemporar mediu(Dosar);
    InregistreazaImport(Doc);
    // Registering twice must not make the command run twice; the single question counted further
    // down proves it.
    InregistreazaImport(Doc);
    // From here the test uses the bank returned by this call and not the fixture's Banca.
    TBancaDeDate& banca = Doc.BancaNoua();
    TUnitate& u = AdaugaUnitate(banca);
    // copy_file does not create folders, so the folder of the standard file has to be there once
    // FisierExportPraxel has returned its path.
    fs::copy_file(kFixturi / "paragraf.txt", FisierExportPraxel(),
                  fs::copy_options::overwrite_existing);

    // Without a current unit the command does nothing, not even ask.
    Doc.Lunar().Comenzi.Import(Doc.Lunar());
    EXPECT_TRUE(D->Intrebari.empty());
    EXPECT_TRUE(Iteme(u).empty());

    banca.UnitateImplicita = &u;
    D->Raspunsuri = {TRaspuns::Da};
    Doc.Lunar().Comenzi.Import(Doc.Lunar());
    EXPECT_EQ(D->Intrebari.size(), 1u);
    // The unit that was current before the command has to be current after it.
    EXPECT_EQ(banca.UnitateImplicita, &u);
    EXPECT_EQ(V(banca, u, "{100101/LUNA@L/02510201/09@.}"), Lei("100"));
}

TEST_F(ImportTest, TheDemoExportImportsCleanlyAndItsTotalsAddUp) {
    TUnitate& u = AdaugaUnitate(Banca);
    D->Raspunsuri = {TRaspuns::Da};
    ImportaDinPraxel(Banca, u, kDemo);
    // Nothing left out: only the summary, as information.
    ASSERT_EQ(D->Mesaje.size(), 1u);
    EXPECT_EQ(D->Mesaje[0].Tip, TTipMesaj::Informatie);
    EXPECT_EQ(D->Mesaje[0].Text.rfind("Importul din fisierul ExpMonitCh2.txt s-a incheiat: ", 0),
              0u)
        << D->Mesaje[0].Text;
    // The list has to be right before going on, since the comparisons below take their tables from
    // the headers of the same file.
    ASSERT_EQ(Iteme(u), (std::vector<std::string>{"02/51.02.01", "02/51.02.03"}));

    // The exporter's own totals (title and articles) equal the sums computed from the lines.
    std::string tabel;
    int totaluri = 0;
    for (const std::string& text : CitesteLiniileExportului(kDemo)) {
        const TLinieExport l = AnalizeazaLiniaDeExport(text);
        if (l.Tip == TLinieExport::TTip::Antet) {
            // A header sets the table for the data lines that follow it: "02/51.02.01" becomes
            // 02510201, the form used in cell references.
            tabel = DoarLitereSiCifre(l.Item);
            continue;
        }
        const std::string rand = DoarLitereSiCifre(l.CodEconomic);
        // Keeps only the exporter's totals: "10" and articles such as "1001" have at most four
        // digits. Detail lines such as 100101 are longer, and rows like "0003" start with 0; both
        // are skipped.
        if (rand.size() > 4 || rand[0] == '0') {
            continue;
        }
        ++totaluri;
        // Total lines are not written by the import, so the cell holds a computed sum and this
        // compares two independent results.
        EXPECT_EQ(V(Banca, u, "{" + rand + "/AN@A/" + tabel + "@.}"), l.Anual) << text;
        for (int m = 1; m <= 12; ++m) {
            EXPECT_EQ(V(Banca, u, "{" + rand + "/LUNA@L/" + tabel + "/" + DouaCifre(m) + "@.}"),
                      l.Lunar[static_cast<std::size_t>(m - 1)])
                << text << " month " << m;
        }
    }
    // Without a fixed count, a filter that let no total through would leave the loop with nothing
    // to compare and the test would still pass.
    EXPECT_EQ(totaluri, 8);

    const auto luna = [&](const std::string& rand, const std::string& t) {
        return V(Banca, u, "{" + rand + "/LUNA@L/" + t + "/03@.}");
    };
    EXPECT_EQ(luna("10", "02510201"), Lei("115393.30"));
    // The title is the sum of its three articles, and in the next check the chapter is the sum of
    // its two paragraphs, all for month 03.
    EXPECT_EQ(luna("10", "02510201"),
              luna("1001", "02510201") + luna("1002", "02510201") + luna("1003", "02510201"));
    EXPECT_EQ(luna("10", "025102"), luna("10", "02510201") + luna("10", "02510203"));
    // Rows starting with 0 were skipped by the loop above, so a few of their values are checked
    // here against fixed numbers.
    EXPECT_EQ(luna("0003", "02510201"), Lei("28"));
    EXPECT_EQ(luna("0007", "02510201"), Lei("13"));
    EXPECT_EQ(luna("0004", "02510203"), Lei("1"));
}
