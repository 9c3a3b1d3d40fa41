/*
 * Checks a table screen from loading to display, editing and unlinking. A test fills a TTabelGUI
 * definition, LoadDoc turns its formulas into cells bound to table T of the bank, and the screen
 * reads those cells afresh when it displays them. Writes made through the screen reach the bank
 * and refresh the whole-number state, while Scrie changes the bank without telling the screen.
 * Derived fixtures add lines that refer to other lines through in_doc, and header data of the
 * unit. Some formula errors stop the load, others appear only when the cell is read.
 */
#include "BancaDeTest.h"

#include "ecran/EcranTabel.h"
#include "engine/ListaReferinta.h"

#include <filesystem>
#include <fstream>

#include <unistd.h>

using namespace dds;
using dds::test::BancaDeTest;
using dds::test::Brut;
using dds::test::U;

namespace {

class EcranTabelTest : public BancaDeTest {
protected:
    EcranTabelTest() {
        TUnitate& u = AdaugaUnitate("U1");
        GenTabDate(u, "T", Sablon, "");
        Banca.UnitateImplicita = &u;
    }

    // Columns "Denumire" (text), "Luna" (amount), "Bifa" (check); three lines over table T:
    // 0: input amount, computed check; 1: input amount, input check; 2: computed amount.
    void DefinitieStandard() {
        Def.AdaugaColoana("Denumire", 200, TTipDeDateGui::tgText, "Plati");
        Def.AdaugaColoana("Luna", 90, TTipDeDateGui::tgCifre, "Plati", "Grup|Luna");
        Def.AdaugaColoana("Bifa", 40, TTipDeDateGui::tgIntegerBoolean);
        Linie("10.01.01", "Salarii", "{1/LUNA@T@.}", "{1/AN@T@.}+{2/AN@T@.}");
        Linie("10.01.02", "Sporuri", "{2/LUNA@T@.}", "{2/AN@T@.}");
        // The amount is computed from the same two stored cells that the lines above edit, so a
        // write there shows up here. The check is the constant 0 and can never be edited.
        Linie("Total 10", "Total", "{1/LUNA@T@.}+{2/LUNA@T@.}", "0");
    }

    // The code is not shown in a column of its own here, so the amount is column 1 and the check
    // column 2. Lines have to be added before Incarca.
    void Linie(const std::string& cod, const std::string& text, const std::string& suma,
               const std::string& bifa) {
        TLinieTabelGui& l = Def.AdaugaLinie();
        l.CodLinie = cod;
        l.Valori = {text, suma, bifa};
    }

    void Incarca() { Ecran.LoadDoc(Def, std::make_unique<TDXBLink>(), Banca); }

    void Scrie(const std::string& ref, Currency v) { Cell(ref)->SetValue(v); }

    // Text and Suma also check the kind of the value: std::get throws std::bad_variant_access when
    // the column shows the other one. Text serves text and check columns, Suma serves amounts.
    std::string Text(int linie, int col) {
        return std::get<std::string>(Ecran.ValoareAfisata(linie, col));
    }
    Currency Suma(int linie, int col) {
        return std::get<Currency>(Ecran.ValoareAfisata(linie, col));
    }

