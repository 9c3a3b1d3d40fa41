#pragma once
// Key expressions of index tags: field names, concatenation with "+", UPPER(expr) and
// STR(numeric field[, length[, decimals]]). A character expression gives the key bytes as the
// fields hold them (blank padded, Windows-1250); a single numeric, float, double or date field
// gives an 8-byte key (a big-endian double with the sign bit flipped, all bits when negative;
// dates as their Julian day number) and an integer field a 4-byte key (big-endian, sign bit
// flipped). Anything else is refused.

#include "lot/CampDbf.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace dds {

class TExpresieCheie {
public:
    // Compiles `text` against the table's fields. Fails with "Expresia de index \"%s\" nu este
    // suportata" for an unsupported construction, or with a message naming a missing field.
    static TExpresieCheie Compileaza(std::string_view text, const std::vector<TCampDbf>& campuri);

    const std::string& Text() const { return FText; }
    // True for numeric and date keys (trailing NUL bytes are compressed); false for character
    // keys (trailing blanks are compressed).
    bool EsteNumerica() const { return FNumerica; }
    // The length in bytes of every key.
    std::size_t Lungime() const { return FLungime; }
    // The padding byte of the key type: a blank for character keys, NUL for numeric keys.
    char Umplutura() const { return FNumerica ? '\0' : ' '; }
    // The key of one record (`inregistrare` is the whole record, deletion byte included).
    std::string Evalueaza(std::string_view inregistrare) const;

    struct Nod;

private:
    std::string FText;
    bool FNumerica = false;
    std::size_t FLungime = 0;
    std::shared_ptr<const Nod> FRadacina;
};

// The 8-byte key of a number as numeric tags store it.
std::string CheieNumerica(double v);

} // namespace dds
