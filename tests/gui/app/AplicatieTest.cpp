// The program entry: one running copy, the splash window, the message boxes and where the main
// window opens.

#include "gui/app/Aplicatie.h"
#include "FixturaApp.h"
#include "gui/app/DialogQt.h"
#include "gui/app/InstantaUnica.h"
#include "gui/app/Plasare.h"
#include "gui/app/Splash.h"
#include "platform/Versiune.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSysInfo>
#include <QTimer>

#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

namespace dds::teste {
namespace {

namespace fs = std::filesystem;

// Runs the whole program entry inside a test. RuleazaProgram takes its services, its lock folder
// and its event loop from Optiuni, so each test can swap one of them before the call and then look
// at the exit code, at Bucle and at the messages collected in D.
class AplicatieTest : public FixturaApp {
protected:
    void SetUp() override {
        FixturaApp::SetUp();
        // With no waiting time the splash doesn't slow down the tests that start the program;
        // those about the splash set their own value.
        setenv("DDS_SPLASH_MS", "0", 1);
        Optiuni.InstaleazaServicii = [this](TServicii& s) {
            PuneServiciileTestului(s);
        };
        // The lock lives in the test's own folder, so a copy of the program already running on the
        // machine cannot make these tests fail.
        Optiuni.DosarBlocare = QString::fromStdString(Dosar.string());
        // Stands in for the event loop: it looks at the window and returns at once. The 7 is told
        // apart from the 0 of a splash-only run and the 1 of a refused start.
        Optiuni.Bucla = [this](TQuorinDDSMain& f) {
            ++Bucle;
            EXPECT_TRUE(f.isVisible());
            EXPECT_EQ(f.windowTitle().toStdString(), "Redezuveri du vizuzude - 2017");
            return 7;
        };
    }
    void TearDown() override {
        // The environment belongs to the whole process, so a value left here would reach the tests
        // that run later.
        unsetenv("DDS_SPLASH_MS");
        FixturaApp::TearDown();
    }
    TOptiuniPornire Optiuni;
    int Bucle = 0;
};

TEST_F(AplicatieTest, OnlyOneCopyHoldsTheLock) {
    const QString dosar = QString::fromStdString(Dosar.string());
    // Held by pointer so that the lock can be released in the middle of the test; the temporaries
    // below release theirs at the end of their own statement.
    auto prima = std::make_unique<TInstantaUnica>(dosar);
    EXPECT_TRUE(prima->Obtinuta());
    EXPECT_FALSE(TInstantaUnica(dosar).Obtinuta());
    prima.reset();
    EXPECT_TRUE(TInstantaUnica(dosar).Obtinuta());
}

TEST_F(AplicatieTest, LockOfAKilledCopyDoesNotKeepTheProgramOut) {
    const fs::path blocare = Dosar / "{415A5710-F7E2-4862-8EB4-C123FBC236E9}.lock";
    const pid_t mort = fork();
    if (mort == 0) {
        // _exit skips the exit handlers and the stdio buffers that the child inherited from the
        // test process, which would otherwise run or be written twice.
        _exit(0);
    }
    ASSERT_GT(mort, 0);
    // Reaping the child is what makes its number stale: until then it stays in the process table
    // as a zombie and would still look alive.
    waitpid(mort, nullptr, 0);
    const std::string gazda = QSysInfo::machineHostName().toStdString();
    // Two leftovers are tried: a lock naming the dead process on this same host, and an empty
    // file, as if the copy had died before writing anything.
    for (const std::string& continut :
         {std::to_string(mort) + "\ndds\n" + gazda + "\n", std::string()}) {
        std::ofstream(blocare, std::ios::binary) << continut;
        // Lives for one round only, so its lock is gone before the next round writes the file
        // again.
        const TInstantaUnica instanta(QString::fromStdString(Dosar.string()));
        EXPECT_TRUE(instanta.Obtinuta()) << continut;
    }
}

TEST_F(AplicatieTest, SecondCopyShowsItsErrorAndEndsBeforeAnyWindow) {
    // Stays alive to the end of the test. The lock works between two holders in one process too,
    // so no second process is needed.
    const TInstantaUnica prima(Optiuni.DosarBlocare);
    ASSERT_TRUE(prima.Obtinuta());
    EXPECT_EQ(RuleazaProgram({}, Optiuni), 1);
    EXPECT_EQ(Bucle, 0);
    ASSERT_EQ(D->Mesaje.size(), 1u);
    EXPECT_EQ(D->Mesaje[0].Text, "Aplicatia Dovevududu rorururu ruleaza deja!\r\nNu este permisa "
                                 "rularea mai multor instante pentru aceasta aplicatie.");
    EXPECT_EQ(D->Mesaje[0].Tip, TTipMesaj::Eroare);
}

TEST_F(AplicatieTest, StartsTheMainWindowAndReleasesTheLockAtTheEnd) {
    EXPECT_EQ(RuleazaProgram({}, Optiuni), 7);
    EXPECT_EQ(Bucle, 1);
    EXPECT_TRUE(D->Mesaje.empty());
    // A second run in the same process can reach the loop only if the first one gave the lock
    // back; otherwise it would return 1.
    EXPECT_EQ(RuleazaProgram({}, Optiuni), 7);
}

// The start and the window speak through the dialog of the program's own document, whatever else
// the process holds: the refused budget mapping, the second copy's error, the window's commands.
TEST_F(AplicatieTest, TheProgramSpeaksThroughItsDocumentsDialog) {
    // The file exists but is empty, which is enough for the start to refuse it with a warning, in
    // both runs below.
    std::ofstream(Dosar / "maparebuget.txt", std::ios::binary) << "";
    const auto propriu = std::make_shared<DialogScriptat>();
    Optiuni.InstaleazaServicii = [&](TServicii& s) {
        // The order matters: the test's services go in first, and the dialog put in after them is
        // the one that stays.
        PuneServiciileTestului(s);
        s.PuneDialog(propriu);
    };
    const std::string refuzat = "Fisierul maparebuget.txt nu este luat in considerare";
    {
        const TInstantaUnica prima(Optiuni.DosarBlocare);
        ASSERT_TRUE(prima.Obtinuta());
        EXPECT_EQ(RuleazaProgram({}, Optiuni), 1);
        // The warning about the mapping precedes the lock error, so the order of the two messages
        // is checked as well. The closing brace then releases the lock for the next run.
        ASSERT_EQ(propriu->Mesaje.size(), 2u);
        EXPECT_EQ(propriu->Mesaje[0].Text.rfind(refuzat, 0), 0u) << propriu->Mesaje[0].Text;
        EXPECT_EQ(propriu->Mesaje[0].Tip, TTipMesaj::Avertisment);
        EXPECT_EQ(propriu->Mesaje[1].Text.rfind("Aplicatia Dovevududu rorururu ruleaza deja!", 0),
                  0u);
        EXPECT_EQ(propriu->Mesaje[1].Tip, TTipMesaj::Eroare);
    }
    propriu->Mesaje.clear();
    Optiuni.Bucla = [&](TQuorinDDSMain& f) {
        // Addresses are compared, so an equal but different dialog would not pass.
        EXPECT_EQ(&f.Document().Servicii().Dialog(), propriu.get());
        QAction* sterge = ActiuneDinMeniu(*f.menuBar(), {"Configurare", "Sterge unitate"});
        // The ASSERT macros return without a value, which a lambda returning int does not allow,
        // hence EXPECT followed by a test for null.
        EXPECT_NE(sterge, nullptr);
        if (sterge != nullptr) {
            sterge->trigger();
        }
        return 7;
    };
    EXPECT_EQ(RuleazaProgram({}, Optiuni), 7);
    ASSERT_EQ(propriu->Mesaje.size(), 2u);
    EXPECT_EQ(propriu->Mesaje[0].Text.rfind(refuzat, 0), 0u);
    EXPECT_EQ(propriu->Mesaje[1].Text, "Nu exista nicio unitate de sters");
    EXPECT_TRUE(D->Mesaje.empty());
}

// Clicks the splash window once it is shown.
void ClicPeSplash() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QLatin1String("splash") && w->isVisible()) {
            QMouseEvent clic(QEvent::MouseButtonPress, QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)),
                             Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
            // sendEvent delivers the click before it returns, so no further turn of the event loop
            // is needed.
            QCoreApplication::sendEvent(w, &clic);
            return;
        }
    }
    // The splash is not up yet: try again in 10 ms. The function keeps rearming itself until it
    // finds the window.
    QTimer::singleShot(10, ClicPeSplash);
}

