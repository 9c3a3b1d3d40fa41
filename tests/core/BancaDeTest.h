#pragma once
// A small data bank for engine tests: units with tables generated from a two-column template.

#include "SumeTest.h"
#include "baza/Eroare.h"
#include "engine/BancaDeDate.h"
#include "engine/Celule.h"
#include "engine/Sablon.h"
#include "formula/Compilator.h"
#include "formula/TabeleUnitate.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace dds::test {

// Asserts that `expr` throws a dds::Eroare whose text is exactly `mesaj`.
#define EXPECT_EROARE(expr, mesaj)                                                                 \
    EXPECT_THAT([&] { (void)(expr); },                                                             \
                ::testing::ThrowsMessage<::dds::Eroare>(::testing::StrEq(mesaj)))

class BancaDeTest : public ::testing::Test {
protected:
    BancaDeTest() {
        Sablon.RecCol("LUNA", "Plati in luna");
        Sablon.RecCol("AN", "Program anual");
        Sablon.RecLinie("1", "Salarii");
        Sablon.RecLinie("2", "Sporuri");
        Sablon.RecLinie("3", "Total", "{1}+{2}");
    }

    // The unit enters the bank without tables; a test that needs cells must still generate them,
    // as with GenTabDate and the template, before compiling formulas that name them.
    TUnitate& AdaugaUnitate(const std::string& cod) {
        auto u = std::make_unique<TUnitate>(&Banca);
        u->Cod = cod;
        u->Denumire = "Unitatea " + cod;
        return Banca.ListaUnitati.Add(std::move(u));
    }

    PCelula Cell(const std::string& formula, bool noError = false) {
        return CompileazaFormula(Banca, formula, formula, noError);
    }

    Currency Valoare(const std::string& formula) { return Cell(formula)->GetValue(); }

    TBancaDeDate Banca;
    TSablonTabelDate Sablon;
};

} // namespace dds::test
