/*
 * Converts between UTF-8 text and Windows-1250 bytes, and upper-cases such bytes by arithmetic
 * alone. Decoding and approximate encoding use two 128-entry tables for the bytes 0x80..0xFF: the
 * first is filled through iconv on first use, the second is derived from the first, and both then
 * stay for the life of the program. Strict encoding opens its own iconv descriptor for each text
 * that is not pure ASCII and throws on what does not fit, where approximate encoding writes a
 * question mark. Bytes below 0x80 mean the same in both encodings and bypass the tables.
 */
#include "engine/CodPagina1250.h"

#include "baza/Text.h"

#include <array>
#include <iconv.h>
#include <utility>

namespace dds {

namespace {

// Tries a second pair of encoding names because iconv implementations differ in the names they
// know. The target comes before the source, as in iconv_open. The caller owns the returned
// descriptor and must close it.
iconv_t DeschideConversie(const char* spre, const char* din, const char* spreAlt,
                          const char* dinAlt) {
    iconv_t cd = iconv_open(spre, din);
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        cd = iconv_open(spreAlt, dinAlt);
    }
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        throw EroareCodificareLipsa();
    }
    return cd;
}

// Closes the conversion descriptor on every way out.
class Conversie {
public:
    explicit Conversie(iconv_t cd) : cd_(cd) {}
    ~Conversie() { iconv_close(cd_); }
    Conversie(const Conversie&) = delete;
    Conversie& operator=(const Conversie&) = delete;
    iconv_t Descriptor() const { return cd_; }

private:
    iconv_t cd_;
};

using TabelUtf8 = std::array<std::string, 128>;

// UTF-8 form of every byte 0x80..0xFF, built once.
TabelUtf8 ConstruiesteTabel() {
    Conversie c(DeschideConversie("UTF-8", "WINDOWS-1250", "UTF-8", "CP1250"));
    TabelUtf8 tabel;
    for (int b = 0x80; b <= 0xFF; ++b) {
        char intrare = static_cast<char>(b);
        char iesire[8];
        char* in = &intrare;
        std::size_t inRamas = 1;
        char* out = iesire;
        std::size_t outRamas = sizeof iesire;
        // Puts the descriptor back in its initial state, so that a byte that failed to convert
        // cannot affect the next one.
        iconv(c.Descriptor(), nullptr, nullptr, nullptr, nullptr);
        const std::size_t rez = iconv(c.Descriptor(), &in, &inRamas, &out, &outRamas);
        auto& loc = tabel[static_cast<std::size_t>(b - 0x80)];
        // iconv moves the pointers and lowers the counts as it goes, so a defined byte leaves no
        // input and at least one output byte.
        if (rez == static_cast<std::size_t>(-1) || inRamas != 0 || out == iesire) {
            loc = CodepointLaUtf8(0xFFFD);
        } else {
            loc.assign(iesire, static_cast<std::size_t>(out - iesire));
        }
    }
    return tabel;
}

const TabelUtf8& Tabel() {
    // Built on the first call, under the language's guarantee for concurrent first calls. If the
    // build throws, nothing is kept and the next call tries again.
    static const TabelUtf8 tabel = ConstruiesteTabel();
    return tabel;
}

// The code point of every byte 0x80..0xFF, for the way back; U+FFFD marks the undefined bytes.
using TabelCodepoint = std::array<char32_t, 128>;

const TabelCodepoint& TabelInvers() {
    static const TabelCodepoint tabel = [] {
        TabelCodepoint t{};
        for (std::size_t k = 0; k < t.size(); ++k) {
            std::size_t i = 0;
            // Each entry holds one character, so decoding from index 0 gives its code point. Slot
            // k stands for byte 0x80 + k.
            t[k] = CitesteCodepoint(Tabel()[k], i);
        }
        return t;
    }();
    return tabel;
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
    Conversie c(DeschideConversie("WINDOWS-1250", "UTF-8", "CP1250", "UTF-8"));
    std::string intrare(text);
    // A UTF-8 character takes at least one byte and its Windows-1250 form exactly one, so the
    // output cannot outgrow the input.
    std::string iesire(intrare.size() + 4, '\0');
    char* in = intrare.data();
    std::size_t inRamas = intrare.size();
    char* out = iesire.data();
    std::size_t outRamas = iesire.size();
    const std::size_t rez = iconv(c.Descriptor(), &in, &inRamas, &out, &outRamas);
    if (rez == static_cast<std::size_t>(-1) || inRamas != 0) {
        // The input stops at the character that has no form in the code page.
        std::size_t poz = static_cast<std::size_t>(in - intrare.data());
        std::string caracter;
        if (poz < intrare.size()) {
            const std::size_t start = poz;
            // Moves poz past the offending character, so that the message quotes all its bytes: in
            // "ab" followed by a three-byte character, start is 2 and poz becomes 5.
            CitesteCodepoint(intrare, poz);
            caracter = intrare.substr(start, poz - start);
        }
        throw Eroare(
            Formateaza("Caracterul \"%s\" din textul \"%s\" nu exista in codificarea Windows-1250",
                       caracter, text));
    }
    // glibc maps characters one to one; an irreversible conversion would have been counted in rez.
    if (rez != 0) {
        throw Eroare(
            Formateaza("Textul \"%s\" nu poate fi scris exact in codificarea Windows-1250", text));
    }
    // Cuts the unused tail: a single two-byte letter gets a buffer of 6, leaves 5 unused and
    // yields 1 byte.
    iesire.resize(iesire.size() - outRamas);
    return iesire;
}

std::string Utf8LaCp1250Aproximativ(std::string_view text) {
    std::string r;
    r.reserve(text.size());
    // No step in the loop header: CitesteCodepoint advances i itself.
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
        char octet = '?';
        // U+FFFD also marks the undefined bytes in the table, so searching for it would find one
        // of those instead of giving "?".
        if (c != U'\uFFFD') {
            const TabelCodepoint& invers = TabelInvers();
            for (std::size_t k = 0; k < invers.size(); ++k) {
                if (invers[k] == c) {
                    // For example, U+0219 was replaced by U+015F, which is found at k = 0x3A and
                    // gives byte 0xBA.
                    octet = static_cast<char>(0x80 + k);
                    break;
                }
            }
        }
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
