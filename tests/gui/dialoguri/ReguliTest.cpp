// The split-rule windows: the rule editor, the rule-list frame and "Editor reguli trimestru".

#include "gui/dialoguri/ComenziDialoguri.h"
#include "gui/dialoguri/Comun.h"
#include "gui/dialoguri/ConfigListaCadru.h"
#include "gui/dialoguri/EdReguliTrimDlg.h"
#include "gui/dialoguri/EditORegulaDlg.h"

#include "DialogScriptat.h"
#include "dialoguri/Modal.h"
#include "engine/BancaDeDate.h"
#include "engine/Setari.h"
#include "monthly/ConfiguratorLunar.h"
#include "platform/Servicii.h"
#include "platform/SettingsStoreMemorie.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace dds;
using dds::teste::CuDialog;
using dds::teste::RuleazaComanda;
using dds::teste::UnitateCurentaNoua;

namespace {

// These texts are compared whole or as a prefix with what the windows show, so their spelling has
// to match the program's letter for letter. kExplicit is also the row text of a rule whose three
// shares are all zero.
constexpr const char* kCapitol = "Capitolul trebuie sa se compuna din 4 cifre";
constexpr const char* kMod = "Nu ati selectat modul in care impart sumele pe categorii de personal";
constexpr const char* kProcente = "Procentele cumukate deoasesc 100%";
constexpr const char* kExplicit = "Introduc cifrele explicit (nu sunt calculate procentual)";

// The rules of a list as "Cap Pr1/Pr2/Pr3", in list order.
std::vector<std::string> Reguli(const TListaElemConfig& lista) {
    std::vector<std::string> r;
    for (std::size_t i = 0; i < lista.Count(); ++i) {
        // The shares are whole hundredths of a percent: 60,00 in a field is 6000 here, and a full
        // split adds up to 10000.
        const TElemConfig& e = lista[i];
        r.push_back(e.Cap + " " + std::to_string(e.Pr1) + "/" + std::to_string(e.Pr2) + "/" +
                    std::to_string(e.Pr3));
    }
    return r;
}

// Works on its own copy, so the caller's list keeps its order. Used where a test checks which
// rules exist and not how they are stored.
std::vector<std::string> Sortate(std::vector<std::string> v) {
    std::sort(v.begin(), v.end());
    return v;
}

// The rows of the frame's list as "Capitol | Regula".
std::vector<std::string> Randuri(const TConfigListaCadru& cadru) {
    std::vector<std::string> r;
    for (int i = 0; i < cadru.Lista()->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* e = cadru.Lista()->topLevelItem(i);
        r.push_back(S(e->text(0)) + " | " + S(e->text(1)));
    }
    return r;
}

// Lets a test write its rules as brace lists in the order Cap, Pr1, Pr2, Pr3, for example {"*",
// 6000, 4000, 0} for a 60 / 40 split.
TListaElemConfig Lista(const std::vector<TElemConfig>& reguli) {
    TListaElemConfig l;
    for (const TElemConfig& r : reguli) {
        l.Add(r);
    }
    return l;
}

// Fills an open editor but leaves pressing Ok or rejecting to the caller. An empty p1 selects the
// explicit mode and p2 is then ignored; otherwise both texts go in unchanged, so a test can also
// pass a malformed percentage.
void Completeaza(TEditORegulaDlg& editor, const QString& capitol, const QString& p1 = {},
                 const QString& p2 = {}) {
    editor.Capitol()->setText(capitol);
    if (p1.isEmpty()) {
        editor.OptiuneExplicit()->click();
    } else {
        editor.OptiuneProcentual()->click();
        editor.Procente()->Camp1()->setText(p1);
        editor.Procente()->Camp2()->setText(p2);
    }
}

} // namespace

// ---- Rule editor ----

using EditorRegula = CuDialog;

