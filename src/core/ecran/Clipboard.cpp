/*
 * Moves the amounts of a table screen to and from tab-separated text. Copying walks the table once
 * and writes each bound cell through TextNumeric. Pasting goes the other way: the text is split
 * into lines and fields, every field is checked and read through CitesteNumeric, and only then
 * does the collected list of cells and amounts reach ScrieToate, which writes it whole or restores
 * the old values. Both pastes finish with VerificaZecimale, because new amounts can change whether
 * the screen shows decimals.
 */
#include "ecran/Clipboard.h"

#include "baza/Eroare.h"
#include "baza/Text.h"
#include "ecran/EcranTabel.h"
#include "ecran/Grila.h"
#include "engine/BancaDeDate.h"
#include "engine/Celula.h"
#include "engine/Jurnal.h"
#include "platform/Dialog.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace dds {

namespace {

constexpr const char* kNuCorespunde = "Datele din clipboard nu corespund cu tabelul curent";
constexpr const char* kIntrebarePreluare =
    "Sigur doriti sa preluati datele din Clipboard?\r\nNota: Preluarea datelor din clipboard va "
    "sterge toate datele deja existente in acest tabel!";

bool Cifra(char c) {
    return c >= '0' && c <= '9';
}

// An empty prefix never matches, so a number form without grouping skips the grouping loop in
// CitesteNumeric instead of going round it without advancing. The index may equal the length of s
// but must not pass it, or substr throws.
bool IncepeCu(std::string_view s, std::size_t i, std::string_view prefix) {
    return !prefix.empty() && s.substr(i, prefix.size()) == prefix;
}

// The TAB-separated fields of a line; an empty field at the end counts.
std::vector<std::string> Campuri(const std::string& linie) {
    std::vector<std::string> campuri;
    std::size_t inceput = 0;
    for (std::size_t tab = linie.find('\t'); tab != std::string::npos;
         tab = linie.find('\t', inceput)) {
        campuri.push_back(linie.substr(inceput, tab - inceput));
        inceput = tab + 1;
    }
    // The rest after the last TAB is added even when empty, so "a\t\t" gives three fields and an
    // empty line gives one. The result therefore has at least one element.
    campuri.push_back(linie.substr(inceput));
    return campuri;
}

// A pasted field: in the user's number form, or else in the form the grid shows amounts
// ("1.234,56") when that reading cannot be meant another way.
std::optional<Currency> CitesteNumericLipit(std::string_view text, const TFormatNumeric& format) {
    // The user's form has the first say: with "." as the decimal separator and no grouping,
    // "1.234" is taken here as a little over one, and the grid's form is not tried.
    // CitesteCampZona treats the same text differently and refuses it.
    if (auto v = CitesteNumeric(text, format)) {
        return v;
    }
    if (CifraAmbigua(text)) {
        return std::nullopt;
    }
    const TFormatNumeric formaGrilei{std::string(kSeparatorZecimalGrila),
                                     std::string(kSeparatorGrupeGrila)};
    return CitesteNumeric(text, formaGrilei);
}

// A header field names column c, in any letter case and with blanks around it.
bool TitluCorespunde(const TEcranTabel& ecran, const std::vector<std::string>& antet, int c) {
    // The header is indexed without a bounds check, so both callers compare its field count with
    // the number of columns first.
    return Trim(LowerAscii(antet[static_cast<std::size_t>(c)])) ==
           Trim(LowerAscii(ecran.Coloana(c).NumeColoana));
}

// Refuses the clipboard: with the detail in the replacing paste, without it in the cumulative one.
[[noreturn]] void Refuza(bool cumular, const std::string& detaliu) {
    if (cumular) {
        throw Eroare(kNuCorespunde);
    }
    throw Eroare(std::string(kNuCorespunde) + "(" + detaliu + ")");
}

// Every check of the text against the table, before anything is asked or written; gives the
// amounts of the bound cells, line by line and column by column.
std::vector<std::vector<std::optional<Currency>>> Verifica(const TEcranTabel& ecran,
                                                           const std::vector<std::string>& linii,
                                                           const TFormatNumeric& format,
                                                           bool cumular) {
    const int nrColoane = ecran.NumarColoane();
    // One line more than the table has, for the header. This test has to come first, since the
    // code below indexes the lines by table position without checking again.
    if (static_cast<int>(linii.size()) != ecran.NumarLinii() + 1) {
        Refuza(cumular, "Nu corespunde numarul de linii");
    }
    const std::vector<std::string> antet = Campuri(linii[0]);
    if (static_cast<int>(antet.size()) != nrColoane) {
        Refuza(cumular, "Nu corespunde numarul de coloane in capul de tabel");
    }
    for (int c = 0; c < nrColoane; ++c) {
        if (!TitluCorespunde(ecran, antet, c)) {
            Refuza(cumular,
                   Formateaza("Nu corespunde textul din capul de tabel, la coloana %d", c + 1));
        }
    }
    std::vector<std::vector<std::optional<Currency>>> sume;
    for (int l = 0; l < ecran.NumarLinii(); ++l) {
        const int nrLinie = l + 2; // the header is line 1
        const std::vector<std::string> campuri = Campuri(linii[static_cast<std::size_t>(l) + 1]);
        if (static_cast<int>(campuri.size()) != nrColoane) {
            Refuza(cumular, Formateaza("Nu corespunde numarul de coloane la linia %d", nrLinie));
        }
        // The row starts with an empty optional for each column. Columns without a bound cell keep
        // it, and PreiaDinClipboard uses that emptiness to pass over them.
        auto& rand = sume.emplace_back(static_cast<std::size_t>(nrColoane));
        for (int c = 0; c < nrColoane; ++c) {
            if (!ecran.CelulaLegata(l, c)) {
                continue;
            }
            rand[static_cast<std::size_t>(c)] =
                CitesteNumericLipit(campuri[static_cast<std::size_t>(c)], format);
            // A read-only cell is bound too, so its field must also be a number, although its
            // amount is dropped later. A word in such a column refuses the whole paste.
            if (!rand[static_cast<std::size_t>(c)]) {
                Refuza(cumular, Formateaza("Valoarea nu este numerica la linia %d si coloana %d",
                                           nrLinie, c + 1));
            }
        }
    }
    return sume;
}

// A paste writes every value or none (cumular: adds each amount to the cell's value as it is when
// written): should one fail (a sum beyond the range of amounts), the values already written get
// their old ones back, the last written first.
void ScrieToate(TEcranTabel& ecran, const std::vector<std::pair<PCelula, Currency>>& valori,
                bool cumular) {
    std::vector<std::pair<PCelula, Currency>> scrise;
    // The pasted figures reach the recovery journal's disk together.
    const TGrupJurnal grup(ecran.Banca());
    try {
        for (const auto& [celula, suma] : valori) {
            const Currency vechi = celula->GetValue();
            const Currency nou = cumular ? vechi + suma : suma;
            // The old value is noted before SetValue runs, so a cell whose write fails is restored
            // along with the earlier ones. If GetValue or the sum fails instead, the cell is not
            // in the list yet and has not been touched.
            scrise.emplace_back(celula, vechi);
            celula->SetValue(nou);
        }
    } catch (const Eroare&) {
        // Going backwards matters when a cell appears twice. Adding 5 and 5 to a value of 10 notes
        // 10 and then 15; undoing in reverse sets 15 and then 10, whereas going forwards would
        // leave 15.
        for (auto it = scrise.rbegin(); it != scrise.rend(); ++it) {
            it->first->SetValue(it->second);
        }
        throw;
    }
}

// A field pasted into a range: what the grid's own copy wrote ("1.234,56") or a number in the
// user's form; a field the two forms read as different numbers is refused, with its message.
std::optional<Currency> CitesteCampZona(std::string_view text, const TFormatNumeric& format,
                                        int linie, int col) {
    const TFormatNumeric formaGrilei{std::string(kSeparatorZecimalGrila),
                                     std::string(kSeparatorGrupeGrila)};
    const std::optional<Currency> grila = CitesteNumeric(text, formaGrilei);
    const std::optional<Currency> local = CitesteNumeric(text, format);
    // With "." as the user's decimal separator, "1.234" is 1234 in the grid's form and 1.234 in
    // the user's, so it is refused. "12.5" passes, because the grid's form needs three digits
    // after the point and gives no reading at all.
    if (grila && local && *grila != *local) {
        Refuza(false, Formateaza("Valoarea \"%s\" de la linia %d si coloana %d se poate citi in "
                                 "doua feluri",
                                 Trim(text), linie, col));
    }
    return grila ? grila : local;
}

} // namespace

