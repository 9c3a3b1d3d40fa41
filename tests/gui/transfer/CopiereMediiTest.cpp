// The transfer window's floppy, stick and CD buttons, each clicked twice with scripted answers;
// the stick chooser's refresh and selection; the CD/DVD window with its background writer.

#include "DialogScriptat.h"
#include "core/DiscFals.h"
#include "core/DispozitiveFalse.h"
#include "core/LotTestUtil.h"
#include "dialoguri/Modal.h"

#include "gui/transfer/AlegeStickUSB.h"
#include "gui/transfer/CopiazaFisierePe.h"
#include "gui/transfer/CopiazaFisierePeCD.h"
#include "lot/ListaTransfer.h"
#include "platform/Servicii.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>

#include <atomic>
#include <filesystem>
#include <thread>

using namespace dds;
using namespace dds::teste;
using dds::test::CitesteTot;
using dds::test::DosarTemporar;
using dds::test::ScrieTot;
namespace fs = std::filesystem;

namespace {

// Runs events until the condition holds or five seconds passed.
template <class F> bool AsteaptaPana(F conditie) {
    // The condition is tested once more at the end, so one that comes true during the last wait
    // still counts. Events have to run here because timers and queued calls reach the windows only
    // through the event loop; the short sleep leaves the processor to a background writer.
    QElapsedTimer t;
    t.start();
    while (!conditie() && t.elapsed() < 5000) {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return conditie();
}

// A temporary folder plays the source, the floppy and the stick, while the drives, the recorder
// and the dialog are fakes that the tests script and inspect through shared pointers after handing
// them to the services.
class CopiereMedii : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(Dosar.Cale() / "sursa");
        fs::create_directories(Dosar.Cale() / "floppy");
        fs::create_directories(Dosar.Cale() / "stick");
        for (const char* nume : {"LOT0001.DBF", "LOT0001.CDX"}) {
            // Each file's content carries its own name, so a copy that mixed up the two files
            // would be noticed.
            ScrieTot(Dosar.Cale() / "sursa" / nume, std::string("continut ") + nume);
            Lista.QA((Dosar.Cale() / "sursa" / nume).string(), nume, "", "");
        }
        Drive->Floppy = (Dosar.Cale() / "floppy").string();
        Servicii.PuneDialog(D);
        Servicii.PuneDispozitive(Drive);
        // Every call makes a new recorder object over the same shared state, so a test can change
        // the disc between two windows, or while one is open, and read the calls made. The lambda
        // holds its own pointer to that state.
        Servicii.PuneFabricaDisc([s = Disc] { return std::make_unique<MasterFals>(s); });
    }

    DosarTemporar Dosar;
    TListaFisiereDeTransferat Lista;
    std::shared_ptr<DrivesScriptate> Drive = std::make_shared<DrivesScriptate>();
    std::shared_ptr<StareDiscFals> Disc = std::make_shared<StareDiscFals>();
    std::shared_ptr<DialogScriptat> D = std::make_shared<DialogScriptat>();
    // The windows speak, find the drives and the recorders only through these.
    TServicii Servicii;
};

// Both clicks go to the same window object, so the second also shows that nothing of the first
// copy stays behind to disturb it.
TEST_F(CopiereMedii, FloppyButtonTwice) {
    TCopiazaFisierePe f(Lista, Servicii);
    f.show();
    // First: a disk is put in and the files are copied; the window closes with OK.
    D->Raspunsuri = {TRaspuns::Da};
    f.ButonDischeta()->click();
    EXPECT_EQ(CitesteTot(Dosar.Cale() / "floppy/LOT0001.DBF"), "continut LOT0001.DBF");
    EXPECT_EQ(CitesteTot(Dosar.Cale() / "floppy/LOT0001.CDX"), "continut LOT0001.CDX");
    ASSERT_EQ(D->Mesaje.size(), 1u);
    EXPECT_EQ(D->Mesaje[0].Text, "Copierea pe discheta s-a finalizat cu succes.");
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.result(), QDialog::Accepted);

    // Again: the disk holds the files; No, then Cancel: nothing happens, the window stays.
    f.show();
    D->Mesaje.clear();
    // Answers are taken in order: the first confirms the disk, the other two meet the files
    // already on it.
    D->Raspunsuri = {TRaspuns::Da, TRaspuns::Nu, TRaspuns::Renunt};
    f.ButonDischeta()->click();
    EXPECT_TRUE(f.isVisible());
    EXPECT_TRUE(D->Mesaje.empty());
    // An empty queue proves that all three questions were really asked; had the window stopped
    // earlier, answers would be left over.
    EXPECT_TRUE(D->Raspunsuri.empty());
}

