/*
 * Copies the seven settings of a unit into it and reads them back. Fields outside the seven must
 * keep their values, and the bank is marked as modified only when a written value differs from the
 * stored one.
 */
#include "engine/ConfigurareUnitate.h"

#include "engine/BancaDeDate.h"
#include "engine/OperatiiUnitate.h"

#include <gtest/gtest.h>

using namespace dds;

namespace {

TConfigurareUnitate Completa() {
    return {"13548146",     "Judetul X", "Comuna Y",     "Maria Intocmit",
            "0200 000 000", "Primar",    "Ion Ordonator"};
}

} // namespace

TEST(ConfigurareUnitate, WritesTheSevenFieldsAndLeavesTheOthers) {
    TBancaDeDate banca;
    TUnitate& u = AdaugaUnitate(banca, {"Scoala", "1", "8411", "a", "b", "Antet 3", "Dir", "Cont"});
    Completa().ScrieIn(u);

    EXPECT_EQ(TConfigurareUnitate::DinUnitate(u), Completa());
    EXPECT_EQ(u.NumeIntocmit, "Maria Intocmit");
    // Fields the window does not show stay as they were.
    EXPECT_EQ(u.Denumire, "Scoala");
    EXPECT_EQ(u.CodCaen, "8411");
    EXPECT_EQ(u.Antet3, "Antet 3");
    EXPECT_EQ(u.NumeDirector, "Dir");
    EXPECT_EQ(u.NumeContabil, "Cont");
    EXPECT_TRUE(banca.Modificat());
}

TEST(ConfigurareUnitate, MarksTheBankModifiedOnlyWhenAValueChanged) {
    TBancaDeDate banca;
    TUnitate& u = AdaugaUnitate(banca, {"Scoala", "", "", "", "", "", "", ""});
    Completa().ScrieIn(u);
    // Clears the mark left by the first write, so the check below sees only what the second write
    // does.
    banca.SetModificat(false);

    // Writes back exactly what was read, so nothing differs and the mark stays off.
    TConfigurareUnitate::DinUnitate(u).ScrieIn(u);
    EXPECT_FALSE(banca.Modificat());

    TConfigurareUnitate alta = TConfigurareUnitate::DinUnitate(u);
    alta.Ordonator2.clear(); // the last field alone
    alta.ScrieIn(u);
    EXPECT_TRUE(banca.Modificat());
    EXPECT_EQ(u.Ordonator2, "");
}
