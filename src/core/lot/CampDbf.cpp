#include "lot/CampDbf.h"

#include "baza/Eroare.h"
#include "baza/Text.h"
#include "engine/CodPagina1250.h"

#include <bit>
#include <charconv>
#include <cstring>
#include <limits>

namespace dds {

namespace {

// The step through unsigned char stops a byte such as 0xFF from being sign-extended over the
// higher bytes already gathered. `n` may be at most 8, since a shift by 64 bits is undefined.
std::uint64_t CitesteLE(std::string_view b, std::size_t n) {
    std::uint64_t v = 0;
    for (std::size_t i = 0; i < n; ++i) {
        v |= static_cast<std::uint64_t>(static_cast<unsigned char>(b[i])) << (8 * i);
    }
    return v;
}

void ScrieLE(char* p, std::uint64_t v, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) {
        p[i] = static_cast<char>((v >> (8 * i)) & 0xFF);
    }
}

// A record shorter than the field's end gives a shorter view, and one that ends before the field
// starts makes substr throw std::out_of_range. Readers of fixed-width types therefore check the
// size before they use the bytes.
std::string_view Octeti(const TCampDbf& camp, std::string_view inregistrare) {
    return inregistrare.substr(camp.Deplasament, camp.Lungime);
}

std::string TipText(char tip) {
    return std::string(1, tip);
}

[[noreturn]] void TipNepotrivit(const TCampDbf& camp) {
    throw Eroare(Formateaza("Valoarea nu poate fi scrisa in campul %s de tipul %s", camp.Nume,
                            TipText(camp.Tip)));
}

[[noreturn]] void NuIncape(const TCampDbf& camp, const std::string& valoare) {
    throw Eroare(Formateaza("Valoarea %s nu incape in campul %s (%s, latime %d, %d zecimale)",
                            valoare, camp.Nume, TipText(camp.Tip), static_cast<int>(camp.Lungime),
                            static_cast<int>(camp.Zecimale)));
}

Int128 Putere10(int n) {
    Int128 p = 1;
    for (int i = 0; i < n; ++i) {
        p *= 10;
    }
    return p;
}

std::string Int128Text(Int128 v) {
    if (v == 0) {
        return "0";
    }
    std::string r;
    while (v > 0) {
        r.insert(r.begin(), static_cast<char>('0' + static_cast<std::int64_t>(v % 10)));
        v /= 10;
    }
    return r;
}

TValoareDbf CitesteNumeric(const TCampDbf& camp, std::string_view octeti) {
    std::string text = Trim(octeti);
    if (text.empty()) {
        return TValoareDbf::DinSuma(Currency{});
    }
    if (camp.Zecimale > 4) {
        double v = 0;
        const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
        if (ec != std::errc() || ptr != text.data() + text.size()) {
            throw Eroare(
                Formateaza("Valoarea \"%s\" a campului %s nu este un numar", text, camp.Nume));
        }
        return TValoareDbf::DinReal(v);
    }
    // Some writers leave out the zero before the point (".50", "-.50").
    if (text[0] == '.') {
        text.insert(0, "0");
    } else if (text.size() > 1 && (text[0] == '-' || text[0] == '+') && text[1] == '.') {
        text.insert(1, "0");
    }
    const auto v = CitesteZecimal(text);
    if (!v) {
        throw Eroare(
            Formateaza("Valoarea \"%s\" a campului %s nu este un numar", Trim(octeti), camp.Nume));
    }
    return TValoareDbf::DinSuma(*v);
}

// Accepts amounts and integers, both as a scaled amount, and refuses the other kinds, Real
// included. TipNepotrivit does not return, so no value is needed after it.
Currency SumaDeScris(const TCampDbf& camp, const TValoareDbf& v) {
    if (v.TipValoare() == TValoareDbf::Tip::Suma || v.TipValoare() == TValoareDbf::Tip::Intreg) {
        return v.Suma();
    }
    TipNepotrivit(camp);
}

} // namespace

bool TipCampSuportat(char tip) {
    switch (tip) {
    case 'C':
    case 'N':
    case 'F':
    case 'I':
    case 'Y':
    case 'B':
    case 'L':
    case 'D':
        return true;
    default:
        return false;
    }
}

