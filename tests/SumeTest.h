// Amounts in the tests: written as their raw value, so that a test shows exactly what is stored.
#pragma once

#include "engine/Currency.h"

#include <cstdint>

namespace dds::test {

// Raw units in one whole unit, and an amount written as its raw value: Brut(125 * U / 10) is
// 12,50.
inline constexpr std::int64_t U = kUnitateCurrency;
constexpr Currency Brut(std::int64_t brut) {
    return Currency::DinBrut(brut);
}

} // namespace dds::test
