/*
 * Checks how a budget mapping text becomes answers about source codes. The parser turns it into
 * source mappings, functional mappings and tags; a TMapareBugetDDS built from them answers lookups
 * and falls back on built-in answers for codes the text leaves out. Tests about encodings,
 * start-up and listing write real bytes through DosarTemporar, so that reading and decoding are
 * covered too. At start-up PornesteMapare returns an error text, empty when there is nothing to
 * report, and Mapare then serves the lookups. The translation of old codes inside symbols is
 * checked apart, on plain strings.
 */
#include "DialogScriptat.h"
#include "baza/Eroare.h"
#include "baza/Text.h"
#include "classifications/FisierConfigurareBuget.h"
#include "classifications/FurnizorClasificatii.h"
#include "classifications/MapareBuget.h"
#include "platform/Mediu.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

using namespace dds;
namespace fs = std::filesystem;

namespace {

using Parser = TFisierMapareBugetDDSParserAbstractParser;
using L = TListaTexte;

// A folder of its own under the temporary folder, removed with the object.
class DosarTemporar {
public:
    DosarTemporar() {
        std::random_device rd;
        // Two random numbers keep the names apart when several test processes share the temporary
        // folder; with a common name one could delete the other's files.
        FCale = fs::temp_directory_path() /
                ("dds_mapare_" + std::to_string(rd()) + "_" + std::to_string(rd()));
        fs::create_directories(FCale);
    }
    ~DosarTemporar() {
        std::error_code ec;
        fs::remove_all(FCale, ec);
    }
    DosarTemporar(const DosarTemporar&) = delete;
    DosarTemporar& operator=(const DosarTemporar&) = delete;

    const fs::path& Cale() const { return FCale; }
    // Replaces a file that already has the name, so one folder can serve several texts in turn.
    // Binary mode keeps \r and \n as given on Windows too. The stream is a temporary closed at the
    // end of its statement, so the bytes are written out before the path is returned.
    fs::path Scrie(std::string_view octeti, const std::string& nume = kNumeFisierMapare) const {
        const fs::path p = FCale / nume;
        std::ofstream(p, std::ios::binary)
            .write(octeti.data(), static_cast<std::streamsize>(octeti.size()));
        return p;
    }

private:
    fs::path FCale;
};

// Adds no byte order mark; the caller puts it in front. U+0219 splits into 0x02 and 0x19:
// big-endian gives 02 19, little-endian 19 02.
std::string Utf16Octeti(std::u16string_view text, bool bigEndian) {
    std::string r;
    for (const char16_t c : text) {
        const char hi = static_cast<char>(c >> 8);
        const char lo = static_cast<char>(c & 0xFF);
        r += bigEndian ? std::string{hi, lo} : std::string{lo, hi};
    }
    return r;
}

// What the parser says about an empty text. ComandaMapare throws it as it stands, while start-up
// puts kMesajFisierMapareIgnorat in front.
const std::string kSfarsitMesajFisierGol =
    "Syntax Error near token EOF (\"\") at line 1 / col 1; Expecting one of: "
    "ClasificatieFunctionala, SursaDeFinantare, tag-uri, ElemFisier, Fisier, "
    "MapareClasificatiiDeFunctionare, MapareSursaDeFinantare, TaguriClasificatiiDll";

fs::path FisierExemplu() {
    return fs::path(DDS_FIXTURES) / ".." / ".." / "data" / "maparebuget.txt";
}

} // namespace

// ---- the file ------------------------------------------------------------------------------

TEST(Mapare, ElementsOfEachKind) {
    const auto f = Parser::QuickParseText("1A -> 01, 0A;\r\n68.10.05 -> 68.10;\r\n"
                                          "tag-uri clasificatii.dll: \"anul 2017\", scoala;\r\n");
    EXPECT_EQ(f.MapariSF, (TDictionarMapari{{"1A", {"01", "0A"}}}));
    EXPECT_EQ(f.MapariCF, (TDictionarMapari{{"68.10.05", {"68.10"}}}));
    EXPECT_EQ(f.TaguriClasDll, (L{"ANUL 2017", "SCOALA"}));
}

