// The grid's colours as Qt takes them: the bytes in 00BBGGRR order, and a colour that is not set
// giving what the caller says it means.

#include "qtplatform/InfatisareQt.h"

#include <gtest/gtest.h>

using namespace dds;

TEST(InfatisareQt, ColoursReadTheirBytesAndNoColourIsTheCallersChoice) {
    const QColor alb(255, 255, 255);
    struct Caz {
        TCuloare culoare;
        QColor asteptat;
    };
    const Caz cazuri[] = {
        {0x000000FF, QColor(255, 0, 0)},
        {0x0000FF00, QColor(0, 255, 0)},
        {0x00FF0000, QColor(0, 0, 255)},
        {0x00123456, QColor(0x56, 0x34, 0x12)},
        {0x00000000, QColor(0, 0, 0)},
        {0x80000005, QColor(5, 0, 0)}, // the top byte is not a colour
    };
    for (const Caz& c : cazuri) {
        EXPECT_EQ(CuloareQt(c.culoare, QColor()), c.asteptat) << std::hex << c.culoare;
        EXPECT_EQ(CuloareQt(c.culoare, alb), c.asteptat) << std::hex << c.culoare;
    }
    EXPECT_FALSE(CuloareQt(kFaraCuloare, QColor()).isValid());
    EXPECT_EQ(CuloareQt(kFaraCuloare, alb), alb);
    EXPECT_EQ(CuloareQt(kFaraCuloare, QColor(1, 2, 3)), QColor(1, 2, 3));
}
