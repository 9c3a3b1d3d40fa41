/*
 * Pins down the byte format shared by TWriter and TReader: a type byte, then whatever length and
 * data that type calls for, low byte first. Writer cases are compared with literal bytes, and a
 * round trip sends all the forms through one stream. Reader cases use hand-written bytes, so they
 * also cover forms that the writer cases do not produce. The failure cases check both the error
 * and that the reader stands again at the start of the value, so a failed read consumes nothing.
 * Hex and CaHex turn byte strings into readable text and back.
 */
#include "engine/ValueStream.h"
#include "baza/Eroare.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>

using namespace dds;

namespace {

// "02 2C 01" -> the three bytes.
std::string Hex(std::string_view text) {
    std::string r;
    // The high digit waiting for its pair, 0 to 15, or -1 when the next digit starts a new byte.
    int jumatate = -1;
    for (const char c : text) {
        int v = -1;
        if (c >= '0' && c <= '9') {
            v = c - '0';
        } else if (c >= 'A' && c <= 'F') {
            v = c - 'A' + 10;
        } else if (c >= 'a' && c <= 'f') {
            v = c - 'a' + 10;
        }
        // Characters that are not hex digits are skipped without touching jumatate, so the spaces
        // only help the eye.
        if (v < 0) {
            continue;
        }
        if (jumatate < 0) {
            jumatate = v;
        } else {
            // For "2C" the waiting 2 and the new 12 give 2 * 16 + 12 = 44. A last digit without a
            // pair adds no byte.
            r.push_back(static_cast<char>(jumatate * 16 + v));
            jumatate = -1;
        }
    }
    return r;
}

std::string CaHex(std::string_view bytes) {
    static const char cifre[] = "0123456789ABCDEF";
    std::string r;
    for (const char c : bytes) {
        // char may be signed: without the cast a byte such as FF could turn negative, and b >> 4
        // would index before the table.
        const auto b = static_cast<unsigned char>(c);
        if (!r.empty()) {
            r.push_back(' ');
        }
        r.push_back(cifre[b >> 4]);
        r.push_back(cifre[b & 0xF]);
    }
    return r;
}

// The message of the Eroare thrown by `f`, or "(fara eroare)" when nothing was thrown.
std::string MesajEroare(const std::function<void()>& f) {
    // An exception of a type unrelated to Eroare passes through and fails the test by itself. The
    // text returned when nothing is thrown matches none of the expected messages, so a missing
    // error shows up as a plain mismatch.
    try {
        f();
    } catch (const Eroare& e) {
        return e.what();
    }
    return "(fara eroare)";
}

// Expected wherever data ends too early: cut-off values, lengths or counts larger than what
// remains, and a peek at the end.
const std::string kSfarsit = "Eroare la citire: sfarsit neasteptat al datelor";

} // namespace