    TTabelGUI Def;
    TEcranTabel Ecran;
};

TEST_F(EcranTabelTest, LoadBuildsColumnsLinesAndBoundCells) {
    DefinitieStandard();
    Def.DeltaInaltimeHeader = 12;
    Scrie("{1/LUNA@T@.}", Brut(100 * U));
    Scrie("{2/LUNA@T@.}", Brut(23 * U));
    Incarca();

    ASSERT_EQ(Ecran.NumarColoane(), 3);
    ASSERT_EQ(Ecran.NumarLinii(), 3);
    EXPECT_EQ(Ecran.Pagina().HeaderHeight, 60);
    EXPECT_EQ(Ecran.Pagina().NrColoaneFixe, 0);

    const TColoanaEcran& suma = Ecran.Coloana(1);
    EXPECT_EQ(suma.NumeColoana, "Luna");
    EXPECT_EQ(suma.Umbrela1, "Plati");
    EXPECT_EQ(suma.Umbrela2, "Grup|Luna");
    EXPECT_EQ(suma.Latime, 90);
    EXPECT_EQ(suma.Tip, TTipColoanaEcran::tcSuma);
    EXPECT_EQ(suma.Aliniere, TAliniere::alDreapta);
    EXPECT_EQ(Ecran.Coloana(0).Tip, TTipColoanaEcran::tcText);
    EXPECT_EQ(Ecran.Coloana(0).Aliniere, TAliniere::alStanga);
    EXPECT_EQ(Ecran.Coloana(2).Tip, TTipColoanaEcran::tcBifa);
    EXPECT_EQ(Ecran.Coloana(2).Aliniere, TAliniere::alCentru);

    // Codes are compared in a reduced form, without dots and spaces and in capitals: "10.01.01"
    // becomes "100101" and "Total 10" becomes "TOTAL10".
    EXPECT_EQ(Ecran.CodLinie(0), "100101");
    EXPECT_EQ(Ecran.CodLinie(2), "TOTAL10");
    EXPECT_EQ(Ecran.Linie(1).ValoriText, (std::vector<std::string>{"Sporuri", "", "!"}));
    // A text column has no cell at all, so a caller has to test the pointer before using it.
    EXPECT_EQ(Ecran.CelulaLegata(1, 0), nullptr);
    // The formula comes back as it was written in the definition; for a text column that is simply
    // its text.
    EXPECT_EQ(Ecran.FormulaCelula(2, 1), "{1/LUNA@T@.}+{2/LUNA@T@.}");
    EXPECT_EQ(Ecran.FormulaCelula(2, 0), "Total");

    // Display names: line code, column and position for amounts; line code and column for checks.
    EXPECT_EQ(Ecran.CelulaLegata(2, 1)->Descriere(), "Suma: Total 10::Luna (2x1)");
    EXPECT_EQ(Ecran.CelulaLegata(0, 2)->Descriere(), "Suma: 10.01.01::Bifa");

    EXPECT_EQ(Text(0, 0), "Salarii");
    EXPECT_EQ(Suma(0, 1), Brut(100 * U));
    // 100 + 23 = 123; after the write below the same cell gives 100 + 7 = 107 without a reload.
    EXPECT_EQ(Suma(2, 1), Brut(123 * U));
    Scrie("{2/LUNA@T@.}", Brut(7 * U)); // computed cells recompute on every read
    EXPECT_EQ(Suma(2, 1), Brut(107 * U));

    // A cell can be edited when its formula is a single stored cell. A sum cannot, even in a check
    // column, and neither can a text.
    EXPECT_TRUE(Ecran.PoateEdita(0, 1));
    EXPECT_FALSE(Ecran.PoateEdita(2, 1));
    EXPECT_FALSE(Ecran.PoateEdita(0, 0));
    EXPECT_FALSE(Ecran.PoateEdita(0, 2));
    EXPECT_TRUE(Ecran.PoateEdita(1, 2));
}

TEST_F(EcranTabelTest, LinkListsTheFourFunctionsInOrder) {
    DefinitieStandard();
    Incarca();
    const TListaFunctiiDisponibile& f = Ecran.Link()->ListaFunctii;
    // Stops the test on a wrong count, since the loop below indexes four entries.
    ASSERT_EQ(f.Count(), 4u);
    const std::pair<const char*, const char*> asteptat[] = {
        {"data_reff",
         "Acces direct la motorul de date din interiorul programului de dare de seama; Parametrul "
         "trebuie sa fie o expresie utilizabila intern in DDS."},
        {"ln_cod", "Exemplu de apel:\n\rcod(\"10.01.01\", 2)\n\rRaspunsul va fi citit din coloana "
                   "2, linia cu codul \"10.01.01\"; Pentru o lista cu codurile disponibile vezi "
                   "\"Lista cu codurile disponibile pentru tabelul curent\""},
        {"ln_xcod",
         "Exemplu de apel:\n\rxcod(1, \"10.01.01\", 2)\n\rCaut prima linie care are "
         "scris \"10.01.01\" in coloana \"1\". Rezultatul va fi citit din coloana \"2\""},
        {"zero", "Rezultatul este intotdeauna 0 (zero)"},
    };
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(f[i].Id, asteptat[i].first);
        EXPECT_EQ(f[i].Descriere, asteptat[i].second);
    }
}