// Each row breaks one or more rules and names the message expected first, which fixes the order of
// the checks: chapter, then mode, then percentages.
TEST_F(EditorRegula, RefusesInOrderAndStaysOpen) {
    struct Caz {
        const char* capitol;
        int mod; // 0 none, 1 explicit, 2 percentage
        const char* p1;
        const char* p2;
        const char* mesaj; // nullptr: accepted
    };
    // The chapter needs exactly four digits, and dots do not count: "51.02" passes, "510" and
    // "510201" do not. The shares may reach 100% but not pass it: 50,00 + 50,00 gives 10000 and is
    // accepted, 50,00 + 50,01 gives 10001 and is refused.
    const Caz cazuri[] = {
        {"510", 1, "", "", kCapitol},
        {"510201", 1, "", "", kCapitol},
        {"", 2, "50", "60", kCapitol}, // the chapter comes before the percentages
        {"5102", 0, "", "", kMod},
        {"5102", 2, "50,00", "50,01", kProcente},
        {"5102", 2, "101", "0", kProcente},
        {"510", 2, "abc", "0", kCapitol}, // a bad percentage text after the chapter
        {"5102", 2, "50,00", "50,00", nullptr},
        {"51.02", 1, "", "", nullptr},
    };
    for (const Caz& c : cazuri) {
        // The message list lives as long as the test, so without this the count of one below would
        // include messages of earlier rows.
        D->Mesaje.clear();
        TEditORegulaDlg editor{*D, TEditORegula{}};
        // The window has to be shown first, because the checks below tell acceptance from refusal
        // by whether Ok() hid it.
        editor.show();
        // With mod 0 neither option is clicked, which leaves the new editor without a mode, as the
        // kMod row needs.
        editor.Capitol()->setText(c.capitol);
        if (c.mod == 1) {
            editor.OptiuneExplicit()->click();
        } else if (c.mod == 2) {
            editor.OptiuneProcentual()->click();
            editor.Procente()->Camp1()->setText(c.p1);
            editor.Procente()->Camp2()->setText(c.p2);
        }
        editor.Ok();
        if (c.mesaj == nullptr) {
            EXPECT_TRUE(D->Mesaje.empty()) << c.capitol;
            EXPECT_FALSE(editor.isVisible()) << c.capitol;
            EXPECT_EQ(editor.result(), QDialog::Accepted) << c.capitol;
        } else {
            // ASSERT and not EXPECT: the next lines read element 0, which must exist.
            ASSERT_EQ(D->Mesaje.size(), 1u) << c.capitol << " " << c.p2;
            EXPECT_EQ(D->Mesaje[0].Text, c.mesaj);
            EXPECT_EQ(D->Mesaje[0].Tip, TTipMesaj::Eroare);
            EXPECT_TRUE(editor.isVisible()) << c.capitol << " " << c.p2;
        }
    }
}

TEST_F(EditorRegula, AnAcceptedEditorWritesTheRule) {
    TEditORegulaDlg editor{*D, TEditORegula{}};
    // "50,00" and "50" are two spellings of the same share and both read as 5000. The dot in the
    // chapter is dropped on the way to the rule.
    Completeaza(editor, "51.02", "50,00", "50");
    editor.Ok();
    // The window was not shown in this test, so the result code is what tells that Ok() accepted
    // it.
    ASSERT_EQ(editor.result(), QDialog::Accepted);
    TElemConfig regula;
    editor.Editor().ScrieIn(regula);
    EXPECT_EQ(regula.Cap, "5102");
    EXPECT_EQ(regula.Pr1, 5000);
    EXPECT_EQ(regula.Pr2, 5000);
    // The third share is not typed anywhere; it is what the first two leave: 10000 - 5000 - 5000 =
    // 0.
    EXPECT_EQ(regula.Pr3, 0);
}

TEST_F(EditorRegula, ABadPercentageTextIsQuotedAndKeepsTheWindowOpen) {
    TEditORegulaDlg editor{*D, TEditORegula{}};
    editor.show();
    // Three decimals are more than a percentage may have. The second field is valid, so the one
    // message expected must come from the first.
    Completeaza(editor, "5102", "12,345", "1");
    editor.Ok();
    ASSERT_EQ(D->Mesaje.size(), 1u);
    EXPECT_NE(D->Mesaje[0].Text.find("\"12,345\""), std::string::npos) << D->Mesaje[0].Text;
    EXPECT_TRUE(editor.isVisible());
}

TEST_F(EditorRegula, ThePercentageFieldsShowOnlyInPercentageMode) {
    TEditORegulaDlg nou{*D, TEditORegula{}};
    EXPECT_FALSE(nou.OptiuneExplicit()->isChecked());
    EXPECT_FALSE(nou.OptiuneProcentual()->isChecked());
    // isVisibleTo tells whether the fields would appear if the dialog were shown. isVisible would
    // be false in both modes here, since these dialogs stay hidden.
    EXPECT_FALSE(nou.Procente()->isVisibleTo(&nou));
    nou.OptiuneProcentual()->click();
    EXPECT_TRUE(nou.Procente()->isVisibleTo(&nou));
    nou.OptiuneExplicit()->click();
    EXPECT_FALSE(nou.Procente()->isVisibleTo(&nou));

    TEditORegula model;
    // The editor derives its mode from the shares: 6000/4000/0 opens as percentages, with the
    // fields filled in as "60,00" and "40,00".
    model.CitesteDin({"5102", 6000, 4000, 0});
    TEditORegulaDlg procentual(*D, model);
    EXPECT_EQ(procentual.Capitol()->text(), "5102");
    EXPECT_TRUE(procentual.OptiuneProcentual()->isChecked());
    EXPECT_TRUE(procentual.Procente()->isVisibleTo(&procentual));
    EXPECT_EQ(procentual.Procente()->Camp1()->text(), "60,00");
    EXPECT_EQ(procentual.Procente()->Camp2()->text(), "40,00");

    // Three zero shares stand for the explicit mode, not for a split of 0%.
    model.CitesteDin({"5102", 0, 0, 0});
    TEditORegulaDlg explicit_(*D, model);
    EXPECT_TRUE(explicit_.OptiuneExplicit()->isChecked());
    EXPECT_FALSE(explicit_.Procente()->isVisibleTo(&explicit_));
}

