// "Sterge paragraf", "Sterge unitate" and "Anuleaza stergerea" as the user meets them: the
// question that names what goes, the answer No, the removal with its backup copy, the undo, the
// end of the undo when another document comes, and both kept by a program killed before a save.

#include "gui/app/StergereUnitati.h"
#include "FixturaApp.h"
#include "formula/Compilator.h"
#include "monthly/ConfiguratorLunar.h"

namespace dds::teste {
namespace {

namespace fs = std::filesystem;

class StergereFereastraTest : public FixturaApp {
protected:
    void SetUp() override {
        FixturaApp::SetUp();
        {
            const std::unique_ptr<TBancaDeDate> aparte = Doc().BancaGoala();
            TBancaDeDate& banca = *aparte;
            TUnitate& a = Unitate("Primaria A", banca);
            a.ListaConfig.ByGUID(kConfigCF).Config = {"02/51.02.01", "02/51.02.02"};
            Unitate("Scoala B", banca);
            banca.PrepTab();
            const TUnitateCurentaPastrata curenta(banca, a);
            CompileazaFormula(banca, kCelula, kCelula, false)->SetValue(Currency::DinUnitati(250));
            banca.SaveToFile(ArhivaImplicita().string());
        }
        PornesteCuAlegeri();
    }
    // A window with the removal commands, whose choosers record what they offer and pick the
    // first paragraph and UnitateAleasa.
    void PornesteCuAlegeri() {
        TQuorinDDSMain& f = Porneste();
        InregistreazaStergerea(f);
        f.AlegeItemDeSters = [this](QWidget*, const std::vector<std::string>& iteme) {
            Oferite = iteme;
            return std::optional<std::string>("02/51.02.01");
        };
        f.AlegeUnitateDeSters = [this](QWidget*, const std::vector<std::string>& unitati) {
            UnitatiOferite = unitati;
            return UnitateAleasa;
        };
    }
    fs::path ArhivaImplicita() const { return Dosar / "DDSDB.ch17"; }
    std::vector<std::string> Iteme(std::size_t unitate = 0) {
        return Banca().ListaUnitati[unitate].ListaConfig.ByGUID(kConfigCF).Config;
    }
    std::int64_t Figura() {
        TBancaDeDate& banca = Banca();
        const TUnitateCurentaPastrata curenta(banca, banca.ListaUnitati[0]);
        const PCelula c = CompileazaFormula(banca, kCelula, kCelula, true);
        return c ? c->GetValue().Brut() / kUnitateCurrency : 0;
    }
    void Clic(const QStringList& cale) {
        QAction* a = Actiune(cale);
        ASSERT_NE(a, nullptr) << cale.join('/').toStdString();
        a->trigger();
        Proceseaza();
    }