TEST_F(AplicatieTest, SplashOnlyWaitsForAClickAndEnds) {
    setenv("DDS_SPLASH_MS", "10", 1);
    // The timer is set before the call because RuleazaProgram blocks; it fires from the event loop
    // that runs while the splash waits. At 200 ms the splash's own 10 ms are long over, so the
    // click meets a splash that has nothing else to wait for.
    QTimer::singleShot(200, ClicPeSplash);
    EXPECT_EQ(RuleazaProgram({"splashonly"}, Optiuni), 0);
    EXPECT_EQ(Bucle, 0);
}

TEST_F(AplicatieTest, SplashShowsTheVersionAndHonoursItsDuration) {
    TSplashDDS splash;
    const auto* versiune = splash.findChild<QLabel*>(QStringLiteral("versiune"));
    ASSERT_NE(versiune, nullptr);
    EXPECT_EQ(versiune->text().toStdString(), "Ver: " + VersiuneProgram());
    splash.Asteapta(false, 0);
    EXPECT_FALSE(splash.Inchis());

    setenv("DDS_SPLASH_MS", "250", 1);
    EXPECT_EQ(DurataSplashMs(), 250);
    // Not a number, negative, and a number with a tail: each falls back to 3000, so "12x" is not
    // read as 12. The variable is read at every call, which is why changing it here takes effect.
    for (const char* gresit : {"abc", "-5", "12x"}) {
        setenv("DDS_SPLASH_MS", gresit, 1);
        EXPECT_EQ(DurataSplashMs(), 3000) << gresit;
    }
    unsetenv("DDS_SPLASH_MS");
    EXPECT_EQ(DurataSplashMs(), 3000);
}

