// The file-system seam on Windows: CreateFileW (CREATE_NEW for a file made exclusively), every file
// shared for reading, writing and deleting so that a reader never stops a save from replacing
// the archive; FlushFileBuffers, MoveFileExW with MOVEFILE_REPLACE_EXISTING |
// MOVEFILE_WRITE_THROUGH, and LockFileEx on a byte far past the lock file's text, so that the
// holder's name stays readable.

#include "platform/SistemFisiere.h"

#include "baza/Text.h"

#include <windows.h>

#include <fcntl.h>
#include <io.h>

namespace dds {

namespace {

std::error_code EroareCurenta() {
    return {static_cast<int>(GetLastError()), std::system_category()};
}

constexpr DWORD kPartajare = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

HANDLE Deschide(const std::filesystem::path& cale, DWORD acces, DWORD dispozitie) {
    return CreateFileW(cale.c_str(), acces, kPartajare, nullptr, dispozitie, FILE_ATTRIBUTE_NORMAL,
                       nullptr);
}

std::string Utf8(const wchar_t* text, int lungime) {
    return lungime <= 0 ? std::string() : Utf16LaUtf8(std::u16string(text, text + lungime));
}

bool ScrieTot(HANDLE h, std::string_view octeti) {
    while (!octeti.empty()) {
        const DWORD cerut =
            octeti.size() > 1u << 30 ? DWORD{1u << 30} : static_cast<DWORD>(octeti.size());
        DWORD scris = 0;
        if (!WriteFile(h, octeti.data(), cerut, &scris, nullptr) || scris == 0) {
            return false;
        }
        octeti.remove_prefix(scris);
    }
    return true;
}

// The locked byte lies far past any text of the lock file: a lock on Windows also stops others
// from reading the bytes it covers.
OVERLAPPED ZonaBlocata() {
    OVERLAPPED ov{};
    ov.Offset = 0xFFFFFFFFu;
    ov.OffsetHigh = 0x7FFFFFFFu;
    return ov;
}

bool FaraBlocari(DWORD err) {
    return err == ERROR_NOT_SUPPORTED || err == ERROR_INVALID_FUNCTION ||
           err == ERROR_CALL_NOT_IMPLEMENTED;
}

// True when the open handle is the file now under the name.
bool AcelasiFisier(HANDLE h, const std::filesystem::path& cale) {
    HANDLE subNume = Deschide(cale, FILE_READ_ATTRIBUTES, OPEN_EXISTING);
    if (subNume == INVALID_HANDLE_VALUE) {
        return false;
    }
    BY_HANDLE_FILE_INFORMATION a{};
    BY_HANDLE_FILE_INFORMATION b{};
    const bool acelasi = GetFileInformationByHandle(h, &a) &&
                         GetFileInformationByHandle(subNume, &b) &&
                         a.dwVolumeSerialNumber == b.dwVolumeSerialNumber &&
                         a.nFileIndexHigh == b.nFileIndexHigh && a.nFileIndexLow == b.nFileIndexLow;
    CloseHandle(subNume);
    return acelasi;
}

bool ScrieContinut(HANDLE h, std::string_view continut) {
    LARGE_INTEGER zero{};
    return SetFilePointerEx(h, zero, nullptr, FILE_BEGIN) && SetEndOfFile(h) &&
           ScrieTot(h, continut) && FlushFileBuffers(h);
}

} // namespace

std::FILE* DeschideFisier(const std::filesystem::path& cale, TModDeschidere mod,
                          std::error_code& ec) {
    ec.clear();
    DWORD acces = GENERIC_READ;
    DWORD dispozitie = OPEN_EXISTING;
    int optiuni = _O_BINARY;
    const wchar_t* modStdio = L"rb";
    switch (mod) {
    case TModDeschidere::Citire:
        optiuni |= _O_RDONLY;
        break;
    case TModDeschidere::Scriere:
        acces = GENERIC_WRITE;
        dispozitie = CREATE_ALWAYS;
        modStdio = L"wb";
        break;
    case TModDeschidere::ScriereNoua:
        acces = GENERIC_WRITE;
        dispozitie = CREATE_NEW;
        modStdio = L"wb";
        break;
    case TModDeschidere::Actualizare:
        acces = GENERIC_READ | GENERIC_WRITE;
        modStdio = L"r+b";
        break;
    case TModDeschidere::Adaugare:
        acces = GENERIC_WRITE;
        dispozitie = OPEN_ALWAYS;
        optiuni |= _O_APPEND;
        modStdio = L"ab";
        break;
    }
    HANDLE h = Deschide(cale, acces, dispozitie);
    if (h == INVALID_HANDLE_VALUE) {
        ec = EroareCurenta();
        return nullptr;
    }
    const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(h), optiuni);
    if (fd < 0) {
        ec = std::make_error_code(std::errc::too_many_files_open);
        CloseHandle(h);
        return nullptr;
    }
    std::FILE* f = _wfdopen(fd, modStdio);
    if (f == nullptr) {
        ec = std::make_error_code(std::errc::too_many_files_open);
        _close(fd); // closes the handle too
    }
    return f;
}

