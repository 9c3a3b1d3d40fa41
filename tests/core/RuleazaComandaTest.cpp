/*
 * Checks how RuleazaComanda turns the outcome of a command into a true or false result and, on
 * failure, into a message recorded by the fixture's dialog D.
 */
#include "DialogScriptat.h"

#include "baza/Eroare.h"
#include "platform/Dialog.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace dds;

namespace {

class RuleazaComandaTest : public teste::CuDialog {};

TEST_F(RuleazaComandaTest, ACommandThatEndsWellShowsNothing) {
    int rulari = 0;
    EXPECT_TRUE(RuleazaComanda(*D, [&] { ++rulari; }));
    EXPECT_EQ(rulari, 1);
    EXPECT_TRUE(D->Mesaje.empty());
}

TEST_F(RuleazaComandaTest, AFailureShowsItsMessageAsAnError) {
    EXPECT_FALSE(RuleazaComanda(*D, [] { throw Eroare("Nu gasesc unitatea"); }));
    // Any exception, not only the system's own, reaches the user with its text.
    EXPECT_FALSE(RuleazaComanda(*D, [] { throw std::runtime_error("disc plin"); }));
    ASSERT_EQ(D->Mesaje.size(), 2u);
    EXPECT_EQ(D->Mesaje[0].Text, "Nu gasesc unitatea");
    EXPECT_EQ(D->Mesaje[0].Tip, TTipMesaj::Eroare);
    EXPECT_EQ(D->Mesaje[1].Text, "disc plin");
    EXPECT_EQ(D->Mesaje[1].Tip, TTipMesaj::Eroare);
}

TEST_F(RuleazaComandaTest, AFailureTheUserWasToldAboutIsNotShownAgain) {
    // EroareTacuta still makes the result false but adds no message. The command shows the text
    // itself before it throws, so a second entry in Mesaje would mean that the user saw the same
    // error twice.
    EXPECT_FALSE(RuleazaComanda(*D, [this] {
        D->Arata("Nu gasesc fisierul DLL cu configuratiile!", TTipMesaj::Eroare);
        throw EroareTacuta("Nu gasesc fisierul DLL cu configuratiile!");
    }));
    ASSERT_EQ(D->Mesaje.size(), 1u);
    EXPECT_EQ(D->Mesaje[0].Text, "Nu gasesc fisierul DLL cu configuratiile!");
}

} // namespace
