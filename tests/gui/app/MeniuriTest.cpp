// Every entry of the menu bar, the static ones and those the configurator generates, clicked twice
// in a row the way a user clicks it: through its open menu, with every message box running its own
// event loop as the real ones do (the deferred rebuild of the menus runs inside it), every question
// answered "Renunt" or "Nu" and every window the entry opens closed at once.

#include "FixturaApp.h"
#include "gui/app/Aplicatie.h"

#include <algorithm>
#include <utility>

#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>

namespace dds::teste {
namespace {

// Answers like a user who declines everything, and lets the events waiting meanwhile run while
// the box would be open.
class DialogCuBucla : public IDialog {
public:
    TRaspuns Intreaba(const std::string& text, TButoane butoane, TTipMesaj) override {
        Texte.push_back(text);
        Bucla();
        return butoane == TButoane::DaNuRenunt ? TRaspuns::Renunt : TRaspuns::Nu;
    }
    void Arata(const std::string& text, TTipMesaj) override {
        Texte.push_back(text);
        Bucla();
    }
    std::vector<std::string> Texte;
    int Deschise = 0; // boxes open now

private:
    void Bucla() {
        ++Deschise;
        QEventLoop bucla;
        QTimer::singleShot(0, &bucla, &QEventLoop::quit);
        bucla.exec();
        --Deschise;
    }
};

// Every entry that runs a command, as its path of captions, in menu order.
void Frunze(const QList<QAction*>& actiuni, QStringList cale, std::vector<QStringList>& frunze) {
    for (QAction* a : actiuni) {
        if (a->isSeparator() || !a->isVisible()) {
            continue;
        }
        QStringList aici = cale;
        aici << CaptieFaraAccelerator(a->text());
        if (a->menu() != nullptr) {
            Frunze(a->menu()->actions(), aici, frunze);
        } else if (a->isEnabled()) {
            frunze.push_back(aici);
        }
    }
}

// Clicks every entry twice in a row as the keyboard does (its menu open, the entry current,
// Enter pressed), each key press delivered by the event loop like the user's. The entry is looked
// up again before each click: the click before may have rebuilt the menus. A click waits until
// the one before has ended (its boxes closed).
class Clicuri : public QObject {
public:
    Clicuri(TQuorinDDSMain& f, const DialogCuBucla& dialog, QEventLoop& bucla)
        : F(f), D(dialog), B(bucla) {
        Frunze(f.menuBar()->actions(), {}, Cai);
        // Exit last: it closes the window the other entries live in.
        std::stable_partition(Cai.begin(), Cai.end(),
                              [](const QStringList& c) { return c.back() != "Exit"; });
    }

    void Pas() {
        if (D.Deschise > 0 || QApplication::activeModalWidget() != nullptr) {
            QTimer::singleShot(5, this, [this] { Pas(); });
            return;
        }
        const std::size_t i = Urmatorul / 2;
        if (i >= Cai.size()) {
            B.quit();
            return;
        }
        QAction* a = ActiuneDinMeniu(*F.menuBar(), Cai[i]);
        ++Urmatorul;
        QMenu* meniu = a != nullptr ? MeniulLui(*a) : nullptr;
        if (meniu != nullptr) {
            meniu->popup(QPoint(10, 10));
            meniu->setActiveAction(a);
            meniu->installEventFilter(this);
            Text = Cai[i].join(" > ").toStdString();
            QCoreApplication::postEvent(
                meniu, new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier));
            QCoreApplication::postEvent(
                meniu, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier));
            ++Facute;
        }
        QTimer::singleShot(5, this, [this] { Pas(); });
    }

    int Facute = 0;

private:
    static QMenu* MeniulLui(QAction& actiune) {
        for (QObject* o : actiune.associatedObjects()) {
            if (auto* m = qobject_cast<QMenu*>(o)) {
                return m;
            }
        }
        return nullptr;
    }

    // The key press reaches the menu through here, so that the test sees whether the menu
    // outlived its own handling of the key: had it been freed meanwhile (by a rebuild of the
    // menus inside a message box's event loop), Qt would go on in freed memory.
    bool eventFilter(QObject* obiect, QEvent* eveniment) override {
        if (eveniment->type() != QEvent::KeyPress || Text.empty()) {
            return false;
        }
        obiect->removeEventFilter(this);
        const QPointer<QObject> viu(obiect);
        const std::string text = std::exchange(Text, {});
        obiect->event(eveniment);
        EXPECT_TRUE(viu) << "menu freed while its entry was handled: " << text;
        return true;
    }

    TQuorinDDSMain& F;
    const DialogCuBucla& D;
    QEventLoop& B;
    std::vector<QStringList> Cai;
    std::size_t Urmatorul = 0;
    std::string Text;
};

class MeniuriTest : public FixturaApp {
protected:
    void SetUp() override {
        FixturaApp::SetUp();
        setenv("DDS_SPLASH_MS", "0", 1);
        // Whatever modal window an entry opens is closed as soon as it shows.
        Paznic.setInterval(5);
        QObject::connect(&Paznic, &QTimer::timeout, [] {
            if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                d->reject();
            }
        });
        Paznic.start();
    }
    void TearDown() override {
        Paznic.stop();
        unsetenv("DDS_SPLASH_MS");
        FixturaApp::TearDown();
    }

    std::shared_ptr<DialogCuBucla> Raspunsuri = std::make_shared<DialogCuBucla>();
    QTimer Paznic;
};

TEST_F(MeniuriTest, EveryEntryClickedTwiceInARow) {
    TOptiuniPornire optiuni;
    optiuni.InstaleazaServicii = [this](TServicii& s) {
        PuneServiciileTestului(s);
        s.PuneDialog(Raspunsuri);
    };
    optiuni.DosarBlocare = QString::fromStdString(Dosar.string());
    int facute = 0;
    optiuni.Bucla = [&](TQuorinDDSMain& f) {
        // Two units in the program's document, with their menus.
        Unitate("Primaria A", f.Document().Banca());
        Unitate("Scoala B", f.Document().Banca());
        f.InitGUI(false);
        QEventLoop bucla;
        Clicuri clicuri(f, *Raspunsuri, bucla);
        QTimer::singleShot(0, &clicuri, [&] { clicuri.Pas(); });
        bucla.exec();
        facute = clicuri.Facute;
        return 0;
    };
    EXPECT_EQ(RuleazaProgram({}, optiuni), 0);
    // The unit menus' copy entries were among them.
    EXPECT_GE(facute, 60);
}

} // namespace
} // namespace dds::teste
