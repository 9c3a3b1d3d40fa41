// The window "Export in programul de la finante" run against a program folder made for the test,
// with the batch templates of the fixtures, and the command that opens it.

#include "DialogScriptat.h"
#include "core/LotTestUtil.h"

#include "baza/Text.h"
#include "engine/BancaDeDate.h"
#include "engine/Setari.h"
#include "formula/Compilator.h"
#include "gui/transfer/ComenziTransfer.h"
#include "gui/transfer/CopiazaFisierePe.h"
#include "gui/transfer/ExportInLotDBF.h"
#include "lot/ListaTransfer.h"
#include "lot/TabelDbf.h"
#include "monthly/ConfiguratorLunar.h"
#include "monthly/Document.h"
#include "platform/SettingsStoreMemorie.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>

#include <filesystem>
#include <string>
#include <vector>

using namespace dds;
using namespace dds::teste;
using dds::test::AdaugaUnitateU1;
using dds::test::CitesteTot;
using dds::test::DosarProgramLot;
using dds::test::kFixtures;
namespace fs = std::filesystem;

namespace {

const QString kTitlu = QStringLiteral("Export in programul de la finante");

std::string Camp(const TTabelDbf& t, std::uint32_t nr, const char* camp) {
    return Trim(t.Citeste(nr, camp).Text());
}

// The data bank's unit U1 reports on two paragraphs of one chapter; the program folder holds the
// batch templates and stands in for the program's own folder during the test.
class ExportFereastra : public CuDialog {
protected:
    void SetUp() override {
        CuDialog::SetUp();
        Doc.Servicii().PuneDialog(D);
        U = &AdaugaUnitateU1(Doc);
        for (const auto& [ref, lei] : std::vector<std::pair<std::string, std::int64_t>>{
                 {"{100101/AN@A/02510201@U1}", 10000000},
                 {"{100101/LUNA@L/02510201/01@U1}", 1000000},
                 {"{100101/LUNA@L/02510201/02@U1}", 1100000},
                 {"{100101/LUNA@L/02510201/03@U1}", 1200000},
                 {"{100301/AN@A/02510201@U1}", 500000},
                 {"{100102/LUNA@L/02510202/03@U1}", 70000}}) {
            CompileazaFormula(Banca, ref, ref, false)->SetValue(Currency::DinBrut(lei));
        }
    }
    void TearDown() override { CuDialog::TearDown(); }

    // The window shown for the unit and month with its fields filled; the transfer window is
    // replaced by `transfer` (by default it only counts its calls).
    std::unique_ptr<TExportInLotDBF> Fereastra(TUnitate* unitate, int luna, const QString& lot,
                                               const QString& destinatie) {
        auto f = std::make_unique<TExportInLotDBF>(Doc, unitate, Luna(luna));
        f->DeschideTransfer = [this](const TListaFisiereDeTransferat& fisiere) {
            ++Transferuri;
            if (Transfer) {
                Transfer(fisiere);
            }
        };
        f->show();
        f->CampLot()->setText(lot);
        f->CampCodTitular()->setText(destinatie);
        return f;
    }

    fs::path Lot(const std::string& lot, const char* extensie) const {
        return Program / "ExportFinante" / lot / ("LOT" + lot + extensie);
    }