// Two documents open side by side: each transfer window copies to the floppy of its own services
// and speaks through their dialog; a window over services left bare sees no recorder.
TEST_F(CopiereMedii, EachWindowUsesTheServicesItWasGiven) {
    fs::create_directories(Dosar.Cale() / "alt_floppy");
    auto altDialog = std::make_shared<DialogScriptat>();
    auto altDrive = std::make_shared<DrivesScriptate>();
    altDrive->Floppy = (Dosar.Cale() / "alt_floppy").string();
    TServicii alte;
    alte.PuneDialog(altDialog);
    // No recorder factory is given to these services, which is the bare case checked at the end.
    alte.PuneDispozitive(altDrive);

    // Both windows exist before either copies, so anything shared between them would show as a
    // file or message in the wrong place.
    TCopiazaFisierePe primul(Lista, Servicii);
    TCopiazaFisierePe alDoilea(Lista, alte);
    alDoilea.show();
    altDialog->Raspunsuri = {TRaspuns::Da};
    alDoilea.ButonDischeta()->click();
    EXPECT_EQ(CitesteTot(Dosar.Cale() / "alt_floppy/LOT0001.DBF"), "continut LOT0001.DBF");
    EXPECT_FALSE(fs::exists(Dosar.Cale() / "floppy/LOT0001.DBF"));
    ASSERT_EQ(altDialog->Mesaje.size(), 1u);
    EXPECT_EQ(altDialog->Mesaje[0].Text, "Copierea pe discheta s-a finalizat cu succes.");
    // No reads of the first drives, no questions and no messages there: the second window's copy
    // never touched the first one's services, although that window was already built.
    EXPECT_EQ(Drive->Citiri, 0);
    EXPECT_TRUE(D->Intrebari.empty());
    EXPECT_TRUE(D->Mesaje.empty());

    primul.show();
    D->Raspunsuri = {TRaspuns::Da};
    primul.ButonDischeta()->click();
    EXPECT_EQ(CitesteTot(Dosar.Cale() / "floppy/LOT0001.DBF"), "continut LOT0001.DBF");
    EXPECT_EQ(D->Mesaje.size(), 1u);
    // The count from the earlier copy has not grown, so the separation holds in the other
    // direction as well.
    EXPECT_EQ(altDialog->Mesaje.size(), 1u);

    // Without a recorder factory the window opens on page 0 with writing disabled, while the one
    // over the full services finds the fake recorder.
    TCopiazaFisierePe_CD faraInregistrator(Lista, alte);
    EXPECT_EQ(faraInregistrator.Pagini()->currentIndex(), 0);
    EXPECT_FALSE(faraInregistrator.ButonScrie()->isEnabled());
    TCopiazaFisierePe_CD cuInregistrator(Lista, Servicii);
    EXPECT_EQ(cuInregistrator.Inregistratoare()->currentText(), "PRODUS rec0");
}

TEST_F(CopiereMedii, StickButtonTwice) {
    TCopiazaFisierePe f(Lista, Servicii);
    int alegeri = 0;
    f.AlegeStick = [&](QWidget*) {
        // The counter is raised before the comparison: the first click gets the folder of the
        // stick, the second an empty path, which stands for a cancelled chooser.
        return ++alegeri == 1 ? (Dosar.Cale() / "stick").string() : std::string();
    };
    f.show();
    f.ButonStick()->click();
    EXPECT_EQ(CitesteTot(Dosar.Cale() / "stick/LOT0001.DBF"), "continut LOT0001.DBF");
    EXPECT_EQ(CitesteTot(Dosar.Cale() / "stick/LOT0001.CDX"), "continut LOT0001.CDX");
    ASSERT_EQ(D->Mesaje.size(), 1u);
    EXPECT_EQ(D->Mesaje[0].Tip, TTipMesaj::Informatie);
    EXPECT_FALSE(f.isVisible());

    f.show();
    f.ButonStick()->click(); // the chooser cancelled
    EXPECT_TRUE(f.isVisible());
    // The count is still that of the first copy, so cancelling the chooser is silent.
    EXPECT_EQ(D->Mesaje.size(), 1u);
    // Two calls show that the second click asked for the stick again and did not reuse the path
    // from the first.
    EXPECT_EQ(alegeri, 2);
}

