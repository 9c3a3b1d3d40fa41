#pragma once
// The removable media the archive can be copied to: the floppy drive and the USB sticks. The
// host answers for its system (mount points on Linux, drive letters on Windows) through the
// document's services; tests put in drives whose media are temporary folders.

#include <string>
#include <vector>

namespace dds {

enum class stareFloppyInDrive {
    nuExista,         // no disk in the drive (or no floppy drive at all)
    existaNeformatat, // a disk that cannot be read: faulty or not formatted
    existaOk,         // a readable disk
};

// The name of a floppy state as the command line prints it.
const char* NumeStareFloppy(stareFloppyInDrive stare);

// One USB stick.
struct TInfoUSBDrive {
    std::string Root;     // where its files start: "E:\" on Windows, the mount point on Linux
    std::string VolLable; // the volume label; empty when it cannot be read
};

class Drives {
public:
    virtual ~Drives() = default;
    virtual stareFloppyInDrive StareFloppy() = 0;
    // The folder of the floppy disk ("A:\" on Windows); empty when the system has no floppy.
    virtual std::string RadacinaFloppy() = 0;
    // The sticks present now, in the order the chooser lists them: removable drives holding a
    // volume larger than 2 MiB; never the floppy drives.
    virtual std::vector<TInfoUSBDrive> Stickuri() = 0;
};

} // namespace dds
