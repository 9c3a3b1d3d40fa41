/*
 * Turns the text of an index expression into a tree of nodes and then computes, for a record's raw
 * bytes, the key that the expression gives. The text is split into symbols, a recursive descent
 * parser checks them against the table's fields and builds the tree, and evaluation walks the
 * tree, appending bytes to one output string. Compilation comes first and fixes the key's length
 * and whether it is numeric; after that the tree is only read. Numbers and dates are encoded so
 * that plain byte comparison follows their value. Whatever the grammar does not cover is refused
 * with an exception.
 */
#include "lot/ExpresieCheie.h"

#include "baza/Eroare.h"
#include "baza/Text.h"
#include "engine/CodPagina1250.h"

#include <bit>
#include <charconv>
#include <chrono>
#include <cstdint>

namespace dds {

namespace {

// Inclusive and counted in bytes: a key of 240 bytes is accepted, one of 241 is refused.
constexpr std::size_t kLungimeMaximaCheie = 240;

enum class Atom { Nume, Numar, Paranteza, ParantezaInchisa, Virgula, Plus, Sfarsit };

// Text holds a name in upper case, a number's digits or the sign itself; it is empty for Sfarsit.
struct Simbol {
    Atom Fel;
    std::string Text;
};

// Callers rely on this not returning: Imparte, for one, would loop forever on an unknown
// character, because that branch does not advance its position.
[[noreturn]] void Nesuportata(std::string_view expresie) {
    throw Eroare(Formateaza("Expresia de index \"%s\" nu este suportata", expresie));
}

// Names are upper-cased here, so the parser can compare function names directly. There is no sign,
// decimal point or quote among the symbols, so an expression containing one is refused. The
// closing Sfarsit is added even for an empty text, which lets the parser look at the current
// symbol without a bounds check.
std::vector<Simbol> Imparte(std::string_view text) {
    std::vector<Simbol> r;
    std::size_t i = 0;
    auto litera = [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
    };
    auto cifra = [](char c) {
        return c >= '0' && c <= '9';
    };
    while (i < text.size()) {
        const char c = text[i];
        if (c == ' ' || c == '\t') {
            ++i;
        } else if (litera(c)) {
            const std::size_t start = i;
            while (i < text.size() && (litera(text[i]) || cifra(text[i]))) {
                ++i;
            }
            r.push_back({Atom::Nume, UpperAscii(text.substr(start, i - start))});
        } else if (cifra(c)) {
            const std::size_t start = i;
            while (i < text.size() && cifra(text[i])) {
                ++i;
            }
            r.push_back({Atom::Numar, std::string(text.substr(start, i - start))});
        } else if (c == '(' || c == ')' || c == ',' || c == '+') {
            r.push_back({c == '('   ? Atom::Paranteza
                         : c == ')' ? Atom::ParantezaInchisa
                         : c == ',' ? Atom::Virgula
                                    : Atom::Plus,
                         std::string(1, c)});
            ++i;
        } else {
            Nesuportata(text);
        }
    }
    r.push_back({Atom::Sfarsit, ""});
    return r;
}

// A number as decimal text: "-", digits, "." and digits; an empty or blank field is 0.
std::string TextZecimalCamp(const TCampDbf& camp, std::string_view inregistrare) {
    const TValoareDbf v = CitesteValoareCamp(camp, inregistrare);
    switch (v.TipValoare()) {
    case TValoareDbf::Tip::Suma:
        return TextZecimal4(v.Suma());
    case TValoareDbf::Tip::Intreg:
        return std::to_string(v.Intreg());
    case TValoareDbf::Tip::Real: {
        // The fixed form without a precision gives the shortest digits that read back as the same
        // double, and these are what STR rounds: 2.675 becomes "2.675" and then "2.68", although
        // the stored double lies slightly below 2.675. The buffer has room for the longest such
        // text of a finite double, which stays under 330 characters.
        char buf[400];
        const auto rez = std::to_chars(buf, buf + sizeof buf, v.Real(), std::chars_format::fixed);
        if (rez.ec != std::errc()) {
            return "0";
        }
        return std::string(buf, rez.ptr);
    }
    default:
        return "0";
    }
}

// Rounds a decimal text to `zec` decimals, half away from zero.
std::string RotunjesteZecimal(std::string_view text, int zec) {
    // The work is done on digits, not on a double, so no binary error enters. "9.96" to one
    // decimal: the dropped 6 asks for rounding up, "99" carries over to "100", and the last digit
    // goes after the point, giving "10.0".
    bool negativ = false;
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        negativ = text[i] == '-';
        ++i;
    }
    const std::size_t punct = text.find('.', i);
    std::string intreg(text.substr(i, punct == std::string_view::npos ? text.npos : punct - i));
    std::string frac(punct == std::string_view::npos ? std::string_view() : text.substr(punct + 1));
    const auto n = static_cast<std::size_t>(zec);
    bool urca = false;
    if (frac.size() > n) {
        urca = frac[n] >= '5';
        frac.resize(n);
    } else {
        frac.append(n - frac.size(), '0');
    }
    std::string cifre = intreg + frac;
    if (cifre.empty()) {
        cifre = "0";
    }
    if (urca) {
        std::size_t k = cifre.size();
        while (k > 0) {
            --k;
            if (cifre[k] == '9') {
                cifre[k] = '0';
            } else {
                ++cifre[k];
                break;
            }
            if (k == 0) {
                cifre.insert(cifre.begin(), '1');
                break;
            }
        }
    }
    // Taken after the carry, so a digit gained in front counts as part of the whole number. The
    // subtraction cannot go below zero, since the fraction was cut or padded to exactly n digits.
    std::size_t lungIntreg = cifre.size() - n;
    std::size_t zerouri = 0;
    // Leading zeros are dropped, but one whole digit is kept: "007" gives "7" and "0.5" keeps its
    // "0".
    while (zerouri + 1 < lungIntreg && cifre[zerouri] == '0') {
        ++zerouri;
    }
    // A text without whole digits, such as ".5", gets a "0" before the point.
    if (lungIntreg == 0) {
        cifre.insert(0, "0");
        lungIntreg = 1;
    }
    cifre.erase(0, zerouri);
    lungIntreg -= zerouri;
    // The minus sign is dropped when nothing but zeros is left: "-0.004" to two decimals gives
    // "0.00".
    bool zero = true;
    for (const char c : cifre) {
        zero = zero && c == '0';
    }
    std::string r = (negativ && !zero) ? "-" : "";
    r += cifre.substr(0, lungIntreg);
    if (n > 0) {
        r += "." + cifre.substr(lungIntreg);
    }
    return r;
}

// STR(value, length, decimals): right-aligned; fewer decimals when the number does not fit with
// all of them, asterisks when even its whole part does not fit.
std::string FunctiaStr(std::string_view zecimal, int lungime, int zecimale) {
    // Each attempt rounds the original text again, not the previous result, so errors do not add
    // up. For 1234.567 in length 5 with 2 decimals, "1234.57" and "1234.6" are too long and "
    // 1235" is returned. The result has exactly `lungime` characters in every case, as the key's
    // fixed length requires.
    const auto lung = static_cast<std::size_t>(lungime);
    for (int z = zecimale; z >= 0; --z) {
        const std::string t = RotunjesteZecimal(zecimal, z);
        if (t.size() <= lung) {
            return std::string(lung - t.size(), ' ') + t;
        }
    }
    return std::string(lung, '*');
}

// For example, 1 January 2000 is 10957 days after 1 January 1970 and gives 2451545.
std::int64_t ZiIuliana(const TDataDbf& d) {
    using namespace std::chrono;
    const sys_days zi{year{d.An} / month{static_cast<unsigned>(d.Luna)} /
                      day{static_cast<unsigned>(d.Zi)}};
    return zi.time_since_epoch().count() + 2440588; // 1 January 1970 is Julian day 2440588
}

} // namespace