// Every load, whether it ends normally or by an error, leaves "in_doc" reserved to formulas
// compiled outside the screen's own lines.
TEST_F(EcranTabelTest, FailedLoadsStopWithTheirMessageAndLeaveInDocReservedOutside) {
    // One way of loading: pregateste changes a definition that is valid until then, and mesaj is
    // the error expected from LoadDoc.
    struct Caz {
        const char* nume;
        std::function<void(TTabelGUI&)> pregateste;
        const char* mesaj; // nullptr: the load succeeds
    };
    const Caz cazuri[] = {
        {"ok", [](TTabelGUI&) {}, nullptr},
        {"a fourth column kind",
         [](TTabelGUI& d) {
             // The cast makes a value outside the three column kinds used elsewhere here, which
             // LoadDoc must refuse instead of treating it as one of them.
             d.AdaugaColoana("Alta", 10, static_cast<TTipDeDateGui>(3));
             d.AdaugaLinie();
         },
         "Tip de date necunoscut"},
        {"a missing line",
         [](TTabelGUI& d) {
             auto& l = d.AdaugaLinie();
             l.CodLinie = "X";
             // A stored cell that does not exist is found while loading. An unknown code inside
             // in_doc is different: it is reported only when the cell is read.
             l.Valori = {"x", "{9/LUNA@T@.}", "0"};
         },
         "Nu exista linia 9"},
        {"in_doc with one argument",
         [](TTabelGUI& d) {
             auto& l = d.AdaugaLinie();
             l.CodLinie = "X";
             // The number of arguments is checked at load too, before anything reads the cell.
             l.Valori = {"x", "0", "in_doc('A')"};
         },
         "Functia \"in_doc\" cere 2 parametri, dar formula ii da 1"},
    };
    for (const Caz& caz : cazuri) {
        SCOPED_TRACE(caz.nume);
        TTabelGUI def;
        def.AdaugaColoana("Denumire", 200, TTipDeDateGui::tgText);
        def.AdaugaColoana("Luna", 90, TTipDeDateGui::tgCifre);
        def.AdaugaColoana("Bifa", 40, TTipDeDateGui::tgIntegerBoolean);
        auto& l = def.AdaugaLinie();
        l.CodLinie = "A";
        // Line A already uses in_doc correctly, so an error can come only from what pregateste
        // adds. Its amount refers to its own check column, which is another cell and therefore no
        // recursion.
        l.Valori = {"a", "in_doc('A', 2)", "{1/AN@T@.}"};
        caz.pregateste(def);
        // Each case gets a new screen, so nothing left by a failed load reaches the next one.
        TEcranTabel ecran;
        if (caz.mesaj) {
            EXPECT_EROARE(ecran.LoadDoc(def, std::make_unique<TDXBLink>(), Banca), caz.mesaj);
        } else {
            ecran.LoadDoc(def, std::make_unique<TDXBLink>(), Banca);
        }
        // Cell compiles the formula outside any document. It must be refused after a failed load
        // as well, otherwise an error would leave in_doc open to every later formula.
        EXPECT_EROARE(Cell("in_doc(1,2)"),
                      "Funcia \"in_doc\" este rezervata pentru utilizare in interiorul "
                      "documentelor!");
    }
}

