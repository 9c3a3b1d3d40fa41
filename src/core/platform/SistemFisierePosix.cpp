// The file-system seam on Linux (and any POSIX system): open(2) with O_CLOEXEC, fsync, rename(2)
// followed by the folder's fsync, flock.

#include "platform/SistemFisiere.h"

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dds {

namespace {

std::error_code ErrnoCurent() {
    return {errno, std::generic_category()};
}

// Every descriptor in this seam is opened here, so each one carries O_CLOEXEC: a program started
// later cannot keep a file, or the flock on it, alive. A call interrupted by a signal is repeated.
// `drepturi` counts only together with O_CREAT, and the umask reduces it.
int Deschide(const char* cale, int optiuni, mode_t drepturi = 0644) {
    int fd = -1;
    do {
        fd = ::open(cale, optiuni | O_CLOEXEC, drepturi);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

// write(2) may take fewer bytes than asked: when it takes 4 of 10, the next turn sends the other
// 6. A result of 0 counts as a failure, since repeating it might never end.
bool ScrieTot(int fd, std::string_view octeti) {
    while (!octeti.empty()) {
        const ssize_t n = ::write(fd, octeti.data(), octeti.size());
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        octeti.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// The file system cannot lock this file at all (as opposed to: someone else holds it).
bool FaraBlocari(int err) {
    // EWOULDBLOCK must stay out of this list: it means that the lock is held, and Obtine answers
    // Ocupata for it.
    return err == ENOLCK || err == EOPNOTSUPP || err == ENOSYS || err == EINVAL;
}

} // namespace

std::FILE* DeschideFisier(const std::filesystem::path& cale, TModDeschidere mod,
                          std::error_code& ec) {
    ec.clear();
    int optiuni = 0;
    const char* modStdio = "rb";
    switch (mod) {
    case TModDeschidere::Citire:
        optiuni = O_RDONLY;
        modStdio = "rb";
        break;
    case TModDeschidere::Scriere:
        // fdopen neither creates nor empties a file, so the flags given to open must do both; the
        // stdio mode only has to agree with the access asked for.
        optiuni = O_WRONLY | O_CREAT | O_TRUNC;
        modStdio = "wb";
        break;
    case TModDeschidere::ScriereNoua:
        optiuni = O_WRONLY | O_CREAT | O_EXCL;
        modStdio = "wb";
        break;
    case TModDeschidere::Actualizare:
        optiuni = O_RDWR;
        modStdio = "r+b";
        break;
    case TModDeschidere::Adaugare:
        optiuni = O_WRONLY | O_CREAT | O_APPEND;
        modStdio = "ab";
        break;
    }
    const int fd = Deschide(cale.c_str(), optiuni);
    if (fd < 0) {
        ec = ErrnoCurent();
        return nullptr;
    }
    // From here the stream owns the descriptor and fclose closes it. Only when fdopen fails is it
    // closed by hand, after errno has been copied.
    std::FILE* f = ::fdopen(fd, modStdio);
    if (f == nullptr) {
        ec = ErrnoCurent();
        ::close(fd);
    }
    return f;
}

bool SincronizeazaFisier(std::FILE* f) {
    // fsync sees only what the kernel already has, so bytes still in the stdio buffer would be
    // missed without the flush before it.
    return f != nullptr && std::fflush(f) == 0 && ::fsync(::fileno(f)) == 0;
}

bool TrunchiazaFisier(std::FILE* f, std::uint64_t lungime) {
    return f != nullptr && std::fflush(f) == 0 &&
           ::ftruncate(::fileno(f), static_cast<off_t>(lungime)) == 0;
}

bool SincronizeazaDosar(const std::filesystem::path& dosar) {
    // A bare file name such as "a.dat" has an empty parent path; its folder is the current one.
    const int fd = Deschide(dosar.empty() ? "." : dosar.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) {
        return false;
    }
    // Some file systems cannot sync a folder; its entries are then as durable as they get.
    const bool bine = ::fsync(fd) == 0 || errno == EINVAL;
    ::close(fd);
    return bine;
}

bool InlocuiesteFisier(const std::filesystem::path& sursa, const std::filesystem::path& destinatie,
                       std::error_code& ec) {
    ec.clear();
    if (::rename(sursa.c_str(), destinatie.c_str()) != 0) {
        ec = ErrnoCurent();
        return false;
    }
    // A failure here comes after the rename took effect: the destination already has the new
    // content, and false says only that the new name may not be on the disk yet.
    if (!SincronizeazaDosar(destinatie.parent_path())) {
        ec = ErrnoCurent();
        return false;
    }
    return true;
}

TIdentitateProces IdentitateaProcesului() {
    TIdentitateProces id;
    id.Pid = static_cast<std::int64_t>(::getpid());
    char calculator[256] = {};
    // One byte less than the buffer is offered, so the last one stays zero and a name that is cut
    // short still ends.
    if (::gethostname(calculator, sizeof calculator - 1) == 0) {
        id.Calculator = calculator;
    }
    if (const passwd* pw = ::getpwuid(::geteuid()); pw != nullptr && pw->pw_name != nullptr) {
        id.Utilizator = pw->pw_name;
    } else if (const char* u = std::getenv("USER"); u != nullptr) {
        id.Utilizator = u;
    }
    return id;
}

bool ProcesulRuleaza(std::int64_t pid) {
    // kill takes 0 and negative ids as process groups, so they must not reach it; an id above
    // INT32_MAX is refused before the narrowing cast.
    if (pid <= 0 || pid > static_cast<std::int64_t>(INT32_MAX)) {
        return false;
    }
    // Signal 0 delivers nothing and only checks the target. A refusal such as EPERM still proves
    // that the process exists, so only ESRCH counts as gone.
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH;
}

// ---- TBlocareFisier ---------------------------------------------------------------------------

TBlocareFisier::TRezultat TBlocareFisier::Obtine(const std::filesystem::path& cale,
                                                 std::string_view continut, std::error_code& ec) {
    Elibereaza();
    ec.clear();
    // The lock file is this object's once it says who holds it.
    auto detine = [&](int fd, TRezultat rezultat) {
        // The file may be left from a killed holder with a longer text, so it is emptied before
        // writing. On failure it is deleted, so that no lock file with a partial text stays
        // behind.
        if (::ftruncate(fd, 0) != 0 || !ScrieTot(fd, continut) || ::fsync(fd) != 0) {
            ec = ErrnoCurent();
            ::unlink(cale.c_str());
            ::close(fd);
            return TRezultat::Eroare;
        }
        FCale = cale;
        FManer = fd;
        FDetinuta = true;
        return rezultat;
    };
    // A holder that lets go deletes the file while it still holds the lock: a lock won on a file
    // that is no longer the one under the name is worth nothing, and the name is tried again.
    for (int incercare = 0; incercare < 100; ++incercare) {
        bool creat = false;
        // Opening without O_CREAT first, then creating with O_EXCL, tells for certain whether this
        // process made the file. Where locks are refused, that alone decides between holding it
        // and Existenta.
        int fd = Deschide(cale.c_str(), O_RDWR);
        if (fd < 0 && errno == ENOENT) {
            fd = Deschide(cale.c_str(), O_RDWR | O_CREAT | O_EXCL);
            if (fd < 0 && errno == EEXIST) {
                continue;
            }
            creat = true;
        }
        if (fd < 0) {
            ec = ErrnoCurent();
            return TRezultat::Eroare;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            // Kept aside because close may change errno before it is judged.
            const int err = errno;
            if (err == EWOULDBLOCK) {
                ::close(fd);
                return TRezultat::Ocupata;
            }
            if (!FaraBlocari(err) || !creat) {
                ::close(fd);
                if (FaraBlocari(err)) {
                    return TRezultat::Existenta;
                }
                ec = {err, std::generic_category()};
                return TRezultat::Eroare;
            }
            // No locks here, and this process made the file: the file alone is the lock.
            return detine(fd, TRezultat::ObtinutaFaraBlocare);
        }
        // The former holder may have deleted the file between the open and the flock: the
        // descriptor then has, say, inode 12 while the name leads to inode 15 or to nothing. Inode
        // numbers are unique only within a device, so both are compared.
        struct stat deschis {};
        struct stat subNume {};
        if (::fstat(fd, &deschis) != 0 || ::stat(cale.c_str(), &subNume) != 0 ||
            deschis.st_dev != subNume.st_dev || deschis.st_ino != subNume.st_ino) {
            ::close(fd);
            continue;
        }
        return detine(fd, TRezultat::Obtinuta);
    }
    ec = std::make_error_code(std::errc::resource_unavailable_try_again);
    return TRezultat::Eroare;
}

void TBlocareFisier::Elibereaza() {
    if (FManer < 0) {
        return;
    }
    // The name goes before the descriptor: closing first would let another process lock this same
    // file, and the unlink would then delete the lock file it holds.
    if (FDetinuta) {
        ::unlink(FCale.c_str());
    }
    ::close(static_cast<int>(FManer));
    FManer = -1;
    FDetinuta = false;
}

} // namespace dds
