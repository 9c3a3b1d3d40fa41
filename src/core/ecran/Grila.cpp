/*
 * Works out what each cell of the grid shows by asking the owner's callbacks for value, kind,
 * merge id and format, then applying the grid's own rules to the answers. GetText combines value
 * and kind into a text; FormatCelula layers the column's style, the line's overrides and the
 * handlers. Index checks sit in Linie and Coloana, which the other methods go through. Updates
 * nest through a counter, and the rebuild runs when it returns to zero.
 */
#include "ecran/Grila.h"

#include "baza/Eroare.h"
#include "baza/Text.h"

#include <charconv>
#include <exception>
#include <utility>

namespace dds {

using TD = TKvoTipDeDateColoana;

// ---- lines, columns ----

namespace {
// Must run before a style number is used as index n - 1 into the ten styles of a column.
void VerificaStil(int stil) {
    if (stil < 1 || stil > 10) {
        throw Eroare("Stil trebuie sa fie de la 1 la 10");
    }
}
} // namespace

void AplicaSchimbariFont(const TKvoSchimbariFont& schimbari, TKvoFont& font) {
    // The set iterates in enum order, so the later value wins: sfAldin with sfFaraAldin gives a
    // plain font, sfMarime6 with sfMarime10 gives size 10.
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
    // "A|B|C" gives "B|C", and "A|" gives an empty text.
    const auto bara = umbrela.find('|');
    return std::string(bara == std::string_view::npos ? umbrela : umbrela.substr(bara + 1));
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
    // The line lives on the heap, so the returned reference survives later additions to Linii.
    Linii.push_back(std::move(linie));
    return *Linii.back();
}

TKvoVirtualGridColumn& TKvoVirtualGrid::AdaugaColoana() {
    // Columns are stored by value: adding another may reallocate the vector and invalidate this
    // reference.
    return Coloane.emplace_back();
}

void TKvoVirtualGrid::StergeTot() {
    Linii.clear();
    Coloane.clear();
}

int TKvoVirtualGrid::NrColoaneFixeEfectiv() const {
    // With three columns, 2 stays 2, a negative setting becomes 0, and 3 falls back to 1. A single
    // column with the default setting of 1 gives 0.
    if (NrColoaneFixe < NrColoane()) {
        return std::max(NrColoaneFixe, 0);
    }
    return NrColoane() >= 2 ? 1 : 0;
}

TKvoValoareDate TKvoVirtualGrid::GetValoare(int linie, int col) const {
    TKvoVirtualGridLine& l = Linie(linie);
    // Called just for its range check, so a wrong column fails before the owner is asked.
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
    // A cell with a merge id skips the kind check and is formatted by its value's own kind.
    const bool unita = !MergeID(linie, col).empty();
    const TKvoValoareDate v = GetValoare(linie, col);
    if (!v.AreValoare()) {
        return "!NoData!";
    }
    const TD tipColoana = TipColoana(linie, col);
    const TD tipValoare = v.Tip();
    if (!TipAutomat(tipColoana) && tipColoana != tipValoare && !unita) {
        // The mismatches accepted here are formatted by the column's kind: an atInteger value
        // 1234567 in an atIntegerBani column reads "1.234.567". The reverse pairs of the last two
        // fail, such as four decimals in an atCurrency column.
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
    // Reached only by formatted values: texts from the column's OnGetText and "!NoData!" have
    // already returned.
    if (OnCustomText) {
        OnCustomText(l, v, text, col);
    }
    return text;
}

TKvoFormatCelula TKvoVirtualGrid::FormatCelula(int linie, int col, bool selectat) const {
    const TKvoVirtualGridColumn& c = Coloana(col);
    TKvoVirtualGridLine& l = Linie(linie);
    const TKvoStilCelula* stil = &c.Stil(1);
    // Takes the nearest active style at or below the line's: for style 5 with 1 and 3 active,
    // style 3. Style 1 is the fallback even when not active.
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
    // Unlike the line's colours, its font changes also apply to a selected cell. The handlers run
    // afterwards and can override everything set so far; for the image, the grid's handler follows
    // the column's.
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

void TKvoVirtualGrid::BeginUpdate() {
    ++FActualizari;
}

void TKvoVirtualGrid::EndUpdate() {
    // Checked before the decrement, so the counter cannot become negative.
    if (FActualizari == 0) {
        throw Eroare("EndUpdate fara BeginUpdate");
    }
    // The counter is already 0 when OnReconstruire runs, so InActualizare is false inside it.
    if (--FActualizari == 0 && OnReconstruire) {
        OnReconstruire();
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

// Destructors are noexcept by default, so without noexcept(false) an error from the rebuild would
// end the program.
TKvoActualizare::~TKvoActualizare() noexcept(false) {
    // Comparing with the count at construction detects an error raised within this scope, even if
    // the guard was created while another one was unwinding.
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
