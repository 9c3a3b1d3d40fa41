#include "BancaDeTest.h"
#include "DialogScriptat.h"

#include "baza/Eroare.h"
#include "ecran/Clipboard.h"
#include "ecran/EcranTabel.h"

using namespace dds;
using dds::test::Brut;
using dds::test::U;
using dds::teste::DialogScriptat;

namespace {

// The decimal sign comes first and the grouping sign second. "12,5" is twelve and a half here,
// while kPunct refuses it because a group needs three digits.
const TFormatNumeric kVirgula{",", "."};
const TFormatNumeric kPunct{".", ","};

TEST(EcranNumereTest, WritesPlainDecimalsWithoutTrailingZeros) {
    const std::tuple<Currency, TFormatNumeric, const char*> cazuri[] = {
        {Brut(125 * U / 10), kVirgula, "12,5"},
        {Brut(3 * U), kVirgula, "3"},
        {Brut(-U / 2), kVirgula, "-0,5"},
        {Brut(0), kVirgula, "0"},
        {Brut(1234567 * U + 1), kVirgula, "1234567,0001"},
        {Brut(125 * U / 10), kPunct, "12.5"},
        {Brut(-1000 * U), kPunct, "-1000"},
    };
    for (const auto& [valoare, format, text] : cazuri) {
        EXPECT_EQ(TextNumeric(valoare, format), text);
    }
}

TEST(EcranNumereTest, ReadsNumbersInTheUsersForm) {
    const std::tuple<const char*, TFormatNumeric, std::optional<Currency>> cazuri[] = {
        {"12,5", kVirgula, Brut(125 * U / 10)},
        {"  -3 ", kVirgula, Brut(-3 * U)},
        {"+7", kVirgula, Brut(7 * U)},
        {",5", kVirgula, Brut(U / 2)},
        {"5,", kVirgula, Brut(5 * U)},
        {"1.234.567,89", kVirgula, Brut(123456789 * U / 100)},
        {"1234567,89", kVirgula, Brut(123456789 * U / 100)},
        {"0,00005", kVirgula, Brut(0)},     // rounds to four decimals, ties to even
        {"0,00015", kVirgula, Brut(2)},     //
        {"1,23456", kVirgula, Brut(12346)}, //
        {"12.5", kPunct, Brut(125 * U / 10)},
        {"1,000", kPunct, Brut(1000 * U)},
        {"12.5", kVirgula, std::nullopt}, // "." groups three digits only
        {"1.23,4", kVirgula, std::nullopt},
        {"1234.567", kVirgula, std::nullopt},
        {"1.2345", kVirgula, std::nullopt},
        {"12,5", kPunct, std::nullopt},
        {"abc", kVirgula, std::nullopt},
        {"", kVirgula, std::nullopt},
        {"-", kVirgula, std::nullopt},
        {",", kVirgula, std::nullopt},
        {"1,2,3", kVirgula, std::nullopt},
        {"12 5", kVirgula, std::nullopt},
        {"1e3", kVirgula, std::nullopt},
        {"99999999999999999999", kVirgula, std::nullopt}, // beyond the amount range
        {"12.5", TFormatNumeric{",", ""}, std::nullopt},
    };
    for (const auto& [text, format, valoare] : cazuri) {
        EXPECT_EQ(CitesteNumeric(text, format), valoare) << text;
    }
}

// A table over T of unit U1: "Denumire" (text), "Luna" (amount), "Bifa" (check), "Nota" (text);
// line 0 and 1 have input amounts and checks, line 2 is a computed total, line 3 a heading
// whose check is the constant 0.
class EcranClipboardTest : public test::BancaDeTest {
protected:
    EcranClipboardTest() {
        TUnitate& u = AdaugaUnitate("U1");
        GenTabDate(u, "T", Sablon, "");
        Banca.UnitateImplicita = &u;
        Def.AdaugaColoana("Denumire", 200, TTipDeDateGui::tgText);
        Def.AdaugaColoana("Luna", 90, TTipDeDateGui::tgCifre);
        Def.AdaugaColoana("Bifa", 40, TTipDeDateGui::tgIntegerBoolean);
        Def.AdaugaColoana("Nota", 40, TTipDeDateGui::tgText);
        Linie("1", "Salarii", "{1/LUNA@T@.}", "{1/AN@T@.}", "");
        Linie("2", "Sporuri", "{2/LUNA@T@.}", "{2/AN@T@.}", "n");
        Linie("3", "Total", "{1/LUNA@T@.}+{2/LUNA@T@.}", "0", "");
        Scrie("{1/LUNA@T@.}", Brut(125 * U / 10));
        Scrie("{2/LUNA@T@.}", Brut(-3 * U));
        Scrie("{2/AN@T@.}", Brut(U));
        Ecran.LoadDoc(Def, std::make_unique<TDXBLink>(), Banca);
    }

