// The main window: menus, the unit list, the screen area and the document's life.

#include "FixturaApp.h"
#include "classifications/BibliotecaClasificatii.h"
#include "classifications/ExporturiBiblioteca.h"
#include "classifications/SincronizareClasificatii.h"
#include "ecran/DXBLink.h"
#include "engine/Setari.h"
#include "gui/app/EcranImplicit.h"
#include "gui/app/Texte.h"
#include "gui/ecran/EcranDDSDoc.h"
#include "monthly/ConfiguratorLunar.h"
#include "monthly/TabelGUI.h"
#include "platform/Progres.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QStatusBar>

#include <algorithm>
#include <fstream>

namespace dds::teste {
namespace {

namespace fs = std::filesystem;

// Adds one classification code to the unit's kConfigCF list. Called before Porneste, it shows in
// the first menus: "02/51.02.01" appears as 51.02.01 under "Buget local".
void AdaugaItem(TUnitate& u, const std::string& item) {
    u.ListaConfig.ByGUID(kConfigCF).Config.push_back(item);
}

// Registers one entry "<unit>/Comanda test" per unit; its command notes the current unit.
class ConfiguratorTest : public TConfigurator {
public:
    // The part of the path before the slash is the unit's menu, the part after it the entry. The
    // command reads UnitateImplicita when it is clicked, not when the menu is made, and notes it
    // before it may throw, so Vazuta is filled in both cases. It holds the bank by reference, so
    // it must not run after that bank is gone.
    void GenereazaMeniu(TBancaDeDate& banca, Luna, const TCallbackMeniu& callback) override {
        ++Generari;
        for (const auto& u : banca.ListaUnitati) {
            callback(TIntrareMeniu{u->Denumire + "/Comanda test", 3, u.get(),
                                   TComandaMeniu{"test",
                                                 [this, &banca] {
                                                     Vazuta = banca.UnitateImplicita;
                                                     if (Arunca) {
                                                         throw Eroare("Comanda a esuat");
                                                     }
                                                 }},
                                   nullptr});
        }
    }
    void GenereazaTabele(TBancaDeDate&, TUnitate&) override {}

