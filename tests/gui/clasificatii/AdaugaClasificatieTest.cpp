// "Adauga paragraf" through the dialog "Adauga clasificatie functionala", with the classification
// library the build puts beside the test program.

#include "DialogScriptat.h"
#include "classifications/BibliotecaClasificatii.h"
#include "classifications/ExporturiBiblioteca.h"
#include "classifications/SincronizareClasificatii.h"
#include "engine/BancaDeDate.h"
#include "engine/OperatiiUnitate.h"
#include "gui/clasificatii/AdaugaClasificatieFunctionala.h"
#include "gui/clasificatii/ComenziClasificatii.h"
#include "monthly/ConfiguratorLunar.h"
#include "monthly/Document.h"
#include "monthly/LiniiTabelLunar.h"
#include "qtplatform/SetariClasificatiiQt.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QTreeWidget>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

using namespace dds;
using ::testing::ElementsAre;
namespace fs = std::filesystem;

namespace {

// The folder of the running test program, taken from the /proc link, so that it does not depend on
// the working directory. The build puts the classification library there.
fs::path DosarTeste() {
    return fs::read_symlink("/proc/self/exe").parent_path();
}

// A document with one unit, set as the default one, because the command adds the paragraph to
// UnitateImplicita. The library is looked for in the folder named by DDS_PROGRAM_DIR, which some
// tests turn to an empty folder after SetUp.
class AdaugaClasificatie : public teste::CuDialog {
protected:
    void SetUp() override {
        teste::CuDialog::SetUp();
        // A failed ASSERT in SetUp makes the test body be skipped, so a missing library is
        // reported once, here, and not as a series of odd failures later.
        ASSERT_TRUE(fs::exists(DosarTeste() / kFisierBibliotecaClasificatii))
            << "the classification library is built with the tests (target Clasificatii)";
        // The last argument replaces a value inherited from the shell, which could lead to another
        // library.
        setenv("DDS_PROGRAM_DIR", DosarTeste().c_str(), 1);
        Doc.Servicii().PuneDialog(D);
        TBancaDeDate& banca = Doc.Banca();
        Unitate = &AdaugaUnitate(banca, {"Scoala 1", "", "", "", "", "", "", ""});
        banca.UnitateImplicita = Unitate;
    }
    void TearDown() override {
        // The environment belongs to the whole process: without this, the folder set here or by a
        // test would be seen by the tests that run next.
        unsetenv("DDS_PROGRAM_DIR");
        teste::CuDialog::TearDown();
    }

    const std::vector<std::string>& Iteme() const {
        return Unitate->ListaConfig.ByGUID(kConfigCF).Config;
    }

