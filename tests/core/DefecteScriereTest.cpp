// The batch export and the folder save of a transfer list under failing file operations: every
// operation of the write is made to fail in turn, as a full disk, a folder that refuses files or a
// failing write would, through the seam of the archive's safe save. Each failure must be reported
// with its Romanian message and leave the files that were there before as they were; only a write
// that did not fail replaces them.

#include "LotTestUtil.h"

#include "engine/Celula.h"
#include "engine/CopiereFisier.h"
#include "formula/Compilator.h"
#include "lot/ExportLot.h"
#include "lot/ListaTransfer.h"
#include "lot/TabelDbf.h"
#include "transfer/SalvareInDosar.h"

#include <algorithm>
#include <map>

using namespace dds;
using namespace dds::test;
namespace fs = std::filesystem;

namespace {

// Every file under a folder with its content, by path relative to it.
std::map<std::string, std::string> Continut(const fs::path& dosar) {
    std::map<std::string, std::string> r;
    for (const auto& e : fs::recursive_directory_iterator(dosar)) {
        if (e.is_regular_file()) {
            r[fs::relative(e.path(), dosar).generic_string()] = CitesteTot(e.path());
        }
    }
    return r;
}

// Runs `scrie` with the k-th file operation failing, for k = 1, 2, ... until a run in which no
// operation failed; `verifica` judges each run (the operation that failed, whether the run
// reported a failure). Returns the number of operations of the whole write.
int FiecareOperatieEsuata(
    TServicii& servicii, const std::function<void()>& pregateste,
    const std::function<void()>& scrie,
    const std::function<void(bool esuat, const std::string& mesaj)>& verifica) {
    for (int k = 1;; ++k) {
        SCOPED_TRACE(k);
        pregateste();
        int numar = 0;
        servicii.PuneInjectorDefecte(
            [&](OperatieFisier, const std::string&) { return ++numar != k; });
        const std::string mesaj = MesajEroare(scrie);
        servicii.PuneInjectorDefecte(nullptr);
        const bool esuat = numar >= k;
        verifica(esuat, mesaj);
        if (!esuat) {
            return numar;
        }
    }
}

class DefecteExportLot : public ::testing::Test {
protected:
    DefecteExportLot() : U(&AdaugaUnitateU1(Doc)) {
        U->ListaConfig.ByGUID(kConfigCF).Config = {"02/51.02.01"};
        Scrie("1000");
        ExportaLot(Doc, *U, Luna(2), "1234", "4210", nullptr);
        Vechi = Continut(Dosar());
        Scrie("2500");
    }

    void Scrie(const char* lei) {
        CompileazaFormula(Banca, "{100101/AN@A/02510201@U1}", "", false)
            ->SetValue(*CitesteZecimal(lei));
    }
    fs::path Dosar() const { return DosarProgram.Cale() / "ExportFinante" / "1234"; }

    DosarProgramLot DosarProgram;
    TDocument Doc;
    TBancaDeDate& Banca = Doc.Banca();
    TUnitate* U;
    std::map<std::string, std::string> Vechi;
};

} // namespace

TEST_F(DefecteExportLot, AnyFailingWriteKeepsThePreviousBatchAndIsReported) {
    ASSERT_EQ(Vechi.size(), 2u);
    TListaFisiereDeTransferat transfer;
    const int operatii = FiecareOperatieEsuata(
        Doc.Servicii(), [&] { transfer.Clear(); },
        [&] { ExportaLot(Doc, *U, Luna(2), "1234", "4210", &transfer); },
        [&](bool esuat, const std::string& mesaj) {
            if (esuat) {
                const std::string dbf = (Dosar() / "LOT1234.DBF").string();
                const std::string cdx = (Dosar() / "LOT1234.CDX").string();
                EXPECT_TRUE(mesaj == "Nu pot scrie fisierul " + dbf ||
                            mesaj == "Nu pot scrie fisierul " + cdx ||
                            mesaj == "Nu pot inlocui fisierul " + dbf ||
                            mesaj == "Nu pot inlocui fisierul " + cdx)
                    << mesaj;
                EXPECT_EQ(Continut(Dosar()), Vechi);
                EXPECT_EQ(transfer.Count(), 0u);
            } else {
                EXPECT_EQ(mesaj, "(fara eroare)");
                EXPECT_EQ(transfer.Count(), 2u);
            }
        });
    EXPECT_GE(operatii, 10);
    const auto nou = Continut(Dosar());
    ASSERT_EQ(nou.size(), 2u);
    EXPECT_NE(nou, Vechi);
    const TTabelDbf t = TTabelDbf::Deschide(Dosar() / "LOT1234.DBF");
    bool gasit = false;
    for (std::uint32_t nr = 1; nr <= t.NumarInregistrari(); ++nr) {
        if (t.Citeste(nr, "CODIND").Text() == "510221003") {
            EXPECT_EQ(t.Citeste(nr, "VAL01").Suma(), *CitesteZecimal("2500"));
            gasit = true;
        }
    }
    EXPECT_TRUE(gasit);
    for (const auto& v : t.VerificaIndex()) {
        EXPECT_TRUE(v.Ok()) << v.Nume << ": " << v.Eroare;
    }
}

