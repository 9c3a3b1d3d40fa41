/*
 * Exercises the amounts with four decimals, kept as 64-bit raw numbers, first with hand-worked
 * values for rounding, texts, parsing and range. Where the compiler has __int128, the same
 * arithmetic is then run beside reference functions built on it. Operanzi supplies the operands,
 * DinRef and CaRef carry values between Int128 and the built-in type, and Rezultat turns an
 * overflow exception into an empty optional, which is how RefVerifica reports a result out of
 * range. Both sides can then be compared with a plain equality, overflow included.
 */
#include "engine/Currency.h"
#include "baza/Eroare.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <random>
#include <vector>

using namespace dds;

TEST(Currency, ProductRoundsHalfToEven) {
    // Members are raw, in steps of 0.0001, so the full product l * r has to be divided by 10000: 3
    // * 5000 / 10000 = 1.5 is a tie and goes to the even 2.
    struct Caz {
        std::int64_t l, r, asteptat;
    };
    const Caz cazuri[] = {
        {1, 5000, 0},           // 0.0001 * 0.5: raw 0.5 -> 0
        {3, 5000, 2},           // 0.0003 * 0.5: raw 1.5 -> 2
        {-3, 5000, -2},         // symmetric for negatives
        {5, 5000, 2},           // raw 2.5 -> 2
        {70000, 20000, 140000}, // 7 * 2
    };
    for (const auto& c : cazuri) {
        EXPECT_EQ(Currency::DinBrut(c.l) * Currency::DinBrut(c.r), Currency::DinBrut(c.asteptat))
            << c.l << " * " << c.r;
    }
}

TEST(Currency, QuotientRoundsHalfToEvenAndIsExact) {
    const auto B = Currency::DinBrut;
    EXPECT_EQ(B(70000) / B(20000), B(35000));
    EXPECT_EQ(B(10000) / B(30000), B(3333));
    EXPECT_EQ(B(20000) / B(30000), B(6667));
    EXPECT_EQ(B(1) / B(20000), B(0)); // 0.00005 -> tie to even 0
    EXPECT_EQ(B(3) / B(20000), B(2)); // 0.00015 -> tie to even 0.0002
    EXPECT_EQ(B(-3) / B(20000), B(-2));
    // Large operands beyond double precision stay exact.
    const Currency mare = B(922337203685477LL * 10000 + 5807);
    // mare is the largest 64-bit value, 9223372036854775807, and B(10000) is one whole unit.
    // Scaling the dividend by 10000 passes 64 bits, and a double, with its 53-bit mantissa, would
    // lose the last digits.
    EXPECT_EQ(mare / B(10000), mare);
    EXPECT_THROW(B(1) / B(0), EroareImpartireLaZero);
    EXPECT_THROW(B(std::numeric_limits<std::int64_t>::max()) * B(20000), EroareDepasire);
}

TEST(Currency, Texts) {
    EXPECT_EQ(TextZecimal4(Currency::DinBrut(35000)), "3.5000");
    EXPECT_EQ(TextZecimal4(Currency::DinBrut(-5000)), "-0.5000");
    EXPECT_EQ(TextZecimal4(Currency::DinBrut(0)), "0.0000");
    EXPECT_EQ(TextBani(Currency::DinBrut(12345678910)), "1.234.567,89");
    EXPECT_EQ(TextBani(Currency::DinBrut(-5000)), "-0,50");
    EXPECT_EQ(TextBani(Currency::DinBrut(0)), "0,00");
    // The money text cuts after two decimals instead of rounding, since -0.0099 would otherwise
    // show as -0,01. The sign stays even when the digits shown are zeros.
    EXPECT_EQ(TextBani(Currency::DinBrut(-99)), "-0,00");
    EXPECT_EQ(TextBani(Currency::DinBrut(1000000000)), "100.000,00");
    // The minimum has no positive counterpart in 64 bits, so a text function that simply negates
    // the amount first would overflow here.
    EXPECT_EQ(TextZecimal4(Currency::DinBrut(std::numeric_limits<std::int64_t>::min())),
              "-922337203685477.5808");
}

TEST(Currency, ReadsPlainDecimals) {
    EXPECT_EQ(CitesteZecimal("-1234.5"), Currency::DinBrut(-12345000));
    EXPECT_EQ(CitesteZecimal("7"), Currency::DinBrut(70000));
    EXPECT_EQ(CitesteZecimal("0.0001"), Currency::DinBrut(1));
    // A digit is required on both sides of the point, with at most four decimals and no exponent,
    // comma or blank. The last text is well formed but too large: 922337203685478 * 10000 passes
    // the 64-bit maximum.
    for (const char* rau :
         {"", "-", "1.", ".5", "1.23456", "1,5", "1e3", " 1", "922337203685478"}) {
        EXPECT_FALSE(CitesteZecimal(rau).has_value()) << rau;
    }
}