    TDocument Doc;
    // Points into the document's own list of units, so it is valid only as long as Doc and that
    // unit exist.
    TUnitate* Unitate = nullptr;
};

// The rows of a list widget, as shown.
std::vector<std::string> Randuri(const QListWidget& l) {
    std::vector<std::string> r;
    for (int i = 0; i < l.count(); ++i) {
        r.push_back(l.item(i)->text().toStdString());
    }
    return r;
}

// The classification lines shown (not hidden by the filter).
std::vector<std::string> Vizibile(const QTreeWidget& t) {
    // Filtered lines stay in the tree and are only hidden, so counting the items would not show
    // what the filter does.
    std::vector<std::string> r;
    for (int i = 0; i < t.topLevelItemCount(); ++i) {
        if (!t.topLevelItem(i)->isHidden()) {
            r.push_back(t.topLevelItem(i)->text(0).toStdString());
        }
    }
    return r;
}

QTreeWidgetItem* Linie(const QTreeWidget& t, const std::string& simbol) {
    for (int i = 0; i < t.topLevelItemCount(); ++i) {
        if (t.topLevelItem(i)->text(0).startsWith(QString::fromStdString(simbol + ": "))) {
            return t.topLevelItem(i);
        }
    }
    return nullptr;
}

// Chooses the source and the classification as the user clicks them, then "Ok".
TArataAdaugaClasificatie Alege(std::string sursa, std::string clasificatie) {
    // Takes the place of the user in front of the dialog and returns true only if it was accepted.
    // The strings are captured by value because the function runs after Alege has returned.
    return [sursa, clasificatie](TAdaugaClasificatieFunctionala& d) {
        const auto gasite =
            d.Surse()->findItems(QString::fromStdString(sursa + ": "), Qt::MatchStartsWith);
        EXPECT_EQ(gasite.size(), 1);
        // The expectation above does not stop the function, so without this return gasite[0] would
        // be read from an empty list.
        if (gasite.empty()) {
            return false;
        }
        // The source has to be chosen first, since the tree of classifications is empty until
        // then.
        d.Surse()->setCurrentItem(gasite[0]);
        QTreeWidgetItem* linie = Linie(*d.Clasificatii(), clasificatie);
        EXPECT_NE(linie, nullptr) << clasificatie;
        // If the line was not found this clears the selection; "Ok" then does nothing, the result
        // stays Rejected and the function returns false.
        d.Clasificatii()->setCurrentItem(linie);
        d.ButonOk()->click();
        return d.result() == QDialog::Accepted;
    };
}

TEST_F(AdaugaClasificatie, ChoosingAParagraphAddsItWithItsTablesAndMenuEntries) {
    AdaugaParagrafDinCatalog(Doc, nullptr, Alege("02", "51.02.01.03"));
    EXPECT_THAT(Iteme(), ElementsAre("02/51.02.01.03"));
    ASSERT_EQ(D->Mesaje.size(), 1u);
    EXPECT_EQ(D->Mesaje[0].Text, "Am adaugat clasificatia functionala specificata");

    Doc.Banca().PrepTab();
    for (const char* id : {"L/0251020103/01", "L/0251020103/12", "T/0251020103/1", "T/0251020103/4",
                           "A/0251020103", "L/025102/03", "A/025102"}) {
        EXPECT_NE(Unitate->ListaTabele.TabCuId(id), nullptr) << id;
    }
    EXPECT_EQ(Unitate->ListaTabele.Count(), 34u); // the paragraph's 17 and its chapter's 17
    std::vector<std::string> meniu;
    // The filter "/51.02" keeps the entries of the chapter and of its paragraphs alike.
    Doc.Lunar().GenereazaMeniu(Doc.Banca(), Luna(3), [&](const TIntrareMeniu& intrare) {
        if (intrare.Cale.find("/51.02") != std::string::npos) {
            meniu.push_back(intrare.Cale);
        }
    });
    const std::string buget = "Scoala 1/Martie - " + DenumireTipBuget("02");
    // A superset is enough, as the menu may hold other entries under the same chapter.
    EXPECT_THAT(meniu, ::testing::IsSupersetOf({buget + "/51.02", buget + "/51.02.01.03"}));

    // The same choice again, a budget 10 paragraph next.
    AdaugaParagrafDinCatalog(Doc, nullptr, Alege("02", "51.02.01.03"));
    AdaugaParagrafDinCatalog(Doc, nullptr, Alege("10", "65.10.04.02"));
    EXPECT_THAT(Iteme(), ElementsAre("02/51.02.01.03", "10/65.10.04.02"));
    // One message for each of the three calls: the repeated choice is answered too, though it
    // leaves the list of paragraphs as it was.
    EXPECT_EQ(D->Mesaje.size(), 3u);
}

TEST_F(AdaugaClasificatie, TheDialogListsTheSourcesAndTheLeavesOfTheChosenOne) {
    const TClasificatiiBuget catalog(Doc.Clasificatii(), *D);
    TAdaugaClasificatieFunctionala d(catalog, Doc.Clasificatii().Descriere());
    EXPECT_EQ(d.windowTitle().toStdString(), "Adauga clasificatie functionala");
    EXPECT_EQ(d.Clasificatii()->headerItem()->text(0).toStdString(), "Simbol si denumire");
    EXPECT_THAT(Randuri(*d.Surse()),
                ElementsAre("02: Buget local", "10: Buget de venituri proprii+subventii"));
    // Nothing is listed before a source is chosen.
    EXPECT_EQ(d.Clasificatii()->topLevelItemCount(), 0);

    d.Surse()->setCurrentRow(0);
    const std::vector<std::string> toate = Vizibile(*d.Clasificatii());
    ASSERT_EQ(toate.size(), 95u);
    EXPECT_EQ(toate[0], "51.02.01.03: Autoritati executive");
    EXPECT_EQ(Linie(*d.Clasificatii(), "51.02"), nullptr); // a chapter with subchapters

    // The filter looks in the name without regard to capitals: "politie" finds "Politie locala".
    d.Filtru()->setText("politie");
    EXPECT_THAT(Vizibile(*d.Clasificatii()), ElementsAre("61.02.03.04: Politie locala"));
    d.Filtru()->setText("650203");
    EXPECT_THAT(Vizibile(*d.Clasificatii()),
                ElementsAre("65.02.03.01: Învatamânt prescolar", "65.02.03.02: Învatamânt primar"));

    // "Ok" without a selected line does nothing; "Renunt" closes without a choice.
    d.Clasificatii()->setCurrentItem(nullptr);
    d.Clasificatii()->clearSelection();
    // open() returns at once, while exec() would wait for the user and the clicks below would
    // never be reached.
    d.open();
    d.ButonOk()->click();
    EXPECT_TRUE(d.isVisible());
    EXPECT_FALSE(d.Alegere());
    d.ButonRenunt()->click();
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.result(), QDialog::Rejected);
    EXPECT_FALSE(d.Alegere());
}

