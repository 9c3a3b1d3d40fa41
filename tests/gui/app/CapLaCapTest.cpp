// End to end through the main window: a unit with the demo export imported, its annex 2 opened
// from the generated menu, a figure typed into the table screen, the chapter's total following it,
// and the figure still there after the archive was saved and opened again.

#include "FixturaApp.h"
#include "gui/ecran/EcranDDSDoc.h"
#include "gui/grila/GrilaWidget.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>

#include <cstdlib>

namespace dds::teste {
namespace {

constexpr const char* kUnitate = "Primaria Comunei Demo";
constexpr const char* kPlatiLuna = "plati in luna pentru care se face raportarea";
constexpr const char* kCumulat2b = "Plati cumulate efectuate";

class CapLaCapTest : public FixturaApp {
protected:
    // Opens an entry of the unit's March menu (annex 2), or of its quarter menu, and returns the
    // table screen it shows.
    TEcranDDSDoc* DeschideAnexa(const QString& intrare, const QString& trimestrial = {}) {
        QAction* a = trimestrial.isEmpty()
                         ? Actiune({kUnitate, "Martie - Buget local", intrare})
                         : Actiune({kUnitate, "Trimestru - Buget local", intrare, trimestrial});
        if (a == nullptr) {
            ADD_FAILURE() << "no menu entry " << intrare.toStdString();
            return nullptr;
        }
        a->trigger();
        Proceseaza();
        auto* ecran = dynamic_cast<TEcranDDSDoc*>(Fereastra->EcranAfisat());
        EXPECT_NE(ecran, nullptr);
        return ecran;
    }

    static int Linia(TEcranDDSDoc& e, const std::string& cod) {
        for (int l = 0; l < e.Ecran().NumarLinii(); ++l) {
            if (e.Ecran().CodLinie(l) == cod) {
                return l;
            }
        }
        ADD_FAILURE() << "no line " << cod;
        return -1;
    }

    static int Coloana(TEcranDDSDoc& e, const std::string& nume) {
        for (int c = 0; c < e.Ecran().NumarColoane(); ++c) {
            if (e.Ecran().Coloana(c).NumeColoana == nume) {
                return c;
            }
        }
        ADD_FAILURE() << "no column " << nume;
        return -1;
    }

    static Currency Suma(TEcranDDSDoc& e, const std::string& cod,
                         const std::string& coloana = kPlatiLuna) {
        return std::get<Currency>(e.Ecran().ValoareAfisata(Linia(e, cod), Coloana(e, coloana)));
    }