TEST_F(EcranTabelTest, WholeAmountsShowWithoutDecimalsUntilOneHasDecimals) {
    DefinitieStandard();
    Scrie("{1/LUNA@T@.}", Brut(12345 * U));
    int salvari = 0;
    // The handler is set before the load, and the count is 1 after the first write, so loading
    // itself does not call it.
    Ecran.OnActiveSave = [&] {
        ++salvari;
    };
    Incarca();

    EXPECT_TRUE(Ecran.NuAmZecimale());
    EXPECT_EQ(Ecran.TextSuma(Brut(12345 * U)), "12.345");
    EXPECT_EQ(Ecran.TextSuma(Brut(-3 * U)), "-3");

    Ecran.ScrieValoare(1, 1, Brut(U / 2)); // 0,50 typed anywhere
    EXPECT_EQ(salvari, 1);
    EXPECT_EQ(Valoare("{2/LUNA@T@.}"), Brut(U / 2));
    EXPECT_FALSE(Ecran.NuAmZecimale());
    EXPECT_EQ(Ecran.TextSuma(Brut(12345 * U)), "12.345,00");

    // The state works in both directions: once the last fraction is gone from the table, amounts
    // drop their decimals again.
    Ecran.ScrieValoare(1, 1, Brut(2 * U));
    EXPECT_TRUE(Ecran.NuAmZecimale());
    EXPECT_EQ(Ecran.TextSuma(Brut(2 * U)), "2");

    // Writing a text column stores nothing and is not counted, but the state is recomputed.
    Scrie("{1/LUNA@T@.}", Brut(1));
    Ecran.ScrieValoare(0, 0, Brut(5 * U));
    EXPECT_EQ(salvari, 2);
    EXPECT_FALSE(Ecran.NuAmZecimale());
}

TEST_F(EcranTabelTest, DisplayingAnAmountWithDecimalsEndsTheWholeNumberDisplay) {
    DefinitieStandard();
    Incarca();
    ASSERT_TRUE(Ecran.NuAmZecimale());
    // TextSuma does more than format: an amount with decimals switches the state for the calls
    // after it. That is why 7 is then written "7,00", although no cell has changed, and why the
    // order of these calls matters.
    EXPECT_EQ(Ecran.TextSuma(Brut(-U / 2)), "-0,50");
    EXPECT_FALSE(Ecran.NuAmZecimale());
    EXPECT_EQ(Ecran.TextSuma(Brut(7 * U)), "7,00");
}

TEST_F(EcranTabelTest, CheckCellsToggleOnlyWhenWritable) {
    DefinitieStandard();
    Incarca();
    EXPECT_EQ(Text(1, 2), " ");
    EXPECT_EQ(Text(0, 2), " ");

    // The computed check of line 0 ignores clicks.
    EXPECT_FALSE(Ecran.ComutaBifa(0, 2));
    EXPECT_FALSE(Ecran.PoateEditaUtilizator(0, 2));
    EXPECT_EQ(Text(0, 2), " ");

    // The input check of line 1 flips; no editor opens. Its computed neighbour follows it.
    EXPECT_FALSE(Ecran.PoateEditaUtilizator(1, 2));
    EXPECT_EQ(Text(1, 2), "X");
    EXPECT_EQ(Valoare("{2/AN@T@.}"), Brut(U));
    EXPECT_EQ(Text(0, 2), "X");
    EXPECT_TRUE(Ecran.ComutaBifa(1, 2));
    EXPECT_EQ(Text(1, 2), " ");

    // Any value other than 0 becomes 0.
    Scrie("{2/AN@T@.}", Brut(-5 * U));
    EXPECT_EQ(Text(1, 2), "X");
    // The toggle does not negate the number; -5 counts as checked, so one click clears it to 0
    // rather than giving 5.
    EXPECT_TRUE(Ecran.ComutaBifa(1, 2));
    EXPECT_EQ(Valoare("{2/AN@T@.}"), Brut(0));

    // Amount cells are not toggled; they open the editor when writable.
    EXPECT_FALSE(Ecran.ComutaBifa(0, 1));
    EXPECT_TRUE(Ecran.PoateEditaUtilizator(0, 1));
    EXPECT_FALSE(Ecran.PoateEditaUtilizator(2, 1));
}