TEST(Mapare, RepeatedKeysMergeWithoutDuplicates) {
    // Keys are folded to upper case; values are compared without regard to case but keep their
    // first spelling. For 0B the values come as 0a, 05, 0A, 0A, 0c: both 0A repeat 0a, leaving 0a,
    // 05, 0c in order of first appearance.
    const auto f = Parser::QuickParseText("1A -> 05, 06;\r\n1a -> 06, 07;\r\n"
                                          "0b -> 0a, 05, 0A;\r\n0B -> 0A, 0c;\r\n"
                                          "0a.1b -> 0c.1d; 0A.1B -> 0C.1D, 0e.1f;");
    EXPECT_EQ(f.MapariSF,
              (TDictionarMapari{{"0B", {"0a", "05", "0c"}}, {"1A", {"05", "06", "07"}}}));
    EXPECT_EQ(f.MapariCF, (TDictionarMapari{{"0A.1B", {"0c.1d", "0e.1f"}}}));

    TMapareBugetDDS m(f);
    EXPECT_EQ(m.MapareSF("1A"), (L{"05", "06", "07"}));
    EXPECT_EQ(m.MapareSF("1a"), (L{"05", "06", "07"}));
}

TEST(Mapare, Tags) {
    // A doubled quote inside quoted text stands for one quote. Repeats are dropped without regard
    // to case or quoting, also across elements: abc, "ABC" and Abc leave one ABC. The letters c
    // and C are written \x63 and \x43 because a hex escape swallows the hex digits after it.
    const std::vector<std::pair<std::string, L>> cazuri = {
        {"TAG-URI CLASIFICATII.DLL: x12, \"a\"\"b\";", {"X12", "A\"B"}},
        {"tag-uri clasificatii.dll: abc, \"ABC\";\r\nTag-Uri Clasificatii.Dll: Abc, def, \"x1\";",
         {"ABC", "DEF", "X1"}},
        {"tag-uri clasificatii.dll: \"\xC8\x99\x63oala \xC8\x9B\", _a;",
         {"\xC8\x98\x43OALA \xC8\x9A", "_A"}},
        // A comment after an element is dropped; "//" inside quoted text belongs to the text.
        {"tag-uri clasificatii.dll: \"http://x\"; // y, z;", {"HTTP://X"}},
    };
    for (const auto& [text, taguri] : cazuri) {
        EXPECT_EQ(Parser::QuickParseText(text).TaguriClasDll, taguri) << text;
    }
    // The form for the library is upper case in Windows-1250, which has no letters with comma
    // below, so those with cedilla take their place: U+0218 and U+0219 give 0xAA, U+021A and
    // U+021B give 0xDE.
    EXPECT_EQ(TagPentruBiblioteca("\xC8\x99\x63oala \xC8\x9B\xC8\x9A\xC8\x98 x\"y"),
              "\xAA"
              "COALA \xDE\xDE\xAA X\"Y");
}

TEST(Mapare, CommentsAreDropped) {
    // If the commented elements were read, 1A would also hold 06 and 2B would hold 07. The last
    // comment has no line end, so the end of the text must close it too.
    const auto f = Parser::QuickParseText("// inceput\r\n1A -> 05; // 1A -> 06;\r\n"
                                          "// 2B -> 07;\r\n2B -> 08; //");
    EXPECT_EQ(f.MapariSF, (TDictionarMapari{{"1A", {"05"}}, {"2B", {"08"}}}));
}

// ---- the mapping in use -------------------------------------------------------------------

TEST(Mapare, KnownCodesWithoutAFile) {
    TMapareBugetDDS m;
    // Old codes give their decimal code, and known decimal codes give themselves. An unknown code
    // gives an empty list, not an error. 1B is unknown here although TraduceCodSursa turns it into
    // 06: the two know different sets.
    const std::vector<std::pair<std::string, L>> cazuri = {
        {"1A", {"01"}}, {"2A", {"02"}}, {"2B", {"06"}}, {"2C", {"07"}}, {"2D", {"08"}},
        {"2E", {"10"}}, {"01", {"01"}}, {"02", {"02"}}, {"06", {"06"}}, {"07", {"07"}},
        {"08", {"08"}}, {"10", {"10"}}, {"11", {"11"}}, {"15", {"15"}}, {"20", {"20"}},
        {"1a", {"01"}}, {"2e", {"10"}}, {"1B", {}},     {"03", {}},     {"99", {}},
        {"A1", {}},     {"", {}},       {"1A1", {}},
    };
    for (const auto& [cod, asteptat] : cazuri) {
        EXPECT_EQ(m.MapareSF(cod), asteptat) << cod;
        EXPECT_EQ(m.MapareSF(cod), asteptat) << cod << " (second time)";
    }
    EXPECT_FALSE(m.MapariSF().has_value());
    EXPECT_FALSE(m.MapariCF().has_value());
    EXPECT_FALSE(m.TagClasificatiiDLL().has_value());
}

