/*
 * Turns typed values into bytes and back: a type byte, then little-endian data, with raw blocks
 * carrying neither type nor length. The writer chooses a compact form for integers and text, and
 * hands a full buffer to its destination only between values. The reader decodes through a
 * temporary Cursor and moves its own position after the whole value is read, so a read that throws
 * leaves it where it started.
 */
#include "engine/ValueStream.h"

#include "baza/Eroare.h"
#include "baza/Text.h"
#include "engine/CodPagina1250.h"

#include <cstring>
#include <limits>
#include <type_traits>

namespace dds {

namespace {

// These type bytes are part of the stored format: changing one makes streams already written
// unreadable.
constexpr std::uint8_t kInt8 = 0x02;
constexpr std::uint8_t kInt16 = 0x03;
constexpr std::uint8_t kInt32 = 0x04;
constexpr std::uint8_t kTextScurt = 0x06;
constexpr std::uint8_t kFals = 0x08;
constexpr std::uint8_t kAdevarat = 0x09;
constexpr std::uint8_t kTextLung = 0x0C;
constexpr std::uint8_t kCurrency = 0x10;
constexpr std::uint8_t kTextUtf16 = 0x12;
// Accepted by ReadCurrency only; the writer's methods here do not produce it.
constexpr std::uint8_t kUnitati64 = 0x13;
constexpr std::uint8_t kTextUtf8 = 0x14;

constexpr const char* kEroareTip = "Invalid property value";
constexpr const char* kEroareSfarsit = "Eroare la citire: sfarsit neasteptat al datelor";
constexpr const char* kEroareLungime = "Eroare la citire: lungime negativa a unui text";
constexpr const char* kEroareNumar = "Eroare la citire: numar negativ de elemente";
constexpr const char* kEroareTextLung = "Eroare la scriere: text prea lung";
constexpr const char* kEroareCodificare =
    "Eroare la citire: codificarea Windows-1250 nu este disponibila";

// ---- Windows-1250 --------------------------------------------------------------------------

// The 0x06/0x0C string forms hold Windows-1250 bytes; the five undefined bytes decode as U+FFFD.
std::string DinWindows1250(std::string_view octeti) {
    try {
        // A missing converter is reported as an Eroare with this reader's own message, like the
        // other read failures.
        return Cp1250LaUtf8(octeti);
    } catch (const EroareCodificareLipsa&) {
        throw Eroare(kEroareCodificare);
    }
}

// ---- writing ---------------------------------------------------------------------------------

void PuneLE(std::string& b, std::uint64_t v, int octeti) {
    // The low byte goes first and bytes beyond `octeti` are dropped: 0x0102 in two bytes becomes
    // 02 01.
    for (int i = 0; i < octeti; ++i) {
        b.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    }
}

void PuneLungime32(std::string& b, std::size_t n) {
    // The reader takes the length as a signed 32-bit number and refuses negative ones, so a longer
    // text could not be read back.
    if (n > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
        throw Eroare(kEroareTextLung);
    }
    PuneLE(b, n, 4);
}

// ---- reading ---------------------------------------------------------------------------------

// Walks the buffer from a position; the reader commits the position only after a whole value
// has been read.
class Cursor {
public:
    // `p` must not pass the end of `b`, or Ramas would wrap around to a huge number. The bytes are
    // not copied and must outlive the cursor.
    Cursor(std::string_view b, std::size_t p) : FB(b), FP(p) {}

    std::size_t Pozitie() const { return FP; }
    std::size_t Ramas() const { return FB.size() - FP; }

    std::string_view Ia(std::size_t n) {
        // Comparing with what remains, instead of adding n to the position, cannot overflow.
        if (n > Ramas()) {
            throw Eroare(kEroareSfarsit);
        }
        const std::string_view r = FB.substr(FP, n);
        FP += n;
        return r;
    }

    std::uint8_t Octet() { return static_cast<std::uint8_t>(Ia(1)[0]); }

    template <typename T> T IntregLE() {
        const std::string_view o = Ia(sizeof(T));
        std::uint64_t v = 0;
        for (std::size_t i = 0; i < sizeof(T); ++i) {
            v |= static_cast<std::uint64_t>(static_cast<unsigned char>(o[i])) << (8 * i);
        }
        using U = std::make_unsigned_t<T>;
        // The bits are gathered unsigned and narrowed to T's width before they become signed, so
        // the int16 bytes 80 FF give 0xFF80, which is -128.
        return static_cast<T>(static_cast<U>(v));
    }