// The operators the cell model has no function of its own for: the sign change of a unary minus
// and the compound assignments, which leave the amount as it was when the result does not fit.
TEST(Currency, NegationAndCompoundAssignmentKeepTheRange) {
    EXPECT_EQ(-Currency::Maxim(), Currency::DinBrut(-std::numeric_limits<std::int64_t>::max()));
    EXPECT_EQ(-Currency::DinBrut(-15000), Currency::DinBrut(15000));
    EXPECT_EQ(-Currency{}, Currency{});
    EXPECT_THROW(-Currency::Minim(), EroareDepasire);

    Currency v = Currency::Maxim();
    EXPECT_THROW(v += Currency::DinBrut(1), EroareDepasire);
    EXPECT_EQ(v, Currency::Maxim());
    v = Currency::Minim();
    EXPECT_THROW(v -= Currency::DinBrut(1), EroareDepasire);
    EXPECT_EQ(v, Currency::Minim());
    // Two steps that do fit, starting from the minimum: taking away -1 adds 1 and two units add
    // 20000, hence the 20001 below.
    v -= Currency::DinBrut(-1);
    v += Currency::DinUnitati(2);
    EXPECT_EQ(v, Currency::DinBrut(std::numeric_limits<std::int64_t>::min() + 20001));
    EXPECT_LT(Currency::Minim(), Currency::DinBrut(-1));
    EXPECT_GT(Currency::DinBrut(1), Currency{});
}

