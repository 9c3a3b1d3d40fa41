// Editing the selected cell of the grid (Grila.h): the typed figures and suggestions, and the
// protocol that opens an edit, moves the selection to the next editable cell and stores the edit.

#include "ecran/Grila.h"

#include "baza/Eroare.h"
#include "baza/Text.h"

#include <charconv>
#include <exception>
#include <utility>

namespace dds {

using TD = TKvoTipDeDateColoana;

// ---- editing helpers ----

namespace {

// An empty text passes too, so callers that need at least one digit test for that themselves.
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
    // Grouping is optional: a part with no group separator may have any number of digits, so
    // "1234567" is as good as "1.234.567".
    if (separatorGrupe.empty() || s.find(separatorGrupe) == std::string_view::npos) {
        return DoarCifre(s) ? std::optional<std::string>(s) : std::nullopt;
    }
    std::string cifre;
    std::size_t inceput = 0;
    bool primul = true;
    while (true) {
        const std::size_t poz = s.find(separatorGrupe, inceput);
        // For the last group `poz` is npos; the length is then larger than what is left and substr
        // stops at the end of the text.
        const std::string_view grup = s.substr(inceput, poz - inceput);
        // The first group has one to three digits and the later ones exactly three. "1.234.567"
        // gives "1234567", while "1.23" and "1234.567" are refused.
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

// The number of decimals is also the scale of the stored integer: 4 means that one unit is held as
// 10000.
int ZecimaleCamp(TD tip) {
    if (TipSuma(tip)) {
        return 4;
    }
    return tip == TD::atIntegerDouaZecimale ? 2 : 0;
}

} // namespace

// Works on digits as text, never on floating point, so nothing is rounded. The sign is set aside,
// the whole part and the decimals are joined, zeros are added up to the type's scale and the
// result is read as one integer. For atCurrency with "," and ".", "-1.234,5" becomes "-12345000",
// the raw amount with four decimals.
std::optional<TKvoValoareDate> CitesteCampNumeric(std::string_view text, TKvoTipDeDateColoana tip,
                                                  std::string_view separatorZecimal,
                                                  std::string_view separatorGrupe) {
    if (!TipSuma(tip) && !TipIntreg(tip)) {
        return std::nullopt;
    }
    // `t` and the views cut from it point into this string, so it has to stay alive until the
    // digits are joined.
    const std::string curat = Trim(text);
    std::string_view t = curat;
    bool negativ = false;
    if (!t.empty() && (t.front() == '-' || t.front() == '+')) {
        negativ = t.front() == '-';
        t.remove_prefix(1);
    }
    // When both separators are the same, the decimal meaning wins and grouping is switched off.
    if (separatorGrupe == separatorZecimal) {
        separatorGrupe = {};
    }
    std::string_view intreg = t;
    std::string_view zecimale;
    // The split is at the first decimal separator. A second one stays among the decimals and fails
    // the digit test, and "1," is refused because nothing follows the separator.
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
    // Extra decimals are refused, not rounded, even when they are zeros. This also keeps the count
    // of padding zeros below from going negative.
    if (static_cast<int>(zecimale.size()) > maxZecimale) {
        return std::nullopt;
    }
    // A missing whole part counts as 0, so ",5" is accepted. An empty text or a lone sign
    // therefore also reads as zero, not as an error.
    std::optional<std::string> cifre =
        intreg.empty() ? std::optional<std::string>("0") : ParteIntreaga(intreg, separatorGrupe);
    if (!cifre) {
        return std::nullopt;
    }
    std::string scalat = (negativ ? "-" : "") + *cifre + std::string(zecimale);
    scalat.append(static_cast<std::size_t>(maxZecimale) - zecimale.size(), '0');
    std::int64_t v = 0;
    const auto [ptr, ec] = std::from_chars(scalat.data(), scalat.data() + scalat.size(), v);
    // A figure too large for 64 bits, after scaling, ends here as "not a number" instead of
    // wrapping round.
    if (ec != std::errc() || ptr != scalat.data() + scalat.size()) {
        return std::nullopt;
    }
    // `v` is already scaled, so each constructor takes the raw integer: "1,5" arrives as 15000 for
    // atCurrency and as 150 for atIntegerDouaZecimale.
    switch (tip) {
    case TD::atCurrency:
        return TKvoValoareDate::Suma(Currency::DinBrut(v));
    case TD::atCurrency4Zecimale:
        return TKvoValoareDate::Suma4Zecimale(Currency::DinBrut(v));
    case TD::atIntegerBani:
        return TKvoValoareDate::IntregBani(v);
    case TD::atIntegerDouaZecimale:
        return TKvoValoareDate::IntregSutimi(v);
    default:
        return TKvoValoareDate::Intreg(v);
    }
}

// True for "1,500". False for "0,500" (starts with 0), "1234,500" (four digits before the comma),
// "1,50" (two after it) and "1.234,500", where the "." already shows which convention is meant.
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

// The result holds either a value or a message. The ambiguity test must come first, because
// CitesteCampNumeric accepts three decimals and would quietly read "1,500" as one and a half.
TCifraTastata CitesteCifraTastata(std::string_view text, TKvoTipDeDateColoana tip, int zecimale) {
    const std::string t = Trim(text);
    // An amount shown with two decimals takes no third one unasked: "1,500" is as likely fifteen
    // hundred typed the English way as one and a half. Both readings are offered with every
    // digit kept; four decimals say "decimals" without doubt.
    if (tip == TD::atCurrency && CifraAmbigua(t)) {
        // For "1,500" the message offers "1,5000" as the decimal form and "1.500" as the whole
        // one.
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
    // The swap above goes through a placeholder character; replacing directly would leave both
    // separators the same. "12,345.67" becomes "12.345,67". The value read here is only a test and
    // is dropped, so the user has to type the figure again.
    if (CitesteCampNumeric(inversat, tip, kSeparatorZecimalGrila, kSeparatorGrupeGrila)) {
        return {std::nullopt,
                Formateaza("Valoarea \"%s\" nu este scrisa in forma programului: \".\" intre "
                           "grupele de cate trei cifre, \",\" inaintea zecimalelor. Scrieti %s",
                           t, inversat)};
    }
    // `zecimale` serves only this message; the limit that is enforced comes from the type.
    return {std::nullopt, Formateaza("Valoarea \"%s\" nu este un numar valid (cel mult %d "
                                     "zecimale)",
                                     t, zecimale)};
}

// Matches anywhere inside a suggestion and keeps the original order. An empty text matches every
// suggestion, so the full list comes back.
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

// ---- editing a cell ----

bool TKvoVirtualGrid::EnterPoateEdita(TKvoCelula celula) const {
    // Rand counts lines from 1 while Coloana counts from 0: with 5 lines, Rand 1 to 5 qualifies.
    // The fixed columns on the left are left out.
    return celula.Rand >= 1 && celula.Rand <= NrLinii() &&
           celula.Coloana >= NrColoaneFixeEfectiv() && celula.Coloana < NrColoane();
}

// The checks run in a fixed order: the cell has a value, OnPotEdita agrees, the column's own
// editor leaves the work to the standard one. Each of them can end the call with no edit, and only
// then is the editor state built. `tasta` is the key that opened the edit, if there was one.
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
    // The column's editor runs inside this call. If it clears `standard` it has taken over, and no
    // edit is opened here.
    if (c.OnApeleazaEditor) {
        bool standard = true;
        c.OnApeleazaEditor(l, col, standard);
        if (!standard) {
            return std::nullopt;
        }
    }
    TKvoEditare e;
    // The value is converted to the column's type first, and the editor is chosen from the
    // converted value.
    e.Valoare = v.ConvertitLa(TipColoana(linie, col));
    const TD tip = e.Valoare.Tip();
    const bool cifra = tasta && *tasta >= U'0' && *tasta <= U'9';
    if (TipSuma(tip) || TipIntreg(tip)) {
        e.Editor = TKvoTipEditor::teNumar;
        e.Zecimale = ZecimaleCamp(tip);
        if (cifra) {
            const std::int64_t n = static_cast<std::int64_t>(*tasta - U'0');
            // Reading the result without a test is fine because a single digit fits every numeric
            // type. Key "7" on an atCurrency cell gives the raw amount 70000 in place of the old
            // value.
            e.Valoare = *CitesteCampNumeric(std::to_string(n), tip, ",", ".");
            e.Inlocuit = true;
        } else if (tasta && *tasta == U'-') {
            // An integer zero cannot carry a sign, so the typed minus is kept apart in Negativ.
            e.Valoare = *CitesteCampNumeric("0", tip, ",", ".");
            e.Inlocuit = true;
            e.Negativ = true;
        }
    } else if (TipData(tip)) {
        e.Editor = TKvoTipEditor::teData;
    } else {
        e.Editor = TKvoTipEditor::teText;
        // Control characters below the space open the edit with the old text still in place.
        if (tasta && *tasta >= U' ') {
            e.Valoare = TKvoValoareDate::Text(CodepointLaUtf8(*tasta));
            e.Inlocuit = true;
        }
        if (OnGetVarianteText) {
            OnGetVarianteText(l, col, e.Variante, e.MesajNegasit);
        }
        // A message alone is enough to show the list, even with no suggestions to put in it.
        e.ArataVariante = !e.Variante.empty() || !e.MesajNegasit.empty();
    }
    return e;
}

// Answers for any position without throwing. OnPotEdita is not asked here, so IncepeEditarea may
// still refuse a cell that this accepts.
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
        // A cell whose value or handler throws counts as not editable, so the search for the next
        // cell moves on past it.
        return false;
    }
}

// Jos stays in the column and stops at the last line; the other directions walk the cells row by
// row. The start cell itself is not tested. `linie` counts from 0, but the cell returned has its
// Rand counted from 1.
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

// The value is handed to OnSetCellValue and not stored here; with no handler the edit has no
// effect.
void TKvoVirtualGrid::ConfirmaEditarea(int linie, int col, const TKvoValoareDate& valoare) {
    TKvoVirtualGridLine& l = Linie(linie);
    Coloana(col);
    if (OnSetCellValue) {
        OnSetCellValue(l, col, valoare);
    }
}

} // namespace dds
