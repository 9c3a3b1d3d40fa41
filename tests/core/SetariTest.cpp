/*
 * Checks how settings are kept: the month chosen in the program, the generic registry object that
 * loads and saves declared properties, and the in-memory store under both. A document builds its
 * settings object at the first ConfigGeneralitati call and keeps it until UitaConfigGeneralitati,
 * so tests that change the store or the program folder must make it forget first. TRegProba and
 * its descendant show the generic part: properties are declared to a shell, loaded by Creeaza and
 * written back when the object is freed or saved.
 */
#include "engine/Setari.h"
#include "baza/Eroare.h"
#include "baza/Text.h"
#include "monthly/Document.h"
#include "platform/Cai.h"
#include "platform/Mediu.h"
#include "platform/SettingsStoreMemorie.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

using namespace dds;

namespace {

// Windows names the program with its drive and its extension.
#ifdef _WIN32
constexpr const char* kDosarProgram = "C:\\opt\\dds";
// The program's path with ":", "\" and "." each turned into "_", so C:\opt\dds\dds.exe gives
// C__opt_dds_dds_exe.
const std::string CheieGeneralitati =
    "Software\\Kelvora SOFT\\Generic\\C__opt_dds_dds_exe\\TRegConfigGeneralitati";
#else
constexpr const char* kDosarProgram = "/opt/dds";
const std::string CheieGeneralitati =
    "Software\\Kelvora SOFT\\Generic\\_opt_dds_dds\\TRegConfigGeneralitati";
#endif

// Each test gets an empty in-memory store, the program folder /opt/dds and no general settings
// object; the environment and the process-wide objects are restored afterwards.
class Setari : public ::testing::Test {
protected:
    void SetUp() override {
        // Read before the folder is changed; an empty optional means the variable was not set,
        // which TearDown must tell from a variable set to an empty text.
        FDosarVechi = CitesteVariabilaMediu("DDS_PROGRAM_DIR");
        MutaProgramul(kDosarProgram);
        FStore = std::make_shared<SettingsStoreMemorie>();
        Doc.Servicii().PuneSetari(FStore);
    }
    void TearDown() override {
        if (FDosarVechi) {
            PuneVariabilaMediu("DDS_PROGRAM_DIR", *FDosarVechi);
        } else {
            StergeVariabilaMediu("DDS_PROGRAM_DIR");
        }
    }
    // The settings key depends on the program's folder, so the document must forget the object
    // built for the old one or it would go on using the old key.
    void MutaProgramul(const std::string& dosar) {
        PuneVariabilaMediu("DDS_PROGRAM_DIR", dosar);
        Doc.UitaConfigGeneralitati();
    }
    // The key is created first because the store refuses to write into a key that does not exist.
    void StocheazaLuna(const std::string& text) {
        FStore->DeschideCheie(CheieGeneralitati, true);
        FStore->ScrieText(CheieGeneralitati, "LunaCurenta", text);
    }

    std::shared_ptr<SettingsStoreMemorie> FStore;
    std::optional<std::string> FDosarVechi;
    TDocument Doc;
};

// A settings object with one property of each kind, in mixed case, under a fixed key.
enum class Culoare { Rosu, Verde, Albastru };

class TRegProba : public TKvoRegistryClass {
public:
    // Loading happens after construction: a virtual call made inside the constructor would not
    // reach a descendant's DeclaraProprietati, and its properties would be missed.
    static Ptr<TRegProba> Creeaza(SettingsStore& s) { return Incarcat(new TRegProba(s)); }

    // The initial values serve as defaults: a property without a stored value keeps them after
    // loading.
    std::int32_t zeta = -1;
    std::string Alfa = "implicit";
    Culoare beta = Culoare::Rosu;
    double Gama = 0.5;

protected:
    explicit TRegProba(SettingsStore& s) : TKvoRegistryClass(s, "Software\\Proba\\Obiect") {}
    void DeclaraProprietati(TKvoRTTIShell& shell) override {
        TKvoRegistryClass::DeclaraProprietati(shell);
        shell.DeclaraIntreg("zeta", zeta);
        shell.DeclaraText("Alfa", Alfa);
        // An enumeration is stored as a 32-bit integer through this pair of functions. They hold
        // this, so they must not be called after the object is gone.
        shell.DeclaraIntreg(
            "beta", [this] { return static_cast<std::int32_t>(beta); },
            [this](std::int32_t v) { beta = static_cast<Culoare>(v); });
        // Declared by name alone, without access to the field, so its value is neither loaded nor
        // stored.
        shell.DeclaraAltul("Gama");
    }
};

// A descendant that declares again, in other case, a property of its ancestor.
class TRegProbaDerivat : public TRegProba {
public:
    // Uses the same key as its ancestor, since the constructor is inherited; Incarcat must get the
    // descendant's type for zetaText to be reachable.
    static Ptr<TRegProbaDerivat> Creeaza(SettingsStore& s) {
        return Incarcat(new TRegProbaDerivat(s));
    }
    std::string zetaText;

protected:
    using TRegProba::TRegProba;
    // The ancestor declares first, so that the later ZETA replaces its zeta; the other way round
    // the integer would win.
    void DeclaraProprietati(TKvoRTTIShell& shell) override {
        TRegProba::DeclaraProprietati(shell);
        shell.DeclaraText("ZETA", zetaText);
    }
};

const std::string CheieProba = "Software\\Proba\\Obiect";

} // namespace