TEST(DialogQt, QuestionBoxesHaveTheRomanianButtons) {
    const auto caseta = DialogQt::Caseta("Intrebare?\r\nA doua linie", TTipMesaj::Avertisment,
                                         TButoane::DaNuRenunt);
    EXPECT_EQ(caseta->icon(), QMessageBox::Warning);
    EXPECT_EQ(caseta->text(), QStringLiteral("Intrebare?\nA doua linie"));
    EXPECT_EQ(caseta->button(QMessageBox::Yes)->text(), QStringLiteral("Da"));
    EXPECT_EQ(caseta->button(QMessageBox::No)->text(), QStringLiteral("Nu"));
    EXPECT_EQ(caseta->button(QMessageBox::Cancel)->text(), QStringLiteral("Renunt"));

    const auto daNu = DialogQt::Caseta("?", TTipMesaj::Intrebare, TButoane::DaNu);
    EXPECT_EQ(daNu->icon(), QMessageBox::Question);
    EXPECT_EQ(daNu->button(QMessageBox::Cancel), nullptr);
    // A yes/no question has no Renunt to give back, so Cancel counts as Nu there; only the
    // three-button form tells the two apart.
    EXPECT_EQ(DialogQt::Raspuns(QMessageBox::Cancel, TButoane::DaNu), TRaspuns::Nu);
    EXPECT_EQ(DialogQt::Raspuns(QMessageBox::Cancel, TButoane::DaNuRenunt), TRaspuns::Renunt);
    EXPECT_EQ(DialogQt::Raspuns(QMessageBox::Yes, TButoane::DaNuRenunt), TRaspuns::Da);

    // Without a set of buttons the box is a plain message, with Ok alone.
    const auto mesaj = DialogQt::Caseta("Gata", TTipMesaj::Eroare, std::nullopt);
    EXPECT_EQ(mesaj->icon(), QMessageBox::Critical);
    EXPECT_EQ(mesaj->standardButtons(), QMessageBox::Ok);
    EXPECT_TRUE(mesaj->textInteractionFlags() & Qt::TextSelectableByMouse);
    EXPECT_TRUE(mesaj->detailedText().isEmpty());

    // A long list (an import's skipped lines) stays whole in the details, which can be copied.
    std::string lung =
        "Importul s-a incheiat.\n\nSumele din liniile urmatoare nu au fost importate:";
    for (int i = 1; i <= 40; ++i) {
        lung += "\nlinia " + std::to_string(i) + " (motiv): \"10.01: 1,00\"";
    }
    const auto rezumat = DialogQt::Caseta(lung, TTipMesaj::Avertisment, std::nullopt);
    // The details repeat the whole text, not just the part cut from the box, so one copy takes
    // everything; the box keeps the opening and drops the later lines.
    EXPECT_EQ(rezumat->detailedText(), QString::fromStdString(lung));
    EXPECT_TRUE(rezumat->text().startsWith(QStringLiteral("Importul s-a incheiat.\n\n")));
    EXPECT_FALSE(rezumat->text().contains(QStringLiteral("linia 40")));
}