// Tip decides which members count: Camp reads the field, Str the field with its length and
// decimals, while Majuscule and Concatenare use only Copii. The field description is copied into
// the node, so the tree does not depend on the list it was compiled from.
struct TExpresieCheie::Nod {
    enum class Fel { Camp, Majuscule, Str, Concatenare };
    Fel Tip = Fel::Camp;
    TCampDbf Camp;
    // The defaults serve STR with the field alone: ten characters, no decimals.
    int LungimeStr = 10;
    int ZecimaleStr = 0;
    std::vector<std::shared_ptr<const Nod>> Copii;
    // Bytes this node adds to the key; Evalueaza must append exactly this many.
    std::size_t Lungime = 0;
    // False only for a bare number or date field, whose key is binary and cannot be joined or
    // upper-cased.
    bool Caracter = true;
};

namespace {

using PNod = std::shared_ptr<TExpresieCheie::Nod>;

// Holds a view of the text and a reference to the field list, so both must outlive it. The
// position moves only past a symbol already known not to be Sfarsit, which keeps Curent() within
// the list.
class Compilator {
public:
    Compilator(std::string_view text, const std::vector<TCampDbf>& campuri)
        : FText(text), FCampuri(campuri), FSimboluri(Imparte(text)) {}

    PNod Compileaza() {
        PNod r = Expresie();
        // Symbols left over after a complete expression are an error, as in "NUME)".
        if (Curent().Fel != Atom::Sfarsit) {
            Nesuportata(FText);
        }
        return r;
    }

private:
    const Simbol& Curent() const { return FSimboluri[FPoz]; }
    void Asteapta(Atom fel) {
        if (Curent().Fel != fel) {
            Nesuportata(FText);
        }
        ++FPoz;
    }