TEST_F(AdaugaClasificatie, RenuntAddsNothing) {
    // A source is chosen before "Renunt", so the test covers a choice given up halfway, not just
    // an untouched dialog.
    AdaugaParagrafDinCatalog(Doc, nullptr, [](TAdaugaClasificatieFunctionala& d) {
        d.Surse()->setCurrentRow(0);
        d.ButonRenunt()->click();
        return d.result() == QDialog::Accepted;
    });
    EXPECT_TRUE(Iteme().empty());
    EXPECT_TRUE(D->Mesaje.empty());
}

TEST_F(AdaugaClasificatie, WithoutTheLibraryTheRegisteredCommandShowsThePlacesAndChangesNothing) {
    // The process number keeps test programs that run at the same time out of each other's folder.
    const fs::path gol =
        fs::temp_directory_path() / ("dds_fara_biblioteca_" + std::to_string(getpid()));
    fs::create_directories(gol);
    // Changing the folder after SetUp still has an effect, because the document looks for the
    // library when the command needs it and not when it is created.
    setenv("DDS_PROGRAM_DIR", gol.c_str(), 1);
    InregistreazaComenziClasificatii(Doc, nullptr);
    // Goes through the command registered on the configurator, the way the menu does, and not
    // through AdaugaParagrafDinCatalog as the other tests do.
    Doc.Lunar().Comenzi.AdaugaParagraf(Doc.Lunar());
    fs::remove_all(gol);
    EXPECT_TRUE(Iteme().empty());
    ASSERT_EQ(D->Mesaje.size(), 1u);
    // The whole text is compared, so the empty program folder must be the only place listed.
    EXPECT_EQ(D->Mesaje[0].Text, "Nu gasesc fisierul DLL cu configuratiile!\r\nAm cautat in "
                                 "urmatoarele locatii:\r\n" +
                                     (gol / kFisierBibliotecaClasificatii).string());
    EXPECT_EQ(D->Mesaje[0].Tip, TTipMesaj::Eroare);
}