// ---- Rule-list frame ----

namespace {

// Model is declared before Cadru, so the frame, which writes into it, is destroyed first. Each
// test builds Cadru itself, after any change it wants to make to Model.
class CadruReguli : public CuDialog {
protected:
    CadruReguli() : Model("Fac cum zice configuratia implicita din program") {
        // The chapters are given out of order on purpose for the sorting test: in the list 5102
        // becomes row 0 and 6102 row 1, while "*" gets no row.
        Model.CitesteDin(Lista({{"*", 6000, 4000, 0}, {"6102", 0, 0, 10000}, {"5102", 0, 0, 0}}));
    }

    // The editor the frame opens runs `actiune` and answers as "Ok"/"Renunt" would.
    void LaEditor(std::function<void(TEditORegulaDlg&)> actiune) {
        // Needs Cadru to exist already, and replaces the previous callback, so a test can script
        // each opening in turn. The action is captured by value because it runs later, after
        // LaEditor has returned.
        Cadru->DeschideEditor = [this, actiune](TEditORegulaDlg& editor) {
            ++EditoareDeschise;
            editor.show();
            actiune(editor);
            // An action that leaves the editor open counts as a refusal, because the result is
            // still Rejected until Ok() accepts.
            return editor.result() == QDialog::Accepted;
        };
    }
    // The row number counts the rows as displayed, and the row must exist, since topLevelItem
    // gives null past the end.
    void Selecteaza(int rand) { Cadru->Lista()->topLevelItem(rand)->setSelected(true); }

    TConfigLista Model;
    std::unique_ptr<TConfigListaCadru> Cadru;
    int EditoareDeschise = 0;
};

} // namespace

TEST_F(CadruReguli, ShowsTheStarRuleAboveAndTheOthersSortedBelow) {
    Cadru = std::make_unique<TConfigListaCadru>(*D, Model);
    EXPECT_TRUE(Cadru->OptiuneProcentual()->isChecked());
    // The text given to the model's constructor becomes the label of the option that follows the
    // level before.
    EXPECT_EQ(Cadru->OptiuneUrmeaza()->text(), "Fac cum zice configuratia implicita din program");
    EXPECT_TRUE(Cadru->Procente()->isVisibleTo(Cadru.get()));
    EXPECT_EQ(Cadru->Procente()->Camp1()->text(), "60,00");
    EXPECT_EQ(Cadru->Procente()->Camp2()->text(), "40,00");
    EXPECT_EQ(Cadru->Lista()->headerItem()->text(0), "Capitol");
    EXPECT_EQ(Cadru->Lista()->headerItem()->text(1), "Regula");
    // A share of 100% is shown by the category's name alone, so 0/0/10000 has no percentage in its
    // row, and 0/0/0 shows the explicit text.
    EXPECT_EQ(Randuri(*Cadru), (std::vector<std::string>{std::string("5102 | ") + kExplicit,
                                                         "6102 | Alte categorii de personal"}));
    // Nothing selected: only adding is possible.
    EXPECT_TRUE(Cadru->ButonAdauga()->isEnabled());
    EXPECT_FALSE(Cadru->ButonSterge()->isEnabled());
    EXPECT_FALSE(Cadru->ButonModifica()->isEnabled());
    Selecteaza(0);
    EXPECT_TRUE(Cadru->ButonSterge()->isEnabled());
    EXPECT_TRUE(Cadru->ButonModifica()->isEnabled());
}

