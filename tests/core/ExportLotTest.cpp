/*
 * Runs ExportaLot from formula values to finished DBF and CDX files and compares the records with
 * the figures of the annex screens, with hand-computed sums and, outside Windows, with separate
 * reader programs. The fixture supplies a document with a unit and a program folder holding the
 * templates; a test stores amounts with Scrie, exports and opens the batch. The month selects the
 * template, whose records are filled in by key, and figures whose key is already used are appended
 * if they are not zero. Further tests cover the input checks, faulty templates, the list of
 * prepared records and the transfer order.
 */
#include "BancaDeTest.h"
#include "DialogScriptat.h"
#include "LotTestUtil.h"

#include "ecran/DXBLink.h"
#include "ecran/EcranTabel.h"
#include "lot/ExportLot.h"
#include "lot/ListaTransfer.h"
#include "lot/TabelDbf.h"
#include "monthly/Anexe.h"
#include "monthly/ConfiguratorLunar.h"
#include "monthly/LiniiTabelLunar.h"
#include "platform/Dialog.h"

#include <filesystem>
#include <map>
#include <set>
#include <sstream>

using namespace dds;
using namespace dds::test;
namespace fs = std::filesystem;

namespace {

// The text must be a number that CitesteZecimal accepts, as the result is dereferenced at once.
Currency Lei(const char* text) {
    return *CitesteZecimal(text);
}

// Pads to two digits to match the field names: 3 gives VAL03, 15 gives VAL15.
std::string Val(int i) {
    return "VAL" + std::string(i < 10 ? "0" : "") + std::to_string(i);
}

// A null field and an empty one both come back as empty text, so the comparisons need not tell
// them apart.
std::string Text(const TTabelDbf& t, std::uint32_t nr, const char* camp) {
    const TValoareDbf v = t.Citeste(nr, camp);
    return v.EsteNul() ? std::string() : v.Text();
}

// ---- the independent readers (python3-dbfread, index_dump) ----

// Linux programs (LotTestUtil.h): on Windows the export is checked by our own reader only.
#ifndef _WIN32
// dbfread's records, each as field -> text.
std::vector<std::map<std::string, std::string>> Dbfread(const fs::path& dbf) {
    std::vector<std::map<std::string, std::string>> r;
    for (const auto& linie : Linii(Cititor({"dbf", dbf.string()}))) {
        std::map<std::string, std::string> inreg;
        std::istringstream s(linie);
        std::string bucata;
        // The first column is a marker, expected to be "L" for each record; the name=value pairs
        // follow, separated by tabs.
        std::getline(s, bucata, '\t');
        EXPECT_EQ(bucata, "L");
        while (std::getline(s, bucata, '\t')) {
            // Splits at the first '=', so a value may itself contain that character.
            const auto egal = bucata.find('=');
            inreg[bucata.substr(0, egal)] = bucata.substr(egal + 1);
        }
        r.push_back(std::move(inreg));
    }
    return r;
}

// index_dump's keys of a tag, in index order: key, record number.
std::vector<std::pair<std::string, std::uint32_t>> IndexDump(const fs::path& cdx,
                                                             const std::string& eticheta) {
    std::vector<std::pair<std::string, std::uint32_t>> r;
    for (const auto& linie : Linii(Cititor({"cdx", cdx.string(), eticheta, "char"}))) {
        // The record number follows the last tab; searching from the end keeps a tab inside the
        // key from cutting it short.
        const auto tab = linie.rfind('\t');
        r.emplace_back(linie.substr(0, tab),
                       static_cast<std::uint32_t>(std::stoul(linie.substr(tab + 1))));
    }
    return r;
}
#endif

// ---- fixture ----

class ExportLotTest : public ::testing::Test {
protected:
    ExportLotTest() : U(&AdaugaUnitateU1(Doc)) {}

    // Compiles the reference and assigns to it, which stores the amount where both the annexes and
    // the export pick it up.
    void Scrie(const std::string& ref, const char* lei) {
        CompileazaFormula(Banca, ref, ref, false)->SetValue(Lei(lei));
    }

    // The batch number names both folder and file: "1234" gives ExportFinante/1234/LOT1234.DBF
    // under the program folder.
    fs::path Lot(const std::string& lot) const {
        return Program / "ExportFinante" / lot / ("LOT" + lot + ".DBF");
    }