bool SincronizeazaFisier(std::FILE* f) {
    if (f == nullptr || std::fflush(f) != 0) {
        return false;
    }
    const intptr_t h = _get_osfhandle(_fileno(f));
    return h != -1 && FlushFileBuffers(reinterpret_cast<HANDLE>(h));
}

bool TrunchiazaFisier(std::FILE* f, std::uint64_t lungime) {
    return f != nullptr && std::fflush(f) == 0 &&
           _chsize_s(_fileno(f), static_cast<long long>(lungime)) == 0;
}

bool SincronizeazaDosar(const std::filesystem::path&) {
    // A folder cannot be flushed on Windows: MOVEFILE_WRITE_THROUGH makes a rename durable.
    return true;
}

bool InlocuiesteFisier(const std::filesystem::path& sursa, const std::filesystem::path& destinatie,
                       std::error_code& ec) {
    ec.clear();
    if (!MoveFileExW(sursa.c_str(), destinatie.c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        ec = EroareCurenta();
        return false;
    }
    return true;
}

TIdentitateProces IdentitateaProcesului() {
    TIdentitateProces id;
    id.Pid = static_cast<std::int64_t>(GetCurrentProcessId());
    wchar_t text[256] = {};
    DWORD n = 256;
    if (GetUserNameW(text, &n) && n > 0) {
        id.Utilizator = Utf8(text, static_cast<int>(n) - 1); // n counts the final zero
    }
    n = 256;
    if (GetComputerNameW(text, &n)) {
        id.Calculator = Utf8(text, static_cast<int>(n));
    }
    return id;
}

bool ProcesulRuleaza(std::int64_t pid) {
    if (pid <= 0 || pid > 0xFFFFFFFFll) {
        return false;
    }
    HANDLE p = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, static_cast<DWORD>(pid));
    if (p == nullptr) {
        return GetLastError() != ERROR_INVALID_PARAMETER;
    }
    DWORD cod = 0;
    const bool ruleaza = !GetExitCodeProcess(p, &cod) || cod == STILL_ACTIVE;
    CloseHandle(p);
    return ruleaza;
}

// ---- TBlocareFisier ---------------------------------------------------------------------------

TBlocareFisier::TRezultat TBlocareFisier::Obtine(const std::filesystem::path& cale,
                                                 std::string_view continut, std::error_code& ec) {
    Elibereaza();
    ec.clear();
    // The lock file is this object's once it says who holds it.
    auto detine = [&](HANDLE h, TRezultat rezultat) {
        if (!ScrieContinut(h, continut)) {
            ec = EroareCurenta();
            DeleteFileW(cale.c_str());
            CloseHandle(h);
            return TRezultat::Eroare;
        }
        FCale = cale;
        FManer = reinterpret_cast<std::intptr_t>(h);
        FDetinuta = true;
        return rezultat;
    };
    // A holder that lets go deletes the file while it still holds the lock; until its handle
    // closes the name answers "access denied", and a lock won on a file no longer under the name
    // is worth nothing: the name is tried again.
    for (int incercare = 0; incercare < 200; ++incercare) {
        bool creat = false;
        HANDLE h = Deschide(cale, GENERIC_READ | GENERIC_WRITE, OPEN_EXISTING);
        if (h == INVALID_HANDLE_VALUE && GetLastError() == ERROR_FILE_NOT_FOUND) {
            h = Deschide(cale, GENERIC_READ | GENERIC_WRITE, CREATE_NEW);
            if (h == INVALID_HANDLE_VALUE && GetLastError() == ERROR_FILE_EXISTS) {
                continue;
            }
            creat = true;
        }
        if (h == INVALID_HANDLE_VALUE) {
            if (GetLastError() == ERROR_ACCESS_DENIED) {
                Sleep(10);
                continue;
            }
            ec = EroareCurenta();
            return TRezultat::Eroare;
        }
        OVERLAPPED ov = ZonaBlocata();
        if (!LockFileEx(h, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &ov)) {
            const DWORD err = GetLastError();
            if (err == ERROR_LOCK_VIOLATION || err == ERROR_IO_PENDING) {
                CloseHandle(h);
                return TRezultat::Ocupata;
            }
            if (!FaraBlocari(err) || !creat) {
                CloseHandle(h);
                if (FaraBlocari(err)) {
                    return TRezultat::Existenta;
                }
                ec = {static_cast<int>(err), std::system_category()};
                return TRezultat::Eroare;
            }
            // No locks here, and this process made the file: the file alone is the lock.
            return detine(h, TRezultat::ObtinutaFaraBlocare);
        }
        if (!AcelasiFisier(h, cale)) {
            CloseHandle(h);
            continue;
        }
        return detine(h, TRezultat::Obtinuta);
    }
    ec = std::make_error_code(std::errc::resource_unavailable_try_again);
    return TRezultat::Eroare;
}

void TBlocareFisier::Elibereaza() {
    if (FManer == -1) {
        return;
    }
    if (FDetinuta) {
        DeleteFileW(FCale.c_str());
    }
    CloseHandle(reinterpret_cast<HANDLE>(FManer));
    FManer = -1;
    FDetinuta = false;
}

} // namespace dds
