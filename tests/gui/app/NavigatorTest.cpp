// The navigator beside the screen with twenty units, driven by the keyboard as a user does: the
// last unit's annex is reached and opened with arrows and Enter, another month is chosen with
// Enter, and the list follows the screen when an annex is opened from the menu; "Sterge unitate"
// then removes the unit shown, and asks which one when the screen shows none.

#include "gui/app/Navigator.h"
#include "FixturaApp.h"
#include "gui/app/StergereUnitati.h"
#include "gui/ecran/EcranDDSDoc.h"
#include "monthly/ConfiguratorLunar.h"

#include <QApplication>
#include <QKeyEvent>

namespace dds::teste {
namespace {

constexpr int kUnitati = 20;

class NavigatorTest : public FixturaApp {
protected:
    void SetUp() override {
        FixturaApp::SetUp();
        Doc().ConfigGeneralitati().LunaCurenta = Luna(3);
        for (int i = 1; i <= kUnitati; ++i) {
            Unitate("Unitatea " + std::to_string(i)).ListaConfig.ByGUID(kConfigCF).Config = {
                "02/51.02.01"};
        }
        InregistreazaStergerea(Porneste());
        AlegeUnitateDeSters() = [this](QWidget*, const std::vector<std::string>& unitati) {
            UnitatiOferite = unitati;
            return UnitateAleasa;
        };
        Fereastra->resize(1100, 800);
        Fereastra->show();
        Proceseaza();
    }
    void TearDown() override {
        AlegeUnitateDeSters() = nullptr;
        FixturaApp::TearDown();
    }

    TNavigator& Nav() { return *Fereastra->Navigator(); }
    void Tasta(Qt::Key tasta) {
        QKeyEvent apasat(QEvent::KeyPress, tasta, Qt::NoModifier);
        QApplication::sendEvent(&Nav(), &apasat);
        QKeyEvent eliberat(QEvent::KeyRelease, tasta, Qt::NoModifier);
        QApplication::sendEvent(&Nav(), &eliberat);
        Proceseaza();
    }
    // Moves down with the arrow key until the current row reads `text`.
    void JosPana(const QString& text) {
        for (int i = 0;
             i < 200 && Nav().currentItem() != nullptr && Nav().currentItem()->text() != text;
             ++i) {
            Tasta(Qt::Key_Down);
        }
        ASSERT_NE(Nav().currentItem(), nullptr);
        ASSERT_EQ(Nav().currentItem()->text(), text);
    }
    TEcranDDSDoc* EcranTabel() const {
        return qobject_cast<TEcranDDSDoc*>(Fereastra->EcranAfisat());
    }
    TUnitate* UnitateaNr(int n) { return &Banca().ListaUnitati[static_cast<std::size_t>(n - 1)]; }

