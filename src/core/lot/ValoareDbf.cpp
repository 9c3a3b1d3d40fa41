#include "lot/ValoareDbf.h"

#include "baza/Eroare.h"

#include <chrono>

namespace dds {

namespace {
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
    r.v_ = std::move(utf8);
    return r;
}

TValoareDbf TValoareDbf::DinSuma(Currency suma) {
    TValoareDbf r;
    r.v_ = SumaExacta{suma};
    return r;
}

TValoareDbf TValoareDbf::DinIntreg(std::int64_t v) {
    TValoareDbf r;
    r.v_ = v;
    return r;
}

TValoareDbf TValoareDbf::DinReal(double v) {
    TValoareDbf r;
    r.v_ = v;
    return r;
}

TValoareDbf TValoareDbf::DinLogic(bool v) {
    TValoareDbf r;
    r.v_ = v;
    return r;
}

TValoareDbf TValoareDbf::DinData(const TDataDbf& data) {
    TValoareDbf r;
    r.v_ = data;
    return r;
}

const std::string& TValoareDbf::Text() const {
    if (const auto* p = std::get_if<std::string>(&v_)) {
        return *p;
    }
    TipGresit("text");
}

Currency TValoareDbf::Suma() const {
    if (const auto* p = std::get_if<SumaExacta>(&v_)) {
        return p->Valoare;
    }
    if (const auto* p = std::get_if<std::int64_t>(&v_)) {
        return Currency::DinUnitati(*p);
    }
    TipGresit("suma");
}

std::int64_t TValoareDbf::Intreg() const {
    if (const auto* p = std::get_if<std::int64_t>(&v_)) {
        return *p;
    }
    if (const auto* p = std::get_if<SumaExacta>(&v_)) {
        if (p->Valoare.Brut() % kUnitateCurrency == 0) {
            return p->Valoare.Brut() / kUnitateCurrency;
        }
    }
    TipGresit("intreg");
}

double TValoareDbf::Real() const {
    if (const auto* p = std::get_if<double>(&v_)) {
        return *p;
    }
    TipGresit("real");
}

bool TValoareDbf::Logic() const {
    if (const auto* p = std::get_if<bool>(&v_)) {
        return *p;
    }
    TipGresit("logic");
}

TDataDbf TValoareDbf::Data() const {
    if (const auto* p = std::get_if<TDataDbf>(&v_)) {
        return *p;
    }
    TipGresit("data");
}

} // namespace dds
