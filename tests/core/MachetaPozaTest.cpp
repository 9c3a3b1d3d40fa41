// Where the picture print puts a box's text: scaled from image pixels, then centred vertically.

#include "poza/MachetaPoza.h"
#include "poza/DocumentPoza.h"

#include <gtest/gtest.h>

#include <limits>

using namespace dds;

namespace {

TOverlayDocConta Caseta(int x, int y, int w, int h) {
    TOverlayDocConta c;
    c.X = x;
    c.Y = y;
    c.W = w;
    c.H = h;
    return c;
}

TEST(MachetaPozaTest, BoxesScaleByEachAxisAndTruncate) {
    // A 1240 x 1754 image on a band of 2100 x 2940 units: 1.6935... across, 1.6761... down.
    EXPECT_EQ(DreptunghiCaseta(Caseta(100, 200, 115, 26), 2100, 2940, 1240, 1754),
              (TDreptunghiPoza{169, 335, 194, 43}));
    // Truncation goes toward zero on both sides of it.
    EXPECT_EQ(DreptunghiCaseta(Caseta(-3, -3, 1, 1), 10, 10, 4, 4),
              (TDreptunghiPoza{-7, -7, 2, 2}));
    // The same size: nothing changes.
    EXPECT_EQ(DreptunghiCaseta(Caseta(1, 2, 3, 4), 50, 60, 50, 60), (TDreptunghiPoza{1, 2, 3, 4}));
    // No pixels, no place; huge coordinates stay within range.
    EXPECT_EQ(DreptunghiCaseta(Caseta(1, 2, 3, 4), 50, 60, 0, 60), TDreptunghiPoza{});
    const int maxim = std::numeric_limits<int>::max();
    EXPECT_EQ(DreptunghiCaseta(Caseta(maxim, 0, 0, 0), 3000, 10, 1, 10).X, maxim);
}

TEST(MachetaPozaTest, TextIsCentredOnOneLine) {
    // Half of what the box has above one line; 2 more below 8 points; never below the line.
    EXPECT_EQ(CentreazaVertical({10, 100, 50, 44}, 30, 10), (TDreptunghiPoza{10, 107, 50, 37}));
    EXPECT_EQ(CentreazaVertical({10, 100, 50, 45}, 30, 10), (TDreptunghiPoza{10, 107, 50, 38}));
    EXPECT_EQ(CentreazaVertical({10, 100, 50, 44}, 30, 7), (TDreptunghiPoza{10, 109, 50, 35}));
    EXPECT_EQ(CentreazaVertical({10, 100, 50, 20}, 30, 10), (TDreptunghiPoza{10, 100, 50, 20}));
    EXPECT_EQ(CentreazaVertical({10, 100, 50, 1}, 30, 7), (TDreptunghiPoza{10, 102, 50, 0}));
    // Boxes a file may hold: no height at all, or a place and height at the ends of the range.
    const int minim = std::numeric_limits<int>::min();
    const int maxim = std::numeric_limits<int>::max();
    EXPECT_EQ(CentreazaVertical({0, 0, 10, minim}, 30, 10), (TDreptunghiPoza{0, 0, 10, 0}));
    EXPECT_EQ(CentreazaVertical({0, 0, 10, minim}, 30, 7), (TDreptunghiPoza{0, 2, 10, 0}));
    EXPECT_EQ(CentreazaVertical({0, 2000000000, 10, 2000000000}, 30, 7),
              (TDreptunghiPoza{0, maxim, 10, 1000000013}));
    EXPECT_EQ(CentreazaVertical({0, 0, 10, 40}, minim, 10),
              (TDreptunghiPoza{0, 1073741844, 10, 0}));
    EXPECT_EQ(MarimeFontPoza(-3), 7);
    EXPECT_EQ(MarimeFontPoza(0), 10);
    EXPECT_EQ(MarimeFontPoza(-12), 1);
}

} // namespace
