/*
 * Checks how a command's failure reaches the user. RuleazaComanda runs the function it is given
 * and returns whether it ended without an exception; the text of a failure goes to the scripted
 * dialog D, whose Mesaje list the tests read afterwards. MesajEroare is tested directly for file
 * system errors, and EroareTacuta for failures that were already shown.
 */
#include "DialogScriptat.h"

#include "baza/Eroare.h"
#include "platform/Dialog.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <stdexcept>
#include <system_error>

using namespace dds;

namespace {

class RuleazaComandaTest : public teste::CuDialog {};

TEST_F(RuleazaComandaTest, ACommandThatEndsWellShowsNothing) {
    int rulari = 0;
    EXPECT_TRUE(RuleazaComanda(*D, [&] { ++rulari; }));
    // The counter proves that the command ran exactly once, which the returned true alone would
    // not show.
    EXPECT_EQ(rulari, 1);
    EXPECT_TRUE(D->Mesaje.empty());
}

TEST_F(RuleazaComandaTest, AFailureShowsItsMessageAsAnError) {
    EXPECT_FALSE(RuleazaComanda(*D, [] { throw Eroare("Nu gasesc unitatea"); }));
    // Any exception, not only the system's own, reaches the user with its text.
    EXPECT_FALSE(RuleazaComanda(*D, [] { throw std::runtime_error("disc plin"); }));
    // Asserted, not expected, because the lines below index the list and would read past its end
    // if a message were missing.
    ASSERT_EQ(D->Mesaje.size(), 2u);
    EXPECT_EQ(D->Mesaje[0].Text, "Nu gasesc unitatea");
    EXPECT_EQ(D->Mesaje[0].Tip, TTipMesaj::Eroare);
    EXPECT_EQ(D->Mesaje[1].Text, "disc plin");
    EXPECT_EQ(D->Mesaje[1].Tip, TTipMesaj::Eroare);
}

// What the standard library raises for a file is told in Romanian, the file named, whichever
// numbering the system gives its error in.
TEST_F(RuleazaComandaTest, AFileSystemFailureNamesTheFileAndItsCauseInRomanian) {
    // The "x" given to the exception must not show up in the message: the text is built from the
    // path and the error code.
    const auto mesaj = [](const std::error_code& ec) {
        return MesajEroare(std::filesystem::filesystem_error("x", "a.ch17", ec));
    };
    EXPECT_EQ(mesaj(std::make_error_code(std::errc::no_such_file_or_directory)),
              "Nu pot folosi fisierul a.ch17: fisierul sau dosarul nu exista");
    EXPECT_EQ(mesaj(std::make_error_code(std::errc::permission_denied)),
              "Nu pot folosi fisierul a.ch17: accesul nu este permis");
#ifdef _WIN32
    // Windows numbers its own errors otherwise: 5 is ERROR_ACCESS_DENIED, 13 ERROR_INVALID_DATA.
    EXPECT_EQ(mesaj({5, std::system_category()}),
              "Nu pot folosi fisierul a.ch17: accesul nu este permis");
    // 13 is EACCES in the errno numbering, so a Windows code read as an errno would wrongly be
    // told as denied access.
    EXPECT_NE(mesaj({13, std::system_category()}),
              "Nu pot folosi fisierul a.ch17: accesul nu este permis");
#else
    // On POSIX systems the system category uses the errno numbers, so ENOSPC can be given in it
    // directly.
    EXPECT_EQ(mesaj({ENOSPC, std::system_category()}),
              "Nu pot folosi fisierul a.ch17: nu mai este loc pe disc");
#endif
}

TEST_F(RuleazaComandaTest, AFailureTheUserWasToldAboutIsNotShownAgain) {
    // The command shows its message itself and then throws EroareTacuta: the result is still
    // false, but the list keeps one message, not two.
    EXPECT_FALSE(RuleazaComanda(*D, [this] {
        D->Arata("Nu gasesc fisierul DLL cu configuratiile!", TTipMesaj::Eroare);
        throw EroareTacuta("Nu gasesc fisierul DLL cu configuratiile!");
    }));
    ASSERT_EQ(D->Mesaje.size(), 1u);
    EXPECT_EQ(D->Mesaje[0].Text, "Nu gasesc fisierul DLL cu configuratiile!");
}

} // namespace
