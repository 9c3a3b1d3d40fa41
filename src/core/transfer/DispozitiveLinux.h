#pragma once
// The drives of a Linux system: USB sticks are removable block devices with a mounted file
// system, found through sysfs and the mount table; the floppy disk is a mount point named in the
// settings. The roots of sysfs, of the mount table and of the label links can be moved, so that
// tests describe a system in a temporary folder.

#include "platform/Dispozitive.h"
#include "transfer/StickuriUSB.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>

namespace dds {

class TServicii;

// Where the floppy disk is mounted: the text value "Discheta" of this key in the current user's
// settings (the settings store of the services the drives are made with). Absent or empty, the
// computer has no floppy drive.
inline constexpr const char* kCheieDispozitive = "Software\\Kelvora SOFT\\Dispozitive";
inline constexpr const char* kValoareDischeta = "Discheta";

struct TRadaciniSistem {
    std::filesystem::path Sysfs = "/sys";
    std::filesystem::path MountInfo = "/proc/self/mountinfo";
    std::filesystem::path Etichete = "/dev/disk/by-label";
    // The total size of the volume mounted there, or none when it cannot be measured (statvfs).
    std::function<std::optional<std::uint64_t>(const std::filesystem::path&)> MarimeVolum;
};

class DrivesLinux : public Drives {
public:
    // The settings are read from `servicii` each time, so a store put in later is the one used;
    // the services must outlive the drives (they usually own them).
    explicit DrivesLinux(const TServicii& servicii, TRadaciniSistem radacini = {});

    stareFloppyInDrive StareFloppy() override;
    std::string RadacinaFloppy() override;
    std::vector<TInfoUSBDrive> Stickuri() override;

private:
    const TServicii& FServicii;
    TRadaciniSistem FRadacini;
};

// One mounted file system of the mount table.
struct TMontare {
    unsigned Major = 0;
    unsigned Minor = 0;
    std::string PunctMontare; // with the table's escapes (\040 for a blank) undone
    std::string Sursa;        // the mounted device, such as /dev/sdb1
};

// The mount table in the format of /proc/self/mountinfo; malformed lines are skipped.
std::vector<TMontare> CitesteMountInfo(const std::string& text);

// The size of the volume mounted at a path by statvfs.
std::optional<std::uint64_t> MarimeVolumStatvfs(const std::filesystem::path& cale);

} // namespace dds
