// The printed text of picture boxes: cell references by line code and amount column, and the
// header keywords.

#include "BancaDeTest.h"

#include "ecran/EcranTabel.h"
#include "poza/CampuriPoza.h"

using namespace dds;
using dds::test::BancaDeTest;
using dds::test::Brut;
using dds::test::U;

namespace {

class CampuriPozaTest : public BancaDeTest {
protected:
    // Builds one unit with a table T and makes it the bank's default, since the header keywords
    // take their texts from a unit. The screen definition gets two lines but is not loaded, so a
    // test can still change it.
    CampuriPozaTest() {
        TUnitate& u = AdaugaUnitate("U1");
        GenTabDate(u, "T", Sablon, "");
        u.Antet1 = "PRIMARIA ORAS";
        u.Antet2 = "Str. Mare 1";
        u.Antet3 = "Judetul X";
        u.NumeDirector = "Ion Popescu";
        u.NumeContabil = "Ana Ionescu";
        u.CodFiscal = "123456";
        u.Telefon = "0264 123";
        u.NumeIntocmit = "Maria";
        u.Ordonator1 = "Ord 1";
        u.Ordonator2 = "Ord 2";
        Banca.UnitateImplicita = &u;

        // Text, check and text columns between the amount columns: the column numbers of a box
        // count the amount columns only.
        Def.AdaugaColoana("Cod", 60, TTipDeDateGui::tgText);
        // Program, Luna and Total are the tgCifre columns, so a box calls them 1, 2 and 3 although
        // their indexes in Valori are 1, 4 and 5.
        Def.AdaugaColoana("Program", 90, TTipDeDateGui::tgCifre);
        Def.AdaugaColoana("Bifa", 40, TTipDeDateGui::tgIntegerBoolean);
        Def.AdaugaColoana("Denumire", 200, TTipDeDateGui::tgText);
        Def.AdaugaColoana("Luna", 90, TTipDeDateGui::tgCifre);
        Def.AdaugaColoana("Total", 90, TTipDeDateGui::tgCifre);
        // The third formula adds the first two cells, so column 3 follows whatever a test writes
        // in columns 1 and 2.
        Linie("10.01.01", "{1/AN@T@.}", "{1/LUNA@T@.}", "{1/AN@T@.}+{1/LUNA@T@.}");
        Linie("10.01.02", "{2/AN@T@.}", "{2/LUNA@T@.}", "{2/AN@T@.}+{2/LUNA@T@.}");
        Def.Capitol = "51.02";
    }

    // Valori needs one entry for each column in the order they were added; a1, a2 and a3 land in
    // amount columns 1, 2 and 3, and the "0" fills the check column.
    void Linie(const std::string& cod, const std::string& a1, const std::string& a2,
               const std::string& a3) {
        TLinieTabelGui& l = Def.AdaugaLinie();
        l.CodLinie = cod;
        l.Valori = {cod, a1, "0", "Salarii " + cod, a2, a3};
    }

    // Lines must be added or cleared before this call. Amounts may still change after it, as long
    // as the TCampuriPoza is built later.
    void Incarca() { Ecran.LoadDoc(Def, std::make_unique<TDXBLink>(), Banca); }

