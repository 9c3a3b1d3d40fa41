// Locating, choosing and loading the classification provider, and the provider shipped with the
// program, loaded from the folder of the test program (where the build puts it beside the
// programs).

#include "BancaDeTest.h"
#include "DialogScriptat.h"
#include "LotTestUtil.h"
#include "baza/Text.h"
#include "classifications/BibliotecaClasificatii.h"
#include "classifications/CatalogClasificatii.h"
#include "classifications/ExporturiBiblioteca.h"
#include "classifications/FurnizorClasificatii.h"
#include "classifications/SincronizareClasificatii.h"
#include "platform/Mediu.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#endif

using namespace dds;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
namespace fs = std::filesystem;

namespace {

// ===== versions =====

TEST(VersiuneBiblioteca, IsFourNumbersJoinedByDots) {
    // The doubled parentheses keep the commas of the braced value from being read as separators of
    // macro arguments.
    EXPECT_EQ(CitesteVersiune("1.2.30.4"), (TVersiuneBiblioteca{1, 2, 30, 4}));
    EXPECT_EQ(CitesteVersiune("0.0.0.0"), (TVersiuneBiblioteca{0, 0, 0, 0}));
    // One wrong text for each way to fail: too few or too many numbers, a letter, empty text, an
    // empty number, a trailing dot, a sign, and a last number beyond 32 bits.
    for (const std::string gresit : {"1.2.3", "1.2.3.4.5", "1.2.x.4", "", "1..3.4", "1.2.3.4.",
                                     "-1.2.3.4", "1.2.3.99999999999"}) {
        // The message starts with the rejected text as it was given, so for the empty text it
        // starts with the blank before "nu".
        EXPECT_EQ(test::MesajEroare([&] { CitesteVersiune(gresit); }),
                  gresit + " nu este un numar de versiune valid");
    }
}

TEST(AlegeBiblioteca, TakesTheFirstExistingAndAGreaterVersionLater) {
    test::DosarTemporar d;
    // No file is written at c, so it stands for a candidate that does not exist.
    const fs::path a = d.Cale() / "a", b = d.Cale() / "b", c = d.Cale() / "c";
    test::ScrieTot(a, "a");
    test::ScrieTot(b, "b");
    std::map<fs::path, std::string> versiuni;
    // c has no entry in the map, so at() throws if the version of a missing file is ever asked
    // for.
    const auto versiune = [&](const fs::path& p) {
        return versiuni.at(p);
    };

    // On equal versions the earlier existing candidate stays: c is skipped as missing, and b does
    // not replace a.
    versiuni = {{a, "1.0.0.0"}, {b, "1.0.0.0"}};
    EXPECT_EQ(AlegeBiblioteca({c, a, b}, versiune), a);
    versiuni = {{a, "1.0.0.0"}, {b, "1.0.0.1"}};
    EXPECT_EQ(AlegeBiblioteca({c, a, b}, versiune), b);
    versiuni = {{a, "2.0.0.0"}, {b, "1.9.9.9"}};
    EXPECT_EQ(AlegeBiblioteca({a, b}, versiune), a);
    EXPECT_EQ(AlegeBiblioteca({c}, versiune), std::nullopt);
    // The version is parsed even when there is a single candidate and nothing to compare it with,
    // so a malformed one is an error and not a silent choice.
    versiuni = {{a, "1.0"}};
    EXPECT_EQ(test::MesajEroare([&] { AlegeBiblioteca({a}, versiune); }),
              "1.0 nu este un numar de versiune valid");
}

// ===== candidates =====

// Settings in memory that can also list subkeys: key -> names of its values.
class SetariCuSubChei : public SettingsStore, public IListaSubChei {
public:
    // Registers the library folder `dosar` as the settings spell it: one subkey per folder.
    void Inregistreaza(const fs::path& dosar,
                       const std::string& valoare = kValoareBibliotecaClasificatii) {
        std::string cheie = kCheieBibliotecaClasificatii;
        // On Windows the first subkey is the drive ("C:").
        if (dosar.has_root_name()) {
            // relative_path() below leaves the drive out, so it has to be added here or two drives
            // would share one key.
            cheie += "\\" + dosar.root_name().string();
        }
        // Each folder name becomes one level: /tmp/x/sistem is registered under the library key
        // followed by \tmp\x\sistem.
        for (const auto& parte : dosar.relative_path()) {
            cheie += "\\" + parte.string();
        }
        // Only the full key is entered. Its parent keys are never stored; SubChei derives them
        // from the longer keys.
        FValori[cheie].insert(valoare);
    }

