/*
 * Checks the data bank's archive format and the saving and loading built on it. A test usually
 * gives units a "paragrafe" list, lets PrepTab make their tables, writes cells through references
 * and saves; others put an archive together by hand with a TWriter, so that it can be old, odd or
 * spoiled. The bytes are then read back field by field or loaded into a second bank that shares
 * the configurators, and cells, headers or whole files are compared. Template, clock and progress
 * journal belong to the fixture, so template changes must come before the tables are made and
 * clock changes before the save they should affect.
 */
#include "BancaDeTest.h"

#include "baza/Text.h"
#include "engine/Configurator.h"
#include "engine/ContinutArhiva.h"
#include "engine/CopiereFisier.h"
#include "engine/ValueStream.h"
#include "platform/Ceas.h"
#include "platform/Progres.h"

#include "FisiereTest.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <set>
#include <unistd.h>

using namespace dds;
using dds::test::BancaDeTest;
using dds::teste::CitesteFisier;
using dds::teste::ScrieFisier;
namespace fs = std::filesystem;

namespace {

// The key under which the tests store the list and the configurator looks it up. The match is
// exact, and a unit without an entry of this name gets no table from the configurator below.
const char* const kParagrafe = "paragrafe";

// Generates one table "L/" + item from the template for every item of the unit's "paragrafe"
// configuration list, the way the monthly configurator generates its tables from a unit's
// paragraph list.
class ConfiguratorDeTest : public TConfigurator {
public:
    // Keeps a reference, not a copy: a row or column that a test adds to the template after the
    // fixture is built still reaches tables generated later. The template must therefore outlive
    // the configurator.
    explicit ConfiguratorDeTest(const TSablonTabelDate& sablon) : Sablon(sablon) {}
    void GenereazaTabele(TBancaDeDate&, TUnitate& unitate) override {
        for (const auto& e : unitate.ListaConfig.Elemente) {
            if (e->guid == kParagrafe) {
                for (const auto& item : e->Config) {
                    GenTabDate(unitate, "L/" + item, Sablon, "Tabelul " + item);
                }
            }
        }
    }
    const TSablonTabelDate& Sablon;
};

// A clock the test controls. The calendar date stands still until a test changes Data, while the
// millisecond counter moves by Pas at each reading, which makes the timing of progress messages
// repeatable.
class CeasDeTest : public ICeas {
public:
    DataOra AcumLocal() override { return Data; }
    std::int64_t Milisecunde() override { return Ms += Pas; }
    DataOra Data{2024, 1, 15, 14, 7, 0};
    // One step below zero, so the first reading returns 0, the second 1500 and the third 3000.
    std::int64_t Ms = -1500;
    std::int64_t Pas = 1500;
};

// Records the progress calls in one journal, in the order they arrive: a title in square brackets
// opens the window, plain text is a message and "[]" closes it. A single comparison then checks
// texts, order and that the window was closed.
class ProgresInregistrat : public IProgres {
public:
    void Incepe(const std::string& titlu) override { Jurnal.push_back("[" + titlu + "]"); }
    void Mesaj(const std::string& text) override {
        Jurnal.push_back(text);
        // The hook runs inside the save that sent the message, after the message is recorded. This
        // lets a test act in the middle of a save; an unset hook is skipped.
        if (LaMesaj) {
            LaMesaj(text);
        }
    }
    void Termina() override { Jurnal.push_back("[]"); }
    std::vector<std::string> Jurnal;
    std::function<void(const std::string&)> LaMesaj;
};

// One table of a hand-made archive. Each row needs as many values as there are columns: ScrieBloc
// does not check this, and a shorter or longer row would shift whatever is read after it.
struct TabelManual {
    std::string Cod;
    std::vector<std::string> Coloane;
    // Raw values carry four decimals, so 15000 stands for 1.5 units and 70000 for 7.
    std::vector<std::pair<std::string, std::vector<std::int64_t>>> Linii; // raw values
};

// Writes the values of one unit in the order the loader reads them: unit code, number of tables,
// then for each table its code, both counts, the column codes and the rows. Codes are not checked
// against any bank, so a block can name units, tables, rows or columns that do not exist.
void ScrieBloc(TWriter& w, const std::string& unitate, const std::vector<TabelManual>& tabele) {
    w.WriteString(unitate);
    w.WriteInteger(static_cast<std::int32_t>(tabele.size()));
    for (const auto& t : tabele) {
        w.WriteString(t.Cod);
        // The row count comes before the column count, although the column codes are written
        // before the rows. Swapping the two would still give a readable stream, with the wrong
        // shape.
        w.WriteInteger(static_cast<std::int32_t>(t.Linii.size()));
        w.WriteInteger(static_cast<std::int32_t>(t.Coloane.size()));
        for (const auto& c : t.Coloane) {
            w.WriteString(c);
        }
        for (const auto& [cod, valori] : t.Linii) {
            w.WriteString(cod);
            for (const std::int64_t v : valori) {
                w.WriteCurrency(Currency::DinBrut(v));
            }
        }
    }
}

// A unit's block of one value, row "1" and column "LUNA" of the table "L/01", which `valoare`
// writes.
void ScrieOValoare(TWriter& w, const std::string& unitate, const std::function<void()>& valoare) {
    w.WriteString(unitate);
    // The three counts of 1 are, in order, tables, rows and columns.
    w.WriteInteger(1);
    w.WriteString("L/01");
    w.WriteInteger(1);
    w.WriteInteger(1);
    w.WriteString("LUNA");
    w.WriteString("1");
    // The callback must write exactly one value, but may choose its form: the callers use it for a
    // currency, an integer or a text.
    valoare();
}

// Writes what stands before the unit headers. The caller must follow it with as many headers as it
// announced; the tests of impossible counts break this on purpose with -1 or the largest integer.
void ScrieInceput(TWriter& w, std::int32_t unitati) {
    w.WriteString("DUVIRU::2006.01");
    const char zero[4] = {0, 0, 0, 0};
    w.WriteRaw(zero, 4);
    w.WriteInteger(unitati);
}

class Arhiva : public BancaDeTest {
protected:
    // The folder name joins the process number and the test name, so tests running at the same
    // time do not touch each other's files.
    Arhiva()
        : Dosar(fs::temp_directory_path() /
                ("dds_arhiva_" + std::to_string(getpid()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name())),
          Fisier((Dosar / "DDSDB.ch17").string()) {
        // A process number can be used again, so a folder left by an earlier run is emptied before
        // the test counts files in it.
        fs::remove_all(Dosar);
        fs::create_directories(Dosar);
        Banca.Configuratoare.Adauga(std::make_shared<ConfiguratorDeTest>(Sablon));
        // The fixture keeps its own pointer to the clock and to the progress journal, which is how
        // a test moves the date or reads the messages after the bank has received them.
        Banca.Servicii->PuneCeas(Ceas);
        Banca.Servicii->PuneProgres(Progres);
    }
    ~Arhiva() override {
        // The form with an error code does not throw when a file cannot be removed; an exception
        // leaving a destructor would end the whole test program.
        std::error_code ec;
        fs::remove_all(Dosar, ec);
    }

    // Looking up a missing name with ByGUID creates the entry, so this also works on a new unit.
    // Tests that want the tables made at this point call PrepTab afterwards.
    TUnitate& UnitateCuParagrafe(const std::string& cod, std::vector<std::string> paragrafe) {
        TUnitate& u = AdaugaUnitate(cod);
        u.ListaConfig.ByGUID(kParagrafe).Config = std::move(paragrafe);
        return u;
    }

    // Loads into a separate bank, so that nothing still in memory in Banca can hide a value
    // missing from the file. The configurators are set before loading, because the loaded values
    // need the tables they generate.
    std::unique_ptr<TBancaDeDate> Incarca(const std::string& fisier) {
        auto b = std::make_unique<TBancaDeDate>();
        b->Configuratoare = Banca.Configuratoare;
        b->LoadFromFile(fisier);
        return b;
    }

    // Reads a cell as a formula would: "{1/LUNA@L/01@U1}" is row 1, column LUNA, table L/01, unit
    // U1. Computed cells are evaluated, so the call can throw, as it does for a circular
    // reference.
    static Currency Val(TBancaDeDate& b, const std::string& ref) {
        return CompileazaFormula(b, ref, ref, false)->GetValue();
    }
    static void Pune(TBancaDeDate& b, const std::string& ref, Currency v) {
        CompileazaFormula(b, ref, ref, false)->SetValue(v);
    }

    // Every stored value of the bank that is not 0, as "unit:table:row:column" -> raw value.
    static std::map<std::string, std::int64_t> Nenule(const TBancaDeDate& b) {
        // Takes the stored numbers directly and evaluates no formula, so a loaded row 3 that reads
        // as 60000 through Val does not appear here. Walking the tables also counts as using the
        // units, which makes tables that were still postponed.
        std::map<std::string, std::int64_t> r;
        for (const auto& u : b.ListaUnitati) {
            for (const auto& t : u->ListaTabele) {
                for (const auto& l : t->ListaLinii) {
                    for (std::size_t k = 0; k < t->ListaColoane.size(); ++k) {
                        if (l->Valori[k] != Currency{}) {
                            r[u->Cod + ":" + t->CodTabel + ":" + l->CodLinie + ":" +
                              t->ListaColoane[k]] = l->Valori[k].Brut();
                        }
                    }
                }
            }
        }
        return r;
    }

    // Paths are relative to the test's folder, use forward slashes on every platform and are
    // sorted, because a directory is walked in no fixed order. Folders themselves are not listed.
    std::vector<std::string> FisiereRecursiv() const {
        std::vector<std::string> r;
        for (const auto& e : fs::recursive_directory_iterator(Dosar)) {
            if (e.is_regular_file()) {
                r.push_back(fs::relative(e.path(), Dosar).generic_string());
            }
        }
        std::sort(r.begin(), r.end());
        return r;
    }

    fs::path Dosar;
    std::string Fisier;
    std::shared_ptr<CeasDeTest> Ceas = std::make_shared<CeasDeTest>();
    std::shared_ptr<ProgresInregistrat> Progres = std::make_shared<ProgresInregistrat>();

private:
};

using CampText = std::string TUnitate::*;
// Pointers to the header's text fields, so that one loop can fill them and another compare them. A
// text field missing from this list is not covered by the round trip test.
const CampText kCampuriText[] = {
    &TUnitate::Cod,          &TUnitate::Denumire,     &TUnitate::CodFiscal, &TUnitate::CodCaen,
    &TUnitate::NumeDirector, &TUnitate::NumeContabil, &TUnitate::Antet1,    &TUnitate::Antet2,
    &TUnitate::Antet3,       &TUnitate::NumeIntocmit, &TUnitate::Telefon,   &TUnitate::Ordonator1,
    &TUnitate::Ordonator2,
};

// Rule lists are compared through the bytes they write, which covers the number, order and content
// of the rules as far as the archive itself keeps them.
std::string Octeti(const TListaElemConfig& l) {
    TWriter w;
    l.Write(w);
    return w.TakeBytes();
}

} // namespace

TEST_F(Arhiva, RoundTripKeepsHeadersListsRulesFlagsAndValues) {
    for (const std::string cod : {"U1", "U2"}) {
        TUnitate& u = UnitateCuParagrafe(cod, cod == "U1" ? std::vector<std::string>{"01", "02"}
                                                          : std::vector<std::string>{"01"});
        int i = 0;
        for (const CampText camp : kCampuriText) {
            // The code is left alone because the references further down find the unit by it.
            if (camp != &TUnitate::Cod) {
                u.*camp = cod + " câmpul " + std::to_string(++i);
            }
        }
        // The empty text between two others and the list left entirely empty on the next line must
        // both survive; the lookup alone creates that empty entry, which makes three lists per
        // unit.
        u.ListaConfig.ByGUID("alta").Config = {"x", "", "y z"};
        u.ListaConfig.ByGUID("goala");
        u.TrimConfig.Add({"*", 1, 2, 9997});
        for (int m = 0; m < 12; ++m) {
            // The rule differs from month to month: month index 0 gets 1 and 9999, index 11 gets
            // 12 and 9988. Lists read back in the wrong order would therefore show.
            u.TrimCOnfigLuna[static_cast<std::size_t>(m)].Add({"5102", m + 1, 0, 9999 - m});
        }
        u.FaraLunileAnterioare[2] = true;
        // This flag is set for U1 only, so flags mixed up between the two units would be noticed.
        u.FaraLunileAnterioare[11] = cod == "U1";
    }
    Banca.PrepTab();
    Pune(Banca, "{1/LUNA@L/01@U1}", Currency::DinBrut(15000));
    Pune(Banca, "{2/AN@L/01@U1}", Currency::DinBrut(-22500));
    Pune(Banca, "{1/AN@L/02@U1}", Currency::DinBrut(70000));
    Pune(Banca, "{2/LUNA@L/01@U2}", Currency::DinBrut(1000000));
    ASSERT_TRUE(Banca.Modificat());

    Banca.SaveToFile(Fisier);
    EXPECT_FALSE(Banca.Modificat());
    const auto b = Incarca(Fisier);
    EXPECT_FALSE(b->Modificat());

    ASSERT_EQ(b->ListaUnitati.Count(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        const TUnitate& vechi = Banca.ListaUnitati[i];
        const TUnitate& nou = b->ListaUnitati[i];
        for (const CampText camp : kCampuriText) {
            // Guards the comparison below: two empty texts would be equal even if the field were
            // never written.
            EXPECT_FALSE((vechi.*camp).empty());
            EXPECT_EQ(nou.*camp, vechi.*camp);
        }
        ASSERT_EQ(nou.ListaConfig.Elemente.size(), 3u);
        for (std::size_t e = 0; e < 3; ++e) {
            EXPECT_EQ(nou.ListaConfig.Elemente[e]->guid, vechi.ListaConfig.Elemente[e]->guid);
            EXPECT_EQ(nou.ListaConfig.Elemente[e]->Config, vechi.ListaConfig.Elemente[e]->Config);
        }
        EXPECT_EQ(Octeti(nou.TrimConfig), Octeti(vechi.TrimConfig));
        for (std::size_t m = 0; m < 12; ++m) {
            EXPECT_EQ(nou.TrimCOnfigLuna[m].Count(), 1u);
            EXPECT_EQ(Octeti(nou.TrimCOnfigLuna[m]), Octeti(vechi.TrimCOnfigLuna[m]));
        }
        EXPECT_EQ(nou.FaraLunileAnterioare, vechi.FaraLunileAnterioare);
        EXPECT_EQ(nou.ListaTabele.Count(), vechi.ListaTabele.Count());
    }
    EXPECT_EQ(Nenule(*b), Nenule(Banca));
    // Two empty maps would also be equal, so the number of values set above is checked on its own.
    EXPECT_EQ(Nenule(*b).size(), 4u);
    // Row 3 is the sum of rows 1 and 2. Only row 2 was set in this column, so 0 + (-22500) shows
    // that the formula runs on the loaded values.
    EXPECT_EQ(Val(*b, "{3/AN@L/01@U1}"), Currency::DinBrut(-22500));
    EXPECT_EQ(Val(*b, "{3/LUNA@L/01@U2}"), Currency::DinBrut(1000000));
}

// Reads the saved file one element at a time, in the order it was written. The reader has no way
// to skip ahead here, so one element too many or too few makes the later checks fail as well.
TEST_F(Arhiva, FileHoldsSortedColumnsAndTheValuesCellsReportNow) {
    UnitateCuParagrafe("U1", {"01"});
    Banca.PrepTab();
    Pune(Banca, "{1/LUNA@L/01@U1}", Currency::DinBrut(10000));
    Pune(Banca, "{2/LUNA@L/01@U1}", Currency::DinBrut(20000));
    Pune(Banca, "{1/AN@L/01@U1}", Currency::DinBrut(50000));
    Banca.SaveToFile(Fisier);

    const std::string octeti = CitesteFisier(Fisier);
    TReader r(octeti);
    EXPECT_EQ(r.ReadString(), "DUVIRU::2006.01");
    // Starts from ones, so that a read that left the buffer untouched could not pass for four zero
    // bytes.
    char zero[4] = {1, 1, 1, 1};
    r.ReadRaw(zero, 4);
    EXPECT_EQ(std::string(zero, 4), std::string(4, '\0'));
    EXPECT_EQ(r.ReadInteger(), 1);
    EXPECT_EQ(r.PeekType(), 0x06);
    TUnitate antet(nullptr);
    // The header must use up exactly its own bytes: the next thing read is the unit code that
    // opens the data block.
    antet.ReadHeader(r);
    EXPECT_EQ(antet.Cod, "U1");
    EXPECT_EQ(r.ReadString(), "U1");
    EXPECT_EQ(r.ReadInteger(), 1);
    EXPECT_EQ(r.ReadString(), "L/01");
    // Rows first, then columns: three rows, including the computed one, and two columns, whose
    // codes follow in sorted order.
    EXPECT_EQ(r.ReadInteger(), 3);
    EXPECT_EQ(r.ReadInteger(), 2);
    EXPECT_EQ(r.ReadString(), "AN");
    EXPECT_EQ(r.ReadString(), "LUNA");
    // Values follow the sorted columns, AN and then LUNA. Row 1 holds 50000 and 10000, row 2 has
    // only LUNA, and the computed row 3 is saved with its results: 50000 + 0 and 10000 + 20000.
    const std::vector<std::pair<std::string, std::vector<std::int64_t>>> linii = {
        {"1", {50000, 10000}}, {"2", {0, 20000}}, {"3", {50000, 30000}}};
    for (const auto& [cod, valori] : linii) {
        EXPECT_EQ(r.ReadString(), cod);
        for (const std::int64_t v : valori) {
            EXPECT_EQ(r.PeekType(), 0x10);
            EXPECT_EQ(r.ReadCurrency(), Currency::DinBrut(v));
        }
    }
    EXPECT_EQ(r.ReadString(), "<<DONE>>");
    EXPECT_TRUE(r.AtEnd());
}

// A text with letters outside ASCII has two forms. "ă" takes two bytes either way and is written
// as a 16-bit text with tag 0x12; "aă" needs four bytes in 16-bit form but three in UTF-8, and is
// written as UTF-8 with tag 0x14.
TEST_F(Arhiva, HeaderTextsUseTheStringFormsOfTheValueStream) {
    TUnitate u(&Banca);
    u.Cod = "U1";
    u.Denumire = "ă";
    u.CodFiscal = "aă";
    TWriter w;
    u.WriteHeader(w);
    const std::string& o = w.Bytes();
    // The length is given because the bytes contain zeros, at which a plain literal would end. The
    // search covers code and name together, so it also proves that they stand next to each other.
    EXPECT_NE(o.find(std::string("\x06\x02U1\x12\x01\x00\x00\x00\x03\x01", 11)), std::string::npos);
    // The literal is split before the "a" because that letter is a hexadecimal digit and would
    // otherwise be taken into the escape in front of it.
    EXPECT_NE(o.find(std::string("\x14\x03\x00\x00\x00"
                                 "a\xC4\x83",
                                 8)),
              std::string::npos);
}

// Builds a header as each version from 1 to 6 would have it, every version adding fields to the
// one before. The values after the header are checked too, since a field read in a version that
// lacks it would shift the rest of the file.
TEST_F(Arhiva, OlderHeaderVersionsLeaveTheMissingFieldsAsInANewUnit) {
    for (int v = 1; v <= 6; ++v) {
        SCOPED_TRACE(v);
        TWriter w;
        ScrieInceput(w, 1);
        // Version 1 is marked by the name alone, without a number.
        w.WriteString(v == 1 ? "TUnitate" : "TUnitate/" + std::to_string(v));
        w.WriteString("u1");
        if (v >= 2) {
            w.WriteString("Nume");
        }
        if (v >= 3) {
            for (const char* s : {"CF", "CAEN", "Dir", "Cont", "A1", "A2", "A3"}) {
                w.WriteString(s);
            }
        }
        // The configuration list is written in every version and stands between the texts of
        // version 3 and the rules of version 4; the four texts of version 6 come at the very end
        // of the header.
        TListaConfiguratieGUID config;
        config.ByGUID(kParagrafe).Config = {"01"};
        config.Write(w);
        if (v >= 4) {
            TListaElemConfig reguli;
            reguli.Add({"*", 100, 200, 9700});
            // Thirteen lists: the general one and one for each month.
            for (int i = 0; i < 13; ++i) {
                reguli.Write(w);
            }
        }
        if (v >= 5) {
            for (int m = 0; m < 12; ++m) {
                w.WriteBoolean(true);
            }
        }
        if (v >= 6) {
            for (const char* s : {"Intocmit", "Tel", "O1", "O2"}) {
                w.WriteString(s);
            }
        }
        ScrieBloc(w, "U1", {{"L/01", {"LUNA"}, {{"1", {40000}}}}});
        w.WriteString("<<DONE>>");
        ScrieFisier(Fisier, w.Bytes());

        const auto b = Incarca(Fisier);
        ASSERT_EQ(b->ListaUnitati.Count(), 1u);
        const TUnitate& u = b->ListaUnitati[0];
        EXPECT_EQ(u.Cod, "U1");
        // A header without a name gets one made from the code as the file spells it, "Cod u1",
        // while the code itself is turned to upper case.
        EXPECT_EQ(u.Denumire, v == 1 ? "Cod u1" : "Nume");
        EXPECT_EQ(u.CodFiscal, v >= 3 ? "CF" : "");
        EXPECT_EQ(u.Antet3, v >= 3 ? "A3" : "");
        EXPECT_EQ(u.TrimConfig.Count(), v >= 4 ? 1u : 0u);
        EXPECT_EQ(u.TrimCOnfigLuna[11].Count(), v >= 4 ? 1u : 0u);
        EXPECT_EQ(u.FaraLunileAnterioare[0], v >= 5);
        EXPECT_EQ(u.FaraLunileAnterioare[11], v >= 5);
        EXPECT_EQ(u.NumeIntocmit, v >= 6 ? "Intocmit" : "");
        EXPECT_EQ(u.Ordonator2, v >= 6 ? "O2" : "");
        EXPECT_EQ(Val(*b, "{1/LUNA@L/01@U1}"), Currency::DinBrut(40000));
    }
}

namespace {

// A one-unit archive with knobs that spoil one part of the structure each.
struct Stricaciune {
    // The defaults together describe an archive that loads, which the "valid" case confirms. A
    // test changes one field, so the error it gets can come only from that part.
    std::string Magic = "DUVIRU::2006.01";
    char Zero = 0;
    std::string Antet = "TUnitate/6";
    std::string NumeLista = "TListaConfiguratieGUID";
    std::int32_t VersiuneLista = 1;
    std::string NumeElement = "TConfiguratieGUID";
    std::int32_t VersiuneElement = 1;
    std::int32_t VersiuneReguli = 0;
    std::string CodUnitate2; // a second unit, when not empty
    // Stores the value as the text "5" where a number belongs.
    bool ValoareText = false;
    bool FaraSfarsit = false;
};

// Writes the structure by hand instead of through the classes' own Write methods, because those
// could not produce a wrong name or version.
std::string Construieste(const Stricaciune& s) {
    TWriter w;
    w.WriteString(s.Magic);
    // The changed byte is the third of four, so a check of the first byte alone would not find it.
    const char zero[4] = {0, 0, s.Zero, 0};
    w.WriteRaw(zero, 4);
    w.WriteInteger(s.CodUnitate2.empty() ? 1 : 2);
    for (const std::string& cod : {std::string("U1"), s.CodUnitate2}) {
        if (cod.empty()) {
            continue;
        }
        w.WriteString(s.Antet);
        // Nine texts: the code, the name and the seven that came with version 3. Only the code
        // matters to the tests; the others are filler.
        for (int i = 0; i < 9; ++i) {
            w.WriteString(i == 0 ? cod : "x");
        }
        w.WriteString(s.NumeLista);
        w.WriteInteger(s.VersiuneLista);
        w.WriteInteger(1);
        w.WriteString(s.NumeElement);
        w.WriteInteger(s.VersiuneElement);
        w.WriteString(kParagrafe);
        w.WriteInteger(1);
        w.WriteString("01");
        for (int i = 0; i < 13; ++i) {
            // An empty rule list is its version followed by a count of 0. The spoiled version goes
            // into the eighth of the thirteen lists, so the error shows that lists in the middle
            // are checked too.
            w.WriteInteger(i == 7 ? s.VersiuneReguli : 0);
            w.WriteInteger(0);
        }
        for (int m = 0; m < 12; ++m) {
            w.WriteBoolean(false);
        }
        for (int i = 0; i < 4; ++i) {
            w.WriteString("");
        }
    }
    // Values are written for U1 only, even when there is a second unit, whose code is refused as a
    // duplicate in the case that uses it.
    ScrieOValoare(w, "U1", [&] {
        if (s.ValoareText) {
            w.WriteString("5");
        } else {
            w.WriteCurrency(Currency::DinBrut(50000));
        }
    });
    if (!s.FaraSfarsit) {
        w.WriteString("<<DONE>>");
    }
    return w.TakeBytes();
}

} // namespace

TEST_F(Arhiva, LoadErrors) {
    const std::string nevalid = "Fisierul \"" + Fisier + "\" nu este valid";
    const char* const sfarsit = "Eroare la citire: sfarsit neasteptat al datelor";
    struct Caz {
        const char* Nume;
        std::function<void(Stricaciune&)> Strica;
        std::string Mesaj;
    };
    // An empty message means that the archive must load. Names in the file are compared with their
    // case, so "tunitate/6" is refused, while unit codes are not: "u1" repeats U1.
    const Caz cazuri[] = {
        {"valid", [](Stricaciune&) {}, ""},
        {"magic", [](Stricaciune& s) { s.Magic = "DUVIRU::2006.02"; }, nevalid},
        {"zero", [](Stricaciune& s) { s.Zero = 1; }, "Fisierul este corupt"},
        {"antet7", [](Stricaciune& s) { s.Antet = "TUnitate/7"; }, "Invalid stream"},
        {"antet0", [](Stricaciune& s) { s.Antet = "TUnitate/0"; }, "Invalid stream"},
        {"antetCaz", [](Stricaciune& s) { s.Antet = "tunitate/6"; }, "Invalid stream"},
        {"lista", [](Stricaciune& s) { s.NumeLista = "TListaConfiguratie"; }, "Invalid stream"},
        {"versLista", [](Stricaciune& s) { s.VersiuneLista = 2; }, "Invalid stream"},
        {"element", [](Stricaciune& s) { s.NumeElement = "TConfiguratie"; }, "Invalid stream"},
        {"versElement", [](Stricaciune& s) { s.VersiuneElement = 0; }, "Invalid stream"},
        {"reguli", [](Stricaciune& s) { s.VersiuneReguli = 1; }, "Versiune incompatibila"},
        {"dublura", [](Stricaciune& s) { s.CodUnitate2 = "u1"; },
         "O unitate cu codul U1 a fost deja inregistrata!"},
        {"text", [](Stricaciune& s) { s.ValoareText = true; }, "Invalid property value"},
        {"sfarsit", [](Stricaciune& s) { s.FaraSfarsit = true; }, sfarsit},
    };
    for (const auto& c : cazuri) {
        SCOPED_TRACE(c.Nume);
        Stricaciune stricat;
        c.Strica(stricat);
        ScrieFisier(Fisier, Construieste(stricat));
        if (c.Mesaj.empty()) {
            EXPECT_EQ(Val(*Incarca(Fisier), "{1/LUNA@L/01@U1}"), Currency::DinBrut(50000));
        } else {
            EXPECT_EROARE(Incarca(Fisier), c.Mesaj);
        }
    }
    // A missing file gives its own message with the file's name, different from that for a file
    // with the wrong content.
    EXPECT_EROARE(Incarca(Fisier + ".lipsa"), "Nu pot deschide " + Fisier + ".lipsa");
}

TEST_F(Arhiva, EveryTruncatedArchiveFailsWithTheReadError) {
    UnitateCuParagrafe("U1", {"01"});
    Banca.PrepTab();
    Banca.SaveToFile(Fisier);
    const std::string octeti = CitesteFisier(Fisier);
    // Makes sure that the loop below has an archive of some size to cut, so the test cannot pass
    // by trying almost nothing.
    ASSERT_GT(octeti.size(), 100u);
    // A file cut inside the magic text is not an archive at all; cut later, it is a read error.
    const std::size_t magie = 2 + std::string("DUVIRU::2006.01").size();
    for (std::size_t n = 0; n < octeti.size(); ++n) {
        SCOPED_TRACE(n);
        ScrieFisier(Fisier, octeti.substr(0, n));
        // A new bank for each length, so nothing read before one failure can influence the next
        // attempt.
        TBancaDeDate b;
        b.Configuratoare = Banca.Configuratoare;
        EXPECT_EROARE(b.LoadFromFile(Fisier),
                      n < magie ? "Fisierul \"" + Fisier + "\" nu este valid"
                                : "Eroare la citire: sfarsit neasteptat al datelor");
    }
}

TEST_F(Arhiva, ValuesLandOnlyInCellsThatAreWritableNow) {
    UnitateCuParagrafe("U1", {"01"});
    TWriter w;
    ScrieInceput(w, 1);
    Banca.ListaUnitati[0].WriteHeader(w);
    // The codes are in lower or mixed case and the rows out of order, yet the values must land:
    // codes are matched without regard to case, and a row is found by its code and not by its
    // position.
    ScrieBloc(w, "u1",
              {{"l/01",
                {"luna", "AN", "DISPARUTA"},
                {{"1", {50000, 60000, 70000}},
                 {"9", {80000, 80000, 80000}},    // a line the template no longer has
                 {"3", {990000, 990000, 990000}}, // computed now: the formula wins
                 {"2", {10000, 20000, 30000}}}},
               {"L/99", {"LUNA"}, {{"1", {1}}}}});
    ScrieBloc(w, "U9", {{"L/01", {"LUNA"}, {{"1", {1}}}}}); // a unit without a header
    w.WriteString("<<DONE>>");
    ScrieFisier(Fisier, w.Bytes());

    const auto b = Incarca(Fisier);
    // Values that found no cell are dropped without marking the bank as modified.
    EXPECT_FALSE(b->Modificat());
    const std::map<std::string, std::int64_t> asteptat = {{"U1:L/01:1:AN", 60000},
                                                          {"U1:L/01:1:LUNA", 50000},
                                                          {"U1:L/01:2:AN", 20000},
                                                          {"U1:L/01:2:LUNA", 10000}};
    EXPECT_EQ(Nenule(*b), asteptat);
    // Computed from the rows that landed, 50000 + 10000, and not the 990000 the file claims for
    // row 3.
    EXPECT_EQ(Val(*b, "{3/LUNA@L/01@U1}"), Currency::DinBrut(60000));
    EXPECT_EQ(Val(*b, "{3/AN@L/01@U1}"), Currency::DinBrut(80000));
}

// A unit's tables are made when it is first used; one never used is saved as it was read, and
// only when that gives exactly the bytes its tables would give. Each archive is saved without a
// unit used and with every unit used: the bytes must be the same, and those of an archive this
// program wrote must come back unchanged.
TEST_F(Arhiva, AnOpenedArchiveSavesTheSameBytesWhicheverUnitsWereUsed) {
    // Adds a computed column, which must be there before PrepTab makes the tables. In sorted order
    // it comes before AN and LUNA, so computed and stored values alternate in the file.
    Sablon.RecCol("A2CL", "Calculat", "{LUNA}-{AN}");
    UnitateCuParagrafe("U1", {"01", "02"});
    UnitateCuParagrafe("U2", {"01"});
    Banca.PrepTab();
    std::int64_t v = 100;
    for (const auto& u : Banca.ListaUnitati) {
        for (const auto& t : u->ListaTabele) {
            for (const auto& l : t->ListaLinii) {
                for (auto& x : l->Valori) {
                    // Writes straight into the stored values, past the formulas, so each cell
                    // holds a different number: 200, 300 and so on. The number left in a computed
                    // cell must not reach the archive; its formula's result does.
                    x = Currency::DinBrut(v += 100); // computed cells too: never saved
                }
            }
        }
    }
    const std::string scrisa = ContinutArhiva(Banca);

    // All hand-made cases share the real headers of the two units, so they differ from one another
    // only in the data blocks.
    auto antete = [&](TWriter& w) {
        ScrieInceput(w, 2);
        Banca.ListaUnitati[0].WriteHeader(w);
        Banca.ListaUnitati[1].WriteHeader(w);
    };
    const std::vector<std::string> coloane = {"A2CL", "AN", "LUNA"};
    // The computed cells hold what their formulas give: A2CL = LUNA - AN, row 3 = row 1 + row 2.
    auto tabel = [&](const std::string& cod) {
        return TabelManual{cod, coloane, {{"1", {3, 2, 5}}, {"2", {6, 4, 10}}, {"3", {9, 6, 15}}}};
    };
    auto arhiva = [&](const std::function<void(TWriter&)>& date) {
        TWriter w;
        antete(w);
        date(w);
        w.WriteString("<<DONE>>");
        return w.TakeBytes();
    };
    const struct {
        const char* caz;
        std::string octeti;
    } cazuri[] = {
        {"written by the program", scrisa},
        {"unit code in another case", arhiva([&](TWriter& w) {
             ScrieBloc(w, "u1", {tabel("L/01"), tabel("L/02")});
             ScrieBloc(w, "U2", {tabel("L/01")});
         })},
        {"a table the configuration no longer makes", arhiva([&](TWriter& w) {
             ScrieBloc(w, "U1", {tabel("L/01"), tabel("L/02"), tabel("L/03")});
             ScrieBloc(w, "U2", {tabel("L/01")});
         })},
        {"tables in another order, a unit without values", arhiva([&](TWriter& w) {
             ScrieBloc(w, "U1", {tabel("L/02"), tabel("L/01")});
         })},
        {"two blocks for one unit", arhiva([&](TWriter& w) {
             ScrieBloc(w, "U1", {tabel("L/01"), tabel("L/02")});
             ScrieBloc(w, "U2", {tabel("L/01")});
             // The second block brings a single cell of a table that the first one gave in full.
             // Saving must merge the two, so neither block can be passed on as it was read.
             ScrieBloc(w, "U1", {{"L/02", {"LUNA"}, {{"2", {99}}}}});
         })},
        {"a value in the integer form", arhiva([&](TWriter& w) {
             ScrieBloc(w, "U1", {tabel("L/01"), tabel("L/02")});
             ScrieOValoare(w, "U2", [&] { w.WriteInteger(7); }); // 7 units: 70000 as stored
         })},
    };
    for (const auto& c : cazuri) {
        SCOPED_TRACE(c.caz);
        // This bank is saved with no unit used, the next one after every unit has been used. Both
        // start from the same bytes, so a difference between the results can come only from the
        // tables being made or not.
        TBancaDeDate neatinsa;
        neatinsa.Configuratoare = Banca.Configuratoare;
        neatinsa.LoadFromBytes(c.octeti, "x.ch17");
        TBancaDeDate folosita;
        folosita.Configuratoare = Banca.Configuratoare;
        folosita.LoadFromBytes(c.octeti, "x.ch17");
        for (const auto& u : folosita.ListaUnitati) {
            // The count is more than a check: asking for it is the first use that makes the unit's
            // tables.
            EXPECT_GT(u->ListaTabele.Count(), 0u);
        }
        const std::string dinTabele = ContinutArhiva(folosita);
        EXPECT_EQ(ContinutArhiva(neatinsa), dinTabele);
        EXPECT_FALSE(neatinsa.Modificat());
        EXPECT_FALSE(folosita.Modificat());
    }
    TBancaDeDate b;
    b.Configuratoare = Banca.Configuratoare;
    b.LoadFromBytes(scrisa, "x.ch17");
    // Saved once with no unit used and, below, with only the second one used. A bank in which some
    // units have tables and others do not must still give the original bytes.
    EXPECT_EQ(ContinutArhiva(b), scrisa);
    (void)b.ListaUnitati[1].ListaTabele.Count();
    EXPECT_EQ(ContinutArhiva(b), scrisa);
    EXPECT_EQ(Val(b, "{1/LUNA@L/01@U2}"), Val(Banca, "{1/LUNA@L/01@U2}"));
    EXPECT_EQ(Val(b, "{3/A2CL@L/02@U1}"), Val(Banca, "{3/A2CL@L/02@U1}"));
}

// The values a unit's tables get on first use are the archive's: no undo step and no change to
// the document, even inside a step the user opened. A unit whose configuration changed since
// loading keeps its values and gets the new tables.
TEST_F(Arhiva, AUnitFirstUsedLaterGetsTheArchiveValuesAsTheyWere) {
    UnitateCuParagrafe("U1", {"01"});
    UnitateCuParagrafe("U2", {"01"});
    Banca.PrepTab();
    Pune(Banca, "{1/LUNA@L/01@U1}", Currency::DinBrut(15000));
    Pune(Banca, "{2/AN@L/01@U2}", Currency::DinBrut(25000));
    Banca.SaveToFile(Fisier);

    const auto b = Incarca(Fisier);
    // The first use of U1 falls inside this open step on purpose. If the values went in as
    // ordinary changes, the step would hold them and the user could undo the contents of the
    // archive.
    b->Anulari.IncepePas();
    EXPECT_EQ(Val(*b, "{3/LUNA@L/01@U1}"), Currency::DinBrut(15000));
    b->Anulari.TerminaPas();
    EXPECT_FALSE(b->Anulari.PoateAnula());
    EXPECT_FALSE(b->Modificat());

    TUnitate& u2 = b->ListaUnitati[1];
    // U2 has not been touched yet, and reaching the unit itself does not make its tables.
    EXPECT_TRUE(u2.ListaTabele.GenerareAmanata());
    b->PrepTab();
    EXPECT_TRUE(u2.ListaTabele.GenerareAmanata()); // nothing was missing
    // Changes only the configuration. The PrepTab that follows has to notice the missing table
    // L/02 and make the tables, this time as a real change that marks the bank as modified.
    u2.ListaConfig.ByGUID(kParagrafe).Config.push_back("02");
    b->PrepTab();
    EXPECT_FALSE(u2.ListaTabele.GenerareAmanata());
    EXPECT_NE(u2.ListaTabele.TabCuId("L/02"), nullptr);
    EXPECT_EQ(Val(*b, "{3/AN@L/01@U2}"), Currency::DinBrut(25000));
    EXPECT_TRUE(b->Modificat());
}

// Codes are looked up exactly and never become reference text: a code that, written in a
// reference, would select other cells (patterns, "@", "/", "}", the current unit ".") drops its
// value, even where the data bank has a unit or table of exactly that code.
TEST_F(Arhiva, HostileCodesAreDroppedAndWriteNothing) {
    UnitateCuParagrafe("U1", {"01", "*", "?"});
    UnitateCuParagrafe("*", {"01"});
    TWriter w;
    ScrieInceput(w, 2);
    Banca.ListaUnitati[0].WriteHeader(w);
    Banca.ListaUnitati[1].WriteHeader(w);
    std::int64_t v = 10000;
    auto valoare = [&](const std::string& unitate, const std::string& tabel,
                       const std::string& linie, const std::string& coloana) {
        // Every value is different, so a cell that was wrongly written would tell which block it
        // came from.
        ScrieBloc(w, unitate, {{tabel, {coloana}, {{linie, {v++}}}}});
    };
    for (const std::string u : {"*", "?", "U?", "U*", ".", "}+{", "U1}", "@", "U1@", ""}) {
        valoare(u, "L/01", "1", "LUNA");
    }
    for (const std::string t : {"L/*", "L/?", "L/0}+{1", "L/01@U1", "*", "L/01 ", ""}) {
        valoare("U1", t, "1", "LUNA");
    }
    for (const std::string l :
         {"*", "?", "1?", "}+{", "1}+{2", "1/LUNA", "1@L/01@U1", "1 ", "", "ă"}) {
        valoare("U1", "L/01", l, "LUNA");
    }
    for (const std::string c :
         {"*", "?", "LUN?", "}+{", "LUNA}+{1", "LUNA@L/01@U1", "AN/LUNA", ""}) {
        valoare("U1", "L/01", "1", c);
    }
    valoare("u1", "l/01", "2", "an"); // a plain code in another case lands
    w.WriteString("<<DONE>>");
    ScrieFisier(Fisier, w.Bytes());

    const auto b = Incarca(Fisier);
    ASSERT_EQ(b->ListaUnitati.Count(), 2u);
    ASSERT_NE(b->ListaUnitati[0].ListaTabele.TabCuId("L/*"), nullptr);
    ASSERT_NE(b->ListaUnitati[1].ListaTabele.TabCuId("L/01"), nullptr);
    // Ten units, seven tables, ten rows and eight columns make 35 hostile values, 10000 to 10034.
    // The plain one after them is 10035, and v has already moved one past it.
    const std::map<std::string, std::int64_t> asteptat = {{"U1:L/01:2:AN", v - 1}};
    EXPECT_EQ(Nenule(*b), asteptat);
}

TEST_F(Arhiva, SaveShowsItsStepsAndLeavesTheTemporaryAndTheDayCopy) {
    UnitateCuParagrafe("U1", {"01", "02", "03"});
    UnitateCuParagrafe("U2", {"01"});
    Banca.PrepTab();
    Banca.SaveToFile(Fisier);

    // The clock advances 1.5 s at every reading: the table message shows when more than two
    // seconds have passed since the start or since the last one.
    const std::vector<std::string> asteptat = {
        "[Salvez datele]",
        "Prima salvare",
        "Header unitatea Unitatea U1",
        "Header unitatea Unitatea U2",
        "Date unitatea Unitatea U1",
        "Date unitatea Unitatea U1, tabelul 2/3: L/02",
        "Date unitatea Unitatea U2",
        "Date unitatea Unitatea U2, tabelul 1/1: L/01",
        "Verific fisierul generat",
        "Validez rezultatul final",
        "[]",
    };
    // The clock is read at four tables. Since the start, 1.5 s is too soon and 3 s shows L/02;
    // counted from that message, 1.5 s is again too soon for L/03 and 3 s shows U2's table. The
    // other messages do not depend on the time.
    EXPECT_EQ(Progres->Jurnal, asteptat);
    EXPECT_FALSE(Banca.ReEntryLock);
    EXPECT_FALSE(Banca.Modificat());
    // 15 January 2024 is day 45306 counted from 30 December 1899.
    EXPECT_EQ(ZileDin1899({1900, 1, 1}), 2);
    EXPECT_EQ(ZileDin1899(Ceas->Data), 45306);
    // The archive, the temporary file, whose name is the archive's with a "2" added, and the copy
    // named after the day number. All three must hold the same bytes.
    const std::vector<std::string> fisiere = {"DDSDB.ch17", "DDSDB.ch172", "DDSDB.ch17_bk_45306"};
    EXPECT_EQ(FisiereRecursiv(), fisiere);
    EXPECT_EQ(CitesteFisier(Fisier + "2"), CitesteFisier(Fisier));
    EXPECT_EQ(CitesteFisier(Fisier + "_bk_45306"), CitesteFisier(Fisier));
}

TEST_F(Arhiva, SavingTwiceOnOneDayKeepsOneDayCopyWithTheSecondSave) {
    UnitateCuParagrafe("U1", {"01"});
    Banca.PrepTab();
    Banca.SaveToFile(Fisier);
    const std::string primul = CitesteFisier(Fisier);
    Pune(Banca, "{1/LUNA@L/01@U1}", Currency::DinBrut(12345));
    // The day number does not depend on the hour, so the second save replaces the day copy of the
    // first.
    Ceas->Data.Ora = 23;
    Banca.SaveToFile(Fisier);
    const std::string alDoilea = CitesteFisier(Fisier);
    ASSERT_NE(primul, alDoilea);
    const std::vector<std::string> fisiere = {"DDSDB.ch17", "DDSDB.ch172", "DDSDB.ch17_bk_45306"};
    EXPECT_EQ(FisiereRecursiv(), fisiere);
    EXPECT_EQ(CitesteFisier(Fisier + "_bk_45306"), alDoilea);

    // The next day gets a copy of its own, number 45307, and yesterday's stays beside it.
    Ceas->Data.Zi = 16;
    Banca.SaveToFile(Fisier);
    EXPECT_EQ(CitesteFisier(Fisier + "_bk_45307"), alDoilea);
    EXPECT_EQ(CitesteFisier(Fisier + "_bk_45306"), alDoilea);
}

TEST_F(Arhiva, ASaveRequestedDuringASaveDoesNothing) {
    UnitateCuParagrafe("U1", {"01"});
    Banca.PrepTab();
    const std::string altul = (Dosar / "altul.ch17").string();
    // The hook refers to variables of this test, so no save may run once the test's body has
    // ended.
    Progres->LaMesaj = [&](const std::string& text) {
        if (text == "Prima salvare") {
            EXPECT_TRUE(Banca.ReEntryLock);
            // Must return without an exception: one thrown here would pass through the outer save
            // and break it.
            Banca.SaveToFile(altul);
        }
    };
    Banca.SaveToFile(Fisier);
    EXPECT_FALSE(fs::exists(altul));
    EXPECT_FALSE(fs::exists(altul + "2"));
    // The refused save did not open a progress window either, and the outer one still finished
    // with a file that loads.
    EXPECT_EQ(std::count(Progres->Jurnal.begin(), Progres->Jurnal.end(), "[Salvez datele]"), 1);
    EXPECT_EQ(Incarca(Fisier)->ListaUnitati.Count(), 1u);
}

TEST_F(Arhiva, AFailedSaveReleasesTheLockAndTheWindowAndKeepsTheModifiedFlag) {
    UnitateCuParagrafe("U1", {"01"});
    Banca.PrepTab();
    // The folder does not exist, so the save fails at its first file, the temporary one; that is
    // why the message names the file with a "2" at the end.
    const std::string inLipsa = (Dosar / "lipsa" / "DDSDB.ch17").string();
    EXPECT_EROARE(Banca.SaveToFile(inLipsa), "Nu pot crea fisierul " + inLipsa + "2");
    EXPECT_FALSE(Banca.ReEntryLock);
    EXPECT_TRUE(Banca.Modificat());
    // The closing "[]" must come even though the save ended with an exception, or the progress
    // window would stay open.
    const std::vector<std::string> asteptat = {"[Salvez datele]", "Prima salvare", "[]"};
    EXPECT_EQ(Progres->Jurnal, asteptat);
    Banca.SaveToFile(Fisier); // the lock is free again
    EXPECT_FALSE(Banca.Modificat());
}

TEST_F(Arhiva, ACellThatCannotBeComputedIsSavedAsZero) {
    // The extra rows must be in the template before PrepTab. Row 4 divides by row 2, which stays
    // 0, and rows 5 and 6 each need the other, so none of the three can be computed.
    Sablon.RecLinie("4", "Impartire", "{1}/{2}");
    Sablon.RecLinie("5", "Ciclu A", "{6}+{1}");
    Sablon.RecLinie("6", "Ciclu B", "{5}+{1}");
    UnitateCuParagrafe("U1", {"01"});
    Banca.PrepTab();
    Pune(Banca, "{1/LUNA@L/01@U1}", Currency::DinBrut(30000));
    EXPECT_THROW(Val(Banca, "{4/LUNA@L/01@U1}"), Eroare);
    EXPECT_EROARE(Val(Banca, "{5/LUNA@L/01@U1}"), "Referinta circulara");
    Banca.SaveToFile(Fisier);

    const std::string octeti = CitesteFisier(Fisier);
    TReader r(octeti);
    r.ReadString();
    char zero[4];
    r.ReadRaw(zero, 4);
    r.ReadInteger();
    TUnitate antet(nullptr);
    antet.ReadHeader(r);
    EXPECT_EQ(r.ReadString(), "U1");
    r.ReadInteger();
    r.ReadString();
    // Six rows and two columns: the rows that cannot be computed are still written, so the table
    // keeps its full shape.
    EXPECT_EQ(r.ReadInteger(), 6);
    EXPECT_EQ(r.ReadInteger(), 2);
    r.ReadString();
    r.ReadString();
    std::map<std::string, std::pair<Currency, Currency>> valori;
    for (int i = 0; i < 6; ++i) {
        const std::string cod = r.ReadString();
        // AN is read in a statement of its own because it stands before LUNA in the file; the
        // second read, on the next line, then takes LUNA.
        const Currency an = r.ReadCurrency();
        valori[cod] = {an, r.ReadCurrency()};
    }
    // Row 3 has a proper result, 30000 + 0, in the same table: one failing cell does not turn the
    // others into zeros.
    EXPECT_EQ(valori["3"], std::make_pair(Currency{}, Currency::DinBrut(30000)));
    EXPECT_EQ(valori["4"], std::make_pair(Currency{}, Currency{}));
    EXPECT_EQ(valori["5"], std::make_pair(Currency{}, Currency{}));
    EXPECT_EQ(valori["6"], std::make_pair(Currency{}, Currency{}));
    EXPECT_EQ(r.ReadString(), "<<DONE>>");
    EXPECT_EQ(Val(*Incarca(Fisier), "{1/LUNA@L/01@U1}"), Currency::DinBrut(30000));
}

TEST_F(Arhiva, SaveCopyKeepsOneCopyPerTenMinutesHourAndDay) {
    UnitateCuParagrafe("U1", {"01"});
    Banca.PrepTab();
    Banca.SaveCopy(Fisier); // 14:07
    EXPECT_FALSE(Banca.Modificat());
    // Each copy is a full save with its own temporary file and day copy, hence three files in each
    // of three folders. The name carries the start of the period: the hour copy ends in 1400, the
    // day copy in 0000. The ten-minute name for 14:07 ends in 1401 and the one for 14:12 in 1410.
    const std::vector<std::string> dupa1407 = {
        "10minute/202401151401DDSDB.ch17",
        "10minute/202401151401DDSDB.ch172",
        "10minute/202401151401DDSDB.ch17_bk_45306",
        "1ora/202401151400DDSDB.ch17",
        "1ora/202401151400DDSDB.ch172",
        "1ora/202401151400DDSDB.ch17_bk_45306",
        "1zi/202401150000DDSDB.ch17",
        "1zi/202401150000DDSDB.ch172",
        "1zi/202401150000DDSDB.ch17_bk_45306",
    };
    EXPECT_EQ(FisiereRecursiv(), dupa1407);
    const std::string copia = CitesteFisier(Dosar / "1zi/202401150000DDSDB.ch17");
    EXPECT_EQ(Val(*Incarca((Dosar / "1ora/202401151400DDSDB.ch17").string()), "{1/AN@L/01@U1}"),
              Currency::DinBrut(0));

    Pune(Banca, "{1/AN@L/01@U1}", Currency::DinBrut(10000));
    // 14:09 falls in the same ten minutes, hour and day as 14:07. Nothing is written, and the
    // existing copies keep their content although the bank has changed since.
    Ceas->Data.Minut = 9;
    Banca.SaveCopy(Fisier);
    EXPECT_EQ(FisiereRecursiv(), dupa1407);
    EXPECT_EQ(CitesteFisier(Dosar / "1zi/202401150000DDSDB.ch17"), copia);

    // 14:12 begins a new ten minutes but not a new hour or day, so only three files are added, and
    // only these hold the new value.
    Ceas->Data.Minut = 12;
    Banca.SaveCopy(Fisier);
    auto dupa1412 = dupa1407;
    for (const char* f : {"10minute/202401151410DDSDB.ch17", "10minute/202401151410DDSDB.ch172",
                          "10minute/202401151410DDSDB.ch17_bk_45306"}) {
        dupa1412.push_back(f);
    }
    std::sort(dupa1412.begin(), dupa1412.end());
    EXPECT_EQ(FisiereRecursiv(), dupa1412);
    EXPECT_EQ(Val(*Incarca((Dosar / "10minute/202401151410DDSDB.ch17").string()), "{1/AN@L/01@U1}"),
              Currency::DinBrut(10000));
}

TEST_F(Arhiva, TheTwentyFirstCopyInAFolderDeletesTheOldest) {
    UnitateCuParagrafe("U1", {"01"});
    Banca.PrepTab();
    const fs::path zece = Dosar / "10minute";
    fs::create_directories(zece / "vechi");
    std::set<std::string> copii;
    for (int i = 0; i < 20; ++i) {
        char nume[64];
        // Twenty copies, minutes 00 to 19, every third one with its extension in capitals. If
        // capitals or the subfolder were left out of the count, there would be fewer than twenty
        // and the new copy would push nothing out.
        std::snprintf(nume, sizeof nume, "2023010100%02dDDSDB.%s", i, i % 3 == 0 ? "CH17" : "ch17");
        const fs::path p = (i == 5 ? zece / "vechi" : zece) / nume;
        ScrieFisier(p, "x");
        copii.insert(fs::relative(p, Dosar).generic_string());
    }
    ScrieFisier(zece / "note.txt", "x");
    // By name this is the oldest file in the folder, but its extension is not ".ch17", so it is
    // neither counted nor deleted.
    ScrieFisier(zece / "2020DDSDB.ch17_bk_1", "x");

    Banca.SaveCopy(Fisier);
    EXPECT_FALSE(fs::exists(zece / "202301010000DDSDB.CH17"));
    copii.erase("10minute/202301010000DDSDB.CH17");
    copii.insert("10minute/202401151401DDSDB.ch17");
    std::set<std::string> ramase;
    for (const auto& f : FisiereRecursiv()) {
        // Compares the whole extension without regard to case, which leaves out the new copy's
        // temporary file (".ch172") and its day copy.
        if (f.starts_with("10minute/") && EgaleFaraCaz(fs::path(f).extension().string(), ".ch17")) {
            ramase.insert(f);
        }
    }
    EXPECT_EQ(ramase, copii);
    EXPECT_TRUE(fs::exists(zece / "note.txt"));
    EXPECT_TRUE(fs::exists(zece / "2020DDSDB.ch17_bk_1"));
    EXPECT_TRUE(fs::exists(zece / "vechi" / "202301010005DDSDB.ch17"));
}

TEST(ArhivaScriitorCuDestinatie, HandsOverBlocksThatAddUpToTheStream) {
    std::vector<std::string> blocuri;
    // The limit is 8 bytes: once at least that much has gathered, it is handed over. The text
    // makes 2 + 15 = 17 bytes and goes at once; the integer's 3 bytes wait for the currency's 9;
    // the single byte of the boolean stays behind until Flush.
    TWriter w([&](std::string_view o) { blocuri.emplace_back(o); }, 8);
    TWriter simplu;
    for (TWriter* x : {&w, &simplu}) {
        x->WriteString("DUVIRU::2006.01");
        x->WriteInteger(300);
        x->WriteCurrency(Currency::DinBrut(15000));
        x->WriteBoolean(true);
    }
    ASSERT_EQ(blocuri.size(), 2u); // after the string (17 bytes), after the currency (12 bytes)
    EXPECT_EQ(w.Bytes(), "\x09");
    w.Flush();
    // With nothing left to hand over, a second Flush must not produce an empty block.
    w.Flush();
    ASSERT_EQ(blocuri.size(), 3u);
    EXPECT_EQ(blocuri[0] + blocuri[1] + blocuri[2], simplu.Bytes());
    EXPECT_TRUE(w.Bytes().empty());
}

TEST(ArhivaNumere, CountsThatClaimMoreThanTheFileHoldsFailBeforeAnythingIsMade) {
    const std::string sfarsit = "Eroare la citire: sfarsit neasteptat al datelor";
    const std::string negativ = "Eroare la citire: numar negativ de elemente";
    // The start of an archive without units, then its data block up to the count under test.
    auto bloc = [](const std::function<void(TWriter&)>& rest) {
        TWriter w;
        // No units are announced, so the loader goes straight on to the data block and meets the
        // count under test.
        ScrieInceput(w, 0);
        w.WriteString("U1");
        rest(w);
        w.WriteString("<<DONE>>");
        return w.TakeBytes();
    };
    const std::pair<std::string, std::string> cazuri[] = {
        {[] {
             TWriter w;
             ScrieInceput(w, std::numeric_limits<std::int32_t>::max());
             w.WriteString("<<DONE>>");
             return w.TakeBytes();
         }(),
         sfarsit},
        {[] {
             TWriter w;
             ScrieInceput(w, -1);
             w.WriteString("<<DONE>>");
             return w.TakeBytes();
         }(),
         negativ},
        {bloc([](TWriter& w) { w.WriteInteger(std::numeric_limits<std::int32_t>::max()); }),
         sfarsit},
        {bloc([](TWriter& w) { w.WriteInteger(-2); }), negativ},
        // A table of a thousand million rows of one column, announced before its column codes.
        {bloc([](TWriter& w) {
             w.WriteInteger(1);
             w.WriteString("L/01");
             // A single column with a real code, so the row count alone is impossible. Making the
             // rows first and reading them afterwards would use up memory before the end of the
             // data was noticed.
             w.WriteInteger(1000000000);
             w.WriteInteger(1);
             w.WriteString("LUNA");
         }),
         sfarsit},
        {bloc([](TWriter& w) {
             w.WriteInteger(1);
             w.WriteString("L/01");
             // No rows at all: a check that multiplied rows by columns would get 0 and let the
             // column count through, so that count has to be checked by itself.
             w.WriteInteger(0);
             w.WriteInteger(1000000000);
         }),
         sfarsit},
    };
    for (const auto& [octeti, mesaj] : cazuri) {
        TBancaDeDate b;
        EXPECT_EROARE(b.LoadFromBytes(octeti, "x.ch17"), mesaj);
    }
}

// Names are UTF-8 texts from the user to the system call: on Windows a name with "ș" or "ț"
// must reach the wide file functions whole, never narrowed through a code page on the way.
TEST_F(Arhiva, NamesWithRomanianLettersAreSavedCopiedAndReadAsGiven) {
    UnitateCuParagrafe("U1", {"01"});
    Banca.PrepTab();
    Pune(Banca, "{1/LUNA@L/01@U1}", Currency::DinBrut(10000));
    // Paths are kept as UTF-8 texts and turned into file system paths only at the calls that need
    // one. Folder and file names both contain such letters, so each part of the path is tested.
    const std::string dosar = TextCale(Dosar) + "/Școala țării";
    fs::create_directories(CaleDinText(dosar));
    const std::string arhiva = dosar + "/Arhivă.ch17";
    Banca.SaveToFile(arhiva);
    Banca.SaveCopy(arhiva);
    const std::string copie = dosar + "/Copie ș.ch17";
    CopiazaFisier(arhiva, copie);

    std::set<std::string> nume;
    for (const auto& e : fs::directory_iterator(CaleDinText(dosar))) {
        // Turned back into UTF-8 before comparing, so that a letter lost on the way shows up as a
        // different name. The folder "10minute" is in the set as well, which proves that the
        // periodic copies were made next to the archive.
        nume.insert(TextCale(e.path().filename()));
    }
    for (const char* n : {"Arhivă.ch17", "Arhivă.ch172", "Copie ș.ch17", "10minute"}) {
        EXPECT_EQ(nume.count(n), 1u) << n;
    }
    EXPECT_TRUE(AcelasiDigest(arhiva, copie));
    EXPECT_EQ(CitesteFisier(copie), CitesteFisier(arhiva));
    EXPECT_EQ(Val(*Incarca(copie), "{1/LUNA@L/01@U1}"), Currency::DinBrut(10000));
}