TEST_F(CadruReguli, TheFieldsShowOnlyInPercentageMode) {
    Cadru = std::make_unique<TConfigListaCadru>(*D, Model);
    Cadru->OptiuneExplicit()->click();
    // The click changes the model at once; the frame has no confirming step of its own.
    EXPECT_EQ(Model.Alegere, TAlegereImplicita::Explicit);
    EXPECT_FALSE(Cadru->Procente()->isVisibleTo(Cadru.get()));
    Cadru->OptiuneUrmeaza()->click();
    EXPECT_EQ(Model.Alegere, TAlegereImplicita::Urmeaza);
    EXPECT_FALSE(Cadru->Procente()->isVisibleTo(Cadru.get()));
    Cadru->OptiuneProcentual()->click();
    EXPECT_EQ(Model.Alegere, TAlegereImplicita::Procentual);
    EXPECT_TRUE(Cadru->Procente()->isVisibleTo(Cadru.get()));
    // Only one choice at a time.
    EXPECT_FALSE(Cadru->OptiuneExplicit()->isChecked());
    EXPECT_FALSE(Cadru->OptiuneUrmeaza()->isChecked());
}

TEST_F(CadruReguli, AddsARuleAndRefusesASecondRuleForAChapter) {
    Cadru = std::make_unique<TConfigListaCadru>(*D, Model);
    LaEditor([](TEditORegulaDlg& e) {
        Completeaza(e, "7002", "30", "20,5");
        e.Ok();
    });
    Cadru->Adauga();
    // 30 and 20,5 read as 3000 and 2050, so the third share is 10000 - 5050 = 4950, shown as
    // 49,50%. The row comes last because the list is sorted by chapter.
    EXPECT_EQ(Randuri(*Cadru),
              (std::vector<std::string>{
                  std::string("5102 | ") + kExplicit, "6102 | Alte categorii de personal",
                  "7002 | 30,00% Functionari publici + 20,50% Contractual + 49,50% Alte cat"}));
    // The new row is the selected one.
    ASSERT_EQ(Cadru->Lista()->selectedItems().size(), 1);
    EXPECT_EQ(Cadru->Lista()->selectedItems()[0]->text(0), "7002");

    LaEditor([](TEditORegulaDlg& e) {
        Completeaza(e, "5102", "10", "10");
        e.Ok();
    });
    Cadru->Adauga();
    ASSERT_EQ(D->Mesaje.size(), 1u);
    EXPECT_EQ(D->Mesaje[0].Text, "Se re-introduce capitolul 5102 (5102)");
    EXPECT_EQ(Cadru->Lista()->topLevelItemCount(), 3);
    // The rule already there must survive the refused one: a replaced rule would have Pr1 at 1000,
    // from the "10" typed above.
    EXPECT_EQ(Model.Lista.CuCheia("5102")->Pr1, 0);

    // "Renunt" in the editor adds nothing.
    LaEditor([](TEditORegulaDlg& e) {
        // The rule is complete and its chapter is free, so the rejection is the one thing that
        // keeps it out.
        Completeaza(e, "8002");
        e.reject();
    });
    Cadru->Adauga();
    EXPECT_EQ(Cadru->Lista()->topLevelItemCount(), 3);
    // The refused and the cancelled openings count too: 7002, 5102 and 8002.
    EXPECT_EQ(EditoareDeschise, 3);
}

TEST_F(CadruReguli, DeletesTheSelectedRowAfterTheQuestion) {
    Cadru = std::make_unique<TConfigListaCadru>(*D, Model);
    Cadru->Sterge(); // nothing selected: no question
    EXPECT_TRUE(D->Intrebari.empty());

    Selecteaza(1);
    // The answers are used up one per question, in this order: the first Sterge() is declined, the
    // second confirmed. The row stays selected after the "Nu", so the second call needs no new
    // selection.
    D->Raspunsuri = {TRaspuns::Nu, TRaspuns::Da};
    Cadru->Sterge();
    ASSERT_EQ(D->Intrebari.size(), 1u);
    EXPECT_EQ(D->Intrebari[0].Text,
              "Sigur doriti sa stergeti inregistrarea 6102 - Alte categorii de personal");
    EXPECT_EQ(D->Intrebari[0].Tip, TTipMesaj::Avertisment);
    EXPECT_EQ(Cadru->Lista()->topLevelItemCount(), 2);

    Cadru->Sterge();
    EXPECT_EQ(Randuri(*Cadru), (std::vector<std::string>{std::string("5102 | ") + kExplicit}));
    // The row and the model's rule go together. The "*" rule has no row in the list and must not
    // be lost with it.
    EXPECT_EQ(Model.Lista.CuCheia("6102"), nullptr);
    EXPECT_NE(Model.Lista.CuCheia("*"), nullptr);
}

