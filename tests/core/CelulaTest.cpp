/*
 * Exercises formula cells over one small generated table: reading, writing, operators, error
 * messages and breakdown into displayable elements. References such as {1/AN@t@.} lead to a slot
 * of a row, and a slot can hold a plain stored value or another formula, so a write or a newly
 * installed cell is seen by the formulas that read it. Slots can therefore form cycles, which the
 * cells detect through the CalculezAcum flags of the rows. Amounts are compared in raw form, where
 * 10000 stands for 1.
 */
#include "BancaDeTest.h"

#include "engine/ListaReferinta.h"

using namespace dds;
using dds::test::BancaDeTest;

namespace {

class Celule : public BancaDeTest {
protected:
    // The default unit is what the dot in a reference resolves to. The modified flag is cleared
    // last, because building the table may set it and the tests want to see only their own writes.
    Celule() {
        TUnitate& u = AdaugaUnitate("U1");
        Banca.UnitateImplicita = &u;
        GenTabDate(u, "T", Sablon, "Tabelul T");
        Banca.SetModificat(false);
    }
    // Looks the row up anew through the bank on each call. The row code must exist, since the
    // results are dereferenced unchecked.
    TLinieDate& Linie(const std::string& cod) {
        return *Banca.ListaUnitati[0].ListaTabele.TabCuId("T")->ListaLinii.LiniaCuId(cod);
    }
};

} // namespace

TEST_F(Celule, StoredCellWritesTheRowAndSetsTheModifiedFlag) {
    PCelula c = Cell("{1/LUNA@t@.}");
    EXPECT_TRUE(c->ReferintaReala());
    EXPECT_FALSE(c->IsReadOnly());
    c->SetValue(Currency::DinBrut(123456));
    EXPECT_TRUE(Banca.Modificat());
    EXPECT_EQ(Linie("1").Valori[1], Currency::DinBrut(123456)); // LUNA sorts after AN
    // Row 3 reads the other rows, so with row 2 still at zero it shows the amount just written to
    // row 1.
    EXPECT_EQ(Valoare("{3/LUNA@t@.}"), Currency::DinBrut(123456));
    EXPECT_EQ(c->Id(), "1/LUNA@T:/U1");
    EXPECT_EQ(c->Descriere(), "Tabelul T, linia 1, coloana Plati in luna");
}

TEST_F(Celule, CycleThroughASlotFailsAndLeavesNoFlagSet) {
    TLinieDate& unu = Linie("1");
    // The new cell of row 1 reads the very slot it is installed in. Row 3 reads row 1, so the
    // cycle is met from outside as well.
    unu.Celule[1] = Cell("{1/LUNA@t@.}+{2/LUNA@t@.}");
    Linie("2").Celule[1]->SetValue(Currency::DinBrut(50000));
    EXPECT_EROARE(Valoare("{3/LUNA@t@.}"), "Referinta circulara");
    // The error leaves the calculation halfway by exception. A flag left set would make later
    // reads of that slot look circular.
    for (const auto& linie : Banca.ListaUnitati[0].ListaTabele.TabCuId("T")->ListaLinii) {
        for (unsigned char f : linie->CalculezAcum) {
            EXPECT_EQ(f, 0) << linie->CodLinie;
        }
    }
    EXPECT_EQ(Valoare("{2/LUNA@t@.}"), Currency::DinBrut(50000));
    // A self-referring cell can still be broken down: Extrage reads no values.
    TListaReferinta lista;
    Cell("{1/LUNA@t@.}")->Extrage(lista, 0, 4);
    EXPECT_GT(lista.Count(), 0u);
}

// The total is compiled once and never rebuilt, so it must look into the slots at each read. It
// gives 1*2 = 2 at first, then (1+7)*2 = 16 once row 2 holds the constant 7.
TEST_F(Celule, InstallingACellInASlotChangesEveryFormulaThatReadsIt) {
    PCelula total = Cell("{3/AN@t@.}*2");
    Linie("1").Celule[0]->SetValue(Currency::DinBrut(10000));
    EXPECT_EQ(total->GetValue(), Currency::DinBrut(20000));
    Linie("2").Celule[0] = Cell("7");
    EXPECT_EQ(total->GetValue(), Currency::DinBrut(160000));
}

