/*
 * Works out the folders the program reads from and writes to, afresh on each call, from the
 * environment, the executable's path and the disk. DosarProgram gives the base folder, and
 * ProgramInstalat decides whether own files and plugins come from the prefix around it or from the
 * base itself. For written files the choice is between the base and the user's data folder,
 * settled by a trial write unless DDS_PROGRAM_DIR is set. The folders are only computed, not
 * created.
 */
#include "platform/Cai.h"

#include "baza/Eroare.h"

#include <cstdlib>
#include <fstream>
#include <random>
#include <string>
#include <system_error>

#ifdef _WIN32
#include <windows.h>

#include <vector>
#endif

namespace dds {

namespace {

// Works on the text of the path, so symbolic links stay unresolved. The root has no relative part
// and is kept as it is.
std::filesystem::path Normalizat(const std::filesystem::path& p) {
    auto r = std::filesystem::absolute(p).lexically_normal();
    // "/opt/dds/" and "/opt/dds" are the same folder.
    if (!r.has_filename() && r.has_relative_path()) {
        r = r.parent_path();
    }
    return r;
}

std::filesystem::path CaleExecutabil() {
#ifdef _WIN32
    std::vector<wchar_t> buf(MAX_PATH);
    for (;;) {
        const DWORD n = GetModuleFileNameW(nullptr, buf.data(), static_cast<DWORD>(buf.size()));
        if (n == 0) {
            break;
        }
        // A result equal to the buffer size means the path was cut, so the buffer doubles (260,
        // then 520) and the call is repeated.
        if (n < buf.size()) {
            return std::filesystem::path(std::wstring(buf.data(), n));
        }
        buf.resize(buf.size() * 2);
    }
#else
    std::error_code ec;
    auto p = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec && !p.empty()) {
        return p;
    }
#endif
    throw Eroare("Nu se poate afla dosarul programului");
}

bool DosarProgramDinMediu() {
#ifdef _WIN32
    const wchar_t* dosar = _wgetenv(L"DDS_PROGRAM_DIR");
#else
    const char* dosar = std::getenv("DDS_PROGRAM_DIR");
#endif
    return dosar != nullptr && *dosar != 0;
}

// The error code form answers false for a missing or unreadable path instead of throwing.
bool EsteDosar(const std::filesystem::path& p) {
    std::error_code ec;
    return std::filesystem::is_directory(p, ec);
}

// PREFIX of an installed program, from the folder of its executable (PREFIX/bin).
std::filesystem::path Prefix(const std::filesystem::path& dosarProgram) {
    return dosarProgram.parent_path();
}

} // namespace

std::filesystem::path DosarProgram() {
#ifdef _WIN32
    if (const wchar_t* dosar = _wgetenv(L"DDS_PROGRAM_DIR"); dosar != nullptr && *dosar != 0) {
        return Normalizat(std::filesystem::path(dosar));
    }
#else
    if (const char* dosar = std::getenv("DDS_PROGRAM_DIR"); dosar != nullptr && *dosar != 0) {
        return Normalizat(std::filesystem::path(dosar));
    }
#endif
    return Normalizat(CaleExecutabil().parent_path());
}

std::filesystem::path CaleProgram() {
#ifdef _WIN32
    return DosarProgram() / "dds.exe";
#else
    return DosarProgram() / "dds";
#endif
}

bool ProgramInstalat() {
    if (DosarProgramDinMediu()) {
        return false;
    }
    const std::filesystem::path program = DosarProgram();
    // For /usr/bin the prefix is /usr, so /usr/share/dds must exist; a copy that merely sits in a
    // folder named bin stays portable.
    return program.filename() == "bin" && EsteDosar(Prefix(program) / "share" / "dds");
}

std::filesystem::path DosarFisiereProgram() {
    return ProgramInstalat() ? Prefix(DosarProgram()) / "share" / "dds" : DosarProgram();
}

std::filesystem::path DosarModuleProgram() {
    return ProgramInstalat() ? Prefix(DosarProgram()) / "lib" / "dds" : DosarProgram();
}

std::filesystem::path DosarDateAplicatie() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0') {
        const std::filesystem::path p(xdg);
        if (p.is_absolute()) {
            return p;
        }
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return std::filesystem::path(home) / ".local" / "share";
    }
    return std::filesystem::temp_directory_path();
}

std::filesystem::path DosarDateUtilizator() {
    return DosarDateAplicatie() / "dds";
}

std::filesystem::path DosarDateProgram(bool dosarProgramScriibil) {
    if (DosarProgramDinMediu() || dosarProgramScriibil) {
        return DosarProgram();
    }
    return DosarDateUtilizator();
}

std::filesystem::path DosarDateProgram() {
    // The variable is tested first so that, when it is set, no trial file is written.
    return DosarDateProgram(DosarProgramDinMediu() || DosarScriibil(DosarProgram()));
}

bool DosarScriibil(const std::filesystem::path& dosar) {
    // A name no other run picks: two programs may try the same folder at once.
    std::random_device aleator;
    const std::filesystem::path proba =
        dosar / (".dds-proba-scriere-" + std::to_string(aleator()) + std::to_string(aleator()));
    bool scris = false;
    {
        // The inner block closes the file before it is removed, since Windows refuses to delete a
        // file that is open this way.
        std::ofstream f(proba, std::ios::binary);
        // The flush pushes the byte out now, so a full disk shows up in the result and not unseen
        // in the destructor.
        scris = f.good() && (f << 'x') && f.flush().good();
    }
    std::error_code ec;
    const bool exista = std::filesystem::remove(proba, ec);
    return scris && exista;
}

} // namespace dds
