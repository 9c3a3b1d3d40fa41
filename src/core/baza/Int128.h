#pragma once
// A signed 128-bit integer of our own, for the exact intermediates of the money arithmetic (the
// product of two amounts, a numerator scaled by 10,000). Standard C++ only, so that every compiler
// of the program takes it (GCC, Clang, MSVC): two 64-bit words, two's complement, arithmetic
// modulo 2^128 as unsigned words wrap. Division truncates toward zero and the remainder takes the
// dividend's sign, as the built-in integers do.

#include <bit>
#include <cstdint>

namespace dds {

class Int128 {
public:
    constexpr Int128() = default;
    // Every 64-bit value (and so every smaller integer) converts without loss.
    constexpr Int128(std::int64_t v)
        : FHi(v < 0 ? ~std::uint64_t{0} : 0), FLo(static_cast<std::uint64_t>(v)) {}

    // The low 64 bits, as a cast of the built-in integers keeps them; callers check the range.
    explicit constexpr operator std::int64_t() const { return static_cast<std::int64_t>(FLo); }

    constexpr bool Negativ() const { return static_cast<std::int64_t>(FHi) < 0; }
    // True when the value is within the range of std::int64_t.
    constexpr bool IncapeInInt64() const {
        return FHi == (static_cast<std::int64_t>(FLo) < 0 ? ~std::uint64_t{0} : 0);
    }

    friend constexpr Int128 operator-(Int128 a) { return Int128(~a.FHi + (a.FLo == 0), -a.FLo); }
    friend constexpr Int128 operator+(Int128 a, Int128 b) {
        const std::uint64_t lo = a.FLo + b.FLo;
        return Int128(a.FHi + b.FHi + (lo < a.FLo), lo);
    }
    friend constexpr Int128 operator-(Int128 a, Int128 b) { return a + -b; }
    friend constexpr Int128 operator*(Int128 a, Int128 b) {
        Int128 r = ProdusComplet(a.FLo, b.FLo);
        r.FHi += a.FHi * b.FLo + a.FLo * b.FHi;
        return r;
    }
    friend constexpr Int128 operator/(Int128 a, Int128 b) { return Imparte(a, b, nullptr); }
    friend constexpr Int128 operator%(Int128 a, Int128 b) {
        Int128 rest;
        Imparte(a, b, &rest);
        return rest;
    }
    constexpr Int128& operator+=(Int128 b) { return *this = *this + b; }
    constexpr Int128& operator-=(Int128 b) { return *this = *this - b; }
    constexpr Int128& operator*=(Int128 b) { return *this = *this * b; }
    constexpr Int128& operator/=(Int128 b) { return *this = *this / b; }

    friend constexpr bool operator==(Int128 a, Int128 b) {
        return a.FHi == b.FHi && a.FLo == b.FLo;
    }
    friend constexpr bool operator<(Int128 a, Int128 b) {
        return a.FHi != b.FHi ? static_cast<std::int64_t>(a.FHi) < static_cast<std::int64_t>(b.FHi)
                              : a.FLo < b.FLo;
    }
    friend constexpr bool operator>(Int128 a, Int128 b) { return b < a; }
    friend constexpr bool operator<=(Int128 a, Int128 b) { return !(b < a); }
    friend constexpr bool operator>=(Int128 a, Int128 b) { return !(a < b); }

    // The two words of the value, for the checks of the arithmetic.
    constexpr std::uint64_t Sus() const { return FHi; }
    constexpr std::uint64_t Jos() const { return FLo; }
    static constexpr Int128 DinCuvinte(std::uint64_t sus, std::uint64_t jos) {
        return Int128(sus, jos);
    }

private:
    constexpr Int128(std::uint64_t hi, std::uint64_t lo) : FHi(hi), FLo(lo) {}

