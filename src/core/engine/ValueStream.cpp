#include "engine/ValueStream.h"

#include "baza/Eroare.h"
#include "baza/Text.h"
#include "engine/CodPagina1250.h"

#include <cstring>
#include <limits>
#include <type_traits>

namespace dds {

namespace {

constexpr std::uint8_t kInt8 = 0x02;
constexpr std::uint8_t kInt16 = 0x03;
constexpr std::uint8_t kInt32 = 0x04;
constexpr std::uint8_t kTextScurt = 0x06;
constexpr std::uint8_t kFals = 0x08;
constexpr std::uint8_t kAdevarat = 0x09;
constexpr std::uint8_t kTextLung = 0x0C;
constexpr std::uint8_t kCurrency = 0x10;
constexpr std::uint8_t kTextUtf16 = 0x12;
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
        return Cp1250LaUtf8(octeti);
    } catch (const EroareCodificareLipsa&) {
        throw Eroare(kEroareCodificare);
    }
}

// ---- writing ---------------------------------------------------------------------------------

void PuneLE(std::string& b, std::uint64_t v, int octeti) {
    for (int i = 0; i < octeti; ++i) {
        b.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    }
}

void PuneLungime32(std::string& b, std::size_t n) {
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
    Cursor(std::string_view b, std::size_t p) : b_(b), p_(p) {}

    std::size_t Pozitie() const { return p_; }
    std::size_t Ramas() const { return b_.size() - p_; }

    std::string_view Ia(std::size_t n) {
        if (n > Ramas()) {
            throw Eroare(kEroareSfarsit);
        }
        const std::string_view r = b_.substr(p_, n);
        p_ += n;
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
    std::string_view b_;
    std::size_t p_;
};

// The integer forms; false when `tip` is not one of them.
bool CitesteIntreg(Cursor& c, std::uint8_t tip, std::int32_t& v) {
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
    if (v >= -128 && v <= 127) {
        bytes_.push_back(static_cast<char>(kInt8));
        PuneLE(bytes_, static_cast<std::uint32_t>(v), 1);
    } else if (v >= -32768 && v <= 32767) {
        bytes_.push_back(static_cast<char>(kInt16));
        PuneLE(bytes_, static_cast<std::uint32_t>(v), 2);
    } else {
        bytes_.push_back(static_cast<char>(kInt32));
        PuneLE(bytes_, static_cast<std::uint32_t>(v), 4);
    }
    DupaValoare();
}

void TWriter::WriteBoolean(bool v) {
    bytes_.push_back(static_cast<char>(v ? kAdevarat : kFals));
    DupaValoare();
}

void TWriter::WriteCurrency(Currency v) {
    bytes_.push_back(static_cast<char>(kCurrency));
    PuneLE(bytes_, static_cast<std::uint64_t>(v.Brut()), 8);
    DupaValoare();
}

void TWriter::WriteString(std::string_view utf8) {
    const std::size_t unitati = LungimeUtf16(utf8);
    if (utf8.size() < 2 * unitati) {
        bool ascii = true;
        for (const char c : utf8) {
            if (static_cast<unsigned char>(c) >= 0x80) {
                ascii = false;
                break;
            }
        }
        if (!ascii) {
            bytes_.push_back(static_cast<char>(kTextUtf8));
            PuneLungime32(bytes_, utf8.size());
        } else if (utf8.size() <= 255) {
            bytes_.push_back(static_cast<char>(kTextScurt));
            PuneLE(bytes_, utf8.size(), 1);
        } else {
            bytes_.push_back(static_cast<char>(kTextLung));
            PuneLungime32(bytes_, utf8.size());
        }
        bytes_.append(utf8);
        DupaValoare();
        return;
    }
    const std::u16string u16 = Utf8LaUtf16(utf8);
    bytes_.push_back(static_cast<char>(kTextUtf16));
    PuneLungime32(bytes_, u16.size());
    for (const char16_t u : u16) {
        PuneLE(bytes_, u, 2);
    }
    DupaValoare();
}

void TWriter::WriteRaw(const void* data, std::size_t n) {
    if (n != 0) {
        bytes_.append(static_cast<const char*>(data), n);
    }
    DupaValoare();
}

void TWriter::DupaValoare() {
    if (destinatie_ && bytes_.size() >= capacitate_) {
        Flush();
    }
}

void TWriter::Flush() {
    if (destinatie_ && !bytes_.empty()) {
        destinatie_(bytes_);
        bytes_.clear();
    }
}

std::string TWriter::TakeBytes() {
    std::string r = std::move(bytes_);
    bytes_.clear();
    return r;
}

// ---- TReader ---------------------------------------------------------------------------------

std::int32_t TReader::ReadInteger() {
    Cursor c(bytes_, pos_);
    std::int32_t v = 0;
    if (!CitesteIntreg(c, c.Octet(), v)) {
        throw Eroare(kEroareTip);
    }
    pos_ = c.Pozitie();
    return v;
}

std::size_t TReader::ReadCount(std::size_t octetiPeElement) {
    const std::size_t inainte = pos_;
    const std::int32_t n = ReadInteger();
    try {
        return CheckCount(n, octetiPeElement);
    } catch (const Eroare&) {
        pos_ = inainte;
        throw;
    }
}

std::size_t TReader::CheckCount(std::int32_t n, std::size_t octetiPeElement) const {
    if (n < 0) {
        throw Eroare(kEroareNumar);
    }
    const auto numar = static_cast<std::size_t>(n);
    if (octetiPeElement != 0 && numar > Remaining() / octetiPeElement) {
        throw Eroare(kEroareSfarsit);
    }
    return numar;
}

bool TReader::ReadBoolean() {
    Cursor c(bytes_, pos_);
    const bool v = c.Octet() == kAdevarat;
    pos_ = c.Pozitie();
    return v;
}

Currency TReader::ReadCurrency() {
    Cursor c(bytes_, pos_);
    const std::uint8_t tip = c.Octet();
    Currency v{};
    std::int32_t intreg = 0;
    if (tip == kCurrency) {
        v = Currency::DinBrut(c.IntregLE<std::int64_t>());
    } else if (tip == kUnitati64) {
        v = Currency::DinUnitati(c.IntregLE<std::int64_t>());
    } else if (CitesteIntreg(c, tip, intreg)) {
        v = Currency::DinUnitati(intreg);
    } else {
        throw Eroare(kEroareTip);
    }
    pos_ = c.Pozitie();
    return v;
}

std::string TReader::ReadString() {
    Cursor c(bytes_, pos_);
    std::string v;
    switch (c.Octet()) {
    case kTextScurt:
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
        if (unitati > c.Ramas() / 2) {
            throw Eroare(kEroareSfarsit);
        }
        const std::string_view o = c.Ia(2 * unitati);
        std::u16string u16(unitati, u'\0');
        for (std::size_t i = 0; i < unitati; ++i) {
            u16[i] = static_cast<char16_t>(static_cast<unsigned char>(o[2 * i]) |
                                           (static_cast<unsigned char>(o[2 * i + 1]) << 8));
        }
        v = Utf16LaUtf8(u16);
        break;
    }
    default:
        throw Eroare(kEroareTip);
    }
    pos_ = c.Pozitie();
    return v;
}

void TReader::ReadRaw(void* out, std::size_t n) {
    Cursor c(bytes_, pos_);
    const std::string_view o = c.Ia(n);
    if (n != 0) {
        std::memcpy(out, o.data(), n);
    }
    pos_ = c.Pozitie();
}

std::uint8_t TReader::PeekType() const {
    Cursor c(bytes_, pos_);
    return c.Octet();
}

} // namespace dds
