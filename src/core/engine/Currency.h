#pragma once
// Amounts: a value holding the amount times 10,000 in a signed 64-bit integer (the raw value). All
// arithmetic on amounts is exact integer arithmetic; products and quotients round to the nearest
// raw unit, ties to even; a result outside the raw range fails with EroareDepasire, a quotient by
// zero with EroareImpartireLaZero. A plain integer never becomes an amount by itself: it is either
// raw ten-thousandths (DinBrut) or whole units (DinUnitati). The raw value (Brut) is what stored
// formats hold and what display scaling works on.

#include "baza/Int128.h"

#include <compare>
#include <cstdint>
#include <iosfwd>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace dds {

// Raw units in one whole unit.
inline constexpr std::int64_t kUnitateCurrency = 10000;

// round(num / den) to the nearest integer, ties to the even neighbour. Throws
// EroareImpartireLaZero when den is 0 and EroareDepasire when the result leaves the 64-bit range.
std::int64_t ImparteRotunjit(Int128 num, Int128 den);

namespace detaliu {
// Out of line so that the inline arithmetic stays small on its hot path.
[[noreturn]] void AruncaDepasire();
} // namespace detaliu

class Currency {
public:
    constexpr Currency() = default;

    // The amount whose raw value (amount times 10,000) is `brut`.
    static constexpr Currency DinBrut(std::int64_t brut) {
        Currency c;
        c.FBrut = brut;
        return c;
    }
    // Whole units, with an overflow check.
    static constexpr Currency DinUnitati(std::int64_t unitati) {
        if (unitati > kMaxBrut / kUnitateCurrency || unitati < kMinBrut / kUnitateCurrency) {
            detaliu::AruncaDepasire();
        }
        return DinBrut(unitati * kUnitateCurrency);
    }
    // The ends of the range (std::numeric_limits knows nothing of this class: it would give 0).
    static constexpr Currency Minim() { return DinBrut(kMinBrut); }
    static constexpr Currency Maxim() { return DinBrut(kMaxBrut); }

    // The raw value, for stored formats and for display scaling.
    constexpr std::int64_t Brut() const { return FBrut; }
    // The whole units, the decimals cut off (towards zero): -1.5 gives -1.
    constexpr std::int64_t UnitatiIntregi() const { return FBrut / kUnitateCurrency; }

    friend constexpr Currency operator+(Currency l, Currency r) {
        if (r.FBrut > 0 ? l.FBrut > kMaxBrut - r.FBrut : l.FBrut < kMinBrut - r.FBrut) {
            detaliu::AruncaDepasire();
        }
        return DinBrut(l.FBrut + r.FBrut);
    }
    friend constexpr Currency operator-(Currency l, Currency r) {
        if (r.FBrut < 0 ? l.FBrut > kMaxBrut + r.FBrut : l.FBrut < kMinBrut + r.FBrut) {
            detaliu::AruncaDepasire();
        }
        return DinBrut(l.FBrut - r.FBrut);
    }
    friend constexpr Currency operator-(Currency v) { return Currency{} - v; }
    // L * R / 10,000, rounded.
    friend Currency operator*(Currency l, Currency r) {
        return DinBrut(ImparteRotunjit(static_cast<Int128>(l.FBrut) * r.FBrut, kUnitateCurrency));
    }
    // (L / R) * 10,000, rounded.
    friend Currency operator/(Currency l, Currency r) {
        return DinBrut(ImparteRotunjit(static_cast<Int128>(l.FBrut) * kUnitateCurrency, r.FBrut));
    }
    constexpr Currency& operator+=(Currency r) { return *this = *this + r; }
    constexpr Currency& operator-=(Currency r) { return *this = *this - r; }

    friend constexpr bool operator==(Currency, Currency) = default;
    friend constexpr std::strong_ordering operator<=>(Currency, Currency) = default;

private:
    static constexpr std::int64_t kMinBrut = std::numeric_limits<std::int64_t>::min();
    static constexpr std::int64_t kMaxBrut = std::numeric_limits<std::int64_t>::max();

    std::int64_t FBrut = 0;
};

static_assert(std::is_trivially_copyable_v<Currency> && sizeof(Currency) == sizeof(std::int64_t));

// "3.5000", "-0.5000": a plain decimal with four decimals.
std::string TextZecimal4(Currency v);
// Money text with two decimals: "1.234.567,89", "-0,50", "0,00" (decimals cut, not rounded).
std::string TextBani(Currency v);
// Reads a plain decimal with "." and at most four decimals ("-1234.5", "7", "0.0001").
std::optional<Currency> CitesteZecimal(std::string_view text);
// The tests' printer (found by Google Test): the plain decimal of TextZecimal4. On purpose no
// stream operator: a text of an amount is always chosen (TextBani, TextZecimal4 or the raw value).
void PrintTo(Currency v, std::ostream* os);

} // namespace dds
