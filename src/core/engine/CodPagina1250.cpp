#include "engine/CodPagina1250.h"

#include "baza/Text.h"
#include "platform/CodPagina1250Sistem.h"

#include <array>
#include <optional>
#include <utility>

namespace dds {

namespace {

using TabelUtf8 = std::array<std::string, 128>;

// The code point of every byte 0x80..0xFF as the system reads it, taken once.
const TabelCp1250& TabelCodepoint() {
    static const TabelCp1250 tabel = TabelCp1250Sistem();
    return tabel;
}

// UTF-8 form of every byte 0x80..0xFF, built once.
const TabelUtf8& Tabel() {
    static const TabelUtf8 tabel = [] {
        TabelUtf8 t;
        for (std::size_t k = 0; k < t.size(); ++k) {
            t[k] = CodepointLaUtf8(TabelCodepoint()[k]);
        }
        return t;
    }();
    return tabel;
}

// The way back: the byte of a code point the code page has (0x80 and above only).
std::optional<char> OctetCp1250(char32_t c) {
    if (c == U'\uFFFD') {
        return std::nullopt;
    }
    const TabelCp1250& tabel = TabelCodepoint();
    for (std::size_t k = 0; k < tabel.size(); ++k) {
        if (tabel[k] == c) {
            return static_cast<char>(0x80 + k);
        }
    }
    return std::nullopt;
}

// The Romanian letters with comma below (S, s, T, t), which the code page lacks, and the same
// letters with cedilla that stand for them.
constexpr std::array<std::pair<char32_t, char32_t>, 4> kVirgulaLaSedila{{
    {U'\u0218', U'\u015E'},
    {U'\u0219', U'\u015F'},
    {U'\u021A', U'\u0162'},
    {U'\u021B', U'\u0163'},
}};

bool DoarAscii(std::string_view s) {
    for (const char c : s) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            return false;
        }
    }
    return true;
}

} // namespace

std::string Cp1250LaUtf8(std::string_view octeti) {
    // Pure ASCII returns before the table is needed, so it converts even where iconv has no
    // Windows-1250 converter.
    if (DoarAscii(octeti)) {
        return std::string(octeti);
    }
    const TabelUtf8& tabel = Tabel();
    std::string r;
    r.reserve(octeti.size() + 8);
    for (const char c : octeti) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x80) {
            r.push_back(c);
        } else {
            r += tabel[b - 0x80u];
        }
    }
    return r;
}

std::string Utf8LaCp1250(std::string_view text) {
    if (DoarAscii(text)) {
        return std::string(text);
    }
    std::string r;
    r.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t start = i;
        const char32_t c = CitesteCodepoint(text, i);
        const std::string_view octeti = text.substr(start, i - start);
        if (c < 0x80 && octeti.size() == 1) {
            r.push_back(static_cast<char>(c));
            continue;
        }
        // A byte that is not UTF-8, or a character written in more bytes than it needs, is no
        // character at all.
        const std::optional<char> octet =
            CodepointLaUtf8(c) == octeti ? OctetCp1250(c) : std::nullopt;
        if (!octet) {
            throw Eroare(Formateaza(
                "Caracterul \"%s\" din textul \"%s\" nu exista in codificarea Windows-1250",
                std::string(octeti), text));
        }
        r.push_back(*octet);
    }
    return r;
}

std::string Utf8LaCp1250Aproximativ(std::string_view text) {
    std::string r;
    r.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        char32_t c = CitesteCodepoint(text, i);
        for (const auto& [virgula, sedila] : kVirgulaLaSedila) {
            if (c == virgula) {
                c = sedila;
            }
        }
        if (c < 0x80) {
            r.push_back(static_cast<char>(c));
            continue;
        }
        const char octet = OctetCp1250(c).value_or('?');
        r.push_back(octet);
    }
    return r;
}

// Works byte by byte, so the length never changes. A byte that no branch names, such as 0xDF or
// 0xFF, stays as it is.
std::string MajusculeCp1250(std::string_view octeti) {
    std::string r(octeti);
    for (char& c : r) {
        const auto b = static_cast<unsigned char>(c);
        unsigned char m = b;
        if (b >= 'a' && b <= 'z') {
            m = static_cast<unsigned char>(b - 0x20);
        } else if (b == 0x9A || b == 0x9C || b == 0x9D || b == 0x9E || b == 0x9F) {
            m = static_cast<unsigned char>(b - 0x10); // s-caron, s-acute, t-caron, z-caron, z-acute
        } else if (b == 0xB3) {
            m = 0xA3; // l-stroke
        } else if (b == 0xB9) {
            m = 0xA5; // a-ogonek
        } else if (b == 0xBA) {
            m = 0xAA; // s-cedilla
        } else if (b == 0xBE) {
            m = 0xBC; // l-caron
        } else if (b == 0xBF) {
            m = 0xAF; // z-dot
        } else if (b >= 0xE0 && b <= 0xFE && b != 0xF7) {
            m = static_cast<unsigned char>(b - 0x20); // a-acute .. t-cedilla, not the division sign
        }
        c = static_cast<char>(m);
    }
    return r;
}

} // namespace dds