    // A single operand is passed through unchanged, so a number or date field may be the whole
    // key. As soon as a "+" follows, each operand must be of character kind, and a number has to
    // go through STR.
    PNod Expresie() {
        PNod primul = Primar();
        if (Curent().Fel != Atom::Plus) {
            return primul;
        }
        auto n = std::make_shared<TExpresieCheie::Nod>();
        n->Tip = TExpresieCheie::Nod::Fel::Concatenare;
        n->Copii.push_back(DoarCaracter(primul));
        while (Curent().Fel == Atom::Plus) {
            ++FPoz;
            n->Copii.push_back(DoarCaracter(Primar()));
        }
        for (const auto& c : n->Copii) {
            n->Lungime += c->Lungime;
        }
        return n;
    }

    PNod DoarCaracter(PNod n) {
        if (!n->Caracter) {
            Nesuportata(FText);
        }
        return n;
    }

    int NumarIntreg() {
        // At most three digits are taken, so the value stays within 0 to 999 and std::stoi cannot
        // overflow.
        if (Curent().Fel != Atom::Numar || Curent().Text.size() > 3) {
            Nesuportata(FText);
        }
        const int v = std::stoi(Curent().Text);
        ++FPoz;
        return v;
    }

    // The first field whose name matches, ignoring case, is used. Fields with bit 0x01 set in
    // Indicatori are passed over as if the table did not have them.
    const TCampDbf& Camp(const std::string& nume) {
        for (const auto& c : FCampuri) {
            if (EgaleFaraCaz(c.Nume, nume) && (c.Indicatori & 0x01) == 0) {
                // A null value has its own key form, which this library does not write.
                if (c.BitNul >= 0) {
                    Nesuportata(FText);
                }
                return c;
            }
        }
        throw Eroare(
            Formateaza("Campul %s din expresia de index \"%s\" nu exista in tabel", nume, FText));
    }

    PNod Primar() {
        const Simbol s = Curent();
        if (s.Fel == Atom::Paranteza) {
            ++FPoz;
            PNod n = Expresie();
            Asteapta(Atom::ParantezaInchisa);
            return n;
        }
        if (s.Fel != Atom::Nume) {
            Nesuportata(FText);
        }
        ++FPoz;
        // Only a following "(" makes a name a function, so a field that is itself called UPPER or
        // STR can still be used bare.
        if (Curent().Fel != Atom::Paranteza) {
            const TCampDbf& c = Camp(s.Text);
            auto n = std::make_shared<TExpresieCheie::Nod>();
            n->Tip = TExpresieCheie::Nod::Fel::Camp;
            n->Camp = c;
            if (c.Tip == 'C') {
                n->Lungime = c.Lungime;
                n->Caracter = true;
            } else if (c.Tip == 'N' || c.Tip == 'F' || c.Tip == 'B' || c.Tip == 'D') {
                n->Lungime = 8;
                n->Caracter = false;
            } else if (c.Tip == 'I') {
                n->Lungime = 4;
                n->Caracter = false;
            } else {
                Nesuportata(FText);
            }
            return n;
        }
        ++FPoz;
        auto n = std::make_shared<TExpresieCheie::Nod>();
        if (s.Text == "UPPER") {
            n->Tip = TExpresieCheie::Nod::Fel::Majuscule;
            // The argument may be a whole concatenation. Its length is taken over as it is, which
            // relies on the upper-casing keeping the number of bytes.
            n->Copii.push_back(DoarCaracter(Expresie()));
            n->Lungime = n->Copii[0]->Lungime;
        } else if (s.Text == "STR") {
            n->Tip = TExpresieCheie::Nod::Fel::Str;
            // The first argument has to be a field name itself; a nested expression or a constant
            // is refused.
            if (Curent().Fel != Atom::Nume) {
                Nesuportata(FText);
            }
            n->Camp = Camp(Curent().Text);
            ++FPoz;
            const char t = n->Camp.Tip;
            if (t != 'N' && t != 'F' && t != 'I' && t != 'Y' && t != 'B') {
                Nesuportata(FText);
            }
            if (Curent().Fel == Atom::Virgula) {
                ++FPoz;
                n->LungimeStr = NumarIntreg();
                if (Curent().Fel == Atom::Virgula) {
                    ++FPoz;
                    n->ZecimaleStr = NumarIntreg();
                }
            }
            // The decimals must be fewer than the length: STR(VAL,5,5) is refused, STR(VAL,5,4)
            // accepted.
            if (n->LungimeStr < 1 || n->ZecimaleStr < 0 || n->ZecimaleStr >= n->LungimeStr) {
                Nesuportata(FText);
            }
            n->Lungime = static_cast<std::size_t>(n->LungimeStr);
        } else {
            Nesuportata(FText);
        }
        Asteapta(Atom::ParantezaInchisa);
        return n;
    }

