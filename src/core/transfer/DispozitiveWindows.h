#pragma once
// The drives of a Windows system, found through its drive letters: the floppy disk in A: and the
// USB sticks among the removable drives C: to Z:. The decisions are made here over a small table
// of the system calls they need, so that tests answer those calls with drives of their own.

#include "platform/Dispozitive.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace dds {

// Values of the system the table speaks in (as the Windows calls give and take them).
inline constexpr unsigned kUnitateAmovibila = 2;          // GetDriveType: DRIVE_REMOVABLE
inline constexpr unsigned long kEroareDispozitiv = 31;    // ERROR_GEN_FAILURE
inline constexpr unsigned long kVolumNerecunoscut = 1005; // ERROR_UNRECOGNIZED_VOLUME
inline constexpr unsigned kFaraCasuteEroareCritica = 1;   // SEM_FAILCRITICALERRORS

// What the system says of a volume.
struct TInfoVolum {
    bool Citit = false;       // the volume information could be read
    std::string Eticheta;     // its label, in UTF-8
    unsigned long Eroare = 0; // the system's error code when it could not
};

// The system calls the drive discovery needs. Roots are drive roots such as "E:\".
class TApelWindows {
public:
    virtual ~TApelWindows() = default;
    // The drives present: bit 0 is A:, bit 25 is Z: (GetLogicalDrives).
    virtual std::uint32_t UnitatiLogice() = 0;
    // The kind of drive (GetDriveType).
    virtual unsigned TipUnitate(const std::string& radacina) = 0;
    // The label of the volume, or why it cannot be read (GetVolumeInformation, GetLastError).
    virtual TInfoVolum InformatiiVolum(const std::string& radacina) = 0;
    // The total size of the volume in bytes; none without a readable medium (GetDiskFreeSpaceEx).
    virtual std::optional<std::uint64_t> MarimeTotala(const std::string& radacina) = 0;
    // Sets how the calling thread reports critical errors and returns the previous mode
    // (SetThreadErrorMode).
    virtual unsigned ModEroare(unsigned mod) = 0;
};

// The calls answered by the system; exists only in the Windows build.
std::shared_ptr<TApelWindows> ApelWindowsSistem();

class DrivesWindows : public Drives {
public:
    explicit DrivesWindows(std::shared_ptr<TApelWindows> apel);

    // A: read with the "no disk" boxes of the system held back.
    stareFloppyInDrive StareFloppy() override;
    // "A:\" when the system has a drive A:.
    std::string RadacinaFloppy() override;
    std::vector<TInfoUSBDrive> Stickuri() override;

private:
    std::shared_ptr<TApelWindows> FApel;
};

class TServicii;

// The drives of the system the program runs on: drive letters on Windows, mount points elsewhere
// (whose floppy folder is read from the settings store of `servicii`, which must outlive them).
std::shared_ptr<Drives> DispozitiveSistem(const TServicii& servicii);

} // namespace dds
