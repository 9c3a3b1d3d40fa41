// The platform seams, one body per system: the same answers from OpenSSL and CNG, from iconv and
// MultiByteToWideChar, from setenv and _wputenv_s (windows.core runs these under wine).

#include "baza/Eroare.h"
#include "baza/Text.h"
#include "engine/CodPagina1250.h"
#include "platform/AmprentaMD5.h"
#include "platform/Mediu.h"

#include <gtest/gtest.h>

#include <string>

using namespace dds;

namespace {

std::string Hex(const DigestMD5& d) {
    static const char* cifre = "0123456789abcdef";
    std::string r;
    for (const unsigned char b : d) {
        // The byte is unsigned, so the shift gives 0 to 15; a negative value would index outside
        // the digits.
        r += cifre[b >> 4];
        r += cifre[b & 15];
    }
    return r;
}

} // namespace

TEST(Platforma, Md5GivesTheDigestsOfRfc1321WholeOrInPieces) {
    const std::pair<std::string, std::string> cazuri[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto& [text, digest] : cazuri) {
        EXPECT_EQ(Hex(DigestOcteti(text)), digest) << text;
        TCalculMD5 bucati;
        // Pieces of 7 do not line up with the 64-byte blocks of MD5: the 80 characters go in as
        // eleven pieces of 7 and one of 3, and the tenth, bytes 63 to 69, crosses the block
        // border. For the empty text the loop does not run, so the result is asked for with
        // nothing added.
        for (std::size_t i = 0; i < text.size(); i += 7) {
            bucati.Adauga(std::string_view(text).substr(i, 7));
        }
        EXPECT_EQ(Hex(bucati.Rezultat()), digest) << text;
    }
}

TEST(Platforma, TheCodePageTableIsWindows1250WithItsFiveUndefinedBytes) {
    const std::pair<char, const char*> cazuri[] = {
        {'\x80', "\u20AC"}, {'\x8A', "\u0160"}, {'\xAA', "\u015E"}, {'\xBA', "\u015F"},
        {'\xDE', "\u0162"}, {'\xFE', "\u0163"}, {'\xE3', "\u0103"}, {'\xC3', "\u0102"},
        {'\xE2', "\u00E2"}, {'\xEE', "\u00EE"}, {'\xA0', "\u00A0"}, {'\xFF', "\u02D9"},
    };
    for (const auto& [octet, utf8] : cazuri) {
        EXPECT_EQ(Cp1250LaUtf8(std::string(1, octet)), utf8) << static_cast<int>(octet);
    }
    // The check in the loop allows only the five listed bytes to be undefined, and the count
    // afterwards makes sure that none of them is missing. Together they fix the set exactly.
    int nedefinite = 0;
    for (int b = 0x80; b <= 0xFF; ++b) {
        const std::string octet(1, static_cast<char>(b));
        const std::string text = Cp1250LaUtf8(octet);
        if (text == "\uFFFD") {
            ++nedefinite;
            EXPECT_TRUE(b == 0x81 || b == 0x83 || b == 0x88 || b == 0x90 || b == 0x98) << b;
        } else {
            EXPECT_EQ(Utf8LaCp1250(text), octet) << b; // every defined byte goes back
        }
    }
    EXPECT_EQ(nedefinite, 5);
}

TEST(Platforma, ACharacterOutsideTheCodePageOrABrokenByteIsRefusedByName) {
    // The message must name the character or byte at fault, not just the text. The last two are
    // raw bytes that do not form a character, and they are quoted as they stand.
    const std::pair<std::string, std::string> cazuri[] = {
        {"Pa\u0219i", "\u0219"}, // s with comma below: the code page has only the cedilla
        {"a\xC3", "\xC3"},       // a sequence cut short
        {"a\xC0\x81z", "\xC0"},  // U+0001 in two bytes: the first byte is already wrong
    };
    for (const auto& [text, caracter] : cazuri) {
        try {
            Utf8LaCp1250(text);
            ADD_FAILURE() << text;
        } catch (const Eroare& e) {
            EXPECT_EQ(std::string(e.what()), "Caracterul \"" + caracter + "\" din textul \"" +
                                                 text + "\" nu exista in codificarea Windows-1250");
        }
    }
    // The approximate form does not throw. The s with comma below becomes the one with cedilla,
    // 0xBA; U+0103 and the euro sign have bytes of their own, 0xE3 and 0x80; the last character
    // has no near equivalent and becomes a question mark.
    EXPECT_EQ(Utf8LaCp1250Aproximativ("Pa\u0219i \u0103\u20AC\u4E00"), "Pa\xBAi \xE3\x80?");
}

TEST(Platforma, EnvironmentValuesAndTheUserDataFolderKeepRomanianLetters) {
    const std::string nume = "DDS_TEST_PLATFORMA";
    const std::string valoare = "C:/\u0218coala \u021B\u0103rii/date";
    // The test needs a name that is not set yet, since it is removed further down without being
    // restored.
    ASSERT_FALSE(CitesteVariabilaMediu(nume));
    PuneVariabilaMediu(nume, valoare);
    EXPECT_EQ(CitesteVariabilaMediu(nume), valoare);
    EXPECT_EQ(CaleDinMediu(nume), CaleDinText(valoare));
    EXPECT_EQ(TextCale(*CaleDinMediu(nume)), valoare);
    StergeVariabilaMediu(nume);
    EXPECT_FALSE(CitesteVariabilaMediu(nume));
    EXPECT_FALSE(CaleDinMediu(nume));

#ifdef _WIN32
    const std::string variabila = "APPDATA";
#else
    const std::string variabila = "XDG_DATA_HOME";
#endif
    const auto vechi = CitesteVariabilaMediu(variabila);
    // The folder is only named, not created: the answer is expected to follow the variable even
    // when nothing exists at that path.
    const std::filesystem::path dosar =
        std::filesystem::temp_directory_path() / CaleDinText("\u0219\u021B");
    PuneVariabilaMediu(variabila, TextCale(dosar));
    EXPECT_EQ(DosarDateAplicatieSistem(), dosar);
    // A relative folder is no folder of the user's: the system's default is taken.
    PuneVariabilaMediu(variabila, "relativ");
    // The default differs between systems and users, so only its being absolute is checked.
    EXPECT_TRUE(DosarDateAplicatieSistem().is_absolute());
    // An unset variable is removed again instead of being left with an empty value.
    if (vechi) {
        PuneVariabilaMediu(variabila, *vechi);
    } else {
        StergeVariabilaMediu(variabila);
    }
}
