// The core's user data folder is the one Qt gives the desktop program, so that dds and dds-cli
// (which has no application object of its name) write into the same folder.

#include "platform/Cai.h"

#include <QCoreApplication>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>

namespace dds {
namespace {

TEST(DosarDateTest, TheUserDataFolderIsQtsAppDataLocationOfDds) {
    const QTemporaryDir dosar;
    ASSERT_TRUE(dosar.isValid());
    const QString numeVechi = QCoreApplication::applicationName();
    const QString organizatieVeche = QCoreApplication::organizationName();
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const std::string xdgVechi = xdg != nullptr ? xdg : "";
    setenv("XDG_DATA_HOME", dosar.path().toLocal8Bit().constData(), 1);
    // As the desktop program runs: the executable's name, no organisation.
    QCoreApplication::setApplicationName(QStringLiteral("dds"));
    QCoreApplication::setOrganizationName(QString());
    const QString qt = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    EXPECT_EQ(qt.toStdString(), DosarDateUtilizator().string());
    QCoreApplication::setApplicationName(numeVechi);
    QCoreApplication::setOrganizationName(organizatieVeche);
    if (xdg != nullptr) {
        setenv("XDG_DATA_HOME", xdgVechi.c_str(), 1);
    } else {
        unsetenv("XDG_DATA_HOME");
    }
}

} // namespace
} // namespace dds