// When a message box closes the keyboard is back in the window it came from, even when the
// system left another window active meanwhile.
TEST(DialogQt, TheKeyboardComesBackToTheWindowAfterAMessage) {
    QWidget fereastra;
    auto* camp = new QLineEdit(&fereastra);
    fereastra.show();
    fereastra.activateWindow();
    camp->setFocus();
    // Activation and focus arrive as events; without this turn the check below could run before
    // they are handled.
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), camp);
    QWidget alta;
    alta.show();
    DialogQt dialog;
    // The two rounds cover both ways of opening a box, the message and the question.
    for (int i = 0; i < 2; ++i) {
        // Queued before the box opens, because Arata and Intreaba block until it closes; the
        // lambda then runs inside the box's own event loop. It activates the other window first,
        // so that focus has a wrong place to stay.
        QTimer::singleShot(0, [&] {
            alta.activateWindow();
            if (QWidget* caseta = QApplication::activeModalWidget()) {
                caseta->close();
            }
        });
        if (i == 0) {
            dialog.Arata("Valoarea nu este un numar valid", TTipMesaj::Eroare);
        } else {
            dialog.Intreaba("Continuati?", TButoane::DaNu, TTipMesaj::Intrebare);
        }
        QApplication::processEvents();
        EXPECT_EQ(QApplication::activeWindow(), &fereastra) << i;
        EXPECT_EQ(QApplication::focusWidget(), camp) << i;
    }
}

TEST(Plasare, LargeMonitorsKeepTheDesignedSizeOthersAreMaximised) {
    const QSize proiectat(1100, 800);
    struct Caz {
        QRect Monitor, ZonaLucru;
        QRect Geometrie;
        bool Maximizat;
    };
    // Kept sizes are centred in the work area, not the monitor: (1920 - 1100) / 2 = 410 and (1160
    // - 800) / 2 = 180; on the second monitor 1920 + (2560 - 1100) / 2 = 2650. Maximised ones get
    // the work area less 15 on each side, 1920 - 30 = 1890 by 1040 - 30 = 1010. The portrait case
    // is maximised although 1100 x 800 would fit in it.
    const Caz cazuri[] = {
        {{0, 0, 1920, 1200}, {0, 0, 1920, 1160}, {410, 180, 1100, 800}, false},
        {{1920, 0, 2560, 1440}, {1920, 0, 2560, 1400}, {2650, 300, 1100, 800}, false},
        {{0, 0, 1920, 1080}, {0, 0, 1920, 1040}, {15, 15, 1890, 1010}, true},
        {{0, 0, 1200, 1920}, {0, 0, 1200, 1880}, {15, 15, 1170, 1850}, true},
    };
    for (const Caz& c : cazuri) {
        const TPlasare p = CalculeazaPlasare(c.Monitor, c.ZonaLucru, proiectat);
        EXPECT_EQ(p.Geometrie, c.Geometrie) << c.Monitor.width() << "x" << c.Monitor.height();
        EXPECT_EQ(p.Maximizat, c.Maximizat);
    }
}

} // namespace
} // namespace dds::teste