    // The values go in by column position, so their order must follow the AdaugaColoana calls
    // above.
    void Linie(const std::string& cod, const std::string& text, const std::string& suma,
               const std::string& bifa, const std::string& nota) {
        TLinieTabelGui& l = Def.AdaugaLinie();
        l.CodLinie = cod;
        l.Valori = {text, suma, bifa, nota};
    }
    void Scrie(const std::string& ref, Currency v) { Cell(ref)->SetValue(v); }

    // The stored values, in a fixed order.
    std::vector<Currency> Stocate() {
        std::vector<Currency> v;
        for (const char* ref : {"{1/LUNA@T@.}", "{2/LUNA@T@.}", "{1/AN@T@.}", "{2/AN@T@.}"}) {
            v.push_back(Valoare(ref));
        }
        return v;
    }

    // cumular chooses adding to the stored amounts over replacing them.
    bool Preia(const std::string& text, bool cumular = false) {
        return PreiaDinClipboard(*D, Ecran, text, kVirgula, cumular);
    }

    // Lines end in CR LF, the last one too, and an empty note still leaves its tab, so the field
    // count stays at four. The total is copied as its value 9,5, not as its formula.
    static constexpr const char* kCopie = "Denumire\tLuna\tBifa\tNota\r\n"
                                          "Salarii\t12,5\t0\t\r\n"
                                          "Sporuri\t-3\t1\tn\r\n"
                                          "Total\t9,5\t0\t\r\n";

