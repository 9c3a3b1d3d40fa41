// One archive, one writer: the lock file with the system's advisory lock, as two holders in one
// process, a holder in a killed process and the document's open and save see it.

#include "engine/BlocareArhiva.h"

#include "baza/Eroare.h"
#include "engine/BancaDeDate.h"
#include "monthly/Document.h"
#include "platform/Ceas.h"
#include "platform/SistemFisiere.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <unistd.h>
#ifdef _WIN32
#include "ProcesCopil.h"
#include "baza/Text.h"
#else
#include <sys/wait.h>
#endif

using namespace dds;
namespace fs = std::filesystem;

namespace {

class CeasFix : public ICeas {
public:
    DataOra AcumLocal() override { return {2027, 1, 4, 9, 5, 0}; }
    std::int64_t Milisecunde() override { return 0; }
};

class BlocareArhiva : public ::testing::Test {
protected:
    BlocareArhiva() {
        fs::create_directories(Dosar);
        Doc.Servicii().PuneCeas(Ceas);
        Doc.BancaNoua().SaveToFile(Arhiva);
    }
    ~BlocareArhiva() override {
        std::error_code ec;
        fs::remove_all(Dosar, ec);
    }
    // The holder the message names, or what the refusal says when there is none.
    std::optional<TDetinatorArhiva> Refuzat(const std::string& arhiva) {
        try {
            TBlocareArhiva b(arhiva, "alt program", *Ceas);
        } catch (const EroareArhivaBlocata& e) {
            return e.Detinator();
        }
        ADD_FAILURE() << "the lock of " << arhiva << " was not refused";
        return std::nullopt;
    }