TEST_F(CadruReguli, ModifiesTheSelectedRuleAndRefusesAnotherRulesChapter) {
    Cadru = std::make_unique<TConfigListaCadru>(*D, Model);
    Cadru->Modifica(); // nothing selected: no editor
    EXPECT_EQ(EditoareDeschise, 0);

    Selecteaza(1); // 6102
    // The checks run inside the callback because the editor exists just while Modifica() is
    // running. Both attempts happen in one opening, so the refusal must leave the editor usable.
    LaEditor([](TEditORegulaDlg& e) {
        EXPECT_EQ(e.Capitol()->text(), "6102");
        EXPECT_TRUE(e.OptiuneProcentual()->isChecked());
        // The chapter of another rule is refused in the editor, which stays open.
        Completeaza(e, "5102");
        e.Ok();
        EXPECT_TRUE(e.isVisible());
        Completeaza(e, "6103", "0", "100");
        e.Ok();
    });
    Cadru->Modifica();
    // One message for two Ok() calls: 5102 was refused, and 6103 went through silently.
    ASSERT_EQ(D->Mesaje.size(), 1u);
    EXPECT_EQ(D->Mesaje[0].Text, "Se re-introduce capitolul 5102 (5102)");
    EXPECT_EQ(Randuri(*Cadru), (std::vector<std::string>{std::string("5102 | ") + kExplicit,
                                                         "6103 | Personal contractual"}));
    // The rule changed its chapter in place: 6102 is gone instead of staying beside 6103. Sorting
    // puts "*" before the digits.
    EXPECT_EQ(Sortate(Reguli(Model.Lista)),
              (std::vector<std::string>{"* 6000/4000/0", "5102 0/0/0", "6103 0/10000/0"}));
}

// ---- "Editor reguli trimestru" ----

namespace {

// Sets up rules on two levels, the unit and one of its months; the program's level is whatever a
// new bank holds in KvoTrimDefault. U points into the bank's unit list, which owns the unit.
class ReguliTrimestru : public CuDialog {
protected:
    ReguliTrimestru() {
        auto u = std::make_unique<TUnitate>(&Banca);
        u->Cod = "0000";
        U = &Banca.ListaUnitati.Add(std::move(u));
        U->TrimConfig = Lista({{"*", 6000, 4000, 0}, {"5102", 0, 0, 0}});
        // The arrays by month count from 0, so index 2 belongs to Luna(3), the month these tests
        // open.
        U->TrimCOnfigLuna[2] = Lista({{"6102", 0, 10000, 0}});
    }

    TBancaDeDate Banca;
    TUnitate* U = nullptr;
};

} // namespace

TEST_F(ReguliTrimestru, ShowsThreeTabsWithTheProgramTabReadOnly) {
    TEdReguliTrimDlg fereastra(*D, *U, Luna(3));
    EXPECT_EQ(fereastra.windowTitle(), "Editor reguli trimestru");
    ASSERT_EQ(fereastra.Pagini()->count(), 3);
    EXPECT_EQ(fereastra.Pagini()->tabText(0), "Valori implicite\ndin program");
    EXPECT_EQ(fereastra.Pagini()->tabText(1), "Valori implicite\nunitate");
    EXPECT_EQ(fereastra.Pagini()->tabText(2), "Modificari pentru\nluna curenta");
    // Each tab starts with its note.
    for (int i = 0; i < 3; ++i) {
        // The labels come in the order of the widget tree, so the front one is the note. The list
        // must not be empty before front() is called.
        const auto etichete = fereastra.Pagini()->widget(i)->findChildren<QLabel*>();
        ASSERT_FALSE(etichete.isEmpty());
        EXPECT_TRUE(etichete.front()->text().startsWith("Configuratiile de mai jos")) << i;
    }

    TConfigListaCadru& program = *fereastra.CadruProgram();
    EXPECT_FALSE(program.OptiuneProcentual()->isEnabled());
    EXPECT_FALSE(program.Procente()->Camp1()->isEnabled());
    EXPECT_FALSE(program.Lista()->isEnabled());
    EXPECT_FALSE(program.ButonAdauga()->isEnabled());
    // The program's level has no level before it to follow, so this option is hidden and not just
    // disabled.
    EXPECT_FALSE(program.OptiuneUrmeaza()->isVisibleTo(&fereastra));
    EXPECT_TRUE(program.OptiuneProcentual()->isChecked());
    // The program's "*" rule is 0/10000/0, which fills the second field with 100,00.
    EXPECT_EQ(program.Procente()->Camp2()->text(), "100,00");
    EXPECT_EQ(Randuri(program), (std::vector<std::string>{std::string("5102 | ") + kExplicit}));

    EXPECT_TRUE(fereastra.CadruUnitate()->ButonAdauga()->isEnabled());
    EXPECT_EQ(fereastra.CadruUnitate()->OptiuneUrmeaza()->text(),
              "Fac cum zice configuratia implicita din program");
    // The month has a rule for 6102 but none for "*", and a missing "*" rule is shown as following
    // the unit.
    EXPECT_TRUE(fereastra.CadruLuna()->OptiuneUrmeaza()->isChecked());
    EXPECT_EQ(fereastra.CadruLuna()->OptiuneUrmeaza()->text(),
              "Fac cum zice configuratia implicita pt unitate");
    EXPECT_EQ(fereastra.FaraLunileAnterioare()->text(),
              "NU iau in calcul valorile introduse in lunile anterioare pentru realizarea "
              "situatiei curente");
    EXPECT_EQ(fereastra.FaraLunileAnterioare()->parentWidget(), fereastra.Pagini()->widget(2));
    EXPECT_FALSE(fereastra.FaraLunileAnterioare()->isChecked());
    // A second window is built because the flag is read when the window is created.
    U->FaraLunileAnterioare[2] = true;
    EXPECT_TRUE(TEdReguliTrimDlg(*D, *U, Luna(3)).FaraLunileAnterioare()->isChecked());
}