    TTabelGUI Def;
    TEcranTabel Ecran;
    std::shared_ptr<DialogScriptat> D = std::make_shared<DialogScriptat>();
};

TEST_F(EcranClipboardTest, CopyWritesHeaderNamesTextsAndPlainNumbers) {
    EXPECT_EQ(TextPentruClipboard(Ecran, kVirgula), kCopie);
    EXPECT_EQ(TextPentruClipboard(Ecran, kPunct),
              "Denumire\tLuna\tBifa\tNota\r\nSalarii\t12.5\t0\t\r\nSporuri\t-3\t1\tn\r\n"
              "Total\t9.5\t0\t\r\n");
}

// The copy carries the computed 9,5 as well, and pasting it must not disturb the formula line. The
// answer Da is needed because replacing asks for confirmation, exactly once.
TEST_F(EcranClipboardTest, PasteOfTheCopyLeavesEveryValue) {
    const auto inainte = Stocate();
    D->Raspunsuri = {TRaspuns::Da};
    EXPECT_TRUE(Preia(TextPentruClipboard(Ecran, kVirgula)));
    EXPECT_EQ(Stocate(), inainte);
    ASSERT_EQ(D->Intrebari.size(), 1u);
    EXPECT_EQ(D->Intrebari[0].Text,
              "Sigur doriti sa preluati datele din Clipboard?\r\nNota: Preluarea datelor din "
              "clipboard va sterge toate datele deja existente in acest tabel!");
    EXPECT_EQ(D->Intrebari[0].Butoane, TButoane::DaNu);
}

TEST_F(EcranClipboardTest, PasteWritesInputCellsByPositionAndLeavesTheRest) {
    // Texts differ (text columns are neither checked nor changed), the total's field is ignored,
    // header case and blanks do not matter, a final line break is optional.
    D->Raspunsuri = {TRaspuns::Da};
    EXPECT_TRUE(Preia(" denumire \tLUNA\tbifa\t NOTA\n"
                      "abc\t1.000,25\t1\tx\n"
                      "\t 2 \t0\t\n"
                      "Total\t777\t5"
                      "\t"));
    EXPECT_EQ(Stocate(),
              (std::vector<Currency>{Brut(100025 * U / 100), Brut(2 * U), Brut(U), Brut(0)}));
    EXPECT_EQ(std::get<std::string>(Ecran.ValoareAfisata(0, 0)), "Salarii");
    EXPECT_EQ(std::get<Currency>(Ecran.ValoareAfisata(2, 1)), Brut(100225 * U / 100));
    EXPECT_FALSE(Ecran.NuAmZecimale());
}

// A paste is read in the user's form; a field that is no number there is read in the grid's own
// form ("1.234,56") unless that reading could be meant another way.
TEST_F(EcranClipboardTest, PasteAlsoTakesTheGridsFormWhenItIsUnambiguous) {
    const TFormatNumeric englez{".", ","};
    D->Raspunsuri = {TRaspuns::Da};
    EXPECT_TRUE(PreiaDinClipboard(*D, Ecran,
                                  "Denumire\tLuna\tBifa\tNota\r\n"
                                  "a\t1.234,56\t0\t\r\n" // only the grid's form reads it
                                  "b\t1.5\t0\t\r\n"      // the user's form holds
                                  "Total\t0\t0\t\r\n",
                                  englez, false));
    EXPECT_EQ(Stocate(),
              (std::vector<Currency>{Brut(123456 * U / 100), Brut(15 * U / 10), Brut(0), Brut(0)}));

    const TFormatNumeric c{".", ""};
    const auto inainte = Stocate();
    EXPECT_THROW(PreiaDinClipboard(*D, Ecran,
                                   "Denumire\tLuna\tBifa\tNota\r\n"
                                   "a\t1,500\t0\t\r\nb\t1\t0\t\r\nTotal\t0\t0\t\r\n",
                                   c, false),
                 Eroare);
    EXPECT_EQ(Stocate(), inainte);
}

TEST_F(EcranClipboardTest, RefusedPastesNameTheFaultAndChangeNothing) {
    const std::string lipsa =
        std::string("Denumire\tLuna\tBifa\tNota\r\n") + "Salarii\t1\t0\t\r\nSporuri\t2\t1\tn\r\n";
    const std::pair<std::string, std::string> cazuri[] = {
        {lipsa, "Nu corespunde numarul de linii"},
        {std::string(kCopie) + "x\t1\t1\tx\r\n", "Nu corespunde numarul de linii"},
        {"Denumire\tLuna\tBifa\r\na\t1\t0\r\nb\t1\t0\r\nc\t1\t0\r\n",
         "Nu corespunde numarul de coloane in capul de tabel"},
        {"Denumire\tLuna\tBifa\tNote\r\na\t1\t0\t\r\nb\t1\t0\t\r\nc\t1\t0\t\r\n",
         "Nu corespunde textul din capul de tabel, la coloana 4"},
        {"Denumire\tLuna\tBifa\tNota\r\na\t1\t0\t\r\nb\t1\t0\r\nc\t1\t0\t\r\n",
         "Nu corespunde numarul de coloane la linia 3"},
        {"Denumire\tLuna\tBifa\tNota\r\nabc\t1\t0\tabc\r\nb\tabc\t0\t\r\nc\t1\t0\t\r\n",
         "Valoarea nu este numerica la linia 3 si coloana 2"},
        // computed cells are not written but must hold numbers too
        {"Denumire\tLuna\tBifa\tNota\r\na\t1\t0\t\r\nb\t1\t0\t\r\nc\t1\t\t\r\n",
         "Valoarea nu este numerica la linia 4 si coloana 3"},
    };
    const auto inainte = Stocate();
    for (const auto& [text, detaliu] : cazuri) {
        SCOPED_TRACE(detaliu);
        EXPECT_EROARE(Preia(text),
                      "Datele din clipboard nu corespund cu tabelul curent(" + detaliu + ")");
        // A cumulative paste fails on the same faults, but its expected message stops before the
        // detail in brackets.
        EXPECT_EROARE(Preia(text, true), "Datele din clipboard nu corespund cu tabelul curent");
    }
    // The text is checked before the question, so the user is not asked to confirm a paste that
    // cannot work.
    EXPECT_TRUE(D->Intrebari.empty());
    EXPECT_EQ(Stocate(), inainte);
}

TEST_F(EcranClipboardTest, EmptyClipboardAndNoChangeNothing) {
    const auto inainte = Stocate();
    // An empty text is not an error: the paste returns false without asking.
    EXPECT_FALSE(Preia(""));
    EXPECT_TRUE(D->Intrebari.empty());
    // Two answers for two pastes, because both the replacing and the cumulative form ask.
    D->Raspunsuri = {TRaspuns::Nu, TRaspuns::Nu};
    const std::string alta =
        "Denumire\tLuna\tBifa\tNota\r\na\t1\t1\t\r\nb\t1\t1\t\r\nc\t1\t1\t\r\n";
    EXPECT_FALSE(Preia(alta));
    EXPECT_FALSE(Preia(alta, true));
    EXPECT_EQ(D->Intrebari.size(), 2u);
    EXPECT_EQ(Stocate(), inainte);
}

TEST_F(EcranClipboardTest, CumulativePasteAddsAndTwiceDoubles) {
    const std::string copie = TextPentruClipboard(Ecran, kVirgula);
    Scrie("{1/LUNA@T@.}", Brut(0));
    Scrie("{2/LUNA@T@.}", Brut(0));
    Scrie("{2/AN@T@.}", Brut(0));
    D->Raspunsuri = {TRaspuns::Da, TRaspuns::Da};
    EXPECT_TRUE(Preia(copie, true));
    EXPECT_EQ(Stocate(),
              (std::vector<Currency>{Brut(125 * U / 10), Brut(-3 * U), Brut(0), Brut(U)}));
    EXPECT_TRUE(Preia(copie, true));
    EXPECT_EQ(Stocate(), (std::vector<Currency>{Brut(25 * U), Brut(-6 * U), Brut(0), Brut(2 * U)}));
    EXPECT_EQ(std::get<Currency>(Ecran.ValoareAfisata(2, 1)), Brut(19 * U));
}

TEST_F(EcranClipboardTest, ACumulativePasteBeyondTheAmountRangeChangesNothing) {
    // The first line adds 1 without trouble; the second would leave the range of amounts: the
    // paste is refused whole, the first line's cell included.
    const auto inainte = Stocate();
    D->Raspunsuri = {TRaspuns::Da};
    // -922337203685477 can be read as an amount by itself; the sum with the stored -3 is what goes
    // out of range. The good line has to come first, or there would be nothing to leave half done.
    EXPECT_EROARE(Preia("Denumire\tLuna\tBifa\tNota\r\n"
                        "a\t1\t1\t\r\n"
                        "b\t-922337203685477\t0\t\r\n"
                        "c\t0\t0\t\r\n",
                        true),
                  "Valoarea calculata depaseste domeniul sumelor");
    EXPECT_EQ(Stocate(), inainte);
}

TEST_F(EcranClipboardTest, ClearZeroesInputCellsOnly) {
    StergeDateleDinTabel(Ecran);
    EXPECT_EQ(Stocate(), (std::vector<Currency>{Brut(0), Brut(0), Brut(0), Brut(0)}));
    EXPECT_TRUE(D->Intrebari.empty());
    EXPECT_TRUE(Ecran.NuAmZecimale());
    // A computed cell keeps its formula: it follows the inputs again.
    Scrie("{2/LUNA@T@.}", Brut(4 * U));
    EXPECT_EQ(std::get<Currency>(Ecran.ValoareAfisata(2, 1)), Brut(4 * U));
}

} // namespace

