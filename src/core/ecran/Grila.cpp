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
    return "#" + std::to_string(static_cast<int>(tip));
}

bool TipAutomat(TKvoTipDeDateColoana tip) {
    return tip == TD::atAuto || tip == TD::atAsk;
}

bool TipData(TKvoTipDeDateColoana tip) {
    return tip == TD::atDataScurtFaraAn || tip == TD::atDataScurtCuAn || tip == TD::atDataLung;
}

bool TipSuma(TKvoTipDeDateColoana tip) {
    return tip == TD::atCurrency || tip == TD::atCurrency4Zecimale;
}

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

void TKvoValoareDate::SetString(std::string v) {
    Sterge();
    FTip = TD::atString;
    FText = std::move(v);
}

void TKvoValoareDate::SetData(TKvoTipDeDateColoana tip, Data v) {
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
    if (FTip == TD::atIntegerDouaZecimale) {
        return ImparteRotunjit(static_cast<Int128>(FIntreg) * (kUnitateCurrency / 100), 1);
    }
    if (TipIntreg(FTip)) {
        return DinUnitati(FIntreg);
    }
    throw Eroare("Nu pot converti la currency!");
}

std::int64_t TKvoValoareDate::AsInteger() const {
    if (TipIntreg(FTip)) {
        return FIntreg;
    }
    if (TipSuma(FTip)) {
        return FSuma / kUnitateCurrency;
    }
    throw Eroare("Nu pot converti la integer!");
}

std::string TKvoValoareDate::AsString() const {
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
    TKvoValoareDate r = *this;
    r.FTip = tip;
    return r;
}

// ---- texts ----

namespace {

std::uint64_t Absolut(std::int64_t v) {
    return v < 0 ? static_cast<std::uint64_t>(-(v + 1)) + 1 : static_cast<std::uint64_t>(v);
}

std::string DouaCifre(unsigned v) {
    return {static_cast<char>('0' + v / 10 % 10), static_cast<char>('0' + v % 10)};
}

// Amount text with four decimals: the money text followed by the two decimals it cuts off.
std::string TextBani4(Currency v) {
    return TextBani(v) + DouaCifre(static_cast<unsigned>(Absolut(v) % 100));
}

// An integer with "." between groups of three digits, built on the money text.
std::string TextIntregGrupat(std::int64_t v) {
    constexpr std::int64_t kMaxUnitati = INT64_MAX / kUnitateCurrency;
    if (v >= -kMaxUnitati && v <= kMaxUnitati) {
        const std::string bani = TextBani(v * kUnitateCurrency);
        return bani.substr(0, bani.size() - 3); // without ",00"
    }
    const std::string mii = TextIntregGrupat(v / 1000);
    std::string rest = std::to_string(Absolut(v) % 1000);
    rest.insert(0, 3 - rest.size(), '0');
    return mii + "." + rest;
}

std::string TextSutimi(std::int64_t sutimi) {
    const std::uint64_t a = Absolut(sutimi);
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
        return DouaCifre(zi) + "/" + DouaCifre(luna) + "/" +
               DouaCifre(static_cast<unsigned>((an % 100 + 100) % 100));
    default: {
        const std::string numeLuna = luna >= 1 && luna <= 12 ? kLuni[luna - 1] : "?";
        return std::to_string(zi) + " " + numeLuna + " " + std::to_string(an);
    }
    }
}

} // namespace

