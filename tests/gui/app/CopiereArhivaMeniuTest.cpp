// The archive's copies from the menus: the unit menu's floppy and USB stick entries and the static
// "Copiaza pe discheta", each clicked twice with scripted answers.

#include "FixturaApp.h"
#include "core/DispozitiveFalse.h"
#include "core/LotTestUtil.h"
#include "dialoguri/Modal.h"
#include "gui/transfer/AlegeStickUSB.h"
#include "gui/transfer/ComenziTransfer.h"

#include <QListWidget>
#include <QPushButton>

namespace dds::teste {
namespace {

constexpr const char* kUnitate = "Primaria Test";
const char* const kSucces = "Copierea pe discheta s-a finalizat cu succes.";

class CopiereArhivaMeniu : public FixturaApp {
protected:
    void SetUp() override {
        FixturaApp::SetUp();
        std::filesystem::create_directories(Dosar / "floppy");
        std::filesystem::create_directories(Dosar / "stick");
        Drive->Floppy = (Dosar / "floppy").string();
        Drive->Sticks = {{(Dosar / "stick").string(), "DATE"}};
    }

    // The window with one unit of that fiscal code, its March menu built, the copy commands
    // registered as the program registers them, the drives in its document's services and the
    // save dialog answering the archive's path.
    TQuorinDDSMain& Pregateste(const std::string& codFiscal) {
        TQuorinDDSMain& f = Porneste({"--cu-fisiere"});
        f.Document().Servicii().PuneDispozitive(Drive);
        Unitate(kUnitate).CodFiscal = codFiscal;
        Actiune({"Luna de raportare", "Martie"})->trigger();
        Proceseaza();
        f.ListaUnitati()->setCurrentRow(0);
        InregistreazaCopiereArhiva(
            f.Document(), &f, [&f] { return f.Salveaza(); }, f.CopiazaPeDischeta);
        f.AlegeFisierSalvare = [this](QWidget*) -> std::optional<std::string> {
            return (Dosar / "DDSDB.ch17").string();
        };
        return f;
    }

    std::shared_ptr<DrivesScriptate> Drive = std::make_shared<DrivesScriptate>();
};

TEST_F(CopiereArhivaMeniu, UnitMenuFloppyEntryTwice) {
    Pregateste("124");
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        D->Mesaje.clear();
        // The second time the disk already holds the archive: overwrite it.
        D->Raspunsuri = i == 0 ? std::deque<TRaspuns>{TRaspuns::Da}
                               : std::deque<TRaspuns>{TRaspuns::Da, TRaspuns::Da};
        QAction* a = Actiune({kUnitate, "Copiaza pe discheta pt. transfer catre primarie"});
        ASSERT_NE(a, nullptr);
        a->trigger();
        Proceseaza();
        ASSERT_EQ(D->Mesaje.size(), 1u);
        EXPECT_EQ(D->Mesaje[0].Text, kSucces);
        EXPECT_TRUE(D->Raspunsuri.empty());
        EXPECT_EQ(dds::test::CitesteTot(Dosar / "floppy/DDSDB.ch17"),
                  dds::test::CitesteTot(Dosar / "DDSDB.ch17"));
    }
}

TEST_F(CopiereArhivaMeniu, UnitMenuStickEntryTwice) {
    Pregateste("RO 19");
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        D->Mesaje.clear();
        D->Raspunsuri = {TRaspuns::Da}; // go on with the invalid fiscal code
        PeFereastraModala<TAlegeStickUSB> alegere([i](TAlegeStickUSB& w) {
            EXPECT_EQ(w.Lista()->currentRow(), 0);
            (i == 0 ? w.ButonOk() : w.ButonRenunt())->click();
        });
        QAction* a = Actiune({kUnitate, "Copiaza pe STICK USB pt. transfer catre primarie"});
        ASSERT_NE(a, nullptr);
        a->trigger();
        Proceseaza();
        EXPECT_EQ(alegere.Deschise(), 1);
        EXPECT_EQ(D->Mesaje.size(), i == 0 ? 1u : 0u);
        EXPECT_TRUE(std::filesystem::exists(Dosar / "stick/EXPORT_CH/RO19/DDSDB.ch17"));
    }
}

TEST_F(CopiereArhivaMeniu, StaticFloppyEntryTwice) {
    Pregateste("");
    for (int i = 0; i < 2; ++i) {
        D->Mesaje.clear();
        Actiune({"Fisier", "Copiaza pe discheta"})->trigger();
        Proceseaza();
        ASSERT_EQ(D->Mesaje.size(), 1u);
        EXPECT_EQ(D->Mesaje[0].Text,
                  "Va rugam sa completati codul fiscal inainte de a copia datele pe discheta");
    }
    Banca().UnitateImplicita->CodFiscal = "124";
    for (int i = 0; i < 2; ++i) {
        D->Mesaje.clear();
        D->Raspunsuri = {TRaspuns::Renunt}; // no disk after all
        Actiune({"Fisier", "Copiaza pe discheta"})->trigger();
        Proceseaza();
        EXPECT_TRUE(D->Mesaje.empty());
        EXPECT_TRUE(D->Raspunsuri.empty());
    }
}

} // namespace
} // namespace dds::teste
