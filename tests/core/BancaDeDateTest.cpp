/*
 * Checks how line/column@table@unit references find their cells, patterns included, and how tables
 * generated from a template get their formulas. The shared fixture holds two units with identical
 * sets of tables and makes the first one current. Tests write values through one reference and
 * read them back through others, so a wrong lookup shows up as a wrong sum. Expected error texts
 * also tell at which step a reference or a code is refused.
 */
#include "BancaDeTest.h"

#include "engine/Configurator.h"

using namespace dds;
using dds::test::BancaDeTest;

namespace {

class Referinte : public BancaDeTest {
protected:
    Referinte() {
        // u1 is still used after U2 is added, so adding a unit must not move the units already in
        // the list.
        TUnitate& u1 = AdaugaUnitate("U1");
        TUnitate& u2 = AdaugaUnitate("U2");
        for (TUnitate* u : {&u1, &u2}) {
            GenTabDate(*u, "L/5102/03", Sablon, "");
            GenTabDate(*u, "L/5102/04", Sablon, "");
            GenTabDate(*u, "L/6502/03", Sablon, "");
        }
        Banca.UnitateImplicita = &u1;
    }
    // Goes through the same reference lookup the tests exercise, so ref has to lead to a writable
    // cell.
    void Scrie(const std::string& ref, Currency v) { Cell(ref)->SetValue(v); }
};

} // namespace

TEST_F(Referinte, ListsUpperCaseCodesAndRefuseDuplicates) {
    TTabelDate& t = *Banca.ListaUnitati[0].ListaTabele.TabCuId("l/5102/03");
    EXPECT_EQ(t.CodTabel, "L/5102/03");
    t.ListaLinii.Add(std::make_unique<TLinieDate>(&t, "a1", "", 2));
    EXPECT_NE(t.ListaLinii.LiniaCuId("a1"), nullptr);
    // The line went in as "a1", yet the message names A1: codes are stored and compared in upper
    // case.
    EXPECT_EROARE(t.ListaLinii.Add(std::make_unique<TLinieDate>(&t, "A1", "", 2)),
                  "Tabelul include deja o linie cu codul A1");
    EXPECT_EROARE(Banca.ListaUnitati[0].ListaTabele.Add(
                      std::make_unique<TTabelDate>(nullptr, &Sablon, "l/5102/03", "")),
                  "Unitatea include deja un tabel de date cu ID=L/5102/03");
    EXPECT_EROARE(AdaugaUnitate("u1"), "O unitate cu codul U1 a fost deja inregistrata!");
    EXPECT_EQ(Banca.ListaUnitati.UnitateCuId("u2")->Cod, "U2");
}

TEST_F(Referinte, ColumnsAreSortedWithoutRegardToCase) {
    const TTabelDate& t = *Banca.ListaUnitati[0].ListaTabele.TabCuId("L/5102/03");
    EXPECT_EQ(t.ListaColoane, (std::vector<std::string>{"AN", "LUNA"}));
    // An index is the position in the sorted column list, so AN is 0 and LUNA is 1 however the
    // name is typed.
    EXPECT_EQ(t.IndexColoana("luna"), 1);
    EXPECT_EQ(t.NumeColoana(0), "Program anual");
    EXPECT_EQ(t.NumeTabel(), "L/5102/03");
}