    static constexpr const char* kCelula = "{100101/LUNA@L/02510201/01@.}";
    std::vector<std::string> Oferite;
    std::vector<std::string> UnitatiOferite;
    std::optional<std::string> UnitateAleasa;
};

TEST_F(StergereFereastraTest, AParagraphGoesAfterTheQuestionAndComesBack) {
    TQuorinDDSMain& f = *Fereastra;
    ASSERT_EQ(Figura(), 250);

    // "Nu" keeps everything.
    D->Raspunsuri = {TRaspuns::Nu};
    Clic({"Primaria A", "Configurare", "Sterge paragraf"});
    EXPECT_EQ(Oferite, (std::vector<std::string>{"02/51.02.01", "02/51.02.02"}));
    ASSERT_EQ(D->Intrebari.size(), 1u);
    EXPECT_NE(D->Intrebari[0].Text.find("paragraful 02/51.02.01 al unitatii Primaria A"),
              std::string::npos);
    EXPECT_NE(D->Intrebari[0].Text.find("Contine o suma diferita de zero."), std::string::npos);
    EXPECT_EQ(Iteme().size(), 2u);
    EXPECT_FALSE(fs::exists(Dosar / "1zi"));

    // "Da": a rolling copy first, then the paragraph goes with its menu entry.
    D->Raspunsuri = {TRaspuns::Da};
    Clic({"Primaria A", "Configurare", "Sterge paragraf"});
    EXPECT_EQ(Iteme(), (std::vector<std::string>{"02/51.02.02"}));
    // The paragraph's tables went with it: its figure reads as no cell at all.
    EXPECT_EQ(Banca().ListaUnitati[0].ListaTabele.TabCuId("L/02510201/01"), nullptr);
    EXPECT_EQ(Figura(), 0);
    EXPECT_TRUE(fs::exists(Dosar / "1zi"));
    EXPECT_TRUE(Banca().Modificat());
    EXPECT_EQ(Banca().NumeFisier(), ArhivaImplicita().string());
    EXPECT_EQ(f.windowTitle(), QStringLiteral("DDSDB.ch17"));
    EXPECT_EQ(Actiune({"Primaria A", "Ianuarie - Buget local", "51.02.01"}), nullptr);
    EXPECT_NE(Actiune({"Primaria A", "Ianuarie - Buget local", "51.02.02"}), nullptr);
    ASSERT_EQ(D->Mesaje.size(), 1u);
    EXPECT_EQ(D->Mesaje[0].Text.substr(0, 46), "Am sters paragraful 02/51.02.01 al unitatii Pr");
    EXPECT_EQ(StergeriDeAnulat(*Fereastra), 1u);

    Clic({"Configurare", kAnuleazaStergerea});
    EXPECT_EQ(Iteme(), (std::vector<std::string>{"02/51.02.01", "02/51.02.02"}));
    EXPECT_EQ(Figura(), 250);
    EXPECT_NE(Actiune({"Primaria A", "Ianuarie - Buget local", "51.02.01"}), nullptr);
    EXPECT_EQ(D->Mesaje.back().Text, "Am pus inapoi paragraful 02/51.02.01 al unitatii Primaria A");
    EXPECT_EQ(StergeriDeAnulat(*Fereastra), 0u);

    // Nothing left to undo says so.
    Clic({"Configurare", kAnuleazaStergerea});
    EXPECT_EQ(D->Mesaje.back().Text, "Nu exista nicio stergere de anulat");
}

TEST_F(StergereFereastraTest, TheCurrentUnitGoesAndComesBackUntilAnotherDocumentComes) {
    TQuorinDDSMain& f = *Fereastra;
    f.SelecteazaUnitatea(1);
    D->Raspunsuri = {TRaspuns::Da};
    Clic({"Configurare", "Sterge unitate"});
    ASSERT_EQ(D->Intrebari.size(), 1u);
    EXPECT_NE(D->Intrebari[0].Text.find("unitatea Scoala B (0001)"), std::string::npos);
    EXPECT_NE(D->Intrebari[0].Text.find("Nu contine nicio suma diferita de zero."),
              std::string::npos);
    ASSERT_EQ(f.ListaUnitati()->count(), 1);
    EXPECT_EQ(f.ListaUnitati()->item(0)->text(), QStringLiteral("Primaria A"));

    // The same entry again: the screen shows no unit now, so the user is asked which; giving
    // up the choice removes nothing.
    const std::size_t intrebari = D->Intrebari.size();
    Clic({"Configurare", "Sterge unitate"});
    EXPECT_EQ(UnitatiOferite, (std::vector<std::string>{"0000 - Primaria A"}));
    EXPECT_EQ(D->Intrebari.size(), intrebari);
    ASSERT_EQ(f.ListaUnitati()->count(), 1);

    Clic({"Configurare", kAnuleazaStergerea});
    ASSERT_EQ(f.ListaUnitati()->count(), 2);
    EXPECT_EQ(f.ListaUnitati()->item(1)->text(), QStringLiteral("Scoala B"));
    EXPECT_EQ(Figura(), 250);

    // A removal, then a new document: nothing to undo any more.
    f.SelecteazaUnitatea(1);
    D->Raspunsuri = {TRaspuns::Da};
    Clic({"Configurare", "Sterge unitate"});
    EXPECT_EQ(StergeriDeAnulat(*Fereastra), 1u);
    EXPECT_TRUE(f.Executa([&] { f.Nou(); }));
    EXPECT_EQ(StergeriDeAnulat(*Fereastra), 0u);
}

TEST_F(StergereFereastraTest, RemovalsAndTheirUndoComeBackAfterAKilledProgram) {
    const auto omoara = [this] {
        Fereastra.reset();
    };
    const auto reporneste = [this] {
        D->Mesaje.clear();
        D->Raspunsuri = {TRaspuns::Da};
        PornesteCuAlegeri();
    };

    D->Raspunsuri = {TRaspuns::Da};
    Clic({"Primaria A", "Configurare", "Sterge paragraf"});
    omoara();
    reporneste();
    ASSERT_EQ(D->Mesaje.size(), 1u);
    EXPECT_EQ(D->Mesaje[0].Text, "Am recuperat 1 modificari.");
    EXPECT_EQ(Iteme(), (std::vector<std::string>{"02/51.02.02"}));
    EXPECT_EQ(Actiune({"Primaria A", "Ianuarie - Buget local", "51.02.01"}), nullptr);
    EXPECT_NE(Actiune({"Primaria A", "Ianuarie - Buget local", "51.02.02"}), nullptr);

    // A unit taken out and put back in the recovered document: both go to the journal.
    Fereastra->SelecteazaUnitatea(1);
    D->Raspunsuri = {TRaspuns::Da};
    Clic({"Configurare", "Sterge unitate"});
    Clic({"Configurare", kAnuleazaStergerea});
    omoara();
    reporneste();
    ASSERT_EQ(D->Mesaje.size(), 1u);
    EXPECT_EQ(D->Mesaje[0].Text, "Am recuperat 3 modificari.");
    ASSERT_EQ(Banca().ListaUnitati.Count(), 2u);
    EXPECT_EQ(Banca().ListaUnitati[1].Denumire, "Scoala B");
    EXPECT_EQ(Iteme(), (std::vector<std::string>{"02/51.02.02"}));
}

} // namespace
} // namespace dds::teste
