// Files of the tests: a whole file read or written as bytes, and a private temporary folder
// (tests run side by side, so no folder has a fixed name).
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace dds::teste {

// The bytes of a file; empty when it cannot be read (a test compares them with what it expects).
inline std::string CitesteFisier(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// Writes the bytes over the whole file.
inline void ScrieFisier(const std::filesystem::path& p, const std::string& octeti) {
    std::ofstream f(p, std::ios::binary | std::ios::trunc);
    f << octeti;
}

// A new empty folder PREFIX-XXXXXX in the system's temporary folder; the caller removes it.
inline std::filesystem::path DosarTemporar(const std::string& prefix) {
    std::string sablon = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    if (mkdtemp(sablon.data()) == nullptr) {
        throw std::runtime_error("nu pot crea un dosar temporar " + sablon);
    }
    return sablon;
}

} // namespace dds::teste