TEST(Mapare, FileMappingReplacesTheSource) {
    // A key from the file replaces the built-in answer instead of adding to it: 1A gives 05 alone,
    // not 01 and 05. 2A is not in the file and keeps its built-in 02; 98 is known to neither and
    // gives an empty list.
    TMapareBugetDDS m(Parser::QuickParseText("1a -> 05; 99 -> 02, 0A;"));
    EXPECT_EQ(m.MapareSF("1A"), (L{"05"}));
    EXPECT_EQ(m.MapareSF("99"), (L{"02", "0A"}));
    EXPECT_EQ(m.MapareSF("2A"), (L{"02"}));
    EXPECT_EQ(m.MapareSF("98"), (L{}));
    ASSERT_TRUE(m.MapariSF().has_value());
    // Each kind is set on its own: one with no element in the file stays unset.
    EXPECT_FALSE(m.MapariCF().has_value());
    EXPECT_FALSE(m.TagClasificatiiDLL().has_value());

    TMapareBugetDDS doarTaguri(Parser::QuickParseText("tag-uri clasificatii.dll: a;"));
    EXPECT_FALSE(doarTaguri.MapariSF().has_value());
    ASSERT_TRUE(doarTaguri.TagClasificatiiDLL().has_value());
    EXPECT_EQ(*doarTaguri.TagClasificatiiDLL(), (L{"A"}));
    EXPECT_EQ(doarTaguri.MapareSF("1A"), (L{"01"}));
}

// ---- old source codes ---------------------------------------------------------------------

TEST(Mapare, OldSourceCodesInTexts) {
    // A code is found at any position: 11A is 1 followed by 1A and gives 101. For B to G the
    // leading 1 or 2 makes no difference; only A keeps them apart, as 01 and 02.
    const std::vector<std::pair<std::string, std::string>> cazuri = {
        {"2A", "02"},     {"1A", "01"},     {"1B", "06"},   {"2B", "06"},     {"1C", "07"},
        {"2C", "07"},     {"1D", "08"},     {"2D", "08"},   {"1E", "10"},     {"2E", "10"},
        {"1F", "10"},     {"2F", "10"},     {"1G", "10"},   {"2G", "10"},     {"1a", "01"},
        {"x2bx", "x06x"}, {"1A1A", "0101"}, {"11A", "101"}, {"A1B2", "A062"}, {"1H", "1H"},
        {"", ""},         {"02", "02"},
    };
    for (const auto& [text, asteptat] : cazuri) {
        EXPECT_EQ(TraduceCodSursa(text), asteptat) << text;
    }
}

TEST(Mapare, OldSourceCodesInSymbols) {
    // Unlike in TraduceCodSursa, a code counts only where it fills a two-character pair of a
    // dotted part, counted from the start of that part: 1a2b is 1a and 2b, giving 0106. A
    // generated symbol also has its last two characters translated when its length is odd: 987611A
    // becomes 9876101.
    const std::vector<std::pair<std::string, std::string>> cazuri = {
        {"1A.54.02", "01.54.02"},
        {"98761"
         "1A",
         "98761"
         "01"},
        {"98762"
         "2A",
         "98762"
         "02"},
        {"A1B2", "A1B2"}, // 1B stands at an even position
        {"1a2b", "0106"},
        {"54.1a", "54.01"},
        {"12.1A.2B", "12.01.06"},
        {"x1A", "x1A"}, // odd length, not generated
        {"1G1G", "1010"},
        {"", ""},
        {"..", ".."},
    };
    for (const auto& [simbol, asteptat] : cazuri) {
        EXPECT_EQ(TraduceSimbol(simbol), asteptat) << simbol;
    }
    // Inside a part the first two characters of the replacement are written; at the end of a
    // generated symbol, the whole replacement.
    EXPECT_EQ(Inlocuieste("1A", "ABC", "1A.54.1a"), "AB.54.AB");
    EXPECT_EQ(Inlocuieste("1a", "ABC",
                          "98761"
                          "1A"),
              "98761"
              "ABC");
    EXPECT_EQ(Inlocuieste("1A", "05",
                          "9876"
                          "1A"),
              "9876"
              "05");
}