TEST_F(Setari, KeyPathIsMadeFromTheProgramPathAndTheClassName) {
    EXPECT_EQ(TRegConfigGeneralitati::Creeaza(*FStore)->Path(), CheieGeneralitati);
    // The folder comes from the environment variable, while the file name is whatever the platform
    // gives the program.
    EXPECT_EQ(CaleProgram(), std::filesystem::path(kDosarProgram) / CaleProgram().filename());
    EXPECT_EQ(CaleProgram().stem(), "dds");

    // A trailing separator or a "." part names the same folder, so the same settings.
    const std::filesystem::path program(kDosarProgram);
    for (const std::string& dosar :
         {TextCale(program / ""), TextCale(program.parent_path() / "." / "dds")}) {
        MutaProgramul(dosar);
        EXPECT_EQ(TRegConfigGeneralitati::Creeaza(*FStore)->Path(), CheieGeneralitati) << dosar;
    }

    struct Caz {
        const char* program;
        const char* cheie;
    };
    // Both forms of path are converted on either platform. In the last one five "_" follow "an":
    // one for ă, one for each of the two slashes and two for the emoji.
    const Caz cazuri[] = {
        {"/opt/dds/dds", "Software\\Kelvora SOFT\\Generic\\_opt_dds_dds\\X"},
        {"C:\\Program Files\\DDS-2017\\dds.exe",
         "Software\\Kelvora SOFT\\Generic\\C__Program_Files_DDS_2017_dds_exe\\X"},
        // One "_" per UTF-16 code unit: ă is one, the emoji two.
        {"/home/ană/\xF0\x9F\x98\x80/dds", "Software\\Kelvora SOFT\\Generic\\_home_an_____dds\\X"},
    };
    for (const auto& c : cazuri) {
        EXPECT_EQ(TQuickKvoRegistryClass::CaleCheie(CaleDinText(c.program), "X"), c.cheie)
            << c.program;
    }
}

TEST_F(Setari, NoStoredMonthGivesOneAndLeavesAnEmptyValue) {
    // With nothing stored the month is 1, but reading alone already leaves its mark: the value
    // exists afterwards, as an empty text and not as "1".
    EXPECT_EQ(Doc.ConfigGeneralitati().LunaCurenta.Numar(), 1);
    ASSERT_TRUE(FStore->ExistaValoare(CheieGeneralitati, "LunaCurenta"));
    EXPECT_EQ(FStore->CitesteText(CheieGeneralitati, "LunaCurenta"), "");
    EXPECT_EQ(FStore->NumeValori(CheieGeneralitati), std::vector<std::string>{"LunaCurenta"});
}

TEST_F(Setari, StoredMonthIsReadAsDecimalOrOne) {
    struct Caz {
        const char* stocat;
        int luna;
    };
    // The whole text must be a number: "7x" and " 7" give 1, while a leading plus is accepted.
    // 99999999999 does not fit in 32 bits and also gives 1.
    const Caz cazuri[] = {{"7", 7},  {"abc", 1}, {"", 1},  {"12", 12},        {"7x", 1},
                          {" 7", 1}, {"+4", 4},  {"-", 1}, {"99999999999", 1}};
    for (const auto& c : cazuri) {
        StocheazaLuna(c.stocat);
        // Without this the document would return the month read in the previous case.
        Doc.UitaConfigGeneralitati();
        EXPECT_EQ(Doc.ConfigGeneralitati().LunaCurenta.Numar(), c.luna) << '"' << c.stocat << '"';
        // Reading writes back the text as it was, not the month it gave.
        EXPECT_EQ(FStore->CitesteText(CheieGeneralitati, "LunaCurenta"), c.stocat);
    }
}