// The writer picks the shortest form that holds the value, so the cases sit on both sides of each
// limit. 127 fits in one byte, while 128 needs two because a lone 80 already means -128.
TEST(ValueStream, WritesExactBytes) {
    struct Caz {
        const char* nume;
        std::function<void(TWriter&)> scrie;
        std::string asteptat;
    };
    // One length on each side of the one-byte limit: 255 is still written as FF after 06, while
    // 300 is 0x12C and needs the four-byte length 2C 01 00 00 after 0C. The lambdas below capture
    // these strings by reference, so they must outlive the table.
    const std::string ascii300(300, 'x');
    const std::string ascii255(255, 'y');
    // Amounts are stored in ten-thousandths: 1.5 is 15000, or 0x3A98, written 98 3A and six zero
    // bytes. Text outside ASCII goes out as UTF-8 (14, length in bytes) only when that is shorter
    // than UTF-16 (12, length in code units). The empty string takes the UTF-16 form with a zero
    // count, not 06 00.
    const Caz cazuri[] = {
        {"int 1", [](TWriter& w) { w.WriteInteger(1); }, Hex("02 01")},
        {"int 0", [](TWriter& w) { w.WriteInteger(0); }, Hex("02 00")},
        {"int -1", [](TWriter& w) { w.WriteInteger(-1); }, Hex("02 FF")},
        {"int 127", [](TWriter& w) { w.WriteInteger(127); }, Hex("02 7F")},
        {"int -128", [](TWriter& w) { w.WriteInteger(-128); }, Hex("02 80")},
        {"int 128", [](TWriter& w) { w.WriteInteger(128); }, Hex("03 80 00")},
        {"int -129", [](TWriter& w) { w.WriteInteger(-129); }, Hex("03 7F FF")},
        {"int 300", [](TWriter& w) { w.WriteInteger(300); }, Hex("03 2C 01")},
        {"int 32767", [](TWriter& w) { w.WriteInteger(32767); }, Hex("03 FF 7F")},
        {"int -32768", [](TWriter& w) { w.WriteInteger(-32768); }, Hex("03 00 80")},
        {"int 32768", [](TWriter& w) { w.WriteInteger(32768); }, Hex("04 00 80 00 00")},
        {"int 40000", [](TWriter& w) { w.WriteInteger(40000); }, Hex("04 40 9C 00 00")},
        {"int min", [](TWriter& w) { w.WriteInteger(std::numeric_limits<std::int32_t>::min()); },
         Hex("04 00 00 00 80")},
        {"true", [](TWriter& w) { w.WriteBoolean(true); }, Hex("09")},
        {"false", [](TWriter& w) { w.WriteBoolean(false); }, Hex("08")},
        {"currency 1.5", [](TWriter& w) { w.WriteCurrency(Currency::DinBrut(15000)); },
         Hex("10 98 3A 00 00 00 00 00 00")},
        {"currency -0.0001", [](TWriter& w) { w.WriteCurrency(Currency::DinBrut(-1)); },
         Hex("10 FF FF FF FF FF FF FF FF")},
        {"empty string", [](TWriter& w) { w.WriteString(""); }, Hex("12 00 00 00 00")},
        {"ascii", [](TWriter& w) { w.WriteString("abc"); }, Hex("06 03 61 62 63")},
        {"ascii 255", [&](TWriter& w) { w.WriteString(ascii255); }, Hex("06 FF") + ascii255},
        {"ascii 300", [&](TWriter& w) { w.WriteString(ascii300); },
         Hex("0C 2C 01 00 00") + ascii300},
        // 8 UTF-8 bytes for 6 code units: UTF-8 is shorter.
        {"romanian among ascii", [](TWriter& w) { w.WriteString("Şcoală"); },
         Hex("14 08 00 00 00 C5 9E 63 6F 61 6C C4 83")},
        // 2 UTF-8 bytes are not fewer than twice one code unit.
        {"one 2-byte letter", [](TWriter& w) { w.WriteString("ş"); }, Hex("12 01 00 00 00 5F 01")},
        {"one 3-byte letter", [](TWriter& w) { w.WriteString("€"); }, Hex("12 01 00 00 00 AC 20")},
        // Outside the basic plane: 4 bytes against a surrogate pair.
        {"surrogate pair", [](TWriter& w) { w.WriteString("\xF0\x9F\x98\x80"); },
         Hex("12 02 00 00 00 3D D8 00 DE")},
        {"raw between values",
         [](TWriter& w) {
             w.WriteInteger(2);
             // Raw bytes get neither type byte nor length. The size is passed separately because
             // the literal begins with a zero byte.
             w.WriteRaw("\x00\xFF", 2);
             // A null pointer is accepted with size 0 and adds nothing to the output.
             w.WriteRaw(nullptr, 0);
             w.WriteBoolean(true);
         },
         Hex("02 02 00 FF 09")},
    };
    for (const auto& c : cazuri) {
        TWriter w;
        c.scrie(w);
        // Both sides are turned into hex so that a mismatch prints readable bytes instead of
        // control characters.
        EXPECT_EQ(CaHex(w.Bytes()), CaHex(c.asteptat)) << c.nume;
    }
}

TEST(ValueStream, TakeBytesEmptiesTheWriter) {
    TWriter w;
    w.WriteInteger(1);
    EXPECT_EQ(w.TakeBytes(), Hex("02 01"));
    EXPECT_TRUE(w.Bytes().empty());
    // The next value starts a fresh buffer: 08 stands alone, with no trace of the integer taken
    // before.
    w.WriteBoolean(false);
    EXPECT_EQ(w.Bytes(), Hex("08"));
}

