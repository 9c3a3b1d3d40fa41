// End to end through the main window: a unit with the demo export imported, its annex 2 opened
// from the generated menu, a figure typed into the table screen, the chapter's total following it,
// and the figure still there after the archive was saved and opened again.

#include "FixturaApp.h"
#include "gui/ecran/EcranDDSDoc.h"
#include "gui/grila/GrilaWidget.h"

#include "monthly/ConfiguratorLunar.h"
#include "monthly/Import.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QStatusBar>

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

    // The demo unit with the demo export imported, March the reporting month.
    TQuorinDDSMain& PornesteCuDemo() {
        TQuorinDDSMain& f = Porneste();
        TUnitate& u = Unitate(kUnitate);
        D->Raspunsuri = {TRaspuns::Da};
        ImportaDinPraxel(Banca(), u, DDS_DATA "/demo/ExpMonitCh2.txt");
        D->Mesaje.clear();
        D->Intrebari.clear();
        Actiune({"Luna de raportare", "Martie"})->trigger();
        Proceseaza();
        return f;
    }

    // Every amount the screen shows, line by line.
    static std::vector<Currency> Sume(TEcranDDSDoc& e) {
        std::vector<Currency> sume;
        for (int l = 0; l < e.Ecran().NumarLinii(); ++l) {
            for (int c = 0; c < e.Ecran().NumarColoane(); ++c) {
                const TValoareAfisata v = e.Ecran().ValoareAfisata(l, c);
                if (const auto* suma = std::get_if<Currency>(&v)) {
                    sume.push_back(*suma);
                }
            }
        }
        return sume;
    }
};

TEST_F(CapLaCapTest, FigureTypedInAParagraphReachesTheChapterAndTheArchive) {
    TQuorinDDSMain& f = Porneste();
    TUnitate& u = Unitate(kUnitate);
    D->Raspunsuri = {TRaspuns::Da};
    ImportaDinPraxel(Banca(), u, DDS_DATA "/demo/ExpMonitCh2.txt");
    D->Mesaje.clear();
    Actiune({"Luna de raportare", "Martie"})->trigger();
    Proceseaza();
    ASSERT_EQ(f.ListaUnitati()->count(), 1);

    TEcranDDSDoc* capitol = DeschideAnexa("51.02");
    ASSERT_NE(capitol, nullptr);
    const Currency totalInainte = Suma(*capitol, "10");

    // The program's rule for 51.02 has a paragraph's 2a and 2b typed; with none typed every
    // payment is other personnel: annex 2c of the quarter.
    TEcranDDSDoc* anexa2c = DeschideAnexa("51.02.01", "Anexa 2c");
    ASSERT_NE(anexa2c, nullptr);
    const Currency cumulatInainte = Suma(*anexa2c, "100101", kCumulat2b);

    TEcranDDSDoc* paragraf = DeschideAnexa("51.02.01");
    ASSERT_NE(paragraf, nullptr);
    EXPECT_EQ(f.TagUnitate(&u)->DocImplicit, paragraf);
    const Currency inainte = Suma(*paragraf, "100101");
    EXPECT_EQ(inainte, Currency::DinBrut(653394000)); // 65.339,40 from the export
    Banca().SetModificat(false);
    Tasteaza(*paragraf, "100101", QStringLiteral("1000"));
    EXPECT_EQ(Suma(*paragraf, "100101"), Currency::DinUnitati(1000));
    EXPECT_TRUE(Banca().Modificat());
    EXPECT_EQ(f.SalvareAutomata().ActiveCount, 1);

    capitol = DeschideAnexa("51.02");
    ASSERT_NE(capitol, nullptr);
    EXPECT_EQ(Suma(*capitol, "10"), totalInainte - inainte + Currency::DinUnitati(1000));
    anexa2c = DeschideAnexa("51.02.01", "Anexa 2c");
    ASSERT_NE(anexa2c, nullptr);
    // Nothing is split: the change is exactly the typed difference.
    EXPECT_EQ(Suma(*anexa2c, "100101", kCumulat2b) - cumulatInainte,
              Currency::DinUnitati(1000) - inainte);
    EXPECT_TRUE(D->Mesaje.empty());

    f.show();
    ASSERT_TRUE(f.close());             // the default archive is saved without asking
    EXPECT_EQ(D->Intrebari.size(), 1u); // only the import's confirmation

    Fereastra.reset();
    TQuorinDDSMain& redeschisa = Porneste();
    ASSERT_EQ(redeschisa.ListaUnitati()->count(), 1);
    paragraf = DeschideAnexa("51.02.01");
    ASSERT_NE(paragraf, nullptr);
    EXPECT_EQ(Suma(*paragraf, "100101"), Currency::DinUnitati(1000));
    EXPECT_TRUE(D->Mesaje.empty());
}