TEST_F(ReguliTrimestru, ListsTheRuleEveryParagraphTakesAsTheTabsStand) {
    // The paragraphs are given in reverse, and the list is expected sorted, with a row for each
    // chapter as well: two paragraphs give four rows.
    U->ListaConfig.ByGUID(kConfigCF).Config = {"02/61.02.03", "02/51.02.01"};
    TEdReguliTrimDlg fereastra(*D, *U, Luna(3));
    // Reads the widget afresh at each call, so each check sees the list as the last click or key
    // left it.
    const auto efective = [&] {
        std::vector<std::string> r;
        const QTreeWidget& lista = *fereastra.ReguliEfective();
        for (int i = 0; i < lista.topLevelItemCount(); ++i) {
            const QTreeWidgetItem* e = lista.topLevelItem(i);
            r.push_back(S(e->text(0)) + " | " + S(e->text(1)) + " | " + S(e->text(2)));
        }
        return r;
    };
    // A paragraph takes its chapter's rule, and the list says at which level it was set.
    const std::string unitate5102 = std::string(kExplicit) + " | unitate, regula capitolului 5102";
    const std::string luna6102 = "Personal contractual | luna curenta, regula capitolului 6102";
    EXPECT_EQ(efective(),
              (std::vector<std::string>{"02/51.02 | " + unitate5102, "02/51.02.01 | " + unitate5102,
                                        "02/61.02 | " + luna6102, "02/61.02.03 | " + luna6102}));

    // A "*" rule chosen on the month tab decides before the unit's chapter rule, at once.
    TConfigListaCadru& luna = *fereastra.CadruLuna();
    luna.OptiuneExplicit()->click();
    const std::string lunaStea =
        std::string(kExplicit) + " | luna curenta, regula pentru celelalte capitole (*)";
    // The order of decision is the month's chapter rule, the month's "*", then the unit's chapter
    // rule. So 51.02.01 moves to the month's "*", while 61.02.03 keeps the month's own rule for
    // 6102.
    EXPECT_EQ(efective()[1], "02/51.02.01 | " + lunaStea);
    EXPECT_EQ(efective()[3], "02/61.02.03 | " + luna6102);
    // A percentage typed on the month tab shows as soon as it reads as one.
    luna.OptiuneProcentual()->click();
    // The fields are emptied and then typed into with key events, since setText does not emit
    // textEdited as a user's typing does.
    luna.Procente()->Camp1()->clear();
    luna.Procente()->Camp2()->clear();
    for (const char* cifra : {"3", "0"}) {
        // The event needs the text as well as the key code, because the line edit inserts the
        // text: '3' gives Key_3 and "3".
        QKeyEvent tasta(QEvent::KeyPress, Qt::Key_0 + (cifra[0] - '0'), Qt::NoModifier, cifra);
        QCoreApplication::sendEvent(luna.Procente()->Camp1(), &tasta);
    }
    // The second field is still empty and counts as 0,00, so typing 30 leaves 70,00 for the third
    // category.
    EXPECT_EQ(efective()[0], "02/51.02 | 30,00% Functionari publici + 0,00% Contractual + 70,00% "
                             "Alte cat | luna curenta, regula pentru celelalte capitole (*)");
    // Back to following the unit: the unit's chapter rule again; nothing is written yet.
    luna.OptiuneUrmeaza()->click();
    EXPECT_EQ(efective()[1], "02/51.02.01 | " + unitate5102);
    // The unit's month list still holds its single 6102 rule: the clicks and keys above changed
    // the window and the list it shows, not the unit.
    EXPECT_EQ(U->TrimCOnfigLuna[2].Count(), 1u);
    EXPECT_TRUE(D->Mesaje.empty());
}

