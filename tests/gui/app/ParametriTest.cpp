// The command line: "splashonly", the profile file and the file commands.

#include "gui/app/Parametri.h"

#include "FisiereTest.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace dds {
namespace {

namespace fs = std::filesystem;

// Each test gets its own temporary folder, made in SetUp and removed in TearDown. Scrie fills it
// with small profiles and archives, whose paths then go to AnalizeazaParametri or ArhivaDinProfil.
class ParametriTest : public ::testing::Test {
protected:
    void SetUp() override { Dosar = teste::DosarTemporar("dds-param"); }
    void TearDown() override {
        // With an error_code, remove_all reports a failed removal there instead of throwing out of
        // TearDown.
        std::error_code ec;
        fs::remove_all(Dosar, ec);
    }
    // Parent folders come first because ofstream does not make them. Binary mode keeps "\r\n" as
    // written, and the temporary stream is closed before the path is returned.
    fs::path Scrie(const fs::path& cale, const std::string& continut) {
        fs::create_directories(cale.parent_path());
        std::ofstream(cale, std::ios::binary) << continut;
        return cale;
    }
    fs::path Dosar;
};

TEST_F(ParametriTest, RecognisesTheParametersWithoutRegardToCase) {
    const fs::path profil = Scrie(Dosar / "client.PI", "fisier=x\r\n");
    // The missing lipsa.pi is passed over for the profile that exists, despite its upper-case
    // extension. The last parameter carries "FISIER" inside a longer word.
    const auto p = AnalizeazaParametri(
        {"SplashOnly", (Dosar / "lipsa.pi").string(), profil.string(), "/ALTFISIERX"});
    EXPECT_TRUE(p.DoarSplash);
    ASSERT_TRUE(p.FisierProfil);
    EXPECT_EQ(*p.FisierProfil, profil);
    EXPECT_FALSE(p.Profil.LimitatFisier);
    EXPECT_EQ(p.Profil.NumeFisierImplicit, "DDSDB");

    const auto implicit = AnalizeazaParametri({"splash", "x.txt"});
    EXPECT_FALSE(implicit.DoarSplash);
    EXPECT_FALSE(implicit.FisierProfil);
    EXPECT_TRUE(implicit.Profil.LimitatFisier);
}

TEST_F(ParametriTest, AnArchiveParameterShowsTheFileCommands) {
    // Of two archives the first is kept, and the extension matches in either case.
    const auto p = AnalizeazaParametri({"splash", "/date/Primarie.CH17", "/date/Alta.ch17"});
    ASSERT_TRUE(p.Arhiva);
    EXPECT_EQ(*p.Arhiva, fs::path("/date/Primarie.CH17"));
    EXPECT_FALSE(p.Profil.LimitatFisier);
    EXPECT_FALSE(AnalizeazaParametri({"arhiva.ch17.bak"}).Arhiva);
}

TEST_F(ParametriTest, HelpAndVersionAreAnsweredOnlyAsTheFirstParameter) {
    EXPECT_EQ(RaspunsFaraFereastra({"--version"}), "dds " DDS_VERSION ".0\n");
    const auto ajutor = RaspunsFaraFereastra({"--help"});
    ASSERT_TRUE(ajutor);
    EXPECT_EQ(ajutor->rfind("Utilizare: dds [ARHIVA.ch17]", 0), 0u) << *ajutor;
    EXPECT_EQ(RaspunsFaraFereastra({"-h"}), ajutor);
    EXPECT_FALSE(RaspunsFaraFereastra({}));
    // The same word in second place gets no answer, so the window starts as usual.
    EXPECT_FALSE(RaspunsFaraFereastra({"fisier", "--version"}));
    EXPECT_FALSE(RaspunsFaraFereastra({"a.ch17"}));
}

TEST_F(ParametriTest, ProfileNamesAnExistingArchive) {
    const fs::path arhiva = Scrie(Dosar / "date" / "Primarie.ch17", "x");
    const fs::path profil =
        Scrie(Dosar / "p.pi", "titlu=Primaria\r\nFISIER=" + arhiva.string() + "\r\n");
    EXPECT_EQ(ArhivaDinProfil(profil), arhiva);
}

TEST_F(ParametriTest, ProfileFallsBackToTheArchiveBesideIt) {
    // The profile was written on a Windows machine; its archive was copied beside it.
    const fs::path arhiva = Scrie(Dosar / "profil" / "Primarie.ch17", "x");
    // The literal puts two backslashes between the folders in the file, so the archive's name must
    // be found after the last one.
    const fs::path profil =
        Scrie(Dosar / "profil" / "p.pi", "fisier=C:\\\\Date\\\\DDS\\\\Primarie.ch17\r\n");
    EXPECT_EQ(ArhivaDinProfil(profil), arhiva);
    const fs::path cuBara = Scrie(Dosar / "profil" / "q.pi", "fisier=/alt/loc/Primarie.ch17\n");
    EXPECT_EQ(ArhivaDinProfil(cuBara), arhiva);
}

TEST_F(ParametriTest, ARelativeArchiveOfAProfileIsLookedForWhereTheProgramWrites) {
    const fs::path arhiva = Scrie(Dosar / "program" / "date" / "Primarie.ch17", "x");
    // This file has the same name as the one in the program folder, so looking in the wrong order
    // would return the wrong path.
    Scrie(Dosar / "profil" / "Primarie.ch17", "langa profil");
    const fs::path profil = Scrie(Dosar / "profil" / "p.pi", "fisier=date/Primarie.ch17\r\n");
    const char* vechi = std::getenv("DDS_PROGRAM_DIR");
    // The value is copied because setenv may invalidate the pointer that getenv returned.
    const std::string valoareVeche = vechi != nullptr ? vechi : "";
    setenv("DDS_PROGRAM_DIR", (Dosar / "program").c_str(), 1);
    EXPECT_EQ(ArhivaDinProfil(profil), arhiva);
    // Not there: the archive beside the profile, as before.
    fs::remove(arhiva);
    EXPECT_EQ(ArhivaDinProfil(profil), Dosar / "profil" / "Primarie.ch17");
    // The environment belongs to the whole process, so later tests would see the change. A
    // variable that was absent is removed, not left empty.
    if (vechi != nullptr) {
        setenv("DDS_PROGRAM_DIR", valoareVeche.c_str(), 1);
    } else {
        unsetenv("DDS_PROGRAM_DIR");
    }
}

TEST_F(ParametriTest, ProfileWithoutAnArchiveGivesNone) {
    // The archive lies one folder too deep: the search must not descend, and "fisier=sub" must not
    // accept a folder as an archive.
    Scrie(Dosar / "profil" / "sub" / "Primarie.ch17", "x");
    for (const std::string& continut :
         {std::string("fisier=C:\\Date\\Lipsa.ch17\r\n"), std::string("alt=Primarie.ch17\r\n"),
          std::string("fisier=\r\n"), std::string("fisier=C:\\Date\\\r\n"),
          std::string("fisier=sub\r\n")}) {
        const fs::path profil = Scrie(Dosar / "profil" / "p.pi", continut);
        EXPECT_FALSE(ArhivaDinProfil(profil)) << continut;
    }
    EXPECT_FALSE(ArhivaDinProfil(Dosar / "lipsa.pi"));
}

} // namespace
} // namespace dds