TEST(Mapare, OldSourceCodesForASourceSymbol) {
    struct Caz {
        std::string Simbol, CodSursa, SimbolSursa, Asteptat;
    };
    // The source code in the symbol becomes the source symbol, in upper case: 1A with 0b ends in
    // 0B. Other old codes are still translated, so 2B.1A with 05 gives 06.05. An old code that
    // comes from the source symbol itself stays: 1a with 1A leaves 1A, not 01.
    const std::vector<Caz> cazuri = {
        {"1A.54.02", "1A", "05", "05.54.02"},
        {"1A.54.02", "1A", "01", "01.54.02"},
        {"1A.54.02", "1a", "1A", "1A.54.02"},
        {"1A.54.02", "1A", "1a", "1A.54.02"},
        {"2B.1A", "1A", "05", "06.05"},
        {"1A.54.02", "02", "02", "01.54.02"},
        {"98761"
         "1A",
         "1A", "0b",
         "98761"
         "0B"},
    };
    for (const Caz& c : cazuri) {
        EXPECT_EQ(TraduceSimbolPentruSursa(c.Simbol, c.CodSursa, c.SimbolSursa), c.Asteptat)
            << c.Simbol << " " << c.CodSursa << " " << c.SimbolSursa;
    }
}

// ---- reading the file ---------------------------------------------------------------------

TEST(Mapare, DecodingOfTheFile) {
    // The mark chooses the encoding and is dropped; without one the bytes are Windows-1250, where
    // 0x81 is undefined and gives U+FFFD. So does an odd last byte in UTF-16. Texts holding a zero
    // byte need an explicit length, since a plain literal would end there. Lone \r and \n become
    // \r\n, an existing \r\n stays one line end, and \n\r counts as two.
    const std::vector<std::pair<std::string, std::u16string>> cazuri = {
        {"\xEF\xBB\xBF"
         "a\xC8\x99",
         u"a\u0219"},
        {std::string("\xFF\xFE"
                     "a\0\x19\x02",
                     6),
         u"a\u0219"},
        {std::string("\xFE\xFF\0a\x02\x19", 6), u"a\u0219"},
        {std::string("\xFF\xFE"
                     "a\0b",
                     5),
         u"a\uFFFD"},
        {"a\xAA\x8A\xB9\xDE\x81", u"a\u015E\u0160\u0105\u0162\uFFFD"},
        {"\xEF\xBB\xBF", u""},
        {"", u""},
        {"a\rb\nc\r\nd\n\re\r", u"a\r\nb\r\nc\r\nd\r\n\r\ne\r\n"},
    };
    for (const auto& [octeti, asteptat] : cazuri) {
        EXPECT_EQ(DecodeazaFisierMapare(octeti), asteptat) << octeti;
    }
}

TEST(Mapare, ByteOrderMarksGiveTheSameContent) {
    DosarTemporar dosar;
    const auto codifica = [](const std::string& cum, std::u16string_view text) {
        if (cum == "UTF-8") {
            return "\xEF\xBB\xBF" + Utf16LaUtf8(text);
        }
        if (cum == "UTF-16 LE") {
            return "\xFF\xFE" + Utf16Octeti(text, false);
        }
        return "\xFE\xFF" + Utf16Octeti(text, true);
    };
    const std::u16string bun = u"1A -> 05;\u2028tag-uri clasificatii.dll: \"\u0219\u021Bx\", y;";
    // "68" is a source code: the file is refused at the same place whatever its encoding.
    const std::u16string gresit = bun + u"\r\n68.10 -> 68;";
    // 68 fills columns 10 and 11 of its line, and the place given is that of its last character,
    // 8, whose code is 56.
    const std::string eroare =
        "Syntax Error near token SursaDeFinantare (\"68\") at line 2 / col 11 (codul zecimal ar "
        "ultimului caracter este 56); Expecting one of: ClasificatieFunctionala, "
        "ListaClasificatiiFunctionale";
    for (const std::string cum : {"UTF-8", "UTF-16 LE", "UTF-16 BE"}) {
        const auto f = Parser::QuickParseFileName(dosar.Scrie(codifica(cum, bun)));
        EXPECT_EQ(f.MapariSF, (TDictionarMapari{{"1A", {"05"}}})) << cum;
        EXPECT_EQ(f.TaguriClasDll, (L{"\xC8\x98\xC8\x9AX", "Y"})) << cum;
        try {
            Parser::QuickParseFileName(dosar.Scrie(codifica(cum, gresit)));
            ADD_FAILURE() << cum;
        } catch (const Eroare& e) {
            EXPECT_EQ(std::string(e.what()), eroare) << cum;
        }
    }
}