TEST_F(CopiereMedii, StickChooserFromTheTransferWindow) {
    Drive->Sticks = {{(Dosar.Cale() / "stick").string(), "DATE"}};
    TCopiazaFisierePe f(Lista, Servicii);
    f.show();
    for (int i = 0; i < 2; ++i) {
        // Set up before the click, because the chooser is modal and the click returns only after
        // it closes. Here the window's own chooser runs, not a replacement as in the test before.
        PeFereastraModala<TAlegeStickUSB> ok([](TAlegeStickUSB& a) {
            EXPECT_EQ(a.Lista()->count(), 1);
            EXPECT_EQ(a.Lista()->currentRow(), 0) << "a single stick is selected by itself";
            a.ButonOk()->click();
        });
        // A successful copy closes the transfer window, so the second round must show it again; in
        // the first round this changes nothing.
        f.show();
        f.ButonStick()->click();
        EXPECT_EQ(ok.Deschise(), 1);
        EXPECT_TRUE(fs::exists(Dosar.Cale() / "stick/LOT0001.DBF"));
        EXPECT_FALSE(f.isVisible());
        // Otherwise the file from the first round would satisfy the check of the second.
        fs::remove(Dosar.Cale() / "stick/LOT0001.DBF");
    }
}

TEST_F(CopiereMedii, StickChooserSelectionAndRefresh) {
    // The rows read path, colon, label, so a stick without a label ends in ": ". With two sticks
    // neither is preselected and the user has to choose.
    Drive->Sticks = {{"E:\\", "DATE"}, {"F:\\", ""}};
    TAlegeStickUSB a(*Drive);
    EXPECT_EQ(a.windowTitle(),
              QString("Alege STICK-ul USB pe care se va efectua copia de siguranta"));
    a.show();
    EXPECT_TRUE(a.Cronometru()->isActive());
    EXPECT_EQ(a.Cronometru()->interval(), 1000);
    ASSERT_EQ(a.Lista()->count(), 2);
    EXPECT_EQ(a.Lista()->item(0)->text(), "E:\\: DATE");
    EXPECT_EQ(a.Lista()->item(1)->text(), "F:\\: ");
    EXPECT_TRUE(a.Lista()->selectedItems().isEmpty());
    EXPECT_TRUE(a.Stare()->text().isEmpty());
    a.ButonOk()->click();
    EXPECT_TRUE(a.isVisible()) << "Ok with nothing selected closes nothing";
    EXPECT_EQ(a.Stare()->text(), kAlegetiStickul) << "and says why";

    a.Lista()->setCurrentRow(1);
    a.Actualizeaza(); // the same sticks: the selection stays
    EXPECT_EQ(a.Lista()->currentRow(), 1);
    // The refresh is called directly to make the moment exact; the timer is put to the test
    // separately, further down.
    Drive->Sticks.push_back({"G:\\", "NOU"});
    a.Actualizeaza(); // a stick plugged in: the selection is lost
    EXPECT_EQ(a.Lista()->count(), 3);
    EXPECT_TRUE(a.Lista()->selectedItems().isEmpty());
    // With a single stick left the row is selected by itself, which is why Ok succeeds below
    // without a new choice. The wait of up to five seconds leaves room for the one-second timer.
    Drive->Sticks = {{"G:\\", "NOU"}};
    EXPECT_TRUE(AsteaptaPana([&] { return a.Lista()->count() == 1; })) << "the timer refreshes";
    a.ButonOk()->click();
    EXPECT_FALSE(a.isVisible());
    EXPECT_EQ(a.CaleStick, "G:\\");
    // The timer runs only while the window is shown, so a closed chooser no longer asks for the
    // drives.
    EXPECT_FALSE(a.Cronometru()->isActive());

    a.show();
    a.ButonRenunt()->click();
    // The path from the earlier Ok was "G:\\"; cancelling empties it, so a caller cannot mistake
    // the old choice for a new one.
    EXPECT_EQ(a.CaleStick, "");
}