TEST_F(Referinte, ReferenceSyntaxErrors) {
    EXPECT_EROARE(Cell("{x/y@t}"), "\"x/y@t\" nu reprezinta o expresie valida deoarece contine 2 "
                                   "segmente delimitate de \"@\" in loc de 3");
    // A trailing "@" adds no segment, so this text still counts 2. An empty segment in the middle
    // does count, which is why "x/y@@u1" below gets as far as the table lookup.
    EXPECT_EROARE(Cell("{x/y@t@}"), "\"x/y@t@\" nu reprezinta o expresie valida deoarece contine "
                                    "2 segmente delimitate de \"@\" in loc de 3");
    EXPECT_EROARE(Cell("{x@t@u1}"), "\"x\" (prima sectiune din \"x@t@u1\") nu reprezinta o "
                                    "referinta corecta de tipul linie/coloana");
    EXPECT_EROARE(Cell("{x/y/z@t@u1}"), "\"x/y/z\" (prima sectiune din \"x/y/z@t@u1\") nu "
                                        "reprezinta o referinta corecta de tipul linie/coloana");
    EXPECT_EROARE(Cell("{x/y@@u1}"), "Nu exista tabelul: ");
    EXPECT_EROARE(Cell("{1/LUNA@L/5102/03@u9}"), "Nu exista unitatea u9");
    // Passing true does not excuse a missing unit; it is an error in both modes.
    EXPECT_EROARE(Cell("{1/LUNA@L/5102/03@u9}", true), "Nu exista unitatea u9");
    EXPECT_EROARE(Cell("{9/LUNA@L/5102/03@u1}"), "Nu exista linia 9");
    EXPECT_EROARE(Cell("{1/XYZ@L/5102/03@u1}"), "Coloana xyz nu exista");
}

// The table and line are looked up before the column: "x/y@@u1" yields zero although column y does
// not exist either, while XYZ on an existing line is still an error. The zero is a read-only
// constant, so nothing can be written to a place that does not exist.
TEST_F(Referinte, NoErrorResolvesMissingTablesAndLinesToZeroButNotMissingColumns) {
    for (const char* f :
         {"{9/LUNA@L/5102/03@u1}", "{1/LUNA@L/9999/03@u1}", "{x/y@@u1}", "{1/LUNA@Z*@u1}"}) {
        PCelula c = Cell(f, true);
        auto* k = dynamic_cast<TCellDataConst*>(c.get());
        ASSERT_NE(k, nullptr) << f;
        EXPECT_EQ(k->GetValue(), Currency::DinBrut(0));
        EXPECT_TRUE(c->IsReadOnly());
    }
    EXPECT_EROARE(Cell("{1/XYZ@L/5102/03@u1}", true), "Coloana xyz nu exista");
}

TEST_F(Referinte, PatternsSelectAcrossUnitsTablesLinesAndColumns) {
    // The four amounts are 1, 2, 4 and 8 times 10000, so each sum tells exactly which cells went
    // into it. For example, 70000 is 1+2+4: both matching tables of U1 and L/5102/03 of U2.
    Scrie("{1/LUNA@L/5102/03@U1}", Currency::DinBrut(10000));
    Scrie("{1/LUNA@L/6502/03@U1}", Currency::DinBrut(20000));
    Scrie("{1/LUNA@L/5102/03@U2}", Currency::DinBrut(40000));
    Scrie("{1/LUNA@L/5102/04@U2}", Currency::DinBrut(80000));
    // Two units times two tables ending in /03 make 4 cells; the one never written, L/6502/03 of
    // U2, is counted too.
    EXPECT_EQ(Banca.Rezolva("1/luna@l/*/03@*", false).size(), 4u);
    EXPECT_EQ(Valoare("{1/LUNA@L/*/03@*}"), Currency::DinBrut(70000));
    // The dot means the current unit, here U1, so 10000 + 20000.
    EXPECT_EQ(Valoare("{1/LUNA@L/*/03@.}"), Currency::DinBrut(30000));
    EXPECT_EQ(Valoare("{1/LUNA@L/5102/*@U2}"), Currency::DinBrut(120000));
    // The total repeats what its lines hold: 10000 + 0 + 10000.
    EXPECT_EQ(Valoare("{?/LUNA@L/5102/03@U1}"),
              Currency::DinBrut(20000)); // lines 1, 2 and the total 3
    EXPECT_EQ(Banca.Rezolva("1/*@l/5102/03@u1", false).size(), 2u);
    // Without a current unit "." stands for every unit.
    Banca.UnitateImplicita = nullptr;
    EXPECT_EQ(Valoare("{1/LUNA@L/5102/03@.}"), Currency::DinBrut(50000));
    // A pattern that matches one slot gives that slot itself, writable.
    PCelula unul = Cell("{1/LUNA@L/65*/03@U1}");
    EXPECT_NE(dynamic_cast<TCelulaDateBazaImpDyn*>(unul.get()), nullptr);
}