TEST_F(Celule, TwoOperandOperators) {
    struct Caz {
        const char* formula;
        Currency asteptat;
    };
    // The % operator gives the whole quotient, as div does: 7 % 2 is 3. The result of mod takes
    // the sign of the dividend. Products round halves to the even neighbour: 0.5 ten-thousandths
    // become 0 and 1.5 become 2.
    const Caz cazuri[] = {
        {"7/2", Currency::DinBrut(35000)},         {"7 div 2", Currency::DinBrut(30000)},
        {"7 % 2", Currency::DinBrut(30000)},       {"(79/10) div 2", Currency::DinBrut(30000)},
        {"-7 mod 2", Currency::DinBrut(-10000)},   {"(0-7) mod 2", Currency::DinBrut(-10000)},
        {"(1/10000)*(1/2)", Currency::DinBrut(0)}, {"(3/10000)*(1/2)", Currency::DinBrut(2)},
        {"2*3", Currency::DinBrut(60000)},         {"1/3", Currency::DinBrut(3333)},
        {"7 mod 2", Currency::DinBrut(10000)},
    };
    for (const auto& c : cazuri) {
        EXPECT_EQ(Valoare(c.formula), c.asteptat) << c.formula;
    }
    // The divisor 1/2 is not zero, but div works with whole numbers and cuts it to 0.
    for (const char* f : {"1/0", "1 div (1/2)", "5 mod 0", "5 % 0"}) {
        EXPECT_THROW(Valoare(f), EroareImpartireLaZero) << f;
    }
    // Built by hand to get an operator no case above uses. The constructor accepts it; the error
    // comes only when the value is read.
    TCellDataBi necunoscut(std::make_shared<TCellDataConst>(1), std::make_shared<TCellDataConst>(2),
                           "^", "");
    EXPECT_EROARE(necunoscut.GetValue(), "Nu cunosc operatorul ^");
}

TEST_F(Celule, UnaryMinusWritesThroughNegated) {
    PCelula minus = Cell("-{1/AN@t@.}");
    EXPECT_FALSE(minus->IsReadOnly());
    // Writing 5 to the negated cell stores -5 in the slot, so that reading the cell gives 5 again.
    minus->SetValue(Currency::DinBrut(50000));
    EXPECT_EQ(Linie("1").Valori[0], Currency::DinBrut(-50000));
    PCelula peConstanta = Cell("-5");
    EXPECT_TRUE(peConstanta->IsReadOnly());
    // A write to this read-only cell is ignored without an error, unlike a write to a text
    // constant, which throws.
    peConstanta->SetValue(Currency::DinBrut(1));
    EXPECT_EQ(peConstanta->GetValue(), Currency::DinBrut(-50000));
    EXPECT_EQ(Valoare("not 5"), Currency::DinBrut(50000));
}

TEST_F(Celule, ListCellIsWritableOnlyWithOneMember) {
    // LU* matches LUNA alone, so a write has one clear target. The * below matches both AN and
    // LUNA, and an amount could not be divided between them.
    PCelula unul = Cell("{1/LU*@t@.}");
    EXPECT_FALSE(unul->IsReadOnly());
    unul->SetValue(Currency::DinBrut(30000));
    EXPECT_EQ(Linie("1").Valori[1], Currency::DinBrut(30000));
    PCelula doi = Cell("{1/*@t@.}");
    ASSERT_NE(dynamic_cast<TListaCeluleDateBazaImp*>(doi.get()), nullptr);
    EXPECT_TRUE(doi->IsReadOnly());
    doi->SetValue(Currency::DinBrut(99999));
    // Still 0 + 3, the sum of both columns: the write of 99999 changed nothing.
    EXPECT_EQ(doi->GetValue(), Currency::DinBrut(30000));
    EXPECT_EQ(doi->Id(), "!!exp");
    EXPECT_EQ(doi->Descriere(), "");
}

TEST_F(Celule, ConversionMessagesOfEveryKind) {
    struct Caz {
        PCelula celula;
        const char* text;
        const char* adevar;
    };
    // The wording and capitals differ between kinds of cell, so the texts are compared exactly.
    // The first case takes the cell straight from its slot, the second goes through a reference to
    // it.
    const Caz cazuri[] = {
        {Linie("1").Celule[0], "Nu pot converti Currency la string",
         "Nu pot converti Currency la Boolean"},
        {Cell("{1/AN@t@.}"), "Nu pot converti de la currency la string",
         "Nu pot converti de la currency la boolean"},
        {Cell("5"), "Nu pot converti de la currency la string",
         "Nu pot converti de la currency la boolean"},
        {Cell("-5"), "Nu pot converti de la currency la string",
         "Nu pot converti de la currency la boolean"},
        {Cell("5*2"), "Nu pot converti de la currency la string",
         "Nu pot converti de la currency la boolean"},
        {Cell("5+2"), "Nu pot converti currency la string", "Nu pot converti currency la boolean"},
    };
    for (const auto& c : cazuri) {
        EXPECT_EROARE(c.celula->GetStringValue(), c.text);
        EXPECT_EROARE(c.celula->GetBooleanValue(), c.adevar);
    }
    PCelula text = Cell("'abc'");
    EXPECT_EQ(text->TipDeDate(), TTipDeDateCelula::tdcString);
    EXPECT_EQ(text->GetStringValue(), "abc");
    EXPECT_EROARE(text->GetValue(), "Nu stiu converti string la currency");
    EXPECT_EROARE(text->GetBooleanValue(), "Nu stiu converti string la boolean");
    EXPECT_EROARE(text->SetValue(Currency::DinBrut(1)), "Constantele sunt read-only");
    EXPECT_EQ(text->Id(), "!!expr");
}