    // Types an amount into a cell of the grid and confirms it with Enter.
    static void Tasteaza(TEcranDDSDoc& e, const std::string& cod, const QString& text) {
        TGrilaWidget& grila = *e.Grila();
        grila.SeteazaCelulaCurenta(Linia(e, cod), Coloana(e, kPlatiLuna));
        ASSERT_TRUE(grila.IncepeEditarea());
        auto* camp = qobject_cast<QLineEdit*>(grila.Editor());
        ASSERT_NE(camp, nullptr);
        camp->setText(text);
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(camp, &enter);
        EXPECT_FALSE(grila.EditorDeschis());
    }
};

TEST_F(CapLaCapTest, FigureTypedInAParagraphReachesTheChapterAndTheArchive) {
    TQuorinDDSMain& f = Porneste();
    TUnitate& u = Unitate(kUnitate);
    D->Raspunsuri = {TRaspuns::Da};
    ImportaDinPraxel(BancaDeDate(), u, DDS_DATA "/demo/ExpMonitCh2.txt");
    D->Mesaje.clear();
    Actiune({"Luna de raportare", "Martie"})->trigger();
    Proceseaza();
    ASSERT_EQ(f.ListaUnitati()->count(), 1);

    TEcranDDSDoc* capitol = DeschideAnexa("51.02");
    ASSERT_NE(capitol, nullptr);
    const Currency totalInainte = Suma(*capitol, "10");

    // Every payment of a paragraph goes to contract staff by default: annex 2b of the quarter.
    TEcranDDSDoc* anexa2b = DeschideAnexa("51.02.01", "Anexa 2b");
    ASSERT_NE(anexa2b, nullptr);
    const Currency cumulatInainte = Suma(*anexa2b, "100101", kCumulat2b);

    TEcranDDSDoc* paragraf = DeschideAnexa("51.02.01");
    ASSERT_NE(paragraf, nullptr);
    EXPECT_EQ(f.TagUnitate(&u)->DocImplicit, paragraf);
    const Currency inainte = Suma(*paragraf, "100101");
    EXPECT_EQ(inainte, 653394000); // 65.339,40 from the export
    BancaDeDate().SetModificat(false);
    Tasteaza(*paragraf, "100101", QStringLiteral("1000"));
    EXPECT_EQ(Suma(*paragraf, "100101"), 1000 * kUnitateCurrency);
    EXPECT_TRUE(BancaDeDate().Modificat());
    EXPECT_EQ(f.SalvareAutomata().ActiveCount, 1);

    capitol = DeschideAnexa("51.02");
    ASSERT_NE(capitol, nullptr);
    EXPECT_EQ(Suma(*capitol, "10"), totalInainte - inainte + 1000 * kUnitateCurrency);
    anexa2b = DeschideAnexa("51.02.01", "Anexa 2b");
    ASSERT_NE(anexa2b, nullptr);
    // The split is rounded to whole lei, so the change is the typed difference within a leu.
    const Currency diferenta = Suma(*anexa2b, "100101", kCumulat2b) - cumulatInainte;
    EXPECT_LE(std::abs(diferenta - (1000 * kUnitateCurrency - inainte)), kUnitateCurrency);
    EXPECT_TRUE(D->Mesaje.empty());

    f.show();
    ASSERT_TRUE(f.close());             // the default archive is saved without asking
    EXPECT_EQ(D->Intrebari.size(), 1u); // only the import's confirmation

    Fereastra.reset();
    BancaDeDateNoua();
    TQuorinDDSMain& redeschisa = Porneste();
    ASSERT_EQ(redeschisa.ListaUnitati()->count(), 1);
    paragraf = DeschideAnexa("51.02.01");
    ASSERT_NE(paragraf, nullptr);
    EXPECT_EQ(Suma(*paragraf, "100101"), 1000 * kUnitateCurrency);
    EXPECT_TRUE(D->Mesaje.empty());
}

// A killed program leaves its recovery journal behind and no save: the window, the screens and
// the data bank are dropped without closing the window, as the end of the process drops them.
TEST_F(CapLaCapTest, AFigureTypedBeforeTheProgramWasKilledComesBackOnlyWhenAnsweredDa) {
    Porneste();
    TUnitate& u = Unitate(kUnitate);
    D->Raspunsuri = {TRaspuns::Da};
    ImportaDinPraxel(BancaDeDate(), u, DDS_DATA "/demo/ExpMonitCh2.txt");
    Actiune({"Luna de raportare", "Martie"})->trigger();
    Proceseaza();
    Fereastra->show();
    ASSERT_TRUE(Fereastra->close()); // saved as the archive of the program folder
    const std::string arhiva = (Dosar / "DDSDB.ch17").string();
    const std::string jurnal = arhiva + ".jurnal";
    const auto omoara = [this] {
        Fereastra.reset();
        BancaDeDateNoua();
    };
    const auto tasteaza = [this] {
        Porneste();
        TEcranDDSDoc* paragraf = DeschideAnexa("51.02.01");
        ASSERT_NE(paragraf, nullptr);
        Tasteaza(*paragraf, "100101", QStringLiteral("1000"));
    };
    omoara();
    ASSERT_TRUE(std::filesystem::exists(arhiva));
    EXPECT_EQ(std::filesystem::file_size(jurnal), 0u);

    D->Intrebari.clear();
    D->Mesaje.clear();
    tasteaza();
    EXPECT_TRUE(D->Intrebari.empty()); // an empty journal asks nothing
    omoara();

    D->Raspunsuri = {TRaspuns::Da};
    Porneste();
    ASSERT_EQ(D->Intrebari.size(), 1u);
    EXPECT_EQ(D->Intrebari[0].Text,
              "Programul nu a fost inchis corect. Recuperez modificarile nesalvate?");
    ASSERT_EQ(D->Mesaje.size(), 1u);
    EXPECT_EQ(D->Mesaje[0].Text, "Am recuperat 1 modificari.");
    EXPECT_TRUE(BancaDeDate().Modificat());
    TEcranDDSDoc* paragraf = DeschideAnexa("51.02.01");
    ASSERT_NE(paragraf, nullptr);
    EXPECT_EQ(Suma(*paragraf, "100101"), 1000 * kUnitateCurrency);
    omoara();

    // Killed again before any save: still there to recover, and refused this time.
    D->Intrebari.clear();
    D->Raspunsuri = {TRaspuns::Nu};
    Porneste();
    ASSERT_EQ(D->Intrebari.size(), 1u);
    EXPECT_FALSE(BancaDeDate().Modificat());
    paragraf = DeschideAnexa("51.02.01");
    ASSERT_NE(paragraf, nullptr);
    EXPECT_EQ(Suma(*paragraf, "100101"), 653394000); // as last saved
    EXPECT_TRUE(std::filesystem::exists(jurnal + ".2024-03-15_1407"));
    EXPECT_FALSE(std::filesystem::exists(jurnal));
}

} // namespace
} // namespace dds::teste