bool DimensiuneNumericaPosibila(char tip, std::uint32_t lungime, std::uint8_t zecimale) {
    if (tip != 'N' && tip != 'F') {
        return true;
    }
    // With 2 decimals the width must be at least 4, as in "0.50"; width 3 with 2 decimals is
    // refused.
    return lungime >= 1 && lungime <= 20 && (zecimale == 0 || zecimale + 2u <= lungime);
}

std::string TextNumeric(Currency v, int zecimale) {
    Int128 a = v.Brut();
    const bool negativ = a < 0;
    if (negativ) {
        a = -a;
    }
    // Scaled to the wanted decimals, rounded half away from zero.
    if (zecimale < 4) {
        const Int128 q = Putere10(4 - zecimale);
        a = (a + q / 2) / q;
    } else {
        a *= Putere10(zecimale - 4);
    }
    std::string cifre = Int128Text(a);
    if (zecimale > 0) {
        if (cifre.size() <= static_cast<std::size_t>(zecimale)) {
            cifre.insert(0, static_cast<std::size_t>(zecimale) + 1 - cifre.size(), '0');
        }
        cifre.insert(cifre.size() - static_cast<std::size_t>(zecimale), ".");
    }
    return (negativ && a != 0 ? "-" : "") + cifre;
}

TValoareDbf CitesteValoareCamp(const TCampDbf& camp, std::string_view inregistrare) {
    const std::string_view b = Octeti(camp, inregistrare);
    switch (camp.Tip) {
    case 'C': {
        std::size_t n = b.size();
        while (n > 0 && (b[n - 1] == ' ' || b[n - 1] == '\0')) {
            --n;
        }
        return TValoareDbf::DinText(Cp1250LaUtf8(b.substr(0, n)));
    }
    case 'N':
    case 'F':
        return CitesteNumeric(camp, b);
    case 'I':
        if (b.size() != 4) {
            break;
        }
        return TValoareDbf::DinIntreg(
            static_cast<std::int32_t>(static_cast<std::uint32_t>(CitesteLE(b, 4))));
    case 'Y':
        if (b.size() != 8) {
            break;
        }
        return TValoareDbf::DinSuma(Currency::DinBrut(static_cast<std::int64_t>(CitesteLE(b, 8))));
    case 'B':
        if (b.size() != 8) {
            break;
        }
        return TValoareDbf::DinReal(std::bit_cast<double>(CitesteLE(b, 8)));
    case 'L': {
        const char c = b.empty() ? ' ' : b[0];
        if (c == 'T' || c == 't' || c == 'Y' || c == 'y') {
            return TValoareDbf::DinLogic(true);
        }
        if (c == 'F' || c == 'f' || c == 'N' || c == 'n') {
            return TValoareDbf::DinLogic(false);
        }
        return TValoareDbf();
    }
    case 'D': {
        if (Trim(b).empty()) {
            return TValoareDbf();
        }
        TDataDbf d;
        bool bun = b.size() == 8;
        for (std::size_t i = 0; bun && i < 8; ++i) {
            bun = b[i] >= '0' && b[i] <= '9';
        }
        if (bun) {
            auto nr = [&](std::size_t de, std::size_t n) {
                int r = 0;
                for (std::size_t i = de; i < de + n; ++i) {
                    r = r * 10 + (b[i] - '0');
                }
                return r;
            };
            d = {nr(0, 4), nr(4, 2), nr(6, 2)};
            bun = DataValida(d);
        }
        if (!bun) {
            throw Eroare(Formateaza("Valoarea \"%s\" a campului %s nu este o data", std::string(b),
                                    camp.Nume));
        }
        return TValoareDbf::DinData(d);
    }
    default:
        break;
    }
    throw Eroare(
        Formateaza("Campul %s are tipul %s, care nu este suportat", camp.Nume, TipText(camp.Tip)));
}

std::string CampGol(const TCampDbf& camp) {
    switch (camp.Tip) {
    case 'C':
    case 'N':
    case 'F':
    case 'L':
    case 'D':
        return std::string(camp.Lungime, ' ');
    default:
        return std::string(camp.Lungime, '\0');
    }
}