    // The whole 128-bit product of two unsigned words, by 32-bit halves.
    static constexpr Int128 ProdusComplet(std::uint64_t a, std::uint64_t b) {
        constexpr std::uint64_t k32 = 0xFFFFFFFFu;
        const std::uint64_t a0 = a & k32, a1 = a >> 32, b0 = b & k32, b1 = b >> 32;
        const std::uint64_t p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
        const std::uint64_t mijloc = (p00 >> 32) + (p01 & k32) + (p10 & k32);
        return Int128(p11 + (p01 >> 32) + (p10 >> 32) + (mijloc >> 32),
                      (mijloc << 32) | (p00 & k32));
    }

    // (u1:u0) / v for u1 < v, by 32-bit digits (Knuth's algorithm D for two digits); the
    // remainder in `rest`.
    static constexpr std::uint64_t ImparteCuvant(std::uint64_t u1, std::uint64_t u0,
                                                 std::uint64_t v, std::uint64_t& rest) {
        constexpr std::uint64_t b = std::uint64_t{1} << 32;
        const int s = std::countl_zero(v);
        v <<= s;
        const std::uint64_t vn1 = v >> 32, vn0 = v & (b - 1);
        const std::uint64_t un32 = s == 0 ? u1 : (u1 << s) | (u0 >> (64 - s));
        const std::uint64_t un10 = u0 << s;
        const std::uint64_t un1 = un10 >> 32, un0 = un10 & (b - 1);
        std::uint64_t q1 = un32 / vn1;
        std::uint64_t rhat = un32 - q1 * vn1;
        while (q1 >= b || q1 * vn0 > b * rhat + un1) {
            --q1;
            rhat += vn1;
            if (rhat >= b) {
                break;
            }
        }
        const std::uint64_t un21 = un32 * b + un1 - q1 * v;
        std::uint64_t q0 = un21 / vn1;
        rhat = un21 - q0 * vn1;
        while (q0 >= b || q0 * vn0 > b * rhat + un0) {
            --q0;
            rhat += vn1;
            if (rhat >= b) {
                break;
            }
        }
        rest = (un21 * b + un0 - q0 * v) >> s;
        return q1 * b + q0;
    }

    // Unsigned division of the words of n by those of d (d not 0).
    static constexpr Int128 ImparteFaraSemn(Int128 n, Int128 d, Int128& rest) {
        if (d.FHi == 0) {
            std::uint64_t r = 0;
            const std::uint64_t sus = n.FHi / d.FLo;
            const std::uint64_t jos = ImparteCuvant(n.FHi % d.FLo, n.FLo, d.FLo, r);
            rest = Int128(0, r);
            return Int128(sus, jos);
        }
        // The quotient fits in one word: estimate it from the divisor's top 64 bits, then correct
        // it by at most one.
        const int s = std::countl_zero(d.FHi);
        const std::uint64_t v1 = s == 0 ? d.FHi : (d.FHi << s) | (d.FLo >> (64 - s));
        std::uint64_t ignorat = 0;
        const std::uint64_t q1 =
            ImparteCuvant(n.FHi >> 1, (n.FLo >> 1) | (n.FHi << 63), v1, ignorat);
        std::uint64_t q0 = q1 >> (63 - s);
        if (q0 != 0) {
            --q0;
        }
        Int128 r = n - Int128(0, q0) * d;
        if (!MaiMicFaraSemn(r, d)) {
            ++q0;
            r = r - d;
        }
        rest = r;
        return Int128(0, q0);
    }

    static constexpr bool MaiMicFaraSemn(Int128 a, Int128 b) {
        return a.FHi != b.FHi ? a.FHi < b.FHi : a.FLo < b.FLo;
    }

    // Signed division through the magnitudes; the minimum's magnitude, 2^127, fits the words.
    static constexpr Int128 Imparte(Int128 a, Int128 b, Int128* rest) {
        const bool na = a.Negativ(), nb = b.Negativ();
        Int128 r;
        Int128 q = ImparteFaraSemn(na ? -a : a, nb ? -b : b, r);
        if (rest != nullptr) {
            *rest = na ? -r : r;
        }
        return na != nb ? -q : q;
    }

    std::uint64_t FHi = 0;
    std::uint64_t FLo = 0;
};

} // namespace dds
