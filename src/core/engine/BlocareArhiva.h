#pragma once
// One archive, one writer. The program that writes an archive holds its lock: a small file beside
// the archive (ARCHIVE.blocare) saying who holds it (user, computer, program, since when), under
// the system's advisory lock, which the system lets go when the program ends however it ends. A
// second writer is refused before it changes anything, with a message naming the holder; a lock
// left by a program that no longer runs is taken over without a question. Readers need no lock:
// a save replaces the archive whole, so they find the last saved archive.

#include "baza/Eroare.h"
#include "platform/SistemFisiere.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace dds {

class ICeas;

// Who holds an archive, as its lock file says.
struct TDetinatorArhiva {
    std::string Utilizator;
    std::string Calculator;
    std::string Program;
    std::int64_t Pid = 0;
    std::string Din; // local date and time, "2027-01-04 14:30"
    bool operator==(const TDetinatorArhiva&) const = default;
};

// The lock file of an archive: beside the file the archive's name stands for (a symbolic link is
// followed, so that both names share one lock).
std::filesystem::path NumeBlocare(const std::string& arhiva);
std::string CodeazaDetinator(const TDetinatorArhiva& detinator);
// What a lock file's text says; nothing when it says nothing readable.
std::optional<TDetinatorArhiva> DecodeazaDetinator(const std::string& text);

// The archive is held by another program: the message names the holder.
class EroareArhivaBlocata : public Eroare {
public:
    EroareArhivaBlocata(const std::string& arhiva, std::optional<TDetinatorArhiva> detinator);
    const std::optional<TDetinatorArhiva>& Detinator() const { return FDetinator; }

private:
    std::optional<TDetinatorArhiva> FDetinator;
};

class TBlocareArhiva {
public:
    // Holds the lock of `arhiva` for `program`, waiting up to `asteptareSecunde` for another
    // holder to let go. Fails with EroareArhivaBlocata when another program still holds it, and
    // with "Nu pot bloca arhiva %s pentru scriere: %s" when the lock file cannot be made.
    TBlocareArhiva(const std::string& arhiva, const std::string& program, ICeas& ceas,
                   double asteptareSecunde = 0);
    TBlocareArhiva(const TBlocareArhiva&) = delete;
    TBlocareArhiva& operator=(const TBlocareArhiva&) = delete;

    const std::string& Arhiva() const { return FArhiva; }
    // True when this lock is the one of `arhiva` (the same lock file).
    bool Al(const std::string& arhiva) const;
    // True when the file system keeps the advisory lock; false when the lock file alone holds.
    bool CuBlocareSistem() const { return FCuBlocareSistem; }

private:
    std::string FArhiva;
    TBlocareFisier FFisier;
    bool FCuBlocareSistem = true;
};

} // namespace dds