void ScrieValoareCamp(const TCampDbf& camp, std::string& inregistrare, const TValoareDbf& v) {
    if (!TipCampSuportat(camp.Tip)) {
        throw Eroare(Formateaza("Campul %s are tipul %s, care nu este suportat", camp.Nume,
                                TipText(camp.Tip)));
    }
    std::string octeti;
    if (v.EsteNul()) {
        octeti = CampGol(camp);
    } else {
        switch (camp.Tip) {
        case 'C': {
            if (v.TipValoare() != TValoareDbf::Tip::Text) {
                TipNepotrivit(camp);
            }
            octeti = Utf8LaCp1250(v.Text());
            if (octeti.size() > camp.Lungime) {
                throw Eroare(Formateaza("Textul \"%s\" nu incape in campul %s (%d caractere)",
                                        v.Text(), camp.Nume, static_cast<int>(camp.Lungime)));
            }
            octeti.append(camp.Lungime - octeti.size(), ' ');
            break;
        }
        case 'N':
        case 'F': {
            const std::string text = TextNumeric(SumaDeScris(camp, v), camp.Zecimale);
            if (text.size() > camp.Lungime) {
                NuIncape(camp, TextZecimal4(v.Suma()));
            }
            octeti = std::string(camp.Lungime - text.size(), ' ') + text;
            break;
        }
        case 'I': {
            const Currency suma = SumaDeScris(camp, v);
            const std::int64_t s = suma.Brut();
            if (s % kUnitateCurrency != 0 ||
                s / kUnitateCurrency < std::numeric_limits<std::int32_t>::min() ||
                s / kUnitateCurrency > std::numeric_limits<std::int32_t>::max()) {
                NuIncape(camp, TextZecimal4(suma));
            }
            octeti.assign(4, '\0');
            ScrieLE(octeti.data(),
                    static_cast<std::uint32_t>(static_cast<std::int32_t>(s / kUnitateCurrency)), 4);
            break;
        }
        case 'Y':
            octeti.assign(8, '\0');
            ScrieLE(octeti.data(), static_cast<std::uint64_t>(SumaDeScris(camp, v).Brut()), 8);
            break;
        case 'B': {
            double d = 0;
            if (v.TipValoare() == TValoareDbf::Tip::Real) {
                d = v.Real();
            } else if (v.TipValoare() == TValoareDbf::Tip::Intreg) {
                d = static_cast<double>(v.Intreg());
            } else if (v.TipValoare() == TValoareDbf::Tip::Suma) {
                d = static_cast<double>(v.Suma().Brut()) / static_cast<double>(kUnitateCurrency);
            } else {
                TipNepotrivit(camp);
            }
            octeti.assign(8, '\0');
            ScrieLE(octeti.data(), std::bit_cast<std::uint64_t>(d), 8);
            break;
        }
        case 'L':
            if (v.TipValoare() != TValoareDbf::Tip::Logic) {
                TipNepotrivit(camp);
            }
            octeti.assign(1, v.Logic() ? 'T' : 'F');
            break;
        case 'D': {
            if (v.TipValoare() != TValoareDbf::Tip::Data) {
                TipNepotrivit(camp);
            }
            const TDataDbf d = v.Data();
            if (!DataValida(d)) {
                throw Eroare(Formateaza("Data %d-%d-%d nu este valida", d.An, d.Luna, d.Zi));
            }
            char text[9];
            const auto cifre = [&text](int de, int n, int val) {
                for (int i = n - 1; i >= 0; --i) {
                    text[de + i] = static_cast<char>('0' + val % 10);
                    val /= 10;
                }
            };
            cifre(0, 4, d.An);
            cifre(4, 2, d.Luna);
            cifre(6, 2, d.Zi);
            octeti.assign(text, 8);
            break;
        }
        default:
            TipNepotrivit(camp);
        }
    }
    if (octeti.size() != camp.Lungime) {
        NuIncape(camp, "");
    }
    inregistrare.replace(camp.Deplasament, camp.Lungime, octeti);
}

} // namespace dds
