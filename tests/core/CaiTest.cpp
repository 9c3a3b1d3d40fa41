// Where the program reads its own files and where it writes what stands beside it. The cases are
// Linux's (the XDG rule, /proc/self/exe, POSIX permissions); on Windows the user's folder is
// checked by PlatformaTest.cpp (%APPDATA%) and the executable's folder by the provider's tests.
#ifndef _WIN32

#include "platform/Cai.h"

#include "FisiereTest.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace dds {
namespace {

namespace fs = std::filesystem;

// Sets an environment variable for the test and puts the old value back after it.
class VariabilaMediu {
public:
    VariabilaMediu(const char* nume, const char* valoare) : Nume(nume) {
        if (const char* v = std::getenv(nume)) {
            Vechi = v;
        }
        if (valoare != nullptr) {
            setenv(nume, valoare, 1);
        } else {
            unsetenv(nume);
        }
    }
    ~VariabilaMediu() {
        if (Vechi) {
            setenv(Nume, Vechi->c_str(), 1);
        } else {
            unsetenv(Nume);
        }
    }
    VariabilaMediu(const VariabilaMediu&) = delete;
    VariabilaMediu& operator=(const VariabilaMediu&) = delete;

private:
    const char* Nume;
    std::optional<std::string> Vechi;
};

class CaiTest : public ::testing::Test {
protected:
    void SetUp() override { Dosar = teste::DosarTemporar("dds-cai"); }
    void TearDown() override {
        std::error_code ec;
        fs::permissions(Dosar / "program", fs::perms::owner_all, ec);
        fs::remove_all(Dosar, ec);
    }
    fs::path Dosar;
};

// The decision with the answer about the program folder given: as root (where permissions stop
// no write) this is how the read-only case is tested here; tests/cli/test_instalare.sh makes a
// really read-only folder.
TEST_F(CaiTest, WrittenFilesGoToTheUserFolderOnlyWhenTheProgramFolderIsReadOnly) {
    const VariabilaMediu date("XDG_DATA_HOME", (Dosar / "date").c_str());
    const fs::path executabil = fs::read_symlink("/proc/self/exe").parent_path();
    {
        const VariabilaMediu program("DDS_PROGRAM_DIR", nullptr);
        EXPECT_EQ(DosarProgram(), executabil);
        EXPECT_EQ(DosarDateProgram(true), executabil);
        EXPECT_EQ(DosarDateProgram(false), Dosar / "date" / "dds");
        // The build tree: every file beside the program, and the build folder can be written.
        EXPECT_FALSE(ProgramInstalat());
        EXPECT_EQ(DosarFisiereProgram(), executabil);
        EXPECT_EQ(DosarModuleProgram(), executabil);
        EXPECT_EQ(DosarDateProgram(), executabil);
    }
    // DDS_PROGRAM_DIR names the one folder of everything, written or read.
    const VariabilaMediu program("DDS_PROGRAM_DIR", (Dosar / "portabil").c_str());
    for (const bool scriibil : {true, false}) {
        EXPECT_EQ(DosarDateProgram(scriibil), Dosar / "portabil") << scriibil;
    }
    EXPECT_EQ(DosarDateProgram(), Dosar / "portabil");
    EXPECT_EQ(DosarFisiereProgram(), Dosar / "portabil");
    EXPECT_FALSE(ProgramInstalat());
}

TEST_F(CaiTest, TheUserFolderFollowsTheXdgRule) {
    const VariabilaMediu acasa("HOME", (Dosar / "acasa").c_str());
    {
        const VariabilaMediu date("XDG_DATA_HOME", (Dosar / "xdg").c_str());
        EXPECT_EQ(DosarDateUtilizator(), Dosar / "xdg" / "dds");
    }
    // An empty or relative XDG_DATA_HOME is ignored, as the XDG rule says.
    for (const char* valoare : {"", "relativ/date", static_cast<const char*>(nullptr)}) {
        const VariabilaMediu date("XDG_DATA_HOME", valoare);
        EXPECT_EQ(DosarDateUtilizator(), Dosar / "acasa" / ".local" / "share" / "dds");
    }
}

TEST_F(CaiTest, AFolderIsWritableWhenAFileCanBeMadeInIt) {
    EXPECT_TRUE(DosarScriibil(Dosar));
    EXPECT_TRUE(fs::is_empty(Dosar)); // the trial file is gone
    EXPECT_FALSE(DosarScriibil(Dosar / "lipsa"));
    // Permissions answer for every user but root, whom they do not stop.
    fs::create_directory(Dosar / "program");
    fs::permissions(Dosar / "program", fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_EQ(DosarScriibil(Dosar / "program"), geteuid() == 0);
}

} // namespace
} // namespace dds
#endif
