#pragma once
// Helpers shared by the tests of the dBase table library: the fixture tables, whole-file reads and
// writes, the message of a failure and a private folder for the files a test writes.

#include "engine/Eroare.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <system_error>
#include <unistd.h>

namespace dds::test {

// The batch tables LOT0000/LOT0001 and their indexes as the other program writes them.
inline const std::filesystem::path kFixtures = std::filesystem::path(DDS_FIXTURES) / "lot";

inline std::string CitesteTot(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

inline void ScrieTot(const std::filesystem::path& p, const std::string& octeti) {
    std::ofstream f(p, std::ios::binary | std::ios::trunc);
    f.write(octeti.data(), static_cast<std::streamsize>(octeti.size()));
}

// The message of the dds::Eroare that `f` throws, or "(fara eroare)" when it throws none.
inline std::string MesajEroare(const std::function<void()>& f) {
    try {
        f();
    } catch (const Eroare& e) {
        return e.what();
    }
    return "(fara eroare)";
}

// A private folder removed with everything in it at the end of the test.
class DosarTemporar {
public:
    DosarTemporar() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        cale_ = std::filesystem::temp_directory_path() /
                ("dds_" + std::string(info->test_suite_name()) + "_" + info->name() + "_" +
                 std::to_string(getpid()));
        std::filesystem::remove_all(cale_);
        std::filesystem::create_directories(cale_);
    }
    ~DosarTemporar() {
        std::error_code ec;
        std::filesystem::remove_all(cale_, ec);
    }
    DosarTemporar(const DosarTemporar&) = delete;
    DosarTemporar& operator=(const DosarTemporar&) = delete;

    const std::filesystem::path& Cale() const { return cale_; }

    // Copies a fixture's table and index here and returns the table's path.
    std::filesystem::path Copiaza(const std::string& nume) const {
        std::filesystem::copy_file(kFixtures / (nume + ".DBF"), cale_ / (nume + ".DBF"));
        std::filesystem::copy_file(kFixtures / (nume + ".CDX"), cale_ / (nume + ".CDX"));
        return cale_ / (nume + ".DBF");
    }

private:
    std::filesystem::path cale_;
};

} // namespace dds::test