    // Finds the direct children of a key from the prefixes of the stored keys. With K\tmp\x and
    // K\tmp\y stored, K has the one child tmp, and K\tmp has x and y; the set removes the repeated
    // names and sorts them.
    std::vector<std::string> SubChei(const std::string& cheie) override {
        std::set<std::string> r;
        for (const auto& [k, v] : FValori) {
            // The backslash is part of the prefix so that K\ab does not count as lying below K\a.
            if (k.starts_with(cheie + "\\")) {
                const std::string rest = k.substr(cheie.size() + 1);
                // For a last level find() gives npos, and substr then returns the whole rest.
                r.insert(rest.substr(0, rest.find('\\')));
            }
        }
        return {r.begin(), r.end()};
    }
    // True just for keys that hold a registered value; a parent key that exists only through its
    // children gives false.
    bool DeschideCheie(const std::string& cheie, bool) override { return FValori.count(cheie); }
    bool ExistaValoare(const std::string& cheie, const std::string& nume) override {
        // find() is used because operator[] would create the key that is merely being asked about.
        const auto it = FValori.find(cheie);
        return it != FValori.end() && it->second.count(nume) != 0;
    }
    // Each value reads as empty text, so a registered folder can be learned only from the path of
    // its key and the name of its value.
    std::string CitesteText(const std::string&, const std::string&) override { return {}; }
    std::int32_t CitesteIntreg(const std::string&, const std::string&) override { return 0; }
    void ScrieText(const std::string&, const std::string&, const std::string&) override {}
    void ScrieIntreg(const std::string&, const std::string&, std::int32_t) override {}
    void StergeValoare(const std::string&, const std::string&) override {}

private:
    std::map<std::string, std::set<std::string>> FValori;
};

fs::path Biblioteca(const fs::path& dosar) {
    return dosar / kFisierBibliotecaClasificatii;
}

TEST(CandidatiBiblioteca, ProgramFolderThenRegisteredFilesOfTheSystemThenOfTheUser) {
    test::DosarTemporar d;
    for (const char* dosar : {"sistem", "utilizator/adanc", "lipsa", "alta"}) {
        fs::create_directories(d.Cale() / dosar);
    }
    for (const char* dosar : {"sistem", "utilizator/adanc", "alta"}) {
        test::ScrieTot(Biblioteca(d.Cale() / dosar), "x");
    }
    SetariCuSubChei sistem, utilizator;
    sistem.Inregistreaza(d.Cale() / "sistem");
    sistem.Inregistreaza(d.Cale() / "lipsa");                    // no file there
    sistem.Inregistreaza(d.Cale() / "alta", "altceva");          // another value name
    utilizator.Inregistreaza(d.Cale() / "utilizator" / "adanc"); // two levels below
    utilizator.Inregistreaza(d.Cale() / "sistem");               // listed already
    // This folder is never created, yet its library is expected as the first candidate: whether
    // that file exists is left to the choosing step.
    const fs::path program = d.Cale() / "program";

    // The folder "sistem" is registered in both stores and comes out once, at its place among the
    // system's entries.
    EXPECT_THAT(CandidatiBiblioteca(program, &sistem, &utilizator),
                ElementsAre(Biblioteca(program), Biblioteca(d.Cale() / "sistem"),
                            Biblioteca(d.Cale() / "utilizator" / "adanc")));
    // Either store may be null; the program folder is then the only candidate.
    EXPECT_THAT(CandidatiBiblioteca(program, nullptr, nullptr), ElementsAre(Biblioteca(program)));
}

// ===== the provider of the run =====

// The folder of this test program, where the build puts the shipped provider and its data.
fs::path DosarTeste() {
#ifdef _WIN32
    wchar_t cale[MAX_PATH];
    // A null module means the running program, and n is the number of characters written, which
    // gives the string its length.
    const DWORD n = GetModuleFileNameW(nullptr, cale, MAX_PATH);
    return fs::path(std::wstring(cale, n)).parent_path();
#else
    // On Linux this link leads to the running executable, so the result does not depend on the
    // current directory.
    return fs::read_symlink("/proc/self/exe").parent_path();
#endif
}

// Points DDS_PROGRAM_DIR at a folder chosen by the test and puts the former value back afterwards.
// The environment belongs to the whole process, so without this a temporary folder would still be
// searched by the tests that run next.
class BibliotecaRulare : public teste::CuDialog {
protected:
    void SetUp() override {
        teste::CuDialog::SetUp();
        FDosarAnterior = CitesteVariabilaMediu("DDS_PROGRAM_DIR");
    }
    void TearDown() override {
        // A variable that was not set before is removed again and not left as empty text, since
        // the two states are kept apart.
        if (FDosarAnterior) {
            PuneVariabilaMediu("DDS_PROGRAM_DIR", *FDosarAnterior);
        } else {
            StergeVariabilaMediu("DDS_PROGRAM_DIR");
        }
        teste::CuDialog::TearDown();
    }

