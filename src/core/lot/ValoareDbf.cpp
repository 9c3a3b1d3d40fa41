/*
 * Builds and reads a value that holds one kind of content at a time in the variant FV. Each Din...
 * function starts from an empty value and stores one alternative, which the accessors then ask for
 * by type. TipValoare casts the variant's index to Tip, so the enum and the list of alternatives
 * must keep the same order.
 */
#include "lot/ValoareDbf.h"

#include "baza/Eroare.h"

#include <chrono>

namespace dds {

namespace {
// Being noreturn, it lets the accessors end with this call instead of a return.
[[noreturn]] void TipGresit(const char* cerut) {
    throw Eroare(std::string("UPS: valoarea campului nu este de tipul ") + cerut);
}
} // namespace

bool DataValida(const TDataDbf& data) {
    if (data.An < 1 || data.An > 9999 || data.Luna < 1 || data.Luna > 12 || data.Zi < 1) {
        return false;
    }
    const std::chrono::year_month_day ymd{std::chrono::year{data.An},
                                          std::chrono::month{static_cast<unsigned>(data.Luna)},
                                          std::chrono::day{static_cast<unsigned>(data.Zi)}};
    return ymd.ok();
}

TValoareDbf TValoareDbf::DinText(std::string utf8) {
    TValoareDbf r;
    r.FV = std::move(utf8);
    return r;
}

TValoareDbf TValoareDbf::DinSuma(Currency suma) {
    TValoareDbf r;
    r.FV = SumaExacta{suma};
    return r;
}

TValoareDbf TValoareDbf::DinIntreg(std::int64_t v) {
    TValoareDbf r;
    r.FV = v;
    return r;
}

TValoareDbf TValoareDbf::DinReal(double v) {
    TValoareDbf r;
    r.FV = v;
    return r;
}

TValoareDbf TValoareDbf::DinLogic(bool v) {
    TValoareDbf r;
    r.FV = v;
    return r;
}

TValoareDbf TValoareDbf::DinData(const TDataDbf& data) {
    TValoareDbf r;
    r.FV = data;
    return r;
}

const std::string& TValoareDbf::Text() const {
    if (const auto* p = std::get_if<std::string>(&FV)) {
        // The reference points into this object and lasts only as long as its text is not
        // replaced.
        return *p;
    }
    TipGresit("text");
}

Currency TValoareDbf::Suma() const {
    if (const auto* p = std::get_if<SumaExacta>(&FV)) {
        return p->Valoare;
    }
    // A whole number converts exactly, 5 becoming an amount of 5 units. A double is refused, so no
    // rounding enters an amount.
    if (const auto* p = std::get_if<std::int64_t>(&FV)) {
        return Currency::DinUnitati(*p);
    }
    TipGresit("suma");
}

std::int64_t TValoareDbf::Intreg() const {
    if (const auto* p = std::get_if<std::int64_t>(&FV)) {
        return *p;
    }
    if (const auto* p = std::get_if<SumaExacta>(&FV)) {
        // An amount of 12.00 gives 12, while 12.50 leaves a remainder and falls through to the
        // error instead of being cut.
        if (p->Valoare.Brut() % kUnitateCurrency == 0) {
            return p->Valoare.UnitatiIntregi();
        }
    }
    TipGresit("intreg");
}

double TValoareDbf::Real() const {
    if (const auto* p = std::get_if<double>(&FV)) {
        return *p;
    }
    TipGresit("real");
}

bool TValoareDbf::Logic() const {
    if (const auto* p = std::get_if<bool>(&FV)) {
        return *p;
    }
    TipGresit("logic");
}

TDataDbf TValoareDbf::Data() const {
    if (const auto* p = std::get_if<TDataDbf>(&FV)) {
        return *p;
    }
    TipGresit("data");
}

} // namespace dds