    // The figures the annex screens show for an item in a month, by batch key: annex 2 values
    // 6 to 8 under form 21, annexes 2a, 2b, 2c value 6 under forms 22, 23, 24.
    std::map<std::string, std::vector<Currency>> FiguriAnexe(const std::string& item, int luna) {
        std::map<std::string, std::vector<Currency>> r;
        TPerCapitol& pc = Doc.Lunar().ListaCF.Intrare(U, Luna(luna), item);
        // This flag and Banca.UnitateImplicita are set just while the screens are loaded and are
        // put back at the end, so the helper leaves no state behind for a later export.
        pc.NuAfisezTabel = true;
        const std::pair<TTipAnexa, std::string> anexe[] = {{TTipAnexa::Anexa2, "21"},
                                                           {TTipAnexa::Anexa2a, "22"},
                                                           {TTipAnexa::Anexa2b, "23"},
                                                           {TTipAnexa::Anexa2c, "24"}};
        Banca.UnitateImplicita = U;
        for (const auto& [tip, form] : anexe) {
            TEcranTabel ecran;
            ecran.LoadDoc(DefinitieAnexa(pc, tip), std::make_unique<TDXBLink>(), Banca);
            // Columns count from 0: column 4 holds the row code and the figures start at column 5.
            // Annex 2 supplies three of them, the other annexes one.
            const int coloane = tip == TTipAnexa::Anexa2 ? 3 : 1;
            for (int l = 0; l < ecran.NumarLinii(); ++l) {
                const std::string rand = std::get<std::string>(ecran.ValoareAfisata(l, 4));
                std::vector<Currency> v;
                for (int c = 0; c < coloane; ++c) {
                    v.push_back(std::get<Currency>(ecran.ValoareAfisata(l, 5 + c)));
                }
                // Form "21" and row "03" give the key "21.26.510221003". Chapter 5102 is fixed in
                // the key, so the helper suits items of that chapter, and two of its paragraphs
                // produce the same keys.
                r[form + ".26.5102" + form + "0" + rand] = v;
            }
        }
        Banca.UnitateImplicita = nullptr;
        pc.NuAfisezTabel = false;
        return r;
    }

    // The order of these members matters: Program is taken from DosarProgram, Banca refers into
    // Doc, and U comes from adding the unit to Doc. Each relies on those above it being
    // constructed already.
    DosarProgramLot DosarProgram;
    const fs::path Program = DosarProgram.Cale();
    TDocument Doc;
    TBancaDeDate& Banca = Doc.Banca();
    TUnitate* U;
};

} // namespace