TEST(PotrivesteCod, PatternRules) {
    struct Caz {
        const char* cod;
        const char* tipar;
        bool asteptat;
    };
    const Caz cazuri[] = {
        {"L/5102/03", "l/*/03", true},
        {"L/5102/03/1", "l/*/03", false},
        {"L/5102/03", "L*", false},
        {"L/5102/03", "L/*", false},
        {"L/5102/03", "L/*/*", true},
        {"10.01.01", "10.01.*", true},
        {"10.01.30", "10.01.*", true},
        {"10.01.30", "10.02.*", false},
        {"ABC", "a?c", true},
        {"ABCD", "a?c", true}, // the code may be longer
        {"AB", "a?c", false},
        {"anything", "*", true},
        {"L/5102/03", "l/5102/03", true},
        {"L/5102/03", "l/5102/04", false},
        {"L/5102/03/", "L/*/*", true},
        {" AB ", "a?", true},
    };
    for (const auto& c : cazuri) {
        EXPECT_EQ(PotrivesteCod(c.cod, c.tipar), c.asteptat) << c.cod << " ~ " << c.tipar;
    }
}

TEST_F(Referinte, GenerationOfAnExistingCodeChangesNothing) {
    // Generating a table marks the bank as modified, so the flag is cleared before checking that a
    // repeated code leaves it alone.
    Banca.SetModificat(false);
    TUnitate& u = Banca.ListaUnitati[0];
    GenTabDate(u, "L/5102/03", Sablon, "alt nume");
    EXPECT_FALSE(Banca.Modificat());
    EXPECT_EQ(u.ListaTabele.Count(), 3u);
    // Written in another case the code is not the stored one: the duplicate is refused.
    EXPECT_EROARE(GenTabDate(u, "l/5102/03", Sablon, ""),
                  "Unitatea include deja un tabel de date cu ID=L/5102/03");
    GenTabDate(u, "L/NOU", Sablon, "");
    EXPECT_TRUE(Banca.Modificat());
}

TEST_F(Referinte, LineColumnAndCrossFormulasInThatOrder) {
    TSablonTabelDate s;
    s.RecCol("A", "Coloana A");
    s.RecCol("B", "Coloana B");
    // The template's formulas name only what varies: a column formula is applied on each line, a
    // line formula in each column. The unit left empty in the cross reference below becomes the
    // table's own unit.
    s.RecCol("C", "Coloana C", "{A}-{B}");
    s.RecLinie("1", "Unu");
    s.RecLinie("2", "Doi");
    s.RecLinie("3", "Trei", "{1}+{2}");
    s.RecCrossRef("3", "B", "{1/A@X@}*10");
    TUnitate& u = Banca.ListaUnitati[0];
    GenTabDate(u, "X", s, "");
    Scrie("{1/A@X@U1}", Currency::DinBrut(30000));
    Scrie("{2/A@X@U1}", Currency::DinBrut(40000));
    Scrie("{1/B@X@U1}", Currency::DinBrut(10000));
    Scrie("{2/B@X@U1}", Currency::DinBrut(5000));
    EXPECT_EQ(Valoare("{3/A@X@U1}"), Currency::DinBrut(70000));          // line formula
    EXPECT_EQ(Valoare("{1/C@X@U1}"), Currency::DinBrut(20000));          // column formula
    // Here A is 70000 and B is 300000, giving -230000. The line formula would have added 20000 and
    // 35000 from column C, giving 55000.
    EXPECT_EQ(Valoare("{3/C@X@U1}"), Currency::DinBrut(70000 - 300000)); // column wins over line
    // Ten times the 30000 in 1/A; the line formula would have given 10000 + 5000 = 15000.
    EXPECT_EQ(Valoare("{3/B@X@U1}"), Currency::DinBrut(300000)); // cross reference wins over both
    const auto& linia3 = *u.ListaTabele.TabCuId("X")->ListaLinii.LiniaCuId("3");
    // The short {1}+{2} is stored with column, table and unit filled in. Celule follows the sorted
    // columns, so 0, 1 and 2 are A, B and C.
    EXPECT_EQ(linia3.Celule[0]->GetFormulaSursa(), "({1/A@X@U1} + {2/A@X@U1})");
    EXPECT_EQ(linia3.Celule[0]->Descriere(), "Suma: X.Trei");
    EXPECT_EQ(linia3.Celule[1]->Descriere(), "Trei::B");
    EXPECT_EQ(linia3.Celule[2]->Descriere(), "Suma: Coloana C");

    TSablonTabelDate rau;
    rau.RecCol("A", "A");
    rau.RecLinie("1", "Unu");
    // The template accepts a cross reference to a line it does not have; the error comes only when
    // a table is generated from it.
    rau.RecCrossRef("9", "A", "1");
    EXPECT_THROW(GenTabDate(u, "Y", rau, ""), Eroare);
}