TEST(ValueStream, RoundTripOfEveryForm) {
    // The neighbours 127 and 128, 32767 and 32768, and their negative counterparts make the writer
    // change form, so the reader has to restore the sign from one, two and four bytes.
    const std::int32_t intregi[] = {0,
                                    1,
                                    -1,
                                    127,
                                    -128,
                                    128,
                                    -129,
                                    32767,
                                    -32768,
                                    32768,
                                    40000,
                                    -40000,
                                    std::numeric_limits<std::int32_t>::max(),
                                    std::numeric_limits<std::int32_t>::min()};
    const Currency sume[] = {Currency{}, Currency::DinBrut(15000), Currency::DinBrut(-1),
                             Currency::Maxim(), Currency::Minim()};
    // 255 and 256 lie on either side of the one-byte length limit, and 70000 does not fit in a
    // 16-bit length either. The other texts mix letters of two, three and four UTF-8 bytes with
    // ASCII.
    const std::string texte[] = {"",
                                 "a",
                                 "abc",
                                 std::string(255, 'q'),
                                 std::string(256, 'r'),
                                 std::string(70000, 's'),
                                 "ş",
                                 "ăâîşţ ĂÂÎŞŢ",
                                 "Plata salariilor în luna martie",
                                 "€uro",
                                 "\xF0\x9F\x98\x80 x"};
    // All the values share one stream, so a read that takes a byte too many or too few also upsets
    // the ones after it.
    TWriter w;
    for (const auto v : intregi) {
        w.WriteInteger(v);
    }
    for (const auto v : sume) {
        w.WriteCurrency(v);
    }
    for (const auto& v : texte) {
        w.WriteString(v);
    }
    w.WriteBoolean(true);
    w.WriteBoolean(false);
    w.WriteRaw("RAW", 3);

    TReader r(w.Bytes());
    for (const auto v : intregi) {
        EXPECT_EQ(r.ReadInteger(), v);
    }
    for (const auto v : sume) {
        // Amounts keep their own type byte even when they are whole, as zero is here, although
        // ReadCurrency accepts integer forms as well.
        EXPECT_EQ(r.PeekType(), 0x10);
        EXPECT_EQ(r.ReadCurrency(), v);
    }
    for (const auto& v : texte) {
        EXPECT_EQ(r.ReadString(), v);
    }
    EXPECT_TRUE(r.ReadBoolean());
    EXPECT_FALSE(r.ReadBoolean());
    char raw[3];
    // Nothing in the stream marks these bytes, so the caller has to know that there are three.
    r.ReadRaw(raw, 3);
    EXPECT_EQ(std::string(raw, 3), "RAW");
    EXPECT_TRUE(r.AtEnd());
    EXPECT_EQ(r.Position(), w.Bytes().size());
}

TEST(ValueStream, ReadsStringsOfEveryAcceptedForm) {
    struct Caz {
        const char* nume;
        std::string octeti;
        std::string asteptat;
    };
    // Bytes after 06 and 0C are decoded as Windows-1250, not merely as ASCII. A byte or a
    // surrogate that stands for no character becomes U+FFFD, written EF BF BD, instead of failing
    // the read. That expected text is split in two literals because an A straight after \xBD would
    // be read as one more hex digit.
    const Caz cazuri[] = {
        {"0x06 ascii", Hex("06 02 4F 4B"), "OK"},
        {"0x06 empty", Hex("06 00"), ""},
        // Windows-1250: AA Ş, BA ş, DE Ţ, FE ţ, E3 ă, E2 â, EE î.
        {"0x06 cp1250", Hex("06 07 AA BA DE FE E3 E2 EE"), "ŞşŢţăâî"},
        {"0x06 cp1250 among ascii", Hex("06 05 41 AA 42 FE 43"), "AŞBţC"},
        {"0x0C cp1250", Hex("0C 04 00 00 00 AA BA DE FE"), "ŞşŢţ"},
        // A byte the code page leaves undefined.
        {"0x06 undefined byte", Hex("06 02 81 41"),
         "\xEF\xBF\xBD"
         "A"},
        {"0x14 utf-8", Hex("14 03 00 00 00 61 C5 9F"), "aş"},
        {"0x14 empty", Hex("14 00 00 00 00"), ""},
        {"0x12 utf-16", Hex("12 02 00 00 00 5F 01 41 00"), "şA"},
        {"0x12 surrogate pair", Hex("12 02 00 00 00 3D D8 00 DE"), "\xF0\x9F\x98\x80"},
        {"0x12 lone surrogate", Hex("12 01 00 00 00 00 D8"), "\xEF\xBF\xBD"},
    };
    for (const auto& c : cazuri) {
        TReader r(c.octeti);
        EXPECT_EQ(r.ReadString(), c.asteptat) << c.nume;
        // The decoded text often differs in size from its source, so this checks that the reader
        // advances by the stored length.
        EXPECT_TRUE(r.AtEnd()) << c.nume;
    }
}

