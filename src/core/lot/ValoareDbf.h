#pragma once
// The value of one field of a dBase record: empty, text (UTF-8), exact amount, whole number,
// floating-point number, logical value or date.

#include "engine/Currency.h"

#include <cstdint>
#include <string>
#include <variant>

namespace dds {

struct TDataDbf {
    int An = 0;
    int Luna = 0;
    int Zi = 0;
    bool operator==(const TDataDbf&) const = default;
};

// True for a real calendar date of the years 1..9999.
bool DataValida(const TDataDbf& data);

class TValoareDbf {
public:
    enum class Tip { Nul, Text, Suma, Intreg, Real, Logic, Data };

    // An empty value: a logical field holding "?" or a blank, a blank date.
    TValoareDbf() = default;
    static TValoareDbf DinText(std::string utf8);
    static TValoareDbf DinSuma(Currency suma);
    static TValoareDbf DinIntreg(std::int64_t v);
    static TValoareDbf DinReal(double v);
    static TValoareDbf DinLogic(bool v);
    static TValoareDbf DinData(const TDataDbf& data);

    Tip TipValoare() const { return static_cast<Tip>(FV.index()); }
    bool EsteNul() const { return TipValoare() == Tip::Nul; }

    // Each accessor fails with an "UPS" error when the value is of another kind, except that Suma
    // also takes a whole number and Intreg also takes an amount without a fractional part.
    const std::string& Text() const;
    Currency Suma() const;
    std::int64_t Intreg() const;
    double Real() const;
    bool Logic() const;
    TDataDbf Data() const;

    bool operator==(const TValoareDbf&) const = default;

private:
    struct SumaExacta {
        Currency Valoare{};
        bool operator==(const SumaExacta&) const = default;
    };
    std::variant<std::monostate, std::string, SumaExacta, std::int64_t, double, bool, TDataDbf> FV;
};

} // namespace dds
