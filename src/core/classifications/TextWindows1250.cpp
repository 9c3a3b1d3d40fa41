/*
 * Converts between Windows-1250 bytes and Unicode text with one table of 128 code units that
 * serves both directions. Decoding indexes the table by byte, while encoding searches it for the
 * character and takes the position found. ASCII goes around the table, so iconv is first opened
 * when a character from 0x80 up turns up, and a missing converter is reported only then.
 */
#include "classifications/TextWindows1250.h"

#include "engine/Eroare.h"
#include "engine/Text.h"

#include <array>
#include <iconv.h>

namespace dds {

namespace {

// The UTF-16 code unit of each byte 0x80..0xFF, built once through iconv.
using TTabel = std::array<char16_t, 128>;

TTabel ConstruiesteTabel() {
    iconv_t cd = iconv_open("UTF-16LE", "WINDOWS-1250");
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        // The same code page under its other common name, for an iconv that does not know the
        // first.
        cd = iconv_open("UTF-16LE", "CP1250");
    }
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        throw Eroare("Codificarea Windows-1250 nu este disponibila");
    }
    TTabel tabel{};
    for (int b = 0x80; b <= 0xFF; ++b) {
        char intrare = static_cast<char>(b);
        unsigned char iesire[4] = {};
        char* in = &intrare;
        std::size_t inRamas = 1;
        char* out = reinterpret_cast<char*>(iesire);
        std::size_t outRamas = sizeof iesire;
        // Puts the converter back in its initial state, so a byte that failed cannot affect the
        // next one.
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        const std::size_t rez = iconv(cd, &in, &inRamas, &out, &outRamas);
        // A byte counts as mapped only when it is consumed whole and gives exactly one UTF-16
        // unit.
        const bool ok = rez != static_cast<std::size_t>(-1) && inRamas == 0 && outRamas == 2;
        // The low byte comes first: 0x8A gives 0x60, 0x01, joined to U+0160.
        tabel[static_cast<std::size_t>(b - 0x80)] =
            ok ? static_cast<char16_t>(iesire[0] | (iesire[1] << 8)) : u'\uFFFD';
    }
    iconv_close(cd);
    return tabel;
}

const TTabel& Tabel() {
    static const TTabel tabel = ConstruiesteTabel();
    return tabel;
}

} // namespace

std::u16string Utf16DinWindows1250(std::string_view octeti) {
    std::u16string r;
    r.reserve(octeti.size());
    for (const char c : octeti) {
        const auto b = static_cast<unsigned char>(c);
        r.push_back(b < 0x80 ? static_cast<char16_t>(b) : Tabel()[b - 0x80u]);
    }
    return r;
}

std::string Windows1250DinUtf8(std::string_view utf8) {
    std::string r;
    r.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        // The loop header has no step; this call must move i past the character it reads.
        char32_t c = CitesteCodepoint(utf8, i);
        switch (c) {
        case U'\u0218':
            c = U'\u015E';
            break;
        case U'\u0219':
            c = U'\u015F';
            break;
        case U'\u021A':
            c = U'\u0162';
            break;
        case U'\u021B':
            c = U'\u0163';
            break;
        default:
            break;
        }
        if (c < 0x80) {
            r.push_back(static_cast<char>(c));
            continue;
        }
        char octet = '?';
        for (std::size_t k = 0; k < Tabel().size(); ++k) {
            // Undefined bytes hold U+FFFD in the table, so without this test that character would
            // be written as the first undefined byte instead of "?".
            if (c != U'\uFFFD' && Tabel()[k] == c) {
                octet = static_cast<char>(0x80 + k);
                break;
            }
        }
        r.push_back(octet);
    }
    return r;
}

} // namespace dds
