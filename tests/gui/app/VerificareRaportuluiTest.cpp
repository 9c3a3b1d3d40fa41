// The report checks in the main window: the list of findings opened from a table screen, whose
// rows take the user to the cell, and the question before a print and before the batch export.

#include "FixturaApp.h"

#include "formula/Compilator.h"
#include "gui/app/VerificareRaportului.h"
#include "gui/ecran/EcranDDSDoc.h"
#include "gui/ecran/VerificareRaport.h"
#include "gui/grila/GrilaWidget.h"
#include "monthly/ConfiguratorLunar.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QTableWidget>

namespace dds::teste {
namespace {

// SetUp creates the units in this order, so kPrimaria is ListaUnitati[0] and kScoala is
// ListaUnitati[1]. Scrie and the tests use those positions directly, so a unit added ahead of them
// would shift both.
constexpr const char* kPrimaria = "Primaria Test";
constexpr const char* kScoala = "Scoala Test";
// One row goes by three numbers: 36 is its position in the grid, "0003" its code in the cell
// references, and "81" the row as the list of findings shows it.
constexpr int kLinia81 = 36; // "Numarul de posturi ocupate" in the annexes
constexpr int kColoanaLunii = 7;

// A window on two units that share the paragraph 02/65.02.03, with February selected. Printing and
// the batch export are replaced by counters, so a test can tell an action that went through from
// one held back by the question.
class VerificareRaportuluiTest : public FixturaApp {
protected:
    // The units get their paragraph before Porneste, since the window and its menu are made from
    // the configured document. The counters are in place before InregistreazaVerificarea, and the
    // tests expect the question to come ahead of them: after "Nu" they stay at 0.
    void SetUp() override {
        FixturaApp::SetUp();
        for (const char* nume : {kPrimaria, kScoala}) {
            TUnitate& u = Unitate(nume);
            u.ListaConfig.ByGUID(kConfigCF).Config = {"02/65.02.03"};
        }
        Porneste();
        Fereastra->ImprimantaGrila = [this](TKvoVirtualGrid&, bool) {
            ++Tiparite;
        };
        Doc().Lunar().Comenzi.ExportLot = [this](TConfiguratorLunar&) {
            ++Exporturi;
        };
        InregistreazaVerificarea(*Fereastra);
        Fereastra->SelecteazaLuna(Luna(2));
        Proceseaza();
    }

