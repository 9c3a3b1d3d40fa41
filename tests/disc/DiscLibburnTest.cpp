// Real writes on libburn's stdio: pseudo-drives, read back with xorriso.

#include "disc/DiscLibburn.h"

#include "lot/ListaTransfer.h"
#include "transfer/ScriereDisc.h"

#include "FisiereTest.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

using namespace dds;
using dds::teste::CitesteFisier;
namespace fs = std::filesystem;

namespace {

// Runs a command and returns what it printed; the exit code goes to `cod`.
std::string Ruleaza(const std::string& comanda, int& cod) {
    std::string iesire;
    // Standard error is thrown away, so xorriso's progress messages don't mix with the listing
    // that the caller searches.
    FILE* p = popen((comanda + " 2>/dev/null").c_str(), "r");
    if (p == nullptr) {
        cod = -1;
        return iesire;
    }
    std::array<char, 4096> bloc{};
    // The loop ends when fread gives 0, at the end of the output or on a read error. Appending by
    // count keeps zero bytes in the result.
    while (const std::size_t n = std::fread(bloc.data(), 1, bloc.size(), p)) {
        iesire.append(bloc.data(), n);
    }
    // pclose returns the wait status of the shell, not the bare exit code; 0 still means a normal
    // end with code 0, and that is the only value the tests compare with.
    cod = pclose(p);
    return iesire;
}

class DiscLibburn : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps parallel runs apart; the removal below clears what an earlier
        // process with the same id may have left.
        R = fs::temp_directory_path() / ("dds_disc_" + std::to_string(getpid()));
        fs::remove_all(R);
        fs::create_directories(R / "surse");
    }
    void TearDown() override { fs::remove_all(R); }

    std::string Sursa(const std::string& nume, const std::string& continut) {
        const fs::path p = R / "surse" / nume;
        // The temporary stream is destroyed at the end of this statement, so the content is
        // flushed and the file closed before the path is handed out.
        std::ofstream(p, std::ios::binary) << continut;
        return p.string();
    }

    fs::path R;
};

TEST_F(DiscLibburn, BlankPseudoDriveIsWrittenOnceAndReadBackByXorriso) {
    const std::string adresa = "stdio:" + (R / "DISC.iso").string();
    const auto master = CreeazaMasterLibburn({adresa});
    const auto linii = ListaInregistratoare(*master);
    ASSERT_EQ(linii.size(), 1u);
    EXPECT_EQ(linii[0].Id, adresa);

    const TVerificareMedia gol = VerificaMedia(*master, adresa);
    EXPECT_EQ(gol.NumeMedia, "DISK");
    EXPECT_TRUE(gol.PotScrie);
    // rfind with position 0 can match only at the start, so this is a prefix test; what follows
    // the colon is free to vary.
    EXPECT_EQ(gol.InfoStareMedia.rfind(
                  "Discul este gol, intreg spatiul este disponibil pentru scriere :", 0),
              0u)
        << gol.InfoStareMedia;

    // 7919 is odd, so each run of 256 bytes holds every byte value once, zero included (i = 1
    // gives 239, i = 2 gives 222). The 70000 bytes fill 34 ISO sectors of 2048 and 368 bytes of
    // another, so padding read back as content would show.
    std::string binar;
    for (int i = 0; i < 70000; ++i) {
        binar += static_cast<char>((i * 7919) & 0xFF);
    }
    TListaFisiereDeTransferat lista;
    lista.QA(Sursa("LOT0001.DBF", binar), "LOT0001.DBF", "", "");
    lista.QA(Sursa("LOT0001.CDX", "index"), "LOT0001.CDX", "", "");
    // The backslashes in the disc name must become folders: the file is looked for below as
    // /A/B/g.txt.
    lista.QA(Sursa("g.txt", "adanc"), "A\\B\\g.txt", "", "");
    std::vector<std::string> jurnal;
    ScrieDisc(*master, adresa, lista, [&](const std::string& m) { jurnal.push_back(m); });
    EXPECT_EQ(jurnal.back(), "Inainte sa pornesc scrierea efectiva");

    int cod = 0;
    const std::string lista_iso =
        Ruleaza("xorriso -indev '" + adresa + "' -find / -type f -exec lsdl --", cod);
    ASSERT_EQ(cod, 0);
    for (const char* nume : {"/LOT0001.DBF", "/LOT0001.CDX", "/A/B/g.txt"}) {
        EXPECT_NE(lista_iso.find(nume), std::string::npos) << nume << "\n" << lista_iso;
    }
    // xorriso refuses to copy from the image to the disk unless osirrox is switched on, so the
    // option has to come before the extract.
    Ruleaza("xorriso -osirrox on -indev '" + adresa + "' -extract / '" + (R / "scos").string() +
                "'",
            cod);
    ASSERT_EQ(cod, 0);
    EXPECT_EQ(CitesteFisier(R / "scos/LOT0001.DBF"), binar);
    EXPECT_EQ(CitesteFisier(R / "scos/LOT0001.CDX"), "index");
    EXPECT_EQ(CitesteFisier(R / "scos/A/B/g.txt"), "adanc");

    // The written pseudo-disc no longer offers writing.
    const TVerificareMedia scris = VerificaMedia(*master, adresa);
    EXPECT_EQ(scris.NumeMedia, "DISK");
    EXPECT_FALSE(scris.PotScrie);
    EXPECT_EQ(scris.InfoStareMedia, "Discul a fost finalizat, nu se mai pot adauga date");
}

TEST_F(DiscLibburn, DriveThatCannotBeUsedIsLeftOutAndAMissingFileFailsTheWrite) {
    // The parent folders are never created, so the pseudo-drive cannot be opened; the master is
    // still built and simply lists no recorder.
    const auto master =
        CreeazaMasterLibburn({"stdio:" + (R / "nu/exista/deloc/DISC.iso").string()});
    EXPECT_TRUE(ListaInregistratoare(*master).empty());

    const std::string adresa = "stdio:" + (R / "DISC2.iso").string();
    const auto bun = CreeazaMasterLibburn({adresa});
    TListaFisiereDeTransferat lista;
    lista.QA((R / "surse/lipsa").string(), "lipsa", "", "");
    // The exception is caught by hand because its text matters too: it has to name the missing
    // file.
    try {
        ScrieDisc(*bun, adresa, lista, [](const std::string&) {});
        FAIL() << "a missing file was written";
    } catch (const EroareDisc& e) {
        EXPECT_NE(std::string(e.what()).find("lipsa"), std::string::npos) << e.what();
    }
    // The recorder was released: it can be used again at once.
    EXPECT_TRUE(VerificaMedia(*bun, adresa).PotScrie);
}

} // namespace