    DosarProgramLot DosarProgram;
    const fs::path Program = DosarProgram.Cale();
    TDocument Doc;
    TBancaDeDate& Banca = Doc.Banca();
    TUnitate* U = nullptr;
    int Transferuri = 0;
    std::function<void(const TListaFisiereDeTransferat&)> Transfer;
};

TEST_F(ExportFereastra, ShowsTheBatchFieldsWithTheKindFixedAtCommune) {
    auto f = Fereastra(U, 3, "", "");
    EXPECT_EQ(f->windowTitle(), kTitlu);
    QStringList texte;
    for (const QLabel* l : f->findChildren<QLabel*>()) {
        texte << l->text();
    }
    for (const char* text :
         {"Export in fisier DBF",
          "Va rugam introduceti codul lotului (4 cifre) corespunzator primariei",
          "Lot destinatie (4 cifre)", "Cod destinatie (pana la 10 cifre)", "Felul lotului:"}) {
        EXPECT_TRUE(texte.contains(QString::fromUtf8(text))) << text;
    }
    const auto* pagini = f->findChild<QTabWidget*>();
    ASSERT_NE(pagini, nullptr);
    EXPECT_EQ(pagini->tabText(0), "Lot standard");
    EXPECT_EQ(f->FelulLotului()->count(), 4);
    EXPECT_EQ(f->FelulLotului()->currentText(), "Comuna");
    EXPECT_FALSE(f->FelulLotului()->isEnabled());
    EXPECT_EQ(f->ButonOk()->text(), "Ok");
    EXPECT_EQ(f->ButonRenunt()->text(), "Renunt");

    f->ButonRenunt()->click();
    EXPECT_EQ(f->result(), QDialog::Rejected);
    EXPECT_FALSE(fs::exists(Program / "ExportFinante"));
}

// The checks run in order (unit, batch number, destination code); the first that fails shows its
// message and the window stays open with what was typed.
TEST_F(ExportFereastra, ChecksShowTheFirstFailureAndKeepTheWindowOpen) {
    const std::string lot = "Numele lotului este format din exact 4 cifre. Textul introdus de dvs ";
    const std::string cod = "Codul titular este format din 2 pana la 10 cifre. ";
    struct Caz {
        bool CuUnitate;
        const char* Lot;
        const char* Destinatie;
        std::string Mesaj;
        TTipMesaj Tip;
    };
    const Caz cazuri[] = {
        {false, "12", "1", "Nici o unitate selectata?", TTipMesaj::Avertisment},
        {true, "123", "1", lot + "(\"123\") nu este valid.", TTipMesaj::Eroare},
        {true, " 12345 ", "4210", lot + "(\"12345\") nu este valid.", TTipMesaj::Eroare},
        {true, "123A", "1",
         lot + "(\"123A\") nu este valid intrucat include caractere altele decat cifre.",
         TTipMesaj::Eroare},
        {true, " 1234 ", "4", cod + "Va rugam corectati codul titular si incercati din nou",
         TTipMesaj::Eroare},
        {true, "1234", "12345678901", cod + "Va rugam corectati codul titular si incercati din nou",
         TTipMesaj::Eroare},
        {true, "1234", " 42a ",
         cod + "(\"42a\") nu este valid intrucat include caractere altele decat cifre.",
         TTipMesaj::Eroare},
    };
    for (const Caz& c : cazuri) {
        SCOPED_TRACE(std::string(c.Lot) + " / " + c.Destinatie);
        D->Mesaje.clear();
        auto f = Fereastra(c.CuUnitate ? U : nullptr, 3, c.Lot, c.Destinatie);
        f->ButonOk()->click();

        ASSERT_EQ(D->Mesaje.size(), 1u);
        EXPECT_EQ(D->Mesaje[0].Text, c.Mesaj);
        EXPECT_EQ(D->Mesaje[0].Tip, c.Tip);
        EXPECT_TRUE(f->isVisible());
        EXPECT_EQ(f->windowTitle(), kTitlu);
        EXPECT_EQ(f->CampLot()->text(), c.Lot);
        EXPECT_EQ(f->CampCodTitular()->text(), c.Destinatie);
    }
    EXPECT_EQ(Transferuri, 0);
    EXPECT_FALSE(fs::exists(Program / "ExportFinante"));
}

// March: the quarterly template, the summary in the title, and the transfer window with the two
// batch files, which its folder save copies into the chosen folder.
TEST_F(ExportFereastra, MarchExportsTheBatchAndHandsBothFilesToTheTransferWindow) {
    const fs::path ales = Program / "stick";
    fs::create_directories(ales);
    QStringList afisate;
    std::vector<bool> activate;
    QString rezumat;
    std::unique_ptr<TExportInLotDBF> f;
    Transfer = [&](const TListaFisiereDeTransferat& fisiere) {
        // The export window is still open behind the transfer window, with its summary.
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        TCopiazaFisierePe t(fisiere, Doc.Servicii());
        t.SetRezumat(f->Rezumat());
        rezumat = t.Rezumat()->isVisibleTo(&t) ? t.Rezumat()->text() : QString();
        t.AlegeDosar = [&](QWidget*) {
            return QString::fromStdString(ales.string());
        };
        t.show();
        for (int i = 0; i < t.Lista()->count(); ++i) {
            afisate << t.Lista()->item(i)->text();
        }
        for (const QPushButton* b : {t.ButonDischeta(), t.ButonStick(), t.ButonCD(), t.ButonEMail(),
                                     t.ButonAjutor(), t.ButonFolder()}) {
            activate.push_back(b->isEnabled());
        }
        t.ButonFolder()->click();
        EXPECT_EQ(t.result(), QDialog::Accepted);
    };
    f = Fereastra(U, 3, " 1234 ", " 4210 ");
    f->ButonOk()->click();

    // The transfer window tells the outcome in words; its folder save says where the files went.
    EXPECT_EQ(rezumat.toStdString(),
              "Exportul lotului 1234 s-a incheiat: 328 inregistrari pregatite, din care 164 "
              "actualizate in sablon si 6 adaugate.\nFisierele LOT1234.DBF si LOT1234.CDX sunt in "
              "dosarul " +
                  (Program / "ExportFinante" / "1234").string() + ".");
    ASSERT_EQ(D->Mesaje.size(), 1u);
    EXPECT_EQ(D->Mesaje[0].Text,
              "Am salvat 2 fisiere (LOT1234.DBF, LOT1234.CDX) in dosarul " + ales.string());
    EXPECT_EQ(Transferuri, 1);
    EXPECT_EQ(f->windowTitle(), "Export in programul de finante: total=328;gasite=164;inserate=6");
    EXPECT_EQ(f->result(), QDialog::Accepted);
    EXPECT_FALSE(f->isVisible());

    EXPECT_EQ(afisate, (QStringList{"LOT1234.DBF", "LOT1234.CDX"}));
    EXPECT_EQ(activate, (std::vector<bool>{true, true, true, false, false, true}));
    for (const char* ext : {".DBF", ".CDX"}) {
        ASSERT_TRUE(fs::exists(Lot("1234", ext))) << ext;
        EXPECT_EQ(CitesteTot(ales / ("LOT1234" + std::string(ext))), CitesteTot(Lot("1234", ext)));
    }

    // The walk covered every record of the template; the destination code stamps the batch.
    const TTabelDbf sablon = TTabelDbf::Deschide(Program / "LOT0000.DBF");
    EXPECT_EQ(f->Progres()->maximum(), static_cast<int>(sablon.NumarInregistrari()));
    EXPECT_EQ(f->Progres()->value(), f->Progres()->maximum());
    const TTabelDbf lot = TTabelDbf::Deschide(Lot("1234", ".DBF"));
    ASSERT_GT(lot.NumarInregistrari(), sablon.NumarInregistrari());
    for (const std::uint32_t nr : {1u, lot.NumarInregistrari()}) {
        EXPECT_EQ(Camp(lot, nr, "CODSECT"), "4");
        EXPECT_EQ(Camp(lot, nr, "CODORD"), "210");
    }
}

TEST_F(ExportFereastra, FebruaryExportsOnlyAnnex2FromTheMonthlyTemplate) {
    auto f = Fereastra(U, 2, "0002", "12");
    f->ButonOk()->click();
    EXPECT_TRUE(D->Mesaje.empty());
    // 41 annex 2 records per paragraph; the second paragraph has nothing in February.
    EXPECT_EQ(f->windowTitle(), "Export in programul de finante: total=82;gasite=41;inserate=0");
    EXPECT_EQ(Transferuri, 1);
    EXPECT_TRUE(fs::exists(Lot("0002", ".CDX")));
}

// A failure after the checks is shown as an error; the window stays open with its title and
// fields, the wait cursor is gone and no files are offered for transfer.
TEST_F(ExportFereastra, FailuresOfTheExportAreShownAndOfferNoFiles) {
    struct Caz {
        const char* Nume;
        std::function<void()> Pregateste;
        std::string Mesaj;
    };
    const fs::path sablon = Program / "LOT0000.DBF";
    const Caz cazuri[] = {
        {"missing template", [&] { fs::remove(sablon); },
         "Fisierul " + sablon.string() +
             " nu exista!\nSabloanele loturilor (LOT0000 si LOT0001, fisierele .DBF si .CDX) "
             "trebuie sa fie in dosarul programului, " +
             Program.string() + ". Le puteti crea cu comanda: dds-cli lot-template --out \"" +
             Program.string() + "\""},
        {"two TIPUNT values",
         [&] {
             TTabelDbf t = TTabelDbf::Deschide(sablon);
             t.Scrie(7, "TIPUNT", TValoareDbf::DinText("02"));
             t.Salveaza(TServicii());
         },
         "In fisierul LOT destinatie apar cel putin 2 coduri distincte pentru TIPUNT: 01 si 02"},
    };
    for (const Caz& c : cazuri) {
        SCOPED_TRACE(c.Nume);
        fs::copy_file(kFixtures / "LOT0000.DBF", sablon, fs::copy_options::overwrite_existing);
        c.Pregateste();
        D->Mesaje.clear();
        auto f = Fereastra(U, 3, "1234", "4210");
        f->ButonOk()->click();

        ASSERT_EQ(D->Mesaje.size(), 1u);
        EXPECT_EQ(D->Mesaje[0].Text, c.Mesaj);
        EXPECT_EQ(D->Mesaje[0].Tip, TTipMesaj::Eroare);
        EXPECT_TRUE(f->isVisible());
        EXPECT_EQ(f->windowTitle(), kTitlu);
        EXPECT_EQ(f->CampLot()->text(), "1234");
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
    EXPECT_EQ(Transferuri, 0);
    EXPECT_EQ(Banca.UnitateImplicita, nullptr);
}

// The menu command opens the window for the data bank's current unit and the reporting month.
TEST(ComenziTransfer, ExportLotOpensTheWindowForTheCurrentUnitAndMonth) {
    TDocument document;
    document.Servicii().PuneSetari(std::make_shared<SettingsStoreMemorie>());
    document.ConfigGeneralitati().LunaCurenta = Luna(6);
    TBancaDeDate& banca = document.Banca();
    auto u = std::make_unique<TUnitate>(&banca);
    u->Cod = "0001";
    banca.UnitateImplicita = &banca.ListaUnitati.Add(std::move(u));

    document.Lunar().Comenzi.ExportLot = nullptr;
    QWidget parinte;
    InregistreazaComenziTransfer(document, &parinte);
    EXPECT_TRUE(static_cast<bool>(document.Lunar().Comenzi.ExportLot));
    const std::unique_ptr<TExportInLotDBF> f(CreeazaExportLot(document, &parinte));
    EXPECT_EQ(f->Unitate(), banca.UnitateImplicita);
    EXPECT_EQ(f->Luna().Numar(), 6);
    EXPECT_EQ(f->parentWidget(), &parinte);
    EXPECT_TRUE(f->isModal());
}

} // namespace
