/*
 * Exports a grid to an .xlsx workbook and reads the result back with Python, so the checks rest on
 * a separate parser and not on the exporter's own view of its output. The fixture builds one small
 * grid whose values come from callbacks, and a test changes what is exported by replacing a
 * callback or the grid's identity before it exports. Some tests call the export directly; others
 * go through the grid widget, whose messages and questions land in a scripted dialog that also
 * supplies the answers. Running them needs /usr/bin/python3, with openpyxl for the workbook
 * properties.
 */
#include "gui/grila/ExportXlsx.h"

#include "DialogScriptat.h"
#include "baza/Eroare.h"
#include "gui/grila/GrilaWidget.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <map>
#include <sstream>

namespace dds {
namespace {

using TD = TKvoTipDeDateColoana;
namespace fs = std::filesystem;

// Reads a workbook with Python's zip and XML libraries: one line "col|N|width" per column and
// "REF|type|value|number format" per written cell of the first sheet.
constexpr const char* kCititor = R"PY(
import sys, zipfile, xml.etree.ElementTree as ET
M = '{http://schemas.openxmlformats.org/spreadsheetml/2006/main}'
z = zipfile.ZipFile(sys.argv[1])
ss = []
if 'xl/sharedStrings.xml' in z.namelist():
    for si in ET.fromstring(z.read('xl/sharedStrings.xml')).iter(M + 'si'):
        ss.append(''.join(t.text or '' for t in si.iter(M + 't')))
st = ET.fromstring(z.read('xl/styles.xml'))
fmts = {0: '', 1: '0', 2: '0.00', 3: '#,##0', 4: '#,##0.00'}
fmts.update({int(f.get('numFmtId')): f.get('formatCode') for f in st.iter(M + 'numFmt')})
xfs = [int(x.get('numFmtId', '0')) for x in st.find(M + 'cellXfs').iter(M + 'xf')]
sh = ET.fromstring(z.read('xl/worksheets/sheet1.xml'))
for col in sh.iter(M + 'col'):
    print('col', col.get('min'), col.get('width'), sep='|')
for c in sh.iter(M + 'c'):
    v = c.find(M + 'v')
    t = c.get('t', 'n')
    val = '' if v is None else v.text
    if t == 's':
        val = ss[int(val)]
    print(c.get('r'), t, val, fmts.get(xfs[int(c.get('s', '0'))], '?'), sep='|')
)PY";

// Runs the script above and returns its lines as a map: "B2|n|1234.5|#,##0.00" becomes key "B2"
// with value "n|1234.5|#,##0.00", and "col|1|28.5" becomes key "col1" with value "28.5". A cell
// that was not written has no key, so callers test for emptiness with count().
std::map<std::string, std::string> CitesteXlsx(const fs::path& fisier) {
    QProcess python;
    python.start("/usr/bin/python3", {"-c", kCititor, QString::fromStdString(fisier.string())});
    // EXPECT and not ASSERT, because gtest's fatal assertions need a function returning void.
    // After a failure the map is simply incomplete or empty.
    EXPECT_TRUE(python.waitForFinished(30000));
    EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    std::map<std::string, std::string> celule;
    std::istringstream linii(python.readAllStandardOutput().toStdString());
    std::string linie;
    while (std::getline(linii, linie)) {
        // Only the first bar splits the line, so the type, value and format stay joined and are
        // compared as one string.
        const auto bara = linie.find('|');
        const std::string cheie = linie.substr(0, bara);
        const std::string rest = linie.substr(bara + 1);
        if (cheie == "col") {
            const auto b2 = rest.find('|');
            celule["col" + rest.substr(0, b2)] = rest.substr(b2 + 1);
        } else {
            celule[cheie] = rest;
        }
    }
    return celule;
}

// A grid line that knows its number, so the callbacks can tell which line they are asked about.
// They cast without a check, so each line added to G must be a Linie.
struct Linie : TKvoVirtualGridLine {
    explicit Linie(int i) : Index(i) {}
    int Index;
};

class ExportXlsxTest : public teste::CuDialog {
protected:
    void SetUp() override {
        CuDialog::SetUp();
        ASSERT_TRUE(Dosar.isValid());
        // The order matters: position 0 becomes sheet column A and position 6 column G. The
        // callbacks below and the expected cell references both rely on it.
        const std::vector<std::tuple<std::string, TD, int>> coloane = {
            {"Denumire", TD::atString, 200},       {"Suma", TD::atCurrency, 90},
            {"Bani", TD::atIntegerBani, 90},       {"Data", TD::atDataScurtCuAn, 90},
            {"Gol", TD::atCurrency, 60},           {"Text direct", TD::atString, 128},
            {"Patru", TD::atCurrency4Zecimale, 90}};
        for (const auto& [nume, tip, latime] : coloane) {
            auto& c = G.AdaugaColoana();
            c.NumeColoana = nume;
            c.TipDeDate = tip;
            c.Width = latime;
        }
        // Column 5 gets its text here and has no case in OnGetCellValue, so it covers the path
        // where a cell has text but no typed value.
        G.Coloane[5].OnGetText = [](TKvoVirtualGridLine& l, int, std::string& s) {
            s = "T" + std::to_string(static_cast<Linie&>(l).Index);
        };
        G.AdaugaLinie(std::make_unique<Linie>(0));
        G.AdaugaLinie(std::make_unique<Linie>(1));
        G.OnGetCellValue = [](TKvoVirtualGridLine& l, int col, TKvoValoareDate& v) {
            const bool prima = static_cast<Linie&>(l).Index == 0;
            switch (col) {
            case 0:
                v = TKvoValoareDate::Text(prima ? "Salarii de baza" : "Sporuri");
                break;
            case 1:
                // Raw amounts count ten-thousandths: 12345000 is 1234.5 and -5000 is -0.5. The
                // second line covers a negative amount here and a zero in the next column.
                v = TKvoValoareDate::Suma(Currency::DinBrut(prima ? 12345000 : -5000));
                break;
            case 2:
                v = TKvoValoareDate::IntregBani(prima ? 1234567 : 0);
                break;
            case 3:
                v = TKvoValoareDate::DinData(TD::atDataScurtCuAn, std::chrono::year{2017} / 3 / 5);
                break;
            case 6:
                v = TKvoValoareDate::Suma4Zecimale(Currency::DinBrut(12345678));
                break;
            default:
                // Reached by columns 4 and 5. For column 4 nothing else supplies a text, so its
                // cells must be missing from the sheet.
                break; // no value
            }
        };
    }