TEST_F(CopiereMedii, StickChooserSaysWhenNoStickIsPluggedIn) {
    TAlegeStickUSB a(*Drive);
    a.show();
    EXPECT_EQ(a.Lista()->count(), 0);
    EXPECT_EQ(a.Stare()->text(), kNiciUnStick);
    // Ok without any stick keeps the text about the missing stick and does not switch to the one
    // that asks for a selection.
    a.ButonOk()->click();
    EXPECT_TRUE(a.isVisible());
    EXPECT_EQ(a.Stare()->text(), kNiciUnStick);
    // Plugged in meanwhile: listed, chosen by itself, and the text goes.
    Drive->Sticks = {{"E:\\", "DATE"}};
    // The button refreshes at once, without waiting for the next tick of the timer.
    a.ButonActualizeaza()->click();
    EXPECT_TRUE(a.Stare()->text().isEmpty());
    a.ButonOk()->click();
    EXPECT_EQ(a.CaleStick, "E:\\");
}

TEST_F(CopiereMedii, CdButtonTwiceWritesThenReportsAFailure) {
    TCopiazaFisierePe f(Lista, Servicii);
    f.show();
    {
        // The inner braces limit this watcher to the first click, so the next one, with its own
        // script, is the only one to answer the second window.
        PeFereastraModala<TCopiazaFisierePe_CD> cd([&](TCopiazaFisierePe_CD& w) {
            EXPECT_EQ(w.windowTitle(), QString("Copiaza pe CD sau DVD"));
            EXPECT_EQ(w.Inregistratoare()->currentText(), "PRODUS rec0");
            // Page 2 shows the disc found in the recorder. The other numbers seen in these tests
            // are 0 without a recorder, 1 for an unsupported disc and 3 during the write.
            EXPECT_EQ(w.Pagini()->currentIndex(), 2);
            EXPECT_EQ(w.EtichetaNumeMedia()->text(), "CD-R");
            EXPECT_EQ(w.EtichetaStare()->text(),
                      "Discul este gol, intreg spatiul este disponibil pentru scriere :702Mb");
            ASSERT_TRUE(w.ButonScrie()->isEnabled());
            w.ButonScrie()->click();
            // The write runs in the background and the window closes from its timer, so events
            // must be pumped inside the action. If the window were still open when the action
            // ended, the result checked below would not be the one the window chose.
            EXPECT_TRUE(AsteaptaPana([&] { return !w.isVisible(); }))
                << "the timer closes the window after the write";
            EXPECT_EQ(w.result(), QDialog::Accepted);
            EXPECT_EQ(w.Jurnal()->toPlainText().split('\n').size(), 7) << "one line per step";
        });
        f.ButonCD()->click();
        EXPECT_EQ(cd.Deschise(), 1);
    }
    EXPECT_FALSE(f.isVisible());
    // Ejecting is the last call the recorder sees, so nothing is asked of the disc after it.
    EXPECT_EQ(Disc->Apeluri.back(), "Eject");
    // The user is told the disc is written.
    ASSERT_EQ(D->Mesaje.size(), 1u);
    EXPECT_EQ(D->Mesaje[0].Text, kDiscScris);
    D->Mesaje.clear();

    // The shared state is read by the recorder objects made from now on, so the same transfer
    // window now meets a failing write.
    Disc->ScriereEsueaza = true;
    f.show();
    {
        PeFereastraModala<TCopiazaFisierePe_CD> cd([&](TCopiazaFisierePe_CD& w) {
            w.ButonScrie()->click();
            // A failed write leaves the window open, so the end is awaited on the writing flag and
            // not on visibility.
            EXPECT_TRUE(AsteaptaPana([&] { return !w.ScriuDateAcum; }));
            EXPECT_TRUE(w.isVisible());
            EXPECT_TRUE(w.ButonScrie()->isEnabled()) << "the controls get their state back";
            EXPECT_TRUE(w.Inregistratoare()->isEnabled());
            QApplication::processEvents();
            // A tick is run by hand, so the return from the writing page to the media check does
            // not depend on when the timer fires.
            w.Temporizare();
            EXPECT_EQ(w.Pagini()->currentIndex(), 2) << "back to the media check";
        });
        f.ButonCD()->click();
        EXPECT_EQ(cd.Deschise(), 1);
    }
    EXPECT_TRUE(f.isVisible()) << "the transfer window stays after a failed write";
    ASSERT_EQ(D->Mesaje.size(), 1u);
    // One message carries the recorder's error text after a fixed introduction, and the success
    // message does not appear.
    EXPECT_EQ(D->Mesaje[0].Text, "Am intampinat urmatoarea problema la scrierea datelor pe "
                                 "disc:\r\nIMAPI_E_MEDIA: discul a fost scos");
}

