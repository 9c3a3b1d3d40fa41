// The Linux drives: sysfs and the mount table, set up as a folder tree with symbolic links. Windows
// finds its drives by letter instead: DispozitiveWindowsTest.cpp and the windows.wine test.
#ifndef _WIN32
#include "transfer/DispozitiveLinux.h"

#include "DispozitiveFalse.h"
#include "platform/Servicii.h"
#include "platform/SettingsStoreMemorie.h"
#include "transfer/StickuriUSB.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <unistd.h>

using namespace dds;
namespace fs = std::filesystem;

namespace {

// A system described in a temporary folder: sysfs devices, the mount table and the label links.
class DispozitiveLinux : public ::testing::Test {
protected:
    // The process id in the folder name keeps test processes running side by side apart, and
    // clearing the folder first drops whatever an interrupted run with the same id left behind.
    void SetUp() override {
        R = fs::temp_directory_path() / ("dds_sysfs_" + std::to_string(getpid()));
        fs::remove_all(R);
        fs::create_directories(R / "sys/dev/block");
        fs::create_directories(R / "by-label");
        fs::create_directories(R / "media");
        // Setari and Servicii now share one store, so a test configures the drives simply by
        // writing through Setari.
        Servicii.PuneSetari(Setari);
    }
    void TearDown() override { fs::remove_all(R); }

    // A block device: the disk `disc` (removable or not), and its partition when given, reached
    // from /sys/dev/block/MAJ:MIN.
    void Dispozitiv(const std::string& majMin, const std::string& disc, bool amovibil,
                    const std::string& partitie = "") {
        const fs::path d = R / "sys/devices/usb" / disc;
        fs::create_directories(d);
        // The flag is written in the disk's folder only. For "8:17" on sdb1 the link ends in
        // sdb/sdb1, which holds "partition", and "removable" is one level up.
        std::ofstream(d / "removable") << (amovibil ? "1\n" : "0\n");
        fs::path tinta = d;
        if (!partitie.empty()) {
            tinta = d / partitie;
            fs::create_directories(tinta);
            std::ofstream(tinta / "partition") << "1\n";
        }
        // The link is relative, as in the real sysfs: sys/dev/block/8:17 holds
        // ../../devices/usb/sdb/sdb1. The target has to exist under R before the link is made.
        fs::create_directory_symlink(fs::relative(tinta, R / "sys/dev/block"),
                                     R / "sys/dev/block" / majMin);
    }
    // A mounted volume of that size at R/media/<nume>.
    std::string Montare(const std::string& majMin, const std::string& nume, std::uint64_t marime,
                        const std::string& sursa) {
        const fs::path punct = R / "media" / nume;
        fs::create_directories(punct);
        std::string escapat;
        // The kernel writes a space in a mount point as \040, because spaces separate the fields
        // of the table. Only the space is escaped here, so a name with a tab, a line break or a
        // backslash would give a line the kernel would not write.
        for (char c : punct.string()) {
            escapat += c == ' ' ? std::string("\\040") : std::string(1, c);
        }
        MountInfo += "36 35 " + majMin + " / " + escapat + " rw,nosuid shared:1 - vfat " + sursa +
                     " rw,fmask=0022\n";
        // The size is kept under the plain path, not the escaped one: a lookup succeeds only after
        // the \040 has been turned back into a space.
        Marimi[punct.string()] = marime;
        return punct.string();
    }
    // The link dangles on purpose, since no device file exists in the tree; only the last part of
    // its target names the device. The label is used as given, so the caller writes its escapes.
    void Eticheta(const std::string& nume, const std::string& dispozitiv) {
        fs::create_symlink("../../" + dispozitiv, R / "by-label" / nume);
    }

    DrivesLinux Drives() { return Drives(Servicii); }
    DrivesLinux Drives(const TServicii& servicii) {
        // The table is written anew at each call, so mounts added by a test count only for drives
        // made afterwards. The temporary stream closes at the end of the statement, which puts the
        // text on disk before the drives exist.
        std::ofstream(R / "mountinfo") << MountInfo;
        TRadaciniSistem r;
        r.Sysfs = R / "sys";
        r.MountInfo = R / "mountinfo";
        r.Etichete = R / "by-label";
        // The lambda holds a copy of the sizes as they are now; erasing an entry later affects
        // only drives made after that. A path without an entry stands for a volume that cannot be
        // measured.
        r.MarimeVolum = [m = Marimi](const fs::path& p) -> std::optional<std::uint64_t> {
            const auto it = m.find(p.string());
            if (it == m.end()) {
                return std::nullopt;
            }
            return it->second;
        };
        return DrivesLinux(servicii, r);
    }