TEST_F(ReguliTrimestru, OkWritesTheMonthFlagAndBothLists) {
    TEdReguliTrimDlg fereastra(*D, *U, Luna(3));
    fereastra.FaraLunileAnterioare()->setChecked(true);
    // The unit tab follows the program: its "*" rule goes, its chapter rule stays.
    fereastra.CadruUnitate()->OptiuneUrmeaza()->click();
    // The month tab splits every other chapter 70 / 20 / 10.
    TConfigListaCadru& luna = *fereastra.CadruLuna();
    // The unit and month tabs are both changed before the single Ok(), which has to write the two
    // lists and the flag together.
    luna.OptiuneProcentual()->click();
    luna.Procente()->Camp1()->setText("70");
    luna.Procente()->Camp2()->setText("20,00");
    fereastra.Ok();

    EXPECT_EQ(fereastra.result(), QDialog::Accepted);
    EXPECT_TRUE(D->Mesaje.empty());
    EXPECT_TRUE(U->FaraLunileAnterioare[2]);
    // The month before is checked as well, so that a write to the wrong index does not go
    // unnoticed.
    EXPECT_FALSE(U->FaraLunileAnterioare[1]);
    EXPECT_EQ(Reguli(U->TrimConfig), (std::vector<std::string>{"5102 0/0/0"}));
    // 70 and 20,00 become 7000 and 2000, and the remaining 1000 goes to the third share. The 6102
    // rule was not touched and is written back as it was.
    EXPECT_EQ(Sortate(Reguli(U->TrimCOnfigLuna[2])),
              (std::vector<std::string>{"* 7000/2000/1000", "6102 0/10000/0"}));
    EXPECT_TRUE(U->TrimCOnfigLuna[1].Count() == 0);
    EXPECT_TRUE(Banca.Modificat());
    // Ok() must leave the program's own rules as they were, although the window shows them on its
    // first tab.
    EXPECT_EQ(Reguli(Banca.KvoTrimDefault),
              (std::vector<std::string>{"* 0/10000/0", "5102 0/0/0"}));
}

TEST_F(ReguliTrimestru, RenuntChangesNothing) {
    {
        // The inner scope destroys the window before the checks, so they also cover anything
        // written while it closes.
        TEdReguliTrimDlg fereastra(*D, *U, Luna(3));
        fereastra.FaraLunileAnterioare()->setChecked(true);
        fereastra.CadruUnitate()->OptiuneExplicit()->click();
        fereastra.CadruLuna()->Lista()->topLevelItem(0)->setSelected(true);
        D->Raspunsuri = {TRaspuns::Da};
        fereastra.CadruLuna()->Sterge();
        // Proves that the deletion took place in the window; otherwise the unchanged unit below
        // would prove nothing.
        ASSERT_EQ(fereastra.CadruLuna()->Lista()->topLevelItemCount(), 0);
        fereastra.reject();
    }
    EXPECT_FALSE(U->FaraLunileAnterioare[2]);
    EXPECT_EQ(Sortate(Reguli(U->TrimConfig)),
              (std::vector<std::string>{"* 6000/4000/0", "5102 0/0/0"}));
    EXPECT_EQ(Reguli(U->TrimCOnfigLuna[2]), (std::vector<std::string>{"6102 0/10000/0"}));
    EXPECT_FALSE(Banca.Modificat());
}