namespace {

// Ctrl+V of a range copied from the grid (its own form) or from a spreadsheet (the user's form):
// written from the current cell right and down; refused whole, naming the table's line and column,
// when a cell takes no figure or a field is no number.
TEST_F(EcranClipboardTest, RangePasteWritesFromTheCurrentCellOrNothing) {
    // Two lines of two inputs from the amount column on.
    EXPECT_EQ(LipesteZona(Ecran, "1.250\t1\r\n-7,5\t0\r\n", 0, 1, kVirgula), 4);
    EXPECT_EQ(Stocate(),
              (std::vector<Currency>{Brut(1250 * U), Brut(-75 * U / 10), Brut(U), Brut(0)}));
    EXPECT_FALSE(Ecran.NuAmZecimale());
    // One figure; a spreadsheet's form in another locale; no final line break.
    EXPECT_EQ(LipesteZona(Ecran, "1234.5", 1, 1, kPunct), 1);
    EXPECT_EQ(Valoare("{2/LUNA@T@.}"), Brut(12345 * U / 10));
    EXPECT_EQ(LipesteZona(Ecran, "", 0, 1, kVirgula), 0);

    const auto inainte = Stocate();
    const std::pair<std::tuple<std::string, int, int, TFormatNumeric>, std::string> cazuri[] = {
        {{"1\r\n2\r\n3\r\n", 0, 1, kVirgula},
         "Celula de la linia 3 si coloana 2 nu poate fi modificata"}, // the total
        {{"1\t2\r\n", 0, 0, kVirgula}, "Celula de la linia 1 si coloana 1 nu poate fi modificata"},
        {{"1\r\nabc\r\n", 0, 1, kVirgula}, "Valoarea nu este numerica la linia 2 si coloana 2"},
        {{"5\t\r\n", 0, 1, kVirgula}, "Valoarea nu este numerica la linia 1 si coloana 3"},
        {{"1\t1\t1\r\n", 0, 2, kVirgula},
         "Nu incap in tabel 1 linii si 3 coloane de la linia 1 si coloana 3"},
        {{"1\r\n2\r\n3\r\n4\r\n", 1, 1, kVirgula},
         "Nu incap in tabel 4 linii si 1 coloane de la linia 2 si coloana 2"},
        // Read as the grid writes it, fifteen hundred; in the user's form, one and a half.
        {{"1.500", 0, 1, kPunct},
         "Valoarea \"1.500\" de la linia 1 si coloana 2 se poate citi in doua feluri"},
    };
    for (const auto& [caz, detaliu] : cazuri) {
        const auto& [text, linie, col, format] = caz;
        SCOPED_TRACE(detaliu);
        EXPECT_EROARE(LipesteZona(Ecran, text, linie, col, format),
                      "Datele din clipboard nu corespund cu tabelul curent(" + detaliu + ")");
    }
    EXPECT_EQ(Stocate(), inainte);
    EXPECT_TRUE(D->Intrebari.empty()) << "a range paste asks nothing: Ctrl+Z undoes it";

    // A copy of the whole table is told apart by its header line.
    EXPECT_TRUE(CopieATabelului(Ecran, kCopie));
    EXPECT_TRUE(CopieATabelului(Ecran, " DENUMIRE\tluna\tBifa \tNota\r\n"));
    EXPECT_FALSE(CopieATabelului(Ecran, "Denumire\tLuna\tBifa\r\n"));
    EXPECT_FALSE(CopieATabelului(Ecran, "1\t2\t3\t4\r\n"));
    EXPECT_FALSE(CopieATabelului(Ecran, ""));
}

} // namespace