    fs::path R;
    // The table never starts out clean: a proc mount without a block device and a broken line come
    // first, and every test that reads it has to get past them.
    std::string MountInfo = "22 1 0:21 / /proc rw - proc proc rw\n"
                            "malformed line\n";
    std::map<std::string, std::uint64_t> Marimi;
    std::shared_ptr<SettingsStoreMemorie> Setari = std::make_shared<SettingsStoreMemorie>();
    TServicii Servicii;
};

// Each device breaks one condition while meeting the others, so a wrong extra entry points to the
// rule that failed. The accepted lower bound is 2'097'153 bytes, one above the refused 2'097'152.
TEST_F(DispozitiveLinux, SticksAreRemovableMountedVolumesAboveTwoMiB) {
    Dispozitiv("8:17", "sdb", true, "sdb1");
    const std::string date = Montare("8:17", "DATE", 4'000'000'000, "/dev/sdb1");
    Eticheta("DATE", "sdb1");
    Dispozitiv("8:48", "sdd", true); // a stick without partitions
    const std::string fara = Montare("8:48", "cu spatiu", 2'097'153, "/dev/sdd");
    // Label links write a space as \x20, a different escape from the \040 of the mount table; the
    // expected label is "MY STICK".
    Eticheta("MY\\x20STICK", "sdd");
    Dispozitiv("8:33", "sdc", true, "sdc1");
    Montare("8:33", "mic", 2'097'152, "/dev/sdc1"); // exactly 2 MiB: not a stick
    Dispozitiv("8:1", "sda", false, "sda1");
    Montare("8:1", "root", 500'000'000'000, "/dev/sda1"); // a fixed disk
    // Removable, mounted and far above 2 MiB, so neither the flag nor the size can rule it out.
    Dispozitiv("2:0", "fd0", true);
    Montare("2:0", "floppy", 1'474'560'000, "/dev/fd0"); // a floppy drive is never a stick
    Dispozitiv("8:64", "sde", true, "sde1");
    Montare("8:64", "nemasurabil", 0, "/dev/sde1");
    Marimi.erase((R / "media/nemasurabil").string()); // no medium: no size
    Dispozitiv("8:80", "sdf", true); // a card reader without a card: nothing mounted
    // The same device is mounted a second time, and sdb1 must still be listed once, under its
    // first mount point.
    MountInfo += "37 35 8:17 / " + (R / "media/DATE-bis").string() + " rw - vfat /dev/sdb1 rw\n";

    const std::vector<TInfoUSBDrive> s = Drives().Stickuri();
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[0].Root, date);
    EXPECT_EQ(s[0].VolLable, "DATE");
    EXPECT_EQ(s[1].Root, fara);
    EXPECT_EQ(s[1].VolLable, "MY STICK");
}

TEST_F(DispozitiveLinux, ConfiguredFloppyMountPointIsNeverAStick) {
    Dispozitiv("8:17", "sdb", true, "sdb1");
    // Taken alone, this volume meets the conditions for a stick; only the setting written below
    // keeps it out of the list.
    const std::string punct = Montare("8:17", "usbfloppy", 1'474'560'000, "/dev/sdb1");
    Setari->DeschideCheie(kCheieDispozitive, true);
    // The added slash makes the configured text differ from the path in the mount table. The two
    // must still match, while RadacinaFloppy gives the setting back as written, slash included.
    Setari->ScrieText(kCheieDispozitive, kValoareDischeta, punct + "/");
    DrivesLinux d = Drives();
    EXPECT_TRUE(d.Stickuri().empty());
    EXPECT_EQ(d.StareFloppy(), stareFloppyInDrive::existaOk);
    EXPECT_EQ(d.RadacinaFloppy(), punct + "/");
}

TEST_F(DispozitiveLinux, FloppyState) {
    using S = stareFloppyInDrive;
    EXPECT_EQ(Drives().StareFloppy(), S::nuExista) << "no setting: no floppy drive";

    Setari->DeschideCheie(kCheieDispozitive, true);
    const std::string gol = (R / "media/gol").string();
    fs::create_directories(gol);
    Setari->ScrieText(kCheieDispozitive, kValoareDischeta, gol);
    EXPECT_EQ(Drives().StareFloppy(), S::nuExista) << "the bare mount point: no disk";

    Setari->ScrieText(kCheieDispozitive, kValoareDischeta, (R / "media/lipsa").string());
    EXPECT_EQ(Drives().StareFloppy(), S::nuExista);

    // No sysfs device is made for 2:0, so the state has to come from the mount table and the size
    // alone. The size is below the 2 MiB asked of sticks, which does not matter for a floppy.
    const std::string floppy = Montare("2:0", "floppy", 1'474'560, "/dev/fd0");
    Setari->ScrieText(kCheieDispozitive, kValoareDischeta, floppy);
    EXPECT_EQ(Drives().StareFloppy(), S::existaOk);
    // The mount line stays and only the size goes, which separates a disk that is present but
    // unreadable from an absent one.
    Marimi.erase(floppy);
    EXPECT_EQ(Drives().StareFloppy(), S::existaNeformatat) << "a volume that cannot be measured";
}

// Each document's drives read the floppy folder from the settings of their own services, even a
// store put in after the drives were made; services without settings have no floppy drive.
TEST_F(DispozitiveLinux, FloppyFolderComesFromTheDrivesOwnServices) {
    const std::string floppy = Montare("2:0", "floppy", 1'474'560, "/dev/fd0");
    Setari->DeschideCheie(kCheieDispozitive, true);
    Setari->ScrieText(kCheieDispozitive, kValoareDischeta, floppy);

    TServicii alte;
    // These drives are kept through the whole test, so the later checks show that the folder is
    // looked up at each call and not remembered from construction.
    DrivesLinux faraSetari = Drives(alte);
    EXPECT_EQ(faraSetari.RadacinaFloppy(), "");
    EXPECT_EQ(faraSetari.StareFloppy(), stareFloppyInDrive::nuExista);
    EXPECT_EQ(Drives().RadacinaFloppy(), floppy) << "the other services still see theirs";

    auto setariAlte = std::make_shared<SettingsStoreMemorie>();
    setariAlte->DeschideCheie(kCheieDispozitive, true);
    setariAlte->ScrieText(kCheieDispozitive, kValoareDischeta, (R / "media/alta").string());
    alte.PuneSetari(setariAlte);
    EXPECT_EQ(faraSetari.RadacinaFloppy(), (R / "media/alta").string());
    EXPECT_EQ(faraSetari.StareFloppy(), stareFloppyInDrive::nuExista) << "nothing mounted there";
    EXPECT_EQ(Drives().RadacinaFloppy(), floppy);
}

// The first line has two optional fields before the lone dash and the others have none, so the
// type and source can be found only by looking for the dash. "bad" has too few fields and "x:y" is
// no device number; both are dropped without stopping the reading.
TEST(MountInfo, UndoesEscapesAndSkipsMalformedLines) {
    const auto m =
        CitesteMountInfo("36 35 8:17 / /media/a\\040b rw shared:1 master:2 - vfat /dev/sdb1 rw\n"
                         "bad\n"
                         "37 35 x:y / /m rw - vfat /dev/x rw\n"
                         "38 35 11:0 / /media/cd rw - iso9660 /dev/sr0 ro\n");
    ASSERT_EQ(m.size(), 2u);
    EXPECT_EQ(m[0].PunctMontare, "/media/a b");
    EXPECT_EQ(m[0].Major, 8u);
    EXPECT_EQ(m[0].Minor, 17u);
    EXPECT_EQ(m[0].Sursa, "/dev/sdb1");
    // A CD is kept: the parser reports mounts of any type and leaves the choice of sticks to its
    // caller.
    EXPECT_EQ(m[1].PunctMontare, "/media/cd");
}

TEST(AlegereStick, SelectionRules) {
    auto drives = std::make_shared<teste::DrivesScriptate>();
    TListaAlegereStick a;

    drives->Sticks = {{"E:\\", "DATE"}};
    EXPECT_TRUE(a.Actualizeaza(TListaInfoUSBDrive(*drives)));
    EXPECT_EQ(a.ListaCurenta, std::vector<std::string>{"E:\\: DATE"});
    EXPECT_EQ(a.Selectat, 0) << "a single stick is selected by itself";
    EXPECT_EQ(a.CaleAleasa(), "E:\\");

    // With two sticks there is no obvious choice, so the index goes to -1 and the path is empty
    // until the user picks one.
    drives->Sticks = {{"E:\\", "DATE"}, {"F:\\", ""}};
    EXPECT_TRUE(a.Actualizeaza(TListaInfoUSBDrive(*drives)));
    EXPECT_EQ(a.Selectat, -1) << "a stick plugged in clears the selection";
    EXPECT_EQ(a.CaleAleasa(), "");
    // Stands for the user's click. The next update finds the same sticks, returns false and must
    // leave this index alone.
    a.Selectat = 1;
    EXPECT_FALSE(a.Actualizeaza(TListaInfoUSBDrive(*drives)));
    EXPECT_EQ(a.Selectat, 1) << "unchanged sticks keep the selection";
    EXPECT_EQ(a.CaleAleasa(), "F:\\");
    EXPECT_EQ(a.ListaCurenta[1], "F:\\: ");

    // The old index 1 would now point past the end of a list of one; the remaining stick is
    // selected instead.
    drives->Sticks = {{"F:\\", ""}};
    EXPECT_TRUE(a.Actualizeaza(TListaInfoUSBDrive(*drives)));
    EXPECT_EQ(a.CaleAleasa(), "F:\\");
}

} // namespace
#endif
