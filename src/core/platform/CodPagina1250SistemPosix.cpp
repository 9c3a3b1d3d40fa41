/*
 * Builds the table by passing each byte from 0x80 to 0xFF alone through one iconv descriptor,
 * which Conversie holds for the length of the call.
 */
#include "platform/CodPagina1250Sistem.h"

#include <iconv.h>

namespace dds {

namespace {

// Closes the conversion descriptor on every way out.
class Conversie {
public:
    Conversie() : FCd(iconv_open("UTF-32LE", "WINDOWS-1250")) {
        if (FCd == reinterpret_cast<iconv_t>(-1)) {
            // Implementations of iconv differ in the names they know, so a second one is tried.
            FCd = iconv_open("UTF-32LE", "CP1250");
        }
        if (FCd == reinterpret_cast<iconv_t>(-1)) {
            throw EroareCodificareLipsa();
        }
    }
    ~Conversie() { iconv_close(FCd); }
    Conversie(const Conversie&) = delete;
    Conversie& operator=(const Conversie&) = delete;
    iconv_t Descriptor() const { return FCd; }

private:
    iconv_t FCd;
};

} // namespace

TabelCp1250 TabelCp1250Sistem() {
    Conversie c;
    TabelCp1250 tabel{};
    for (int b = 0x80; b <= 0xFF; ++b) {
        char intrare = static_cast<char>(b);
        unsigned char iesire[8]{};
        char* in = &intrare;
        std::size_t inRamas = 1;
        char* out = reinterpret_cast<char*>(iesire);
        std::size_t outRamas = sizeof iesire;
        // Returns the descriptor to its initial state, so that a byte that failed cannot affect
        // the next.
        iconv(c.Descriptor(), nullptr, nullptr, nullptr, nullptr);
        const std::size_t rez = iconv(c.Descriptor(), &in, &inRamas, &out, &outRamas);
        auto& loc = tabel[static_cast<std::size_t>(b - 0x80)];
        if (rez == static_cast<std::size_t>(-1) || inRamas != 0 || sizeof iesire - outRamas != 4) {
            loc = U'\uFFFD';
        } else {
            // Little-endian: byte 0x80 gives AC 20 00 00, joined as 0x20AC, the euro sign. The top
            // byte is widened first to keep its shift unsigned.
            loc = static_cast<char32_t>(iesire[0] | (iesire[1] << 8) | (iesire[2] << 16) |
                                        (static_cast<char32_t>(iesire[3]) << 24));
        }
    }
    return tabel;
}

} // namespace dds