// A killed program leaves its recovery journal behind and no save: the window, the screens and
// the data bank are dropped without closing the window, as the end of the process drops them.
TEST_F(CapLaCapTest, AFigureTypedBeforeTheProgramWasKilledComesBackOnlyWhenAnsweredDa) {
    Porneste();
    TUnitate& u = Unitate(kUnitate);
    D->Raspunsuri = {TRaspuns::Da};
    ImportaDinPraxel(Banca(), u, DDS_DATA "/demo/ExpMonitCh2.txt");
    Actiune({"Luna de raportare", "Martie"})->trigger();
    Proceseaza();
    Fereastra->show();
    ASSERT_TRUE(Fereastra->close()); // saved as the archive of the program folder
    const std::string arhiva = (Dosar / "DDSDB.ch17").string();
    const std::string jurnal = arhiva + ".jurnal";
    const auto omoara = [this] {
        Fereastra.reset();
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
    EXPECT_TRUE(Banca().Modificat());
    TEcranDDSDoc* paragraf = DeschideAnexa("51.02.01");
    ASSERT_NE(paragraf, nullptr);
    EXPECT_EQ(Suma(*paragraf, "100101"), Currency::DinUnitati(1000));
    omoara();

    // Killed again before any save: still there to recover, and refused this time.
    D->Intrebari.clear();
    D->Raspunsuri = {TRaspuns::Nu};
    Porneste();
    ASSERT_EQ(D->Intrebari.size(), 1u);
    EXPECT_FALSE(Banca().Modificat());
    paragraf = DeschideAnexa("51.02.01");
    ASSERT_NE(paragraf, nullptr);
    EXPECT_EQ(Suma(*paragraf, "100101"), Currency::DinBrut(653394000)); // as last saved
    EXPECT_TRUE(std::filesystem::exists(jurnal + ".2024-03-15_1407"));
    EXPECT_FALSE(std::filesystem::exists(jurnal));
}

TEST_F(CapLaCapTest, EditMenuUndoesAndRedoesTypedFiguresAndTheClear) {
    TQuorinDDSMain& f = PornesteCuDemo();
    EXPECT_EQ(Intrari({"Editare"}), (QStringList{"Anuleaza", "Reface"}));
    EXPECT_EQ(f.ActiuneAnuleaza()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    EXPECT_EQ(f.ActiuneReface()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Y));
    QAction* anuleaza = Actiune({"Editare", "Anuleaza"});
    QAction* reface = Actiune({"Editare", "Reface"});
    ASSERT_NE(anuleaza, nullptr);
    ASSERT_NE(reface, nullptr);

    TEcranDDSDoc* paragraf = DeschideAnexa("51.02.01");
    ASSERT_NE(paragraf, nullptr);
    const std::vector<Currency> initial = Sume(*paragraf);
    const Currency inainte = Suma(*paragraf, "100101");
    Tasteaza(*paragraf, "100101", QStringLiteral("1000"));
    ASSERT_EQ(Suma(*paragraf, "100101"), Currency::DinUnitati(1000));

    // The undo is an edit: the document is modified and the automatic-save counter moves.
    Banca().SetModificat(false);
    const int salvari = f.SalvareAutomata().ActiveCount;
    anuleaza->trigger();
    EXPECT_EQ(Suma(*paragraf, "100101"), inainte);
    EXPECT_TRUE(Banca().Modificat());
    EXPECT_EQ(f.SalvareAutomata().ActiveCount, salvari + 1);
    reface->trigger();
    EXPECT_EQ(Suma(*paragraf, "100101"), Currency::DinUnitati(1000));

    // The clear asks nothing, says how to bring the figures back, and one undo does.
    const std::vector<Currency> dupaTastare = Sume(*paragraf);
    paragraf->ActiuneSterge()->trigger();
    EXPECT_TRUE(D->Intrebari.empty());
    EXPECT_EQ(f.statusBar()->currentMessage(),
              QStringLiteral("Datele din tabel au fost sterse. Ctrl+Z le readuce."));
    EXPECT_EQ(Suma(*paragraf, "100101"), Currency::DinBrut(0));
    anuleaza->trigger();
    EXPECT_EQ(Sume(*paragraf), dupaTastare);
    anuleaza->trigger();
    EXPECT_EQ(Sume(*paragraf), initial);
    anuleaza->trigger(); // nothing left: said, nothing changes
    EXPECT_EQ(f.statusBar()->currentMessage(), QStringLiteral("Nu este nimic de anulat."));
    EXPECT_EQ(Sume(*paragraf), initial);
    EXPECT_TRUE(D->Mesaje.empty());

    // Another archive opened: the history of the one before is gone.
    Tasteaza(*paragraf, "100101", QStringLiteral("5"));
    ASSERT_TRUE(Banca().Anulari.PoateAnula());
    const std::string alta = (Dosar / "alta.ch17").string();
    {
        const std::unique_ptr<TBancaDeDate> aparte = Doc().BancaGoala();
        TBancaDeDate& banca = *aparte;
        Unitate("Alta unitate", banca);
        banca.SaveToFile(alta);
    }
    f.AlegeFisierDeschis = [&](QWidget*) {
        return std::optional<std::string>(alta);
    };
    // This profile hides "Deschide"; the command is the same.
    f.Executa([&] { f.Deschide(); });
    Proceseaza();
    EXPECT_EQ(Banca().NumeFisier(), alta);
    EXPECT_FALSE(Banca().Anulari.PoateAnula());
    Actiune({"Editare", "Anuleaza"})->trigger();
    EXPECT_EQ(f.statusBar()->currentMessage(), QStringLiteral("Nu este nimic de anulat."));
    EXPECT_TRUE(D->Mesaje.empty());
}

TEST_F(CapLaCapTest, ChangedSplitRuleShowsAtOnceOnTheOpenCombinedAnnex) {
    TQuorinDDSMain& f = PornesteCuDemo();
    TUnitate& u = Banca().ListaUnitati[0];
    TEcranDDSDoc* abc = DeschideAnexa("51.02.01", "Anexele 2a, 2b si 2c");
    ASSERT_NE(abc, nullptr);
    EXPECT_EQ(f.TagUnitate(&u)->DocImplicit, abc);
    const std::string a = "Functionari publici (anexa-2a)";
    const std::string b = "Personal contractual (anexa-2b)";
    const std::string c = "Alte categorii de personal (anexa-2c)";
    const Currency total =
        Suma(*abc, "100101", a) + Suma(*abc, "100101", b) + Suma(*abc, "100101", c);
    ASSERT_GT(total, Currency{});
    // The program's rule for 51.02: 2a and 2b typed (none yet), all in 2c.
    EXPECT_EQ(Suma(*abc, "100101", a), Currency::DinBrut(0));
    EXPECT_EQ(Suma(*abc, "100101", b), Currency::DinBrut(0));

    // The rule editor's command, run from the unit's menu as the user does: half and half.
    TComenziLunare& comenzi = Doc().Lunar().Comenzi;
    const auto editor = comenzi.ModCalculTrimestru;
    comenzi.ModCalculTrimestru = [this](TConfiguratorLunar&) {
        TUnitate& unitate = *Banca().UnitateImplicita;
        unitate.TrimConfig.Clear();
        unitate.TrimConfig.Add(TElemConfig{"*", 5000, 5000, 0});
    };
    Actiune({kUnitate, "Configurare", "Mod calcul trimestru"})->trigger();
    Proceseaza();
    comenzi.ModCalculTrimestru = editor;

    // The same screen, still shown, with the new split and the rule in its header.
    EXPECT_EQ(f.EcranAfisat(), abc);
    const Currency jumatate = Suma(*abc, "100101", a);
    EXPECT_GT(jumatate, Currency{});
    EXPECT_LE(std::abs((jumatate - Suma(*abc, "100101", b)).Brut()), kUnitateCurrency);
    EXPECT_LE(std::abs((jumatate + Suma(*abc, "100101", b) - total).Brut()), kUnitateCurrency);
    EXPECT_NE(abc->Context()->text().indexOf("50,00% Functionari publici"), -1);
    EXPECT_NE(abc->Context()->text().indexOf("nivel de unitate"), -1);

    // The unit's screen shown again from the unit list keeps the new split.
    f.ListaUnitati()->setCurrentRow(-1);
    f.ListaUnitati()->setCurrentRow(0);
    Proceseaza();
    EXPECT_EQ(Suma(*abc, "100101", a), jumatate);
    EXPECT_TRUE(D->Mesaje.empty());
}

} // namespace
} // namespace dds::teste