TEST_F(CopiereMedii, CdWindowRefusesToCloseWhileWriting) {
    // Atomic because the writer's thread reads it while the test sets it. It is declared before
    // the window and so outlives it.
    std::atomic<bool> continua{false};
    // Holds the write in progress until the test lets go, so the checks in between cannot race
    // with its end. They are EXPECT checks, which carry on after a failure; an ASSERT would leave
    // the test early, with the writer still waiting.
    Disc->LaScriere = [&] {
        while (!continua) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    };
    TCopiazaFisierePe_CD w(Lista, Servicii);
    w.show();
    EXPECT_EQ(w.ButonInchide()->text(), "Inchide");
    w.ButonScrie()->click();
    EXPECT_TRUE(w.ScriuDateAcum);
    EXPECT_EQ(w.Pagini()->currentIndex(), 3);
    EXPECT_FALSE(w.ButonScrie()->isEnabled());
    EXPECT_FALSE(w.Inregistratoare()->isEnabled());
    EXPECT_FALSE(w.ButonInchide()->isEnabled());
    // Three ways the state could be upset during a write: the close request, the reject that
    // Escape leads to, and a timer tick. None may close the window or leave page 3.
    w.close();
    w.reject();
    w.Temporizare();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.Pagini()->currentIndex(), 3) << "no media check while writing";
    continua = true;
    EXPECT_TRUE(AsteaptaPana([&] { return !w.isVisible(); }));
    EXPECT_EQ(w.result(), QDialog::Accepted);

    // Shown again: its close button closes it.
    w.show();
    // The controls were disabled for the write, so the button is awaited before the click; a click
    // on a disabled button does nothing.
    EXPECT_TRUE(AsteaptaPana([&] { return w.ButonInchide()->isEnabled(); }));
    w.ButonInchide()->click();
    EXPECT_FALSE(w.isVisible());
    // The result of this closing replaces the Accepted of the successful write, so an old success
    // is not reported again.
    EXPECT_EQ(w.result(), QDialog::Rejected);
}

TEST_F(CopiereMedii, CdWindowPagesWithoutRecorderOrDisc) {
    // An empty list of ids stands for a machine without a recorder. The combo box then holds one
    // disabled row with the explanation, so its count is 1 and not 0.
    Disc->Iduri.clear();
    {
        TCopiazaFisierePe_CD w(Lista, Servicii);
        EXPECT_EQ(w.Inregistratoare()->count(), 1);
        EXPECT_EQ(w.Inregistratoare()->itemText(0),
                  "Nici o unitate compatibila CD sau DVD nu este disponibila.");
        EXPECT_FALSE(w.Inregistratoare()->isEnabled());
        EXPECT_EQ(w.Pagini()->currentIndex(), 0);
        EXPECT_FALSE(w.ButonScrie()->isEnabled());
    }
    Disc->Iduri = {"rec0"};
    // The recorder is back but its disc is not supported: page 1, and writing stays disabled.
    Disc->MediuSuportat = false;
    TCopiazaFisierePe_CD w(Lista, Servicii);
    EXPECT_EQ(w.Pagini()->currentIndex(), 1);
    EXPECT_FALSE(w.ButonScrie()->isEnabled());
    // A disc is put in: the next tick of the timer shows it.
    Disc->MediuSuportat = true;
    // With this type the label reads DVD-ROM. The disc is shown on page 2, yet writing stays
    // disabled, so being recognised is not enough to be writable.
    Disc->Tip = 4;
    w.Temporizare();
    EXPECT_EQ(w.Pagini()->currentIndex(), 2);
    EXPECT_EQ(w.EtichetaNumeMedia()->text(), "DVD-ROM");
    EXPECT_FALSE(w.ButonScrie()->isEnabled());
}

} // namespace
