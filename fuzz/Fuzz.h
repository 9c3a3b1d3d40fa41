#pragma once
// What the fuzz targets share: the entry point's signature, the failures a reader may report,
// a stop that libFuzzer records as a finding, and the data bank most readers write into.

#include "baza/Eroare.h"
#include "engine/BancaDeDate.h"
#include "engine/Unitate.h"
#include "monthly/Document.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#define DDS_FUZZ_INTRARE                                                                           \
    extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* date, std::size_t n)

namespace dds::fuzz {

inline std::string_view Octeti(const std::uint8_t* date, std::size_t n) {
    return {reinterpret_cast<const char*>(date), n};
}

// A property every input must keep was broken: libFuzzer saves the input as a crash.
[[noreturn]] inline void Incalcare(const std::string& ce) {
    std::fprintf(stderr, "proprietate incalcata: %s\n", ce.c_str());
    std::abort();
}

// Runs a reader: its own failure (a dds::Eroare with the program's message) is the expected end
// of a bad input; anything else escapes and is a finding.
template <typename F> bool Citeste(F&& f) {
    try {
        f();
        return true;
    } catch (const Eroare&) {
        return false;
    }
}

// The document of the fuzz process: its banks have the monthly configurator.
TDocument& Document();

// A fresh data bank of the document with the unit "U1", current, with its tables; with
// `cuParagraf` it reports on the paragraph 02/51.02.01.
TUnitate& BancaCuUnitate(bool cuParagraf);

// The whole content of a file (a fixture); an empty text when it cannot be read.
std::string CitesteTot(const char* cale);

} // namespace dds::fuzz