// The formulas of a table are written for its unit: a unit code that no reference may hold fails
// them as the formula text itself fails to read.
TEST_F(Referinte, AUnitCodeNoReferenceMayHoldFailsTheTablesFormulas) {
    TSablonTabelDate s;
    s.RecCol("A", "Coloana A");
    s.RecLinie("1", "Unu");
    s.RecLinie("2", "Doi", "{1}*2");
    // The unit is accepted with the blank in its code. The failure comes later, when {1} is
    // written out as {1/A@X@U 3} and that text is read.
    TUnitate& u = AdaugaUnitate("U 3");
    EXPECT_EROARE(GenTabDate(u, "X", s, ""),
                  "Caracter necunoscut in textul de referinta: Text=\"({1/A@X@U 3} * 2)\", "
                  "caracter=\" \"");
}

TEST_F(Referinte, ASelfReferringLineFormulaFailsWhenRead) {
    TSablonTabelDate s;
    s.RecCol("A", "A");
    s.RecLinie("1", "Unu", "{1}+1");
    GenTabDate(Banca.ListaUnitati[0], "S", s, "");
    EXPECT_EROARE(Valoare("{1/A@S@U1}"), "Referinta circulara");
}

namespace {
class ConfiguratorDeTest : public TConfigurator {
public:
    explicit ConfiguratorDeTest(const TSablonTabelDate& s) : S(s) {}
    void GenereazaTabele(TBancaDeDate&, TUnitate& u) override { GenTabDate(u, "P", S, ""); }
    // Held by reference, so the template must outlive the configurator.
    const TSablonTabelDate& S;
};
} // namespace

TEST_F(Referinte, PrepTabAsksEveryConfiguratorForEveryUnit) {
    Banca.Configuratoare.Adauga(std::make_unique<ConfiguratorDeTest>(Sablon));
    Banca.PrepTab();
    Banca.PrepTab(); // tables that exist are left alone
    EXPECT_NE(Banca.ListaUnitati[0].ListaTabele.TabCuId("P"), nullptr);
    // The three tables of the fixture plus P; the second PrepTab added nothing.
    EXPECT_EQ(Banca.ListaUnitati[1].ListaTabele.Count(), 4u);
}

TEST_F(Referinte, KeyedConfigurationFindsOrAppends) {
    TListaConfiguratieGUID& l = Banca.ListaUnitati[0].ListaConfig;
    l.ByGUID("k").Config.push_back("02/51.02.01");
    // The second lookup returns the same entry, with the item just added still in it.
    EXPECT_EQ(l.ByGUID("k").Config.size(), 1u);
    EXPECT_TRUE(l.ByGUID("K").Config.empty()); // keys are case-sensitive
    EXPECT_EQ(l.Elemente.size(), 2u);
}