// Text that is no number falls back to 1, but a number outside 1 to 12 is an error that names it.
TEST_F(Setari, AStoredNumberOutsideTheYearIsRefusedWhereItIsReadUntilAMonthReplacesIt) {
    struct Caz {
        const char* stocat;
        const char* mesaj;
    };
    const Caz cazuri[] = {{"13", "Luna 13 nu este intre 1 si 12"},
                          {"0", "Luna 0 nu este intre 1 si 12"},
                          {"-3", "Luna -3 nu este intre 1 si 12"},
                          {"2147483647", "Luna 2147483647 nu este intre 1 si 12"}};
    for (const auto& c : cazuri) {
        StocheazaLuna(c.stocat);
        Doc.UitaConfigGeneralitati();
        // Read twice because the first failure must leave no object behind: the second call has to
        // read the store again and fail in the same way.
        for (int citire = 0; citire < 2; ++citire) {
            try {
                Doc.ConfigGeneralitati();
                ADD_FAILURE() << "the stored month " << c.stocat << " was read";
            } catch (const Eroare& e) {
                EXPECT_EQ(std::string(e.what()), c.mesaj);
            }
            EXPECT_EQ(FStore->CitesteText(CheieGeneralitati, "LunaCurenta"), c.stocat);
        }
        // Choosing a month does not read the refused one: it replaces it.
        TConfigGeneralitati::Stocheaza(*FStore, Luna(5));
        EXPECT_EQ(FStore->CitesteText(CheieGeneralitati, "LunaCurenta"), "5");
        // No call to forget the settings is needed here, since the failed reads kept none; the new
        // month is read straight from the store.
        EXPECT_EQ(Doc.ConfigGeneralitati().LunaCurenta.Numar(), 5);
    }
}

TEST_F(Setari, SaveWritesTheMonthAsTextAndTheNextRunReadsIt) {
    Doc.ConfigGeneralitati().LunaCurenta = Luna(7);
    // The assignment above changes just the object in memory; the store gets the month here.
    Doc.ConfigGeneralitati().Save();
    EXPECT_EQ(FStore->CitesteText(CheieGeneralitati, "LunaCurenta"), "7");

    // Stands for the next run: the following call builds a new object from the store.
    Doc.UitaConfigGeneralitati();
    EXPECT_EQ(Doc.ConfigGeneralitati().LunaCurenta.Numar(), 7);
}

TEST_F(Setari, EachProgramFolderKeepsItsOwnMonth) {
    MutaProgramul("/opt/a");
    Doc.ConfigGeneralitati().LunaCurenta = Luna(3);
    Doc.ConfigGeneralitati().Save();

    MutaProgramul("/opt/b");
    // The month saved for /opt/a is not seen here, because the other folder gives another key with
    // nothing stored in it.
    EXPECT_EQ(Doc.ConfigGeneralitati().LunaCurenta.Numar(), 1);
    Doc.ConfigGeneralitati().LunaCurenta = Luna(11);
    Doc.ConfigGeneralitati().Save();

    MutaProgramul("/opt/a");
    EXPECT_EQ(Doc.ConfigGeneralitati().LunaCurenta.Numar(), 3);
    MutaProgramul("/opt/b");
    EXPECT_EQ(Doc.ConfigGeneralitati().LunaCurenta.Numar(), 11);
}

TEST_F(Setari, StoreErrorsReachTheCaller) {
    // A month stored as an integer is a value of another type: the read fails, writes nothing,
    // and no settings object is kept.
    FStore->DeschideCheie(CheieGeneralitati, true);
    FStore->ScrieIntreg(CheieGeneralitati, "LunaCurenta", 7);
    EXPECT_THROW(Doc.ConfigGeneralitati(), Eroare);
    // Still an integer: the failed load did not write the property back as text.
    EXPECT_EQ(FStore->CitesteIntreg(CheieGeneralitati, "LunaCurenta"), 7);
    EXPECT_THROW(Doc.ConfigGeneralitati(), Eroare);

    // A key that cannot be written fails Save.
    StocheazaLuna("4");
    // Loaded while the key can still be written, so the error expected below comes from Save and
    // not from the reading.
    ASSERT_EQ(Doc.ConfigGeneralitati().LunaCurenta.Numar(), 4);
    // Forbidding a key also covers those below it, and the settings key lies under this one.
    FStore->InterziceScrierea("Software\\Kelvora SOFT\\Generic");
    Doc.ConfigGeneralitati().LunaCurenta = Luna(5);
    try {
        Doc.ConfigGeneralitati().Save();
        ADD_FAILURE() << "Save into a read-only key succeeded";
    } catch (const Eroare& e) {
        EXPECT_EQ(std::string(e.what()), "Cheia \"" + CheieGeneralitati + "\" nu poate fi scrisa");
    }
    // The failed Save leaves the earlier month in place, although the object in memory already
    // holds 5.
    EXPECT_EQ(FStore->CitesteText(CheieGeneralitati, "LunaCurenta"), "4");
}

