/*
 * Pins the fixed-point money arithmetic and its text forms. A Currency is a whole number of
 * ten-thousandths, so 70000 is 7; products and quotients are brought back to that scale with ties
 * going to the even neighbour.
 */
#include "engine/Currency.h"
#include "baza/Eroare.h"

#include <gtest/gtest.h>

#include <limits>

using namespace dds;

TEST(Currency, ProductRoundsHalfToEven) {
    struct Caz {
        Currency l, r, asteptat;
    };
    const Caz cazuri[] = {
        {1, 5000, 0},           // 0.0001 * 0.5: raw 0.5 -> 0
        {3, 5000, 2},           // 0.0003 * 0.5: raw 1.5 -> 2
        {-3, 5000, -2},         // symmetric for negatives
        {5, 5000, 2},           // raw 2.5 -> 2
        {70000, 20000, 140000}, // 7 * 2
    };
    for (const auto& c : cazuri) {
        EXPECT_EQ(InmultesteCurrency(c.l, c.r), c.asteptat) << c.l << " * " << c.r;
    }
}

TEST(Currency, QuotientRoundsHalfToEvenAndIsExact) {
    EXPECT_EQ(ImparteCurrency(70000, 20000), 35000);
    // 10000 * 10000 / 30000 is 3333.33 and goes down; the next one is 6666.67 and goes up.
    EXPECT_EQ(ImparteCurrency(10000, 30000), 3333);
    EXPECT_EQ(ImparteCurrency(20000, 30000), 6667);
    EXPECT_EQ(ImparteCurrency(1, 20000), 0); // 0.00005 -> tie to even 0
    EXPECT_EQ(ImparteCurrency(3, 20000), 2); // 0.00015 -> tie to even 0.0002
    EXPECT_EQ(ImparteCurrency(-3, 20000), -2);
    // Large operands beyond double precision stay exact.
    const Currency mare = 922337203685477LL * 10000 + 5807;
    // mare is the largest 64-bit value. Dividing by 1.0000 must return it unchanged although the
    // scaled intermediate no longer fits in 64 bits.
    EXPECT_EQ(ImparteCurrency(mare, 10000), mare);
    EXPECT_THROW(ImparteCurrency(1, 0), EroareImpartireLaZero);
    EXPECT_THROW(InmultesteCurrency(std::numeric_limits<Currency>::max(), 20000), EroareDepasire);
}

TEST(Currency, Texts) {
    EXPECT_EQ(TextZecimal4(35000), "3.5000");
    EXPECT_EQ(TextZecimal4(-5000), "-0.5000");
    EXPECT_EQ(TextZecimal4(0), "0.0000");
    EXPECT_EQ(TextBani(12345678910), "1.234.567,89");
    EXPECT_EQ(TextBani(-5000), "-0,50");
    EXPECT_EQ(TextBani(0), "0,00");
    // -0.0099 is cut to two decimals, not rounded to -0,01, and the sign stays.
    EXPECT_EQ(TextBani(-99), "-0,00");
    EXPECT_EQ(TextBani(1000000000), "100.000,00");
    // The smallest value has no positive counterpart in 64 bits, so the text cannot be made by
    // simply negating it.
    EXPECT_EQ(TextZecimal4(std::numeric_limits<Currency>::min()), "-922337203685477.5808");
}

TEST(Currency, ReadsPlainDecimals) {
    EXPECT_EQ(CitesteZecimal("-1234.5"), -12345000);
    EXPECT_EQ(CitesteZecimal("7"), 70000);
    EXPECT_EQ(CitesteZecimal("0.0001"), 1);
    // More than four decimals are refused rather than rounded, and the last text is one above the
    // largest whole part, 922337203685477.
    for (const char* rau :
         {"", "-", "1.", ".5", "1.23456", "1,5", "1e3", " 1", "922337203685478"}) {
        EXPECT_FALSE(CitesteZecimal(rau).has_value()) << rau;
    }
}
