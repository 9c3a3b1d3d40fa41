// The grid's values (Grila.h): the kinds of cell value, the value itself and its texts.

#include "ecran/Grila.h"

#include "baza/Eroare.h"
#include "baza/Text.h"

#include <charconv>
#include <exception>
#include <utility>

namespace dds {

using TD = TKvoTipDeDateColoana;

// ---- kinds ----

std::string NumeTipDeDate(TKvoTipDeDateColoana tip) {
    switch (tip) {
    case TD::atCurrency:
        return "Currency";
    case TD::atInteger:
        return "Integer";
    case TD::atIntegerDouaZecimale:
        return "Integer2Z";
    case TD::atString:
        return "String";
    case TD::atDataScurtFaraAn:
        return "DataCalendar1";
    case TD::atDataScurtCuAn:
        return "DataCalendar2";
    case TD::atDataLung:
        return "DataCalendar3";
    case TD::atAuto:
        return "Auto";
    case TD::atAsk:
        return "Ask";
    case TD::atCurrency4Zecimale:
        return "atCurrency4Zecimale";
    case TD::atIntegerBani:
        return "atIntegerBani";
    }
    // Reached only by a number outside the cases above, so even an unknown kind gives a readable
    // text for error messages: 99 would give "#99".
    return "#" + std::to_string(static_cast<int>(tip));
}

// These two kinds name no concrete format: ConvertitLa returns the value unchanged for them, and
// TextValoare falls back on the value's own kind.
bool TipAutomat(TKvoTipDeDateColoana tip) {
    return tip == TD::atAuto || tip == TD::atAsk;
}

bool TipData(TKvoTipDeDateColoana tip) {
    return tip == TD::atDataScurtFaraAn || tip == TD::atDataScurtCuAn || tip == TD::atDataLung;
}

bool TipSuma(TKvoTipDeDateColoana tip) {
    return tip == TD::atCurrency || tip == TD::atCurrency4Zecimale;
}

// All three kinds keep their number in FIntreg, but atIntegerDouaZecimale counts hundredths. Code
// that cares about scale must test for that kind before calling this.
bool TipIntreg(TKvoTipDeDateColoana tip) {
    return tip == TD::atInteger || tip == TD::atIntegerBani || tip == TD::atIntegerDouaZecimale;
}

// ---- values ----

TKvoValoareDate TKvoValoareDate::Suma(Currency v) {
    TKvoValoareDate r;
    r.SetCurrency(v);
    return r;
}

TKvoValoareDate TKvoValoareDate::Suma4Zecimale(Currency v) {
    TKvoValoareDate r;
    r.SetCurrency4Zecimale(v);
    return r;
}

TKvoValoareDate TKvoValoareDate::Intreg(std::int64_t v) {
    TKvoValoareDate r;
    r.SetInteger(v);
    return r;
}

TKvoValoareDate TKvoValoareDate::IntregBani(std::int64_t v) {
    TKvoValoareDate r;
    r.SetIntegerBani(v);
    return r;
}

// v is already in hundredths: 1234 stands for 12.34 and is shown as "12,34".
TKvoValoareDate TKvoValoareDate::IntregSutimi(std::int64_t v) {
    TKvoValoareDate r;
    r.SetIntegerDouaZecimale(v);
    return r;
}

TKvoValoareDate TKvoValoareDate::Text(std::string v) {
    TKvoValoareDate r;
    r.SetString(std::move(v));
    return r;
}

TKvoValoareDate TKvoValoareDate::DinData(TKvoTipDeDateColoana tip, Data v) {
    TKvoValoareDate r;
    r.SetData(tip, v);
    return r;
}

// Every setter starts here, so that no field filled for an earlier kind survives beside the new
// one.
void TKvoValoareDate::Sterge() {
    *this = TKvoValoareDate();
}

void TKvoValoareDate::SetCurrency(Currency v) {
    Sterge();
    FTip = TD::atCurrency;
    FSuma = v;
}

void TKvoValoareDate::SetCurrency4Zecimale(Currency v) {
    Sterge();
    FTip = TD::atCurrency4Zecimale;
    FSuma = v;
}

void TKvoValoareDate::SetInteger(std::int64_t v) {
    Sterge();
    FTip = TD::atInteger;
    FIntreg = v;
}

void TKvoValoareDate::SetIntegerBani(std::int64_t v) {
    Sterge();
    FTip = TD::atIntegerBani;
    FIntreg = v;
}

void TKvoValoareDate::SetIntegerDouaZecimale(std::int64_t v) {
    Sterge();
    FTip = TD::atIntegerDouaZecimale;
    FIntreg = v;
}

// v is taken by value, so it is a separate string by the time Sterge empties FText.
void TKvoValoareDate::SetString(std::string v) {
    Sterge();
    FTip = TD::atString;
    FText = std::move(v);
}

void TKvoValoareDate::SetData(TKvoTipDeDateColoana tip, Data v) {
    // The check comes before Sterge, so a refused kind leaves the old value untouched.
    if (!TipData(tip)) {
        throw Eroare("Bug! Tipul " + NumeTipDeDate(tip) + " nu este o data");
    }
    Sterge();
    FTip = tip;
    FData = v;
}

Currency TKvoValoareDate::AsCurrency() const {
    if (TipSuma(FTip)) {
        return FSuma;
    }
    // This test must precede TipIntreg, which also accepts hundredths: otherwise 1234 would become
    // 1234 units instead of 12.34.
    if (FTip == TD::atIntegerDouaZecimale) {
        // One hundredth is kUnitateCurrency / 100 raw units. The product is formed in Int128
        // because a large FIntreg would overflow 64 bits.
        return Currency::DinBrut(
            ImparteRotunjit(static_cast<Int128>(FIntreg) * (kUnitateCurrency / 100), 1));
    }
    if (TipIntreg(FTip)) {
        return Currency::DinUnitati(FIntreg);
    }
    throw Eroare("Nu pot converti la currency!");
}

// Integers come back as stored, whatever their scale: 12.34 held as hundredths gives 1234, not 12.
// TextSutimi's callers rely on this.
std::int64_t TKvoValoareDate::AsInteger() const {
    if (TipIntreg(FTip)) {
        return FIntreg;
    }
    if (TipSuma(FTip)) {
        return FSuma.UnitatiIntregi();
    }
    throw Eroare("Nu pot converti la integer!");
}

std::string TKvoValoareDate::AsString() const {
    // Returning here also ends the mutual calls with TextValoare, which asks AsString for the text
    // of a string value.
    if (FTip == TD::atString) {
        return FText;
    }
    return TextValoare(FTip, *this);
}

TKvoValoareDate::Data TKvoValoareDate::AsData() const {
    if (TipData(FTip)) {
        return FData;
    }
    throw Eroare("Nu pot converti la data!");
}

bool TKvoValoareDate::ConversieFaraPierderi(TKvoTipDeDateColoana din, TKvoTipDeDateColoana in) {
    // Hundredths are left out on purpose: the same FIntreg would mean a number a hundred times
    // smaller under that kind.
    const auto intregSimplu = [](TD t) {
        return t == TD::atInteger || t == TD::atIntegerBani;
    };
    return din == in || (TipSuma(din) && TipSuma(in)) || (intregSimplu(din) && intregSimplu(in)) ||
           (TipData(din) && TipData(in));
}

TKvoValoareDate TKvoValoareDate::ConvertitLa(TKvoTipDeDateColoana tip) const {
    if (TipAutomat(tip) || tip == FTip) {
        return *this;
    }
    if (TipAutomat(FTip) || !ConversieFaraPierderi(FTip, tip)) {
        throw Eroare("Nu cunosc tipul");
    }
    // Changing the kind alone is enough, because the kinds allowed here share a field: FSuma,
    // FIntreg or FData. Nothing is rounded, so an amount of 1.2345 turned into atCurrency still
    // holds all four decimals.
    TKvoValoareDate r = *this;
    r.FTip = tip;
    return r;
}

// ---- texts ----

namespace {

std::uint64_t Absolut(std::int64_t v) {
    // The lowest 64-bit integer has no positive counterpart, so negating it directly would
    // overflow. Adding 1 first, negating, and adding the 1 back as unsigned gives 2^63 for it.
    return v < 0 ? static_cast<std::uint64_t>(-(v + 1)) + 1 : static_cast<std::uint64_t>(v);
}

// Keeps only the last two digits, with a leading zero: 5 gives "05" and 123 gives "23".
std::string DouaCifre(unsigned v) {
    return {static_cast<char>('0' + v / 10 % 10), static_cast<char>('0' + v % 10)};
}

// Amount text with four decimals: the money text followed by the two decimals it cuts off.
std::string TextBani4(Currency v) {
    return TextBani(v) + DouaCifre(static_cast<unsigned>(Absolut(v.Brut()) % 100));
}

// An integer with "." between groups of three digits, built on the money text.
std::string TextIntregGrupat(std::int64_t v) {
    // The largest whole number that still fits once scaled to raw currency units; beyond it the
    // money text cannot be used.
    constexpr std::int64_t kMaxUnitati = INT64_MAX / kUnitateCurrency;
    if (v >= -kMaxUnitati && v <= kMaxUnitati) {
        const std::string bani = TextBani(Currency::DinUnitati(v));
        return bani.substr(0, bani.size() - 3); // without ",00"
    }
    // Division by 1000 keeps the sign, and the recursion ends once the quotient fits. The last
    // group uses Absolut, so no second sign appears. 1000000000000005 gives "1.000.000.000.000"
    // and then "005".
    const std::string mii = TextIntregGrupat(v / 1000);
    std::string rest = std::to_string(Absolut(v) % 1000);
    // Without the padding a remainder of 5 would be written as ".5" instead of ".005".
    rest.insert(0, 3 - rest.size(), '0');
    return mii + "." + rest;
}

std::string TextSutimi(std::int64_t sutimi) {
    const std::uint64_t a = Absolut(sutimi);
    // The sign is written apart because the whole part may be 0: -5 gives "-0,05".
    return (sutimi < 0 ? "-" : "") + std::to_string(a / 100) + "," +
           DouaCifre(static_cast<unsigned>(a % 100));
}

constexpr const char* kLuni[12] = {"ianuarie",   "februarie", "martie",    "aprilie",
                                   "mai",        "iunie",     "iulie",     "august",
                                   "septembrie", "octombrie", "noiembrie", "decembrie"};

std::string TextData(TD tip, const TKvoValoareDate::Data& d) {
    const unsigned zi = static_cast<unsigned>(d.day());
    const unsigned luna = static_cast<unsigned>(d.month());
    const int an = static_cast<int>(d.year());
    switch (tip) {
    case TD::atDataScurtFaraAn:
        return DouaCifre(zi) + "/" + DouaCifre(luna);
    case TD::atDataScurtCuAn:
        // The % operator keeps the sign of a negative year, so 100 is added before the second %:
        // 2006 gives "06" and -5 gives "95".
        return DouaCifre(zi) + "/" + DouaCifre(luna) + "/" +
               DouaCifre(static_cast<unsigned>((an % 100 + 100) % 100));
    default: {
        // A date object can hold a month outside 1 to 12; the test keeps the index inside kLuni.
        const std::string numeLuna = luna >= 1 && luna <= 12 ? kLuni[luna - 1] : "?";
        return std::to_string(zi) + " " + numeLuna + " " + std::to_string(an);
    }
    }
}

} // namespace

// Writes the value in the format of tip, which may differ from the value's own kind. The As
// methods do the conversion and throw when the two do not match.
std::string TextValoare(TKvoTipDeDateColoana tip, const TKvoValoareDate& valoare) {
    switch (tip) {
    case TD::atCurrency:
    case TD::atCurrency4Zecimale:
        if (TipSuma(valoare.Tip())) {
            return tip == TD::atCurrency ? TextBani(valoare.AsCurrency())
                                         : TextBani4(valoare.AsCurrency());
        }
        // A string under an amount kind is shown as it is; integers and dates are refused.
        if (valoare.Tip() == TD::atString) {
            return valoare.AsString();
        }
        throw Eroare("Nu pot converti la string!");
    case TD::atInteger:
        return std::to_string(valoare.AsInteger());
    case TD::atIntegerBani:
        return TextIntregGrupat(valoare.AsInteger());
    case TD::atIntegerDouaZecimale:
        return TextSutimi(valoare.AsInteger());
    case TD::atString:
        if (valoare.Tip() == TD::atString) {
            return valoare.AsString();
        }
        // Calls itself with the value's own kind, so a number or date asked for as a string gets
        // its usual text.
        return TextValoare(valoare.Tip(), valoare);
    case TD::atDataScurtFaraAn:
    case TD::atDataScurtCuAn:
    case TD::atDataLung:
        return TextData(tip, valoare.AsData());
    case TD::atAuto:
    case TD::atAsk:
        return valoare.AreValoare() ? TextValoare(valoare.Tip(), valoare) : "!NoData!";
    }
    throw Eroare("Bug! Nu stiu citi tipul de date: TipDeDateDeAnalizat=" +
                 std::to_string(static_cast<int>(tip)));
}

// Unlike TextValoare, this never groups the digits of numbers, and the caller chooses the decimal
// separator.
std::string TextCampNumeric(const TKvoValoareDate& valoare, std::string_view separatorZecimal) {
    const TD tip = valoare.Tip();
    if (TipSuma(tip)) {
        std::string text = TextZecimal4(valoare.AsCurrency()); // "-1234.5000"
        if (tip == TD::atCurrency) {
            // The difference counts the point and the decimals after it, so at least two decimals
            // remain: "1234.5000" becomes "1234.50", while "1.2345" stays whole.
            while (text.back() == '0' && text.size() - text.find('.') > 3) {
                text.pop_back();
            }
        }
        return InlocuiesteTot(text, ".", separatorZecimal);
    }
    // Tested before TipIntreg, which would print the bare count of hundredths.
    if (tip == TD::atIntegerDouaZecimale) {
        return InlocuiesteTot(TextSutimi(valoare.AsInteger()), ",", separatorZecimal);
    }
    if (TipIntreg(tip)) {
        return std::to_string(valoare.AsInteger());
    }
    return valoare.AsString();
}

} // namespace dds