// Freeing writes the unsaved values, but a destructor must not let an exception out, so here the
// failure is dropped; a caller who needs to know must call Save.
TEST_F(Setari, FreeingWithoutSaveSwallowsAWriteFailure) {
    auto reg = TRegConfigGeneralitati::Creeaza(*FStore);
    reg->LunaCurenta = "9";
    FStore->InterziceScrierea(CheieGeneralitati);
    EXPECT_NO_THROW(reg.reset());
    EXPECT_FALSE(FStore->ExistaValoare(CheieGeneralitati, "LunaCurenta"));
}

TEST_F(Setari, MissingStoreIsReported) {
    // The document must report the missing store with its own error and not use a null pointer.
    Doc.Servicii().PuneSetari(nullptr);
    try {
        Doc.ConfigGeneralitati();
        ADD_FAILURE() << "no error without a store";
    } catch (const Eroare& e) {
        EXPECT_EQ(std::string(e.what()), "Bug: depozitul setarilor nu a fost stabilit");
    }
}

TEST_F(Setari, PropertiesAreSortedWithoutCaseEachNameOnce) {
    auto obiect = TRegProbaDerivat::Creeaza(*FStore);
    const auto shell = obiect->Proprietati();
    // Five declarations give four properties, since zeta and ZETA count as one name.
    ASSERT_EQ(shell.Count(), 4u);
    EXPECT_EQ(shell.Nume(0), "Alfa");
    // A plain comparison of characters would put the lower-case beta last, after ZETA.
    EXPECT_EQ(shell.Nume(1), "beta");
    EXPECT_EQ(shell.Nume(2), "Gama");
    EXPECT_EQ(shell.Nume(3), "ZETA");
    EXPECT_EQ(shell.Tip(1), TipProprietate::Intreg);
    EXPECT_EQ(shell.Tip(2), TipProprietate::Altul);
    // The descendant's declaration replaced the ancestor's integer.
    EXPECT_EQ(shell.Tip(3), TipProprietate::Text);

    // The name is found in any case, and the text goes to the descendant's zetaText, not to the
    // ancestor's integer.
    shell.ScrieText("zeta", "prin shell");
    EXPECT_EQ(obiect->zetaText, "prin shell");
    EXPECT_EQ(shell.CitesteText("ALFA"), "implicit");
    // Three refusals: a text read as an integer, a property of the "other" kind, and a name that
    // was not declared.
    EXPECT_THROW(shell.CitesteIntreg("Alfa"), Eroare);
    EXPECT_THROW(shell.CitesteText("Gama"), Eroare);
    EXPECT_THROW(shell.ScrieText("Delta", "x"), Eroare);
}

TEST_F(Setari, FreeingWritesIntegerAndTextKindsInSortedOrder) {
    {
        // The inner block ends the object's life, and it is that freeing which writes the values
        // checked below.
        auto obiect = TRegProba::Creeaza(*FStore);
        EXPECT_EQ(obiect->zeta, -1); // nothing stored: constructor values stay
        obiect->beta = Culoare::Albastru;
        obiect->Gama = 2.5;
    }
    // Gama is missing although it was changed, because its kind is not stored.
    EXPECT_EQ(FStore->NumeValori(CheieProba), (std::vector<std::string>{"Alfa", "beta", "zeta"}));
    // Albastru is the third enumerator, so it is stored as 2.
    EXPECT_EQ(FStore->CitesteIntreg(CheieProba, "beta"), 2);
    EXPECT_EQ(FStore->CitesteIntreg(CheieProba, "zeta"), -1);
    EXPECT_EQ(FStore->CitesteText(CheieProba, "alfa"), "implicit");

    // Loading reads each kind as its type; a stored value of an "other" kind is left alone.
    FStore->ScrieIntreg(CheieProba, "ZETA", 42);
    FStore->ScrieText(CheieProba, "Alfa", "text");
    FStore->ScrieText(CheieProba, "Gama", "nu se citeste");
    auto obiect = TRegProba::Creeaza(*FStore);
    EXPECT_EQ(obiect->zeta, 42);
    EXPECT_EQ(obiect->Alfa, "text");
    EXPECT_EQ(obiect->beta, Culoare::Albastru);
    // The stored text is ignored and the value is the default again, since the 2.5 of the first
    // object was not kept.
    EXPECT_EQ(obiect->Gama, 0.5);

    // After an explicit save, freeing writes nothing more.
    obiect->zeta = 1;
    obiect->Salveaza();
    obiect->zeta = 2;
    // The 2 set after the save is lost: the explicit save turned off the writing done on freeing.
    obiect.reset();
    EXPECT_EQ(FStore->CitesteIntreg(CheieProba, "zeta"), 1);
    EXPECT_EQ(FStore->CitesteText(CheieProba, "Gama"), "nu se citeste");
}