    // The test process's own temporary folder: a fixed name inside it meets no other test.
    fs::path Dosar = fs::temp_directory_path() / "blocare";
    std::string Arhiva = (Dosar / "DDSDB.ch17").string();
    std::shared_ptr<CeasFix> Ceas = std::make_shared<CeasFix>();
    TDocument Doc;
};

TEST_F(BlocareArhiva, ASecondHolderIsRefusedWithTheFirstOnesNameUntilItLetsGo) {
    {
        TBlocareArhiva prima(Arhiva, "dds", *Ceas);
        EXPECT_TRUE(prima.CuBlocareSistem());
        const TIdentitateProces eu = IdentitateaProcesului();
        const auto d = Refuzat(Arhiva);
        ASSERT_TRUE(d);
        EXPECT_EQ(*d, (TDetinatorArhiva{eu.Utilizator, eu.Calculator, "dds", eu.Pid,
                                        "2027-01-04 09:05"}));
        try {
            TBlocareArhiva a(Arhiva, "dds-cli", *Ceas);
            ADD_FAILURE() << "the second holder was not refused";
        } catch (const EroareArhivaBlocata& e) {
            EXPECT_EQ(std::string(e.what()),
                      "Arhiva " + Arhiva + " este folosita pentru modificare de utilizatorul " +
                          eu.Utilizator + " pe calculatorul " + eu.Calculator +
                          " (programul dds), din 2027-01-04 09:05.");
        }
    }
    EXPECT_FALSE(fs::exists(NumeBlocare(Arhiva)));
    TBlocareArhiva dupa(Arhiva, "dds", *Ceas);
}

// A holder killed for real: a child made by fork on Linux; on Windows, which has no fork, this
// test program started again (below).
#ifndef _WIN32
TEST_F(BlocareArhiva, TheLockOfAKilledProcessIsTakenOverWithoutAQuestion) {
    int teava[2];
    ASSERT_EQ(pipe(teava), 0);
    const pid_t copil = fork();
    ASSERT_GE(copil, 0);
    if (copil == 0) {
        try {
            TBlocareArhiva b(Arhiva, "dds", *Ceas);
            (void)!write(teava[1], "1", 1);
            pause();
        } catch (...) {
        }
        _exit(1);
    }
    char c = 0;
    ASSERT_EQ(read(teava[0], &c, 1), 1);
    EXPECT_TRUE(Refuzat(Arhiva));
    kill(copil, SIGKILL);
    waitpid(copil, nullptr, 0);
    close(teava[0]);
    close(teava[1]);
    // The killed holder's file is still there; its lock went with the process.
    EXPECT_TRUE(fs::exists(NumeBlocare(Arhiva)));
    TBlocareArhiva preluata(Arhiva, "dds", *Ceas);
    std::ifstream f(NumeBlocare(Arhiva));
    const std::string text{std::istreambuf_iterator<char>(f), {}};
    EXPECT_EQ(DecodeazaDetinator(text)->Pid, IdentitateaProcesului().Pid);
}
#else
// The holder is this program started again with the archive in DDS_TEST_BLOCARE: it runs
// BlocareArhivaCopil, takes the lock and waits until it is ended as the task manager ends a
// program (TerminateProcess).
TEST_F(BlocareArhiva, TheLockOfAKilledProcessIsTakenOverWithoutAQuestion) {
    const fs::path semn = CaleDinText(Arhiva).parent_path() / "tinut";
    test::ProcesCopil copil("BlocareArhivaCopil.*", "DDS_TEST_BLOCARE", Arhiva);
    ASSERT_TRUE(copil.Pornit());
    for (int i = 0; i < 1200 && !fs::exists(semn); ++i) {
        Sleep(50);
    }
    EXPECT_TRUE(fs::exists(semn));
    EXPECT_TRUE(Refuzat(Arhiva));
    copil.Termina();
    // The killed holder's file is still there; its lock went with the process.
    EXPECT_TRUE(fs::exists(NumeBlocare(Arhiva)));
    TBlocareArhiva preluata(Arhiva, "dds", *Ceas);
    std::ifstream f(NumeBlocare(Arhiva));
    const std::string text{std::istreambuf_iterator<char>(f), {}};
    EXPECT_EQ(DecodeazaDetinator(text)->Pid, IdentitateaProcesului().Pid);
}

// The holder of the test above, in the process that test starts; in any other run there is no
// archive named and it does nothing.
TEST(BlocareArhivaCopil, HoldsTheLockUntilItIsKilled) {
    const std::optional<std::string> arhiva = CitesteVariabilaMediu("DDS_TEST_BLOCARE");
    if (!arhiva) {
        return;
    }
    CeasFix ceas;
    TBlocareArhiva b(*arhiva, "dds", ceas);
    std::ofstream(CaleDinText(*arhiva).parent_path() / "tinut") << "1";
    for (;;) {
        Sleep(1000);
    }
}
#endif

TEST_F(BlocareArhiva, TheDocumentHoldsItsArchiveFromTheOpenAndMovesItWithASaveAs) {
    Doc.Deschide(Arhiva, true);
    EXPECT_TRUE(Refuzat(Arhiva));
    // Opening it again keeps the lock it holds.
    TBancaDeDate& banca = Doc.Deschide(Arhiva, true);
    EXPECT_EQ(banca.NumeFisier(), Arhiva);
    ASSERT_NE(Doc.Blocare(), nullptr);

    // Another archive someone else holds is not opened, and the document keeps its own.
    const std::string alta = (Dosar / "alta.ch17").string();
    Doc.BancaNoua().SaveToFile(alta);
    TBancaDeDate* inainte = &Doc.Banca();
    {
        TBlocareArhiva altcineva(alta, "dds-cli", *Ceas);
        EXPECT_THROW(Doc.Deschide(alta, true), EroareArhivaBlocata);
        EXPECT_THROW(Doc.Salveaza(alta), EroareArhivaBlocata);
    }
    EXPECT_EQ(&Doc.Banca(), inainte);
    EXPECT_TRUE(Refuzat(Arhiva));

    // A failed load keeps the lock too.
    std::ofstream(Dosar / "stricat.ch17") << "nu este o arhiva";
    EXPECT_THROW(Doc.Deschide((Dosar / "stricat.ch17").string(), true), Eroare);
    EXPECT_TRUE(Refuzat(Arhiva));
    EXPECT_TRUE(Doc.Blocare()->Al(Arhiva));

    // Save as: the new name is held, the old one is free.
    Doc.Salveaza(alta);
    EXPECT_TRUE(Refuzat(alta));
    TBlocareArhiva libera(Arhiva, "dds-cli", *Ceas);
    Doc.ElibereazaArhiva();
    TBlocareArhiva dupaInchidere(alta, "dds-cli", *Ceas);
}

TEST_F(BlocareArhiva, AFailedLoadWithoutALockHeldLeavesTheDocumentWithoutOne) {
    std::ofstream(Dosar / "stricat.ch17") << "nu este o arhiva";
    const std::string stricat = (Dosar / "stricat.ch17").string();
    EXPECT_THROW(Doc.Deschide(stricat, true), Eroare);
    EXPECT_EQ(Doc.Blocare(), nullptr);
    // Another writer may take it at once.
    TBlocareArhiva altcineva(stricat, "dds-cli", *Ceas);
}

TEST_F(BlocareArhiva, ALockFileSaysWhoHoldsItOneFieldALine) {
    const TDetinatorArhiva d{"ion\npop", "PC", "dds", 77, "2027-01-04 09:05"};
    const auto citit = DecodeazaDetinator(CodeazaDetinator(d));
    ASSERT_TRUE(citit);
    EXPECT_EQ(citit->Utilizator, "ion pop");
    EXPECT_EQ(citit->Pid, 77);
    EXPECT_FALSE(DecodeazaDetinator(""));
    EXPECT_FALSE(DecodeazaDetinator("pid=abc\n"));
    // A readable file without its holder's process says so in the message.
    EXPECT_EQ(std::string(EroareArhivaBlocata("a.ch17", std::nullopt).what()),
              "Arhiva a.ch17 este folosita pentru modificare de alt program.");
}

TEST_F(BlocareArhiva, AFileMadeExclusivelyIsNeverOpenedOverAnother) {
    const fs::path f = Dosar / "nou.bin";
    std::error_code ec;
    std::FILE* primul = DeschideFisier(f, TModDeschidere::ScriereNoua, ec);
    ASSERT_NE(primul, nullptr);
    EXPECT_EQ(DeschideFisier(f, TModDeschidere::ScriereNoua, ec), nullptr);
    EXPECT_EQ(ec, std::errc::file_exists);
    std::fputs("abc", primul);
    EXPECT_TRUE(SincronizeazaFisier(primul));
    std::fclose(primul);
    std::ofstream(Dosar / "vechi.bin") << "vechi";
    EXPECT_TRUE(InlocuiesteFisier(f, Dosar / "vechi.bin", ec));
    EXPECT_FALSE(fs::exists(f));
    EXPECT_EQ(fs::file_size(Dosar / "vechi.bin"), 3u);
}

} // namespace