TEST_F(ExportLotTest, MarchUpdatesTheQuarterlyTemplateAndAppendsTheSecondParagraph) {
    Scrie("{100101/AN@A/02510201@U1}", "1000");
    Scrie("{100101/LUNA@L/02510201/01@U1}", "100");
    Scrie("{100101/LUNA@L/02510201/02@U1}", "110");
    Scrie("{100101/LUNA@L/02510201/03@U1}", "120");
    Scrie("{100301/AN@A/02510201@U1}", "50");
    Scrie("{100102/LUNA@L/02510202/03@U1}", "7");

    // Two paragraphs with 164 figures each give total=328. The first one uses up the 164 template
    // records; the second has the same keys, so just its 6 non-zero records are inserted. The
    // blanks around the batch number are trimmed before it becomes part of a file name.
    TListaFisiereDeTransferat transfer;
    // Paragraph 02/51.02.02 comes first in the unit's list; the sorted items put 51.02.01 first.
    EXPECT_EQ(ExportaLot(Doc, *U, Luna(3), " 1234 ", "4210", &transfer),
              "Export in programul de finante: total=328;gasite=164;inserate=6");
    // The export must not leave a default unit set in the bank.
    EXPECT_EQ(Banca.UnitateImplicita, nullptr);

    const fs::path dbf = Lot("1234");
    // The table is listed before its index. The local name is a full path, the destination a bare
    // file name.
    ASSERT_EQ(transfer.Count(), 2u);
    EXPECT_EQ(transfer[0].NumeFisierLocal, dbf.string());
    EXPECT_EQ(transfer[0].NumeDestinatie, "LOT1234.DBF");
    EXPECT_EQ(transfer[1].NumeDestinatie, "LOT1234.CDX");
    EXPECT_TRUE(fs::exists(fs::path(transfer[1].NumeFisierLocal)));

    const auto figuri = FiguriAnexe("02/51.02.01", 3);
    const auto figuri2 = FiguriAnexe("02/51.02.02", 3);
    ASSERT_EQ(figuri.size(), 164u);
    // Hand-computed figures: row 03, its article total (row 02) and the title total (row 01,
    // which also holds row 72); the program's rule for chapter 51.02 has its paragraphs' shares
    // typed, and with none typed everything is other personnel (annex 2c).
    const std::pair<const char*, const char*> program[] = {
        {"001", "1050"}, {"002", "1000"}, {"003", "1000"}};
    // In row 001 the annual figure is 1000 + 50 = 1050. Then 210 is 100 + 110 for January and
    // February, and 120 is March. The quarter's 100 + 110 + 120 = 330 goes entirely to annex 2c,
    // so 2a and 2b show 0.
    for (const auto& [rand, anual] : program) {
        EXPECT_EQ(figuri.at(std::string("21.26.510221") + rand),
                  (std::vector<Currency>{Lei(anual), Lei("210"), Lei("120")}));
        EXPECT_EQ(figuri.at(std::string("22.26.510222") + rand),
                  (std::vector<Currency>{Currency::DinBrut(0)}));
        EXPECT_EQ(figuri.at(std::string("23.26.510223") + rand),
                  (std::vector<Currency>{Currency::DinBrut(0)}));
        EXPECT_EQ(figuri.at(std::string("24.26.510224") + rand),
                  (std::vector<Currency>{Lei("330")}));
    }
    EXPECT_EQ(figuri.at("21.26.510221072"),
              (std::vector<Currency>{Lei("50"), Currency::DinBrut(0), Currency::DinBrut(0)}));

    const TTabelDbf t = TTabelDbf::Deschide(dbf);
    // 164 template records plus 6 appended ones.
    ASSERT_EQ(t.NumarInregistrari(), 170u);
    std::set<std::string> vazute;
    // Record numbers start at 1, not 0.
    for (std::uint32_t nr = 1; nr <= t.NumarInregistrari(); ++nr) {
        SCOPED_TRACE(nr);
        const std::string cheie =
            Text(t, nr, "CODFORM") + "." + Text(t, nr, "TIPIND") + "." + Text(t, nr, "CODIND");
        EXPECT_EQ(Text(t, nr, "TIPUNT"), "01");
        // The holder code "4210" is split: its first digit goes to CODSECT and the remaining "210"
        // to CODORD.
        EXPECT_EQ(Text(t, nr, "CODSECT"), "4");
        EXPECT_EQ(Text(t, nr, "CODORD"), "210");
        const bool adaugata = nr > 164;
        // Records after the 164th belong to the second paragraph. Since at() throws on an unknown
        // key, a record that no annex row accounts for fails here too.
        const auto& asteptat = (adaugata ? figuri2 : figuri).at(cheie);
        // NRVAL is the number of figures, 3 for annex 2 and 1 for the others. The VAL fields after
        // them, up to VAL15, must be zero.
        EXPECT_EQ(t.Citeste(nr, "NRVAL").Intreg(), static_cast<std::int64_t>(asteptat.size()));
        bool nenul = false;
        for (int k = 1; k <= 15; ++k) {
            const Currency v = t.Citeste(nr, Val(k)).Suma();
            EXPECT_EQ(v, k <= static_cast<int>(asteptat.size()) ? asteptat[k - 1] : Currency{})
                << k;
            nenul = nenul || v != Currency{};
        }
        // OCTV follows the figures: 1 as soon as one of them is not zero, otherwise 0.
        EXPECT_EQ(t.Citeste(nr, "OCTV").Intreg(), nenul ? 1 : 0);
        if (adaugata) {
            EXPECT_TRUE(nenul);
            EXPECT_EQ(Text(t, nr, "OCTBL"), "n");
            EXPECT_TRUE(vazute.count(cheie)) << cheie; // same key as a template record
        } else {
            // insert() reports whether the key was new, so this also proves that no key occurs
            // twice among the template records.
            EXPECT_TRUE(vazute.insert(cheie).second) << cheie;
        }
    }
    // The appended records, in order: annex 2 rows 01, 02, 04, then annex 2c rows 01, 02, 04.
    std::vector<std::string> adaugate;
    for (std::uint32_t nr = 165; nr <= 170; ++nr) {
        adaugate.push_back(Text(t, nr, "CODIND"));
    }
    EXPECT_EQ(adaugate, (std::vector<std::string>{"510221001", "510221002", "510221004",
                                                  "510224001", "510224002", "510224004"}));
    // Record 166 is row 02 of annex 2 and record 169 is row 02 of annex 2c. The same 7 is the
    // March figure, hence VAL03, in the first and the quarter's sum, hence VAL01, in the second.
    EXPECT_EQ(t.Citeste(166, "VAL03").Suma(), Lei("7"));
    EXPECT_EQ(t.Citeste(169, "VAL01").Suma(), Lei("7"));

#ifndef _WIN32
    // python3-dbfread reads the same records.
    const auto citite = Dbfread(dbf);
    ASSERT_EQ(citite.size(), 170u);
    for (std::uint32_t nr = 1; nr <= 170; ++nr) {
        // The reader's vector counts from 0 while record numbers count from 1.
        const auto& r = citite[nr - 1];
        EXPECT_EQ(r.at("CODIND"), Text(t, nr, "CODIND")) << nr;
        EXPECT_EQ(r.at("CODSECT"), "4") << nr;
        EXPECT_EQ(r.at("CODORD"), "210") << nr;
        for (int k = 1; k <= 3; ++k) {
            EXPECT_EQ(r.at(Val(k)), TextZecimal4(t.Citeste(nr, Val(k)).Suma())) << nr;
        }
    }
    // A literal text checks the four decimals without going through TextZecimal4, which both sides
    // of the loop above depend on.
    EXPECT_EQ(citite[2].at("VAL02"), "210.0000");

    // index_dump: every tag holds one key per record, in order, each the record's own.
    ASSERT_NE(t.Index(), nullptr);
    for (const auto& e : t.Index()->Etichete()) {
        SCOPED_TRACE(e.Nume);
        const auto chei = IndexDump(t.CaleIndex(), e.Nume);
        ASSERT_EQ(chei.size(), 170u);
        // 170 keys with 170 distinct record numbers mean that no record is left out of the tag or
        // listed twice.
        std::set<std::uint32_t> numere;
        for (std::size_t i = 0; i < chei.size(); ++i) {
            const auto& [cheie, nr] = chei[i];
            numere.insert(nr);
            if (i > 0) {
                // Equal neighbours are allowed, because the six appended records repeat keys of
                // template records.
                EXPECT_LE(chei[i - 1].first, cheie);
            }
            const std::string codind = Text(t, nr, "CODIND");
            // Just the end of the key is compared: the tags' keys close with CODIND, whatever
            // stands before it.
            EXPECT_EQ(cheie.substr(cheie.size() - codind.size()), codind) << nr;
        }
        EXPECT_EQ(numere.size(), 170u);
    }
#endif
}