std::string TextNumeric(Currency valoare, const TFormatNumeric& format) {
    std::string text = TextZecimal4(valoare);
    const std::size_t punct = text.find('.');
    // The search for the last character other than "0" stops at the point at the latest, so zeros
    // of the whole part survive: "10.0000" loses the point and its zeros and gives "10", while
    // "12.5000" is cut to "12.5" before the point is replaced.
    const std::size_t sfarsit = text.find_last_not_of('0');
    if (sfarsit == punct) {
        text.erase(punct);
        return text;
    }
    text.erase(sfarsit + 1);
    return text.replace(punct, 1, format.SeparatorZecimal);
}

std::optional<Currency> CitesteNumeric(std::string_view text, const TFormatNumeric& format) {
    const std::string s = Trim(text);
    const std::string_view zecimal = format.SeparatorZecimal;
    // A grouping separator equal to the decimal one is ignored. Otherwise, with "," for both,
    // "1,234" would be consumed as a group of thousands and the decimals could never be reached.
    const std::string_view grupare = format.SeparatorGrupare == format.SeparatorZecimal
                                         ? std::string_view()
                                         : std::string_view(format.SeparatorGrupare);
    // The ceiling is 10^30. A mantissa below it can still be multiplied by 10^4 in the scaling
    // step and stay far within the range of a 128-bit integer.
    constexpr Int128 kPlafon = static_cast<Int128>(1'000'000'000'000'000'000) * 1'000'000'000'000;
    std::size_t i = 0;
    const bool negativ = i < s.size() && s[i] == '-';
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) {
        ++i;
    }
    Int128 mantisa = 0;
    int cifre = 0;
    int zecimale = 0;
    // Appends one digit and reports false once the mantissa reaches the ceiling; the callers then
    // give up at once, so it cannot grow to the point of overflow.
    auto cifra = [&](char c) {
        mantisa = mantisa * 10 + (c - '0');
        ++cifre;
        return mantisa < kPlafon;
    };
    // Whole part: one run of digits, or groups of three after a first group of one to three.
    std::size_t grup = 0;
    while (i < s.size() && Cifra(s[i])) {
        if (!cifra(s[i++])) {
            return std::nullopt;
        }
        ++grup;
    }
    // Grouping is considered only after one to three digits, so "1.234.567" is read as groups,
    // while the point in "1234.567" is left for the decimal separator or makes the text fail.
    if (grup > 0 && grup <= 3 && IncepeCu(s, i, grupare)) {
        while (IncepeCu(s, i, grupare)) {
            i += grupare.size();
            for (int k = 0; k < 3; ++k, ++i) {
                if (i >= s.size() || !Cifra(s[i]) || !cifra(s[i])) {
                    return std::nullopt;
                }
            }
            // A fourth digit after a separator means the group was not one of three, so "1.2345"
            // is refused rather than cut short.
            if (i < s.size() && Cifra(s[i])) {
                return std::nullopt;
            }
        }
    }
    if (IncepeCu(s, i, zecimal)) {
        i += zecimal.size();
        while (i < s.size() && Cifra(s[i])) {
            // Decimals have their own limit because leading zeros do not enlarge the mantissa: a
            // long "0,000..." would never meet the ceiling, yet it would push the divisor below
            // out of range.
            if (!cifra(s[i++]) || ++zecimale > 30) {
                return std::nullopt;
            }
        }
    }
    // At least one digit is needed, and nothing may remain after the number. Thus ",5" and "5,"
    // are accepted, while "-", "," and "12 lei" are not.
    if (cifre == 0 || i != s.size()) {
        return std::nullopt;
    }
    if (negativ) {
        mantisa = -mantisa;
    }
    // The mantissa is brought to ten-thousandths, and only one of the two loops runs. "12,5" is
    // 125 with one decimal and becomes 125000 with divisor 1; "1,23455" is 123455 with divisor 10,
    // and the tie at 12345.5 rounds to the even 12346. An amount too large for Currency counts as
    // not a number.
    try {
        Int128 scara = 1;
        for (int k = 4; k < zecimale; ++k) {
            scara *= 10;
        }
        for (int k = zecimale; k < 4; ++k) {
            mantisa *= 10;
        }
        return Currency::DinBrut(ImparteRotunjit(mantisa, scara));
    } catch (const EroareDepasire&) {
        return std::nullopt;
    }
}

