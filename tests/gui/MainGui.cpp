// Entry of the widget tests: one QApplication for the whole run, no display (offscreen unless
// the caller chose a platform), and a private configuration folder so that no test reads or
// writes the user's settings.

#include "FisiereTest.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    if (std::getenv("QT_QPA_PLATFORM") == nullptr)
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    const fs::path configurare = dds::teste::DosarTemporar("dds-guitest");
    setenv("XDG_CONFIG_HOME", configurare.c_str(), 1);

    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    const int rezultat = RUN_ALL_TESTS();
    std::error_code ec;
    fs::remove_all(configurare, ec);
    return rezultat;
}