    TTabelGUI Def;
    TEcranTabel Ecran;
};

TEST_F(CampuriPozaTest, CellReferencesByLineCodeAndAmountColumn) {
    Cell("{1/AN@T@.}")->SetValue(Brut(1234 * U + 5678));    // 1.234,5678: cut, not rounded
    Cell("{1/LUNA@T@.}")->SetValue(Brut(-(U / 2)));         // -0,50
    Cell("{2/AN@T@.}")->SetValue(Brut(1234567 * U + 9999)); // 1.234.567,9999
    Incarca();
    const TCampuriPoza campuri(Ecran, Luna(4));

    const std::vector<std::pair<std::string, std::string>> cazuri = {
        {"100101/1", "1.234,56"},
        {"100101/2", "-0,50"},
        {"100101/3", "1.234,06"},
        {"100101:3", "1.234,06"},
        {"100101@3", "1.234,06"},
        {"  1001 01 /\t3\r\n", "1.234,06"}, // whitespace anywhere is removed
        {"100102/1", "1.234.567,99"},
        {"100102/2", "0,00"},
        {"1001021", "COL?1001021"}, // all trailing digits are the column number
        {"10.01.01/3", "LN?10.01.01"},
        {"999999/1", "LN?999999"},
        {"100101//1", "LN?100101/"}, // one separator only is removed
        {"100101/0", "COL?0"},
        {"123", "COL?123"},
        {"100101/", "COL?"},
        {"100101/4", "COL?4"}, // three amount columns
        {"100101/99999999999999999999", "COL?99999999999999999999"},
        {"", ""},
        {" \t\r\n", ""},
    };
    // LN? marks an unknown line and COL? an unusable column, each followed by the part that
    // failed, so a wrong box shows its own error in print.
    for (const auto& [cod, text] : cazuri) {
        EXPECT_EQ(campuri.Text(cod), text) << "code [" << cod << "]";
    }
}

TEST_F(CampuriPozaTest, WholeAmountsLoseTheirZeroDecimals) {
    Cell("{1/AN@T@.}")->SetValue(Brut(1234 * U));
    Cell("{1/LUNA@T@.}")->SetValue(Brut(-7 * U));
    Incarca();
    {
        const TCampuriPoza campuri(Ecran, Luna(1));
        EXPECT_EQ(campuri.Text("100101/1"), "1.234");
        EXPECT_EQ(campuri.Text("100101/2"), "-7");
        EXPECT_EQ(campuri.Text("100102/3"), "0");
    }
    // One amount with decimals anywhere on the screen (seen when the map is built) brings the
    // decimals back to every amount.
    Cell("{2/LUNA@T@.}")->SetValue(Brut(U / 100));
    // A new map is needed here: the one in the block above was built while the amounts were whole.
    const TCampuriPoza campuri(Ecran, Luna(1));
    EXPECT_EQ(campuri.Text("100101/1"), "1.234,00");
    EXPECT_EQ(campuri.Text("100102/2"), "0,01");
}

// Both 10.01.01 and 10-01-01 become 100101, and the later line wins: column 2 gives its 8, not the
// empty cell of the first line.
TEST_F(CampuriPozaTest, TheLastLineWithTheCodeIsPrinted) {
    Linie("10-01-01", "7", "8", "9"); // reduces to the same code 100101
    Incarca();
    const TCampuriPoza campuri(Ecran, Luna(1));
    EXPECT_EQ(campuri.Text("100101/2"), "8");
}

// Case and whitespace do not matter in a keyword, and director and primar give the same name. An
// unknown keyword prints a question mark and its own text.
TEST_F(CampuriPozaTest, KeywordsPrintTheHeaderTexts) {
    Incarca();
    const TCampuriPoza campuri(Ecran, Luna(4));
    const std::vector<std::pair<std::string, std::string>> cazuri = {
        {"!!antet1", "PRIMARIA ORAS"},
        {"!!ANTET2", "Str. Mare 1"},
        {"  !! antet3 ", "Judetul X"},
        {"!!director", "Ion Popescu"},
        {"!!primar", "Ion Popescu"},
        {"!!contabil", "Ana Ionescu"},
        {"!!denumire+cf", "Unitatea U1 cf. 123456"},
        {"!!capitol", "51.02"},
        {"!!Luna", "  a 04 - a"},
        {"!!anul", "2017"},
        {"!!nume", "Maria"},
        {"!!telefon", "0264 123"},
        {"!!ordonator1", "Ord 1"},
        {"!!ordonator2", "Ord 2"},
        {"!!xyz", "?xyz"},
        {"!!", "?"},
    };
    for (const auto& [cod, text] : cazuri) {
        EXPECT_EQ(campuri.Text(cod), text) << "code [" << cod << "]";
    }
    EXPECT_EQ(TCampuriPoza(Ecran, Luna(12)).Text("!!luna"), "  a 12 - a");
    // Two exclamation marks after optional spaces make a keyword; a single one still leaves a cell
    // reference.
    EXPECT_FALSE(TCampuriPoza::EsteReferinta("  !!luna"));
    EXPECT_TRUE(TCampuriPoza::EsteReferinta("100101/1"));
    EXPECT_TRUE(TCampuriPoza::EsteReferinta("!100101/1"));
}

// The empty definition loads without error; it is the constructor of TCampuriPoza that refuses it.
TEST_F(CampuriPozaTest, AScreenWithoutLinesHasNothingToPrint) {
    Def.Linii.clear();
    Incarca();
    EXPECT_EROARE(TCampuriPoza(Ecran, Luna(1)), "Nu am ce tipari");
}

} // namespace
