#pragma once
// Whole-file work of the safe save: writing and reading files, copying one file over another, and
// checking a copy by its MD5 digest. Every file operation goes through one seam, so that a test
// can make any single operation fail as a failing disk would, or stop the process there.

#include "platform/AmprentaMD5.h"
#include "platform/Servicii.h"

#include <array>
#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace dds {

// One file, opened through the seam. A file dropped while still open is closed without checks:
// only failure paths do that, and they already report a failure.
// Asks the injector of `servicii` about an operation made outside TFisier (a rename, a link):
// false when it is to fail.
bool OperatiePermisa(const TServicii* servicii, OperatieFisier operatie, const std::string& nume);

//
// Every function of this file takes the services whose fault injector is asked before each
// operation; without them (nullptr) nothing is made to fail.
class TFisier {
public:
    explicit TFisier(const TServicii* servicii = nullptr) : FServicii(servicii) {}
    TFisier(const TFisier&) = delete;
    TFisier& operator=(const TFisier&) = delete;
    ~TFisier();

    // Opens an existing file for reading; false when it cannot be opened.
    bool Deschide(const std::string& nume);
    // Creates the file, or empties an existing one, for writing; fails with
    // "Nu pot crea fisierul %s".
    void Creeaza(const std::string& nume);
    // Creates a file that does not exist yet, for writing; false when it exists already or
    // cannot be created.
    bool CreeazaNou(const std::string& nume);
    // Reads up to n bytes; fewer only at the end of the file or after an error (EroareCitire).
    std::size_t Citeste(void* tinta, std::size_t n);
    bool EroareCitire() const { return FEroareCitire; }
    // Appends bytes; fails with "Nu pot scrie fisierul %s".
    void Scrie(std::string_view octeti);
    // Sends everything written to the disk and closes the file; a failure of either fails with
    // "Nu pot scrie fisierul %s", so that a file reported written is whole on the disk.
    void Finalizeaza();
    // Closes without any check.
    void Abandoneaza();

private:
    void CuTampon();
    bool Permis(OperatieFisier operatie, const std::string& nume) const {
        return OperatiePermisa(FServicii, operatie, nume);
    }

    const TServicii* FServicii;
    std::FILE* FF = nullptr;
    // The open file's buffer, kept for the object's life: the stream may use it up to its close.
    std::unique_ptr<char[]> FTampon;
    std::string FNume;
    bool FEroareCitire = false;
};

// The whole content of a file; "Nu pot deschide %s" when it cannot be opened, "Nu pot citi
// fisierul %s" when reading fails.
std::string CitesteFisier(const std::string& nume, const TServicii* servicii = nullptr);

// Creates, exclusively, a file that did not exist beside `tinta`, named after it: tinta + sufix,
// else tinta + sufix + 1, 2, ...; true with its name in `cale` and `f` open for writing on it.
// False when the folder refuses the file. A file another process made is never opened.
bool CreeazaFisierLanga(const std::filesystem::path& tinta, const char* sufix,
                        std::filesystem::path& cale, TFisier& f);

// Removes what a killed copy left beside `tinta`: the files tinta + ".tmp" and tinta + ".tmp" +
// a number. Only the writer that holds the archive's lock calls it.
void StergeTemporareRamase(const std::filesystem::path& tinta);

// The file a path stands for when written: symbolic links are followed, so that a file replaced
// through a link updates the file the link points to and the link stays.
std::filesystem::path TintaScrierii(const std::filesystem::path& cale);

// Copies the file `sursa` over `destinatie`, reading the source in blocks of 2048 bytes. The copy
// is first written beside the destination (a file of its own made by CreeazaFisierLanga with
// ".tmp"), sent to the disk, and then put in the destination's place in one step, so that the
// destination holds either its old or its new content whatever happens. A destination that is a
// symbolic link keeps it: the file it points to is replaced. Fails with "Nu pot deschide %s" (the
// source) when the source cannot be opened, with "Am incercat sa citesc %d bytes; Am reusit sa
// citesc numai %d bytes" when a block comes back short, and with the writing messages of TFisier or
// "Nu pot inlocui fisierul %s". After a failure the destination is as it was and the sibling file
// is removed.
void CopiazaFisier(const std::string& sursa, const std::string& destinatie,
                   const TServicii* servicii = nullptr);

// Writes a whole file so that no partial file is ever left under its name: the bytes go to a
// file of its own beside it, are sent to the disk, and it then takes the name in one step (a
// symbolic link is followed and kept). A name that stands for no regular file (a device such as
// /dev/full, a pipe) is written directly, every write checked. Fails with "Nu pot scrie fisierul
// %s" or "Nu pot inlocui fisierul %s"; after a failure the name holds what it held before.
void ScrieFisierSigur(const std::string& fisier, std::string_view continut,
                      const TServicii* servicii = nullptr);

// The MD5 digest (RFC 1321) of a file's content. A file that cannot be opened has the digest of no
// data; `complet`, when given, tells whether the whole file was read.
DigestMD5 DigestFisier(const std::string& nume, bool* complet = nullptr,
                       const TServicii* servicii = nullptr);
// True when both files were read whole and their MD5 digests are equal. A file that cannot be read
// never matches, so that an unreadable copy is never taken for a good one.
bool AcelasiDigest(const std::string& a, const std::string& b, const TServicii* servicii = nullptr);
// True when the file was read whole and its MD5 digest is `asteptat`.
bool AreDigestul(const std::string& nume, const DigestMD5& asteptat,
                 const TServicii* servicii = nullptr);

} // namespace dds