TEST_F(EcranTabelTest, CellsThatCannotBeReadShowMarkers) {
    DefinitieStandard();
    Linie("E1", "impartire", "1/0", "1/0");
    // A text in an amount or check column compiles but cannot be read as a number, so it ends in
    // the same markers as the division by zero.
    Linie("E2", "text", "'abc'", "'abc'");
    Incarca(); // failing reads do not stop the load
    // Cells that fail to read are left out of the search for decimals and do not end the
    // whole-number display.
    EXPECT_TRUE(Ecran.NuAmZecimale());
    for (int l : {3, 4}) {
        EXPECT_EQ(Suma(l, 1), Brut(-1234 * U));
        EXPECT_EQ(Text(l, 2), "?");
    }
    EXPECT_EQ(Ecran.TextSuma(Suma(3, 1)), "-1.234");
}

TEST_F(EcranTabelTest, FormatColoursReadOnlyAndNegativeCells) {
    DefinitieStandard();
    Linie("E", "impartire", "1/0", "0");
    Incarca();
    Scrie("{1/LUNA@T@.}", Brut(5 * U));
    Scrie("{2/LUNA@T@.}", Brut(-9 * U));
    struct Caz {
        int linie, col;
        std::uint32_t fundal, asteptat;
        bool rosu;
    };
    const Caz cazuri[] = {
        {0, 1, 0x00FFFFFF, 0x00FFFFFF, false}, // positive input
        {1, 1, 0x00FFFFFF, 0x00EBEBFF, true},  // negative input: green and blue lowered by 20
        {1, 1, 0x00100A05, 0x00000005, true},  // not below 0
        {2, 1, 0x00FFFFFF, 0x00C8E6F3, true},  // negative computed: read-only colour, lowered
        {0, 0, 0x00FFFFFF, 0x00DCFAF3, false}, // text cells are never editable
        {2, 2, 0x00FFFFFF, 0x00DCFAF3, false}, // constant check
        {3, 1, 0x00FFFFFF, 0x00C8E6F3, true},  // unreadable: shown as -1234
    };
    for (const Caz& c : cazuri) {
        SCOPED_TRACE(testing::Message() << c.linie << "x" << c.col);
        const TFormatCelula f = Ecran.FormatCelula(c.linie, c.col, c.fundal);
        EXPECT_EQ(f.Fundal, c.asteptat);
        EXPECT_EQ(f.FontRosu, c.rosu);
        // Bold goes together with the red font, so one expected flag covers both.
        EXPECT_EQ(f.Aldin, c.rosu);
    }
}

// Adds lines that refer to others by code, one for each outcome of a reference. The constructor
// already loads the screen, so these tests must not call Incarca, and lines added later would not
// be seen.
class EcranTabelReferinte : public EcranTabelTest {
protected:
    EcranTabelReferinte() {
        DefinitieStandard();
        Linie("A", "baza", "{1/LUNA@T@.}", "0");
        Linie("B", "plus unu", "in_doc('A', 1)+1", "0");
        Linie("C", "lipsa", "in_doc('ZZ', 1)", "0");
        // The line refers to its own amount. Loading accepts this, because references are followed
        // only when the cell is read.
        Linie("D", "eu insumi", "-in_doc('D', 1)", "0");
        // "x" and "X" reduce to the same code, so the two lines are duplicates and a reference
        // takes the later one, 7 rather than 5.
        Linie("x", "primul X", "5", "0");
        Linie("X", "ultimul X", "7", "0");
        Linie("E", "ultimul X", "in_doc('X', 1)", "in_doc('B', 1)");
        Linie("F", "text", "in_doc('A', 0)", "0");
        Scrie("{1/LUNA@T@.}", Brut(10 * U));
        Incarca();
    }
    // Expects the code in its reduced form. It returns -1 for an unknown code, which is no valid
    // line number, so the tests pass only codes that exist.
    int Rand(const std::string& cod) {
        int gasit = -1; // the last one, as a line reference finds it
        for (int i = 0; i < Ecran.NumarLinii(); ++i) {
            if (Ecran.CodLinie(i) == cod) {
                gasit = i;
            }
        }
        return gasit;
    }
    PCelula Celula(const std::string& cod, int col = 1) {
        return Ecran.CelulaLegata(Rand(cod), col);
    }
    // Called after reads that failed: a CalculezAcum flag must be cleared when an error leaves the
    // calculation, not only when it ends normally.
    void FaraSteaguri() {
        for (int i = 0; i < Ecran.NumarLinii(); ++i) {
            for (bool f : Ecran.Linie(i).CalculezAcum) {
                EXPECT_FALSE(f) << Ecran.CodLinie(i);
            }
        }
    }
};

