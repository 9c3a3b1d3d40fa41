/*
 * Checks how a computed table cell is broken into described rows, how its result is printed, and
 * how line codes, non-zero lines and formula kinds are reported. The fixture stores two amounts,
 * 10 and 3, and declares four columns. Each test appends lines to Def and then calls Incarca,
 * which binds them in Ecran; the cells to explain are taken from there.
 */
#include "BancaDeTest.h"

#include "ecran/EcranTabel.h"
#include "ecran/Explicatie.h"
#include "ecran/ListeEcran.h"
#include "engine/ListaReferinta.h"

using namespace dds;
using dds::test::Brut;
using dds::test::U;

namespace {

class EcranExplicatieTest : public test::BancaDeTest {
protected:
    EcranExplicatieTest() {
        TUnitate& u = AdaugaUnitate("U1");
        GenTabDate(u, "T", Sablon, "");
        Banca.UnitateImplicita = &u;
        // Column numbers count from 0 in this order, so the amount that the tests explain is
        // column 2 and the check is column 3.
        Def.AdaugaColoana("Cod", 50, TTipDeDateGui::tgText);
        Def.AdaugaColoana("Denumire", 200, TTipDeDateGui::tgText);
        Def.AdaugaColoana("Luna", 90, TTipDeDateGui::tgCifre);
        Def.AdaugaColoana("Bifa", 40, TTipDeDateGui::tgIntegerBoolean);
        Scrie("{1/LUNA@T@.}", Brut(10 * U));
        Scrie("{2/LUNA@T@.}", Brut(3 * U));
    }

    // The code goes in twice, as the key in_doc looks up and as the text of column 0. Lines must
    // be added before Incarca, because LoadDoc turns their formulas into cells.
    void Linie(const std::string& cod, const std::string& text, const std::string& suma,
               const std::string& bifa = "0") {
        TLinieTabelGui& l = Def.AdaugaLinie();
        l.CodLinie = cod;
        l.Valori = {cod, text, suma, bifa};
    }
    void Incarca() { Ecran.LoadDoc(Def, std::make_unique<TDXBLink>(), Banca); }
    void Scrie(const std::string& ref, Currency v) { Cell(ref)->SetValue(v); }

    // Description and value of every row.
    std::vector<std::pair<std::string, Currency>> Randuri(int linie) {
        std::vector<std::pair<std::string, Currency>> r;
        for (const TRandExplicatie& rand : RanduriExplicatie(*Ecran.CelulaLegata(linie, 2))) {
            r.emplace_back(rand.Descriere, ValoareRand(rand));
        }
        return r;
    }