TEST_F(ExportLotTest, FebruaryUsesTheAnnex2TemplateOnly) {
    // With a single paragraph configured no key is met twice, which is why nothing is inserted
    // below.
    U->ListaConfig.ByGUID(kConfigCF).Config = {"02/51.02.01"};
    Scrie("{100101/AN@A/02510201@U1}", "1000");
    Scrie("{100101/LUNA@L/02510201/01@U1}", "100");
    Scrie("{100101/LUNA@L/02510201/02@U1}", "110");
    EXPECT_EQ(ExportaLot(Doc, *U, Luna(2), "0007", "12", nullptr),
              "Export in programul de finante: total=41;gasite=41;inserate=0");
    const TTabelDbf t = TTabelDbf::Deschide(Lot("0007"));
    ASSERT_EQ(t.NumarInregistrari(), 41u);
    for (std::uint32_t nr = 1; nr <= 41; ++nr) {
        EXPECT_EQ(Text(t, nr, "CODFORM"), "21");
        // The code "12" has the smallest accepted length and still splits into "1" and "2".
        EXPECT_EQ(Text(t, nr, "CODSECT"), "1");
        EXPECT_EQ(Text(t, nr, "CODORD"), "2");
        if (Text(t, nr, "CODIND") == "510221003") {
            // The annual amount comes first, then January alone in VAL02, as the months before the
            // exported one, and February in VAL03.
            EXPECT_EQ(t.Citeste(nr, "VAL01").Suma(), Lei("1000"));
            EXPECT_EQ(t.Citeste(nr, "VAL02").Suma(), Lei("100"));
            EXPECT_EQ(t.Citeste(nr, "VAL03").Suma(), Lei("110"));
            EXPECT_EQ(t.Citeste(nr, "OCTV").Intreg(), 1);
        }
    }
    // A second export replaces the batch files instead of adding to them.
    EXPECT_EQ(ExportaLot(Doc, *U, Luna(2), "0007", "12", nullptr),
              "Export in programul de finante: total=41;gasite=41;inserate=0");
}

