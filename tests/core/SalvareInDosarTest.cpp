/*
 * Checks SalveazaInDosar, which copies the files of a transfer list into a chosen folder under the
 * destination names given in the list. Backslashes in a name lead to subfolders, and the whole
 * list is checked before the first copy. The fixture makes two small source files on the real disk
 * and removes them afterwards.
 */
#include "transfer/SalvareInDosar.h"
#include "baza/Eroare.h"
#include "lot/ListaTransfer.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <unistd.h>

using namespace dds;
namespace fs = std::filesystem;

namespace {

class SalvareInDosar : public ::testing::Test {
protected:
    // The process number keeps test programs that run at the same time out of each other's
    // folders. Clearing first removes what an earlier run with the same number left if it ended
    // before its destructor.
    SalvareInDosar()
        : Radacina(fs::temp_directory_path() / ("dds_salvare_" + std::to_string(getpid()))) {
        fs::remove_all(Radacina);
        fs::create_directories(Radacina / "sursa");
        Scrie(Radacina / "sursa" / "LOT0001.DBF", "tabel");
        Scrie(Radacina / "sursa" / "LOT0001.CDX", "index");
    }
    ~SalvareInDosar() override { fs::remove_all(Radacina); }

    static void Scrie(const fs::path& p, const std::string& text) { std::ofstream(p) << text; }
    static std::string Citeste(const fs::path& p) {
        std::ifstream f(p);
        std::ostringstream s;
        s << f.rdbuf();
        return s.str();
    }

    fs::path Radacina;
};

} // namespace

TEST_F(SalvareInDosar, CopiesEveryFileUnderItsDestinationNameAndReplacesOldOnes) {
    TListaFisiereDeTransferat lista;
    lista.QA((Radacina / "sursa" / "LOT0001.DBF").string(), "LOT0001.DBF", "", "");
    lista.QA((Radacina / "sursa" / "LOT0001.CDX").string(), "lot\\LOT0001.CDX", "", "");
    const fs::path dosar = Radacina / "ales";
    fs::create_directories(dosar);
    Scrie(dosar / "LOT0001.DBF", "vechi");
    SalveazaInDosar(lista, dosar);
    EXPECT_EQ(Citeste(dosar / "LOT0001.DBF"), "tabel");
    EXPECT_EQ(Citeste(dosar / "lot" / "LOT0001.CDX"), "index");
}

TEST_F(SalvareInDosar, ADestinationOutsideTheFolderIsRefusedAndNothingIsCopied) {
    for (const char* rau : {"..\\LOT0001.CDX", "a\\..\\..\\x", "/etc/x"}) {
        TListaFisiereDeTransferat lista;
        lista.QA((Radacina / "sursa" / "LOT0001.DBF").string(), "LOT0001.DBF", "", "");
        // The bad name comes second because LOT0001.DBF, whose name is good, would already be in
        // the folder if names were checked one at a time while copying. "a\..\..\x" goes down one
        // level and up two, so it ends above the folder.
        lista.QA((Radacina / "sursa" / "LOT0001.CDX").string(), rau, "", "");
        const fs::path dosar = Radacina / "ales";
        try {
            SalveazaInDosar(lista, dosar);
            ADD_FAILURE() << rau;
        } catch (const Eroare& e) {
            EXPECT_EQ(std::string(e.what()), std::string("Numele de destinatie \"") + rau +
                                                 "\" nu se afla in directorul ales; nu am "
                                                 "copiat nimic");
        }
        EXPECT_FALSE(fs::exists(dosar / "LOT0001.DBF")) << rau;
    }
}

TEST_F(SalvareInDosar, AFailedCopyReportsTheSystemsError) {
    TListaFisiereDeTransferat lista;
    lista.QA((Radacina / "sursa" / "lipsa.DBF").string(), "lipsa.DBF", "", "");
    EXPECT_THROW(SalveazaInDosar(lista, Radacina / "ales"), Eroare);
}