    // A 32-bit length; a negative one cannot be valid.
    std::size_t Lungime32() {
        const auto n = IntregLE<std::int32_t>();
        if (n < 0) {
            throw Eroare(kEroareLungime);
        }
        return static_cast<std::size_t>(n);
    }

private:
    std::string_view FB;
    std::size_t FP;
};

// The integer forms; false when `tip` is not one of them.
bool CitesteIntreg(Cursor& c, std::uint8_t tip, std::int32_t& v) {
    // The caller has already taken the type byte. Narrow forms keep their sign when widened, and
    // `v` is untouched when the result is false.
    switch (tip) {
    case kInt8:
        v = c.IntregLE<std::int8_t>();
        return true;
    case kInt16:
        v = c.IntregLE<std::int16_t>();
        return true;
    case kInt32:
        v = c.IntregLE<std::int32_t>();
        return true;
    default:
        return false;
    }
}

} // namespace

// ---- TWriter ---------------------------------------------------------------------------------

void TWriter::WriteInteger(std::int32_t v) {
    // The shortest form that holds the value is used: 127 becomes 02 7F, while 128 needs 03 80 00.
    // For negative numbers PuneLE keeps just the low bytes, so -1 becomes 02 FF and reads back as
    // -1.
    if (v >= -128 && v <= 127) {
        FBytes.push_back(static_cast<char>(kInt8));
        PuneLE(FBytes, static_cast<std::uint32_t>(v), 1);
    } else if (v >= -32768 && v <= 32767) {
        FBytes.push_back(static_cast<char>(kInt16));
        PuneLE(FBytes, static_cast<std::uint32_t>(v), 2);
    } else {
        FBytes.push_back(static_cast<char>(kInt32));
        PuneLE(FBytes, static_cast<std::uint32_t>(v), 4);
    }
    DupaValoare();
}

void TWriter::WriteBoolean(bool v) {
    FBytes.push_back(static_cast<char>(v ? kAdevarat : kFals));
    DupaValoare();
}

void TWriter::WriteCurrency(Currency v) {
    FBytes.push_back(static_cast<char>(kCurrency));
    // The raw 64-bit amount is written, so no rounding takes place; ReadCurrency restores it with
    // DinBrut.
    PuneLE(FBytes, static_cast<std::uint64_t>(v.Brut()), 8);
    DupaValoare();
}

void TWriter::WriteString(std::string_view utf8) {
    const std::size_t unitati = LungimeUtf16(utf8);
    // UTF-16 is used unless the UTF-8 bytes are fewer. "abc" has 3 against 6 and stays narrow;
    // "să" has 3 against 4 and goes as UTF-8; "ă" alone has 2 against 2 and goes as UTF-16. Empty
    // text, 0 against 0, also takes the UTF-16 form, with length 0.
    if (utf8.size() < 2 * unitati) {
        bool ascii = true;
        for (const char c : utf8) {
            if (static_cast<unsigned char>(c) >= 0x80) {
                ascii = false;
                break;
            }
        }
        // ASCII bytes are the same in Windows-1250, so such text can use the single-byte forms
        // without conversion. Anything else must be marked as UTF-8, or the reader would decode it
        // as Windows-1250.
        if (!ascii) {
            FBytes.push_back(static_cast<char>(kTextUtf8));
            PuneLungime32(FBytes, utf8.size());
        } else if (utf8.size() <= 255) {
            FBytes.push_back(static_cast<char>(kTextScurt));
            PuneLE(FBytes, utf8.size(), 1);
        } else {
            FBytes.push_back(static_cast<char>(kTextLung));
            PuneLungime32(FBytes, utf8.size());
        }
        FBytes.append(utf8);
        DupaValoare();
        return;
    }
    const std::u16string u16 = Utf8LaUtf16(utf8);
    FBytes.push_back(static_cast<char>(kTextUtf16));
    // The length counts 16-bit units, not bytes; the reader doubles it.
    PuneLungime32(FBytes, u16.size());
    for (const char16_t u : u16) {
        PuneLE(FBytes, u, 2);
    }
    DupaValoare();
}

void TWriter::WriteRaw(const void* data, std::size_t n) {
    // With n zero, `data` may be null.
    if (n != 0) {
        FBytes.append(static_cast<const char*>(data), n);
    }
    DupaValoare();
}

void TWriter::DupaValoare() {
    // Called after a complete value, so a value is never split between two calls of the
    // destination; the buffer may therefore grow past FCapacitate. Without a destination it keeps
    // everything for TakeBytes.
    if (FDestinatie && FBytes.size() >= FCapacitate) {
        Flush();
    }
}

void TWriter::Flush() {
    if (FDestinatie && !FBytes.empty()) {
        // The buffer is emptied only after the destination returns, so the bytes are still there
        // if it throws.
        FDestinatie(FBytes);
        FBytes.clear();
    }
}

std::string TWriter::TakeBytes() {
    std::string r = std::move(FBytes);
    // A moved-from string has unspecified content, so it is cleared before the writer is used
    // again.
    FBytes.clear();
    return r;
}

// ---- TReader ---------------------------------------------------------------------------------

std::int32_t TReader::ReadInteger() {
    Cursor c(FBytes, FPos);
    std::int32_t v = 0;
    if (!CitesteIntreg(c, c.Octet(), v)) {
        throw Eroare(kEroareTip);
    }
    FPos = c.Pozitie();
    return v;
}

std::size_t TReader::ReadCount(std::size_t octetiPeElement) {
    const std::size_t inainte = FPos;
    const std::int32_t n = ReadInteger();
    try {
        // Remaining() is measured after the count itself, because ReadInteger has already moved
        // the position.
        return CheckCount(n, octetiPeElement);
    } catch (const Eroare&) {
        // ReadInteger succeeded and moved FPos, so a refused count must be undone here to leave
        // the reader where it was.
        FPos = inainte;
        throw;
    }
}

std::size_t TReader::CheckCount(std::int32_t n, std::size_t octetiPeElement) const {
    if (n < 0) {
        throw Eroare(kEroareNumar);
    }
    const auto numar = static_cast<std::size_t>(n);
    // A count that the remaining bytes cannot hold is refused before the caller reserves space for
    // it. With 10 bytes left and 4 per element, 10 / 4 allows 2 elements and 3 fail. Zero for
    // `octetiPeElement` skips this test.
    if (octetiPeElement != 0 && numar > Remaining() / octetiPeElement) {
        throw Eroare(kEroareSfarsit);
    }
    return numar;
}

bool TReader::ReadBoolean() {
    Cursor c(FBytes, FPos);
    // Any byte other than kAdevarat reads as false, without a type error; only the end of the data
    // fails.
    const bool v = c.Octet() == kAdevarat;
    FPos = c.Pozitie();
    return v;
}

Currency TReader::ReadCurrency() {
    Cursor c(FBytes, FPos);
    const std::uint8_t tip = c.Octet();
    Currency v{};
    std::int32_t intreg = 0;
    // kCurrency holds the raw amount, while kUnitati64 and the integer forms hold whole units. An
    // amount written with WriteInteger(5) therefore reads back as 5 units.
    if (tip == kCurrency) {
        v = Currency::DinBrut(c.IntregLE<std::int64_t>());
    } else if (tip == kUnitati64) {
        v = Currency::DinUnitati(c.IntregLE<std::int64_t>());
    } else if (CitesteIntreg(c, tip, intreg)) {
        v = Currency::DinUnitati(intreg);
    } else {
        throw Eroare(kEroareTip);
    }
    FPos = c.Pozitie();
    return v;
}

std::string TReader::ReadString() {
    Cursor c(FBytes, FPos);
    std::string v;
    switch (c.Octet()) {
    case kTextScurt:
        // The inner call takes the length byte first, then the outer one takes that many bytes.
        v = DinWindows1250(c.Ia(c.Octet()));
        break;
    case kTextLung:
        v = DinWindows1250(c.Ia(c.Lungime32()));
        break;
    case kTextUtf8:
        v = std::string(c.Ia(c.Lungime32()));
        break;
    case kTextUtf16: {
        const std::size_t unitati = c.Lungime32();
        // With 5 bytes left, 2 units fit and 3 fail, before any space is allocated for them.
        if (unitati > c.Ramas() / 2) {
            throw Eroare(kEroareSfarsit);
        }
        const std::string_view o = c.Ia(2 * unitati);
        std::u16string u16(unitati, u'\0');
        for (std::size_t i = 0; i < unitati; ++i) {
            // The casts to unsigned char stop bytes from 0x80 up from spreading their sign into
            // the high half: 03 01 gives 0x0103.
            u16[i] = static_cast<char16_t>(static_cast<unsigned char>(o[2 * i]) |
                                           (static_cast<unsigned char>(o[2 * i + 1]) << 8));
        }
        v = Utf16LaUtf8(u16);
        break;
    }
    default:
        throw Eroare(kEroareTip);
    }
    FPos = c.Pozitie();
    return v;
}

void TReader::ReadRaw(void* out, std::size_t n) {
    Cursor c(FBytes, FPos);
    // Ia throws when fewer than n bytes remain, so `out` is either filled whole or not touched.
    const std::string_view o = c.Ia(n);
    if (n != 0) {
        std::memcpy(out, o.data(), n);
    }
    FPos = c.Pozitie();
}

std::uint8_t TReader::PeekType() const {
    // The cursor is a local copy of the position, so the type byte stays to be read; at the end of
    // the data this throws.
    Cursor c(FBytes, FPos);
    return c.Octet();
}

} // namespace dds
