// The drive calls of the Windows build, answered by the system itself. Built only for Windows;
// every decision over their answers is in DispozitiveWindows.cpp.

#include "transfer/DispozitiveWindows.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

namespace dds {

// The project's own constants must equal the system's; a difference stops the build instead of
// making an answer be misread.
static_assert(kUnitateAmovibila == DRIVE_REMOVABLE);
static_assert(kEroareDispozitiv == ERROR_GEN_FAILURE);
static_assert(kVolumNerecunoscut == ERROR_UNRECOGNIZED_VOLUME);
static_assert(kFaraCasuteEroareCritica == SEM_FAILCRITICALERRORS);

namespace {

// Converts UTF-8 to UTF-16 in two calls: the first has no buffer and returns the length, the
// second fills the string. The byte count is passed instead of -1, so n includes no terminator.
// Empty text is answered first because a length of 0 is an error for the call.
std::wstring Lat(const std::string& s) {
    if (s.empty()) {
        return {};
    }
    const int n = MultiByteToWideChar(CP_UTF8, 0, s.data(), static_cast<int>(s.size()), nullptr, 0);
    std::wstring r(static_cast<std::size_t>(n > 0 ? n : 0), L'\0');
    if (n > 0) {
        MultiByteToWideChar(CP_UTF8, 0, s.data(), static_cast<int>(s.size()), r.data(), n);
    }
    return r;
}

// The reverse of Lat, with the same two calls. For CP_UTF8 the last two arguments must be null.
std::string Ingust(const std::wstring& s) {
    if (s.empty()) {
        return {};
    }
    const int n = WideCharToMultiByte(CP_UTF8, 0, s.data(), static_cast<int>(s.size()), nullptr, 0,
                                      nullptr, nullptr);
    std::string r(static_cast<std::size_t>(n > 0 ? n : 0), '\0');
    if (n > 0) {
        WideCharToMultiByte(CP_UTF8, 0, s.data(), static_cast<int>(s.size()), r.data(), n, nullptr,
                            nullptr);
    }
    return r;
}

class ApelWindowsReal : public TApelWindows {
public:
    std::uint32_t UnitatiLogice() override {
        // One bit per drive letter, with bit 0 for A:.
        return static_cast<std::uint32_t>(GetLogicalDrives());
    }

    unsigned TipUnitate(const std::string& radacina) override {
        return GetDriveTypeW(Lat(radacina).c_str());
    }

    TInfoVolum InformatiiVolum(const std::string& radacina) override {
        wchar_t eticheta[MAX_PATH + 1] = {};
        TInfoVolum r;
        r.Citit = GetVolumeInformationW(Lat(radacina).c_str(), eticheta, MAX_PATH + 1, nullptr,
                                        nullptr, nullptr, nullptr, 0) != 0;
        if (r.Citit) {
            r.Eticheta = Ingust(eticheta);
        } else {
            // Fetched at once, since a later system call could replace the code.
            r.Eroare = GetLastError();
        }
        return r;
    }

    std::optional<std::uint64_t> MarimeTotala(const std::string& radacina) override {
        // Only the total is requested. Where the volume has disk quotas, it is the user's share
        // and may be below the real size.
        ULARGE_INTEGER total{};
        if (!GetDiskFreeSpaceExW(Lat(radacina).c_str(), nullptr, &total, nullptr)) {
            return std::nullopt;
        }
        return static_cast<std::uint64_t>(total.QuadPart);
    }

    // Per thread, so that a probe on the interface thread leaves the disc writer's mode alone.
    unsigned ModEroare(unsigned mod) override {
        DWORD vechi = 0;
        if (!SetThreadErrorMode(mod, &vechi)) {
            // The mode did not change, so the one in force is still the right value for a caller
            // to restore later.
            return GetThreadErrorMode();
        }
        return vechi;
    }
};

} // namespace

std::shared_ptr<TApelWindows> ApelWindowsSistem() {
    return std::make_shared<ApelWindowsReal>();
}

} // namespace dds