// Alfa sorts before zeta, so the load fails after some properties may have been taken. An object
// loaded in part must not write itself back, or it would put defaults over what is stored.
TEST_F(Setari, FailedLoadWritesNothingBack) {
    FStore->DeschideCheie(CheieProba, true);
    FStore->ScrieText(CheieProba, "Alfa", "pastrat");
    FStore->ScrieText(CheieProba, "zeta", "nu e intreg");
    EXPECT_THROW(TRegProba::Creeaza(*FStore), Eroare);
    EXPECT_EQ(FStore->CitesteText(CheieProba, "Alfa"), "pastrat");
    // beta would appear here with its default if the failed object had been written.
    EXPECT_EQ(FStore->NumeValori(CheieProba), (std::vector<std::string>{"Alfa", "zeta"}));
}

TEST(SettingsStoreMemorie, KeysAndNamesIgnoreCaseAndValuesKeepTheirType) {
    SettingsStoreMemorie store;
    EXPECT_FALSE(store.DeschideCheie("Software\\A\\B", false));
    EXPECT_THROW(store.ScrieText("Software\\A\\B", "v", "x"), Eroare); // not created
    // A trailing backslash names the same key: the value written below, without it, finds the key
    // created.
    EXPECT_TRUE(store.DeschideCheie("Software\\A\\B\\", true));
    EXPECT_TRUE(store.DeschideCheie("software\\a", false)); // parents are created too
    store.ScrieText("SOFTWARE\\a\\b", "Nume", "x");
    store.ScrieIntreg("Software\\A\\B", "nr", 5);
    store.ScrieText("Software\\A\\B", "NUME", "y");
    EXPECT_EQ(store.CitesteText("Software\\A\\B", "nume"), "y");
    // "NUME" replaced the value of "Nume", but the name keeps the spelling of its first write.
    EXPECT_EQ(store.NumeValori("Software\\A\\B"), (std::vector<std::string>{"Nume", "nr"}));
    EXPECT_THROW(store.CitesteIntreg("Software\\A\\B", "Nume"), Eroare);
    EXPECT_THROW(store.CitesteText("Software\\A\\B", "nr"), Eroare);
    EXPECT_THROW(store.CitesteText("Software\\A\\B", "lipsa"), Eroare);
    EXPECT_FALSE(store.ExistaValoare("Software\\Lipsa", "Nume"));
    store.ScrieText("Software\\A\\B", "dus", "z");
    store.StergeValoare("Software\\A\\B", "DUS");
    store.StergeValoare("Software\\A\\B", "dus");  // already gone: nothing
    store.StergeValoare("Software\\Lipsa", "dus"); // no key: nothing
    EXPECT_FALSE(store.ExistaValoare("Software\\A\\B", "dus"));
    EXPECT_EQ(store.NumeValori("Software\\A\\B"), (std::vector<std::string>{"Nume", "nr"}));

    // From here on nothing can be created, changed or deleted under this key, while reading goes
    // on working.
    store.InterziceScrierea("Software\\A");
    EXPECT_THROW(store.DeschideCheie("Software\\A\\C", true), Eroare);
    EXPECT_THROW(store.ScrieIntreg("Software\\A\\B", "nr", 6), Eroare);
    EXPECT_THROW(store.StergeValoare("Software\\A\\B", "nr"), Eroare);
    // The comparison goes by whole parts of the path: Software\AB begins with the same letters as
    // Software\A but is not under it.
    EXPECT_TRUE(store.DeschideCheie("Software\\AB", true)); // a sibling, not below
    // The refused write of 6 and the refused deletion left the old value.
    EXPECT_EQ(store.CitesteIntreg("Software\\A\\B", "nr"), 5);
}