TEST_F(EcranTabelReferinte, ReadsTheLastLineWithTheCode) {
    EXPECT_EQ(Suma(Rand("B"), 1), Brut(11 * U));
    EXPECT_EQ(Suma(Rand("E"), 1), Brut(7 * U));
    EXPECT_EQ(Text(Rand("E"), 2), "X");
    Scrie("{1/LUNA@T@.}", Brut(20 * U));
    EXPECT_EQ(Suma(Rand("B"), 1), Brut(21 * U));
}

TEST_F(EcranTabelReferinte, MissingCodeAndSelfReferenceFailWhenRead) {
    // GetValue passes the error on, while the screen turns the same failure into the marker -1234,
    // as the next check shows.
    EXPECT_EROARE(Celula("C")->GetValue(), "NU gasesc linia cu codul ZZ");
    EXPECT_EQ(Suma(Rand("C"), 1), Brut(-1234 * U));

    EXPECT_EROARE(Celula("D")->GetValue(), "Apel recursiv linia D");
    EXPECT_EQ(Suma(Rand("D"), 1), Brut(-1234 * U));
    FaraSteaguri();
    // The failed reads must not disturb other lines: B still gives 10 + 1 = 11.
    EXPECT_EQ(Suma(Rand("B"), 1), Brut(11 * U));

    // A column without a bound cell has nothing to read.
    EXPECT_EROARE(Celula("F")->GetValue(), "Linia A nu are o valoare in coloana 0");
    FaraSteaguri();
}

TEST_F(EcranTabelReferinte, ReferenceCellBehaviour) {
    const PCelula e = Celula("E");
    // The formula of E is a bare in_doc, so the cell is the reference itself. In line B the
    // reference sits inside a sum.
    auto* ref = dynamic_cast<TReferintaLinieTabel*>(e.get());
    ASSERT_NE(ref, nullptr);
    EXPECT_EQ(ref->cod_linie, "X");
    EXPECT_EQ(ref->idx_coloana, 1);
    EXPECT_EQ(e->TipDeDate(), TTipDeDateCelula::tdcCurrency);
    EXPECT_EQ(e->Id(), "!!expr");
    EXPECT_EQ(e->Descriere(), "");
    EXPECT_FALSE(e->ReferintaReala());
    EXPECT_EQ(e->GetFormulaSursa(), "in_doc('X', 1)");
    EXPECT_EROARE(e->GetStringValue(), "Nu stiu converti currency la string");
    EXPECT_EROARE(e->GetBooleanValue(), "Nu stiu converti currency la boolean");

    // Never read-only, but a write reaches nothing.
    EXPECT_TRUE(Ecran.PoateEdita(Rand("E"), 1));
    Ecran.ScrieValoare(Rand("E"), 1, Brut(99 * U));
    EXPECT_EQ(Suma(Rand("E"), 1), Brut(7 * U));
    EXPECT_EQ(Suma(Rand("X"), 1), Brut(7 * U));
}

