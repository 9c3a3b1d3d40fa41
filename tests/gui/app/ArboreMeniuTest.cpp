// Where the generated menu entries land in the menu tree.

#include "gui/app/ArboreMeniu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace dds {
namespace {

// Lists the direct children only, in menu order, separators included as "-", so one comparison
// checks content, order and the absence of extra entries.
std::vector<std::string> Captii(const TNodMeniu& nod) {
    std::vector<std::string> c;
    for (const auto& copil : nod.Copii()) {
        c.push_back(copil->Caption);
    }
    return c;
}

using Captiuni = std::vector<std::string>;

TEST(ArboreMeniu, StaticMenusCarryTheirTags) {
    const TArboreMeniu m;
    EXPECT_EQ(Captii(m.Radacina),
              (Captiuni{"Fisier", "Luna de raportare", "Configurare", "Ajutor"}));
    EXPECT_EQ(Captii(*m.Fisier), (Captiuni{"Nou", "-", "Salveaza", "Salveaza cu numele", "-",
                                           "Deschide", "-", "Copiaza pe discheta", "-", "Exit"}));
    std::vector<int> taguri;
    for (const auto& c : m.Fisier->Copii()) {
        taguri.push_back(c->Tag);
    }
    // Separators carry tags as well: the first seven children, up to the separator after
    // "Deschide", have 1 and the last three have 0.
    EXPECT_EQ(taguri, (std::vector<int>{1, 1, 1, 1, 1, 1, 1, 0, 0, 0}));
    ASSERT_EQ(m.LunaDeRaportare->Copii().size(), 12u);
    EXPECT_EQ(m.LunaDeRaportare->Copii()[0]->Caption, "Ianuarie");
    // The month tags count from 1 while the children count from 0, so the child at index 11
    // carries 12.
    EXPECT_EQ(m.LunaDeRaportare->Copii()[11]->Tag, 12);
    EXPECT_EQ(Captii(*m.Configurare), (Captiuni{"Adauga unitate", "Sterge unitate"}));
    EXPECT_EQ(Captii(*m.Ajutor), (Captiuni{"Ghid de utilizare", "-", "Despre acest program", "-",
                                           "Transmite un mesaj catre Kelvora SOFT",
                                           "Exista o versiune mai noua a programului?"}));
}

TEST(ArboreMeniu, NewTopLevelEntriesGoBeforeAjutorInOrder) {
    TArboreMeniu m;
    m.GenMenus("Primaria A/Export in LOT.DBF", 2, -1, -1, [] {});
    m.GenMenus("Primaria B/Export in LOT.DBF", 2, -1, -1, [] {});
    m.GenMenus("Total general/x", 8, -1, -1, [] {});
    // The only call here that gives icons of its own; -1 in the others asks for the defaults
    // checked below.
    m.GenMenus("Alta/x", 8, 1, 1, [] {});
    EXPECT_EQ(Captii(m.Radacina),
              (Captiuni{"Fisier", "Luna de raportare", "Configurare", "Primaria A", "Primaria B",
                        "Total general", "Alta", "Ajutor"}));
    // Default top icons: 19 for a caption holding "total", 18 otherwise; a given icon is kept.
    EXPECT_EQ(m.Radacina.Copil("Primaria A")->Icon, 18);
    EXPECT_EQ(m.Radacina.Copil("Total general")->Icon, 19);
    EXPECT_EQ(m.Radacina.Copil("Alta")->Icon, 1);
    // Only the path "Primaria A/Export in LOT.DBF" was registered, yet the parent made on the way
    // is marked as generated too.
    EXPECT_EQ(m.Radacina.Copil("Primaria A")->Tag, kTagGenerat);
}

TEST(ArboreMeniu, ExistingEntriesMatchWithoutAmpersandAndCase) {
    TArboreMeniu m;
    m.GenMenus("&Primaria A/Martie - Buget local/51.02.01", 8, -1, 29, [] {});
    m.GenMenus("primaria a/MARTIE - BUGET LOCAL/51.02.03", 8, -1, 29, [] {});
    // Four static menus and one new one: the second path, with other letter case and no ampersand,
    // joined the first instead of opening another top entry.
    ASSERT_EQ(m.Radacina.Copii().size(), 5u);
    const TNodMeniu* luna = m.Radacina.Cauta("Primaria A/Martie - Buget local");
    ASSERT_NE(luna, nullptr);
    EXPECT_EQ(Captii(*luna), (Captiuni{"51.02.01", "51.02.03"}));
    EXPECT_EQ(luna->Icon, 29); // the middle icon of a new intermediate entry
    // The entry at the end of the path takes the second argument, 8, while 29 went to its parent.
    EXPECT_EQ(luna->Copii()[1]->Icon, 8);
    m.GenMenus("Primaria A/Alt meniu/x", 8, -1, -1, [] {});
    // With -1 as the last number a new intermediate entry gets the default icon 15.
    EXPECT_EQ(m.Radacina.Cauta("Primaria A/Alt meniu")->Icon, 15);
}

TEST(ArboreMeniu, ConfigurarePathLandsInTheStaticMenu) {
    TArboreMeniu m;
    bool apasat = false;
    m.GenMenus("CONFIGURARE/Clasificatii", 5, -1, -1, [&] { apasat = true; });
    EXPECT_EQ(Captii(*m.Configurare),
              (Captiuni{"Adauga unitate", "Sterge unitate", "Clasificatii"}));
    // Still four: the capitals matched the static "Configurare", so no second menu of that name
    // appeared.
    EXPECT_EQ(m.Radacina.Copii().size(), 4u);
    TNodMeniu* nou = m.Configurare->Copil("Clasificatii");
    EXPECT_EQ(nou->Tag, kTagGenerat);
    // Calls the stored command directly, as the model needs no widget for it.
    nou->OnClick();
    EXPECT_TRUE(apasat);
}

TEST(ArboreMeniu, EverySeparatorElementMakesANewSeparator) {
    TArboreMeniu m;
    // Registered as a command first and used as a parent by the next call, so one node ends up
    // with both a command and children.
    m.GenMenus("U/Configurare", 16, -1, -1, [] {});
    m.GenMenus("U/Configurare/Import", 24, -1, -1, [] {});
    m.GenMenus("U/Configurare/-", 0, -1, -1, {});
    m.GenMenus("U/Configurare/Adauga paragraf", 12, -1, -1, [] {});
    m.GenMenus("U/Configurare/-", 0, -1, -1, {});
    // Every other caption is matched against the existing entries, but "-" never is: these two
    // identical calls must leave two separators, or groups further down would lose theirs.
    m.GenMenus("U/-", 0, -1, -1, {});
    m.GenMenus("U/-", 0, -1, -1, {});
    const TNodMeniu* u = m.Radacina.Copil("U");
    EXPECT_EQ(Captii(*u), (Captiuni{"Configurare", "-", "-"}));
    EXPECT_EQ(Captii(*u->Copil("Configurare")), (Captiuni{"Import", "-", "Adauga paragraf", "-"}));
    EXPECT_FALSE(u->Copii()[1]->OnClick);
    // The entry registered first with a command keeps it when sub-entries join it.
    EXPECT_TRUE(u->Copil("Configurare")->OnClick);
}

TEST(ArboreMeniu, RemovingGeneratedEntriesKeepsTheStaticOnes) {
    TArboreMeniu m;
    // Both cases of removal: here the whole "U" branch is generated and goes, while the next line
    // adds one generated entry under a static parent, which has to stay.
    m.GenMenus("U/x", 1, -1, -1, [] {});
    m.GenMenus("Configurare/y", 1, -1, -1, [] {});
    m.StergeGenerate();
    EXPECT_EQ(Captii(m.Radacina),
              (Captiuni{"Fisier", "Luna de raportare", "Configurare", "Ajutor"}));
    EXPECT_EQ(Captii(*m.Configurare), (Captiuni{"Adauga unitate", "Sterge unitate"}));
}

} // namespace
} // namespace dds