TEST(ValueStream, ReadsIntegersCurrenciesAndBooleans) {
    struct CazCurrency {
        std::string octeti;
        Currency asteptat;
    };
    // The forms 02, 03, 04 and 13 hold whole units and are multiplied by 10000: 03 2C 01 is 300
    // and gives 3000000. Form 10 already holds ten-thousandths and is taken as it is, so 98 3A
    // gives 15000. The LL suffix makes the smallest case a 64-bit product.
    const CazCurrency sume[] = {
        {Hex("02 05"), Currency::DinBrut(50000)}, // 5.0000
        {Hex("02 FB"), Currency::DinBrut(-50000)},
        {Hex("03 2C 01"), Currency::DinBrut(3000000)},
        {Hex("04 40 9C 00 00"), Currency::DinBrut(400000000)},
        {Hex("04 00 00 00 80"), Currency::DinBrut(-2147483648LL * 10000)},
        {Hex("13 07 00 00 00 00 00 00 00"), Currency::DinBrut(70000)},
        {Hex("13 F9 FF FF FF FF FF FF FF"), Currency::DinBrut(-70000)},
        {Hex("10 98 3A 00 00 00 00 00 00"), Currency::DinBrut(15000)},
    };
    for (const auto& c : sume) {
        TReader r(c.octeti);
        EXPECT_EQ(r.ReadCurrency(), c.asteptat) << CaHex(c.octeti);
        EXPECT_TRUE(r.AtEnd());
    }

    // Three integers back to back, of one, two and four data bytes: 02 80, then 03 FF 7F, then 04
    // FF FF FF 7F.
    const std::string octetiIntregi = Hex("02 80 03 FF 7F 04 FF FF FF 7F");
    TReader intregi(octetiIntregi);
    EXPECT_EQ(intregi.ReadInteger(), -128);
    EXPECT_EQ(intregi.ReadInteger(), 32767);
    EXPECT_EQ(intregi.ReadInteger(), 2147483647);
    EXPECT_TRUE(intregi.AtEnd());

    // Only 0x09 is true; any other byte is false and takes one byte.
    const std::string octetiLogice = Hex("09 08 00 02 FF 09");
    TReader logice(octetiLogice);
    EXPECT_TRUE(logice.ReadBoolean());
    EXPECT_FALSE(logice.ReadBoolean());
    EXPECT_FALSE(logice.ReadBoolean());
    EXPECT_FALSE(logice.ReadBoolean());
    EXPECT_FALSE(logice.ReadBoolean());
    // Five reads took five bytes. The 02 was not treated as the start of an integer, which would
    // have used up the FF after it.
    EXPECT_EQ(logice.Position(), 5u);
    EXPECT_TRUE(logice.ReadBoolean());
    EXPECT_TRUE(logice.AtEnd());
}

TEST(ValueStream, PeekTypeDoesNotConsume) {
    const std::string octeti = Hex("06 01 41 02 07");
    TReader r(octeti);
    EXPECT_EQ(r.PeekType(), 0x06);
    EXPECT_EQ(r.PeekType(), 0x06);
    EXPECT_EQ(r.Position(), 0u);
    EXPECT_EQ(r.ReadString(), "A");
    EXPECT_EQ(r.PeekType(), 0x02);
    EXPECT_EQ(r.ReadInteger(), 7);
    EXPECT_TRUE(r.AtEnd());
    // Peeking needs a byte to look at, so at the end of the data it fails like a read.
    EXPECT_EQ(MesajEroare([&] { (void)r.PeekType(); }), kSfarsit);
}

TEST(ValueStream, WrongTypeByteFailsAndKeepsThePosition) {
    struct Caz {
        const char* nume;
        std::string octeti;
        std::function<void(TReader&)> citeste;
    };
    // ReadInteger refuses 10 and 13 even though both hold numbers that ReadCurrency accepts.
    // Booleans are refused as integers, strings and amounts alike.
    const Caz cazuri[] = {
        {"string as integer", Hex("06 01 41"),
         [](TReader& r) {
             (void)r.ReadInteger();
         }},
        {"boolean as integer", Hex("09"),
         [](TReader& r) {
             (void)r.ReadInteger();
         }},
        {"currency as integer", Hex("10 00 00 00 00 00 00 00 00"),
         [](TReader& r) {
             (void)r.ReadInteger();
         }},
        {"0x13 as integer", Hex("13 00 00 00 00 00 00 00 00"),
         [](TReader& r) {
             (void)r.ReadInteger();
         }},
        {"integer as string", Hex("02 01"),
         [](TReader& r) {
             (void)r.ReadString();
         }},
        {"boolean as string", Hex("08"),
         [](TReader& r) {
             (void)r.ReadString();
         }},
        {"string as currency", Hex("06 01 41"),
         [](TReader& r) {
             (void)r.ReadCurrency();
         }},
        {"boolean as currency", Hex("09"),
         [](TReader& r) {
             (void)r.ReadCurrency();
         }},
        {"unknown byte as currency", Hex("00"),
         [](TReader& r) {
             (void)r.ReadCurrency();
         }},
    };
    for (const auto& c : cazuri) {
        TReader r(c.octeti);
        // The message differs from kSfarsit, so a caller can tell a value of another type from
        // data that ends too soon. As the type byte is not consumed, the same value can still be
        // read with the matching method.
        EXPECT_EQ(MesajEroare([&] { c.citeste(r); }), "Invalid property value") << c.nume;
        EXPECT_EQ(r.Position(), 0u) << c.nume;
    }
}

