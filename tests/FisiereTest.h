// Files of the tests: a whole file read or written as bytes, and a private temporary folder
// (tests run side by side, so no folder has a fixed name).
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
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

// A new empty folder PREFIX-NNNNNNNN in the system's temporary folder; the caller removes it.
// create_directory makes it only when no other process made that name first, on every system.
inline std::filesystem::path DosarTemporar(const std::string& prefix) {
    const std::filesystem::path baza = std::filesystem::temp_directory_path();
    std::random_device aleator;
    for (int incercare = 0; incercare < 1000; ++incercare) {
        const std::filesystem::path d = baza / (prefix + "-" + std::to_string(aleator()));
        std::error_code ec;
        if (std::filesystem::create_directory(d, ec)) {
            return d;
        }
    }
    throw std::runtime_error("nu pot crea un dosar temporar in " + baza.generic_string());
}

} // namespace dds::teste
