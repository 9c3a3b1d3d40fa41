/*
 * Decodes the marked captions in one pass over the bytes, copying everything outside a mark
 * unchanged, so text already in UTF-8 passes through.
 */
#include "printing/Diacritice.h"

namespace dds::tiparire {

std::string TextCuDiacritice(std::string_view marcat) {
    std::string rezultat;
    rezultat.reserve(marcat.size());
    for (std::size_t i = 0; i < marcat.size(); ++i) {
        if (marcat[i] != '@') {
            rezultat += marcat[i];
            continue;
        }
        // Steps onto the letter after the mark; the loop's own increment then moves past it. A
        // mark at the very end has no letter, and reading on would leave the view.
        if (++i == marcat.size()) {
            break;
        }
        switch (marcat[i]) {
        case 'a':
            rezultat += "\u0103";
            break;
        case 'A':
            rezultat += "\u0102";
            break;
        case 'h':
            rezultat += "\u00E2";
            break;
        case 'H':
            rezultat += "\u00C2";
            break;
        case 'i':
            rezultat += "\u00EE";
            break;
        case 'I':
            rezultat += "\u00CE";
            break;
        case 's':
            rezultat += "\u015F";
            break;
        case 'S':
            rezultat += "\u015E";
            break;
        case 't':
            rezultat += "\u0163";
            break;
        case 'T':
            rezultat += "\u0162";
            break;
        case '@':
            rezultat += '@';
            break;
        default: // an unknown mark drops both characters; a multi-byte letter drops whole
            // Bytes of the form 10xxxxxx continue a UTF-8 letter. Skipping them too keeps half a
            // letter out of the result: "@é" drops three bytes.
            while (i + 1 < marcat.size() &&
                   (static_cast<unsigned char>(marcat[i + 1]) & 0xC0) == 0x80) {
                ++i;
            }
            break;
        }
    }
    return rezultat;
}

} // namespace dds::tiparire
