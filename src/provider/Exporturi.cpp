// The entry points of the plugin: GetImp and the three texts of ExporturiBiblioteca.h. Nothing
// else leaves the plugin (it is built with hidden visibility).

#include "DateClasificatii.h"
#include "Furnizor.h"
#include "classifications/ExporturiBiblioteca.h"

#include <string>
#include <system_error>

#ifdef _WIN32
#include <windows.h>

#include <vector>
#define PUNCT_DE_INTRARE extern "C" __declspec(dllexport)
#else
#include <dlfcn.h>
#define PUNCT_DE_INTRARE extern "C" __attribute__((visibility("default")))
#endif

#ifndef DDS_VERSIUNE_CLASIFICATII
#error "DDS_VERSIUNE_CLASIFICATII must name the provider's version"
#endif

PUNCT_DE_INTRARE dds::INecunoscut* GetImp();
PUNCT_DE_INTRARE const char* VersiuneClasificatii();
PUNCT_DE_INTRARE const char* DescriereClasificatii();
PUNCT_DE_INTRARE const char* EroareClasificatii();

namespace dds::furnizor {

std::filesystem::path DosarDate() {
    // The plugin's own file: the module that holds this function.
    std::filesystem::path fisier;
#ifdef _WIN32
    HMODULE modul = nullptr;
    if (GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS |
                               GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                           reinterpret_cast<LPCWSTR>(&GetImp), &modul)) {
        std::vector<wchar_t> buf(MAX_PATH);
        DWORD n = 0;
        while ((n = GetModuleFileNameW(modul, buf.data(), static_cast<DWORD>(buf.size()))) ==
               buf.size()) {
            buf.resize(buf.size() * 2);
        }
        fisier = std::wstring(buf.data(), n);
    }
#else
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&GetImp), &info) != 0 && info.dli_fname != nullptr) {
        fisier = info.dli_fname;
    }
#endif
    // Beside the plugin in a program folder; PREFIX/share/dds/clasificatii when it is installed
    // in PREFIX/lib/dds.
    const std::filesystem::path alaturi = fisier.parent_path() / kDosarDate;
    const std::filesystem::path instalat =
        fisier.parent_path().parent_path().parent_path() / "share" / "dds" / kDosarDate;
    std::error_code ec;
    if (!std::filesystem::is_directory(alaturi, ec) &&
        std::filesystem::is_directory(instalat, ec)) {
        return instalat;
    }
    return alaturi;
}

} // namespace dds::furnizor

namespace {

// The text an exported function returns, valid until its next call.
const char* Pastreaza(std::string& loc, std::string text) {
    loc = std::move(text);
    return loc.c_str();
}

} // namespace

dds::INecunoscut* GetImp() {
    return dds::furnizor::CreeazaFurnizor();
}

const char* VersiuneClasificatii() {
    return DDS_VERSIUNE_CLASIFICATII;
}

const char* DescriereClasificatii() {
    static std::string text;
    return Pastreaza(text, dds::furnizor::DescriereFurnizor());
}

const char* EroareClasificatii() {
    static std::string text;
    return Pastreaza(text, dds::furnizor::EroareFurnizor());
}
