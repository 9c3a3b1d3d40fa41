/*
 * Checks the floppy copy from its first refusal to its final message, using a temp folder as the
 * disk. The files are checked before the user is asked anything; then come the prompt for a disk,
 * the drive's state, the question about existing data, the write under a temporary name, the
 * rename and the read-back. Tests script the answers and drive states as queues and use a fault
 * hook on file operations to break a chosen step. Some failures come back as exceptions, while a
 * cancel or an old file that cannot be deleted returns false.
 */
#include "transfer/CopiereDischeta.h"

#include "DialogScriptat.h"
#include "DispozitiveFalse.h"
#include "baza/Eroare.h"
#include "core/LotTestUtil.h"
#include "engine/CopiereFisier.h"
#include "platform/Servicii.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <unistd.h>

using namespace dds;
using namespace dds::teste;
using dds::test::CitesteTot;
namespace fs = std::filesystem;

namespace {

// These texts are compared whole, so the \r\n breaks and the blanks before them are part of what
// is expected.
const std::string kIntroduceti = "Introduceti o discheta in unitate.";
const std::string kNuExista = "Nu exista nici o discheta in unitate.\r\nIntroduceti o discheta "
                              "in unitate si apasati \r\nbutonul \"OK\" pentru a continua.";
const std::string kNeformatat =
    "Discheta din unitate este defecta sau nu este formatata. \r\nIntroduceti in unitate o "
    "discheta noua si apasati butonul \"OK\" \r\npentru a continua.";
const std::string kContineDate =
    "Discheta contine date. Doriti sa stergeti datele existente si sa copiati peste?";
const std::string kAltaDischeta =
    "Va rugam introduceti in unitate o alta discheta sau apasati \"Renunt\"";
const std::string kSucces = "Copierea pe discheta s-a finalizat cu succes.";

class CopiereDischeta : public ::testing::Test {
protected:
    void SetUp() override {
        Servicii.PuneDialog(D);
        Radacina = fs::temp_directory_path() / ("dds_discheta_" + std::to_string(getpid()));
        fs::remove_all(Radacina);
        fs::create_directories(Radacina / "a");
        fs::create_directories(Radacina / "floppy");
        Drive->Floppy = (Radacina / "floppy").string();
        Servicii.PuneDispozitive(Drive);
    }
    void TearDown() override { fs::remove_all(Radacina); }

    std::string Sursa(const std::string& nume, const std::string& continut) {
        const fs::path p = Radacina / "a" / nume;
        // Binary mode keeps the file's size equal to the length of continut on every platform,
        // which the capacity test relies on.
        std::ofstream(p, std::ios::binary) << continut;
        return p.string();
    }
    std::string Dest(const std::string& nume) { return (Radacina / "floppy" / nume).string(); }
    // Reduces the recorded questions to their texts, so one comparison checks wording, number and
    // order together.
    std::vector<std::string> TexteIntrebari() const {
        std::vector<std::string> t;
        for (const auto& q : D->Intrebari) {
            t.push_back(q.Text);
        }
        return t;
    }
    std::vector<std::string> TexteMesaje() const {
        std::vector<std::string> t;
        for (const auto& m : D->Mesaje) {
            t.push_back(m.Text);
        }
        return t;
    }

