// The recovery journal: its record format read back, damage that ends the reading, every kind of
// change replayed onto the archive as last saved (removals of paragraphs and units and their undo
// included), the journal emptied by a save that succeeded only, and a journal of another archive
// never replayed.

#include "engine/Jurnal.h"

#include "BancaDeTest.h"
#include "DialogScriptat.h"
#include "engine/ConfigurareUnitate.h"
#include "engine/CopiereFisier.h"
#include "engine/OperatiiUnitate.h"
#include "engine/ValueStream.h"
#include "monthly/ConfiguratorLunar.h"
#include "monthly/Document.h"
#include "monthly/EditorReguli.h"
#include "monthly/RecuperareJurnal.h"
#include "monthly/Stergere.h"
#include "platform/Ceas.h"

#include "FisiereTest.h"

#include <filesystem>
#include <fstream>
#include <unistd.h>

using namespace dds;
using dds::teste::CitesteFisier;
using dds::teste::ScrieFisier;
namespace fs = std::filesystem;

namespace {

TInregistrareJurnal Valoare(const std::string& linie, Currency v) {
    TInregistrareJurnal i;
    i.Unitate = "0000";
    i.Tabel = "L/02510201/03";
    i.Linie = linie;
    i.Coloana = "LUNA";
    i.Valoare = v;
    return i;
}

class CeasFix : public ICeas {
public:
    DataOra AcumLocal() override { return {2026, 12, 14, 23, 1, 0}; }
    std::int64_t Milisecunde() override { return 0; }
};

const char* const kCelula = "{100101/LUNA@L/02510201/03@0000}";
const char* const kParagraf = "02/51.02.01";
const char* const kAltParagraf = "02/51.02.02";
const char* const kCelulaAltParagraf = "{100101/LUNA@L/02510202/03@0000}";
const char* const kCelulaScoala = "{100101/LUNA@L/02510201/03@0001}";

class Jurnal : public teste::CuDialog {
protected:
    void SetUp() override {
        CuDialog::SetUp();
        Dosar = fs::temp_directory_path() /
                ("dds_jurnal_" + std::to_string(getpid()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(Dosar);
        fs::create_directories(Dosar);
        Arhiva = (Dosar / "DDSDB.ch17").string();
        Doc.Servicii().PuneDialog(D);
        Doc.Servicii().PuneCeas(std::make_shared<CeasFix>());
    }
    void TearDown() override {
        Doc.BancaNoua();
        std::error_code ec;
        fs::remove_all(Dosar, ec);
        CuDialog::TearDown();
    }

    // The document opened as the desktop program opens it: a new data bank of the process,
    // loaded when the archive exists, then its journal started. Opening again drops the previous
    // bank without a save, as a killed program does. A replayed removal replaces the bank.
    TBancaDeDate* Deschide() {
        TBancaDeDate& b = Doc.BancaNoua();
        if (fs::exists(Arhiva)) {
            b.LoadFromFile(Arhiva);
        }
        Doc.Numeste(Arhiva);
        PornesteJurnal(Doc);
        return &Doc.Banca();
    }

    // The archive as last saved: one unit with one paragraph, a figure of 7 in its cell.
    void ArhivaSalvata() {
        TBancaDeDate b;
        b.Configuratoare = Doc.Banca().Configuratoare;
        AdaugaParagraf(AdaugaUnitate(b, {"Primaria", "", "", "", "", "", "", ""}), kParagraf);
        b.PrepTab();
        CompileazaFormula(b, kCelula, "", false)->SetValue(Currency::DinBrut(70000));
        b.SaveToFile(Arhiva);
    }

    // The archive as last saved with something to take out: the town hall has a second
    // paragraph, and a school has the town hall's first one. No journal is left from before.
    void ArhivaDeSters() {
        Doc.BancaNoua();
        fs::remove(FisierJurnal());
        TBancaDeDate b;
        b.Configuratoare = Doc.Banca().Configuratoare;
        TUnitate& primaria = AdaugaUnitate(b, {"Primaria", "", "", "", "", "", "", ""});
        AdaugaParagraf(primaria, kParagraf);
        AdaugaParagraf(primaria, kAltParagraf);
        AdaugaParagraf(AdaugaUnitate(b, {"Scoala", "", "", "", "", "", "", ""}), kParagraf);
        b.PrepTab();
        CompileazaFormula(b, kCelula, "", false)->SetValue(Currency::DinBrut(70000));
        b.SaveToFile(Arhiva);
        D->Mesaje.clear();
    }

    // Takes a paragraph (a unit, with no paragraph) out of the document as the unit windows do
    // once the user said yes.
    TStergere Sterge(const std::string& unitate, const std::string& paragraf) {
        TStergere s = PregatesteStergerea(Doc.Banca(), unitate, paragraf);
        StergeDinBanca(Doc, s);
        return s;
    }

    // The paragraphs of a unit of the document, or {"-"} when the unit is not there.
    std::vector<std::string> Paragrafe(const std::string& unitate) {
        TUnitate* u = Doc.Banca().ListaUnitati.UnitateCuId(unitate);
        return u == nullptr ? std::vector<std::string>{"-"}
                            : u->ListaConfig.ByGUID(kConfigCF).Config;
    }

    static Currency ValoareDin(TBancaDeDate& b, const std::string& ref) {
        const PCelula c = CompileazaFormula(b, ref, "", true);
        return c ? c->GetValue() : Currency::DinBrut(-1);
    }

    std::string FisierJurnal() const { return NumeJurnal(Arhiva); }

    TDocument Doc;
    fs::path Dosar;
    std::string Arhiva;
};

} // namespace

TEST_F(Jurnal, RecordsReadBackAsWrittenAndDamageEndsTheReading) {
    TWriter w;
    TUnitate u(nullptr);
    u.Cod = "0001";
    u.Denumire = "Scoala";
    u.WriteHeader(w);
    TInregistrareJurnal antet;
    antet.Tip = TTipInregistrare::Unitate;
    antet.Antet = w.TakeBytes();
    const std::vector<TInregistrareJurnal> inregistrari = {
        Valoare("100101", Currency::DinBrut(12345)), antet,
        Valoare("100102", Currency::DinBrut(-1))};
    TIdentitateArhiva id;
    id.Marime = 1234;
    id.Md5[0] = 0xAB;
    const std::string cap = CodeazaAntet(id);
    std::string octeti = cap;
    std::vector<std::size_t> capete;
    for (const auto& i : inregistrari) {
        octeti += CodeazaInregistrare(i);
        capete.push_back(octeti.size());
    }

    // A value's record is byte for byte what journals already on disk hold.
    EXPECT_EQ(CodeazaInregistrare(Valoare("100101", Currency::DinBrut(12345000))),
              std::string("\x2e\x00\x00\x00\x02\x01\x06\x04\x30\x30\x30\x30\x06\x0d\x4c"
                          "\x2f\x30\x32\x35\x31\x30\x32\x30\x31\x2f\x30\x33\x06\x06\x31"
                          "\x30\x30\x31\x30\x31\x06\x04\x4c\x55\x4e\x41\x10\xa8\x5e\xbc"
                          "\x00\x00\x00\x00\x00\x14\x55\x9f\xc5\x8f\x11\xfc\x05",
                          58));

    const TContinutJurnal c = CitesteJurnal(octeti);
    EXPECT_EQ(c.Identitate, id);
    EXPECT_EQ(c.Inregistrari, inregistrari);
    EXPECT_EQ(c.Sfarsit, octeti.size());
    EXPECT_FALSE(c.Intrerupt);

    // Damage within the second record: the first one still counts, nothing after it does.
    const struct {
        const char* Caz;
        std::string Octeti;
    } stricate[] = {
        {"a flipped byte in the payload",
         [&] {
             std::string s = octeti;
             s[capete[0] + 10] = static_cast<char>(s[capete[0] + 10] ^ 0x01);
             return s;
         }()},
        {"a flipped byte in the check",
         [&] {
             std::string s = octeti;
             s[capete[1] - 1] = static_cast<char>(s[capete[1] - 1] ^ 0x80);
             return s;
         }()},
        {"a length that runs past the end", octeti.substr(0, capete[0]) + "\xff\xff\x00\x00xx"},
        {"a record cut short", octeti.substr(0, capete[1] - 3)},
        {"a length cut short", octeti.substr(0, capete[0] + 2)},
    };
    for (const auto& s : stricate) {
        SCOPED_TRACE(s.Caz);
        const TContinutJurnal d = CitesteJurnal(s.Octeti);
        ASSERT_EQ(d.Inregistrari.size(), 1u);
        EXPECT_EQ(d.Inregistrari[0], inregistrari[0]);
        EXPECT_EQ(d.Sfarsit, capete[0]);
        EXPECT_TRUE(d.Intrerupt);
    }

    for (const std::string& rau :
         {std::string(), cap.substr(0, cap.size() - 1), "X" + octeti.substr(1),
          cap.substr(0, 12) + "\x01" + octeti.substr(13)}) {
        EXPECT_EROARE(CitesteJurnal(rau), "Jurnalul de recuperare nu este valid");
    }
}

TEST_F(Jurnal, EveryKindOfChangeComesBackAfterAKilledProgram) {
    ArhivaSalvata();
    const std::string salvata = CitesteFisier(Arhiva);
    {
        TBancaDeDate* b = Deschide();
        ASSERT_NE(Doc.Banca().Jurnal(), nullptr);
        TUnitate& u = b->ListaUnitati[0];
        // unit configuration, a new paragraph with its tables, split rules and a month flag
        TConfigurareUnitate cfg = TConfigurareUnitate::DinUnitate(u);
        cfg.CodFiscal = "13548146";
        cfg.Telefon = "0200 000 000";
        cfg.ScrieIn(u);
        AdaugaParagraf(u, "02/51.02.02");
        b->PrepTab();
        TEdReguliTrim ed(u, Luna(3));
        ed.FaraLunileAnterioare = true;
        ed.PaginaUnitate.Cadru.Alegere = TAlegereImplicita::Procentual;
        ed.PaginaUnitate.Cadru.Procent1 = 6000;
        ed.PaginaUnitate.Cadru.Procent2 = 4000;
        ASSERT_TRUE(ed.Ok(*D));
        // stored values: typed, typed again, in the new paragraph, in a new unit
        CompileazaFormula(*b, kCelula, "", false)->SetValue(Currency::DinBrut(125000));
        CompileazaFormula(*b, kCelula, "", false)->SetValue(Currency::DinBrut(130000));
        CompileazaFormula(*b, "{100102/LUNA@L/02510202/03@0000}", "", false)
            ->SetValue(Currency::DinBrut(-5000));
        TUnitate& noua = AdaugaUnitate(*b, {"Scoala", "", "", "", "", "", "", ""});
        AdaugaParagraf(noua, kParagraf);
        b->PrepTab();
        CompileazaFormula(*b, "{100101/LUNA@L/02510201/03@0001}", "", false)
            ->SetValue(Currency::DinBrut(990000));
    }
    EXPECT_EQ(CitesteFisier(Arhiva), salvata);

    D->Raspunsuri = {TRaspuns::Da};
    TBancaDeDate* b = Deschide();
    ASSERT_EQ(D->Intrebari.size(), 1u);
    EXPECT_EQ(D->Intrebari[0].Text,
              "Programul nu a fost inchis corect. Recuperez modificarile nesalvate?");
    EXPECT_EQ(D->Intrebari[0].Butoane, TButoane::DaNu);
    ASSERT_EQ(D->Mesaje.size(), 1u);
    EXPECT_EQ(D->Mesaje[0].Text, "Am recuperat 9 modificari.");
    EXPECT_TRUE(b->Modificat());

    ASSERT_EQ(b->ListaUnitati.Count(), 2u);
    const TUnitate& u = b->ListaUnitati[0];
    EXPECT_EQ(u.CodFiscal, "13548146");
    EXPECT_EQ(u.Telefon, "0200 000 000");
    EXPECT_EQ(u.ListaConfig.Elemente.size(), 1u);
    EXPECT_TRUE(u.FaraLunileAnterioare[2]);
    const TElemConfig* stea = u.TrimConfig.CuCheia("*");
    ASSERT_NE(stea, nullptr);
    EXPECT_EQ(stea->Pr1, 6000);
    EXPECT_EQ(stea->Pr2, 4000);
    EXPECT_EQ(ValoareDin(*b, kCelula), Currency::DinBrut(130000));
    EXPECT_EQ(ValoareDin(*b, "{100102/LUNA@L/02510202/03@0000}"), Currency::DinBrut(-5000));
    EXPECT_EQ(b->ListaUnitati[1].Denumire, "Scoala");
    EXPECT_EQ(ValoareDin(*b, "{100101/LUNA@L/02510201/03@0001}"), Currency::DinBrut(990000));

    // What came back is still journaled: a second crash before a save loses nothing either.
    CompileazaFormula(*b, kCelula, "", false)->SetValue(Currency::DinBrut(140000));
    D->Raspunsuri = {TRaspuns::Da};
    b = Deschide();
    EXPECT_EQ(D->Mesaje.back().Text, "Am recuperat 10 modificari.");
    EXPECT_EQ(ValoareDin(*b, kCelula), Currency::DinBrut(140000));
}

TEST_F(Jurnal, OnlyASaveThatSucceededEmptiesTheJournal) {
    ArhivaSalvata();
    TBancaDeDate* b = Deschide();
    EXPECT_FALSE(fs::exists(FisierJurnal()) && fs::file_size(FisierJurnal()) > 0);
    CompileazaFormula(*b, kCelula, "", false)->SetValue(Currency::DinBrut(10000));
    const std::string jurnal = CitesteFisier(FisierJurnal());
    ASSERT_FALSE(jurnal.empty());

    // A save that fails leaves the journal whole, and a backup copy elsewhere leaves it too.
    Doc.Servicii().PuneInjectorDefecte(
        [](OperatieFisier o, const std::string&) { return o != OperatieFisier::Creare; });
    EXPECT_THROW(b->SaveToFile(Arhiva), Eroare);
    Doc.Servicii().PuneInjectorDefecte(nullptr);
    EXPECT_EQ(CitesteFisier(FisierJurnal()), jurnal);
    b->SaveToFile((Dosar / "copie.ch17").string());
    EXPECT_EQ(CitesteFisier(FisierJurnal()), jurnal);

    b->SaveToFile(Arhiva);
    EXPECT_EQ(fs::file_size(FisierJurnal()), 0u);

    // The next change starts a journal of the archive as now saved: it replays onto it.
    CompileazaFormula(*b, kCelula, "", false)->SetValue(Currency::DinBrut(20000));
    EXPECT_EQ(CitesteJurnal(CitesteFisier(FisierJurnal())).Identitate, IdentitateArhiva(Arhiva));
    D->Raspunsuri = {TRaspuns::Da};
    b = Deschide();
    EXPECT_EQ(D->Mesaje.back().Text, "Am recuperat 1 modificari.");
    EXPECT_EQ(ValoareDin(*b, kCelula), Currency::DinBrut(20000));
}

TEST_F(Jurnal, ASaveAsTakesTheJournalToTheNewArchiveAndADocumentWithoutANameHasNone) {
    ArhivaSalvata();
    TBancaDeDate* b = Deschide();
    CompileazaFormula(*b, kCelula, "", false)->SetValue(Currency::DinBrut(10000));
    ASSERT_GT(fs::file_size(FisierJurnal()), 0u);

    // Saved under another name: the new archive holds everything, the old journal is emptied, and
    // the next change goes into the new archive's journal, made for the new archive's bytes.
    const std::string noua = (Dosar / "noua.ch17").string();
    Doc.SalveazaCa(noua);
    EXPECT_EQ(b->NumeFisier(), noua);
    EXPECT_EQ(fs::file_size(FisierJurnal()), 0u);
    CompileazaFormula(*b, kCelula, "", false)->SetValue(Currency::DinBrut(20000));
    EXPECT_EQ(fs::file_size(FisierJurnal()), 0u);
    const TContinutJurnal continut = CitesteJurnal(CitesteFisier(NumeJurnal(noua)));
    EXPECT_EQ(continut.Identitate, IdentitateArhiva(noua));
    EXPECT_EQ(continut.Inregistrari,
              std::vector<TInregistrareJurnal>{Valoare("100101", Currency::DinBrut(20000))});

    // A document without a file name journals nothing, into no archive's journal.
    const std::string inainte = CitesteFisier(NumeJurnal(noua));
    Doc.Numeste("");
    EXPECT_EQ(b->Jurnal(), nullptr);
    CompileazaFormula(*b, kCelula, "", false)->SetValue(Currency::DinBrut(30000));
    EXPECT_EQ(CitesteFisier(NumeJurnal(noua)), inainte);
    EXPECT_EQ(fs::file_size(FisierJurnal()), 0u);
}

TEST_F(Jurnal, AnsweringNuKeepsADatedCopyAndStartsClean) {
    ArhivaSalvata();
    CompileazaFormula(*Deschide(), kCelula, "", false)->SetValue(Currency::DinBrut(10000));
    const std::string jurnal = CitesteFisier(FisierJurnal());

    D->Raspunsuri = {TRaspuns::Nu};
    TBancaDeDate* b = Deschide();
    EXPECT_EQ(ValoareDin(*b, kCelula), Currency::DinBrut(70000));
    EXPECT_FALSE(b->Modificat());
    EXPECT_TRUE(D->Mesaje.empty());
    EXPECT_EQ(CitesteFisier(FisierJurnal() + ".2026-12-14_2301"), jurnal);
    EXPECT_FALSE(fs::exists(FisierJurnal()));

    // A second refusal in the same minute keeps its own copy.
    CompileazaFormula(*b, kCelula, "", false)->SetValue(Currency::DinBrut(30000));
    D->Raspunsuri = {TRaspuns::Nu};
    Deschide();
    EXPECT_TRUE(fs::exists(FisierJurnal() + ".2026-12-14_2301_2"));
}

TEST_F(Jurnal, AJournalIsNeverReplayedOntoAnotherArchive) {
    ArhivaSalvata();
    CompileazaFormula(*Deschide(), kCelula, "", false)->SetValue(Currency::DinBrut(10000));
    const std::string jurnal = CitesteFisier(FisierJurnal());
    {
        // The archive changes behind the journal's back (another program saved it).
        auto alta = Doc.BancaGoala();
        alta->LoadFromFile(Arhiva);
        CompileazaFormula(*alta, kCelula, "", false)->SetValue(Currency::DinBrut(50000));
        alta->SaveToFile(Arhiva);
    }

    TBancaDeDate* b = Deschide();
    EXPECT_TRUE(D->Intrebari.empty());
    EXPECT_EQ(ValoareDin(*b, kCelula), Currency::DinBrut(50000));
    EXPECT_FALSE(b->Modificat());
    const std::string pastrat = FisierJurnal() + ".2026-12-14_2301";
    EXPECT_EQ(CitesteFisier(pastrat), jurnal);
    ASSERT_EQ(D->Mesaje.size(), 1u);
    EXPECT_NE(D->Mesaje[0].Text.find(pastrat), std::string::npos);
    EXPECT_EQ(D->Mesaje[0].Tip, TTipMesaj::Avertisment);
}

TEST_F(Jurnal, ADamagedTailIsCutAfterTheGoodRecordsAndKeptWhole) {
    ArhivaSalvata();
    {
        TBancaDeDate* b = Deschide();
        CompileazaFormula(*b, kCelula, "", false)->SetValue(Currency::DinBrut(10000));
        CompileazaFormula(*b, kCelula, "", false)->SetValue(Currency::DinBrut(20000));
    }
    std::string jurnal = CitesteFisier(FisierJurnal());
    jurnal[jurnal.size() - 5] = static_cast<char>(jurnal[jurnal.size() - 5] ^ 0x10);
    ScrieFisier(FisierJurnal(), jurnal);

    D->Raspunsuri = {TRaspuns::Da};
    TBancaDeDate* b = Deschide();
    EXPECT_EQ(ValoareDin(*b, kCelula), Currency::DinBrut(10000));
    ASSERT_EQ(D->Mesaje.size(), 1u);
    EXPECT_EQ(D->Mesaje[0].Text.rfind("Am recuperat 1 modificari.\n", 0), 0u);
    EXPECT_EQ(CitesteFisier(FisierJurnal() + ".2026-12-14_2301"), jurnal);

    // New records follow the good ones, not the damage.
    CompileazaFormula(*b, kCelula, "", false)->SetValue(Currency::DinBrut(30000));
    const TContinutJurnal c = CitesteJurnal(CitesteFisier(FisierJurnal()));
    EXPECT_FALSE(c.Intrerupt);
    EXPECT_EQ(c.Inregistrari.size(), 2u);
}

// A first record that fails its check, or that is whole but of a kind this program does not
// know, hides the good records after it: the journal is asked about and kept whole, as a damaged
// tail is, never emptied without a word.
TEST_F(Jurnal, AJournalDamagedFromItsFirstRecordIsAskedAboutAndKeptWhole) {
    for (const bool necunoscuta : {false, true}) {
        for (const TRaspuns raspuns : {TRaspuns::Da, TRaspuns::Nu}) {
            SCOPED_TRACE(std::string(necunoscuta ? "unknown kind" : "damaged") +
                         (raspuns == TRaspuns::Da ? ", Da" : ", Nu"));
            Doc.BancaNoua();
            fs::remove_all(Dosar);
            fs::create_directories(Dosar);
            ArhivaSalvata();
            {
                TBancaDeDate* b = Deschide();
                CompileazaFormula(*b, kCelula, "", false)->SetValue(Currency::DinBrut(10000));
                CompileazaFormula(*b, kCelula, "", false)->SetValue(Currency::DinBrut(20000));
            }
            std::string jurnal = CitesteFisier(FisierJurnal());
            const std::size_t antet = CodeazaAntet(IdentitateArhiva(Arhiva)).size();
            if (necunoscuta) {
                TWriter w;
                w.WriteInteger(99);
                w.WriteString("o inregistrare a unei versiuni mai noi");
                jurnal.insert(antet, IncadreazaSarcina(w.Bytes()));
            } else {
                jurnal[antet + 6] = static_cast<char>(jurnal[antet + 6] ^ 0x10);
            }
            ScrieFisier(FisierJurnal(), jurnal);
            ASSERT_TRUE(CitesteJurnal(jurnal).Inregistrari.empty());

            D->Intrebari.clear();
            D->Mesaje.clear();
            D->Raspunsuri = {raspuns};
            TBancaDeDate* b = Deschide();
            EXPECT_EQ(D->Intrebari.size(), 1u);
            EXPECT_EQ(ValoareDin(*b, kCelula), Currency::DinBrut(70000));
            const std::string pastrat = FisierJurnal() + ".2026-12-14_2301";
            EXPECT_EQ(CitesteFisier(pastrat), jurnal);
            if (raspuns == TRaspuns::Da) {
                ASSERT_EQ(D->Mesaje.size(), 1u);
                EXPECT_EQ(D->Mesaje[0].Text,
                          "Am recuperat 0 modificari.\nJurnalul era deteriorat de la prima "
                          "inregistrare; jurnalul intreg este pastrat in fisierul " +
                              pastrat + ".");
            } else {
                EXPECT_TRUE(D->Mesaje.empty());
            }
            fs::remove(pastrat);
        }
    }
}

TEST_F(Jurnal, ARemovalComesBackAfterAKilledProgram) {
    const struct {
        const char* Caz;
        const char* Unitate;
        const char* Paragraf;
        const char* Celula;
        const char* Tabel;              // a table that went with it
        std::vector<std::string> Raman; // the paragraphs of the unit afterwards
    } cazuri[] = {
        {"a paragraph", "0000", kAltParagraf, kCelulaAltParagraf, "L/02510202/03", {kParagraf}},
        {"a unit", "0001", "", kCelulaScoala, "L/02510201/03", {"-"}},
    };
    for (const auto& c : cazuri) {
        SCOPED_TRACE(c.Caz);
        ArhivaDeSters();
        {
            TBancaDeDate* b = Deschide();
            CompileazaFormula(*b, kCelula, "", false)->SetValue(Currency::DinBrut(125000));
            CompileazaFormula(*b, c.Celula, "", false)->SetValue(Currency::DinBrut(30000));
            Sterge(c.Unitate, c.Paragraf);
            // The document's bank was replaced: its journal goes on with the new one.
            CompileazaFormula(Doc.Banca(), kCelula, "", false)->SetValue(Currency::DinBrut(130000));
        }

        D->Raspunsuri = {TRaspuns::Da};
        TBancaDeDate* b = Deschide();
        ASSERT_EQ(D->Mesaje.size(), 1u);
        EXPECT_EQ(D->Mesaje[0].Text, "Am recuperat 4 modificari.");
        EXPECT_EQ(Paragrafe(c.Unitate), c.Raman);
        const TUnitate* u = b->ListaUnitati.UnitateCuId(c.Unitate);
        EXPECT_TRUE(u == nullptr || u->ListaTabele.TabCuId(c.Tabel) == nullptr);
        EXPECT_EQ(ValoareDin(*b, kCelula), Currency::DinBrut(130000));
        EXPECT_EQ(b->NumeFisier(), Arhiva);
        EXPECT_TRUE(b->Modificat());

        // Still journaled after the replay: a second crash brings back the same.
        CompileazaFormula(*b, kCelula, "", false)->SetValue(Currency::DinBrut(140000));
        D->Raspunsuri = {TRaspuns::Da};
        b = Deschide();
        EXPECT_EQ(D->Mesaje.back().Text, "Am recuperat 5 modificari.");
        EXPECT_EQ(Paragrafe(c.Unitate), c.Raman);
        EXPECT_EQ(ValoareDin(*b, kCelula), Currency::DinBrut(140000));
    }
}

TEST_F(Jurnal, AnUndoneRemovalComesBackWithItsFigures) {
    const struct {
        const char* Caz;
        const char* Unitate;
        const char* Paragraf;
        const char* Celula;
        bool SalvatIntre; // the archive saved between the removal and its undo
        const char* Mesaj;
    } cazuri[] = {
        {"a paragraph", "0000", kAltParagraf, kCelulaAltParagraf, false,
         "Am recuperat 3 modificari."},
        {"a unit", "0001", "", kCelulaScoala, false, "Am recuperat 3 modificari."},
        // Only the undo is journaled: what went comes from its record, not from the archive.
        {"a paragraph, saved without it", "0000", kAltParagraf, kCelulaAltParagraf, true,
         "Am recuperat 1 modificari."},
        {"a unit, saved without it", "0001", "", kCelulaScoala, true, "Am recuperat 1 modificari."},
    };
    for (const auto& c : cazuri) {
        SCOPED_TRACE(c.Caz);
        ArhivaDeSters();
        {
            TBancaDeDate* b = Deschide();
            CompileazaFormula(*b, c.Celula, "", false)->SetValue(Currency::DinBrut(30000));
            const TStergere s = Sterge(c.Unitate, c.Paragraf);
            if (c.SalvatIntre) {
                Doc.Banca().SaveToFile(Arhiva);
            }
            PuneInapoiInBanca(Doc, s);
        }

        D->Raspunsuri = {TRaspuns::Da};
        TBancaDeDate* b = Deschide();
        ASSERT_EQ(D->Mesaje.size(), 1u);
        EXPECT_EQ(D->Mesaje[0].Text, c.Mesaj);
        // Back at its place, with its figure and the others'.
        ASSERT_EQ(b->ListaUnitati.Count(), 2u);
        EXPECT_EQ(b->ListaUnitati[1].Denumire, "Scoala");
        EXPECT_EQ(Paragrafe("0000"), (std::vector<std::string>{kParagraf, kAltParagraf}));
        EXPECT_EQ(ValoareDin(*b, c.Celula), Currency::DinBrut(30000));
        EXPECT_EQ(ValoareDin(*b, kCelula), Currency::DinBrut(70000));
    }
}

TEST_F(Jurnal, ARemovalRecordThatDoesNotReadEndsTheReplay) {
    ArhivaDeSters();
    std::string jurnal;
    std::size_t inainte = 0;
    std::size_t dupa = 0;
    {
        TBancaDeDate* b = Deschide();
        CompileazaFormula(*b, kCelula, "", false)->SetValue(Currency::DinBrut(125000));
        inainte = fs::file_size(FisierJurnal());
        Sterge("0000", kAltParagraf);
        dupa = fs::file_size(FisierJurnal());
        CompileazaFormula(Doc.Banca(), kCelula, "", false)->SetValue(Currency::DinBrut(130000));
        jurnal = CitesteFisier(FisierJurnal());
    }
    const auto sarcina = [](std::int32_t tip, const std::vector<std::string>& texte) {
        TWriter w;
        w.WriteInteger(tip);
        for (const std::string& t : texte) {
            w.WriteString(t);
        }
        return IncadreazaSarcina(w.Bytes());
    };
    const struct {
        const char* Caz;
        std::string Octeti;
    } cazuri[] = {
        {"cut short", jurnal.substr(0, dupa - 3)},
        {"of a kind this program does not know",
         jurnal.substr(0, inainte) + sarcina(6, {"0000", kAltParagraf}) + jurnal.substr(dupa)},
        // Read as a whole unit's removal, it would take the town hall away.
        {"a paragraph's removal without its paragraph",
         jurnal.substr(0, inainte) + sarcina(3, {"0000", ""}) + jurnal.substr(dupa)},
    };
    for (const auto& c : cazuri) {
        SCOPED_TRACE(c.Caz);
        ScrieFisier(FisierJurnal(), c.Octeti);
        D->Mesaje.clear();
        D->Raspunsuri = {TRaspuns::Da};
        TBancaDeDate* b = Deschide();
        ASSERT_EQ(D->Mesaje.size(), 1u);
        EXPECT_EQ(D->Mesaje[0].Text.rfind("Am recuperat 1 modificari.\n", 0), 0u);
        EXPECT_EQ(Paragrafe("0000"), (std::vector<std::string>{kParagraf, kAltParagraf}));
        EXPECT_EQ(ValoareDin(*b, kCelula), Currency::DinBrut(125000));
        Doc.BancaNoua();
    }
}