    std::vector<std::string> UnitatiOferite;
    std::optional<std::string> UnitateAleasa;
};

TEST_F(NavigatorTest, TheLastUnitsAnnexesAreReachedAndOpenedWithTheKeyboard) {
    ASSERT_EQ(Nav().count(), kUnitati);
    EXPECT_EQ(Nav().item(kUnitati - 1)->text(), QStringLiteral("Unitatea 20"));
    // Twelve months under every unit; the reporting month holds its source, chapter and
    // paragraph, the paragraph under its chapter.
    TElementNavigator* martie = Nav().Luna(kUnitati - 1, Luna(3));
    ASSERT_NE(martie, nullptr);
    EXPECT_EQ(Nav().item(0)->childCount(), 12);
    ASSERT_EQ(martie->childCount(), 1);
    EXPECT_EQ(martie->child(0)->text(0), QStringLiteral("Buget local"));
    ASSERT_EQ(martie->child(0)->childCount(), 1);
    QTreeWidgetItem* capitol = martie->child(0)->child(0);
    EXPECT_TRUE(capitol->text(0).startsWith(QStringLiteral("51.02")));
    QStringList randuri;
    for (int i = 0; i < capitol->childCount(); ++i) {
        randuri << capitol->child(i)->text(0);
    }
    EXPECT_EQ(randuri.mid(0, 5),
              (QStringList{"Anexa 2", "Anexa 2a", "Anexa 2b", "Anexa 2c", "Anexele 2a, 2b si 2c"}));
    ASSERT_EQ(randuri.size(), 6);
    EXPECT_TRUE(randuri[5].startsWith(QStringLiteral("51.02.01")));

    // From the first unit down to the twentieth, open it, down to its paragraph's annex 2b.
    Nav().setFocus();
    Nav().setCurrentRow(0);
    Proceseaza();
    Tasta(Qt::Key_End);
    EXPECT_EQ(Nav().currentItem()->text(), QStringLiteral("Unitatea 20"));
    EXPECT_EQ(Banca().UnitateImplicita, UnitateaNr(20));
    Tasta(Qt::Key_Right);
    JosPana(QStringLiteral("Martie"));
    JosPana(QStringLiteral("Buget local"));
    Tasta(Qt::Key_Down);
    ASSERT_TRUE(Nav().currentItem()->text().startsWith(QStringLiteral("51.02")));
    Tasta(Qt::Key_Right);
    for (int i = 0; i < 6; ++i) {
        Tasta(Qt::Key_Down);
    }
    ASSERT_TRUE(Nav().currentItem()->text().startsWith(QStringLiteral("51.02.01")));
    Tasta(Qt::Key_Right);
    JosPana(QStringLiteral("Anexa 2b"));
    Tasta(Qt::Key_Return);

    TEcranDDSDoc* ecran = EcranTabel();
    ASSERT_NE(ecran, nullptr);
    EXPECT_EQ(ecran->OwnerUnit, UnitateaNr(20));
    EXPECT_EQ(Banca().UnitateImplicita, UnitateaNr(20));
    // The rebuild after the command keeps the row, and Enter on it again shows the same annex.
    EXPECT_EQ(Nav().currentItem()->text(), QStringLiteral("Anexa 2b"));
    Tasta(Qt::Key_Return);
    ASSERT_NE(EcranTabel(), nullptr);
    EXPECT_EQ(EcranTabel()->OwnerUnit, UnitateaNr(20));
    EXPECT_TRUE(D->Mesaje.empty());
}

TEST_F(NavigatorTest, EnterOnAnotherMonthMakesItTheReportingMonth) {
    Nav().setFocus();
    Nav().setCurrentItem(Nav().Luna(4, Luna(5)));
    Proceseaza();
    Tasta(Qt::Key_Return);
    EXPECT_EQ(Doc().ConfigGeneralitati().LunaCurenta.Numar(), 5);
    // May's rows now hold the annexes (no quarter annexes in May), March's none.
    ASSERT_NE(Nav().Luna(4, Luna(5)), nullptr);
    EXPECT_EQ(Nav().Luna(4, Luna(5))->childCount(), 1);
    EXPECT_EQ(Nav().Luna(4, Luna(3))->childCount(), 0);
    EXPECT_NE(Nav().Anexa(4, "Buget local", "51.02.01", "Anexa 2"), nullptr);
    EXPECT_EQ(Nav().Anexa(4, "Buget local", "51.02.01", "Anexa 2a"), nullptr);
}

TEST_F(NavigatorTest, TheListFollowsTheScreenAndTheShownUnitIsTheOneRemoved) {
    // Unit 3 chosen in the list, then an annex of unit 20 opened from the menu bar.
    Nav().setCurrentRow(2);
    Proceseaza();
    ASSERT_EQ(Banca().UnitateImplicita, UnitateaNr(3));
    QAction* anexa = Actiune({"Unitatea 20", "Trimestru - Buget local", "51.02.01", "Anexa 2a"});
    ASSERT_NE(anexa, nullptr);
    anexa->trigger();
    Proceseaza();
    ASSERT_NE(EcranTabel(), nullptr);
    EXPECT_EQ(EcranTabel()->OwnerUnit, UnitateaNr(20));
    EXPECT_EQ(Banca().UnitateImplicita, UnitateaNr(20));
    EXPECT_EQ(Nav().UnitateCurenta(), kUnitati - 1);
    EXPECT_EQ(Nav().currentItem(),
              Nav().Anexa(kUnitati - 1, "Buget local", "51.02.01", "Anexa 2a"));

    // "Sterge unitate" names unit 20, the one on screen; "Nu" keeps it.
    D->Raspunsuri = {TRaspuns::Nu};
    Actiune({"Configurare", "Sterge unitate"})->trigger();
    Proceseaza();
    ASSERT_EQ(D->Intrebari.size(), 1u);
    EXPECT_NE(D->Intrebari[0].Text.find("unitatea Unitatea 20 (0019)"), std::string::npos);
    EXPECT_TRUE(UnitatiOferite.empty());

    // The main default screen shows no unit: the user is asked which, and that one goes.
    Fereastra->Executa([&] { Fereastra->SelecteazaLuna(Luna(6)); });
    ASSERT_EQ(Fereastra->UnitateAfisata(), nullptr);
    UnitateAleasa = "0004 - Unitatea 5";
    D->Raspunsuri = {TRaspuns::Da};
    Actiune({"Configurare", "Sterge unitate"})->trigger();
    Proceseaza();
    ASSERT_EQ(UnitatiOferite.size(), static_cast<std::size_t>(kUnitati));
    EXPECT_EQ(UnitatiOferite.front(), "0000 - Unitatea 1");
    ASSERT_EQ(D->Intrebari.size(), 2u);
    EXPECT_NE(D->Intrebari[1].Text.find("unitatea Unitatea 5 (0004)"), std::string::npos);
    ASSERT_EQ(Nav().count(), kUnitati - 1);
    EXPECT_EQ(Nav().item(4)->text(), QStringLiteral("Unitatea 6"));
}

} // namespace
} // namespace dds::teste