TEST(Mapare, FileWithoutByteOrderMarkIsWindows1250) {
    DosarTemporar dosar;
    // A letter of the code page in a comment is harmless; outside it, it is an error token
    // reported with its own character code (S with cedilla, 0xAA, is U+015E).
    const auto f = Parser::QuickParseFileName(dosar.Scrie("// \xAA\xBA\xDE\r\n1A -> 05;"));
    EXPECT_EQ(f.MapariSF, (TDictionarMapari{{"1A", {"05"}}}));
    try {
        Parser::QuickParseFileName(dosar.Scrie("1A -> 05;\n\xAA"));
        ADD_FAILURE();
    } catch (const Eroare& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Syntax Error near token Error (\"\xC5\x9E\") at line 2 / col 2 (codul zecimal "
                  "ar ultimului caracter este 350); Expecting one of: EOF, "
                  "ClasificatieFunctionala, SursaDeFinantare, tag-uri");
    }
    // UTF-8 without a mark is read as Windows-1250 too: its two bytes are two characters.
    try {
        // 0xC8 is U+010C in Windows-1250, which is 268. Read as UTF-8, the two bytes would be the
        // single character U+0219.
        Parser::QuickParseFileName(dosar.Scrie("\xC8\x99"));
        ADD_FAILURE();
    } catch (const Eroare& e) {
        EXPECT_NE(std::string(e.what()).find("(codul zecimal ar ultimului caracter este 268)"),
                  std::string::npos)
            << e.what();
    }
}

TEST(Mapare, LoneCarriageReturnsEndLines) {
    DosarTemporar dosar;
    for (const std::string sfarsit : {"\r", "\n", "\r\n"}) {
        try {
            Parser::QuickParseFileName(dosar.Scrie("1A -> 01" + sfarsit + "02 -> 06;"));
            ADD_FAILURE();
        } catch (const Eroare& e) {
            EXPECT_EQ(std::string(e.what()),
                      "Syntax Error near token SursaDeFinantare (\"02\") at line 2 / col 2 (codul "
                      "zecimal ar ultimului caracter este 50); Expecting one of: ,, ;");
        }
    }
}

// ---- start-up -------------------------------------------------------------------------------

TEST(Mapare, StartUpWithoutAFile) {
    TFurnizorClasificatii furnizor;
    teste::DialogScriptat dialog;
    DosarTemporar dosar;
    std::vector<std::string> taguri;
    // A folder without the file is a normal case: the result is empty, no tag is handed over and
    // the built-in answers apply.
    EXPECT_EQ(
        furnizor.PornesteMapare(dosar.Cale(), [&](const std::string& t) { taguri.push_back(t); }),
        "");
    EXPECT_TRUE(taguri.empty());
    EXPECT_EQ(furnizor.Mapare(dialog).MapareSF("1A"), (L{"01"}));
    EXPECT_EQ(furnizor.Mapare(dialog).MapareSF("2B"), (L{"06"}));
    EXPECT_EQ(furnizor.Mapare(dialog).MapareSF("11"), (L{"11"}));
    EXPECT_EQ(furnizor.Mapare(dialog).MapareSF("A1"), (L{}));
}