TEST_F(EcranTabelReferinte, ExtractsThroughTheReferencedLine) {
    auto* b = dynamic_cast<TSumaDeCelule*>(Celula("B").get());
    ASSERT_NE(b, nullptr);
    // The first term of "in_doc('A', 1)+1" is the reference; the constant follows it.
    const PCelula ref = b->FLista[0].FCelula;

    TListaReferinta adanc;
    // The second argument is the current depth and the third the limit. Starting at 0 leaves room
    // to pass through the reference to the stored cell, which the list then points to.
    ref->Extrage(adanc, 0, 2); // down to the stored cell of line A
    ASSERT_EQ(adanc.Count(), 1u);
    auto* p = dynamic_cast<TPointerCelula*>(&adanc[0]);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->Celula->Id(), "1/LUNA@T:/U1");

    TListaReferinta limita;
    ref->Extrage(limita, 2, 2); // at the maximum depth the reference stands for itself
    ASSERT_EQ(limita.Count(), 1u);
    EXPECT_EQ(dynamic_cast<TPointerCelula&>(limita[0]).Celula, ref);

    TListaReferinta lipsa;
    EXPECT_EROARE(Celula("C")->Extrage(lipsa, 0, 2), "NU gasesc linia cu codul ZZ");

    TListaReferinta ciclu;
    // The limit of 5 is not what ends this: the cycle is reported as an error, where reaching the
    // limit would have put the reference itself in the list.
    EXPECT_EROARE(Celula("D")->Extrage(ciclu, 0, 5), "Apel recursiv linia D");
    FaraSteaguri();
}

TEST_F(EcranTabelTest, CuttingLinksStopsEveryWriteToTheBank) {
    DefinitieStandard();
    Scrie("{1/LUNA@T@.}", Brut(4 * U));
    Incarca();
    // Cleared after the setup writes and the load, so that the check at the end speaks only of
    // what happens once the links are cut.
    Banca.SetModificat(false);
    Ecran.StergeLegaturi();

    for (int l = 0; l < Ecran.NumarLinii(); ++l) {
        for (int c = 0; c < Ecran.NumarColoane(); ++c) {
            const PCelula celula = Ecran.CelulaLegata(l, c);
            if (c == 0) {
                EXPECT_EQ(celula, nullptr);
                continue;
            }
            // Bound cells are replaced by constants rather than removed, so callers that use the
            // pointer still find a cell, one that reads 0 and refuses edits.
            EXPECT_NE(dynamic_cast<TCellDataConst*>(celula.get()), nullptr);
            EXPECT_FALSE(Ecran.PoateEdita(l, c));
        }
    }
    // This cell was writable before the cut. The 50 is lost: the screen shows 0 and the bank keeps
    // its 4.
    Ecran.ScrieValoare(0, 1, Brut(50 * U));
    EXPECT_FALSE(Ecran.ComutaBifa(1, 2));
    EXPECT_EQ(Suma(0, 1), Brut(0));
    EXPECT_EQ(Valoare("{1/LUNA@T@.}"), Brut(4 * U));
    EXPECT_EQ(Valoare("{2/AN@T@.}"), Brut(0));
    EXPECT_FALSE(Banca.Modificat());
}

// Gives the unit and the definition different header lines, so a test can tell which of the two
// reached the page.
class EcranTabelAntet : public EcranTabelTest {
protected:
    EcranTabelAntet() {
        // The base constructor has already run and set the current unit, so the pointer can be
        // used here.
        TUnitate& u = *Banca.UnitateImplicita;
        u.Antet1 = "Primaria X";
        u.Antet2 = "Str. Mare 1";
        u.Antet3 = "Judetul Y";
        u.NumeDirector = "Ion Pop";
        u.NumeContabil = "Ana Ene";
        u.CodFiscal = "1234567";
        u.Telefon = "0212223344";
        u.Ordonator1 = "Ordonator";
        u.Ordonator2 = "principal";
        u.NumeIntocmit = "Maria";
        Def.AdaugaColoana("Denumire", 200, TTipDeDateGui::tgText);
        Def.AdaugaLinie().Valori = {"ceva"};
        Def.Antet1 = "D1";
        Def.Antet2 = "D2";
        Def.Antet3 = "D3";
        Def.TitluMare = "ANEXA 2";
        Def.TitluMic = "martie";
        Def.TitluDreapta = "Anexa nr. 2";
        Def.Capitol = "51.02";
        Def.DeltaDimensiuneFont = -2;
    }
};

