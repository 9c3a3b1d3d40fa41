#include "platform/Cai.h"

#include "baza/Eroare.h"
#include "platform/Mediu.h"

#include <system_error>

#ifdef _WIN32
#include <windows.h>

#include <vector>
#endif

namespace dds {

namespace {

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

} // namespace

std::filesystem::path DosarProgram() {
    if (const auto dosar = CaleDinMediu("DDS_PROGRAM_DIR")) {
        return Normalizat(*dosar);
    }
    return Normalizat(CaleExecutabil().parent_path());
}

std::filesystem::path CaleProgram() {
#ifdef _WIN32
    return DosarProgram() / "dds.exe";
#else
    return DosarProgram() / "dds";
#endif
}

} // namespace dds
