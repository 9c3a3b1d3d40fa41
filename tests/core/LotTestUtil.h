#pragma once
// Helpers shared by the tests of the dBase table library and of the batch export: the fixture
// tables, whole-file reads and writes, the message of a failure, a private folder for the files a
// test writes, a program folder with the batch templates and the unit the exports read.

#include "baza/Eroare.h"
#include "engine/BancaDeDate.h"
#include "monthly/ConfiguratorLunar.h"
#include "monthly/Document.h"
#include "platform/Mediu.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <system_error>
#ifndef _WIN32
#include <sys/wait.h>
#include <unistd.h>
#endif
#include <utility>
#include <vector>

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
        FCale = std::filesystem::temp_directory_path() /
                ("dds_" + std::string(info->test_suite_name()) + "_" + info->name() + "_" +
                 std::to_string(getpid()));
        std::filesystem::remove_all(FCale);
        std::filesystem::create_directories(FCale);
    }
    ~DosarTemporar() {
        std::error_code ec;
        std::filesystem::remove_all(FCale, ec);
    }
    DosarTemporar(const DosarTemporar&) = delete;
    DosarTemporar& operator=(const DosarTemporar&) = delete;

    const std::filesystem::path& Cale() const { return FCale; }

    // Copies a fixture's table and index here and returns the table's path.
    std::filesystem::path Copiaza(const std::string& nume) const {
        std::filesystem::copy_file(kFixtures / (nume + ".DBF"), FCale / (nume + ".DBF"));
        std::filesystem::copy_file(kFixtures / (nume + ".CDX"), FCale / (nume + ".CDX"));
        return FCale / (nume + ".DBF");
    }

private:
    std::filesystem::path FCale;
};

// Sets an environment variable while the object lives, then gives it back its former value (or
// unsets it when it had none).
class VariabilaMediu {
public:
    VariabilaMediu(std::string nume, const std::string& valoare) : FNume(std::move(nume)) {
        FVechi = CitesteVariabilaMediu(FNume);
        PuneVariabilaMediu(FNume, valoare);
    }
    ~VariabilaMediu() {
        if (FVechi) {
            PuneVariabilaMediu(FNume, *FVechi);
        } else {
            StergeVariabilaMediu(FNume);
        }
    }
    VariabilaMediu(const VariabilaMediu&) = delete;
    VariabilaMediu& operator=(const VariabilaMediu&) = delete;

private:
    std::string FNume;
    std::optional<std::string> FVechi;
};

// The program's folder during one test: a private folder holding the batch templates LOT0000 and
// LOT0001 (tables and indexes), named by DDS_PROGRAM_DIR until the end of the test.
class DosarProgramLot {
public:
    DosarProgramLot() {
        FDosar.Copiaza("LOT0000");
        FDosar.Copiaza("LOT0001");
    }

    const std::filesystem::path& Cale() const { return FDosar.Cale(); }

private:
    DosarTemporar FDosar;
    VariabilaMediu FMediu{"DDS_PROGRAM_DIR", FDosar.Cale().string()};
};

// Adds to the document's bank the unit "U1" ("Unitatea U1") reporting on the paragraphs 51.02.02
// and 51.02.01 of source 02, with the tables the monthly configurator makes for them.
inline TUnitate& AdaugaUnitateU1(TDocument& document) {
    TBancaDeDate& banca = document.Banca();
    auto u = std::make_unique<TUnitate>(&banca);
    u->Cod = "U1";
    u->Denumire = "Unitatea U1";
    u->ListaConfig.ByGUID(kConfigCF).Config = {"02/51.02.02", "02/51.02.01"};
    TUnitate& unitate = banca.ListaUnitati.Add(std::move(u));
    document.Lunar().GenereazaTabele(banca, unitate);
    return unitate;
}

// ---- the independent readers (python3-dbfread, index_dump) ----

// Debian's programs run on Linux only. The bytes a table is written with are the same on both
// systems; on Windows the tests read them back with our own reader.
#ifndef _WIN32
inline const std::filesystem::path kCititor =
    (std::filesystem::path(DDS_FIXTURES) / ".." / "cli" / "lot_readers.py").lexically_normal();

inline std::string Ghilimele(const std::string& s) {
    std::string r = "'";
    for (const char c : s) {
        r += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return r + "'";
}

// Runs the reader helper with Debian's python; fails the test when it does not exit with 0.
inline std::string Cititor(const std::vector<std::string>& argumente) {
    std::string comanda = "/usr/bin/python3 " + Ghilimele(kCititor.string());
    for (const auto& a : argumente) {
        comanda += " " + Ghilimele(a);
    }
    std::FILE* p = popen(comanda.c_str(), "r");
    EXPECT_NE(p, nullptr) << comanda;
    if (p == nullptr) {
        return {};
    }
    std::string iesire;
    char buf[4096];
    std::size_t n = 0;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) {
        iesire.append(buf, n);
    }
    const int stare = pclose(p);
    EXPECT_TRUE(WIFEXITED(stare) && WEXITSTATUS(stare) == 0) << comanda;
    return iesire;
}
#endif

inline std::vector<std::string> Linii(const std::string& text) {
    std::vector<std::string> r;
    std::istringstream s(text);
    std::string linie;
    while (std::getline(s, linie)) {
        r.push_back(linie);
    }
    return r;
}

} // namespace dds::test
