/*
 * Checks the settings store over QSettings against real INI files, reading values back both
 * through the store and straight from disk. A global environment points Qt at a temporary
 * configuration folder before the tests run and deletes it afterwards. The tests share that
 * folder, so they stay apart by organisation or group name: the first and last write to the same
 * Generic.conf under different groups.
 */
#include "qtplatform/QtSettingsStore.h"
#include "baza/Eroare.h"
#include "engine/Setari.h"
#include "monthly/Document.h"

#include "FisiereTest.h"

#include <QByteArray>
#include <QSettings>
#include <QString>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

using namespace dds;

namespace {

namespace fs = std::filesystem;

// The user's configuration folder of the whole test process: a temporary XDG_CONFIG_HOME, set
// before the first QSettings (Qt reads the folder once per process).
class MediuConfigurare : public ::testing::Environment {
public:
    void SetUp() override {
        dosar = teste::DosarTemporar("dds-qtsettings");
        qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(dosar.string()));
    }
    void TearDown() override {
        // The error_code overload keeps a failed clean-up from throwing out of the teardown.
        std::error_code ec;
        fs::remove_all(dosar, ec);
    }
    static inline fs::path dosar;
};

// Registration happens during static initialisation, ahead of the test run; googletest owns the
// object and deletes it, so nothing here may.
[[maybe_unused]] auto* const mediu = ::testing::AddGlobalTestEnvironment(new MediuConfigurare);

} // namespace

TEST(QtSettingsStore, ValuesGoToTheIniFileOfTheOrganisationAndApplication) {
    QtSettingsStore store;
    // The second part of the key names the folder, the third the file, and the rest becomes the
    // group: Kelvora SOFT/Generic.conf, group _opt_dds_dds/TRegProba.
    const std::string cheie = "Software\\Kelvora SOFT\\Generic\\_opt_dds_dds\\TRegProba";
    // Must come before the creating call: without the create flag, a key that does not exist yet
    // gives false.
    EXPECT_FALSE(store.DeschideCheie(cheie, false));
    EXPECT_TRUE(store.DeschideCheie(cheie, true));
    store.ScrieText(cheie, "Text", "ăţ, \"x\"");
    store.ScrieText(cheie, "Gol", "");
    store.ScrieIntreg(cheie, "Numar", -12);
    EXPECT_TRUE(store.DeschideCheie(cheie, false));

    const fs::path fisier = MediuConfigurare::dosar / "Kelvora SOFT" / "Generic.conf";
    ASSERT_TRUE(fs::exists(fisier));
    EXPECT_EQ(store.Setari(cheie)->fileName().toStdString(), fisier.string());
    EXPECT_NE(teste::CitesteFisier(fisier).find("Numar=-12"), std::string::npos)
        << teste::CitesteFisier(fisier);

    // A QSettings of our own over the file reads the same values.
    QSettings ini(QString::fromStdString(fisier.string()), QSettings::IniFormat);
    ini.beginGroup("_opt_dds_dds/TRegProba");
    EXPECT_EQ(ini.value("Text").toString().toStdString(), "ăţ, \"x\"");
    EXPECT_EQ(ini.value("Numar").toString().toStdString(), "-12");
    // An empty text still counts as present, so contains is asked here; comparing the value with
    // "" would also pass for a missing one.
    EXPECT_TRUE(ini.contains("Gol"));
    ini.endGroup();

    EXPECT_TRUE(store.ExistaValoare(cheie, "Gol"));
    EXPECT_FALSE(store.ExistaValoare(cheie, "Lipsa"));
    EXPECT_EQ(store.CitesteText(cheie, "Text"), "ăţ, \"x\"");
    EXPECT_EQ(store.CitesteText(cheie, "Gol"), "");
    EXPECT_EQ(store.CitesteIntreg(cheie, "Numar"), -12);
    // INI keeps text: a text that is not a 32-bit integer is a value of another type.
    EXPECT_THROW(store.CitesteIntreg(cheie, "Text"), Eroare);
    EXPECT_THROW(store.CitesteIntreg(cheie, "Gol"), Eroare);
    // 4294967296 is 2^32; cut to 32 bits it would read as 0, so the throw shows that the range is
    // checked.
    store.ScrieText(cheie, "Mare", "4294967296");
    EXPECT_THROW(store.CitesteIntreg(cheie, "Mare"), Eroare);
    EXPECT_THROW(store.CitesteText(cheie, "Lipsa"), Eroare);

    // Deleting a value takes it out of the file; a missing one is no error.
    store.StergeValoare(cheie, "Gol");
    store.StergeValoare(cheie, "Lipsa");
    EXPECT_FALSE(store.ExistaValoare(cheie, "Gol"));
    EXPECT_TRUE(store.ExistaValoare(cheie, "Numar"));
    EXPECT_EQ(teste::CitesteFisier(fisier).find("Gol="), std::string::npos)
        << teste::CitesteFisier(fisier);
}

TEST(QtSettingsStore, ShortKeysUseTheOrganisationFile) {
    QtSettingsStore store;
    // With no application part the values go to Kelvora Org.conf, directly in the configuration
    // folder; "Software" alone names no organisation and throws.
    ASSERT_TRUE(store.DeschideCheie("Software\\Kelvora Org", true));
    store.ScrieText("Software\\Kelvora Org", "Valoare", "1");
    EXPECT_TRUE(fs::exists(MediuConfigurare::dosar / "Kelvora Org.conf"));
    EXPECT_THROW(store.DeschideCheie("Software", true), Eroare);
}

TEST(QtSettingsStore, UnwritableFileIsAStoreError) {
    // The organisation's folder is taken by a plain file: its settings file cannot be made, not
    // even by an administrator.
    std::ofstream(MediuConfigurare::dosar / "Kelvora RO") << "nu e dosar";
    QtSettingsStore store;
    const std::string cheie = "Software\\Kelvora RO\\App\\Grup";
    EXPECT_THROW(store.DeschideCheie(cheie, true), Eroare);
    try {
        store.ScrieText(cheie, "A", "1");
        ADD_FAILURE() << "write into an unwritable file succeeded";
    } catch (const Eroare& e) {
        EXPECT_EQ(std::string(e.what()), "Cheia \"" + cheie + "\" nu poate fi scrisa");
    }
}

TEST(QtSettingsStore, GeneralSettingsLiveUnderTheProgramPath) {
    setenv("DDS_PROGRAM_DIR", "/opt/dds", 1);
    {
        // The scope destroys the document before the file is read independently below.
        TDocument document;
        document.Servicii().PuneSetari(std::make_shared<QtSettingsStore>());
        EXPECT_EQ(document.ConfigGeneralitati().LunaCurenta.Numar(), 1);
        document.ConfigGeneralitati().LunaCurenta = Luna(7);
        document.ConfigGeneralitati().Save();
        // Drops the settings object held in memory, so the 7 expected next has to come from the
        // store.
        document.UitaConfigGeneralitati();
        EXPECT_EQ(document.ConfigGeneralitati().LunaCurenta.Numar(), 7);
    }
    unsetenv("DDS_PROGRAM_DIR");

    QSettings ini(QString::fromStdString(
                      (MediuConfigurare::dosar / "Kelvora SOFT" / "Generic.conf").string()),
                  QSettings::IniFormat);
    EXPECT_EQ(ini.value("_opt_dds_dds/TRegConfigGeneralitati/LunaCurenta").toString(), "7");
}
