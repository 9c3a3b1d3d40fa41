// One archive, one writer, as the desktop program holds it: from the start on the default archive
// until the window closes; an archive another program writes is not opened.

#include "FixturaApp.h"
#include "engine/BlocareArhiva.h"
#include "formula/Compilator.h"
#include "gui/app/Texte.h"

#include <QListWidget>

#include <fstream>

namespace dds::teste {
namespace {

namespace fs = std::filesystem;

// One cell address for both sides of the check: a figure set through the window's data bank is
// looked up with it in a bank loaded from the file.
const char* const kCelula = "{100101/LUNA@L/02510201/03@0000}";

class BlocareGui : public FixturaApp {
protected:
    std::string Arhiva() const { return (Dosar / "DDSDB.ch17").string(); }
    void ArhivaCuParagraf() {
        // Built in a separate bank, so the file is ready before the window starts and the
        // document's own bank stays untouched.
        const std::unique_ptr<TBancaDeDate> aparte = Doc().BancaGoala();
        Unitate("Primaria", *aparte).ListaConfig.ByGUID(kConfigCF).Config.push_back("02/51.02.01");
        aparte->PrepTab();
        aparte->SaveToFile(Arhiva());
    }
    std::string Octeti() const {
        std::ifstream in(Arhiva(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
};

TEST_F(BlocareGui, TheOpenArchiveIsRefusedToAnotherWriterAndTheTypedFigureSurvivesTheClose) {
    // Has to come before Porneste, which opens the default archive during the start and takes its
    // lock.
    ArhivaCuParagraf();
    TQuorinDDSMain& f = Porneste();
    ASSERT_EQ(Banca().NumeFisier(), Arhiva());
    // A command-line writer meanwhile: refused, naming the desktop program.
    try {
        TBlocareArhiva cli(Arhiva(), "dds-cli", *CeasTest);
        ADD_FAILURE() << "the open archive was not refused";
    } catch (const EroareArhivaBlocata& e) {
        // The holder is read through a pointer-like value below, so its presence is asserted
        // first.
        ASSERT_TRUE(e.Detinator());
        EXPECT_EQ(e.Detinator()->Program, "dds");
        EXPECT_EQ(e.Detinator()->Din, "2024-03-15 14:07");
    }
    // The raw amount is whole units times kUnitateCurrency, so this sets 4321 units.
    CompileazaFormula(Banca(), kCelula, "", false)
        ->SetValue(Currency::DinBrut(4321 * kUnitateCurrency));
    f.show();
    EXPECT_TRUE(f.close());
    // Closed: the figure is in the archive and the archive is free.
    EXPECT_FALSE(fs::exists(NumeBlocare(Arhiva())));
    // Throws if the lock is still held, which would fail the test. It stays in force during the
    // load below: reading does not need the lock.
    TBlocareArhiva dupa(Arhiva(), "dds-cli", *CeasTest);
    const std::unique_ptr<TBancaDeDate> citita = Doc().BancaGoala();
    citita->LoadFromFile(Arhiva());
    EXPECT_EQ(CompileazaFormula(*citita, kCelula, "", false)->GetValue(),
              Currency::DinBrut(4321 * kUnitateCurrency));
}

TEST_F(BlocareGui, AnArchiveAnotherProgramWritesIsNotOpenedAndNeverSavedOver) {
    ArhivaCuParagraf();
    const std::string inainte = Octeti();
    // Taken before the start and kept to the end of the test, so the window finds the archive
    // locked through its whole session, the close included.
    TBlocareArhiva altul(Arhiva(), "dds-cli", *CeasTest);
    TQuorinDDSMain& f = Porneste();
    ASSERT_EQ(D->Mesaje.size(), 1u);
    EXPECT_EQ(D->Mesaje[0].Tip, TTipMesaj::Eroare);
    // The message is checked in two pieces because the user name between them depends on the
    // machine.
    EXPECT_EQ(D->Mesaje[0].Text.rfind("Arhiva " + Arhiva() +
                                          " este folosita pentru modificare de "
                                          "utilizatorul ",
                                      0),
              0u)
        << D->Mesaje[0].Text;
    EXPECT_NE(D->Mesaje[0].Text.find("(programul dds-cli), din 2024-03-15 14:07." +
                                     std::string(kArhivaNedeschisa)),
              std::string::npos)
        << D->Mesaje[0].Text;
    // With no file name the bank is not tied to the locked archive; the byte comparison at the end
    // confirms that closing wrote nothing to it.
    EXPECT_TRUE(Banca().NumeFisier().empty());
    EXPECT_EQ(f.ListaUnitati()->count(), 0);
    f.show();
    EXPECT_TRUE(f.close());
    EXPECT_EQ(Octeti(), inainte);
}

TEST_F(BlocareGui, AFirstSessionHoldsTheArchiveItWillSaveAndANewDocumentLetsItGo) {
    TQuorinDDSMain& f = Porneste({"fisier"});
    ASSERT_EQ(Banca().NumeFisier(), Arhiva());
    // No archive was prepared in this test, so the lock covers the name that will be saved to,
    // before any content is stored there.
    EXPECT_THROW(TBlocareArhiva(Arhiva(), "dds-cli", *CeasTest), EroareArhivaBlocata);
    f.Nou();
    // Would throw, and so fail the test, if Nou had kept the lock.
    TBlocareArhiva libera(Arhiva(), "dds-cli", *CeasTest);
}

} // namespace
} // namespace dds::teste
