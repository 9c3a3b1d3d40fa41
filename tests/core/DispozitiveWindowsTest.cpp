#include "transfer/DispozitiveWindows.h"

#include "transfer/StickuriUSB.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

using namespace dds;

namespace {

// One drive letter as the system would answer for it.
struct TUnitateFalsa {
    unsigned Tip = kUnitateAmovibila;
    std::optional<std::uint64_t> Marime;
    TInfoVolum Volum{true, "", 0};
};

// The drive calls answered from a table of letters; it records which roots were asked and the
// error mode each call ran under.
class ApelFals : public TApelWindows {
public:
    std::uint32_t UnitatiLogice() override {
        std::uint32_t masca = Masca;
        for (const auto& [litera, u] : Unitati) {
            masca |= 1u << static_cast<unsigned>(litera - 'A');
        }
        return masca;
    }
    unsigned TipUnitate(const std::string& radacina) override { return Unitate(radacina).Tip; }
    TInfoVolum InformatiiVolum(const std::string& radacina) override {
        return Unitate(radacina).Volum;
    }
    std::optional<std::uint64_t> MarimeTotala(const std::string& radacina) override {
        return Unitate(radacina).Marime;
    }
    unsigned ModEroare(unsigned mod) override {
        const unsigned vechi = Mod;
        Mod = mod;
        return vechi;
    }

    std::map<char, TUnitateFalsa> Unitati;
    std::uint32_t Masca = 0; // letters present without an entry in Unitati
    unsigned Mod = 0x8000;   // the mode the process had before
    std::set<std::string> Intrebate;
    std::set<unsigned> ModuriLaApel;

private:
    const TUnitateFalsa& Unitate(const std::string& radacina) {
        Intrebate.insert(radacina);
        ModuriLaApel.insert(Mod);
        static const TUnitateFalsa lipsa{0, std::nullopt, {false, "", 3}};
        const auto it = Unitati.find(radacina.at(0));
        return it == Unitati.end() ? lipsa : it->second;
    }
};

TEST(DispozitiveWindows, SticksAreRemovableLettersAboveTwoMiBInLetterOrder) {
    auto apel = std::make_shared<ApelFals>();
    const std::uint64_t doiMiB = kMarimeMinimaStick;
    apel->Unitati = {
        {'A', {kUnitateAmovibila, 1'457'664, {true, "DISCHETA", 0}}},
        {'B', {kUnitateAmovibila, 8'000'000, {true, "B", 0}}},
        {'C', {3, 500'000'000'000, {true, "SISTEM", 0}}}, // fixed disk
        {'D', {5, 700'000'000, {true, "CD", 0}}},         // CD-ROM
        {'G', {kUnitateAmovibila, doiMiB + 1, {true, "MIC", 0}}},
        {'E', {kUnitateAmovibila, 4'000'000'000, {true, "DATE", 0}}},
        {'F', {kUnitateAmovibila, doiMiB, {true, "EXACT", 0}}},     // exactly 2 MiB
        {'H', {kUnitateAmovibila, std::nullopt, {false, "", 21}}},  // card reader, no card
        {'K', {kUnitateAmovibila, 16'000'000'000, {false, "", 5}}}, // label unreadable
        {'Z', {kUnitateAmovibila, 32'000'000'000, {true, "ULTIMA", 0}}},
    };
    // The chooser's lines: root, ": " and the label, empty when it cannot be read.
    DrivesWindows drives(apel);
    const std::vector<std::string> linii = TListaInfoUSBDrive(drives).Linii();
    EXPECT_EQ(linii,
              (std::vector<std::string>{"E:\\: DATE", "G:\\: MIC", "K:\\: ", "Z:\\: ULTIMA"}));

    // The floppy letters are never even asked, nor letters the system does not have.
    EXPECT_EQ(apel->Intrebate.count("A:\\"), 0u);
    EXPECT_EQ(apel->Intrebate.count("B:\\"), 0u);
    EXPECT_EQ(apel->Intrebate.count("J:\\"), 0u);
    // Every probe ran with the critical-error boxes held back, and the old mode came back.
    EXPECT_EQ(apel->ModuriLaApel, std::set<unsigned>{kFaraCasuteEroareCritica});
    EXPECT_EQ(apel->Mod, 0x8000u);
}

TEST(DispozitiveWindows, NoRemovableDriveMeansNoStick) {
    auto apel = std::make_shared<ApelFals>();
    apel->Unitati = {{'C', {3, 500'000'000'000, {true, "SISTEM", 0}}}};
    EXPECT_TRUE(DrivesWindows(apel).Stickuri().empty());
    apel->Unitati.clear();
    EXPECT_TRUE(DrivesWindows(apel).Stickuri().empty());
}

TEST(DispozitiveWindows, FloppyStateFromTheVolumeOfA) {
    using S = stareFloppyInDrive;
    struct Caz {
        TInfoVolum Volum;
        S Stare;
    };
    const Caz cazuri[] = {
        {{true, "", 0}, S::existaOk},
        {{true, "ARHIVA", 0}, S::existaOk},
        {{false, "", kVolumNerecunoscut}, S::existaNeformatat}, // not formatted
        {{false, "", kEroareDispozitiv}, S::existaNeformatat},  // faulty disk
        {{false, "", 21}, S::nuExista},                         // not ready: no disk
        {{false, "", 3}, S::nuExista},                          // no such drive
        {{false, "", 5}, S::nuExista},
    };
    for (const Caz& c : cazuri) {
        auto apel = std::make_shared<ApelFals>();
        apel->Unitati['A'] = {kUnitateAmovibila, std::nullopt, c.Volum};
        EXPECT_EQ(DrivesWindows(apel).StareFloppy(), c.Stare) << "error " << c.Volum.Eroare;
        EXPECT_EQ(apel->Intrebate, std::set<std::string>{"A:\\"});
        EXPECT_EQ(apel->ModuriLaApel, std::set<unsigned>{kFaraCasuteEroareCritica});
        EXPECT_EQ(apel->Mod, 0x8000u) << "the previous error mode is restored";
    }
}

TEST(DispozitiveWindows, FloppyRootOnlyWithADriveA) {
    auto apel = std::make_shared<ApelFals>();
    apel->Unitati['C'] = {3, 1, {true, "", 0}};
    EXPECT_EQ(DrivesWindows(apel).RadacinaFloppy(), "");
    EXPECT_EQ(DrivesWindows(apel).StareFloppy(), stareFloppyInDrive::nuExista);
    apel->Masca = 1;
    EXPECT_EQ(DrivesWindows(apel).RadacinaFloppy(), "A:\\");
}

TEST(ReguliStick, FloppyDrivesAreNeverSticks) {
    struct Caz {
        const char* Radacina;
        const char* Floppy;
        bool Dischete;
    };
    const Caz cazuri[] = {
        {"A:\\", "", true},
        {"b:", "", true},
        {"B:/", "A:\\", true},
        {"C:\\", "A:\\", false},
        {"A:\\x", "", false},
        {"/media/fd", "/media/fd/", true},
        {"/media/a/../fd", "/media/fd", true},
        {"/media/usb", "/media/fd", false},
        {"/media/usb", "", false},
    };
    for (const Caz& c : cazuri) {
        EXPECT_EQ(EsteUnitateDischeta(c.Radacina, c.Floppy), c.Dischete)
            << c.Radacina << " with floppy " << c.Floppy;
    }
}

} // namespace