    std::string_view FText;
    const std::vector<TCampDbf>& FCampuri;
    std::vector<Simbol> FSimboluri;
    std::size_t FPoz = 0;
};

void Evalueaza(const TExpresieCheie::Nod& n, std::string_view inreg, std::string& iesire) {
    using Fel = TExpresieCheie::Nod::Fel;
    switch (n.Tip) {
    case Fel::Camp:
        if (n.Caracter) {
            // The field's bytes are copied untrimmed, so the parts of a concatenated key stay at
            // fixed positions.
            iesire.append(inreg.substr(n.Camp.Deplasament, n.Camp.Lungime));
        } else if (n.Camp.Tip == 'I') {
            const auto v = static_cast<std::uint32_t>(CitesteValoareCamp(n.Camp, inreg).Intreg());
            // Flipping the sign bit and writing the highest byte first makes byte order follow
            // signed order: -1 gives 7F FF FF FF, 0 gives 80 00 00 00 and 1 gives 80 00 00 01.
            const std::uint32_t u = v ^ 0x80000000u;
            for (int i = 3; i >= 0; --i) {
                iesire.push_back(static_cast<char>((u >> (8 * i)) & 0xFF));
            }
        } else if (n.Camp.Tip == 'D') {
            const TValoareDbf v = CitesteValoareCamp(n.Camp, inreg);
            // A null date takes the key of 0.
            iesire += CheieNumerica(v.EsteNul() ? 0.0 : static_cast<double>(ZiIuliana(v.Data())));
        } else {
            const TValoareDbf v = CitesteValoareCamp(n.Camp, inreg);
            double d = 0;
            if (v.TipValoare() == TValoareDbf::Tip::Real) {
                d = v.Real();
            } else {
                // The amount's exact decimal text read as the nearest double, as the field
                // itself would be read.
                const std::string t = TextZecimal4(v.Suma());
                std::from_chars(t.data(), t.data() + t.size(), d);
            }
            iesire += CheieNumerica(d);
        }
        break;
    case Fel::Majuscule: {
        // Evaluated into its own string so that the bytes already in the output from earlier
        // operands are not upper-cased too.
        std::string interior;
        Evalueaza(*n.Copii[0], inreg, interior);
        iesire += MajusculeCp1250(interior);
        break;
    }
    case Fel::Str:
        iesire += FunctiaStr(TextZecimalCamp(n.Camp, inreg), n.LungimeStr, n.ZecimaleStr);
        break;
    case Fel::Concatenare:
        for (const auto& c : n.Copii) {
            Evalueaza(*c, inreg, iesire);
        }
        break;
    }
}

} // namespace

std::string CheieNumerica(double v) {
    if (v == 0) {
        v = 0; // -0 and +0 give the same key
    }
    std::uint64_t u = std::bit_cast<std::uint64_t>(v);
    // Positive numbers get their sign bit set, which puts them above the negative ones; negative
    // numbers have all bits inverted, so a larger magnitude sorts lower. With the highest byte
    // first, 1.0 (3FF0...) begins with BF F0 and -1.0 (BFF0...) with 40 0F.
    u = (u >> 63) != 0 ? ~u : (u | (std::uint64_t{1} << 63));
    std::string r(8, '\0');
    for (int i = 0; i < 8; ++i) {
        r[static_cast<std::size_t>(i)] = static_cast<char>((u >> (8 * (7 - i))) & 0xFF);
    }
    return r;
}

TExpresieCheie TExpresieCheie::Compileaza(std::string_view text,
                                          const std::vector<TCampDbf>& campuri) {
    Compilator c(text, campuri);
    TExpresieCheie r;
    r.FText = std::string(text);
    PNod radacina = c.Compileaza();
    r.FNumerica = !radacina->Caracter;
    r.FLungime = radacina->Lungime;
    // Checked once here, since the length depends on the fields and not on a record's content.
    if (r.FLungime == 0 || r.FLungime > kLungimeMaximaCheie) {
        throw Eroare(Formateaza("Cheia expresiei de index \"%s\" are %d octeti; limita este %d",
                                text, static_cast<int>(r.FLungime),
                                static_cast<int>(kLungimeMaximaCheie)));
    }
    r.FRadacina = std::move(radacina);
    return r;
}

// The record must have the field layout the expression was compiled for, because fields are read
// at their stored offsets. The tree is not changed, so one compiled expression serves any number
// of records.
std::string TExpresieCheie::Evalueaza(std::string_view inregistrare) const {
    std::string r;
    r.reserve(FLungime);
    dds::Evalueaza(*FRadacina, inregistrare, r);
    return r;
}

} // namespace dds