// The 128-bit intermediate is our own type; its results must be those of the compilers' built-in
// __int128 the money arithmetic was first written with, kept here as the reference.
#ifdef __SIZEOF_INT128__
namespace {

// __extension__ keeps pedantic builds from warning about a type outside ISO C++.
__extension__ typedef __int128 Ref128;
__extension__ typedef unsigned __int128 RefU128;

Ref128 CaRef(Int128 v) {
    // Joined as unsigned, so that shifting a negative upper word is well defined. Jos() has to
    // arrive unsigned, because a sign extension would overwrite the upper half in the or.
    return static_cast<Ref128>((static_cast<RefU128>(v.Sus()) << 64) | v.Jos());
}

Ref128 DinRefCuvinte(std::uint64_t sus, std::uint64_t jos) {
    return static_cast<Ref128>((static_cast<RefU128>(sus) << 64) | jos);
}

Int128 DinRef(Ref128 v) {
    const auto u = static_cast<RefU128>(v);
    return Int128::DinCuvinte(static_cast<std::uint64_t>(u >> 64), static_cast<std::uint64_t>(u));
}

// The money functions as they were written over __int128.
std::optional<std::int64_t> RefVerifica(Ref128 v) {
    // The range is tested before narrowing, because the cast would silently drop the upper bits.
    if (v < std::numeric_limits<std::int64_t>::min() ||
        v > std::numeric_limits<std::int64_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int64_t>(v);
}

// Rounds half to even from a truncating division; den must not be 0. For -30000 / 20000, q is -1
// and r is -10000, so dublu equals den, q is odd and the result becomes -2.
std::optional<std::int64_t> RefImparteRotunjit(Ref128 num, Ref128 den) {
    // With a positive divisor, dublu can be compared with den directly and the sign of num alone
    // gives the direction of rounding.
    if (den < 0) {
        num = -num;
        den = -den;
    }
    Ref128 q = num / den;
    const Ref128 r = num % den;
    const Ref128 dublu = (r < 0 ? -r : r) * 2;
    if (dublu > den || (dublu == den && (q % 2 != 0))) {
        // The direction comes from num, because q may be 0 and have no sign: -7 / 10 truncates to
        // 0 and must become -1.
        q += (num < 0) ? -1 : 1;
    }
    return RefVerifica(q);
}

// A divisor below 2^126 keeps the remainder below it too, so doubling the remainder during
// rounding stays within 127 bits.
bool SubLimita(Ref128 v) {
    const Ref128 limita = static_cast<Ref128>(1) << 126;
    return v < limita && v > -limita;
}

// Other exceptions, such as a division by zero, are let through and fail the test.
template <typename F> std::optional<std::int64_t> Rezultat(F f) {
    try {
        return f();
    } catch (const EroareDepasire&) {
        return std::nullopt;
    }
}

// Operands that reach every branch: zero, the smallest steps, ties, the word boundaries and the
// ends of the range, then random ones of every magnitude.
std::vector<std::int64_t> Operanzi() {
    constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    std::vector<std::int64_t> v{0,
                                1,
                                -1,
                                2,
                                -2,
                                3,
                                5000,
                                -5000,
                                9999,
                                10000,
                                -10000,
                                10001,
                                15000,
                                25000,
                                -25000,
                                30000,
                                20000,
                                4294967295,
                                4294967296,
                                -4294967296,
                                4294967297,
                                kMax,
                                kMin,
                                kMax - 1,
                                kMin + 1,
                                kMax / 2,
                                kMin / 2,
                                kMax / 10000,
                                kMin / 10000,
                                922337203685477LL * 10000 + 5807};
    std::mt19937_64 gen(20270104);
    for (int i = 0; i < 3000; ++i) {
        // Picks the width first, so that short numbers turn up as often as long ones: biti 0
        // shifts by 63 and leaves one bit, biti 63 leaves the whole word.
        const int biti = static_cast<int>(gen() % 64);
        auto x = static_cast<std::int64_t>(gen() >> (63 - biti));
        v.push_back(gen() % 2 ? x : -x);
    }
    return v;
}

} // namespace

TEST(Currency, TheOwn128BitTypeGivesTheBuiltInResults) {
    const std::vector<std::int64_t> op = Operanzi();
    std::mt19937_64 gen(7);
    for (std::size_t i = 0; i < op.size(); ++i) {
        const std::int64_t l = op[i];
        // The list has 3030 operands and 7 shares no factor with that, so r also goes once through
        // the whole list, in another order.
        const std::int64_t r = op[(i * 7 + 3) % op.size()];
        // Full-width operands: products of amounts and random words.
        const Ref128 a = gen() % 3 == 0 ? static_cast<Ref128>(l) * r : DinRefCuvinte(gen(), gen());
        const Ref128 b = gen() % 2 == 0   ? static_cast<Ref128>(r)
                         : gen() % 2 == 0 ? static_cast<Ref128>(l) * 10000
                                          : DinRefCuvinte(gen() >> (gen() % 64), gen());
        const Int128 x = DinRef(a);
        const Int128 y = DinRef(b);
        // The references for the product, sum and negation are computed unsigned, where overflow
        // wraps modulo 2^128; in the signed type it would be undefined.
        EXPECT_EQ(CaRef(x * y),
                  static_cast<Ref128>(static_cast<RefU128>(a) * static_cast<RefU128>(b)));
        EXPECT_EQ(CaRef(x + y),
                  static_cast<Ref128>(static_cast<RefU128>(a) + static_cast<RefU128>(b)));
        EXPECT_EQ(CaRef(-x), static_cast<Ref128>(0 - static_cast<RefU128>(a)));
        EXPECT_EQ(x < y, a < b);
        EXPECT_EQ(x == y, a == b);
        EXPECT_EQ(x.IncapeInInt64(), a >= std::numeric_limits<std::int64_t>::min() &&
                                         a <= std::numeric_limits<std::int64_t>::max());
        // The built-in division of the minimum by -1 overflows; the money code never asks it.
        if (b != 0 && !(b == -1 && CaRef(-x) == a && a != 0)) {
            // Only zero and the minimum equal their own negation, so the guard excludes just the
            // minimum divided by -1. The message casts to long double because standard streams
            // cannot print __int128.
            EXPECT_EQ(CaRef(x / y), a / b)
                << static_cast<long double>(a) << " / " << static_cast<long double>(b);
            EXPECT_EQ(CaRef(x % y), a % b);
            // Within the magnitudes the money code makes (products of two amounts).
            if (SubLimita(a) && SubLimita(b)) {
                EXPECT_EQ(Rezultat([&] { return ImparteRotunjit(x, y); }),
                          RefImparteRotunjit(a, b));
            }
        }
    }
}

TEST(Currency, ProductsAndQuotientsAreThoseOfTheBuiltInArithmetic) {
    const std::vector<std::int64_t> op = Operanzi();
    for (std::size_t i = 0; i < op.size(); ++i) {
        // The last step is half the list, which meets every pair in both orders: 1515 places twice
        // leads back to i.
        for (const std::size_t pas : {std::size_t{1}, std::size_t{13}, op.size() / 2}) {
            const std::int64_t l = op[i];
            const std::int64_t r = op[(i + pas) % op.size()];
            EXPECT_EQ(
                Rezultat([&] { return (Currency::DinBrut(l) * Currency::DinBrut(r)).Brut(); }),
                RefImparteRotunjit(static_cast<Ref128>(l) * r, 10000))
                << l << " * " << r;
            if (r != 0) {
                EXPECT_EQ(
                    Rezultat([&] { return (Currency::DinBrut(l) / Currency::DinBrut(r)).Brut(); }),
                    RefImparteRotunjit(static_cast<Ref128>(l) * 10000, r))
                    << l << " / " << r;
                EXPECT_EQ(Rezultat([&] { return ImparteRotunjit(l, r); }), RefImparteRotunjit(l, r))
                    << l << " / " << r;
            }
            // The reference adds in 128 bits, so the sum cannot overflow before RefVerifica looks
            // at it.
            EXPECT_EQ(
                Rezultat([&] { return (Currency::DinBrut(l) + Currency::DinBrut(r)).Brut(); }),
                RefVerifica(static_cast<Ref128>(l) + r));
            EXPECT_EQ(
                Rezultat([&] { return (Currency::DinBrut(l) - Currency::DinBrut(r)).Brut(); }),
                RefVerifica(static_cast<Ref128>(l) - r));
        }
        EXPECT_EQ(Rezultat([&] { return Currency::DinUnitati(op[i]).Brut(); }),
                  RefVerifica(static_cast<Ref128>(op[i]) * 10000));
    }
}
#endif
