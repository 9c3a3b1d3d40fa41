/*
 * Rounds, prints and parses amounts held as raw ten-thousandths. Products and quotients of amounts
 * reach ImparteRotunjit with a 128-bit numerator and come back as a 64-bit raw value or an
 * exception. The printers work on the unsigned magnitude and put the sign in front themselves;
 * CitesteZecimal goes the other way and returns an empty optional for text it refuses.
 */
#include "engine/Currency.h"

#include "baza/Eroare.h"

#include <limits>
#include <ostream>

namespace dds {

namespace {
constexpr Int128 kMin = std::numeric_limits<std::int64_t>::min();
constexpr Int128 kMax = std::numeric_limits<std::int64_t>::max();

// Absolute value as unsigned, safe for the minimum.
std::uint64_t Absolut(std::int64_t v) {
    // Negating the minimum directly would overflow, so 1 is added first and given back once
    // unsigned: -5 gives -(-4) + 1 = 5.
    return v < 0 ? static_cast<std::uint64_t>(-(v + 1)) + 1 : static_cast<std::uint64_t>(v);
}
} // namespace

namespace detaliu {
void AruncaDepasire() {
    throw EroareDepasire();
}
} // namespace detaliu

std::int64_t ImparteRotunjit(Int128 num, Int128 den) {
    if (den == 0) {
        throw EroareImpartireLaZero();
    }
    // Most operands fit the machine's own words (the minimum over -1 does not: its quotient
    // leaves the range and takes the long way to the overflow error).
    if (num.IncapeInInt64() && den.IncapeInInt64() && (num != kMin || den != -1)) {
        const auto n = static_cast<std::int64_t>(num);
        const auto d = static_cast<std::int64_t>(den);
        std::int64_t q = n / d;
        const std::int64_t r = n % d;
        // |r| * 2 compared with |d| without overflow: |r| <= |d| - 1.
        const std::uint64_t ar =
            r < 0 ? 0 - static_cast<std::uint64_t>(r) : static_cast<std::uint64_t>(r);
        const std::uint64_t ad =
            d < 0 ? 0 - static_cast<std::uint64_t>(d) : static_cast<std::uint64_t>(d);
        // 7 / 2 gives q = 3, ar = 1 and ad - ar = 1, a tie with q odd, so 4; 5 / 2 ties with q = 2
        // and stays 2.
        if (ar > ad - ar || (ar == ad - ar && (q % 2 != 0))) {
            // The direction comes from the operands, since a q of 0 has no sign: -2 / 3 has q = 0,
            // r = -2 and becomes -1. The step cannot overflow: a remainder needs |d| >= 2, which
            // halves |q|.
            q += ((n < 0) != (d < 0)) ? -1 : 1;
        }
        return q;
    }
    // With den positive, the sign of num alone gives the rounding direction and den compares
    // directly with the doubled remainder.
    if (den < 0) {
        num = -num;
        den = -den;
    }
    Int128 q = num / den; // truncated toward zero
    Int128 r = num % den; // same sign as num
    const Int128 dublu = (r < 0 ? -r : r) * 2;
    if (dublu > den || (dublu == den && (q % 2 != 0))) {
        q += (num < 0) ? -1 : 1;
    }
    if (!q.IncapeInInt64()) {
        detaliu::AruncaDepasire();
    }
    return static_cast<std::int64_t>(q);
}

std::string TextZecimal4(Currency suma) {
    const std::int64_t v = suma.Brut();
    const std::uint64_t a = Absolut(v);
    std::string zec = std::to_string(a % 10000);
    // Leading zeros keep the decimals' weight: raw 35 gives "35", then "0035", and the text
    // 0.0035.
    zec.insert(0, 4 - zec.size(), '0');
    return (v < 0 ? "-" : "") + std::to_string(a / 10000) + "." + zec;
}

std::string TextBani(Currency suma) {
    const std::int64_t v = suma.Brut();
    const std::uint64_t a = Absolut(v);
    const std::string intreg = std::to_string(a / 10000);
    std::string grupat;
    for (std::size_t i = 0; i < intreg.size(); ++i) {
        // A dot goes in wherever the digits left are a multiple of three: 1234567 gets one before
        // i = 1 (6 left) and i = 4 (3 left).
        if (i > 0 && (intreg.size() - i) % 3 == 0) {
            grupat.push_back('.');
        }
        grupat.push_back(intreg[i]);
    }
    const std::uint64_t sutimi = (a % 10000) / 100;
    const char zec[3] = {static_cast<char>('0' + sutimi / 10), static_cast<char>('0' + sutimi % 10),
                         0};
    return (v < 0 ? "-" : "") + grupat + "," + zec;
}

std::optional<Currency> CitesteZecimal(std::string_view text) {
    std::size_t i = 0;
    bool negativ = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        negativ = text[i] == '-';
        ++i;
    }
    Int128 val = 0;
    std::size_t cifreIntregi = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
        val = val * 10 + (text[i] - '0');
        // Checked at each digit, so that a text of any length cannot outgrow 128 bits.
        if (val > kMax) {
            return std::nullopt;
        }
        ++i;
        ++cifreIntregi;
    }
    int zecimale = 0;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
            if (++zecimale > 4) {
                return std::nullopt;
            }
            val = val * 10 + (text[i] - '0');
            ++i;
        }
        if (zecimale == 0) {
            return std::nullopt;
        }
    }
    // Refuses trailing characters, an empty text, a lone sign and ".5", which has no whole digit.
    if (i != text.size() || cifreIntregi == 0) {
        return std::nullopt;
    }
    // Scales to four decimals: "1234.5" arrives as 12345 with one decimal and takes three more
    // tens, giving 12345000.
    for (int k = zecimale; k < 4; ++k) {
        val *= 10;
    }
    if (negativ) {
        val = -val;
    }
    // Tested after the sign is applied, because the minimum's magnitude is one above the maximum.
    if (val < kMin || val > kMax) {
        return std::nullopt;
    }
    return Currency::DinBrut(static_cast<std::int64_t>(val));
}

void PrintTo(Currency v, std::ostream* os) {
    *os << TextZecimal4(v);
}

} // namespace dds