    // Writes an amount in a cell of one of the two units. The name is compared as a pointer, so
    // pass kPrimaria or kScoala themselves; whatever is not kPrimaria is taken as the school.
    void Scrie(const char* unitate, const std::string& ref, Currency valoare) {
        const std::string cod = Banca().ListaUnitati[unitate == kPrimaria ? 0 : 1].Cod;
        // The reference must end in ".}": its last two characters are cut and the unit's code put
        // in their place. With the code 0001, "{0003/LUNA@L/02650203/02@.}" becomes
        // "{0003/LUNA@L/02650203/02@0001}".
        const std::string r = ref.substr(0, ref.size() - 2) + cod + "}";
        CompileazaFormula(Banca(), r, r, false)->SetValue(valoare);
    }
    // The school's occupied posts of February are not a whole number: an error.
    void GresesteScoala() {
        Scrie(kScoala, "{0003/LUNA@L/02650203/02@.}", Currency::DinBrut(95'000));
    }

    // Opens a chapter ("65.02") or a paragraph ("65.02.03") from the unit's February menu, the
    // month chosen in SetUp. The result is null when the entry is missing or the screen shown is
    // of another type, so callers assert it before use.
    TEcranDDSDoc* Deschide(const char* unitate, const QString& intrare) {
        QAction* a = Actiune({unitate, "Februarie - Buget local", intrare});
        if (a == nullptr) {
            // ASSERT_NE cannot be used here, because it returns without a value and this method
            // returns a pointer.
            ADD_FAILURE() << "no menu entry " << intrare.toStdString();
            return nullptr;
        }
        a->trigger();
        Proceseaza();
        return qobject_cast<TEcranDDSDoc*>(Fereastra->EcranAfisat());
    }

    // Counts the visible lists alone: a closed dialog can still be a child of the window, and
    // findChildren would return it too.
    std::vector<TVerificareRaportDlg*> Liste() const {
        std::vector<TVerificareRaportDlg*> r;
        for (auto* l : Fereastra->findChildren<TVerificareRaportDlg*>()) {
            if (l->isVisible()) {
                r.push_back(l);
            }
        }
        return r;
    }

    // Sends the key straight to the widget, so the result does not depend on which window has the
    // keyboard focus.
    static void Enter(QWidget* w) {
        QKeyEvent apasare(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(w, &apasare);
    }

    int Tiparite = 0;
    int Exporturi = 0;
};

TEST_F(VerificareRaportuluiTest, ARowOfTheListTakesTheUserToTheCell) {
    // The error is put in the school while the list is asked for from the town hall's screen, so
    // the row has to lead to another unit than the one shown.
    GresesteScoala();
    TEcranDDSDoc* ecran = Deschide(kPrimaria, "65.02");
    ASSERT_NE(ecran, nullptr);
    // Asked twice, as a user does after a correction: one list, with the figures of now.
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        ecran->ActiuneVerifica()->trigger();
        Proceseaza();
        // On the second pass this is what proves that the earlier list was reused or replaced, not
        // joined by another.
        ASSERT_EQ(Liste().size(), 1U);
        TVerificareRaportDlg& lista = *Liste()[0];
        ASSERT_EQ(lista.Tabel()->rowCount(), 1);
        EXPECT_EQ(lista.Tabel()->item(0, 0)->text(), "eroare");
        EXPECT_EQ(lista.Tabel()->item(0, 2)->text(), "02/65.02.03");
        EXPECT_EQ(lista.Tabel()->item(0, 4)->text(), "81");
        // Every column holds what its title says: the finding's text under "Constatare", the
        // figures under "Cifre".
        for (int k = 0; k < lista.Tabel()->columnCount(); ++k) {
            const QString titlu = lista.Tabel()->horizontalHeaderItem(k)->text();
            const QString text = lista.Tabel()->item(0, k)->text();
            if (titlu == "Cifre") {
                EXPECT_TRUE(text.contains("=")) << text.toStdString();
            } else if (titlu == "Constatare") {
                EXPECT_FALSE(text.contains("=")) << text.toStdString();
                EXPECT_GT(text.size(), 20) << text.toStdString();
            }
        }
        EXPECT_EQ(lista.Rezumat()->text(),
                  "Luna Februarie: 1 eroare, 0 avertismente. Dublu clic pe un rand duce la "
                  "celula lui.");

        // Enter names no row by itself, so the current cell has to be set before the key is sent.
        lista.Tabel()->setCurrentCell(0, 5);
        Enter(lista.Tabel());
        Proceseaza();
        // The screen is asked for again, because the jump has moved the window from the town hall
        // to the school and the old pointer says nothing about what is shown now.
        auto* laCelula = qobject_cast<TEcranDDSDoc*>(Fereastra->EcranAfisat());
        ASSERT_NE(laCelula, nullptr);
        // The school is the current unit, its paragraph's annex 2 is shown on the cell.
        EXPECT_EQ(laCelula->OwnerUnit, &Banca().ListaUnitati[1]);
        EXPECT_EQ(Banca().UnitateImplicita, &Banca().ListaUnitati[1]);
        EXPECT_EQ(Fereastra->ListaUnitati()->UnitateCurenta(), 1);
        EXPECT_EQ(laCelula->Ecran().CodLinie(kLinia81), "0003");
        EXPECT_NE(laCelula->Context()->text().indexOf("65.02.03"), -1);
        EXPECT_EQ(laCelula->Ecran().Pagina().TitluDreaptaSus, "Anexa 2)");
        EXPECT_EQ(laCelula->Grila()->LinieCurenta(), kLinia81);
        EXPECT_EQ(laCelula->Grila()->ColoanaCurenta(), kColoanaLunii);
        // std::get throws when the cell shows something other than an amount, so this checks the
        // kind of value as well as the figure written by GresesteScoala.
        EXPECT_EQ(std::get<Currency>(laCelula->Ecran().ValoareAfisata(kLinia81, kColoanaLunii)),
                  Currency::DinBrut(95'000));
        // The second pass starts from the school's screen, where the same single finding must be
        // listed.
        ecran = laCelula;
    }
    EXPECT_TRUE(D->Mesaje.empty());
}

TEST_F(VerificareRaportuluiTest, AReportWithoutErrorsPrintsAtOnce) {
    // Warnings alone do not stop a print: the payment of February has no programme.
    Scrie(kScoala, "{100101/LUNA@L/02650203/02@.}", Currency::DinBrut(10'000'000));
    TEcranDDSDoc* ecran = Deschide(kScoala, "65.02.03");
    ASSERT_NE(ecran, nullptr);
    // Both print commands go through the check, hence two prints and no question.
    ecran->ActiuneTiparesteTot()->trigger();
    ecran->ActiuneTiparesteFaraZero()->trigger();
    EXPECT_EQ(Tiparite, 2);
    EXPECT_TRUE(D->Intrebari.empty());
    EXPECT_TRUE(Liste().empty());
    // "Verifica raportul" lists the warning all the same.
    ecran->ActiuneVerifica()->trigger();
    ASSERT_EQ(Liste().size(), 1U);
    EXPECT_EQ(Liste()[0]->Tabel()->item(0, 0)->text(), "avertisment");
}

TEST_F(VerificareRaportuluiTest, BeforeAPrintTheUserIsAskedAndNoOpensTheList) {
    GresesteScoala();
    TEcranDDSDoc* ecran = Deschide(kScoala, "65.02.03");
    ASSERT_NE(ecran, nullptr);
    // The answers are used in order: "Nu" for the first print, "Da" for the second. The first
    // leaves Tiparite at 0 and opens the list, the second brings it to 1.
    D->Raspunsuri = {TRaspuns::Nu, TRaspuns::Da};
    ecran->ActiuneTiparesteTot()->trigger();
    Proceseaza();
    EXPECT_EQ(Tiparite, 0);
    ASSERT_EQ(D->Intrebari.size(), 1U);
    EXPECT_EQ(D->Intrebari[0].Text,
              "Verificarea raportului a gasit o eroare.\r\nDoriti sa continuati?\r\n(Nu: se "
              "deschide lista cu ce a gasit verificarea)");
    EXPECT_EQ(D->Intrebari[0].Butoane, TButoane::DaNu);
    ASSERT_EQ(Liste().size(), 1U);
    EXPECT_EQ(Liste()[0]->Tabel()->rowCount(), 1);

    ecran->ActiuneTiparesteFaraZero()->trigger();
    Proceseaza();
    EXPECT_EQ(Tiparite, 1);
    EXPECT_EQ(D->Intrebari.size(), 2U);

    // The other unit's report has no error: its screen prints without a question.
    TEcranDDSDoc* alta = Deschide(kPrimaria, "65.02.03");
    ASSERT_NE(alta, nullptr);
    alta->ActiuneTiparesteTot()->trigger();
    EXPECT_EQ(Tiparite, 2);
    // The count is still 2 although Tiparite has grown, which shows that the question depends on
    // the unit printed and not on errors elsewhere in the document.
    EXPECT_EQ(D->Intrebari.size(), 2U);
}

TEST_F(VerificareRaportuluiTest, BeforeTheExportTheUserIsAskedAndNoOpensTheList) {
    GresesteScoala();
    QAction* exportul = Actiune({kScoala, "Export in LOT.DBF"});
    ASSERT_NE(exportul, nullptr);
    D->Raspunsuri = {TRaspuns::Nu};
    exportul->trigger();
    Proceseaza();
    EXPECT_EQ(Exporturi, 0);
    ASSERT_EQ(D->Intrebari.size(), 1U);
    ASSERT_EQ(Liste().size(), 1U);
    // Column 1 holds the unit's code, not its name; it shows that the finding belongs to the
    // school, whose export was asked for.
    EXPECT_EQ(Liste()[0]->Tabel()->item(0, 1)->text(),
              QString::fromStdString(Banca().ListaUnitati[1].Cod));

    D->Raspunsuri = {TRaspuns::Da};
    Actiune({kScoala, "Export in LOT.DBF"})->trigger();
    Proceseaza();
    EXPECT_EQ(Exporturi, 1);

    // The town hall's report has no error: it is exported without a question.
    Actiune({kPrimaria, "Export in LOT.DBF"})->trigger();
    Proceseaza();
    EXPECT_EQ(Exporturi, 2);
    // Two questions for three export attempts: the school's refused and accepted ones. The town
    // hall's added an export but no question.
    EXPECT_EQ(D->Intrebari.size(), 2U);
}

TEST_F(VerificareRaportuluiTest, ARowWhoseUnitIsGoneSaysSoAndLeavesTheScreen) {
    TEcranDDSDoc* ecran = Deschide(kPrimaria, "65.02");
    ASSERT_NE(ecran, nullptr);
    TConstatare c;
    c.Unitate = "9999";
    c.Item = "02/65.02.03";
    c.Luna = Luna(2);
    // The finding is made by hand and given straight to the list, since a check of this document
    // could not produce one for a unit it does not have. It stands for a list left open while its
    // unit was removed.
    TVerificareRaportDlg* lista = ArataConstatarile(*Fereastra, {c}, Luna(2));
    lista->DuLaRand(0);
    ASSERT_EQ(D->Mesaje.size(), 1U);
    EXPECT_EQ(D->Mesaje[0].Text, "Nu exista unitatea 9999");
    // The pointers are compared, so the same screen must stay, not a new one opened on the same
    // table.
    EXPECT_EQ(Fereastra->EcranAfisat(), ecran);
}

} // namespace
} // namespace dds::teste