    fs::path Radacina;
    std::shared_ptr<DrivesScriptate> Drive = std::make_shared<DrivesScriptate>();
    // The copies speak and find the floppy only through these.
    std::shared_ptr<DialogScriptat> D = std::make_shared<DialogScriptat>();
    TServicii Servicii;
};

TEST_F(CopiereDischeta, CapacityLimitIsCheckedBeforeAskingForADisk) {
    // Either file would fit alone; the limit is on the sum. 1,415,000 + 578 = 1,415,578, one byte
    // more than the largest total accepted.
    const std::string mare = Sursa("mare.ch17", std::string(1415000, 'x'));
    const std::string rest = Sursa("rest.bin", std::string(578, 'y'));
    try {
        CopiePeDischeta(Servicii, {mare, rest}, {Dest("mare.ch17"), Dest("rest.bin")});
        FAIL() << "1,415,578 bytes were accepted";
    } catch (const Eroare& e) {
        EXPECT_STREQ(e.what(), "Nu pot copia pe discheta; Dimensiunea fisierelor depaseste "
                               "capacitatea totala a dischetei!");
    }
    EXPECT_TRUE(D->Intrebari.empty());

    // One byte less gives 1,415,000 + 577 = 1,415,577, which must pass. No drive states are
    // queued, and the copy then finds a usable disk.
    fs::resize_file(rest, 577);
    D->Raspunsuri = {TRaspuns::Da};
    EXPECT_TRUE(CopiePeDischeta(Servicii, {mare, rest}, {Dest("mare.ch17"), Dest("rest.bin")}));
    EXPECT_EQ(TexteIntrebari(), std::vector<std::string>{kIntroduceti});
    EXPECT_EQ(TexteMesaje(), std::vector<std::string>{kSucces});
    EXPECT_EQ(fs::file_size(Dest("mare.ch17")) + fs::file_size(Dest("rest.bin")), 1415577u);
    EXPECT_EQ(CitesteTot(Dest("rest.bin")), std::string(577, 'y'));
}

TEST_F(CopiereDischeta, RefusalsBeforeAnyPrompt) {
    const std::string a = Sursa("a.ch17", "date");
    const std::string lipsa = (Radacina / "a" / "lipsa.ch17").string();
    // The inner try checks the text and throws again, so that EXPECT_THROW can still check the
    // type. If nothing is thrown, the outer macro fails.
    EXPECT_THROW(
        {
            try {
                // The first source exists and the second does not: the whole list must be checked
                // before the first prompt.
                CopiePeDischeta(Servicii, {a, lipsa}, {Dest("a"), Dest("b")});
            } catch (const Eroare& e) {
                EXPECT_EQ(std::string(e.what()), "Fisierul " + lipsa + " nu exista!");
                throw;
            }
        },
        Eroare);
    EXPECT_THROW(
        {
            try {
                CopiePeDischeta(Servicii, {a}, {Dest("a"), Dest("b")});
            } catch (const Eroare& e) {
                EXPECT_STREQ(e.what(), "Numarul destinatiilor nu este egal cu numarul surselor");
                throw;
            }
        },
        Eroare);
    EXPECT_TRUE(D->Intrebari.empty());
}

TEST_F(CopiereDischeta, DialogueFollowsTheDriveStates) {
    const std::string a = Sursa("a.ch17", "arhiva");
    struct Caz {
        const char* Nume;
        // One state is used up for each look at the drive, and one answer for each question, so
        // the two queues advance together.
        std::deque<stareFloppyInDrive> Stari;
        std::deque<TRaspuns> Raspunsuri;
        std::vector<std::string> Intrebari;
        bool Copiat;
    };
    using S = stareFloppyInDrive;
    // In the second case, OK at the first prompt leads to nuExista and its question, OK there to
    // existaNeformatat and its question, and OK again to existaOk, where the copy is made: three
    // answers, three questions, three states.
    const std::vector<Caz> cazuri = {
        {"cancel at the first prompt", {}, {TRaspuns::Renunt}, {kIntroduceti}, false},
        {"no disk, OK, unformatted, OK, then a good disk",
         {S::nuExista, S::existaNeformatat, S::existaOk},
         {TRaspuns::Da, TRaspuns::Da, TRaspuns::Da},
         {kIntroduceti, kNuExista, kNeformatat},
         true},
        {"no disk, cancel",
         {S::nuExista},
         {TRaspuns::Da, TRaspuns::Renunt},
         {kIntroduceti, kNuExista},
         false},
        {"unformatted, cancel",
         {S::existaNeformatat},
         {TRaspuns::Da, TRaspuns::Renunt},
         {kIntroduceti, kNeformatat},
         false},
    };
    for (const Caz& c : cazuri) {
        SCOPED_TRACE(c.Nume);
        // A copy left by an earlier case would bring up the question about existing data and spoil
        // the check that the file exists.
        fs::remove(Dest("a.ch17"));
        D->Intrebari.clear();
        D->Mesaje.clear();
        Drive->Stari = c.Stari;
        D->Raspunsuri = c.Raspunsuri;
        EXPECT_EQ(CopiePeDischeta(Servicii, a, Dest("a.ch17")), c.Copiat);
        EXPECT_EQ(TexteIntrebari(), c.Intrebari);
        EXPECT_EQ(fs::exists(Dest("a.ch17")), c.Copiat);
        EXPECT_EQ(TexteMesaje(),
                  c.Copiat ? std::vector<std::string>{kSucces} : std::vector<std::string>{});
        // An answer left over would mean that a question was skipped.
        EXPECT_TRUE(D->Raspunsuri.empty());
    }
}

TEST_F(CopiereDischeta, DataOnTheDiskAsksAgainOnRetryWhileTheFileIsThere) {
    const std::string a = Sursa("a.ch17", "nou");
    std::ofstream(Dest("a.ch17")) << "vechi";
    // No, Retry: the question again; No, Cancel: the old file stays.
    D->Raspunsuri = {TRaspuns::Da, TRaspuns::Nu, TRaspuns::Da, TRaspuns::Nu, TRaspuns::Renunt};
    // The answers run: disk inserted, do not delete, retry, do not delete, cancel. The retry goes
    // back to looking at the disk, without repeating the first prompt.
    EXPECT_FALSE(CopiePeDischeta(Servicii, a, Dest("a.ch17")));
    EXPECT_EQ(TexteIntrebari(), (std::vector<std::string>{kIntroduceti, kContineDate, kAltaDischeta,
                                                          kContineDate, kAltaDischeta}));
    EXPECT_EQ(D->Intrebari[1].Butoane, TButoane::DaNu);
    // Under these buttons the scripted Da stands for retry and Renunt for cancel.
    EXPECT_EQ(D->Intrebari[2].Butoane, TButoane::RenuntReincearca);
    EXPECT_EQ(CitesteTot(Dest("a.ch17")), "vechi");
    // One look after the first prompt and one after the retry; the final cancel adds none.
    EXPECT_EQ(Drive->Citiri, 2);

    D->Intrebari.clear();
    // The second Da now agrees to replace the old file, so its content must change.
    D->Raspunsuri = {TRaspuns::Da, TRaspuns::Da};
    EXPECT_TRUE(CopiePeDischeta(Servicii, a, Dest("a.ch17")));
    EXPECT_EQ(CitesteTot(Dest("a.ch17")), "nou");
}

TEST_F(CopiereDischeta, EmptyFileIsCopiedAndVerifiedAndNoTemporaryFileIsLeft) {
    const std::string a = Sursa("gol.ch17", "");
    // Asked for before the copy, because a leftover file would afterwards make this function move
    // on to the next number.
    const fs::path temporar = FisierTemporarVerificare(fs::temp_directory_path());
    D->Raspunsuri = {TRaspuns::Da};
    EXPECT_TRUE(CopiePeDischeta(Servicii, a, Dest("gol.ch17")));
    EXPECT_EQ(fs::file_size(Dest("gol.ch17")), 0u);
    EXPECT_FALSE(fs::exists(temporar));
}

TEST_F(CopiereDischeta, TemporaryFileSkipsNamesInUse) {
    const fs::path dosar = Radacina / "tmp";
    // A folder takes up a name just as a file does: test_1.bin is a file and test_2.bin a folder,
    // so the first free name is test_3.bin.
    fs::create_directories(dosar / "test_2.bin");
    std::ofstream(dosar / "test_1.bin") << "x";
    EXPECT_EQ(FisierTemporarVerificare(dosar), dosar / "test_3.bin");
}

TEST_F(CopiereDischeta, OldFileThatCannotBeDeletedEndsTheCopyWithAnErrorBox) {
    const std::string a = Sursa("a.ch17", "date");
    const std::string b = Sursa("b.ch17", "alte");
    // A non-empty folder of the destination's name cannot be deleted as a file.
    fs::create_directories(fs::path(Dest("b.ch17")) / "x");
    // The second Da accepts deleting the data, as the folder counts as something already on the
    // disk.
    D->Raspunsuri = {TRaspuns::Da, TRaspuns::Da};
    // This failure is told in a message box and by the return value, not by an exception. The
    // single message also shows that success was not announced.
    EXPECT_FALSE(CopiePeDischeta(Servicii, {a, b}, {Dest("a.ch17"), Dest("b.ch17")}));
    ASSERT_EQ(D->Mesaje.size(), 1u);
    EXPECT_EQ(D->Mesaje[0].Text,
              "Nu pot sterge fisierul " + Dest("b.ch17") + ". Discheta este protejata la scriere.");
    EXPECT_EQ(D->Mesaje[0].Tip, TTipMesaj::Eroare);
    // The pair before stays on the disk.
    EXPECT_EQ(CitesteTot(Dest("a.ch17")), "date");
}

TEST_F(CopiereDischeta, ReadBackThatDiffersIsAFaultyDisk) {
    const std::string a = Sursa("a.ch17", std::string(5000, 'z'));
    const std::string dest = Dest("a.ch17");
    // The disk spoils one byte of what was written.
    Servicii.PuneInjectorDefecte([dest](OperatieFisier op, const std::string& nume) {
        // The hook runs before the rename, while the written bytes are still under the .tmp name,
        // and returning true lets the rename go on. Opening for both input and output keeps the
        // content instead of truncating it.
        if (op == OperatieFisier::Redenumire && nume == dest) {
            std::fstream f(dest + ".tmp", std::ios::in | std::ios::out | std::ios::binary);
            // Offset 4321 lies inside the 5000 bytes, so the size stays the same and only a
            // comparison of content can notice the change.
            f.seekp(4321);
            f.put('!');
        }
        return true;
    });
    D->Raspunsuri = {TRaspuns::Da};
    try {
        CopiePeDischeta(Servicii, a, dest);
        FAIL() << "a differing copy was reported good";
    } catch (const Eroare& e) {
        EXPECT_STREQ(e.what(), "Copierea pe discheta a esuat. Discheta este defecta - inlocuiti "
                               "discheta si incercati inca o data!");
    }
    EXPECT_TRUE(D->Mesaje.empty());
}

TEST_F(CopiereDischeta, WriteFaultsAreClearAndNeverReportedAsSuccess) {
    const std::string a = Sursa("a.ch17", std::string(3000, 'q'));
    struct Caz {
        const char* Nume;
        OperatieFisier Operatie;
        std::string Mesaj;
    };
    const std::string dest = Dest("a.ch17");
    // The first three faults strike while the .tmp file is being made, so their messages name it;
    // a failed flush is reported like a failed write. The last one strikes after writing, when the
    // copy is opened for checking.
    const std::vector<Caz> cazuri = {
        {"disk full", OperatieFisier::Scriere, "Nu pot scrie fisierul " + dest + ".tmp"},
        {"write protected", OperatieFisier::Creare, "Nu pot crea fisierul " + dest + ".tmp"},
        {"flush fails", OperatieFisier::Golire, "Nu pot scrie fisierul " + dest + ".tmp"},
        {"read-back cannot be opened", OperatieFisier::Deschidere,
         "Copierea pe discheta a esuat. Discheta este protejata la scriere sau este defecta."},
    };
    for (const Caz& c : cazuri) {
        SCOPED_TRACE(c.Nume);
        D->Mesaje.clear();
        Servicii.PuneInjectorDefecte([&](OperatieFisier op, const std::string& nume) {
            // Matching the start of the name catches both the destination and its .tmp, while the
            // source, in another folder, can still be read.
            return !(op == c.Operatie && nume.rfind(dest, 0) == 0);
        });
        D->Raspunsuri = {TRaspuns::Da};
        try {
            CopiePeDischeta(Servicii, a, dest);
            // Unlike FAIL, this does not leave the test, so the clean-up below and the remaining
            // cases still run.
            ADD_FAILURE() << "no error";
        } catch (const Eroare& e) {
            EXPECT_EQ(std::string(e.what()), c.Mesaj);
        }
        // The hook refers to this case's variables, so it is taken out before they go out of
        // scope.
        Servicii.PuneInjectorDefecte(nullptr);
        EXPECT_TRUE(D->Mesaje.empty());
        // A failed copy must not leave its temporary file on the disk.
        EXPECT_FALSE(fs::exists(dest + ".tmp"));
        // A file left under the final name would make the next case ask about existing data, and
        // only one answer is queued for it.
        fs::remove(dest);
    }
}

} // namespace