TEST(ValueStream, TruncatedValuesAreReadErrors) {
    struct Caz {
        const char* nume;
        std::string octeti; // one whole value
        std::function<void(TReader&)> citeste;
    };
    // One whole value for each form, the amount forms included. The loop below cuts it at every
    // point: 04 40 9C 00 00 gives five prefixes, from none to four bytes.
    const Caz cazuri[] = {
        {"int8", Hex("02 01"),
         [](TReader& r) {
             (void)r.ReadInteger();
         }},
        {"int16", Hex("03 2C 01"),
         [](TReader& r) {
             (void)r.ReadInteger();
         }},
        {"int32", Hex("04 40 9C 00 00"),
         [](TReader& r) {
             (void)r.ReadInteger();
         }},
        {"boolean", Hex("09"),
         [](TReader& r) {
             (void)r.ReadBoolean();
         }},
        {"currency", Hex("10 98 3A 00 00 00 00 00 00"),
         [](TReader& r) {
             (void)r.ReadCurrency();
         }},
        {"currency 0x13", Hex("13 01 00 00 00 00 00 00 00"),
         [](TReader& r) {
             (void)r.ReadCurrency();
         }},
        {"currency int16", Hex("03 2C 01"),
         [](TReader& r) {
             (void)r.ReadCurrency();
         }},
        {"string 0x06", Hex("06 03 61 62 63"),
         [](TReader& r) {
             (void)r.ReadString();
         }},
        {"string 0x0C", Hex("0C 02 00 00 00 61 62"),
         [](TReader& r) {
             (void)r.ReadString();
         }},
        {"string 0x14", Hex("14 02 00 00 00 C5 9F"),
         [](TReader& r) {
             (void)r.ReadString();
         }},
        {"string 0x12", Hex("12 02 00 00 00 5F 01 41 00"),
         [](TReader& r) {
             (void)r.ReadString();
         }},
    };
    for (const auto& c : cazuri) {
        // Every proper prefix, the empty one included, ends inside the value.
        for (std::size_t n = 0; n < c.octeti.size(); ++n) {
            const std::string prefix = c.octeti.substr(0, n);
            TReader r(prefix);
            EXPECT_EQ(MesajEroare([&] { c.citeste(r); }), kSfarsit) << c.nume << " n=" << n;
            // The position goes back to 0 even when the type byte and the length were there and
            // only the data was short.
            EXPECT_EQ(r.Position(), 0u) << c.nume << " n=" << n;
        }
        // Reading the whole value as well shows that the errors above come from the missing bytes
        // and not from a badly written case.
        TReader intreg(c.octeti);
        EXPECT_NO_THROW(c.citeste(intreg)) << c.nume;
        EXPECT_TRUE(intreg.AtEnd()) << c.nume;
    }

    const std::string octeti = Hex("41 42");
    TReader r(octeti);
    char out[3];
    // Two bytes are there and three are asked for: the read is refused as a whole, so both can
    // still be read below.
    EXPECT_EQ(MesajEroare([&] { r.ReadRaw(out, 3); }), kSfarsit);
    EXPECT_EQ(r.Position(), 0u);
    r.ReadRaw(out, 2);
    // A zero-size read accepts a null pointer, even with nothing left in the data.
    r.ReadRaw(nullptr, 0);
    EXPECT_EQ(std::string(out, 2), "AB");
    EXPECT_TRUE(r.AtEnd());
}