// The result has the shape Verifica expects on the way back: a header line, then one line per
// table line, each with as many fields as there are columns.
std::string TextPentruClipboard(const TEcranTabel& ecran, const TFormatNumeric& format) {
    std::string text;
    for (int c = 0; c < ecran.NumarColoane(); ++c) {
        text += (c > 0 ? "\t" : "") + ecran.Coloana(c).NumeColoana;
    }
    text += "\r\n";
    for (int l = 0; l < ecran.NumarLinii(); ++l) {
        for (int c = 0; c < ecran.NumarColoane(); ++c) {
            if (c > 0) {
                text += '\t';
            }
            if (const PCelula celula = ecran.CelulaLegata(l, c)) {
                // a value that cannot be read as the grid shows it
                text += TextNumeric(ValoareSauMarcaj(*celula), format);
            } else {
                text += ecran.Linie(l).ValoriText[static_cast<std::size_t>(c)];
            }
        }
        text += "\r\n";
    }
    return text;
}

bool PreiaDinClipboard(IDialog& dialog, TEcranTabel& ecran, std::string_view text,
                       const TFormatNumeric& format, bool cumular) {
    if (text.empty()) {
        return false;
    }
    const std::vector<std::string> linii = ImparteInLinii(text);
    // The checks run before the question, so the user is not asked to confirm a paste that would
    // then be refused.
    const auto sume = Verifica(ecran, linii, format, cumular);
    if (dialog.Intreaba(kIntrebarePreluare, TButoane::DaNu, TTipMesaj::Intrebare) != TRaspuns::Da) {
        return false;
    }
    std::vector<std::pair<PCelula, Currency>> valori;
    for (int l = 0; l < ecran.NumarLinii(); ++l) {
        const auto& rand = sume[static_cast<std::size_t>(l)];
        for (int c = 0; c < ecran.NumarColoane(); ++c) {
            const PCelula celula = ecran.CelulaLegata(l, c);
            const auto& suma = rand[static_cast<std::size_t>(c)];
            // Read-only cells are dropped here and not in Verifica, which still insists that their
            // fields be numbers.
            if (!celula || !suma || celula->IsReadOnly()) {
                continue;
            }
            valori.emplace_back(celula, *suma);
        }
    }
    ScrieToate(ecran, valori, cumular);
    ecran.VerificaZecimale();
    return true;
}

