// The safe save under failures: every file operation of a save is made to fail, or the process is
// stopped there, one operation at a time. Afterwards the archive must hold either the whole old
// or the whole new data, and a save that did not complete must never report success.

#include "BancaDeTest.h"
#include "DialogScriptat.h"

#include "engine/Configurator.h"
#include "engine/CopiereFisier.h"
#include "platform/Ceas.h"
#include "platform/Progres.h"

#include "FisiereTest.h"

#include <filesystem>
#include <fstream>
#include <unistd.h>
#ifdef _WIN32
#include "ProcesCopil.h"
#else
#include <sys/wait.h>
#endif

using namespace dds;
using dds::test::BancaDeTest;
using dds::teste::CitesteFisier;
using dds::teste::ScrieFisier;
namespace fs = std::filesystem;

namespace {

// Gives every unit thirty tables, "L/1" to "L/30", so that an archive is long enough for its
// copies to take several blocks. The template is held by reference and must outlive the
// configurator.
class ConfiguratorDeTest : public TConfigurator {
public:
    explicit ConfiguratorDeTest(const TSablonTabelDate& sablon) : Sablon(sablon) {}
    void GenereazaTabele(TBancaDeDate&, TUnitate& unitate) override {
        for (int i = 1; i <= 30; ++i) {
            GenTabDate(unitate, "L/" + std::to_string(i), Sablon, "");
        }
    }
    const TSablonTabelDate& Sablon;
};

// Time stands still at 15 January 2024, which makes the name of the day copy predictable: its
// suffix is the day number 45306 that ZiCopie spells out.
class CeasFix : public ICeas {
public:
    DataOra AcumLocal() override { return {2024, 1, 15, 14, 7, 0}; }
    std::int64_t Milisecunde() override { return 0; }
};

// Counts openings and closings of the progress window. The tests compare the two numbers after a
// failed save: a path that leaves without Termina makes them differ.
class ProgresNumarat : public IProgres {
public:
    void Incepe(const std::string&) override { ++Deschise; }
    void Mesaj(const std::string&) override {}
    void Termina() override { ++Inchise; }
    int Deschise = 0;
    int Inchise = 0;
};

// The operations whose failure must reach the caller as an error. For the other kinds a save may
// still succeed, for example by a second try at the copy, so the test accepts both outcomes and
// checks each against its own conditions.
bool OperatieDeScriere(OperatieFisier o) {
    return o == OperatieFisier::Creare || o == OperatieFisier::Scriere ||
           o == OperatieFisier::Golire || o == OperatieFisier::Inchidere ||
           o == OperatieFisier::Redenumire;
}

class ArhivaSalvareSigura : public BancaDeTest {
protected:
    ArhivaSalvareSigura()
        : Dosar(fs::temp_directory_path() /
                ("dds_salvare_" + std::to_string(getpid()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name())),
          Fisier((Dosar / "DDSDB.ch17").string()), ZiCopie(Fisier + "_bk_45306") {
        fs::remove_all(Dosar);
        fs::create_directories(Dosar);
        Banca.Configuratoare.Adauga(std::make_shared<ConfiguratorDeTest>(Sablon));
        Banca.Servicii->PuneCeas(std::make_shared<CeasFix>());
        Banca.Servicii->PuneProgres(Progres);
        Banca.Servicii->PuneDialog(Dialog);

        for (const char* cod : {"U1", "U2"}) {
            AdaugaUnitate(cod).Antet1 = "vechi";
        }
        Banca.PrepTab();
        Continut(1);
        Banca.SaveToFile(Fisier);
        Vechi = CitesteFisier(Fisier);
        Continut(2);
        Banca.SaveToFile((Dosar / "nou.ch17").string());
        Nou = CitesteFisier(Dosar / "nou.ch17");
        fs::remove_all(Dosar);
        fs::create_directories(Dosar);
    }
    ~ArhivaSalvareSigura() override {
        Banca.Servicii->PuneInjectorDefecte(nullptr);
        Banca.Servicii->PuneCeas(nullptr);
        Banca.Servicii->PuneProgres(nullptr);
        Banca.Servicii->PuneDialog(nullptr);
        std::error_code ec;
        fs::remove_all(Dosar, ec);
    }

    // Content number n: the first unit's header line and a value in every table of both units.
    void Continut(int n) {
        Banca.ListaUnitati[0].Antet1 = "continutul " + std::to_string(n);
        for (const auto& u : Banca.ListaUnitati) {
            for (const auto& t : u->ListaTabele) {
                t->ListaLinii[0].Celule[0]->SetValue(Currency::DinUnitati(n * 1000 + 7));
            }
        }
    }

    // The archive holds the old content, the files of an interrupted save are gone, and the bank
    // is marked modified with content 2.
    void StareInitiala() {
        fs::remove_all(Dosar);
        fs::create_directories(Dosar);
        ScrieFisier(Fisier, Vechi);
        Banca.SetModificat(true);
    }

    // The archive loads and its whole content is the old or the new one.
    void VerificaArhiva() {
        const std::string octeti = CitesteFisier(Fisier);
        EXPECT_TRUE(octeti == Vechi || octeti == Nou) << "the archive is neither old nor new";
        TBancaDeDate b;
        b.Configuratoare = Banca.Configuratoare;
        ASSERT_NO_THROW(b.LoadFromFile(Fisier));
        ASSERT_EQ(b.ListaUnitati.Count(), 2u);
        const bool nou = octeti == Nou;
        EXPECT_EQ(b.ListaUnitati[0].Antet1, nou ? "continutul 2" : "continutul 1");
        EXPECT_EQ(CompileazaFormula(b, "{1/AN@L/12@U2}", "", false)->GetValue(),
                  Currency::DinUnitati(nou ? 2007 : 1007));
    }

    fs::path Dosar;
    std::string Fisier;
    std::string ZiCopie;
    std::string Vechi;
    std::string Nou;
    std::shared_ptr<ProgresNumarat> Progres = std::make_shared<ProgresNumarat>();
    std::shared_ptr<teste::DialogScriptat> Dialog = std::make_shared<teste::DialogScriptat>();

private:
};

} // namespace

TEST_F(ArhivaSalvareSigura, AFailureAtAnyFileOperationLeavesAWholeArchiveAndIsReported) {
    ASSERT_NE(Vechi, Nou);
    ASSERT_GT(Nou.size(), 2u * 2048u); // the copies take several blocks
    int operatii = 0;
    for (int k = 1;; ++k) {
        SCOPED_TRACE(k);
        StareInitiala();
        int numar = 0;
        OperatieFisier esuata{};
        std::string numeEsuat;
        Banca.Servicii->PuneInjectorDefecte([&](OperatieFisier o, const std::string& nume) {
            if (++numar != k) {
                return true;
            }
            esuata = o;
            numeEsuat = nume;
            return false;
        });
        bool raportat = false;
        bool avertizat = false;
        Dialog->Mesaje.clear();
        try {
            Banca.SaveToFile(Fisier);
        } catch (const Eroare&) {
            raportat = true;
        }
        Banca.Servicii->PuneInjectorDefecte(nullptr);
        // A day copy that fails once the archive holds the new data is a warning naming it.
        if (!raportat && !Dialog->Mesaje.empty()) {
            avertizat = true;
            EXPECT_EQ(Dialog->Mesaje.size(), 1u);
            EXPECT_EQ(Dialog->Mesaje[0].Tip, TTipMesaj::Avertisment);
            EXPECT_NE(Dialog->Mesaje[0].Text.find("Arhiva " + Fisier +
                                                  " a fost salvata, dar "
                                                  "copia zilei " +
                                                  ZiCopie +
                                                  " nu a putut fi "
                                                  "scrisa"),
                      std::string::npos)
                << Dialog->Mesaje[0].Text;
            // Writing the day copy, or reading the temporary file for it.
            EXPECT_TRUE(numeEsuat.rfind(ZiCopie, 0) == 0 || numeEsuat == Fisier + "2") << numeEsuat;
        }

        EXPECT_FALSE(Banca.ReEntryLock);
        EXPECT_EQ(Progres->Deschise, Progres->Inchise);
        EXPECT_FALSE(fs::exists(Fisier + ".tmp"));
        EXPECT_FALSE(fs::exists(ZiCopie + ".tmp"));
        VerificaArhiva();
        if (numar < k) { // nothing failed: the whole save
            EXPECT_FALSE(raportat);
            operatii = numar;
            break;
        }
        if (OperatieDeScriere(esuata)) {
            EXPECT_TRUE(raportat || avertizat)
                << "a failed write, flush, close or rename was not reported";
        }
        if (numeEsuat == Fisier + "2" && OperatieDeScriere(esuata)) {
            EXPECT_TRUE(CitesteFisier(Fisier) == Vechi)
                << "the temporary file failed: archive untouched";
        }
        if (raportat) {
            EXPECT_TRUE(Banca.Modificat());
        } else {
            // A save that reports success left the new data everywhere.
            EXPECT_FALSE(Banca.Modificat());
            EXPECT_TRUE(CitesteFisier(Fisier) == Nou);
            EXPECT_TRUE(avertizat || CitesteFisier(ZiCopie) == Nou);
            EXPECT_TRUE(CitesteFisier(Fisier + "2") == Nou);
        }
    }
    EXPECT_GT(operatii, 20);
}

// A real stop of the process: a child made by fork on Linux; on Windows, which has no fork, this
// test program started again (below).
#ifndef _WIN32
TEST_F(ArhivaSalvareSigura, AProcessStoppedAtAnyFileOperationLeavesAWholeArchive) {
    for (int k = 1;; ++k) {
        SCOPED_TRACE(k);
        StareInitiala();
        const pid_t copil = fork();
        ASSERT_GE(copil, 0);
        if (copil == 0) {
            int numar = 0;
            Banca.Servicii->PuneInjectorDefecte([&](OperatieFisier, const std::string&) {
                if (++numar == k) {
                    _exit(3); // stopped before the operation, as by a crash
                }
                return true;
            });
            try {
                Banca.SaveToFile(Fisier);
            } catch (...) {
                _exit(1);
            }
            _exit(0);
        }
        int stare = 0;
        ASSERT_EQ(waitpid(copil, &stare, 0), copil);
        ASSERT_TRUE(WIFEXITED(stare));
        const int cod = WEXITSTATUS(stare);
        ASSERT_TRUE(cod == 0 || cod == 3) << cod;
        VerificaArhiva();
        if (cod == 0) {
            EXPECT_TRUE(CitesteFisier(Fisier) == Nou);
            EXPECT_GT(k, 20);
            break;
        }
    }
    // A save after an interrupted one works over the leftovers of the interrupted one.
    Banca.SaveToFile(Fisier);
    EXPECT_TRUE(CitesteFisier(Fisier) == Nou);
}
#else
// The child saves the new content over the parent's archive (DDS_TEST_OPRIRE: the operation at
// which it stops, a tab, the archive) and ends itself before that operation, without any clean-up,
// as a crash does.
TEST_F(ArhivaSalvareSigura, AProcessStoppedAtAnyFileOperationLeavesAWholeArchive) {
    for (int k = 1;; ++k) {
        SCOPED_TRACE(k);
        StareInitiala();
        test::ProcesCopil copil("ArhivaSalvareSiguraCopil.*", "DDS_TEST_OPRIRE",
                                std::to_string(k) + "\t" + Fisier);
        ASSERT_TRUE(copil.Pornit());
        const DWORD cod = copil.Asteapta();
        ASSERT_TRUE(cod == 0 || cod == 3) << cod;
        VerificaArhiva();
        if (cod == 0) {
            EXPECT_TRUE(CitesteFisier(Fisier) == Nou);
            EXPECT_GT(k, 20);
            break;
        }
    }
    // A save after an interrupted one works over the leftovers of the interrupted one.
    Banca.SaveToFile(Fisier);
    EXPECT_TRUE(CitesteFisier(Fisier) == Nou);
}

class ArhivaSalvareSiguraCopil : public ArhivaSalvareSigura {};

// The child of the test above; in any other run there is no DDS_TEST_OPRIRE and it does nothing.
TEST_F(ArhivaSalvareSiguraCopil, SavesUntilTheOperationItStopsAt) {
    const std::optional<std::string> oprire = CitesteVariabilaMediu("DDS_TEST_OPRIRE");
    if (!oprire) {
        return;
    }
    const std::size_t tab = oprire->find('\t');
    const int k = std::stoi(oprire->substr(0, tab));
    int numar = 0;
    Banca.Servicii->PuneInjectorDefecte([&](OperatieFisier, const std::string&) {
        if (++numar == k) {
            TerminateProcess(GetCurrentProcess(), 3); // stopped before the operation
        }
        return true;
    });
    try {
        Banca.SaveToFile(oprire->substr(tab + 1));
    } catch (...) {
        TerminateProcess(GetCurrentProcess(), 1);
    }
}
#endif

TEST_F(ArhivaSalvareSigura, AnArchiveThatCannotBeVerifiedTwiceFailsTheSave) {
    StareInitiala();
    int deschideri = 0;
    Banca.Servicii->PuneInjectorDefecte([&](OperatieFisier o, const std::string& nume) {
        // The copy reaches the archive by renaming, so opening it under its own name belongs to
        // the check of the result. Refusing that makes both the first check and the one after the
        // second copy fail.
        if (o == OperatieFisier::Deschidere && nume == Fisier) {
            ++deschideri;
            return false;
        }
        return true;
    });
    EXPECT_EROARE(Banca.SaveToFile(Fisier),
                  "Am generat copia de baza dar NU pot genera copia finala!");
    EXPECT_EQ(deschideri, 2);
    EXPECT_TRUE(Banca.Modificat());
    EXPECT_FALSE(Banca.ReEntryLock);
    EXPECT_EQ(Progres->Deschise, Progres->Inchise);
}

// The archive is checked against the bytes the save meant to write, not against the temporary
// file it was copied from: a temporary file spoiled on the disk before the copies must not pass
// for a good save.
TEST_F(ArhivaSalvareSigura, ACopyOfASpoiledTemporaryFileIsNotTakenForAGoodSave) {
    StareInitiala();
    const std::string temporar = Fisier + "2";
    int stricari = 0;
    Banca.Servicii->PuneInjectorDefecte([&](OperatieFisier o, const std::string& nume) {
        if (o == OperatieFisier::Deschidere && nume == temporar) {
            std::fstream f(temporar, std::ios::in | std::ios::out | std::ios::binary);
            f.seekp(100);
            f.put('\x5a' ^ static_cast<char>(Nou[100]));
            ++stricari;
        }
        return true;
    });
    EXPECT_EROARE(Banca.SaveToFile(Fisier),
                  "Am generat copia de baza dar NU pot genera copia finala!");
    Banca.Servicii->PuneInjectorDefecte(nullptr);
    // The archive's copy and its second try; no day copy is made of a save that failed.
    EXPECT_EQ(stricari, 2);
    EXPECT_TRUE(Banca.Modificat());
    EXPECT_FALSE(Banca.ReEntryLock);

    // A save on a sound disk afterwards writes the new archive whole.
    Banca.SaveToFile(Fisier);
    EXPECT_TRUE(CitesteFisier(Fisier) == Nou);
    EXPECT_FALSE(Banca.Modificat());
}

TEST_F(ArhivaSalvareSigura, CopyMessagesAndAFailedCopyKeepsTheDestination) {
    const std::string sursa = (Dosar / "sursa").string();
    const std::string tinta = (Dosar / "tinta").string();
    ScrieFisier(sursa, std::string(5000, 's'));
    ScrieFisier(tinta, "vechi");
    const TServicii* servicii = Banca.Servicii.get();

    EXPECT_EROARE(CopiazaFisier(sursa + "x", tinta, servicii), "Nu pot deschide " + sursa + "x");
    int citiri = 0;
    Banca.Servicii->PuneInjectorDefecte([&](OperatieFisier o, const std::string&) {
        return o != OperatieFisier::Citire || ++citiri != 3;
    });
    EXPECT_EROARE(CopiazaFisier(sursa, tinta, servicii),
                  "Am incercat sa citesc 904 bytes; Am reusit sa citesc numai 0 bytes");
    Banca.Servicii->PuneInjectorDefecte(
        [&](OperatieFisier o, const std::string&) { return o != OperatieFisier::Redenumire; });
    EXPECT_EROARE(CopiazaFisier(sursa, tinta, servicii), "Nu pot inlocui fisierul " + tinta);
    Banca.Servicii->PuneInjectorDefecte(
        [&](OperatieFisier o, const std::string&) { return o != OperatieFisier::Golire; });
    EXPECT_EROARE(CopiazaFisier(sursa, tinta, servicii), "Nu pot scrie fisierul " + tinta + ".tmp");
    Banca.Servicii->PuneInjectorDefecte(nullptr);
    EXPECT_EQ(CitesteFisier(tinta), "vechi");
    EXPECT_FALSE(fs::exists(tinta + ".tmp"));

    CopiazaFisier(sursa, tinta, servicii);
    EXPECT_EQ(CitesteFisier(tinta), std::string(5000, 's'));
    EXPECT_TRUE(AcelasiDigest(sursa, tinta));
}

TEST_F(ArhivaSalvareSigura, DigestsAreMd5AndAnUnreadableFileMatchesNothing) {
    const std::string abc = (Dosar / "abc").string();
    ScrieFisier(abc, "abc");
    auto hex = [](const DigestMD5& d) {
        std::string r;
        for (const unsigned char b : d) {
            r += "0123456789abcdef"[b >> 4];
            r += "0123456789abcdef"[b & 15];
        }
        return r;
    };
    bool complet = false;
    EXPECT_EQ(hex(DigestFisier(abc, &complet)), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_TRUE(complet);
    EXPECT_EQ(hex(DigestFisier(abc + "x", &complet)), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_FALSE(complet);
    EXPECT_FALSE(AcelasiDigest(abc + "x", abc + "y"));
    EXPECT_TRUE(AcelasiDigest(abc, abc));
}