    TTabelGUI Def;
    TEcranTabel Ecran;
};

const std::string kSalarii = "T, linia 1, coloana Plati in luna";
const std::string kSporuri = "T, linia 2, coloana Plati in luna";

TEST_F(EcranExplicatieTest, RowsOfSumsProductsBracketsAndLineReferences) {
    Linie("A", "suma", "{1/LUNA@T@.}-{2/LUNA@T@.}");
    Linie("B", "produs", "{1/LUNA@T@.}*{2/LUNA@T@.}");
    Linie("C", "paranteze", "({1/LUNA@T@.}+{2/LUNA@T@.})*2");
    Linie("D", "referinta", "in_doc('A', 2)+{3/LUNA@T@.}");
    Incarca();
    using R = std::vector<std::pair<std::string, Currency>>;
    EXPECT_EQ(Randuri(0), (R{{"+ " + kSalarii, Brut(10 * U)}, {"- " + kSporuri, Brut(3 * U)}}));
    // A product reduces to one series: the left cell added, the right one subtracted.
    EXPECT_EQ(Randuri(1), (R{{"+ " + kSalarii, Brut(10 * U)}, {"- " + kSporuri, Brut(3 * U)}}));
    // Texts have no cell and show 0.
    EXPECT_EQ(Randuri(2), (R{{"(", Brut(0)},
                             {"+ " + kSalarii, Brut(10 * U)},
                             {"+ " + kSporuri, Brut(3 * U)},
                             {"*", Brut(0)},
                             {"2", Brut(0)},
                             {")", Brut(0)}}));
    // A line reference has no description of its own; the stored total line describes its sum.
    EXPECT_EQ(Randuri(3), (R{{"+ ", Brut(7 * U)}, {"+ Suma: T.Total", Brut(13 * U)}}));

    // The rows hold the cells themselves: writing one changes the cell's line.
    const auto randuri = RanduriExplicatie(*Ecran.CelulaLegata(0, 2));
    ASSERT_FALSE(randuri[1].Celula->IsReadOnly());
    randuri[1].Celula->SetValue(Brut(U));
    EXPECT_EQ(std::get<Currency>(Ecran.ValoareAfisata(0, 2)), Brut(9 * U));
}

TEST_F(EcranExplicatieTest, ResultTextFailuresAndUnknownElements) {
    // 10 - 3 - 12345.678 gives -12338.678. Cutting leaves ,67 where rounding would print ,68, so
    // only the third decimal tells the two apart.
    Linie("A", "suma", "{1/LUNA@T@.}-{2/LUNA@T@.}-12345678/1000");
    Linie("E", "eroare", "1/0");
    Linie("R", "recursiv", "in_doc('R', 2)");
    Incarca();
    EXPECT_EQ(TextRezultat(*Ecran.CelulaLegata(0, 2)), "-12.338,67"); // cut, not rounded
    // 1/0 gives no amount, so the text shows the marker value -1234 instead of raising an error.
    EXPECT_EQ(TextRezultat(*Ecran.CelulaLegata(1, 2)), "-1.234,00");
    EXPECT_EROARE(RanduriExplicatie(*Ecran.CelulaLegata(2, 2)), "Apel recursiv linia R");

    // A cell whose breakdown holds an element of a kind the window does not know.
    struct Alta : TElementReferinta {};
    struct CelulaCiudata : TCellDataConst {
        CelulaCiudata() : TCellDataConst(0) {}
        // The depth arguments are ignored; the single element derives straight from the base class
        // and so matches no known kind.
        void Extrage(TListaReferinta& LE, int, int) override { LE.Add(std::make_unique<Alta>()); }
    };
    CelulaCiudata ciudata;
    EXPECT_EROARE(RanduriExplicatie(ciudata), "Nu cunosc elementul TElementReferinta");
}

TEST_F(EcranExplicatieTest, LineCodesAndNonZeroLines) {
    Linie("10.01.01", "Salarii", "{1/LUNA@T@.}");
    // The blank code keeps this line out of the code list, and its two zeros keep it out of the
    // non-zero lines.
    Linie(" ", "Titlu", "0", "0");
    // 3 * 0 is 0, so the line is listed by code but is not a non-zero one. Its leading spaces
    // survive after the two-space separator; the trailing one is dropped.
    Linie("10.01.02", "  Sporuri ", "{2/LUNA@T@.}*0");
    // An empty text drops the separator too, leaving just "Z". The amount is 0, so the check
    // alone, holding one raw unit, makes the line non-zero.
    Linie("Z", "", "0", "{1/AN@T@.}");
    Linie("E", "eroare", "1/0");
    Scrie("{1/AN@T@.}", Brut(1));
    Incarca();
    const auto coduri = ListaCoduriLinii(Ecran);
    std::vector<std::pair<std::string, std::string>> v;
    for (const auto& r : coduri) {
        v.emplace_back(r.Cod, r.Text);
    }
    EXPECT_EQ(v,
              (std::vector<std::pair<std::string, std::string>>{{"100101", "10.01.01  Salarii"},
                                                                {"100102", "10.01.02    Sporuri"},
                                                                {"Z", "Z"},
                                                                {"E", "E  eroare"}}));
    EXPECT_EQ(LiniiFaraZero(Ecran), (std::vector<int>{0, 3, 4}));
}

// Typing on a computed cell says in the status bar what kind of formula it is.
TEST_F(EcranExplicatieTest, ComputedCellsNameTheKindOfTheirFormula) {
    Linie("A", "suma", "{1/LUNA@T@.}+{2/LUNA@T@.}");
    // A sum without any cell in it is reported as a constant, like the plain 0 of line C.
    Linie("B", "fara cifre", "0+0");
    Linie("C", "constanta", "0");
    Linie("D", "functie", "f_func_public({1/LUNA@T@.},0,10000)");
    Linie("E", "produs", "{1/LUNA@T@.}*2");
    Incarca();
    const std::pair<int, std::string> cazuri[] = {{0, "suma altor celule"},
                                                  {1, "valoare constanta"},
                                                  {2, "valoare constanta"},
                                                  {3, "functia f_func_public"},
                                                  {4, "formula cu operatorul *"}};
    for (const auto& [linie, tip] : cazuri) {
        EXPECT_EQ(TipFormula(*Ecran.CelulaLegata(linie, 2)), tip) << linie;
    }
    EXPECT_EQ(MesajCelulaCalculata(*Ecran.CelulaLegata(0, 2)),
              "Celula este calculata: suma altor celule. Nu poate fi modificata; \"Explicatii "
              "formula\" arata din ce se compune.");
}

} // namespace