TEST_F(EcranTabelAntet, CurrentUnitFillsHeaderSignaturesAndDocumentFields) {
    Def.FormatPortrait = true;
    Incarca();
    const TPaginaEcran& p = Ecran.Pagina();
    EXPECT_EQ(p.AntetLinia1, "Primaria X");
    EXPECT_EQ(p.AntetLinia2, "Str. Mare 1");
    EXPECT_EQ(p.AntetLinia3, "Judetul Y");
    EXPECT_EQ(p.TitluMare, "ANEXA 2");
    EXPECT_EQ(p.TitluMic, "martie");
    EXPECT_EQ(p.TitluDreaptaSus, "Anexa nr. 2");
    EXPECT_EQ(p.InfoSemnaturi_func1, "Conducatorul unitatii");
    EXPECT_EQ(p.InfoSemnaturi_nume1, "Ion Pop");
    EXPECT_EQ(p.InfoSemnaturi_func2, "");
    EXPECT_EQ(p.InfoSemnaturi_func3, "Conducatorul comp. financiar-contabil");
    EXPECT_EQ(p.InfoSemnaturi_nume3, "Ana Ene");
    EXPECT_TRUE(p.PrintPortrait);

    const TDateDocument& d = Ecran.Document();
    // The name of the unit and its fiscal code are joined into one text with " cf. " between them.
    EXPECT_EQ(d.DenumirePlusCF, "Unitatea U1 cf. 1234567");
    EXPECT_EQ(d.Telefon, "0212223344");
    EXPECT_EQ(d.Ordonator1, "Ordonator");
    EXPECT_EQ(d.Ordonator2, "principal");
    EXPECT_EQ(d.Intocmit, "Maria");
    EXPECT_EQ(d.Capitol, "51.02");
    EXPECT_EQ(d.DeltaDimensiuneFont, -2);
}

TEST_F(EcranTabelAntet, WithoutCurrentUnitTheDefinitionHeaderStays) {
    // Must come before Incarca, since the header is filled during the load.
    Banca.UnitateImplicita = nullptr;
    Incarca();
    const TPaginaEcran& p = Ecran.Pagina();
    EXPECT_EQ(p.AntetLinia1, "D1");
    EXPECT_EQ(p.AntetLinia2, "D2");
    EXPECT_EQ(p.AntetLinia3, "D3");
    EXPECT_EQ(p.InfoSemnaturi_func1, "");
    EXPECT_EQ(p.InfoSemnaturi_nume3, "");
    EXPECT_FALSE(p.PrintPortrait);
    const TDateDocument& d = Ecran.Document();
    EXPECT_EQ(d.DenumirePlusCF, "");
    EXPECT_EQ(d.Telefon, "");
    // The chapter depends on the unit as well: it stays empty here although the definition still
    // holds "51.02".
    EXPECT_EQ(d.Capitol, "");
}

TEST_F(EcranTabelAntet, PicturePrintNeedsAnExistingFile) {
    namespace fs = std::filesystem;
    // The process id in the name keeps test runs going on at the same time out of each other's
    // directory.
    const fs::path dir = fs::temp_directory_path() / ("ecran_tabel_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path fisier = dir / "anexa2.bin";
    // The temporary stream closes at the end of this statement, so the file is complete before any
    // screen looks for it.
    std::ofstream(fisier) << "poza";

    const std::pair<std::string, bool> cazuri[] = {
        {"", false},
        {(dir / "lipsa.bin").string(), false},
        {dir.string(), false},
        {fisier.string(), true},
    };
    for (const auto& [nume, disponibila] : cazuri) {
        SCOPED_TRACE(nume);
        Def.NumeBinPoza = nume;
        TEcranTabel ecran;
        ecran.LoadDoc(Def, std::make_unique<TDXBLink>(), Banca);
        // The name is kept even when no picture can be used; only PozaDisponibila tells whether it
        // can be printed.
        EXPECT_EQ(ecran.Document().NumeBinPoza, nume);
        EXPECT_EQ(ecran.Document().PozaDisponibila, disponibila);
    }
    fs::remove_all(dir);
}

} // namespace