TEST_F(Celule, BreakdownOfAProductReducesToOneSeries) {
    PCelula produs = Cell("{1/AN@t@.}*{2/AN@t@.}");
    TListaReferinta lista;
    produs->Extrage(lista, 0, 2);
    ASSERT_EQ(lista.Count(), 1u);
    // Casting a pointer gives null for a wrong type, where casting a reference would throw.
    EXPECT_NE(dynamic_cast<TOperatiuneBinara*>(&lista[0]), nullptr);
    lista.Redu();
    ASSERT_EQ(lista.Count(), 1u);
    // Fetched again after Redu, which replaces the operation in the list by the series.
    auto* serie = dynamic_cast<TSerieSuma*>(&lista[0]);
    ASSERT_NE(serie, nullptr);
    ASSERT_EQ(serie->Count(), 2u);
    EXPECT_EQ(serie->Lista[0]->SemnSuma, "+");
    EXPECT_EQ(serie->Lista[0]->Celula->Descriere(), "Tabelul T, linia 1, coloana Program anual");
    EXPECT_EQ(serie->Lista[1]->SemnSuma, "-");
    EXPECT_EQ(serie->Lista[1]->Celula->Descriere(), "Tabelul T, linia 2, coloana Program anual");
}

TEST_F(Celule, BreakdownWithTextOperandsIsWrittenOutInParentheses) {
    // A product of a sum (several elements) and a constant cannot become one operation.
    PCelula f = Cell("({1/AN@t@.}+{2/AN@t@.})*3");
    TListaReferinta lista;
    f->Extrage(lista, 0, 3);
    lista.Redu();
    std::vector<std::string> texte;
    // Flattens the list to text: signs and constants appear as written, cells as their sign and
    // the word cell. SemnSuma already ends in a space here, hence "+ cell".
    for (const auto& e : lista.Elemente) {
        if (auto* s = dynamic_cast<TSemnGrafic*>(e.get())) {
            texte.push_back(s->Semn);
        } else if (auto* p = dynamic_cast<TPointerCelula*>(e.get())) {
            texte.push_back(p->SemnSuma + "cell");
        }
    }
    EXPECT_EQ(texte, (std::vector<std::string>{"(", "+ cell", "+ cell", "*", "3", ")"}));

    // A unary operation over an operation: the inner operation is kept and later reduced.
    TListaReferinta l2;
    Cell("-({1/AN@t@.}*{2/AN@t@.})")->Extrage(l2, 0, 3);
    ASSERT_EQ(l2.Count(), 2u);
    l2.Redu();
    EXPECT_NE(dynamic_cast<TSerieSuma*>(&l2[1]), nullptr);
}

TEST_F(Celule, SumBreakdownAndDescription) {
    PCelula s = CompileazaFormula(Banca, "{1/AN@t@.}-{2/AN@t@.}", "  Total ", false);
    // The description is added to "Suma: " with its two leading spaces, which makes three in the
    // middle, and only the trailing space goes.
    EXPECT_EQ(s->Descriere(), "Suma:   Total"); // only the ends are trimmed
    EXPECT_EQ(s->GetFormulaSursa(), "{1/AN@t@.}-{2/AN@t@.}");
    TListaReferinta lista;
    s->Extrage(lista, 5, 2);
    ASSERT_EQ(lista.Count(), 2u);
    EXPECT_EQ(static_cast<TPointerCelula&>(lista[0]).SemnSuma, "+ ");
    EXPECT_EQ(static_cast<TPointerCelula&>(lista[1]).SemnSuma, "- ");
}

TEST_F(Celule, ASlotThatLeadsBackToItselfIsAReadOnlyCellWithoutDescription) {
    // Two slots whose cells are references to each other, and one that refers to itself.
    Linie("1").Celule[0] = Cell("{2/AN@t@.}");
    Linie("2").Celule[0] = Cell("{1/AN@t@.}");
    Linie("3").Celule[1] = Cell("{3/LUNA@t@.}");
    // The first reference enters the cycle of two slots, the second the slot that refers to
    // itself. None of the calls on them may recurse without end.
    for (const char* ref : {"{1/AN@t@.}", "{3/LUNA@t@.}"}) {
        PCelula c = Cell(ref);
        EXPECT_TRUE(c->IsReadOnly()) << ref;
        EXPECT_FALSE(c->ReferintaReala()) << ref;
        EXPECT_EQ(c->Id(), "!!exp") << ref;
        EXPECT_EQ(c->Descriere(), "") << ref;
        c->SetValue(Currency::DinBrut(10000));
        EXPECT_EROARE(c->GetValue(), "Referinta circulara");
    }
    // The ignored writes must have left the amounts at zero, and the failed reads must have
    // cleared their flags in all rows.
    for (const auto& linie : Banca.ListaUnitati[0].ListaTabele.TabCuId("T")->ListaLinii) {
        EXPECT_EQ(linie->Valori,
                  (std::vector<Currency>{Currency::DinBrut(0), Currency::DinBrut(0)}))
            << linie->CodLinie;
        EXPECT_EQ(linie->CalculezAcum, (std::vector<unsigned char>{0, 0})) << linie->CodLinie;
    }
}