TEST(Mapare, StartUpRefusesAnEmptyFile) {
    TFurnizorClasificatii furnizor;
    teste::DialogScriptat dialog;
    for (const std::string continut : {"", "// doar un comentariu"}) {
        DosarTemporar dosar;
        dosar.Scrie(continut);
        int apeluri = 0;
        const std::string mesaj =
            furnizor.PornesteMapare(dosar.Cale(), [&](const std::string&) { ++apeluri; });
        // For the empty file the whole message is compared. For the comment, which has 21
        // characters, only the start and the place are: the end is met at column 22.
        if (continut.empty()) {
            EXPECT_EQ(mesaj, "Fisierul maparebuget.txt nu este luat in considerare din cauza "
                             "urmatoarei erori: " +
                                 kSfarsitMesajFisierGol);
        } else {
            EXPECT_EQ(mesaj.rfind(kMesajFisierMapareIgnorat, 0), 0u) << mesaj;
            EXPECT_NE(mesaj.find("EOF (\"\") at line 1 / col 22"), std::string::npos) << mesaj;
        }
        EXPECT_EQ(apeluri, 0);
        EXPECT_FALSE(furnizor.Mapare(dialog).MapariSF().has_value());
        EXPECT_FALSE(furnizor.Mapare(dialog).TagClasificatiiDLL().has_value());
        EXPECT_EQ(furnizor.Mapare(dialog).MapareSF("1A"), (L{"01"}));
    }
}

TEST(Mapare, StartUpHandsTheTagsOver) {
    TFurnizorClasificatii furnizor;
    teste::DialogScriptat dialog;
    DosarTemporar dosar;
    dosar.Scrie("\xEF\xBB\xBF"
                "1A -> 05;\r\ntag-uri clasificatii.dll: anul2017, \"\xC8\x99\x63oala\", "
                "ANUL2017;\r\n");
    std::vector<std::string> taguri;
    EXPECT_EQ(
        furnizor.PornesteMapare(dosar.Cale(), [&](const std::string& t) { taguri.push_back(t); }),
        "");
    // Each tag arrives once and as code page bytes, not UTF-8: the first letter of the second one
    // is the single byte 0xAA.
    EXPECT_EQ(taguri, (L{"ANUL2017", "\xAA"
                                     "COALA"}));
    EXPECT_EQ(furnizor.Mapare(dialog).MapareSF("1A"), (L{"05"}));

    // A later start-up replaces the mapping in use.
    DosarTemporar gol;
    // With no file there are no tags to hand over, so no function is given. 1A goes back from 05
    // to the built-in 01.
    EXPECT_EQ(furnizor.PornesteMapare(gol.Cale(), nullptr), "");
    EXPECT_EQ(furnizor.Mapare(dialog).MapareSF("1A"), (L{"01"}));
}

TEST(Mapare, StartUpWithAnUnreadableFile) {
    TFurnizorClasificatii furnizor;
    teste::DialogScriptat dialog;
    DosarTemporar dosar;
    // A folder under the file's name exists but cannot be read as a file. This gives a read error,
    // which is reported, unlike a missing file.
    fs::create_directory(dosar.Cale() / kNumeFisierMapare);
    const std::string mesaj = furnizor.PornesteMapare(dosar.Cale(), nullptr);
    EXPECT_EQ(mesaj.rfind(std::string(kMesajFisierMapareIgnorat) + "Nu pot citi fisierul ", 0), 0u)
        << mesaj;
    EXPECT_EQ(furnizor.Mapare(dialog).MapareSF("2A"), (L{"02"}));
}

TEST(Mapare, EachProviderKeepsItsOwnMappingAndReportsThroughTheDialogItIsGiven) {
    DosarTemporar program;
    program.Scrie(""); // refused when read
    DosarTemporar pornire;
    pornire.Scrie("1A -> 05;\r\n");
    // The variable belongs to the whole process, so its earlier value, or the fact that it was
    // unset, is kept for the end of the test.
    const std::optional<std::string> dosarVechi = CitesteVariabilaMediu("DDS_PROGRAM_DIR");
    PuneVariabilaMediu("DDS_PROGRAM_DIR", TextCale(program.Cale()));

    TFurnizorClasificatii pornit;
    TFurnizorClasificatii nepornit;
    teste::DialogScriptat dialogPornit;
    teste::DialogScriptat dialogNepornit;
    EXPECT_EQ(pornit.PornesteMapare(pornire.Cale(), nullptr), "");
    // The one never started reads the program folder's file when first asked, and says once,
    // through its own dialog, that the file is refused.
    EXPECT_EQ(nepornit.Mapare(dialogNepornit).MapareSF("1A"), (L{"01"}));
    EXPECT_EQ(nepornit.Mapare(dialogNepornit).MapareSF("1A"), (L{"01"}));
    // 05 comes from the folder given at start-up. Had this provider turned to the program folder,
    // it would answer 01 and its dialog would hold a warning.
    EXPECT_EQ(pornit.Mapare(dialogPornit).MapareSF("1A"), (L{"05"}));
    EXPECT_TRUE(dialogPornit.Mesaje.empty());
    ASSERT_EQ(dialogNepornit.Mesaje.size(), 1u);
    EXPECT_EQ(dialogNepornit.Mesaje[0].Text,
              std::string(kMesajFisierMapareIgnorat) + kSfarsitMesajFisierGol);
    EXPECT_EQ(dialogNepornit.Mesaje[0].Tip, TTipMesaj::Avertisment);

    if (dosarVechi) {
        PuneVariabilaMediu("DDS_PROGRAM_DIR", *dosarVechi);
    } else {
        StergeVariabilaMediu("DDS_PROGRAM_DIR");
    }
}