TEST(ValueStream, LengthsBeyondTheDataAreReadErrors) {
    struct Caz {
        const char* nume;
        std::string octeti;
    };
    // The lengths are complete here, but claim more than follows: FF FF FF 7F is 2147483647 with
    // two bytes behind it. Form 12 counts code units, so its length 2 needs four bytes and finds
    // three.
    const Caz cazuri[] = {
        {"0x06 one byte more", Hex("06 04 61 62 63")},
        {"0x06 255 over 1", Hex("06 FF 61")},
        {"0x0C huge", Hex("0C FF FF FF 7F 61 62")},
        {"0x14 huge", Hex("14 FF FF FF 7F C5 9F")},
        {"0x12 huge", Hex("12 FF FF FF 7F 41 00")},
        // Twice the count would wrap a 32-bit product.
        {"0x12 count over half", Hex("12 00 00 00 40 41 00")},
        {"0x12 odd byte short", Hex("12 02 00 00 00 41 00 42")},
    };
    for (const auto& c : cazuri) {
        TReader r(c.octeti);
        EXPECT_EQ(MesajEroare([&] { (void)r.ReadString(); }), kSfarsit) << c.nume;
        EXPECT_EQ(r.Position(), 0u) << c.nume;
    }
    // A negative length is never valid.
    for (const char* hex : {"0C FF FF FF FF", "14 00 00 00 80", "12 FF FF FF FF"}) {
        const std::string octeti = Hex(hex);
        TReader r(octeti);
        // Only the kind of error is checked here; the text for a negative length is left open.
        EXPECT_THROW((void)r.ReadString(), Eroare) << hex;
        EXPECT_EQ(r.Position(), 0u) << hex;
    }
}

TEST(ValueStream, WholeUnitsOutsideTheAmountRangeOverflow) {
    const std::string octeti = Hex("13 FF FF FF FF FF FF FF 7F");
    TReader r(octeti);
    // As a whole amount this number would have to be multiplied by 10000, which does not fit in 64
    // bits. It gets an error type of its own, since the data itself is complete.
    EXPECT_THROW((void)r.ReadCurrency(), EroareDepasire);
    EXPECT_EQ(r.Position(), 0u);
    // The largest whole amount still fits.
    TWriter w;
    // The type byte is written raw because WriteCurrency uses form 10, not the whole-unit form 13
    // needed here.
    w.WriteRaw("\x13", 1);
    // The division rounds down to 922337203685477, so multiplying by 10000 again stays within the
    // 64-bit range.
    const std::int64_t maxUnitati = std::numeric_limits<std::int64_t>::max() / 10000;
    // Lays out the eight bytes by hand, lowest first, as the reader expects them.
    for (int i = 0; i < 8; ++i) {
        const char b =
            static_cast<char>((static_cast<std::uint64_t>(maxUnitati) >> (8 * i)) & 0xFF);
        w.WriteRaw(&b, 1);
    }
    TReader ok(w.Bytes());
    EXPECT_EQ(ok.ReadCurrency(), Currency::DinBrut(maxUnitati * 10000));
}

TEST(ValueStream, CountsAreCheckedAgainstTheRemainingBytes) {
    // Three elements of at least two bytes fit in six remaining bytes, not in five.
    const std::string sase = Hex("02 03 06 00 06 00 06 00");
    TReader r(sase);
    // The argument is the least number of bytes an element can take. The count 3 needs 3 * 2 = 6
    // bytes, just what follows it.
    EXPECT_EQ(r.ReadCount(2), 3u);
    const std::string cinci = Hex("02 03 06 00 06 00 06");
    TReader scurt(cinci);
    EXPECT_EQ(MesajEroare([&] { (void)scurt.ReadCount(2); }), kSfarsit);
    // The count itself was readable, yet the reader returns to before it.
    EXPECT_EQ(scurt.Position(), 0u);
    // A count that claims two thousand million elements fails at once, before anything is made.
    const std::string mare = Hex("04 FF FF FF 7F 06 00");
    TReader r2(mare);
    EXPECT_EQ(MesajEroare([&] { (void)r2.ReadCount(2); }), kSfarsit);
    const std::string negativ = Hex("02 FF");
    TReader r3(negativ);
    // 02 FF is -1. A negative count has its own message, apart from the one for data that ends too
    // soon.
    EXPECT_EQ(MesajEroare([&] { (void)r3.ReadCount(2); }),
              "Eroare la citire: numar negativ de elemente");
    EXPECT_EQ(r3.Position(), 0u);
    // CheckCount gets the count from the caller instead of the stream; zero elements pass.
    EXPECT_EQ(r3.CheckCount(0, 2), 0u);
}
