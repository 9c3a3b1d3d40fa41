#include "platform/Mediu.h"

#include "baza/Eroare.h"
#include "baza/Text.h"

#include <cstdlib>

#include <windows.h>

#include <knownfolders.h>
#include <shlobj.h>

namespace dds {

namespace {

std::wstring Lat(const std::string& utf8) {
    const std::u16string t = Utf8LaUtf16(utf8);
    return std::wstring(t.begin(), t.end());
}

std::string Ingust(const wchar_t* w) {
    std::u16string t;
    for (; *w != 0; ++w) {
        t.push_back(static_cast<char16_t>(*w));
    }
    return Utf16LaUtf8(t);
}

} // namespace

std::optional<std::string> CitesteVariabilaMediu(const std::string& nume) {
    if (const wchar_t* v = _wgetenv(Lat(nume).c_str()); v != nullptr) {
        return Ingust(v);
    }
    return std::nullopt;
}

std::optional<std::filesystem::path> CaleDinMediu(const std::string& nume) {
    const wchar_t* v = _wgetenv(Lat(nume).c_str());
    if (v == nullptr || *v == 0) {
        return std::nullopt;
    }
    return std::filesystem::path(v);
}

void PuneVariabilaMediu(const std::string& nume, const std::string& valoare) {
    if (_wputenv_s(Lat(nume).c_str(), Lat(valoare).c_str()) != 0) {
        throw Eroare(Formateaza("Nu pot seta variabila de mediu %s", nume));
    }
}

void StergeVariabilaMediu(const std::string& nume) {
    _wputenv_s(Lat(nume).c_str(), L"");
}

std::filesystem::path DosarDateAplicatieSistem() {
    if (const auto appdata = CaleDinMediu("APPDATA"); appdata && appdata->is_absolute()) {
        return *appdata;
    }
    PWSTR cale = nullptr;
    if (SHGetKnownFolderPath(FOLDERID_RoamingAppData, KF_FLAG_DEFAULT, nullptr, &cale) == S_OK) {
        std::filesystem::path p(cale);
        CoTaskMemFree(cale);
        return p;
    }
    CoTaskMemFree(cale);
    return std::filesystem::temp_directory_path();
}

} // namespace dds