    // Grows by one at each generation of the menus, so a test that compares it before and after a
    // click can tell when they were rebuilt.
    int Generari = 0;
    bool Arunca = false;
    // Points to a unit owned by the bank. It stays null until a command runs, and tests reset it
    // before each click.
    TUnitate* Vazuta = nullptr;
};

// The tests fill the document, start the window with Porneste or PornesteCu, act through menu
// entries or the window's own methods, and read what the user would have been told from the
// scripted dialog D. Units added before the start are in the first menus. Menus are rebuilt only
// after a click has ended, so Proceseaza must run before the new entries are looked up.
class FereastraTest : public FixturaApp {
protected:
    // The document and the test share the configurator, so the test can change Arunca and read the
    // counters after the window has started. It is added before Porneste so that the first menus
    // already hold its entries.
    std::shared_ptr<ConfiguratorTest> CuConfiguratorTest() {
        auto c = std::make_shared<ConfiguratorTest>();
        Doc().AdaugaConfigurator(c);
        return c;
    }
    fs::path ArhivaImplicita() const { return Dosar / "DDSDB.ch17"; }
};

// ---- menus ----

TEST_F(FereastraTest, MonthEntriesFollowTheCurrentMonth) {
    AdaugaItem(Unitate("Primaria A"), "02/51.02.01");
    TQuorinDDSMain& f = Porneste();
    f.ListaUnitati()->setCurrentRow(0);
    // Leaving the default screen first gives meaning to the later check that a change of month
    // goes back to it.
    ASSERT_NE(f.EcranAfisat(), f.Implicit());

    QAction* martie = Actiune({"Luna de raportare", "Martie"});
    ASSERT_NE(martie, nullptr);
    martie->trigger();
    // Runs the rebuild that the click put off. The entries are looked up again afterwards, since
    // the rebuild may have replaced the actions found earlier.
    Proceseaza();
    EXPECT_EQ(Doc().ConfigGeneralitati().LunaCurenta.Numar(), 3);
    // Drops the settings held in memory, so the next read has to come from the store. Without this
    // the second check would only repeat the first.
    Doc().UitaConfigGeneralitati();
    EXPECT_EQ(Doc().ConfigGeneralitati().LunaCurenta.Numar(), 3); // stored
    EXPECT_TRUE(Actiune({"Luna de raportare", "Martie"})->isChecked());
    EXPECT_FALSE(Actiune({"Luna de raportare", "Ianuarie"})->isChecked());
    // The icon number depends on the month and on whether it is the current one: March, now
    // current, has 3 + 38 = 41, while January has 1 + 26 = 27.
    EXPECT_EQ(f.Meniu().LunaDeRaportare->Copil("Martie")->Icon, 3 + 38);
    EXPECT_EQ(f.Meniu().LunaDeRaportare->Copil("Ianuarie")->Icon, 1 + 26);
    EXPECT_EQ(f.EcranAfisat(), f.Implicit());
    EXPECT_NE(Actiune({"Primaria A", "Martie - Buget local", "51.02.01"}), nullptr);
    // March closes a quarter, so the quarterly menu stands beside the monthly one. April does not,
    // and the checks below expect that menu to be gone.
    EXPECT_NE(Actiune({"Primaria A", "Trimestru - Buget local", "51.02.01", "Anexa 2a"}), nullptr);

    Actiune({"Luna de raportare", "Aprilie"})->trigger();
    Proceseaza();
    EXPECT_NE(Actiune({"Primaria A", "Aprilie - Buget local", "51.02.01"}), nullptr);
    EXPECT_EQ(Actiune({"Primaria A", "Martie - Buget local"}), nullptr);
    EXPECT_EQ(Actiune({"Primaria A", "Trimestru - Buget local"}), nullptr);
    EXPECT_TRUE(D->Mesaje.empty());
}

TEST_F(FereastraTest, ItemEntriesShowTheNameBesideTheCodeThatStillNamesThem) {
    // The classification library the build makes, with its data, beside the program.
    const fs::path bin = fs::read_symlink("/proc/self/exe").parent_path();
    for (const char* f : {kFisierBibliotecaClasificatii, "clasificatii", "maparebuget.txt"}) {
        fs::create_symlink(bin / f, Dosar / f);
    }
    TUnitate& u = Unitate("Primaria A");
    AdaugaItem(u, "02/51.02.01");
    AdaugaItem(u, "02/51.02.77"); // not in the library: its code alone
    TQuorinDDSMain& f = Porneste();
    Actiune({"Luna de raportare", "Martie"})->trigger();
    Proceseaza();

    // Two codes give three entries: 51.02 is the chapter that 51.02.01 and 51.02.77 share, and it
    // comes before both.
    const QStringList intrari = {"51.02 - Autoritati publice si actiuni externe",
                                 "51.02.01 - Autoritati executive si legislative", "51.02.77"};
    EXPECT_EQ(Intrari({"Primaria A", "Martie - Buget local"}), intrari);
    EXPECT_EQ(Intrari({"Primaria A", "Trimestru - Buget local"}), intrari);
    EXPECT_NE(Actiune({"Primaria A", "Trimestru - Buget local", "51.02.01", "Anexa 2a"}), nullptr);
    // Looking for the whole caption finds nothing. Code that searches for an entry must use the
    // code alone, whatever name is displayed beside it.
    EXPECT_EQ(Actiune({"Primaria A", "Martie - Buget local", intrari[1]}), nullptr);
    EXPECT_NE(f.Meniu().Radacina.Cauta("Primaria A/Martie - Buget local/51.02.01"), nullptr);

    QAction* paragraf = Actiune({"Primaria A", "Martie - Buget local", "51.02.01"});
    ASSERT_NE(paragraf, nullptr);
    paragraf->trigger();
    Proceseaza();
    auto* ecran = dynamic_cast<TEcranDDSDoc*>(f.EcranAfisat());
    ASSERT_NE(ecran, nullptr);
    // The name also reaches the text above the table, where it follows the code just as in the
    // menu.
    EXPECT_NE(ecran->Context()->text().indexOf(
                  "Paragraf 51.02.01 - Autoritati executive si legislative (Buget local)"),
              -1);
    EXPECT_TRUE(D->Mesaje.empty());
}

TEST_F(FereastraTest, MonthZeroIsRefusedAndNothingChanges) {
    TQuorinDDSMain& f = Porneste();
    // Executa catches what the command throws, shows it through the dialog and returns false, so
    // the error does not leave the window.
    EXPECT_FALSE(f.Executa([&] { f.SelecteazaLuna(LunaDinMeniu(0)); }));
    ASSERT_EQ(D->Mesaje.size(), 1u);
    EXPECT_EQ(D->Mesaje[0].Text, "Luna nu poate fi 0");
    EXPECT_EQ(D->Mesaje[0].Tip, TTipMesaj::Eroare);
    EXPECT_EQ(Doc().ConfigGeneralitati().LunaCurenta.Numar(), 1);
    // An error must not leave the window marked as still building its menus.
    EXPECT_FALSE(f.BuildingGUI());
}

TEST_F(FereastraTest, AStoredMonthOutsideTheYearIsToldAndAnotherMonthReplacesIt) {
    AdaugaItem(Unitate("Primaria A"), "02/51.02.01");
    {
        // Writes the bad month straight into the settings before the window starts, so the start
        // itself is the first to meet it.
        auto reg = TRegConfigGeneralitati::Creeaza(*Setari);
        reg->LunaCurenta = "13";
        reg->Salveaza();
    }
    TQuorinDDSMain& f = Porneste();
    ASSERT_FALSE(D->Mesaje.empty());
    // The number of messages is left open because more than one read may refuse the month during
    // the start. Each message must still be this same error.
    for (const auto& m : D->Mesaje) {
        EXPECT_EQ(m.Text, "Luna 13 nu este intre 1 si 12");
        EXPECT_EQ(m.Tip, TTipMesaj::Eroare);
    }
    EXPECT_FALSE(f.BuildingGUI());
    // Without a valid month the unit has no monthly menu, but the month menu itself still works,
    // and the click below relies on that.
    EXPECT_EQ(Actiune({"Primaria A", "Martie - Buget local"}), nullptr);
    // Every read refuses it again: nothing stands in for the month the user has not chosen.
    EXPECT_THROW(Doc().ConfigGeneralitati(), Eroare);

    D->Mesaje.clear();
    Actiune({"Luna de raportare", "Martie"})->trigger();
    Proceseaza();
    EXPECT_TRUE(D->Mesaje.empty());
    EXPECT_EQ(Doc().ConfigGeneralitati().LunaCurenta.Numar(), 3);
    // Read through a new settings object, so this proves that "3" has replaced "13" in the store
    // and not only in the document.
    EXPECT_EQ(TRegConfigGeneralitati::Creeaza(*Setari)->LunaCurenta, "3");
    EXPECT_TRUE(Actiune({"Luna de raportare", "Martie"})->isChecked());
    EXPECT_NE(Actiune({"Primaria A", "Martie - Buget local", "51.02.01"}), nullptr);
    EXPECT_EQ(f.ListaUnitati()->count(), 1);
}

TEST_F(FereastraTest, GeneratedEntriesSitBeforeAjutor) {
    Unitate("Primaria A");
    Unitate("Scoala B");
    Porneste();
    QStringList bara;
    // The captions are compared without their accelerator marks, in the order of the bar. The
    // units stand between the fixed menus and Ajutor, in the order in which they were added.
    for (QAction* a : Fereastra->menuBar()->actions()) {
        bara << CaptieFaraAccelerator(a->text());
    }
    EXPECT_EQ(bara, (QStringList{"Fisier", "Editare", "Luna de raportare", "Configurare",
                                 "Primaria A", "Scoala B", "Ajutor"}));
    // A separator is listed as "-". Only the first three entries are compared, so the entries that
    // follow do not matter here.
    EXPECT_EQ(Intrari({"Primaria A"}).mid(0, 3),
              (QStringList{"Configurare", "-", "Export in LOT.DBF"}));
}

TEST_F(FereastraTest, GeneratedClickRunsWithItsUnitAndRestoresTheCurrentOne) {
    const auto cfg = CuConfiguratorTest();
    Unitate("Primaria A");
    TUnitate& b = Unitate("Scoala B");
    TQuorinDDSMain& f = Porneste();
    // Makes Primaria A current, so a click under Scoala B has to switch units for the command and
    // then switch back.
    f.ListaUnitati()->setCurrentRow(0);
    TUnitate* a = Banca().UnitateImplicita;
    ASSERT_NE(a, nullptr);

    // The second pass throws from the command: the earlier unit must come back on that path too.
    for (const bool arunca : {false, true}) {
        cfg->Arunca = arunca;
        cfg->Vazuta = nullptr;
        // Looked up in each pass, because the rebuild after the previous click may have replaced
        // the action.
        QAction* comanda = Actiune({"Scoala B", "Comanda test"});
        ASSERT_NE(comanda, nullptr);
        // Taken just before the click. The count must still be the same when trigger returns,
        // since a rebuild during the click could destroy the very action being handled, and must
        // be one higher after Proceseaza.
        const int generari = cfg->Generari;
        comanda->trigger();
        EXPECT_EQ(cfg->Vazuta, &b);
        EXPECT_EQ(Banca().UnitateImplicita, a);
        EXPECT_FALSE(f.BuildingGUI());
        // The menus are rebuilt once the click is over.
        EXPECT_EQ(cfg->Generari, generari);
        Proceseaza();
        EXPECT_EQ(cfg->Generari, generari + 1);
    }
    // One message over both passes: the command that succeeded said nothing.
    ASSERT_EQ(D->Mesaje.size(), 1u);
    EXPECT_EQ(D->Mesaje[0].Text, "Comanda a esuat");
    EXPECT_EQ(D->Mesaje[0].Tip, TTipMesaj::Eroare);
}

TEST_F(FereastraTest, FileCommandsShowOnlyWithAFisierParameter) {
    Porneste();
    EXPECT_EQ(Intrari({"Fisier"}), (QStringList{"Copiaza pe discheta", "-", "Exit"}));
    // The parameter only has to contain "fisier", so "--cu-fisiere" is enough to show the
    // commands.
    Porneste({"--cu-fisiere"});
    EXPECT_EQ(Intrari({"Fisier"}),
              (QStringList{"Nou", "-", "Salveaza", "Salveaza cu numele", "-", "Deschide", "-",
                           "Copiaza pe discheta", "-", "Exit"}));
}

TEST_F(FereastraTest, StaticEntriesOfOtherWindowsUseTheirHooks) {
    TQuorinDDSMain& f = Porneste();
    Actiune({"Ajutor", "Despre acest program"})->trigger();
    // No hook is set for this window, so the entry tells the user that the command is not
    // available instead of doing nothing.
    ASSERT_EQ(D->Mesaje.size(), 1u);
    EXPECT_EQ(D->Mesaje[0].Text, kComandaNedisponibila);

    // The hook stands in for the window that adds a unit. It changes the bank and returns true,
    // after which the unit list and the menus show the new unit.
    f.AdaugaUnitate = [this](QWidget*) {
        Unitate("Unitate noua");
        return true;
    };
    Actiune({"Configurare", "Adauga unitate"})->trigger();
    Proceseaza();
    EXPECT_EQ(f.ListaUnitati()->count(), 1);
    EXPECT_NE(Actiune({"Unitate noua", "Configurare"}), nullptr);
    Actiune({"Configurare", "Sterge unitate"})->trigger();
    // Still only the message from Ajutor: neither of the two entries under Configurare added
    // another.
    EXPECT_EQ(D->Mesaje.size(), 1u);
}

// ---- unit list and screens ----

TEST_F(FereastraTest, UnitClickShowsThatUnitsScreen) {
    Unitate("Primaria A");
    Unitate("Scoala B");
    TQuorinDDSMain& f = Porneste();
    EXPECT_EQ(f.EcranAfisat(), f.Implicit());
    EXPECT_EQ(f.Implicit()->Text(), "Va rugam utilizati meniul\n\rdin partea de sus a ecranului");

    // Setting the row has the effect of a click on the unit: it makes the unit current and shows
    // its screen.
    f.ListaUnitati()->setCurrentRow(1);
    TUnitate& b = Banca().ListaUnitati[1];
    EXPECT_EQ(Banca().UnitateImplicita, &b);
    ASSERT_NE(f.TagUnitate(&b), nullptr);
    TEcranImplicitDDS* ecranB = f.TagUnitate(&b)->Implicit;
    EXPECT_EQ(f.EcranAfisat(), ecranB);
    EXPECT_EQ(ecranB->Text(), "Unitatea Scoala B");
    // A permanent screen is not destroyed when others take its place, so the pointer in the unit's
    // tag stays usable while the user moves between units.
    EXPECT_TRUE(ecranB->Permanent);

    f.ListaUnitati()->setCurrentRow(0);
    EXPECT_EQ(f.EcranAfisat(), f.TagUnitate(&Banca().ListaUnitati[0])->Implicit);
    EXPECT_EQ(f.ListaUnitati()->currentItem()->text(), QStringLiteral("Primaria A"));
}

class EcranNumarat : public TEcranDDS {
public:
    // Only counts the calls, so a test can see that hiding the screen drops its links once.
    void StergeLegaturi() override { ++Stergeri; }
    int Stergeri = 0;
};

TEST_F(FereastraTest, HiddenTransientScreenIsDestroyedAtTheSecondDisplayAfter) {
    TQuorinDDSMain& f = Porneste();
    // QPointer becomes null when its object is deleted, so the test can watch the screen go
    // without touching freed memory.
    QPointer<EcranNumarat> trecator = new EcranNumarat;
    f.Afiseaza(trecator);
    EXPECT_EQ(f.EcranAfisat(), trecator.data());
    EXPECT_TRUE(f.ListaEcrane().empty());

    f.Afiseaza(f.Implicit()); // hides it: into the cache, its links dropped
    ASSERT_EQ(f.ListaEcrane().size(), 1u);
    EXPECT_EQ(trecator->Generatia, 2);
    EXPECT_EQ(trecator->Stergeri, 1);
    // Each later display takes one off the Generatia of a hidden screen: 2 when it was hidden, 1
    // now, and the next display destroys it. Showing the same default screen again counts as a
    // display too.
    f.Afiseaza(f.Implicit());
    ASSERT_FALSE(trecator.isNull());
    EXPECT_EQ(trecator->Generatia, 1);
    f.Afiseaza(f.Implicit());
    EXPECT_TRUE(trecator.isNull());
    EXPECT_TRUE(f.ListaEcrane().empty());

    // A screen shown again leaves the cache.
    QPointer<EcranNumarat> revine = new EcranNumarat;
    f.Afiseaza(revine);
    f.Afiseaza(f.Implicit());
    f.Afiseaza(revine);
    // Two displays would have destroyed a screen still in the cache, so surviving three proves
    // that it was taken out.
    for (int i = 0; i < 3; ++i) {
        f.Afiseaza(revine);
    }
    EXPECT_FALSE(revine.isNull());
    EXPECT_EQ(f.EcranAfisat(), revine.data());
}

// A one-line definition; `valoare` is the value of its second column, an amount formula.
std::unique_ptr<TTabelGUI> Definitie(const std::string& valoare) {
    // Builds the smallest definition that a table screen can show. The values of a line follow the
    // order of the columns: "Linia unu" goes under Denumire and the formula under Suma.
    auto d = std::make_unique<TTabelGUI>();
    d->AdaugaColoana("Denumire", 200, TTipDeDateGui::tgText);
    d->AdaugaColoana("Suma", 100, TTipDeDateGui::tgCifre);
    TLinieTabelGui& l = d->AdaugaLinie();
    l.CodLinie = "1";
    l.Valori = {"Linia unu", valoare};
    return d;
}

TEST_F(FereastraTest, ReplacedTableScreenGoesTheUnitsCurrentOneStays) {
    Unitate("Primaria A");
    TQuorinDDSMain& f = Porneste();
    TUnitate* u = &Banca().ListaUnitati[0];
    const auto d = Definitie("2+3");

    // The link object is handed over with its ownership, so every call needs a new one.
    f.GoDDSTab(*d, u, std::make_unique<TDXBLink>());
    QPointer<TEcranDDS> primul = f.EcranAfisat();
    ASSERT_FALSE(primul.isNull());
    EXPECT_TRUE(primul->Permanent);
    EXPECT_EQ(primul->OwnerUnit, u);
    f.GoDDSTab(*d, u, std::make_unique<TDXBLink>());
    QPointer<TEcranDDS> alDoilea = f.EcranAfisat();
    // Asking for the same definition again still makes a new screen. The unit's tag moves to the
    // new one, and the old one loses Permanent, which is what lets the cache destroy it.
    EXPECT_NE(alDoilea, primul);
    EXPECT_EQ(f.TagUnitate(u)->DocImplicit, alDoilea.data());
    EXPECT_FALSE(primul->Permanent);

    f.Afiseaza(f.Implicit());
    EXPECT_FALSE(primul.isNull());
    f.Afiseaza(f.Implicit()); // the second display after the one that replaced it
    EXPECT_TRUE(primul.isNull());
    // More displays than a transient screen can outlive. The unit's current table screen is
    // permanent, so it is still there to be shown by the click below.
    for (int i = 0; i < 5; ++i) {
        f.Afiseaza(f.Implicit());
    }
    ASSERT_FALSE(alDoilea.isNull());
    // Clicking the unit shows its current table screen again.
    f.ListaUnitati()->setCurrentRow(0);
    EXPECT_EQ(f.EcranAfisat(), alDoilea.data());
}

TEST_F(FereastraTest, TableThatFailsToLoadLeavesTheScreenAreaAsItWas) {
    Unitate("Primaria A");
    TQuorinDDSMain& f = Porneste();
    f.ListaUnitati()->setCurrentRow(0);
    TEcranDDS* inainte = f.EcranAfisat();
    // Counts the screens inside the area, so a half-made one left behind by the failed load would
    // be noticed even if it were never displayed.
    const int ecrane = static_cast<int>(f.ZonaEcrane()->findChildren<TEcranDDS*>().size());
    // This amount formula makes the load of the table fail, while the definition around it is the
    // same as in the test above.
    const auto d = Definitie("{1/LUNA@L/LIPSA/03@.}");
    EXPECT_FALSE(
        f.Executa([&] { f.GoDDSTab(*d, &Banca().ListaUnitati[0], std::make_unique<TDXBLink>()); }));
    ASSERT_EQ(D->Mesaje.size(), 1u);
    EXPECT_EQ(D->Mesaje[0].Tip, TTipMesaj::Eroare);
    // Lets work that was put off finish before the screens are counted again.
    Proceseaza();
    EXPECT_EQ(f.EcranAfisat(), inainte);
    EXPECT_EQ(static_cast<int>(f.ZonaEcrane()->findChildren<TEcranDDS*>().size()), ecrane);
    // The tag must not keep a screen that failed to load, since a click on the unit shows the
    // table screen found there.
    EXPECT_EQ(f.TagUnitate(&Banca().ListaUnitati[0])->DocImplicit, nullptr);
}

// Whatever the process holds, a window, its table screens and its close question speak through
// the dialog of the window's own document.
TEST_F(FereastraTest, TheWindowAndItsScreensSpeakThroughItsDocumentsDialog) {
    // Given to the document before the window starts. The fixture's dialog D stays in place and
    // must end empty, which shows that nothing went around the document.
    const auto propriu = std::make_shared<DialogScriptat>();
    Doc().Servicii().PuneDialog(propriu);
    Unitate("Primaria A");
    TQuorinDDSMain& f = Porneste({"fisier"});
    EXPECT_FALSE(f.Executa([] { throw Eroare("Comanda a esuat"); }));
    f.CopiazaPeDischeta(&f); // not registered by this test: "not available yet"

    f.GoDDSTab(*Definitie("2+3"), &Banca().ListaUnitati[0], std::make_unique<TDXBLink>());
    auto* ecran = qobject_cast<TEcranDDSDoc*>(f.EcranAfisat());
    ASSERT_NE(ecran, nullptr);
    // Plain text that does not match the table, so the paste below is refused with a message from
    // the screen itself, not from the window.
    QGuiApplication::clipboard()->setText("nu este un tabel");
    ecran->ActiuneLipeste()->trigger();

    // A changed document without a file name cannot be saved silently, so closing has to ask. The
    // scripted answer Renunt then makes OkSaInchid return false.
    Doc().Numeste("");
    Banca().SetModificat(true);
    propriu->Raspunsuri = {TRaspuns::Renunt};
    EXPECT_FALSE(f.OkSaInchid());

    // In order: the failed command, the missing hook and the refused paste. The close question is
    // kept apart, in Intrebari.
    ASSERT_EQ(propriu->Mesaje.size(), 3u);
    EXPECT_EQ(propriu->Mesaje[0].Text, "Comanda a esuat");
    EXPECT_EQ(propriu->Mesaje[1].Text, kComandaNedisponibila);
    EXPECT_EQ(
        propriu->Mesaje[2].Text.rfind("Datele din clipboard nu corespund cu tabelul curent", 0), 0u)
        << propriu->Mesaje[2].Text;
    ASSERT_EQ(propriu->Intrebari.size(), 1u);
    EXPECT_EQ(propriu->Intrebari[0].Butoane, TButoane::DaNuRenunt);
    EXPECT_TRUE(D->Mesaje.empty());
    EXPECT_TRUE(D->Intrebari.empty());
}

// ---- the document ----

TEST_F(FereastraTest, FreshProgramFolderStartsEmptyWithTheDefaultArchiveName) {
    TQuorinDDSMain& f = Porneste();
    EXPECT_EQ(Banca().ListaUnitati.Count(), 0u);
    // The document bears the default name before the file exists. That name is what lets the close
    // below write the archive without a question.
    EXPECT_EQ(Banca().NumeFisier(), ArhivaImplicita().string());
    EXPECT_FALSE(Banca().Modificat());
    EXPECT_EQ(f.ListaUnitati()->count(), 0);
    EXPECT_EQ(f.EcranAfisat(), f.Implicit());
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Redezuveri du vizuzude - 2017"));
    // Closing writes the default archive without asking.
    f.show();
    EXPECT_TRUE(f.close());
    EXPECT_TRUE(fs::exists(ArhivaImplicita()));
    EXPECT_TRUE(D->Intrebari.empty());
}

// Ctrl+S saves as in every program, also while the file commands are hidden, and says where.
TEST_F(FereastraTest, CtrlSSavesTheArchiveAndSaysWhere) {
    TQuorinDDSMain& f = Porneste();
    QAction* salveaza = nullptr;
    // The shortcut is looked for among the window's own actions and not in the menu, because it
    // must work while the menu does not show Salveaza.
    for (QAction* a : f.actions()) {
        if (a->shortcut() == QKeySequence(QKeySequence::Save)) {
            salveaza = a;
        }
    }
    ASSERT_NE(salveaza, nullptr);
    // With this context the shortcut works from whichever part of the window has the focus.
    EXPECT_EQ(salveaza->shortcutContext(), Qt::WindowShortcut);
    Unitate("Primaria A");
    Banca().SetModificat(true);
    ASSERT_FALSE(fs::exists(ArhivaImplicita()));
    salveaza->trigger();
    EXPECT_TRUE(fs::exists(ArhivaImplicita()));
    // A save clears the changed mark, so closing or the automatic save has nothing left to write.
    EXPECT_FALSE(Banca().Modificat());
    EXPECT_EQ(f.statusBar()->currentMessage().toStdString(),
              "Arhiva a fost salvata: " + ArhivaImplicita().string());
    EXPECT_TRUE(D->Mesaje.empty());
}

TEST_F(FereastraTest, StartOpensTheDefaultArchiveAndListsItsUnits) {
    {
        // The archive is made from a separate bank, so the document's own bank stays empty and the
        // units seen later can only come from the file. The block ends before the start, and the
        // separate bank goes with it.
        const std::unique_ptr<TBancaDeDate> aparte = Doc().BancaGoala();
        TBancaDeDate& banca = *aparte;
        AdaugaItem(Unitate("Primaria A", banca), "02/51.02.01");
        Unitate("Scoala B", banca);
        banca.SaveToFile(ArhivaImplicita().string());
    }
    TQuorinDDSMain& f = Porneste();
    ASSERT_EQ(f.ListaUnitati()->count(), 2);
    EXPECT_EQ(f.ListaUnitati()->item(1)->text(), QStringLiteral("Scoala B"));
    EXPECT_EQ(Banca().NumeFisier(), ArhivaImplicita().string());
    // The window names the archive it opened, not "Document nou".
    EXPECT_EQ(f.windowTitle(), QStringLiteral("DDSDB.ch17"));
    EXPECT_EQ(Banca().ListaUnitati[0].ListaTabele.Count(), 34u); // paragraph and chapter
    EXPECT_FALSE(Banca().Modificat());
    EXPECT_NE(Actiune({"Primaria A", "Ianuarie - Buget local", "51.02.01"}), nullptr);
    EXPECT_TRUE(D->Mesaje.empty());
}

// The start opens the default archive once, under the wait window, and the window is ready at
// once: a unit's tables are made when the unit is first used.
TEST_F(FereastraTest, StartLoadsTheArchiveOnceUnderTheWaitWindow) {
    {
        const std::unique_ptr<TBancaDeDate> aparte = Doc().BancaGoala();
        TBancaDeDate& banca = *aparte;
        AdaugaItem(Unitate("Primaria A", banca), "02/51.02.01");
        AdaugaItem(Unitate("Scoala B", banca), "02/65.02.03");
        banca.SaveToFile(ArhivaImplicita().string());
    }
    // Keeps all the calls in one journal, the title in brackets and the end as "[]", so one
    // comparison checks the texts, their order and their number.
    struct ProgresInregistrat : IProgres {
        void Incepe(const std::string& titlu) override { Jurnal.push_back("[" + titlu + "]"); }
        void Mesaj(const std::string& text) override { Jurnal.push_back(text); }
        void Termina() override { Jurnal.push_back("[]"); }
        std::vector<std::string> Jurnal;
    };
    const auto progres = std::make_shared<ProgresInregistrat>();
    // Must be set before Porneste, since the start is what loads the archive.
    Doc().Servicii().PuneProgres(progres);
    TQuorinDDSMain& f = Porneste();
    // One opening, one file and one end. A second load during the start would lengthen the journal
    // and fail the comparison.
    const std::vector<std::string> asteptat = {"[Incarc datele]", ArhivaImplicita().string(), "[]"};
    EXPECT_EQ(progres->Jurnal, asteptat);
    ASSERT_EQ(f.ListaUnitati()->count(), 2);
    TUnitate& scoala = Banca().ListaUnitati[1];
    // Checked before Count, because asking for the number of tables is a use of them and may make
    // them. Making them must not mark the bank as changed, as the last check confirms.
    EXPECT_TRUE(scoala.ListaTabele.GenerareAmanata());
    EXPECT_EQ(scoala.ListaTabele.Count(), 34u);
    EXPECT_FALSE(Banca().Modificat());
}

TEST_F(FereastraTest, DamagedDefaultArchiveIsReportedAndNeverOverwritten) {
    std::ofstream(ArhivaImplicita(), std::ios::binary) << "nu este o arhiva";
    TQuorinDDSMain& f = Porneste();
    ASSERT_EQ(D->Mesaje.size(), 1u);
    EXPECT_EQ(D->Mesaje[0].Text, "Fisierul \"" + ArhivaImplicita().string() + "\" nu este valid");
    // The document gives up the name of the file it could not read. The close below therefore has
    // no reason to write there, and the damaged content stays as it was.
    EXPECT_TRUE(Banca().NumeFisier().empty());
    f.show();
    EXPECT_TRUE(f.close());
    std::ifstream in(ArhivaImplicita(), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "nu este o arhiva");
}

TEST_F(FereastraTest, ProfileFileOpensItsArchive) {
    const fs::path arhiva = Dosar / "clienti" / "Primarie.ch17";
    fs::create_directories(arhiva.parent_path());
    {
        const std::unique_ptr<TBancaDeDate> aparte = Doc().BancaGoala();
        TBancaDeDate& banca = *aparte;
        Unitate("Primaria din profil", banca);
        banca.SaveToFile(arhiva.string());
    }
    const fs::path profil = Dosar / "clienti" / "primarie.pi";
    // The path belongs to another computer and does not exist here, so the archive of the same
    // name beside the profile is opened.
    std::ofstream(profil) << "fisier=D:\\Alt calculator\\Primarie.ch17\r\n";
    TQuorinDDSMain& f = Porneste({profil.string()});
    ASSERT_EQ(f.ListaUnitati()->count(), 1);
    EXPECT_EQ(f.ListaUnitati()->item(0)->text(), QStringLiteral("Primaria din profil"));
    // An archive opened through a profile gives the window its full path as title. One from the
    // command line or from Deschide gives only the file name.
    EXPECT_EQ(f.windowTitle().toStdString(), arhiva.string());
    EXPECT_EQ(Banca().NumeFisier(), arhiva.string());
}

// "dds ARHIVA.ch17", as a file manager starts it: that archive, not the default one, with the file
// commands shown; a second start on another archive opens that one.
TEST_F(FereastraTest, ArchiveOnTheCommandLineOpensAsDeschideDoes) {
    {
        const std::unique_ptr<TBancaDeDate> aparte = Doc().BancaGoala();
        Unitate("Primaria implicita", *aparte);
        aparte->SaveToFile(ArhivaImplicita().string());
    }
    // The second name has its extension in capitals: it must be recognised as an archive and keep
    // its spelling in the document and in the title.
    for (const char* nume : {"Primarie.ch17", "Scoala.CH17"}) {
        SCOPED_TRACE(nume);
        const fs::path arhiva = Dosar / "documente" / nume;
        fs::create_directories(arhiva.parent_path());
        {
            const std::unique_ptr<TBancaDeDate> aparte = Doc().BancaGoala();
            // The unit is named after its file, so the list shows which archive was really opened.
            Unitate(std::string("Din ") + nume, *aparte);
            aparte->SaveToFile(arhiva.string());
        }
        TQuorinDDSMain& f = Porneste({arhiva.string()});
        ASSERT_EQ(f.ListaUnitati()->count(), 1);
        EXPECT_EQ(f.ListaUnitati()->item(0)->text().toStdString(), std::string("Din ") + nume);
        EXPECT_EQ(Banca().NumeFisier(), arhiva.string());
        EXPECT_EQ(f.windowTitle().toStdString(), nume);
        EXPECT_EQ(Intrari({"Fisier"}),
                  (QStringList{"Nou", "-", "Salveaza", "Salveaza cu numele", "-", "Deschide", "-",
                               "Copiaza pe discheta", "-", "Exit"}));
        EXPECT_TRUE(D->Mesaje.empty());
        // Gives the next Porneste a document of its own, as a second start of the program would
        // have.
        Urmator = DocumentNou();
    }
    // An archive that does not open is reported, and the default archive is left alone.
    const fs::path lipsa = Dosar / "lipsa.ch17";
    TQuorinDDSMain& f = Porneste({lipsa.string()});
    ASSERT_EQ(D->Mesaje.size(), 1u);
    // Only the path is required in the message, so the rest of its wording may change.
    EXPECT_NE(D->Mesaje[0].Text.find(lipsa.string()), std::string::npos) << D->Mesaje[0].Text;
    EXPECT_TRUE(Banca().NumeFisier().empty());
    EXPECT_EQ(f.ListaUnitati()->count(), 0);
}

TEST_F(FereastraTest, CloseQuestionOnlyForChangesOutsideTheDefaultArchive) {
    struct Caz {
        std::string Denumire;
        bool Implicit; // the deployment profile's default archive is in use
        bool CuNume;   // the document has a file name
        bool Modificat;
        // Answers for the dialog in the order of the questions. Their number is also the number of
        // questions expected, so an empty list means that nothing may be asked.
        std::vector<TRaspuns> Raspunsuri;
        bool Rezultat;
        // Whether doc.ch17 must exist once OkSaInchid has returned.
        bool Salvat;
    };
    // The first row saves without a question, because the document has a name and the default
    // archive is in use. In the last row the name is missing: the user answers Da, the file dialog
    // is given up, and so the window may not close and nothing is written.
    const Caz cazuri[] = {
        {"implicit, modificat", true, true, true, {}, true, true},
        {"fara profil, nemodificat", false, true, false, {}, true, false},
        {"fara profil, Nu", false, true, true, {TRaspuns::Nu}, true, false},
        {"fara profil, Renunt", false, true, true, {TRaspuns::Renunt}, false, false},
        {"fara profil, Da", false, true, true, {TRaspuns::Da}, true, true},
        {"implicit fara nume, Da si renunta la dialog",
         true,
         false,
         true,
         {TRaspuns::Da},
         false,
         false},
    };
    for (const Caz& c : cazuri) {
        SCOPED_TRACE(c.Denumire);
        TParametriProgram p = AnalizeazaParametri({"fisier"});
        // An empty default name turns off the silent save, so a changed document leads to the
        // question.
        p.Profil.NumeFisierImplicit = c.Implicit ? "DDSDB" : "";
        TQuorinDDSMain& f = PornesteCu(p);
        const fs::path cale = Dosar / "doc.ch17";
        // The first row writes this file. Without the removal, its presence would be taken for a
        // save made by a later row.
        fs::remove(cale);
        Doc().Numeste(c.CuNume ? cale.string() : "");
        Unitate("U");
        Banca().SetModificat(c.Modificat);
        // An empty optional means that the user gave up the file dialog. Only the last row gets
        // this far, since in the others a document to be saved already has a name.
        f.AlegeFisierSalvare = [](QWidget*) {
            return std::optional<std::string>();
        };
        // D serves all the rows, so the questions and answers left by the start or by the previous
        // row must go first.
        D->Intrebari.clear();
        D->Raspunsuri.assign(c.Raspunsuri.begin(), c.Raspunsuri.end());
        EXPECT_EQ(f.OkSaInchid(), c.Rezultat);
        EXPECT_EQ(fs::exists(cale), c.Salvat);
        ASSERT_EQ(D->Intrebari.size(), c.Raspunsuri.size());
        if (!c.Raspunsuri.empty()) {
            EXPECT_EQ(D->Intrebari[0].Text, "Documentul a fost modificat.\r\nDoriti sa salvati "
                                            "documentul inainte de a-l inchide?");
            EXPECT_EQ(D->Intrebari[0].Butoane, TButoane::DaNuRenunt);
            EXPECT_EQ(D->Intrebari[0].Tip, TTipMesaj::Avertisment);
        }
    }
}

TEST_F(FereastraTest, CancelledCloseKeepsTheWindow) {
    TQuorinDDSMain& f = Porneste({"fisier"});
    f.show();
    // Without a name the silent save is not possible, so close has to ask, and the answer Renunt
    // must leave the window open.
    Doc().Numeste("");
    Banca().SetModificat(true);
    D->Raspunsuri = {TRaspuns::Renunt};
    EXPECT_FALSE(f.close());
    EXPECT_TRUE(f.isVisible());
}

TEST_F(FereastraTest, NewAndSaveAsNameTheDocument) {
    Unitate("Veche");
    TQuorinDDSMain& f = Porneste({"fisier"});
    // Even unchanged, the old document is written when Nou replaces it, because the default
    // archive does not exist yet and is in use.
    Banca().SetModificat(false);
    const fs::path implicita = ArhivaImplicita();
    Actiune({"Fisier", "Nou"})->trigger();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Document nou"));
    EXPECT_EQ(Banca().ListaUnitati.Count(), 0u);
    EXPECT_EQ(f.ListaUnitati()->count(), 0);
    EXPECT_TRUE(Banca().NumeFisier().empty());
    EXPECT_EQ(f.EcranAfisat(), f.Implicit());
    EXPECT_TRUE(fs::exists(implicita)); // the silent save of the old document

    Unitate("Noua");
    const fs::path cale = Dosar / "nou.ch17";
    // Takes the place of the file dialog. The new document has no name, so Salveaza has to ask for
    // one here, as Salveaza cu numele would.
    f.AlegeFisierSalvare = [&](QWidget*) {
        return std::optional<std::string>(cale.string());
    };
    Actiune({"Fisier", "Salveaza"})->trigger();
    EXPECT_TRUE(fs::exists(cale));
    EXPECT_EQ(Banca().NumeFisier(), cale.string());
    EXPECT_EQ(f.windowTitle(), QStringLiteral("nou.ch17"));
    EXPECT_FALSE(Banca().Modificat());
    EXPECT_TRUE(D->Mesaje.empty());
}

TEST_F(FereastraTest, OpenReplacesTheDocumentOrKeepsItWhenTheFileIsBad) {
    const fs::path buna = Dosar / "buna.ch17";
    {
        const std::unique_ptr<TBancaDeDate> aparte = Doc().BancaGoala();
        TBancaDeDate& banca = *aparte;
        Unitate("Din fisier", banca);
        banca.SaveToFile(buna.string());
    }
    const fs::path rea = Dosar / "rea.ch17";
    // The content is not a readable archive, so opening it must fail before the open document is
    // touched.
    std::ofstream(rea, std::ios::binary) << "DUVIRU";
    Unitate("Deschisa");
    TQuorinDDSMain& f = Porneste({"fisier"});
    Banca().SetModificat(false);

    f.AlegeFisierDeschis = [&](QWidget*) {
        return std::optional<std::string>(rea.string());
    };
    Actiune({"Fisier", "Deschide"})->trigger();
    ASSERT_EQ(D->Mesaje.size(), 1u);
    EXPECT_EQ(D->Mesaje[0].Text, "Fisierul \"" + rea.string() + "\" nu este valid");
    // The failed open has left the old unit in place: the document is replaced only by an archive
    // that loads.
    ASSERT_EQ(f.ListaUnitati()->count(), 1);
    EXPECT_EQ(Banca().ListaUnitati[0].Denumire, "Deschisa");

    f.AlegeFisierDeschis = [&](QWidget*) {
        return std::optional<std::string>(buna.string());
    };
    Actiune({"Fisier", "Deschide"})->trigger();
    // The list and the title change during the click itself. Only the menu bar waits for
    // Proceseaza.
    ASSERT_EQ(f.ListaUnitati()->count(), 1);
    EXPECT_EQ(f.ListaUnitati()->item(0)->text(), QStringLiteral("Din fisier"));
    EXPECT_EQ(Banca().NumeFisier(), buna.string());
    EXPECT_EQ(f.windowTitle(), QStringLiteral("buna.ch17"));
    // The menu bar is rebuilt once the click has been handled.
    Proceseaza();
    EXPECT_NE(Actiune({"Din fisier", "Configurare"}), nullptr);
    EXPECT_EQ(Actiune({"Deschisa"}), nullptr);
}

TEST_F(FereastraTest, AutomaticSaveAfterFiftyEditsOnceTenMinutesHavePassed) {
    TQuorinDDSMain& f = Porneste();
    Unitate("U");
    const fs::path arhiva = ArhivaImplicita();
    const std::int64_t start = CeasTest->Ms;
    // Each call to ActiveSave stands for one edit by the user.
    const auto editeaza = [&](int n) {
        for (int i = 0; i < n; ++i) {
            f.ActiveSave();
        }
    };
    Banca().SetModificat(true);
    editeaza(60); // many edits, but not ten minutes yet
    EXPECT_FALSE(fs::exists(arhiva));
    // One millisecond short of the interval: 10 * 60 * 1000 = 600000, so at 599999 even the 61st
    // edit does not save, while at 600000 the next one does.
    CeasTest->Ms = start + 10 * 60 * 1000 - 1;
    editeaza(1);
    EXPECT_FALSE(fs::exists(arhiva));
    CeasTest->Ms = start + 10 * 60 * 1000;
    editeaza(1);
    EXPECT_TRUE(fs::exists(arhiva));
    EXPECT_FALSE(Banca().Modificat());
    // The save starts the count again, so the edits made before it do not count towards the next
    // one.
    EXPECT_EQ(f.SalvareAutomata().ActiveCount, 0);
    // The timed backup copies come first.
    EXPECT_TRUE(fs::exists(Dosar / "10minute" / "202403151401DDSDB.ch17"));
    // The three copies carry the same moment cut to different lengths: 1401 in 10minute, 1400 in
    // 1ora with the minutes dropped, and 0000 in 1zi with the hour dropped as well.
    EXPECT_TRUE(fs::exists(Dosar / "1ora" / "202403151400DDSDB.ch17"));
    EXPECT_TRUE(fs::exists(Dosar / "1zi" / "202403150000DDSDB.ch17"));

    // Ten more minutes, but only 50 edits: no save.
    Banca().SetModificat(true);
    CeasTest->Ms += 20 * 60 * 1000;
    editeaza(50);
    EXPECT_TRUE(Banca().Modificat());
    // The count must pass 50, not just reach it: starting from 0, the 50th edit leaves the
    // document changed and the 51st saves it.
    editeaza(1);
    EXPECT_FALSE(Banca().Modificat());
    EXPECT_TRUE(D->Mesaje.empty());
}

// The ten minutes are those of the clock of the window's document, whatever the process holds.
TEST_F(FereastraTest, AutomaticSaveIsTimedByTheDocumentsClock) {
    const auto propriu = std::make_shared<CeasScriptat>();
    // Set before the window starts, so the interval is measured on this clock from the beginning.
    // The fixture's clock is not moved in this test.
    Doc().Servicii().PuneCeas(propriu);
    TQuorinDDSMain& f = Porneste();
    Unitate("U");
    Banca().SetModificat(true);
    for (int i = 0; i < 60; ++i) {
        f.ActiveSave();
    }
    EXPECT_TRUE(Banca().Modificat());
    propriu->Ms += 10 * 60 * 1000;
    // Time alone does not save. The clock is looked at only when an edit is reported, so one more
    // is needed after the ten minutes.
    f.ActiveSave();
    EXPECT_FALSE(Banca().Modificat());
    EXPECT_TRUE(fs::exists(ArhivaImplicita()));
}

TEST_F(FereastraTest, AutomaticSaveNeedsTheDefaultArchive) {
    TParametriProgram p = AnalizeazaParametri({"fisier"});
    // Takes away the default archive, which the automatic save writes to.
    p.Profil.NumeFisierImplicit.clear();
    TQuorinDDSMain& f = PornesteCu(p);
    Banca().SetModificat(true);
    // An hour and 51 edits meet both conditions of the automatic save, so only the missing default
    // archive can hold it back.
    CeasTest->Ms += 60 * 60 * 1000;
    for (int i = 0; i < 51; ++i) {
        f.ActiveSave();
    }
    EXPECT_EQ(f.SalvareAutomata().ActiveCount, 0); // the interval starts again
    EXPECT_TRUE(Banca().Modificat());
    EXPECT_FALSE(fs::exists(ArhivaImplicita()));
}

} // namespace
} // namespace dds::teste