TEST_F(ExportLotTest, WindowChecksInOrder) {
    const std::string lot =
        "Numele lotului este format din exact 4 cifre. Textul introdus de dvs (";
    const std::string cod = "Codul titular este format din 2 pana la 10 cifre. ";
    // The length is checked before the characters and the batch before the code, so "123A" with
    // "x" reports the batch. "../1" has the right length and is turned down by the digit check,
    // before it could become part of a path.
    const struct {
        const char* Lot;
        const char* Cod;
        std::string Mesaj;
    } cazuri[] = {
        {"123", "4210", lot + "\"123\") nu este valid."},
        {"12345", "4210", lot + "\"12345\") nu este valid."},
        {"123A", "4210",
         lot + "\"123A\") nu este valid intrucat include caractere altele decat cifre."},
        {"../1", "4210",
         lot + "\"../1\") nu este valid intrucat include caractere altele decat cifre."},
        {"123A", "x",
         lot + "\"123A\") nu este valid intrucat include caractere altele decat cifre."},
        {"1234", "4", cod + "Va rugam corectati codul titular si incercati din nou"},
        {"1234", "12345678901", cod + "Va rugam corectati codul titular si incercati din nou"},
        {"1234", "42/0",
         cod + "(\"42/0\") nu este valid intrucat include caractere altele decat cifre."},
    };
    for (const auto& c : cazuri) {
        SCOPED_TRACE(c.Lot + std::string(" / ") + c.Cod);
        EXPECT_EROARE(VerificaCampuriExportLot(Doc.Servicii().Dialog(), U, c.Lot, c.Cod), c.Mesaj);
        // The export repeats the checks of the window and gives the same message, so calling it
        // directly does not get round them.
        EXPECT_EROARE(ExportaLot(Doc, *U, Luna(3), c.Lot, c.Cod, nullptr), c.Mesaj);
    }
    // None of the refused inputs got as far as creating the export folder.
    EXPECT_FALSE(fs::exists(Program / "ExportFinante"));

    const auto bune = VerificaCampuriExportLot(Doc.Servicii().Dialog(), U, " 1234\t", " 4210 ");
    ASSERT_TRUE(bune);
    EXPECT_EQ(bune->Lot, "1234");
    EXPECT_EQ(bune->Destinatie, "4210");
    // Ten digits are the upper limit of the code; the table above shows eleven being refused. A
    // batch number of zeros is accepted.
    EXPECT_TRUE(VerificaCampuriExportLot(Doc.Servicii().Dialog(), U, "0000", "1234567890"));

    teste::DialogScriptat dialog;
    // Without a unit the result is empty and a warning is shown instead of an error thrown. That
    // check comes first: "123" and "4" would fail as well but are not mentioned.
    EXPECT_FALSE(VerificaCampuriExportLot(dialog, nullptr, "123", "4"));
    ASSERT_EQ(dialog.Mesaje.size(), 1u);
    EXPECT_EQ(dialog.Mesaje[0].Text, "Nici o unitate selectata?");
    EXPECT_EQ(dialog.Mesaje[0].Tip, TTipMesaj::Avertisment);
}