    static void DosarProgram(const fs::path& dosar) {
        PuneVariabilaMediu("DDS_PROGRAM_DIR", TextCale(dosar));
    }

    // The shipped provider; the test fails when the build has not put it beside the tests.
    static fs::path Livrat() {
        const fs::path p = Biblioteca(DosarTeste());
        // An ASSERT cannot be used in a function that returns a value, so the failure is recorded
        // and the path is returned all the same.
        EXPECT_TRUE(fs::exists(p)) << p << " is built with the tests (target Clasificatii)";
        return p;
    }

    // A copy of the shipped provider in `dosar`, with its data when `cuDate`.
    static void Copiaza(const fs::path& dosar, bool cuDate) {
        fs::create_directories(dosar);
        fs::copy_file(Livrat(), Biblioteca(dosar));
        if (cuDate) {
            // Without the recursive option this copies the files directly in the folder and does
            // not descend further.
            fs::copy(DosarTeste() / "clasificatii", dosar / "clasificatii");
        }
    }

    // The framework builds a new fixture for each test, so every test starts with a provider
    // object that has loaded nothing.
    TFurnizorClasificatii Furnizor;

private:
    std::optional<std::string> FDosarAnterior;
};

TEST_F(BibliotecaRulare, WithoutALibraryTheSearchedPlacesAreShownAndTheCommandEndsSilently) {
    test::DosarTemporar d;
    DosarProgram(d.Cale());
    try {
        Furnizor.Acces(*D);
        // Reached only when Acces returns, which would mean a library was found in the empty
        // folder.
        ADD_FAILURE() << "no library is there";
    } catch (const EroareTacuta& e) {
        EXPECT_STREQ(e.what(), "Nu gasesc fisierul DLL cu configuratiile!");
    }
    ASSERT_EQ(D->Mesaje.size(), 1u);
    // The dialog shows the searched places, while the silent error carries only the first
    // sentence, so a caller that catches it need not show anything again.
    EXPECT_EQ(D->Mesaje[0].Text, "Nu gasesc fisierul DLL cu configuratiile!\r\nAm cautat in "
                                 "urmatoarele locatii:\r\n" +
                                     Biblioteca(d.Cale()).string());
    // A failed search leaves no path behind.
    EXPECT_EQ(Furnizor.Cale(), fs::path());
}

TEST_F(BibliotecaRulare, AFileThatIsNoLibraryFailsWithTheSystemsMessage) {
    test::DosarTemporar d;
    test::ScrieTot(Biblioteca(d.Cale()), "nu este o biblioteca");
    DosarProgram(d.Cale());
    EXPECT_THAT(test::MesajEroare([&] { Furnizor.Acces(*D); }),
                HasSubstr(Biblioteca(d.Cale()).string()));
    EXPECT_EQ(VersiuneFisierBiblioteca(Biblioteca(d.Cale())), "0.0.0.0");
}

TEST_F(BibliotecaRulare, TheShippedProviderIsLoadedFromTheProgramFolder) {
    DosarProgram(DosarTeste());
    EXPECT_EQ(VersiuneFisierBiblioteca(Livrat()), "1.0.0.0");
    IAccesLaConfigurareClasificatii_V3& acces = Furnizor.Acces(*D);
    // The second call returns the same object, so a loaded library is kept and not loaded again.
    EXPECT_EQ(&Furnizor.Acces(*D), &acces);
    EXPECT_EQ(Furnizor.Cale(), Livrat());
    EXPECT_EQ(Furnizor.Descriere(),
              "Clasificatii bugetare din anexele anului 2024, folosite si pentru anul 2017");
    for (const auto& [an, are] : std::vector<std::pair<int, bool>>{
             {2017, true}, {2024, true}, {2016, false}, {2025, false}}) {
        const auto c = RefInterfata<IConfiguratieAn>::Adopta(acces.ConfiguratiePeAn(an));
        EXPECT_EQ(static_cast<bool>(c), are) << an;
    }
    // The text names 2025, the last year asked for in the loop, so that year has to stay last in
    // the list.
    EXPECT_EQ(Furnizor.EroareBiblioteca(),
              "Clasificatiile anului 2025 nu exista; datele sunt ale anului 2024");
}

TEST_F(BibliotecaRulare, TheShippedCatalogueHoldsTheParagraphsOfBothBudgets) {
    DosarProgram(DosarTeste());
    // Called just for its check, which reports plainly when the provider was not built.
    Livrat();
    TMapareBugetDDS mapare;
    const TClasificatiiBuget c(Furnizor, *D, mapare);
    EXPECT_EQ(ListareClasificatii(c, std::nullopt),
              "02: Buget local\n10: Buget de venituri proprii+subventii\n");

    // Collects the entries of one source as code to name. A code met twice would be stored once,
    // so the sizes checked below count distinct codes.
    const auto frunze = [&](const char* sursa) {
        std::map<std::string, std::string> r;
        for (const TElem& e : ElementeSursa(*c.SF.FindSim(sursa))) {
            r[e.Clasif] = e.Denumire;
        }
        return r;
    };
    const auto f02 = frunze("02");
    const auto f10 = frunze("10");
    EXPECT_EQ(f02.at("51.02.01.03"), "Autoritati executive");
    // Letters the provider's code page has come back unchanged, ţ and ă among them.
    EXPECT_EQ(f02.at("54.02.10"), "Servicii publice comunitare de evidenţă a persoanelor");
    EXPECT_EQ(f02.count("55.02"), 1u); // a chapter without subchapters
    // 51.02.01 and its chapter 51.02 have entries below them, and only the lowest level is listed.
    EXPECT_EQ(f02.count("51.02.01"), 0u);
    EXPECT_EQ(f02.count("51.02"), 0u);
    EXPECT_EQ(f10.count("65.10.04.02"), 1u);
    EXPECT_EQ(f10.count("51.02.01.03"), 0u);
    // These counts are tied to the shipped data and have to change together with it.
    EXPECT_EQ(f02.size(), 95u);
    EXPECT_EQ(f10.size(), 135u);

    // Every economic line, with its components; the capital expenses add up three titles.
    EXPECT_EQ(c.CE.size(), 993u);
    // The index is as large as the list, so no line was lost to a repeated code.
    EXPECT_EQ(c.Index_CE.size(), 993u);
    EXPECT_THAT(c.Index_CE.at("70")->ListaPlus, ElementsAre("71", "72", "75"));
    EXPECT_EQ(c.Index_CE.at("1001")->ListaPlus.size(), 19u);
    // The Romanian t with comma below, which the code page lacks, comes back with a cedilla.
    EXPECT_EQ(c.Index_CE.at("100109")->Denumire, "Indemnizaţie de vacanta");
}

TEST_F(BibliotecaRulare, AProviderWithoutItsDataSaysWhy) {
    test::DosarTemporar d;
    Copiaza(d.Cale(), false);
    DosarProgram(d.Cale());
    TMapareBugetDDS mapare;
    // The error comes out of the constructor of the catalogue and names both the year and the full
    // path of the file it could not read.
    EXPECT_EQ(test::MesajEroare([&] { TClasificatiiBuget c(Furnizor, *D, mapare); }),
              "Biblioteca de clasificatii nu are clasificatiile anului 2017: Fisierul de "
              "clasificatii " +
                  (d.Cale() / "clasificatii" / "sources.tsv").string() + " nu poate fi citit");
}

TEST_F(BibliotecaRulare, ARegisteredCopyOfEqualVersionLosesToTheProgramFolder) {
    test::DosarTemporar d;
    // Both folders get a copy of the same file, so their versions are equal and only the order of
    // the candidates decides.
    Copiaza(d.Cale() / "program", true);
    Copiaza(d.Cale() / "inregistrat", true);
    auto setari = std::make_shared<SetariCuSubChei>();
    setari->Inregistreaza(d.Cale() / "inregistrat");
    Furnizor.PuneSetari(setari, nullptr);
    DosarProgram(d.Cale() / "program");
    Furnizor.Acces(*D);
    EXPECT_EQ(Furnizor.Cale(), Biblioteca(d.Cale() / "program"));

    // With the program's copy gone the registered one is found.
    Furnizor.Uita();
    fs::remove(Biblioteca(d.Cale() / "program"));
    Furnizor.Acces(*D);
    EXPECT_EQ(Furnizor.Cale(), Biblioteca(d.Cale() / "inregistrat"));
}

} // namespace
