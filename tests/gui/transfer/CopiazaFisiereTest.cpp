// The file-transfer window: its list and buttons, the folder save through an injected folder
// choice, and where the window opens.

#include "DialogScriptat.h"
#include "core/LotTestUtil.h"

#include "gui/transfer/CopiazaFisierePe.h"
#include "gui/transfer/Pozitionare.h"
#include "lot/ListaTransfer.h"
#include "platform/Servicii.h"

#include <QListWidget>
#include <QPushButton>

#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

using namespace dds;
using namespace dds::teste;
using dds::test::CitesteTot;
using dds::test::DosarTemporar;
using dds::test::ScrieTot;
namespace fs = std::filesystem;

namespace {

// Gives each test a source folder with two files, an empty destination folder and an empty
// transfer list, which the test fills before it builds the window. Messages go to the scripted
// dialog, and the folder chooser is replaced, so no real dialog waits for a user.
class CopiazaFisiere : public ::testing::Test {
protected:
    void SetUp() override {
        Servicii.PuneDialog(D);
        fs::create_directories(Sursa());
        ScrieTot(Sursa() / "LOT1234.DBF", "tabel nou");
        ScrieTot(Sursa() / "LOT1234.CDX", "index nou");
        fs::create_directories(Tinta());
    }

    // Both folders lie side by side in the temporary folder, so a destination name that climbs out
    // of Tinta() by one level lands in that folder, where a test can look for it.
    fs::path Sursa() const { return Dosar.Cale() / "sursa"; }
    fs::path Tinta() const { return Dosar.Cale() / "ales"; }

    void AdaugaLoturi() {
        for (const char* nume : {"LOT1234.DBF", "LOT1234.CDX"}) {
            Lista.QA((Sursa() / nume).string(), nume, "", "");
        }
    }

    // The window shown over the list, whose folder chooser answers `raspuns` and counts its calls.
    std::unique_ptr<TCopiazaFisierePe> Fereastra(const QString& raspuns) {
        auto f = std::make_unique<TCopiazaFisierePe>(Lista, Servicii);
        // `raspuns` is captured by value because the chooser runs after this method has returned.
        // The fixture is captured for the call counter.
        f->AlegeDosar = [this, raspuns](QWidget*) {
            ++Intrebari;
            return raspuns;
        };
        // The tests tell a closed window from an open one by its visibility, so it has to be
        // visible first.
        f->show();
        return f;
    }