TEST_F(AdaugaClasificatie, EachDocumentKeepsItsOwnProviderAndSpeaksThroughItsOwnDialog) {
    // The first document loads the library from the program folder; the folder then loses it.
    AdaugaParagrafDinCatalog(Doc, nullptr, Alege("02", "51.02.01.03"));
    const fs::path gol =
        fs::temp_directory_path() / ("dds_alt_document_" + std::to_string(getpid()));
    fs::create_directories(gol);
    // From here on a new search finds no library, so what still works for Doc can only come from
    // what it loaded before.
    setenv("DDS_PROGRAM_DIR", gol.c_str(), 1);

    TDocument alt;
    auto dialogAlt = std::make_shared<teste::DialogScriptat>();
    alt.Servicii().PuneDialog(dialogAlt);
    TUnitate& altaUnitate = AdaugaUnitate(alt.Banca(), {"Scoala 2", "", "", "", "", "", "", ""});
    alt.Banca().UnitateImplicita = &altaUnitate;
    AdaugaParagrafDinCatalog(alt, nullptr, Alege("02", "51.02.01.03"));
    // The first still has the provider it loaded.
    AdaugaParagrafDinCatalog(Doc, nullptr, Alege("10", "65.10.04.02"));
    fs::remove_all(gol);

    EXPECT_TRUE(altaUnitate.ListaConfig.ByGUID(kConfigCF).Config.empty());
    ASSERT_EQ(dialogAlt->Mesaje.size(), 1u);
    // rfind from position 0 tests the beginning of the text; the list of places that follows is
    // left out of the comparison.
    EXPECT_EQ(dialogAlt->Mesaje[0].Text.rfind("Nu gasesc fisierul DLL cu configuratiile!", 0), 0u);
    // The path stays empty in a document that found no library.
    EXPECT_EQ(alt.Clasificatii().Cale(), fs::path());
    EXPECT_THAT(Iteme(), ElementsAre("02/51.02.01.03", "10/65.10.04.02"));
    // Two messages, both from Doc's own additions: the failure of the other document went to
    // dialogAlt alone.
    ASSERT_EQ(D->Mesaje.size(), 2u);
    EXPECT_EQ(D->Mesaje[1].Text, "Am adaugat clasificatia functionala specificata");
    EXPECT_EQ(Doc.Clasificatii().Cale(), DosarTeste() / kFisierBibliotecaClasificatii);
}

TEST_F(AdaugaClasificatie, ACopyRegisteredInTheUsersSettingsIsFound) {
    const fs::path dosar =
        fs::temp_directory_path() / ("dds_inregistrat_" + std::to_string(getpid()));
    fs::create_directories(dosar);
    fs::copy_file(DosarTeste() / kFisierBibliotecaClasificatii,
                  dosar / kFisierBibliotecaClasificatii, fs::copy_options::overwrite_existing);
    QtSettingsStoreCuSubChei utilizator(DomeniuSetari::Utilizator);
    // The folder is registered through the key's name, one subkey for each part of the path:
    // /tmp/dds_inregistrat_42 adds \tmp\dds_inregistrat_42 to the base key. relative_path() drops
    // the leading slash, which would otherwise become a part of its own.
    std::string cheie = kCheieBibliotecaClasificatii;
    for (const auto& parte : dosar.relative_path()) {
        cheie += "\\" + parte.string();
    }
    utilizator.ScrieText(cheie, kValoareBibliotecaClasificatii, "");
    // The program folder comes first and the registered one after it. /nicaieri is listed although
    // the library is not there, so these are places to try, not files already found.
    const auto candidati = CandidatiBiblioteca(fs::path("/nicaieri"), nullptr, &utilizator);
    EXPECT_THAT(candidati, ElementsAre(fs::path("/nicaieri") / kFisierBibliotecaClasificatii,
                                       dosar / kFisierBibliotecaClasificatii));
    fs::remove_all(dosar);
}

} // namespace
