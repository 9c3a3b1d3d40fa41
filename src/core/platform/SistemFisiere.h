#pragma once
// The file-system operations whose meaning differs between Linux and Windows, in one seam with an
// implementation per system (SistemFisierePosix.cpp, SistemFisiereWindows.cpp): opening a file in
// the way a durable write needs it, sending it to the disk, replacing one file by another in one
// step, and the advisory lock an archive's writer holds. Paths stay std::filesystem::path all the
// way down: on Windows they are wide and never pass through a narrow code page.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace dds {

enum class TModDeschidere {
    // An existing file, for reading. Another process may replace or delete it meanwhile.
    Citire,
    // Created, or emptied when it exists, for writing.
    Scriere,
    // Created only when nothing of that name exists: never opened over a file another process
    // made between a check and the open.
    ScriereNoua,
    // An existing file, for reading and writing from its start; not emptied.
    Actualizare,
    // Created when missing; every write goes to its end.
    Adaugare,
};

// Opens a file as a binary stdio stream that is not inherited by programs started later.
// nullptr, with the system's error in `ec`, when it cannot be opened.
std::FILE* DeschideFisier(const std::filesystem::path& cale, TModDeschidere mod,
                          std::error_code& ec);

// Sends what was written to the stream to the disk: the stream's buffer, then the system's
// (fsync, FlushFileBuffers). False when either fails: the data may not be on the disk.
bool SincronizeazaFisier(std::FILE* f);

// Sets the length of an open file, the stream's buffer written first.
bool TrunchiazaFisier(std::FILE* f, std::uint64_t lungime);

// Makes the entries of a folder durable after a file in it was created, renamed or deleted (the
// folder itself sent to the disk on Linux; Windows does it with the operation).
bool SincronizeazaDosar(const std::filesystem::path& dosar);

// Replaces `destinatie` by `sursa` in one step, on the same file system: a reader opening the
// destination meanwhile finds its old content or the new one, whole, never a mix; a missing
// destination is created. When it returns true the new name is on the disk (rename and the
// folder's sync; MoveFileExW with MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH).
bool InlocuiesteFisier(const std::filesystem::path& sursa, const std::filesystem::path& destinatie,
                       std::error_code& ec);

// Who this process is, for the lock file of what it holds: the user's name and the computer's
// name (UTF-8) and the process id.
struct TIdentitateProces {
    std::string Utilizator;
    std::string Calculator;
    std::int64_t Pid = 0;
};
TIdentitateProces IdentitateaProcesului();

// True unless the process with this id is certainly gone from this computer.
bool ProcesulRuleaza(std::int64_t pid);

// A lock file held by this process. Where the file system has locks, the file carries the
// system's advisory lock (flock, LockFileEx), which the system releases when the process ends
// however it ends: a lock file left by a killed program is free for the next one. Where it has
// none, the file alone is the lock: created exclusively, and the caller judges from what it says
// whether its holder is gone. Released (the file deleted) by Elibereaza or the destructor.
class TBlocareFisier {
public:
    enum class TRezultat {
        // Held, with the system's advisory lock on the file.
        Obtinuta,
        // Held by the file alone: the file system refuses locks, and no lock file was there.
        ObtinutaFaraBlocare,
        // Another process holds the advisory lock: it runs; the file says who it is.
        Ocupata,
        // The file system refuses locks and the lock file exists: its holder may be gone.
        Existenta,
        // The lock file cannot be made or written (the system's error in `ec`).
        Eroare,
    };

    TBlocareFisier() = default;
    ~TBlocareFisier();
    TBlocareFisier(TBlocareFisier&& alta) noexcept;
    TBlocareFisier& operator=(TBlocareFisier&& alta) noexcept;
    TBlocareFisier(const TBlocareFisier&) = delete;
    TBlocareFisier& operator=(const TBlocareFisier&) = delete;

    // Tries once, without waiting, to hold the lock file `cale`. Held, the file holds exactly
    // `continut`, sent to the disk. A lock this object held before is released first.
    TRezultat Obtine(const std::filesystem::path& cale, std::string_view continut,
                     std::error_code& ec);
    // Deletes the lock file and lets the lock go; nothing when nothing is held.
    void Elibereaza();
    bool Detinuta() const { return FDetinuta; }
    const std::filesystem::path& Cale() const { return FCale; }

private:
    std::filesystem::path FCale;
    // The open lock file: a descriptor on Linux, a HANDLE on Windows; -1 when none.
    std::intptr_t FManer = -1;
    bool FDetinuta = false;
};

} // namespace dds