std::string TextValoare(TKvoTipDeDateColoana tip, const TKvoValoareDate& valoare) {
    switch (tip) {
    case TD::atCurrency:
    case TD::atCurrency4Zecimale:
        if (TipSuma(valoare.Tip())) {
            return tip == TD::atCurrency ? TextBani(valoare.AsCurrency())
                                         : TextBani4(valoare.AsCurrency());
        }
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

// ---- lines, columns ----

namespace {
void VerificaStil(int stil) {
    if (stil < 1 || stil > 10) {
        throw Eroare("Stil trebuie sa fie de la 1 la 10");
    }
}
} // namespace

void AplicaSchimbariFont(const TKvoSchimbariFont& schimbari, TKvoFont& font) {
    for (const TKvoSchimbareFont s : schimbari) {
        switch (s) {
        case TKvoSchimbareFont::sfAldin:
            font.Aldin = true;
            break;
        case TKvoSchimbareFont::sfFaraAldin:
            font.Aldin = false;
            break;
        case TKvoSchimbareFont::sfCursiv:
            font.Cursiv = true;
            break;
        case TKvoSchimbareFont::sfFaraCursiv:
            font.Cursiv = false;
            break;
        case TKvoSchimbareFont::sfMarime6:
            font.Marime = 6;
            break;
        case TKvoSchimbareFont::sfMarime8:
            font.Marime = 8;
            break;
        case TKvoSchimbareFont::sfMarime10:
            font.Marime = 10;
            break;
        case TKvoSchimbareFont::sfMarime11:
            font.Marime = 11;
            break;
        }
    }
}

void TKvoVirtualGridLine::SetStil(int stil) {
    VerificaStil(stil);
    FStil = stil;
}

TKvoVirtualGridColumn::TKvoVirtualGridColumn() {
    Stiluri[0].Activ = true;
}

TKvoStilCelula& TKvoVirtualGridColumn::Stil(int n) {
    VerificaStil(n);
    return Stiluri[static_cast<std::size_t>(n - 1)];
}

const TKvoStilCelula& TKvoVirtualGridColumn::Stil(int n) const {
    VerificaStil(n);
    return Stiluri[static_cast<std::size_t>(n - 1)];
}

std::string TextUmbrela(std::string_view umbrela) {
    const auto bara = umbrela.find('|');
    return std::string(bara == std::string_view::npos ? umbrela : umbrela.substr(bara + 1));
}

// ---- editing helpers ----

std::string TextCampNumeric(const TKvoValoareDate& valoare, std::string_view separatorZecimal) {
    const TD tip = valoare.Tip();
    if (TipSuma(tip)) {
        std::string text = TextZecimal4(valoare.AsCurrency()); // "-1234.5000"
        if (tip == TD::atCurrency) {
            while (text.back() == '0' && text.size() - text.find('.') > 3) {
                text.pop_back();
            }
        }
        return InlocuiesteTot(text, ".", separatorZecimal);
    }
    if (tip == TD::atIntegerDouaZecimale) {
        return InlocuiesteTot(TextSutimi(valoare.AsInteger()), ",", separatorZecimal);
    }
    if (TipIntreg(tip)) {
        return std::to_string(valoare.AsInteger());
    }
    return valoare.AsString();
}

namespace {

bool DoarCifre(std::string_view s) {
    for (const char c : s) {
        if (c < '0' || c > '9') {
            return false;
        }
    }
    return true;
}

// The whole part without its grouping separators, which may stand only between groups of three
// digits; nothing when the part is not a number.
std::optional<std::string> ParteIntreaga(std::string_view s, std::string_view separatorGrupe) {
    if (separatorGrupe.empty() || s.find(separatorGrupe) == std::string_view::npos) {
        return DoarCifre(s) ? std::optional<std::string>(s) : std::nullopt;
    }
    std::string cifre;
    std::size_t inceput = 0;
    bool primul = true;
    while (true) {
        const std::size_t poz = s.find(separatorGrupe, inceput);
        const std::string_view grup = s.substr(inceput, poz - inceput);
        const bool lungimeBuna = primul ? !grup.empty() && grup.size() <= 3 : grup.size() == 3;
        if (!lungimeBuna || !DoarCifre(grup)) {
            return std::nullopt;
        }
        cifre += grup;
        if (poz == std::string_view::npos) {
            return cifre;
        }
        inceput = poz + separatorGrupe.size();
        primul = false;
    }
}

int ZecimaleCamp(TD tip) {
    if (TipSuma(tip)) {
        return 4;
    }
    return tip == TD::atIntegerDouaZecimale ? 2 : 0;
}

} // namespace

std::optional<TKvoValoareDate> CitesteCampNumeric(std::string_view text, TKvoTipDeDateColoana tip,
                                                  std::string_view separatorZecimal,
                                                  std::string_view separatorGrupe) {
    if (!TipSuma(tip) && !TipIntreg(tip)) {
        return std::nullopt;
    }
    const std::string curat = Trim(text);
    std::string_view t = curat;
    bool negativ = false;
    if (!t.empty() && (t.front() == '-' || t.front() == '+')) {
        negativ = t.front() == '-';
        t.remove_prefix(1);
    }
    if (separatorGrupe == separatorZecimal) {
        separatorGrupe = {};
    }
    std::string_view intreg = t;
    std::string_view zecimale;
    const std::size_t virgula =
        separatorZecimal.empty() ? std::string_view::npos : t.find(separatorZecimal);
    if (virgula != std::string_view::npos) {
        intreg = t.substr(0, virgula);
        zecimale = t.substr(virgula + separatorZecimal.size());
        if (zecimale.empty() || !DoarCifre(zecimale)) {
            return std::nullopt;
        }
    }
    const int maxZecimale = ZecimaleCamp(tip);
    if (static_cast<int>(zecimale.size()) > maxZecimale) {
        return std::nullopt;
    }
    std::optional<std::string> cifre =
        intreg.empty() ? std::optional<std::string>("0") : ParteIntreaga(intreg, separatorGrupe);
    if (!cifre) {
        return std::nullopt;
    }
    std::string scalat = (negativ ? "-" : "") + *cifre + std::string(zecimale);
    scalat.append(static_cast<std::size_t>(maxZecimale) - zecimale.size(), '0');
    std::int64_t v = 0;
    const auto [ptr, ec] = std::from_chars(scalat.data(), scalat.data() + scalat.size(), v);
    if (ec != std::errc() || ptr != scalat.data() + scalat.size()) {
        return std::nullopt;
    }
    switch (tip) {
    case TD::atCurrency:
        return TKvoValoareDate::Suma(v);
    case TD::atCurrency4Zecimale:
        return TKvoValoareDate::Suma4Zecimale(v);
    case TD::atIntegerBani:
        return TKvoValoareDate::IntregBani(v);
    case TD::atIntegerDouaZecimale:
        return TKvoValoareDate::IntregSutimi(v);
    default:
        return TKvoValoareDate::Intreg(v);
    }
}

bool CifraAmbigua(std::string_view text) {
    const std::string curat = Trim(text);
    std::string_view t = curat;
    if (!t.empty() && (t.front() == '-' || t.front() == '+')) {
        t.remove_prefix(1);
    }
    const std::size_t virgula = t.find(kSeparatorZecimalGrila);
    if (virgula == std::string_view::npos ||
        t.find(kSeparatorGrupeGrila) != std::string_view::npos) {
        return false;
    }
    const std::string_view intreg = t.substr(0, virgula);
    const std::string_view dupa = t.substr(virgula + 1);
    // Read as thousands, the part before the "," would be a first group: one to three digits
    // that do not start with 0. Anything else can only be decimals.
    return !intreg.empty() && intreg.size() <= 3 && intreg.front() != '0' && DoarCifre(intreg) &&
           dupa.size() == 3 && DoarCifre(dupa);
}

TCifraTastata CitesteCifraTastata(std::string_view text, TKvoTipDeDateColoana tip, int zecimale) {
    const std::string t = Trim(text);
    // An amount shown with two decimals takes no third one unasked: "1,500" is as likely fifteen
    // hundred typed the English way as one and a half. Both readings are offered with every
    // digit kept; four decimals say "decimals" without doubt.
    if (tip == TD::atCurrency && CifraAmbigua(t)) {
        return {std::nullopt,
                Formateaza("Valoarea \"%s\" se poate citi in doua feluri. Scrieti %s0 pentru o "
                           "suma cu zecimale sau %s pentru o suma fara zecimale",
                           t, t, InlocuiesteTot(t, ",", "."))};
    }
    if (auto v = CitesteCampNumeric(t, tip, kSeparatorZecimalGrila, kSeparatorGrupeGrila)) {
        return {std::move(v), {}};
    }
    // A figure in the other convention ("12,345.67", "1.5"): it is refused for its form, with the
    // same figure written as the program writes it.
    const std::string inversat =
        InlocuiesteTot(InlocuiesteTot(InlocuiesteTot(t, ",", "\x01"), ".", ","), "\x01", ".");
    if (CitesteCampNumeric(inversat, tip, kSeparatorZecimalGrila, kSeparatorGrupeGrila)) {
        return {std::nullopt,
                Formateaza("Valoarea \"%s\" nu este scrisa in forma programului: \".\" intre "
                           "grupele de cate trei cifre, \",\" inaintea zecimalelor. Scrieti %s",
                           t, inversat)};
    }
    return {std::nullopt, Formateaza("Valoarea \"%s\" nu este un numar valid (cel mult %d "
                                     "zecimale)",
                                     t, zecimale)};
}

std::vector<std::string> FiltreazaVariante(const std::vector<std::string>& variante,
                                           std::string_view text) {
    const std::string cautat = LowerAscii(text);
    std::vector<std::string> gasite;
    for (const std::string& v : variante) {
        if (LowerAscii(v).find(cautat) != std::string::npos) {
            gasite.push_back(v);
        }
    }
    return gasite;
}

std::string MesajFaraVariante(const TKvoEditare& editare) {
    return editare.MesajNegasit.empty() ? "Nu gasesc elementul cautat" : editare.MesajNegasit;
}

// ---- grid ----

TKvoVirtualGridLine& TKvoVirtualGrid::Linie(int linie) const {
    if (linie < 0 || linie >= NrLinii()) {
        throw Eroare(Formateaza("Bug! Grila nu are linia %d", linie));
    }
    return *Linii[static_cast<std::size_t>(linie)];
}

TKvoVirtualGridColumn& TKvoVirtualGrid::Coloana(int col) {
    return const_cast<TKvoVirtualGridColumn&>(std::as_const(*this).Coloana(col));
}

const TKvoVirtualGridColumn& TKvoVirtualGrid::Coloana(int col) const {
    if (col < 0 || col >= NrColoane()) {
        throw Eroare(Formateaza("Bug! Grila nu are coloana %d", col));
    }
    return Coloane[static_cast<std::size_t>(col)];
}

TKvoVirtualGridLine& TKvoVirtualGrid::AdaugaLinie(std::unique_ptr<TKvoVirtualGridLine> linie) {
    Linii.push_back(std::move(linie));
    return *Linii.back();
}

TKvoVirtualGridColumn& TKvoVirtualGrid::AdaugaColoana() {
    return Coloane.emplace_back();
}

void TKvoVirtualGrid::StergeTot() {
    Linii.clear();
    Coloane.clear();
}

int TKvoVirtualGrid::NrColoaneFixeEfectiv() const {
    if (NrColoaneFixe < NrColoane()) {
        return std::max(NrColoaneFixe, 0);
    }
    return NrColoane() >= 2 ? 1 : 0;
}

TKvoValoareDate TKvoVirtualGrid::GetValoare(int linie, int col) const {
    TKvoVirtualGridLine& l = Linie(linie);
    Coloana(col);
    TKvoValoareDate v;
    if (OnGetCellValue) {
        OnGetCellValue(l, col, v);
    }
    return v;
}

TKvoTipDeDateColoana TKvoVirtualGrid::TipColoana(int linie, int col) const {
    const TKvoVirtualGridColumn& c = Coloana(col);
    TKvoTipDeDateColoana tip = c.TipDeDate;
    if (c.OnGetTipDeDate) {
        c.OnGetTipDeDate(Linie(linie), col, tip);
    }
    return tip;
}

std::string TKvoVirtualGrid::MergeID(int linie, int col) const {
    std::string id;
    if (OnGetMergeID) {
        OnGetMergeID(Linie(linie), col, id);
    }
    return id;
}

std::string TKvoVirtualGrid::GetText(int linie, int col) const {
    const TKvoVirtualGridColumn& c = Coloana(col);
    TKvoVirtualGridLine& l = Linie(linie);
    if (c.OnGetText) {
        std::string text;
        c.OnGetText(l, col, text);
        return text;
    }
    const bool unita = !MergeID(linie, col).empty();
    const TKvoValoareDate v = GetValoare(linie, col);
    if (!v.AreValoare()) {
        return "!NoData!";
    }
    const TD tipColoana = TipColoana(linie, col);
    const TD tipValoare = v.Tip();
    if (!TipAutomat(tipColoana) && tipColoana != tipValoare && !unita) {
        const bool potrivit =
            (tipColoana == TD::atString && TipSuma(tipValoare)) ||
            (TipSuma(tipColoana) && tipValoare == TD::atString) ||
            (tipColoana == TD::atIntegerBani && tipValoare == TD::atInteger) ||
            (tipColoana == TD::atCurrency4Zecimale && tipValoare == TD::atCurrency);
        if (!potrivit) {
            throw Eroare(Formateaza("Nepotrivire de date cand citesc coloana %s: Am primit %s, "
                                    "asteptam %s",
                                    c.NumeColoana, NumeTipDeDate(tipValoare),
                                    NumeTipDeDate(tipColoana)));
        }
    }
    std::string text = TextValoare(TipAutomat(tipColoana) || unita ? tipValoare : tipColoana, v);
    if (OnCustomText) {
        OnCustomText(l, v, text, col);
    }
    return text;
}

TKvoFormatCelula TKvoVirtualGrid::FormatCelula(int linie, int col, bool selectat) const {
    const TKvoVirtualGridColumn& c = Coloana(col);
    TKvoVirtualGridLine& l = Linie(linie);
    const TKvoStilCelula* stil = &c.Stil(1);
    for (int n = l.Stil(); n >= 2; --n) {
        if (c.Stil(n).Activ) {
            stil = &c.Stil(n);
            break;
        }
    }
    TKvoFormatCelula f;
    f.Aliniere = stil->Aliniere;
    f.Indent = stil->Indent;
    f.ImageIndex = stil->ImageIndex;
    f.Fundal = selectat ? stil->FundalSelectat : stil->Fundal;
    f.Font = selectat ? stil->FontSelectat : stil->Font;
    if (!selectat) {
        if (l.CuloareFundal != kFaraCuloare) {
            f.Fundal = l.CuloareFundal;
        }
        if (l.CuloareFont != kFaraCuloare) {
            f.Font.Culoare = l.CuloareFont;
        }
    }
    AplicaSchimbariFont(l.SchimbariFont, f.Font);
    if (OnFormatCell) {
        OnFormatCell(l, col, f.Fundal, f.Font);
    }
    if (c.OnGetImageIndex) {
        c.OnGetImageIndex(l, col, f.ImageIndex);
    }
    if (OnGetImageIndex) {
        OnGetImageIndex(l, col, f.ImageIndex);
    }
    return f;
}

namespace {

// The merged rectangle of (linie, col) over a table of merge ids read through `id`.
template <typename Id> TKvoZona Zona(int linie, int col, int nrLinii, int nrColoane, Id id) {
    TKvoZona z{col, linie, col, linie};
    const std::string propriu = id(linie, col);
    if (propriu.empty()) {
        return z;
    }
    while (z.Coloana1 > 0 && id(linie, z.Coloana1 - 1) == propriu) {
        --z.Coloana1;
    }
    while (z.Coloana2 + 1 < nrColoane && id(linie, z.Coloana2 + 1) == propriu) {
        ++z.Coloana2;
    }
    while (z.Linie1 > 0 && id(z.Linie1 - 1, col) == propriu) {
        --z.Linie1;
    }
    while (z.Linie2 + 1 < nrLinii && id(z.Linie2 + 1, col) == propriu) {
        ++z.Linie2;
    }
    return z;
}

} // namespace

TKvoZona TKvoVirtualGrid::ZonaUnita(int linie, int col) const {
    Linie(linie);
    Coloana(col);
    return Zona(linie, col, NrLinii(), NrColoane(), [this](int l, int c) { return MergeID(l, c); });
}

std::vector<TKvoZona> TKvoVirtualGrid::ZoneUnite() const {
    std::vector<TKvoZona> zone;
    if (!OnGetMergeID) {
        return zone;
    }
    const int nl = NrLinii();
    const int nc = NrColoane();
    const auto index = [nc](int l, int c) {
        return static_cast<std::size_t>(l * nc + c);
    };
    std::vector<std::string> ids(static_cast<std::size_t>(nl * nc));
    for (int l = 0; l < nl; ++l) {
        for (int c = 0; c < nc; ++c) {
            ids[index(l, c)] = MergeID(l, c);
        }
    }
    std::vector<bool> acoperit(ids.size(), false);
    for (int l = 0; l < nl; ++l) {
        for (int c = 0; c < nc; ++c) {
            if (acoperit[index(l, c)] || ids[index(l, c)].empty()) {
                continue;
            }
            const TKvoZona z = Zona(l, c, nl, nc, [&](int ll, int cc) -> const std::string& {
                return ids[index(ll, cc)];
            });
            if (z.Linie1 == z.Linie2 && z.Coloana1 == z.Coloana2) {
                continue;
            }
            // A shape that is not a rectangle: a part already taken by another rectangle
            // leaves this cell on its own.
            bool liber = true;
            for (int ll = z.Linie1; ll <= z.Linie2 && liber; ++ll) {
                for (int cc = z.Coloana1; cc <= z.Coloana2 && liber; ++cc) {
                    liber = !acoperit[index(ll, cc)];
                }
            }
            if (!liber) {
                continue;
            }
            for (int ll = z.Linie1; ll <= z.Linie2; ++ll) {
                for (int cc = z.Coloana1; cc <= z.Coloana2; ++cc) {
                    acoperit[index(ll, cc)] = true;
                }
            }
            zone.push_back(z);
        }
    }
    return zone;
}

std::vector<TKvoGrupAntet> TKvoVirtualGrid::GrupuriUmbrela(int nivel) const {
    std::vector<TKvoGrupAntet> grupuri;
    const auto text = [&](int c) -> const std::string& {
        return nivel == 1 ? Coloane[static_cast<std::size_t>(c)].Umbrela1
                          : Coloane[static_cast<std::size_t>(c)].Umbrela2;
    };
    const auto acelasiGrup = [&](int a, int b) {
        return text(a) == text(b) &&
               (nivel == 1 || Coloane[static_cast<std::size_t>(a)].Umbrela1 ==
                                  Coloane[static_cast<std::size_t>(b)].Umbrela1);
    };
    for (int c = 0; c < NrColoane(); ++c) {
        if (text(c).empty()) {
            continue;
        }
        if (!grupuri.empty() && grupuri.back().Coloana2 == c - 1 && acelasiGrup(c - 1, c)) {
            grupuri.back().Coloana2 = c;
        } else {
            grupuri.push_back({c, c, TextUmbrela(text(c))});
        }
    }
    return grupuri;
}

void TKvoVirtualGrid::InfoPaginaNoua(int linie, bool& paginaNoua, bool& tiparesteHeader) const {
    TKvoVirtualGridLine& l = Linie(linie);
    paginaNoua = l.StartNewPage;
    tiparesteHeader = l.PrintHeaderAgain;
    if (OnInfoPaginaNoua) {
        OnInfoPaginaNoua(l, paginaNoua, tiparesteHeader);
    }
}

void TKvoVirtualGrid::BeginUpdate() {
    ++FActualizari;
}

void TKvoVirtualGrid::EndUpdate() {
    if (FActualizari == 0) {
        throw Eroare("EndUpdate fara BeginUpdate");
    }
    if (--FActualizari == 0 && OnReconstruire) {
        OnReconstruire();
    }
}

bool TKvoVirtualGrid::EnterPoateEdita(TKvoCelula celula) const {
    return celula.Rand >= 1 && celula.Rand <= NrLinii() &&
           celula.Coloana >= NrColoaneFixeEfectiv() && celula.Coloana < NrColoane();
}

std::optional<TKvoEditare> TKvoVirtualGrid::IncepeEditarea(int linie, int col,
                                                           std::optional<char32_t> tasta) {
    TKvoVirtualGridLine& l = Linie(linie);
    const TKvoVirtualGridColumn& c = Coloana(col);
    const TKvoValoareDate v = GetValoare(linie, col);
    if (!v.AreValoare()) {
        return std::nullopt;
    }
    bool poate = true;
    if (OnPotEdita) {
        OnPotEdita(l, col, poate);
    }
    if (!poate) {
        return std::nullopt;
    }
    if (c.OnApeleazaEditor) {
        bool standard = true;
        c.OnApeleazaEditor(l, col, standard);
        if (!standard) {
            return std::nullopt;
        }
    }
    TKvoEditare e;
    e.Valoare = v.ConvertitLa(TipColoana(linie, col));
    const TD tip = e.Valoare.Tip();
    const bool cifra = tasta && *tasta >= U'0' && *tasta <= U'9';
    if (TipSuma(tip) || TipIntreg(tip)) {
        e.Editor = TKvoTipEditor::teNumar;
        e.Zecimale = ZecimaleCamp(tip);
        if (cifra) {
            const std::int64_t n = static_cast<std::int64_t>(*tasta - U'0');
            e.Valoare = *CitesteCampNumeric(std::to_string(n), tip, ",", ".");
            e.Inlocuit = true;
        } else if (tasta && *tasta == U'-') {
            e.Valoare = *CitesteCampNumeric("0", tip, ",", ".");
            e.Inlocuit = true;
            e.Negativ = true;
        }
    } else if (TipData(tip)) {
        e.Editor = TKvoTipEditor::teData;
    } else {
        e.Editor = TKvoTipEditor::teText;
        if (tasta && *tasta >= U' ') {
            e.Valoare = TKvoValoareDate::Text(CodepointLaUtf8(*tasta));
            e.Inlocuit = true;
        }
        if (OnGetVarianteText) {
            OnGetVarianteText(l, col, e.Variante, e.MesajNegasit);
        }
        e.ArataVariante = !e.Variante.empty() || !e.MesajNegasit.empty();
    }
    return e;
}

bool TKvoVirtualGrid::CelulaEditabila(int linie, int col) const {
    if (linie < 0 || linie >= NrLinii() || col < 0 || col >= NrColoane()) {
        return false;
    }
    try {
        bool editabila = GetValoare(linie, col).AreValoare();
        if (editabila && OnCelulaEditabila) {
            OnCelulaEditabila(Linie(linie), col, editabila);
        }
        return editabila;
    } catch (const std::exception&) {
        return false;
    }
}

std::optional<TKvoCelula> TKvoVirtualGrid::UrmatoareaEditabila(int linie, int col,
                                                               TDirectie directie) const {
    if (directie == TDirectie::Jos) {
        for (int l = linie + 1; l < NrLinii(); ++l) {
            if (CelulaEditabila(l, col)) {
                return TKvoCelula{col, l + 1};
            }
        }
        return std::nullopt;
    }
    const int pas = directie == TDirectie::Inainte ? 1 : -1;
    const int nc = NrColoane();
    for (int i = linie * nc + col + pas; i >= 0 && i < NrLinii() * nc; i += pas) {
        if (CelulaEditabila(i / nc, i % nc)) {
            return TKvoCelula{i % nc, i / nc + 1};
        }
    }
    return std::nullopt;
}

void TKvoVirtualGrid::ConfirmaEditarea(int linie, int col, const TKvoValoareDate& valoare) {
    TKvoVirtualGridLine& l = Linie(linie);
    Coloana(col);
    if (OnSetCellValue) {
        OnSetCellValue(l, col, valoare);
    }
}

void TKvoVirtualGrid::PrintGrid(bool autoPrint) {
    // A copy: the printer may replace the grid's own while it runs.
    const TImprimantaGrila imprimanta = Imprimanta;
    if (imprimanta) {
        imprimanta(*this, autoPrint);
    }
}

TKvoActualizare::TKvoActualizare(TKvoVirtualGrid& grila)
    : G(grila), FExceptii(std::uncaught_exceptions()) {
    G.BeginUpdate();
}

TKvoActualizare::~TKvoActualizare() noexcept(false) {
    if (std::uncaught_exceptions() > FExceptii) {
        try {
            G.EndUpdate();
        } catch (...) { // the error already leaving the scope is the one reported
        }
        return;
    }
    G.EndUpdate();
}

} // namespace dds