    DosarTemporar Dosar;
    TListaFisiereDeTransferat Lista;
    int Intrebari = 0;
    std::shared_ptr<DialogScriptat> D = std::make_shared<DialogScriptat>();
    TServicii Servicii;
};

TEST_F(CopiazaFisiere, ListsTheDestinationNamesAndDisablesTheButtonsThatDoNothing) {
    AdaugaLoturi();
    auto f = Fereastra(QString());
    EXPECT_EQ(f->windowTitle(), QString::fromUtf8("Transferă fişiere"));
    ASSERT_EQ(f->Lista()->count(), 2);
    EXPECT_EQ(f->Lista()->item(0)->text(), "LOT1234.DBF");
    EXPECT_EQ(f->Lista()->item(1)->text(), "LOT1234.CDX");

    // Expected text and state of each button. Only e-mail and help are disabled here.
    const std::tuple<QPushButton*, const char*, bool> butoane[] = {
        {f->ButonDischeta(), "Copiază pe dischetă", true},
        {f->ButonStick(), "Copiază pe stick USB", true},
        {f->ButonCD(), "Copiază pe CD", true},
        {f->ButonEMail(), "Trimite prin eMail", false},
        {f->ButonAjutor(), "Ajutor", false}};
    for (const auto& [buton, text, activ] : butoane) {
        EXPECT_EQ(buton->text(), QString::fromUtf8(text));
        // The text is added to the failure message because the loop would otherwise not tell which
        // button was wrong.
        EXPECT_EQ(buton->isEnabled(), activ) << text;
    }
    EXPECT_EQ(f->ButonFolder()->text(), QString::fromUtf8("Salvează într-un folder"));
    EXPECT_TRUE(f->ButonFolder()->isEnabled());
    EXPECT_TRUE(f->ButonExit()->isEnabled());

    f->ButonExit()->click();
    EXPECT_FALSE(f->isVisible());
    // Leaving through Exit gives the same result as a finished save, so result() alone does not
    // tell a caller whether files were copied.
    EXPECT_EQ(f->result(), QDialog::Accepted);
    EXPECT_TRUE(D->Mesaje.empty());
}

TEST_F(CopiazaFisiere, FolderSaveCopiesEveryFileReplacingOldOnesAndSaysWhereTheyWent) {
    AdaugaLoturi();
    // The same source goes out a second time, under a name with subfolders that do not exist yet.
    // The save has to take the backslashes as separators and create arhiva and 2017.
    Lista.QA((Sursa() / "LOT1234.DBF").string(), "arhiva\\2017\\LOT1234.DBF", "", "");
    // The old content is longer than the new one on purpose: writing over it without truncating
    // would leave its tail after "tabel nou".
    ScrieTot(Tinta() / "LOT1234.DBF", "tabel vechi, mai lung decat cel nou");
    auto f = Fereastra(QString::fromStdString(Tinta().string()));

    f->ButonFolder()->click();
    EXPECT_EQ(Intrebari, 1);
    ASSERT_EQ(D->Mesaje.size(), 1u);
    EXPECT_EQ(D->Mesaje[0].Tip, TTipMesaj::Informatie);
    // The message shows the destination names as they stand in the list, backslashes included, and
    // counts list entries, so the source used twice counts twice.
    EXPECT_EQ(D->Mesaje[0].Text, "Am salvat 3 fisiere (LOT1234.DBF, LOT1234.CDX, "
                                 "arhiva\\2017\\LOT1234.DBF) in dosarul " +
                                     Tinta().string());
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(f->result(), QDialog::Accepted);
    EXPECT_EQ(CitesteTot(Tinta() / "LOT1234.DBF"), "tabel nou");
    EXPECT_EQ(CitesteTot(Tinta() / "LOT1234.CDX"), "index nou");
    EXPECT_EQ(CitesteTot(Tinta() / "arhiva" / "2017" / "LOT1234.DBF"), "tabel nou");
}

TEST_F(CopiazaFisiere, CancelInTheFolderChooserDoesNothing) {
    AdaugaLoturi();
    auto f = Fereastra(QString());
    f->ButonFolder()->click();
    // Shows that the chooser was really asked, so the lack of any effect comes from its empty
    // answer and not from a dead button.
    EXPECT_EQ(Intrebari, 1);
    EXPECT_TRUE(f->isVisible());
    EXPECT_TRUE(D->Mesaje.empty());
    EXPECT_TRUE(fs::is_empty(Tinta()));
}

// A failed save shows its message once and leaves the window open for another try.
TEST_F(CopiazaFisiere, FailedSavesAreShownAndKeepTheWindowOpen) {
    struct Caz {
        const char* Nume;
        std::vector<std::pair<std::string, std::string>> Fisiere; // local file, destination
        std::string Mesaj;
        std::vector<std::string> Copiate; // files of the chosen folder afterwards
    };
    const std::string dbf = (Sursa() / "LOT1234.DBF").string();
    // This file is never created, which makes it the missing source.
    const std::string lipsa = (Sursa() / "LOT9999.DBF").string();
    // An absolute path outside the chosen folder. It names the same file that "..\\evadat.DBF"
    // would reach from Tinta().
    const std::string afara = (Dosar.Cale() / "evadat.DBF").string();
    const Caz cazuri[] = {
        // Checked before anything is copied: not even the first, harmless name is copied.
        {"leaves the folder",
         {{dbf, "LOT1234.DBF"}, {dbf, "..\\evadat.DBF"}},
         "Numele de destinatie \"..\\evadat.DBF\" nu se afla in directorul ales; nu am copiat "
         "nimic",
         {}},
        {"absolute name",
         {{dbf, afara}},
         "Numele de destinatie \"" + afara + "\" nu se afla in directorul ales; nu am copiat nimic",
         {}},
        // Every source is read before anything is written: a missing one copies nothing.
        {"missing local file",
         {{dbf, "LOT1234.DBF"}, {lipsa, "LOT9999.DBF"}, {dbf, "ALTUL.DBF"}},
         "Nu pot deschide " + lipsa,
         {}},
    };
    for (const Caz& c : cazuri) {
        SCOPED_TRACE(c.Nume);
        // The cases share one fixture, so folder, messages and list are reset for each. A file
        // left by one case would otherwise be counted against the next.
        fs::remove_all(Tinta());
        fs::create_directories(Tinta());
        D->Mesaje.clear();
        Lista.Clear();
        for (const auto& [local, destinatie] : c.Fisiere) {
            Lista.QA(local, destinatie, "", "");
        }
        auto f = Fereastra(QString::fromStdString(Tinta().string()));
        f->ButonFolder()->click();

        ASSERT_EQ(D->Mesaje.size(), 1u);
        EXPECT_EQ(D->Mesaje[0].Tip, TTipMesaj::Eroare);
        EXPECT_EQ(D->Mesaje[0].Text, c.Mesaj);
        EXPECT_TRUE(f->isVisible());
        // directory_iterator gives no fixed order. That does not matter while the expected lists
        // are empty, but a case that expects several names would need sorting first.
        std::vector<std::string> copiate;
        for (const auto& e : fs::directory_iterator(Tinta())) {
            copiate.push_back(e.path().filename().string());
        }
        EXPECT_EQ(copiate, c.Copiate);
    }
    // Covers both escaping names after the loop, since the check inside it looks only into the
    // chosen folder.
    EXPECT_FALSE(fs::exists(Dosar.Cale() / "evadat.DBF"));
}

TEST(PozitieFereastra, CentredInTheWorkAreaButNeverLeftOfOrAboveIt) {
    struct Caz {
        QSize Fereastra;
        QRect Zona;
        QPoint Asteptat;
    };
    // The position is the area's corner plus half the free space, held at that corner when the
    // window is larger. The first case gives (1920 - 400) / 2 = 760 and (1040 - 300) / 2 = 370;
    // the second adds the area's own origin, 1920 + 440 = 2360 and 40 + 342 = 382. A width of 2000
    // in 1920 would give -40 and is held at 0.
    const Caz cazuri[] = {
        {{400, 300}, {0, 0, 1920, 1040}, {760, 370}},
        {{400, 300}, {1920, 40, 1280, 984}, {2360, 382}}, // second monitor, task bar above
        {{2000, 300}, {0, 0, 1920, 1040}, {0, 370}},      // wider than the area
        {{400, 1200}, {100, 50, 1024, 718}, {412, 50}},   // taller than the area
    };
    for (const Caz& c : cazuri) {
        EXPECT_EQ(PozitieCentrata(c.Fereastra, c.Zona), c.Asteptat)
            << c.Zona.x() << "," << c.Zona.y();
    }
}

} // namespace
