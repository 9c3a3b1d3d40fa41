#pragma once
// Amounts: a signed 64-bit integer holding the amount times 10,000. All arithmetic on amounts is
// exact integer arithmetic; products and quotients round to the nearest raw unit, ties to even.

#include "baza/Int128.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace dds {

using Currency = std::int64_t;

inline constexpr Currency kUnitateCurrency = 10000;

// round(num / den) to the nearest integer, ties to the even neighbour. Throws
// EroareImpartireLaZero when den is 0 and EroareDepasire when the result leaves the 64-bit range.
Currency ImparteRotunjit(Int128 num, Int128 den);

// L * R / 10,000, rounded (the "*" operator on raw amounts).
Currency InmultesteCurrency(Currency l, Currency r);
// (L / R) * 10,000, rounded (the "/" operator on raw amounts).
Currency ImparteCurrency(Currency l, Currency r);
// Adds or subtracts with an overflow check.
Currency AdunaCurrency(Currency l, Currency r);
Currency ScadeCurrency(Currency l, Currency r);
// Whole units times 10,000 with an overflow check.
Currency DinUnitati(std::int64_t unitati);

// "3.5000", "-0.5000": a plain decimal with four decimals.
std::string TextZecimal4(Currency v);
// Money text with two decimals: "1.234.567,89", "-0,50", "0,00" (decimals cut, not rounded).
std::string TextBani(Currency v);
// Reads a plain decimal with "." and at most four decimals ("-1234.5", "7", "0.0001").
std::optional<Currency> CitesteZecimal(std::string_view text);

} // namespace dds