TEST_F(ReguliTrimestru, ARefusedPercentageKeepsTheWindowOpenOnItsTab) {
    struct Caz {
        const char* p1;
        const char* p2;
        // A std::string because its length is used to compare just the start of the message; what
        // follows the prefix is left open.
        std::string mesaj;
    };
    const Caz cazuri[] = {
        {"50,00", "50,01", kProcente},
        {"5x", "0", "Valoarea \"5x\" nu este un procent valid"},
    };
    for (const Caz& c : cazuri) {
        D->Mesaje.clear();
        TEdReguliTrimDlg fereastra(*D, *U, Luna(3));
        fereastra.show();
        fereastra.FaraLunileAnterioare()->setChecked(true);
        // Starts on the unit tab, so that finding tab 2 current afterwards shows that the refusal
        // moved to the tab with the bad value.
        fereastra.Pagini()->setCurrentIndex(1);
        TConfigListaCadru& luna = *fereastra.CadruLuna();
        luna.OptiuneProcentual()->click();
        luna.Procente()->Camp1()->setText(c.p1);
        luna.Procente()->Camp2()->setText(c.p2);
        fereastra.Ok();

        ASSERT_EQ(D->Mesaje.size(), 1u) << c.p1;
        EXPECT_EQ(D->Mesaje[0].Text.substr(0, c.mesaj.size()), c.mesaj);
        EXPECT_TRUE(fereastra.isVisible());
        EXPECT_EQ(fereastra.Pagini()->currentIndex(), 2);
        // The flag itself was valid, yet it is not written: one refused percentage holds back the
        // whole Ok().
        EXPECT_FALSE(U->FaraLunileAnterioare[2]);
        EXPECT_EQ(Reguli(U->TrimCOnfigLuna[2]), (std::vector<std::string>{"6102 0/10000/0"}));
        EXPECT_FALSE(Banca.Modificat());

        // Mended, the same window closes with the values.
        luna.Procente()->Camp1()->setText("50");
        luna.Procente()->Camp2()->setText("50");
        fereastra.Ok();
        EXPECT_FALSE(fereastra.isVisible());
        EXPECT_TRUE(U->FaraLunileAnterioare[2]);
        // The unit and the bank are shared by the cases, and the Ok() above changed them. The next
        // case expects the starting flag, rules and unmodified state, so they are put back here.
        U->FaraLunileAnterioare[2] = false;
        U->TrimCOnfigLuna[2] = Lista({{"6102", 0, 10000, 0}});
        Banca.SetModificat(false);
    }
}

TEST_F(ReguliTrimestru, TheMenuCommandOpensTheCurrentUnitInTheCurrentMonth) {
    QWidget principala;
    TDocument document;
    document.Servicii().PuneSetari(std::make_shared<SettingsStoreMemorie>());
    // Month 5 is index 4 in the unit's arrays, which the checks at the end rely on.
    document.ConfigGeneralitati().LunaCurenta = Luna(5);
    InregistreazaComenziDialoguri(document, &principala);
    // The bank has no current unit yet, so the command must return without opening a window, and
    // the action does not run.
    EXPECT_EQ(RuleazaComanda<TEdReguliTrimDlg>(document, &TComenziLunare::ModCalculTrimestru,
                                               [](TEdReguliTrimDlg& f) { f.reject(); }),
              0);

    TUnitate& unitate = UnitateCurentaNoua(document.Banca());
    EXPECT_EQ(RuleazaComanda<TEdReguliTrimDlg>(document, &TComenziLunare::ModCalculTrimestru,
                                               [&](TEdReguliTrimDlg& f) {
                                                   // Checked inside the action, because the window
                                                   // exists just while the command runs.
                                                   EXPECT_EQ(f.parentWidget(), &principala);
                                                   f.FaraLunileAnterioare()->setChecked(true);
                                                   f.Ok();
                                               }),
              1);
    const std::array<bool, 12>& fara = unitate.FaraLunileAnterioare;
    EXPECT_TRUE(fara[4]);
    // Together with the line above this shows that the flag was set for the fifth month and for no
    // other.
    EXPECT_EQ(std::count(fara.begin(), fara.end(), true), 1);
}

// The window the menu command opens speaks through the dialog of the command's document.
TEST_F(ReguliTrimestru, TheMenuCommandsWindowSpeaksThroughItsDocumentsDialog) {
    TDocument document;
    document.Servicii().PuneSetari(std::make_shared<SettingsStoreMemorie>());
    // The document gets its own dialog, distinct from the fixture's, so the two message lists show
    // which of them the window used.
    const auto propriu = std::make_shared<teste::DialogScriptat>();
    document.Servicii().PuneDialog(propriu);
    InregistreazaComenziDialoguri(document, nullptr);
    UnitateCurentaNoua(document.Banca());
    EXPECT_EQ(RuleazaComanda<TEdReguliTrimDlg>(document, &TComenziLunare::ModCalculTrimestru,
                                               [](TEdReguliTrimDlg& f) {
                                                   TConfigListaCadru& luna = *f.CadruLuna();
                                                   luna.OptiuneProcentual()->click();
                                                   luna.Procente()->Camp1()->setText("5x");
                                                   f.Ok();
                                                   // The window is left open on purpose. The helper
                                                   // rejects it after the action, which lets the
                                                   // command return.
                                                   EXPECT_TRUE(f.isVisible());
                                               }),
              1);
    ASSERT_EQ(propriu->Mesaje.size(), 1u);
    // rfind with position 0 can match just at the start, so a result of 0 means that the message
    // begins with this text.
    EXPECT_EQ(propriu->Mesaje[0].Text.rfind("Valoarea \"5x\" nu este un procent valid", 0), 0u)
        << propriu->Mesaje[0].Text;
    EXPECT_TRUE(D->Mesaje.empty());
}