TEST_F(ExportLotTest, TemplateFaultsFailWithTheirMessages) {
    Scrie("{100101/AN@A/02510201@U1}", "1000");
    // Two TIPUNT values: the export stops before writing anything into the batch.
    {
        TTabelDbf s = TTabelDbf::Deschide(Program / "LOT0000.DBF");
        // One differing record is enough. March is exported from LOT0000, so that is the template
        // changed here.
        s.Scrie(7, "TIPUNT", TValoareDbf::DinText("02"));
        s.Salveaza(TServicii());
    }
    TListaFisiereDeTransferat transfer;
    EXPECT_EROARE(ExportaLot(Doc, *U, Luna(3), "1234", "4210", &transfer),
                  "In fisierul LOT destinatie apar cel putin 2 coduri distincte pentru TIPUNT: 01 "
                  "si 02");
    // Files reach the transfer list only when the export succeeds.
    EXPECT_EQ(transfer.Count(), 0u);
    {
        // The batch file does exist by now, but as a plain copy of the template: amounts are 0 and
        // CODSECT still has its initial "0".
        const TTabelDbf t = TTabelDbf::Deschide(Lot("1234"));
        for (std::uint32_t nr = 1; nr <= t.NumarInregistrari(); ++nr) {
            EXPECT_EQ(t.Citeste(nr, "VAL01").Suma(), Currency::DinBrut(0));
            EXPECT_EQ(Text(t, nr, "CODSECT"), "0");
        }
    }

    // A blank CODORD everywhere.
    {
        // January uses the other template, so the change made to LOT0000 above does not get in the
        // way.
        TTabelDbf s = TTabelDbf::Deschide(Program / "LOT0001.DBF");
        for (std::uint32_t nr = 1; nr <= s.NumarInregistrari(); ++nr) {
            s.Scrie(nr, "CODORD", TValoareDbf::DinText(""));
        }
        s.Salveaza(TServicii());
    }
    EXPECT_EROARE(ExportaLot(Doc, *U, Luna(1), "1234", "4210", nullptr),
                  "NU pot determina CODORD; Fisierul LOT nu a fost initializat?");

    // A template record with another number of values than the prepared record.
    fs::copy_file(kFixtures / "LOT0001.DBF", Program / "LOT0001.DBF",
                  fs::copy_options::overwrite_existing);
    // The index is restored together with the table, so that the two belong to the same state
    // again.
    fs::copy_file(kFixtures / "LOT0001.CDX", Program / "LOT0001.CDX",
                  fs::copy_options::overwrite_existing);
    {
        TTabelDbf s = TTabelDbf::Deschide(Program / "LOT0001.DBF");
        // The prepared annex 2 record brings 3 values, so a template record announcing 2 cannot
        // take them.
        s.Scrie(3, "NRVAL", TValoareDbf::DinIntreg(2));
        s.Salveaza(TServicii());
    }
    EXPECT_EROARE(ExportaLot(Doc, *U, Luna(1), "1234", "4210", nullptr),
                  "Diferenta la numarul de coloane de date!");

    // A missing template says what to do, before any folder of the batch is made.
    fs::remove(Program / "LOT0000.CDX");
    // June needs LOT0000 again. Removing just the index is enough for a refusal, since the table
    // and its index are both required, and the message names the file that is absent.
    EXPECT_EROARE(ExportaLot(Doc, *U, Luna(6), "5678", "4210", nullptr),
                  "Fisierul " + (Program / "LOT0000.CDX").string() +
                      " nu exista!\nSabloanele loturilor (LOT0000 si LOT0001, fisierele .DBF si "
                      ".CDX) trebuie sa fie in dosarul programului, " +
                      Program.string() +
                      ". Le puteti crea cu comanda: dds-cli lot-template --out \"" +
                      Program.string() + "\"");
    EXPECT_FALSE(fs::exists(Program / "ExportFinante" / "5678"));
}

