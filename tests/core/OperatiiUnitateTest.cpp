/*
 * Checks the adding of units to a TBancaDeDate and the validation of fiscal codes. AdaugaUnitate
 * picks the code of the new unit from those already in the bank and returns the unit stored there,
 * so the tests read the result from it and from the bank's list. A refused name must leave both
 * the list and the modified flag untouched. CodFiscalValid is tested on its own, as a function of
 * the text alone.
 */
#include "engine/OperatiiUnitate.h"
#include "baza/Eroare.h"
#include "engine/BancaDeDate.h"

#include <gtest/gtest.h>

using namespace dds;

namespace {
TDateUnitateNoua Cu(const std::string& denumire) {
    TDateUnitateNoua d;
    d.Denumire = denumire;
    return d;
}
} // namespace

TEST(AdaugaUnitate, CodesAreTheFirstFreeOnes) {
    TBancaDeDate banca;
    EXPECT_EQ(AdaugaUnitate(banca, Cu("Primaria A")).Cod, "0000");
    EXPECT_EQ(AdaugaUnitate(banca, Cu("Scoala B")).Cod, "0001");
    // Put in the list directly, this unit leaves a gap at 0002. The next add fills the gap, and
    // the one after it skips 0003 and gets 0004.
    auto u = std::make_unique<TUnitate>(&banca);
    u->Cod = "0003";
    banca.ListaUnitati.Add(std::move(u));
    TUnitate& c = AdaugaUnitate(banca, {"Gradinita C", "13548146", "8411", "Judetul X", "Comuna Y",
                                        "", "Ion Director", "Ana Contabil"});
    EXPECT_EQ(c.Cod, "0002");
    EXPECT_EQ(c.CodFiscal, "13548146");
    EXPECT_EQ(c.NumeContabil, "Ana Contabil");
    EXPECT_EQ(AdaugaUnitate(banca, Cu("D")).Cod, "0004");
    EXPECT_EQ(banca.ListaUnitati.Count(), 5u);
}

TEST(AdaugaUnitate, ANameNotFilledInIsRefusedAndTheBankStaysAsItWas) {
    TBancaDeDate banca;
    AdaugaUnitate(banca, Cu("Primaria A"));
    // Cleared after the first add, so that a refused add which touched the flag would show.
    banca.FModificat = false;
    for (const char* denumire : {"", " ", "\t \r\n"}) {
        SCOPED_TRACE(denumire);
        try {
            AdaugaUnitate(banca, Cu(denumire));
            ADD_FAILURE() << "a unit without a name was added";
        } catch (const Eroare& e) {
            EXPECT_STREQ(e.what(), kDenumireUnitateGoala);
        }
        EXPECT_EQ(banca.ListaUnitati.Count(), 1u);
        EXPECT_FALSE(banca.FModificat);
    }
    EXPECT_EQ(AdaugaUnitate(banca, Cu(" B ")).Cod, "0001"); // a name with spaces around is one
}

TEST(CodFiscalValid, PersonalAndFiscalIdentificationCodes) {
    struct Caz {
        const char* cod;
        bool valid;
    };
    // For 13548146 the weighted sum is 93, and 93 * 10 % 11 = 6, its last digit. For 1800101221144
    // the sum is 136, and 136 % 11 = 4. The cases marked with a right control digit can be refused
    // only by the checks on the first digit and the date.
    const Caz cazuri[] = {
        {"13548146", true},    // fiscal identification code with its control digit
        {"13548147", false},   // wrong control digit
        {"RO13548146", false}, // a letter
        {"12", false},         // too short
        {"18", false},
        {"124", true}, // 3 digits: (2*2 + 1*3) * 10 % 11 = 4
        {"125", false},
        {"12345678901", false},   // 11 digits
        {"123456789012", false},  // 12 digits
        {"1800101221144", true},  // personal numeric code
        {"1800101221145", false}, // wrong control digit
        {"3800101221148", false}, // first digit 3, right control digit
        {"1801301221142", false}, // month 13, right control digit
        {"1800230221141", false}, // 30 February, right control digit
        {"", false},
    };
    for (const auto& c : cazuri) {
        EXPECT_EQ(CodFiscalValid(c.cod), c.valid) << c.cod;
    }
}