TEST(Mapare, SampleFileChangesNothing) {
    const auto f = Parser::QuickParseFileName(FisierExemplu());
    EXPECT_TRUE(f.MapariCF.empty());
    EXPECT_TRUE(f.TaguriClasDll.empty());
    TMapareBugetDDS cuFisier(f);
    TMapareBugetDDS faraFisier;
    // Compares the codes with a built-in answer, the keys of the sample and a few others, unknown
    // or in lower case. A sample line that gives a code another answer than the built-in one fails
    // here.
    std::vector<std::string> coduri(kCoduriSursaCunoscute.begin(), kCoduriSursaCunoscute.end());
    for (const auto& [cod, _] : f.MapariSF) {
        coduri.push_back(cod);
    }
    for (const char* alt : {"1B", "03", "99", "A1", "1a", "2e"}) {
        coduri.push_back(alt);
    }
    for (const std::string& cod : coduri) {
        EXPECT_EQ(cuFisier.MapareSF(cod), faraFisier.MapareSF(cod)) << cod;
    }
    int apeluri = 0;
    TFurnizorClasificatii furnizor;
    EXPECT_EQ(furnizor.PornesteMapare(FisierExemplu().parent_path(),
                                      [&](const std::string&) { ++apeluri; }),
              "");
    EXPECT_EQ(apeluri, 0);
}

// ---- listing --------------------------------------------------------------------------------

TEST(Mapare, Listing) {
    DosarTemporar dosar;
    const fs::path p = dosar.Scrie("tag-uri clasificatii.dll: b, a;\r\n2B -> 06;\r\n"
                                   "1a -> 05, 0a;\r\n68.10.05 -> 68.10;\r\n"
                                   "54.02 -> 54.02.01, 54.02.50;\r\n");
    // Source and functional codes come out sorted by key, though 2B stands before 1a in the file.
    // Tags keep the order of the file, B before A.
    const std::string lista = "SF 1A -> 05, 0a\n"
                              "SF 2B -> 06\n"
                              "CF 54.02 -> 54.02.01, 54.02.50\n"
                              "CF 68.10.05 -> 68.10\n"
                              "TAG B\n"
                              "TAG A\n";
    EXPECT_EQ(ListareMapare(Parser::QuickParseFileName(p)), lista);
    EXPECT_EQ(ComandaMapare(p, std::nullopt), lista);
    EXPECT_EQ(ComandaMapare(p, "1a"), "05\n0a\n");
    EXPECT_EQ(ComandaMapare(p, "2A"), "02\n");
    EXPECT_EQ(ComandaMapare(p, "99"), "");

    const fs::path lipsa = dosar.Cale() / "lipsa.txt";
    // A missing file is no error here either: there is nothing to list, but a single code still
    // gets its built-in answer.
    EXPECT_EQ(ComandaMapare(lipsa, std::nullopt), "");
    EXPECT_EQ(ComandaMapare(lipsa, "2B"), "06\n");

    const fs::path gol = dosar.Scrie("", "gol.txt");
    try {
        // Where start-up returns a message and goes on, the command throws, with no introduction
        // in front of the parser's text.
        ComandaMapare(gol, std::nullopt);
        ADD_FAILURE();
    } catch (const Eroare& e) {
        EXPECT_EQ(std::string(e.what()), kSfarsitMesajFisierGol);
    }
}
