#pragma once
// The disc-mastering service the CD/DVD window and its writer use: the recorders of the computer,
// a data format bound to one recorder that tells what medium it holds and writes a session, and
// the file-system image of a session. Only these operations are relied on; the host provides them
// (libburn and libisofs in the programs, scripted objects in tests) through the document's
// services. Failures are thrown as
// EroareDisc with a kind name and a text.
//
// Media are described with these codes: physical media types 0 (none or incompatible), 1 CD-ROM
// or CD-R/RW, 2 CD-R, 3 CD-RW, 4 DVD-ROM, 5 DVD-RAM, 6 DVD+R, 7 DVD+RW, 8 DVD+R DL, 9 DVD-R,
// 10 DVD-RW, 11 DVD-R DL, 12 a disk-like medium, 13 DVD+RW DL, 14 HD DVD-ROM, 15 HD DVD-R,
// 16 HD DVD-RAM, 17 BD-ROM, 18 BD-R, 19 BD-RE; media states as flags: 1 overwrite only,
// 2 blank, 4 appendable, 8 final session, 1024 damaged, 2048 erase required, 4096 incomplete
// last session, 8192 write protected, 16384 finalised, 32768 unsupported medium.

#include "baza/Eroare.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace dds {

class EroareDisc : public Eroare {
public:
    EroareDisc(std::string tip, const std::string& text) : Eroare(text), Tip(std::move(tip)) {}
    std::string Tip; // the kind of failure, shown before its text
};

class IInregistratorDisc {
public:
    virtual ~IInregistratorDisc() = default;
    virtual std::string ProductId() = 0;
    virtual std::vector<std::string> VolumePathNames() = 0;
    // The recorder's unique identifier.
    virtual std::string ActiveDiscRecorder() = 0;
    virtual void AcquireExclusiveAccess(bool forteaza, const std::string& client) = 0;
    virtual void ReleaseExclusiveAccess() = 0;
    virtual void EjectMedia() = 0;
};

class IFormatDate;

// The file-system image of one session; paths start with "\" and separate folders with "\".
class IImagineDisc {
public:
    virtual ~IImagineDisc() = default;
    virtual void ChooseImageDefaults(IInregistratorDisc& inregistrator) = 0;
    // Imports the file system of the medium's last session (the format's multisession state).
    virtual void ImportFileSystem(IFormatDate& format) = 0;
    virtual bool Exists(const std::string& cale) = 0;
    virtual void AddDirectory(const std::string& cale) = 0;
    // Adds a file whose contents are read from the local file.
    virtual void AddFile(const std::string& cale, const std::string& fisierLocal) = 0;
    virtual void Remove(const std::string& cale) = 0;
    virtual void RemoveTree(const std::string& cale) = 0;
};

class IFormatDate {
public:
    virtual ~IFormatDate() = default;
    virtual bool IsCurrentMediaSupported(IInregistratorDisc& inregistrator) = 0;
    virtual void SetRecorder(IInregistratorDisc& inregistrator) = 0;
    virtual void SetClientName(const std::string& client) = 0;
    virtual int CurrentPhysicalMediaType() = 0;
    virtual bool MediaHeuristicallyBlank() = 0;
    virtual std::int64_t FreeSectorsOnMedia() = 0;
    virtual int CurrentMediaStatus() = 0;
    virtual void ForceMediaToBeClosed(bool inchide) = 0;
    // A new, empty image for a session on this format's medium.
    virtual std::unique_ptr<IImagineDisc> CreeazaImagine() = 0;
    // Writes the image as one session (CreateResultImage, ImageStream and Write together).
    virtual void Write(IImagineDisc& imagine) = 0;
};

class IMasterDisc {
public:
    virtual ~IMasterDisc() = default;
    virtual bool IsSupportedEnvironment() = 0;
    // The unique identifiers of the recorders, in order (Count and Item).
    virtual std::vector<std::string> Inregistratoare() = 0;
    virtual std::unique_ptr<IInregistratorDisc> InitializeDiscRecorder(const std::string& id) = 0;
    virtual std::unique_ptr<IFormatDate> CreeazaFormat() = 0;
};

// Makes a disc master; the host gives one to the document's services (without one, there is no
// recorder).
using FabricaDisc = std::function<std::unique_ptr<IMasterDisc>()>;

} // namespace dds