// Only the header decides. A text with the right column names but a wrong number of lines still
// gives true, and PreiaDinClipboard then refuses it with the reason.
bool CopieATabelului(const TEcranTabel& ecran, std::string_view text) {
    const std::vector<std::string> linii = ImparteInLinii(text);
    if (linii.empty()) {
        return false;
    }
    const std::vector<std::string> antet = Campuri(linii[0]);
    if (static_cast<int>(antet.size()) != ecran.NumarColoane()) {
        return false;
    }
    for (int c = 0; c < ecran.NumarColoane(); ++c) {
        if (!TitluCorespunde(ecran, antet, c)) {
            return false;
        }
    }
    return true;
}

int LipesteZona(TEcranTabel& ecran, std::string_view text, int linie, int col,
                const TFormatNumeric& format) {
    std::vector<std::string> linii = ImparteInLinii(text);
    // Only blank lines at the end are dropped. One in the middle stays as a single empty field,
    // which is not a number, so the paste is refused.
    while (!linii.empty() && Trim(linii.back()).empty()) {
        linii.pop_back(); // the copy ends every line, the last one too
    }
    if (linii.empty()) {
        return 0;
    }
    std::vector<std::vector<std::string>> campuri;
    std::size_t latime = 0;
    for (const std::string& l : linii) {
        // The widest line sets the width for the fit test. Lines may be uneven: a shorter one
        // leaves the cells to its right as they are.
        latime = std::max(latime, campuri.emplace_back(Campuri(l)).size());
    }
    const int nrLinii = static_cast<int>(campuri.size());
    const int nrColoane = static_cast<int>(latime);
    // Start positions count from 0 and the sum is the position after the last one: three lines
    // pasted from position 8 of a ten-line table need 11 and are refused.
    if (linie < 0 || col < 0 || linie + nrLinii > ecran.NumarLinii() ||
        col + nrColoane > ecran.NumarColoane()) {
        Refuza(false, Formateaza("Nu incap in tabel %d linii si %d coloane de la linia %d si "
                                 "coloana %d",
                                 nrLinii, nrColoane, linie + 1, col + 1));
    }
    std::vector<std::pair<PCelula, Currency>> valori;
    for (int i = 0; i < nrLinii; ++i) {
        const auto& rand = campuri[static_cast<std::size_t>(i)];
        for (int j = 0; j < static_cast<int>(rand.size()); ++j) {
            const int l = linie + i;
            const int c = col + j;
            // Unlike the whole-table paste, a read-only or unbound cell refuses everything here.
            // Passing this test also means that the CelulaLegata call below gives a cell and not
            // null.
            if (!ecran.PoateEdita(l, c)) {
                Refuza(false, Formateaza("Celula de la linia %d si coloana %d nu poate fi "
                                         "modificata",
                                         l + 1, c + 1));
            }
            const std::string& camp = rand[static_cast<std::size_t>(j)];
            const std::optional<Currency> suma = CitesteCampZona(camp, format, l + 1, c + 1);
            if (!suma) {
                Refuza(false, Formateaza("Valoarea nu este numerica la linia %d si coloana %d",
                                         l + 1, c + 1));
            }
            valori.emplace_back(ecran.CelulaLegata(l, c), *suma);
        }
    }
    ScrieToate(ecran, valori, false);
    ecran.VerificaZecimale();
    return static_cast<int>(valori.size());
}

void StergeDateleDinTabel(TEcranTabel& ecran) {
    const TGrupJurnal grup(ecran.Banca());
    std::vector<std::pair<int, int>> toate;
    for (int l = 0; l < ecran.NumarLinii(); ++l) {
        for (int c = 0; c < ecran.NumarColoane(); ++c) {
            toate.emplace_back(l, c);
        }
    }
    // Every position is passed on, because GolesteCelule itself skips the cells that cannot be
    // edited. It also refreshes the decimals flag, so no call for that follows here.
    ecran.GolesteCelule(toate);
}

} // namespace dds