    fs::path Fisier(const char* nume) const { return fs::path(Dosar.path().toStdString()) / nume; }

    // Each test gets its own fixture object and so its own folder, removed with its contents when
    // the fixture is destroyed. File names may therefore repeat between tests.
    QTemporaryDir Dosar;
    TKvoVirtualGrid G;
};

TEST_F(ExportXlsxTest, TheValuesKindsAndWidthsAreReadBack) {
    const fs::path fisier = Fisier("grila.xlsx");
    ExportaXlsx(G, fisier);
    // A finished export must not leave its temporary file beside the workbook.
    EXPECT_FALSE(fs::exists(fs::path(fisier.string() + ".tmp")));
    const auto celule = CitesteXlsx(fisier);

    // Titles take row 1, so Linie 0 is read from row 2 and Linie 1 from row 3. Dates are stored as
    // Excel day numbers: 1 March 2017 is 42795, which makes 5 March 42799.
    const std::map<std::string, std::string> asteptat = {
        {"A1", "s|Denumire|"},
        {"B1", "s|Suma|"},
        {"F1", "s|Text direct|"},
        {"A2", "s|Salarii de baza|"},
        {"B2", "n|1234.5|#,##0.00"},
        {"C2", "n|1234567|#,##0"},
        {"D2", "n|42799|dd/mm/yy"},
        {"F2", "s|T0|"},
        {"G2", "n|1234.5678|#,##0.0000"},
        {"A3", "s|Sporuri|"},
        {"B3", "n|-0.5|#,##0.00"},
        {"C3", "n|0|#,##0"},
        {"F3", "s|T1|"},
    };
    for (const auto& [ref, valoare] : asteptat) {
        ASSERT_TRUE(celule.count(ref)) << ref;
        EXPECT_EQ(celule.at(ref), valoare) << ref;
    }
    EXPECT_FALSE(celule.count("E2")); // no value: an empty cell
    EXPECT_FALSE(celule.count("E3"));
    // Widths in characters of the default font: (pixels - 5) / 7 and the font's padding.
    for (const auto& [col, pixeli] : std::vector<std::pair<int, int>>{{1, 200}, {2, 90}, {5, 60}}) {
        const std::string cheie = "col" + std::to_string(col);
        ASSERT_TRUE(celule.count(cheie)) << cheie;
        // The tolerance of one character leaves room for the padding: 200 pixels give 195 / 7 =
        // 27.86, so a width from 26.86 to 28.86 passes.
        EXPECT_NEAR(std::stod(celule.at(cheie)), (pixeli - 5) / 7.0, 1.0) << cheie;
    }
}

TEST_F(ExportXlsxTest, AFailedExportLeavesTheExistingFileAlone) {
    const fs::path fisier = Fisier("vechi.xlsx");
    // The temporary stream closes at the end of this statement, so the old text is on disk before
    // the export starts.
    std::ofstream(fisier) << "continut vechi";
    // Kept so the second half can put the working callback back. Otherwise the export to the
    // missing folder could fail on the cell error and not on the file.
    const auto valori = G.OnGetCellValue;
    G.OnGetCellValue = [](TKvoVirtualGridLine&, int, TKvoValoareDate&) {
        throw Eroare("Nu pot citi celula");
    };
    try {
        ExportaXlsx(G, fisier);
        // Without this line an export that throws nothing would pass unnoticed.
        ADD_FAILURE() << "fara eroare";
    } catch (const Eroare& e) {
        EXPECT_STREQ(e.what(), "Nu pot citi celula");
    }
    std::ifstream citit(fisier);
    std::string continut;
    std::getline(citit, continut);
    EXPECT_EQ(continut, "continut vechi");
    EXPECT_FALSE(fs::exists(fs::path(fisier.string() + ".tmp")));

    // A folder that does not exist: the writer's error, named.
    G.OnGetCellValue = valori;
    const fs::path lipsa = Fisier("nu-exista") / "grila.xlsx";
    try {
        ExportaXlsx(G, lipsa);
        ADD_FAILURE() << "fara eroare";
    } catch (const Eroare& e) {
        // rfind with position 0 matches only at the start, so the message must begin with this
        // text and path but may go on with a reason.
        EXPECT_EQ(std::string(e.what()).rfind("Nu pot scrie fisierul Excel " + lipsa.string(), 0),
                  0u)
            << e.what();
    }
}

TEST_F(ExportXlsxTest, TheGridsCommandWritesTheChosenFile) {
    TGrilaWidget w(*D, G);
    // Chosen without an extension on purpose: the widget must write din-grila.xlsx and name that
    // file in its message.
    const fs::path fisier = Fisier("din-grila");
    w.AlegeFisierExport = [&](QWidget*) {
        return QString::fromStdString(fisier.string());
    };
    w.ExportaInExcel();
    const fs::path scris = fs::path(fisier.string() + ".xlsx");
    // The user is told where the workbook went, with the extension the export added.
    ASSERT_EQ(D->Mesaje.size(), 1u);
    EXPECT_EQ(D->Mesaje[0].Text, "Tabelul a fost scris in fisierul:\r\n" + scris.string());
    EXPECT_EQ(D->Mesaje[0].Tip, TTipMesaj::Informatie);
    // Cleared so that the count after the failing export below covers that export alone.
    D->Mesaje.clear();
    ASSERT_TRUE(fs::exists(scris));
    EXPECT_EQ(CitesteXlsx(scris).at("B2"), "n|1234.5|#,##0.00");

    // The owner's error is shown to the user and nothing is written.
    G.OnGetCellValue = [](TKvoVirtualGridLine&, int, TKvoValoareDate&) {
        throw Eroare("Nu pot citi celula");
    };
    w.AlegeFisierExport = [&](QWidget*) {
        return QString::fromStdString(Fisier("x.xlsx").string());
    };
    w.ExportaInExcel();
    ASSERT_EQ(D->Mesaje.size(), 1u);
    EXPECT_EQ(D->Mesaje[0].Text, "Nu pot citi celula");
    EXPECT_FALSE(fs::exists(Fisier("x.xlsx")));
}

// The workbook's properties and sheet names as openpyxl (Debian's python3-openpyxl) reads them,
// one a line: title, subject, creator, then the sheets.
std::vector<std::string> ProprietatiOpenpyxl(const fs::path& fisier) {
    QProcess python;
    python.start("/usr/bin/python3",
                 {"-c",
                  "import sys, openpyxl\n"
                  "w = openpyxl.load_workbook(sys.argv[1])\n"
                  "p = w.properties\n"
                  "print(p.title, p.subject, p.creator, *w.sheetnames, sep='\\n')\n",
                  QString::fromStdString(fisier.string())});
    EXPECT_TRUE(python.waitForFinished(30000));
    EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    std::vector<std::string> linii;
    std::istringstream text(python.readAllStandardOutput().toStdString());
    for (std::string linie; std::getline(text, linie);) {
        linii.push_back(linie);
    }
    return linii;
}

TEST_F(ExportXlsxTest, TheWorkbookSaysWhichAnnexUnitItemAndMonthItHolds) {
    // The four parts are annex, unit, item and month. Title and subject use them all, while the
    // sheet name takes only annex and item, with the item's "/" turned into "-".
    G.Identitate = {"Anexa 2a+2b+2c", "0000 Primaria Test", "02/51.02.01", "Martie 2017"};
    const fs::path fisier = Fisier("anexa.xlsx");
    ExportaXlsx(G, fisier);
    const std::vector<std::string> asteptat = {
        "Anexa 2a+2b+2c - 0000 Primaria Test - 02/51.02.01 - Martie 2017",
        "Anexa 2a+2b+2c; unitatea 0000 Primaria Test; 02/51.02.01; luna Martie 2017",
        "dds " DDS_VERSION ".0", "Anexa 2a+2b+2c 02-51.02.01"};
    EXPECT_EQ(ProprietatiOpenpyxl(fisier), asteptat);
    // The layout stays: the column titles in row 1, the lines from row 2.
    const auto celule = CitesteXlsx(fisier);
    EXPECT_EQ(celule.at("A1"), "s|Denumire|");
    EXPECT_EQ(celule.at("A2"), "s|Salarii de baza|");
}

// Each refused character becomes one "-", so "[2]:*?" gives "-2----", while apostrophes around the
// name are dropped. For the cut, "Anexa 2a+2b+2c" is 14 characters, the space makes 15 and
// "02-51.02.01-lung" adds 16, exactly 31. The case with diacritics also ends at 31 characters but
// takes 36 bytes, so a cut by bytes would fail it.
TEST(NumeFoaieXlsx, FromTheAnnexAndItemWithoutTheCharactersExcelRefuses) {
    const struct {
        TIdentitateTabel identitate;
        std::string foaie;
    } cazuri[] = {
        {{"Anexa 2", "0000 U", "02/51.02.01", "Martie 2017"}, "Anexa 2 02-51.02.01"},
        {{"Anexa 2", "0000 U", "02/51.02", "Martie 2017"}, "Anexa 2 02-51.02"},
        {{"Anexa [2]:*?", "", "a\\b", ""}, "Anexa -2---- a-b"},
        // 31 characters at most, counted as characters, not bytes.
        {{"Anexa 2a+2b+2c", "", "02/51.02.01/lungime/peste", ""},
         "Anexa 2a+2b+2c 02-51.02.01-lung"},
        {{"Anexa \xc8\x99\xc8\x9b\xc4\x83\xc3\xae\xc3\xa2", "", "02/51.02.01.0123456789", ""},
         "Anexa \xc8\x99\xc8\x9b\xc4\x83\xc3\xae\xc3\xa2 02-51.02.01.0123456"},
        {{"'Anexa'", "", "", ""}, "Anexa"},
        {{}, ""},
    };
    for (const auto& c : cazuri) {
        EXPECT_EQ(NumeFoaieXlsx(c.identitate), c.foaie) << c.foaie;
    }
}

TEST_F(ExportXlsxTest, AnExistingWorkbookIsReplacedOnlyAfterTheQuestion) {
    TGrilaWidget w(*D, G);
    const fs::path fisier = Fisier("existent.xlsx");
    // Both names lead to the same existing file. The first shows that the check for an existing
    // file uses the name after the extension is added, not the name as typed.
    for (const char* tastat : {"existent", "existent.xlsx"}) {
        SCOPED_TRACE(tastat);
        // The dialog outlives a pass of the loop, so questions left from the first pass would
        // spoil the count in the second.
        D->Intrebari.clear();
        {
            // Written again in each pass, since the previous one ended with a real workbook here.
            // The inner block closes the stream before the export looks at the file.
            std::ofstream vechi(fisier, std::ios::trunc);
            vechi << "vechi";
        }
        w.AlegeFisierExport = [&](QWidget*) {
            return QString::fromStdString(Fisier(tastat).string());
        };
        D->Raspunsuri = {TRaspuns::Nu};
        w.ExportaInExcel();
        ASSERT_EQ(D->Intrebari.size(), 1u);
        EXPECT_EQ(D->Intrebari[0].Text,
                  "Fisierul " + fisier.string() + " exista deja.\nDoriti sa il inlocuiti?");
        // Five bytes is the length of "vechi": after the answer Nu the old contents are still
        // there.
        EXPECT_EQ(fs::file_size(fisier), 5u);
        D->Raspunsuri = {TRaspuns::Da};
        w.ExportaInExcel();
        EXPECT_EQ(CitesteXlsx(fisier).at("B2"), "n|1234.5|#,##0.00");
    }
}

} // namespace
} // namespace dds