TEST_F(DefecteExportLot, ABatchFileReplacedByAFolderIsReportedAndNothingIsReplaced) {
    fs::remove(Dosar() / "LOT1234.DBF");
    fs::create_directories(Dosar() / "LOT1234.DBF" / "x");
    TListaFisiereDeTransferat transfer;
    EXPECT_EQ(MesajEroare([&] { ExportaLot(Doc, *U, Luna(2), "1234", "4210", &transfer); }),
              "Nu pot inlocui fisierul " + (Dosar() / "LOT1234.DBF").string());
    EXPECT_EQ(transfer.Count(), 0u);
    EXPECT_TRUE(fs::is_directory(Dosar() / "LOT1234.DBF" / "x"));
    EXPECT_EQ(CitesteTot(Dosar() / "LOT1234.CDX"), Vechi["LOT1234.CDX"]);
    EXPECT_EQ(std::distance(fs::directory_iterator(Dosar()), fs::directory_iterator()), 2);

    // The folder of the batch replaced by a file: it cannot be made.
    fs::remove_all(Dosar());
    ScrieTot(Dosar(), "fisier");
    EXPECT_EQ(MesajEroare([&] { ExportaLot(Doc, *U, Luna(2), "1234", "4210", &transfer); }),
              "Nu pot crea dosarul " + Dosar().string());
    EXPECT_EQ(CitesteTot(Dosar()), "fisier");
}

TEST(DefecteSalvareInDosar, AnyFailingWriteKeepsEveryFileOfTheFolder) {
    DosarTemporar d;
    fs::create_directories(d.Cale() / "sursa");
    ScrieTot(d.Cale() / "sursa" / "LOT0001.DBF", "tabel nou");
    ScrieTot(d.Cale() / "sursa" / "LOT0001.CDX", "index nou");
    TListaFisiereDeTransferat lista;
    lista.QA((d.Cale() / "sursa" / "LOT0001.DBF").string(), "LOT0001.DBF", "", "");
    lista.QA((d.Cale() / "sursa" / "LOT0001.CDX").string(), "lot\\LOT0001.CDX", "", "");
    const fs::path ales = d.Cale() / "ales";
    const std::map<std::string, std::string> vechi{{"LOT0001.DBF", "tabel vechi"},
                                                   {"alt.txt", "altceva"}};
    TServicii servicii;
    const int operatii = FiecareOperatieEsuata(
        servicii,
        [&] {
            fs::remove_all(ales);
            fs::create_directories(ales);
            for (const auto& [nume, text] : vechi) {
                ScrieTot(ales / nume, text);
            }
        },
        [&] { SalveazaInDosar(lista, ales, &servicii); },
        [&](bool esuat, const std::string& mesaj) {
            if (esuat) {
                EXPECT_NE(mesaj, "(fara eroare)");
                EXPECT_EQ(mesaj.rfind("Nu pot ", 0), 0u) << mesaj;
                EXPECT_EQ(Continut(ales), vechi);
            } else {
                EXPECT_EQ(Continut(ales),
                          (std::map<std::string, std::string>{{"LOT0001.DBF", "tabel nou"},
                                                              {"alt.txt", "altceva"},
                                                              {"lot/LOT0001.CDX", "index nou"}}));
            }
        });
    EXPECT_GE(operatii, 10);

    // A target replaced by a folder: the message names it, and the other target keeps its old
    // content.
    fs::remove_all(ales);
    fs::create_directories(ales / "lot" / "LOT0001.CDX" / "x");
    ScrieTot(ales / "LOT0001.DBF", "tabel vechi");
    EXPECT_EQ(MesajEroare([&] { SalveazaInDosar(lista, ales); }),
              "Nu pot inlocui fisierul " + (ales / "lot" / "LOT0001.CDX").string());
    EXPECT_EQ(CitesteTot(ales / "LOT0001.DBF"), "tabel vechi");
    EXPECT_TRUE(fs::is_directory(ales / "lot" / "LOT0001.CDX" / "x"));
    EXPECT_EQ(
        std::distance(fs::recursive_directory_iterator(ales), fs::recursive_directory_iterator()),
        4); // LOT0001.DBF, lot, lot/LOT0001.CDX, lot/LOT0001.CDX/x

    // A source that cannot be read changes nothing either.
    fs::remove(d.Cale() / "sursa" / "LOT0001.CDX");
    EXPECT_EQ(MesajEroare([&] { SalveazaInDosar(lista, ales); }),
              "Nu pot deschide " + (d.Cale() / "sursa" / "LOT0001.CDX").string());
    EXPECT_EQ(CitesteTot(ales / "LOT0001.DBF"), "tabel vechi");
}