TEST(ExportLot, PreparedRecordsKeysAndFormCodes) {
    // The code depends on both arguments. A combination without a form, such as "01" with Anexa2,
    // gives empty text and no error.
    EXPECT_EQ(CodFormularLot("02", TTipAnexa::Anexa2), "21");
    EXPECT_EQ(CodFormularLot("10", TTipAnexa::Anexa2b), "74");
    EXPECT_EQ(CodFormularLot("15", TTipAnexa::Anexa2a), "98");
    EXPECT_EQ(CodFormularLot("15", TTipAnexa::Anexa2c), "95");
    EXPECT_EQ(CodFormularLot("01", TTipAnexa::Anexa2), "");
    for (int luna = 1; luna <= 12; ++luna) {
        // The last month of a quarter, 3, 6, 9 or 12, takes LOT0000; the other months take
        // LOT0001.
        EXPECT_EQ(NumeSablonLot(Luna(luna)), luna % 3 == 0 ? "LOT0000" : "LOT0001") << luna;
    }

    TListaLiniiDeExportat l;
    // Each record carries a different raw amount, which later tells apart the two that share a
    // key.
    auto linie = [](const char* form, const char* codind, int v) {
        auto p = std::make_unique<TLinieDeExportat>();
        p->CODFORM = form;
        p->CODIND = codind;
        p->NRVAL = 1;
        p->VAL[0] = Currency::DinBrut(v);
        return p;
    };
    l.Add(linie(" 21", "510221003", 1));
    l.Add(linie("21", "510221003", 2));
    l.Add(linie("", "510221004", 3));
    // The blank in " 21" is dropped from the key, so the first two records collide. The middle
    // part 26 is present although linie does not set it.
    EXPECT_EQ(l[0].Key(), "21.26.510221003");
    EXPECT_EQ(l[2].Key(), ".26.510221004");
    const auto primul = l.ExtractWithKey("21.26.510221003");
    ASSERT_TRUE(primul);
    EXPECT_EQ(primul->VAL[0], Currency::DinBrut(1));
    // The second record with the same key was never indexed: it stays in the list.
    EXPECT_FALSE(l.ExtractWithKey("21.26.510221003"));
    ASSERT_EQ(l.Count(), 2u);
    // Taking out the first record moved the others up, so the former second one is now at index 0.
    EXPECT_EQ(l[0].VAL[0], Currency::DinBrut(2));
    // This lookup must still find its record after the positions shifted; an index holding the old
    // positions would miss it.
    EXPECT_TRUE(l.ExtractWithKey(".26.510221004"));
    EXPECT_EQ(l.Count(), 1u);
}

TEST(ExportLot, TransferListArrangement) {
    TListaFisiereDeTransferat simplu;
    // With the last two arguments empty, the destination is the bare file name. The table stays
    // ahead of the index although "CDX" sorts before "DBF", so entries of one group keep the order
    // in which they were added.
    simplu.QA("/a/LOT1234.DBF", "LOT1234.DBF", "", "");
    simplu.QA("/a/LOT1234.CDX", "LOT1234.CDX", "", "");
    const auto p = simplu.PrepBulkPair(true);
    ASSERT_EQ(p->Count(), 2u);
    EXPECT_EQ((*p)[0].NumeFisierLocal, "/a/LOT1234.DBF");
    EXPECT_EQ((*p)[0].NumeFisierDestinatie, "LOT1234.DBF");
    EXPECT_EQ((*p)[1].NumeFisierDestinatie, "LOT1234.CDX");

    TListaFisiereDeTransferat grupuri;
    // The groups come out sorted by the last argument, then by the third: E0 precedes E1 although
    // it was added last, and D1 precedes D2. /1 and /3 share both and stay in the order they were
    // added.
    grupuri.QA("/1", "f1", "D2", "E1");
    grupuri.QA("/2", "f2", "D1", "E1");
    grupuri.QA("/3", "f3", "D2", "E1");
    grupuri.QA("/4", "f4", "X", "E0");
    const auto q = grupuri.PrepBulkPair(true);
    std::vector<std::string> dest;
    for (std::size_t i = 0; i < q->Count(); ++i) {
        dest.push_back((*q)[i].NumeFisierLocal + ">" + (*q)[i].NumeFisierDestinatie);
    }
    // The folder X is left out of E0\f4, where it is the sole one under E0. Under E1 there are
    // two, D1 and D2, and they appear in the path.
    EXPECT_EQ(dest, (std::vector<std::string>{"/4>E0\\f4", "/2>E1\\D1\\f2", "/1>E1\\D2\\f1",
                                              "/3>E1\\D2\\f3"}));
}
