#include "gui/ecran/AsteptatiPutin.h"
#include "platform/Servicii.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace dds {
namespace {

TEST(AsteptatiPutinTest, ShowsTheMessageDisablesTheOtherWindowsAndRestoresThem) {
    QWidget principala;
    principala.show();
    QWidget dezactivata;
    dezactivata.setEnabled(false);
    TAsteptatiPutin f;

    QElapsedTimer ceas;
    ceas.start();
    f.Arata("Salvez documentul");
    EXPECT_GE(ceas.elapsed(), 450); // five ticks of 100 ms, even without a display
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.LinieMesaj()->text(), "Salvez documentul");
    EXPECT_EQ(f.LinieProgres()->text(), "[ progres ]");
    EXPECT_FALSE(principala.isEnabled());
    EXPECT_TRUE(f.isEnabled());
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    EXPECT_TRUE(f.ButonRenunt()->isHidden());

    f.Info("pasul 2");
    EXPECT_EQ(f.LinieProgres()->text(), "pasul 2");

    f.Ascunde();
    EXPECT_FALSE(f.isVisible());
    EXPECT_TRUE(principala.isEnabled());
    EXPECT_FALSE(dezactivata.isEnabled()); // it was disabled before: it stays so
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    f.Ascunde(); // harmless twice
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// An operation inside another (the archive's saves inside a removal) writes its title in the
// window shown and leaves it shown until the outer one ends.
TEST(AsteptatiPutinTest, AnOperationInsideAnotherKeepsTheWindowAndDoesNotWaitAgain) {
    TAsteptatiPutin f;
    IProgres& progres = f;
    progres.Incepe("Sterg datele");
    ASSERT_TRUE(f.isVisible());
    progres.Incepe("Salvez datele");
    EXPECT_EQ(f.LinieMesaj()->text(), "Salvez datele");
    progres.Mesaj("Prima salvare");
    progres.Termina();
    EXPECT_TRUE(f.isVisible());
    progres.Termina();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // Shown again afterwards, it waits to be drawn as the first time.
    QElapsedTimer ceas;
    ceas.start();
    progres.Incepe("Salvez datele");
    EXPECT_GE(ceas.elapsed(), 450);
    progres.Termina();
    EXPECT_FALSE(f.isVisible());
}

TEST(AsteptatiPutinTest, RenuntButton) {
    TAsteptatiPutin f;
    f.TicuriArata = 0;
    f.Arata("x");
    EXPECT_FALSE(f.AmRenuntat());
    f.AfiseazaRenunt();
    EXPECT_FALSE(f.ButonRenunt()->isHidden());
    EXPECT_FALSE(f.AmRenuntat());
    f.ButonRenunt()->click();
    EXPECT_TRUE(f.AmRenuntat());
    // A new display hides the button, leaving it as it was: nothing is asked to stop.
    f.Arata("y");
    EXPECT_FALSE(f.AmRenuntat());
    EXPECT_FALSE(f.ButonRenunt()->isEnabled());
    f.AfiseazaRenunt();
    EXPECT_FALSE(f.AmRenuntat());
    f.Ascunde();
}

TEST(AsteptatiPutinTest, IsTheProgressDisplayOfTheServicesItIsPutInto) {
    TServicii servicii;
    TAsteptatiPutin& f = FolosesteAsteptatiPutin(servicii);
    EXPECT_EQ(&servicii.Progres(), static_cast<IProgres*>(&f));
    f.TicuriArata = 0;
    {
        const ProgresVizibil progres(servicii.Progres(), "Salvez");
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(f.LinieMesaj()->text(), "Salvez");
        servicii.Progres().Mesaj("scriu");
        EXPECT_EQ(f.LinieProgres()->text(), "scriu");
    }
    EXPECT_FALSE(f.isVisible());
}

// Each document's services have a window of their own, which goes with them.
TEST(AsteptatiPutinTest, EachServicesHaveTheirOwnWindowWhichGoesWithThem) {
    auto prime = std::make_unique<TServicii>();
    TServicii alte;
    const QPointer<TAsteptatiPutin> prima = &FolosesteAsteptatiPutin(*prime);
    const QPointer<TAsteptatiPutin> adoua = &FolosesteAsteptatiPutin(alte);
    ASSERT_NE(prima.data(), adoua.data());
    prima->TicuriArata = 0;
    {
        const ProgresVizibil progres(prime->Progres(), "Import din Praxel");
        EXPECT_TRUE(prima->isVisible());
        EXPECT_FALSE(adoua->isVisible());
    }
    prime.reset();
    EXPECT_TRUE(prima.isNull());
    EXPECT_FALSE(adoua.isNull());
    // Put back to the quiet default, the services let their window go.
    alte.PuneProgres(nullptr);
    EXPECT_TRUE(adoua.isNull());
}

} // namespace
} // namespace dds
