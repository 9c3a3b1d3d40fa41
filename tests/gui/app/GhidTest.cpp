// The user guide as the user opens it: F1 in the main window and "Ajutor" > "Ghid de utilizare"
// show the guide built into the program folder, the second time the same window; a program
// folder without the guide says where it looked.

#include "FixturaApp.h"
#include "gui/dialoguri/GhidUtilizare.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTextBrowser>

namespace dds::teste {
namespace {

namespace fs = std::filesystem;

class GhidTest : public FixturaApp {
protected:
    void F1() {
        QKeyEvent apasat(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
        QApplication::sendEvent(
            Fereastra->focusWidget() ? Fereastra->focusWidget() : Fereastra.get(), &apasat);
        Proceseaza();
    }
    QList<TGhidUtilizare*> Ghiduri() const {
        return Fereastra->findChildren<TGhidUtilizare*>(QString(), Qt::FindDirectChildrenOnly);
    }
};

TEST_F(GhidTest, F1AndTheHelpMenuOpenTheGuideOfTheProgramFolder) {
    // The guide as the build made it, in this test's program folder.
    fs::copy(DDS_GHID, Dosar / "ghid", fs::copy_options::recursive);
    Porneste();
    Fereastra->show();
    Fereastra->activateWindow();
    Fereastra->Navigator()->setFocus();
    Proceseaza();

    F1();
    ASSERT_EQ(Ghiduri().size(), 1);
    TGhidUtilizare* ghid = Ghiduri().front();
    EXPECT_TRUE(ghid->isVisible());
    EXPECT_FALSE(ghid->isModal());
    EXPECT_EQ(ghid->windowTitle(), QStringLiteral("Ghid de utilizare"));
    const QString text = ghid->Text()->toPlainText();
    for (const char* pas :
         {"Alegeti luna", "Importati datele din Praxel", "Completati sumele", "Verifica raportul",
          "Tipariti", "Export in LOT.DBF", "Copiile arhivei", "Recuperarea"}) {
        EXPECT_TRUE(text.contains(QString::fromUtf8(pas))) << pas;
    }
    EXPECT_EQ(ghid->Text()->source(),
              QUrl::fromLocalFile(QString::fromStdString((Dosar / "ghid" / "Ghid.html").string())));

    // Closed, then opened from the menu; asked again while open: still one window.
    ghid->close();
    Proceseaza();
    Actiune({"Ajutor", "Ghid de utilizare"})->trigger();
    Proceseaza();
    Actiune({"Ajutor", "Ghid de utilizare"})->trigger();
    F1();
    ASSERT_EQ(Ghiduri().size(), 1);
    EXPECT_TRUE(Ghiduri().front()->isVisible());
    EXPECT_TRUE(D->Mesaje.empty());
}

TEST_F(GhidTest, WithoutTheGuideSaysWhereItLooked) {
    Porneste();
    Fereastra->show();
    Proceseaza();
    F1();
    EXPECT_TRUE(Ghiduri().empty());
    ASSERT_EQ(D->Mesaje.size(), 1u);
    EXPECT_EQ(D->Mesaje[0].Text, "Nu gasesc ghidul de utilizare. L-am cautat aici:\n" +
                                     (Dosar / "ghid" / "Ghid.html").string());
}

} // namespace
} // namespace dds::teste
