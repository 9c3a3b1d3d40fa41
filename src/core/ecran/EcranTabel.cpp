/*
 * Builds a table screen from its definition and serves the grid's reads, writes and formatting.
 * LoadDoc creates the columns first and then the lines, compiling a formula for each cell of an
 * amount or check column; text columns keep plain strings and have no cell. Formulas can point at
 * other lines through "in_doc", which makes a TReferintaLinieTabel that finds its line only when
 * used and stops circular calls with marks kept on the lines. One flag, set by VerificaZecimale
 * and read by TextSuma, decides whether whole amounts are shown without decimals.
 */
#include "ecran/EcranTabel.h"

#include "baza/Eroare.h"
#include "baza/Text.h"
#include "engine/BancaDeDate.h"
#include "engine/Celule.h"
#include "engine/ListaElemConfig.h"
#include "engine/ListaReferinta.h"
#include "formula/Compilator.h"

#include <filesystem>

namespace dds {

// ---- line reference ----

std::string TReferintaLinieTabel::GetStringValue() {
    throw Eroare("Nu stiu converti currency la string");
}

bool TReferintaLinieTabel::GetBooleanValue() {
    throw Eroare("Nu stiu converti currency la boolean");
}

// The last line with exactly this code; once found it is kept.
TLinieEcranDDS& TReferintaLinieTabel::Linia() {
    // The search waits for the first use, because a formula compiled during loading may name a
    // line that is not in the list yet. A kept index that no longer fits the list is searched
    // again.
    const auto& linii = G->Linii;
    if (Col == kNegasit || Col >= linii.size()) {
        Col = kNegasit;
        for (std::size_t i = 0; i < linii.size(); ++i) {
            if (linii[i]->CodLinie == cod_linie) {
                // The loop goes on after a match, so with the codes A, B, A a reference to A ends
                // on the third line.
                Col = i;
            }
        }
        if (Col == kNegasit) {
            throw Eroare("NU gasesc linia cu codul " + cod_linie);
        }
    }
    return *linii[Col];
}

// The common path of GetValue and Extrage: it finds the target cell, marks it as being in use and
// runs the operation on it while the mark stands.
template <typename F> void TReferintaLinieTabel::Urmeaza(F operatie) {
    TLinieEcranDDS& linie = Linia();
    // The column counts from 0. The range is tested before the conversion to an unsigned index,
    // and the null test catches text columns, which have no cell.
    if (idx_coloana < 0 || idx_coloana >= static_cast<std::int64_t>(linie.ValoriCelula.size()) ||
        !linie.ValoriCelula[static_cast<std::size_t>(idx_coloana)]) {
        throw Eroare(Formateaza("Linia %s nu are o valoare in coloana %d", cod_linie, idx_coloana));
    }
    const auto k = static_cast<std::size_t>(idx_coloana);
    // Suppose the formulas of lines A and B refer to each other. Reading A follows the reference
    // to B and marks B, B marks A, and A's formula then asks for B again, finds it marked and
    // throws instead of recursing without end.
    if (linie.CalculezAcum[k]) {
        throw Eroare("Apel recursiv linia " + cod_linie);
    }
    // Clears the mark on every way out, exceptions included; otherwise one failed read would make
    // each later read report recursion. It is created after the test above, so a refused inner
    // call does not clear the mark of the outer one.
    struct Garda {
        std::vector<bool>& flags;
        std::size_t k;
        ~Garda() { flags[k] = false; }
    };
    linie.CalculezAcum[k] = true;
    const Garda garda{linie.CalculezAcum, k};
    // A shared copy keeps the cell alive for the whole operation, even if the line's own pointer
    // is replaced meanwhile.
    const PCelula celula = linie.ValoriCelula[k];
    operatie(*celula);
}

Currency TReferintaLinieTabel::GetValue() {
    Currency v{};
    Urmeaza([&](ICelulaDate& c) { v = c.GetValue(); });
    return v;
}

void TReferintaLinieTabel::Extrage(TListaReferinta& LE, int Adancime, int MaxAdancime) {
    // Each step through a reference uses up one level. At the limit the reference lists itself
    // instead of the cells behind it, which bounds how far the extraction goes.
    if (Adancime < MaxAdancime) {
        Urmeaza([&](ICelulaDate& c) { c.Extrage(LE, Adancime + 1, MaxAdancime); });
    } else {
        LE.AddReff(Self(), "");
    }
}

// ---- screen ----

TEcranTabel::TEcranTabel() {
    // The hook keeps the address of this screen and hands it on to every reference it makes, so
    // the screen must not move and must outlive those references.
    FunctiiDocument.AddHook("in_doc", [this](const std::vector<PCelula>& p, PCelula& res) {
        if (p.size() < 2) {
            throw Eroare(Formateaza("Functia \"%s\" cere %d parametri, dar formula ii da %d",
                                    "in_doc", 2, p.size()));
        }
        // Both parameters are read once, when the hook runs; the reference keeps that code and
        // column even if the cells they came from change later. Parameters after the second are
        // ignored.
        std::string cod = p[0]->GetStringValue();
        const std::int64_t coloana = p[1]->GetValue().UnitatiIntregi();
        res = std::make_shared<TReferintaLinieTabel>(this, std::move(cod), coloana);
    });
}

void TEcranTabel::LoadDoc(const TTabelGUI& definitie, std::unique_ptr<TDXBLink> link,
                          TBancaDeDate& banca) {
    FBanca = &banca;
    // The screen takes ownership of the link; without one it makes its own, so FLink is not null
    // from here on.
    FLink = link ? std::move(link) : std::make_unique<TDXBLink>();
    FLink->ListaFunctii.QuickAdd("ln_cod", TexteFunctii::LnCod);
    FLink->ListaFunctii.QuickAdd("ln_xcod", TexteFunctii::LnXcod);
    FLink->ListaFunctii.QuickAdd("zero", TexteFunctii::Zero);

    // Page and document data start from fresh values, so nothing from an earlier load remains
    // where the new definition or unit gives no value.
    FPagina = TPaginaEcran{};
    FPagina.HeaderHeight = 48 + definitie.DeltaInaltimeHeader;
    FPagina.NrColoaneFixe = 0;

    FDocument = TDateDocument{};
    FDocument.NumeBinPoza = definitie.NumeBinPoza;
    FDocument.DeltaDimensiuneFont = definitie.DeltaDimensiuneFont;
    if (!definitie.NumeBinPoza.empty()) {
        std::error_code ec;
        // With the error code overload, a path that cannot be examined counts as no picture
        // instead of stopping the load with an exception.
        FDocument.PozaDisponibila = std::filesystem::is_regular_file(definitie.NumeBinPoza, ec);
    }

    FPagina.AntetLinia1 = definitie.Antet1;
    FPagina.AntetLinia2 = definitie.Antet2;
    FPagina.AntetLinia3 = definitie.Antet3;
    FPagina.TitluMare = definitie.TitluMare;
    FPagina.TitluMic = definitie.TitluMic;
    FPagina.TitluDreaptaSus = definitie.TitluDreapta;
    FPagina.Context = definitie.Context;
    FPagina.Identitate = definitie.Identitate;
    // The headings of the default unit replace those of the definition; without such a unit the
    // definition's own stay.
    const TUnitate* unitate = banca.UnitateImplicita;
    if (unitate) {
        FPagina.AntetLinia1 = unitate->Antet1;
        FPagina.AntetLinia2 = unitate->Antet2;
        FPagina.AntetLinia3 = unitate->Antet3;
        FPagina.InfoSemnaturi_func1 = "Conducatorul unitatii";
        FPagina.InfoSemnaturi_nume1 = unitate->NumeDirector;
        FPagina.InfoSemnaturi_func3 = "Conducatorul comp. financiar-contabil";
        FPagina.InfoSemnaturi_nume3 = unitate->NumeContabil;
        FDocument.DenumirePlusCF = unitate->Denumire + " cf. " + unitate->CodFiscal;
    }
    FPagina.PrintPortrait = definitie.FormatPortrait;

    Linii.clear();
    Coloane.clear();
    // Columns must be loaded first: IncarcaLinii takes the size of its arrays and the kind of each
    // cell from them.
    IncarcaColoane(definitie);
    IncarcaLinii(definitie, banca);

    VerificaZecimale();

    if (unitate) {
        FPagina.AntetLinia1 = unitate->Antet1;
        FPagina.AntetLinia2 = unitate->Antet2;
        FDocument.Telefon = unitate->Telefon;
        FDocument.Ordonator1 = unitate->Ordonator1;
        FDocument.Ordonator2 = unitate->Ordonator2;
        FDocument.Intocmit = unitate->NumeIntocmit;
        FDocument.Capitol = definitie.Capitol;
    }
}

void TEcranTabel::IncarcaColoane(const TTabelGUI& definitie) {
    for (const auto& c : definitie.Coloane) {
        TColoanaEcran col;
        col.NumeColoana = c->NumeColoana;
        col.Umbrela1 = c->Umbrela1;
        col.Umbrela2 = c->Umbrela2;
        col.Latime = c->Latime;
        col.AllowMultiLine = c->AllowMultiLine;
        switch (c->TipDeDate) {
        case TTipDeDateGui::tgText:
            col.Tip = TTipColoanaEcran::tcText;
            col.Aliniere = TAliniere::alStanga;
            break;
        case TTipDeDateGui::tgCifre:
            col.Tip = TTipColoanaEcran::tcSuma;
            col.Aliniere = TAliniere::alDreapta;
            break;
        case TTipDeDateGui::tgIntegerBoolean:
            col.Tip = TTipColoanaEcran::tcBifa;
            col.Aliniere = TAliniere::alCentru;
            break;
        default:
            throw Eroare("Tip de date necunoscut");
        }
        Coloane.push_back(std::move(col));
    }
}

void TEcranTabel::IncarcaLinii(const TTabelGUI& definitie, TBancaDeDate& banca) {
    const std::size_t n = Coloane.size();
    for (std::size_t j = 0; j < definitie.Linii.size(); ++j) {
        const TLinieTabelGui& lg = *definitie.Linii[j];
        auto linie = std::make_unique<TLinieEcranDDS>();
        // A copy of the definition's line, so the resize below does not touch the definition
        // itself.
        linie->LG = lg;
        linie->LG.Valori.resize(n); // a line made before some columns has no value for them
        // The code is stored cleaned, while Linia compares it exactly, so "in_doc" finds a line
        // only by the cleaned form of its code.
        linie->CodLinie = Trim(DoarLitereSiCifre(lg.CodLinie));
        linie->ValoriText.resize(n);
        linie->ValoriCelula.resize(n);
        linie->CalculezAcum.assign(n, false);
        // The cells are compiled with the screen's functions: "in_doc" names a line of it.
        for (std::size_t k = 0; k < n; ++k) {
            const TColoanaEcran& col = Coloane[k];
            const std::string& valoare = linie->LG.Valori[k];
            switch (col.Tip) {
            case TTipColoanaEcran::tcSuma:
                linie->ValoriCelula[k] = CompileazaFormula(
                    banca, valoare,
                    Formateaza("%s::%s (%dx%d)", lg.CodLinie, col.NumeColoana, j, k), false,
                    &FunctiiDocument);
                break;
            case TTipColoanaEcran::tcBifa:
                linie->ValoriText[k] = "!";
                linie->ValoriCelula[k] = CompileazaFormula(
                    banca, valoare, lg.CodLinie + "::" + col.NumeColoana, false, &FunctiiDocument);
                break;
            case TTipColoanaEcran::tcText:
                linie->ValoriText[k] = valoare;
                break;
            }
        }
        // The line joins the list only after its formulas are compiled, which works because
        // references look up their line later.
        Linii.push_back(std::move(linie));
    }
}

const TColoanaEcran& TEcranTabel::Coloana(int col) const {
    if (col < 0 || col >= NumarColoane()) {
        throw Eroare(Formateaza("Bug! Coloana %d nu exista in tabel", col));
    }
    return Coloane[static_cast<std::size_t>(col)];
}

const TLinieEcranDDS& TEcranTabel::Linie(int linie) const {
    if (linie < 0 || linie >= NumarLinii()) {
        throw Eroare(Formateaza("Bug! Linia %d nu exista in tabel", linie));
    }
    return *Linii[static_cast<std::size_t>(linie)];
}

const std::string& TEcranTabel::FormulaCelula(int linie, int col) const {
    const TLinieEcranDDS& l = Linie(linie);
    // Called only for its range check, which throws before the unchecked index below is used;
    // CelulaLegata does the same.
    Coloana(col);
    return l.LG.Valori[static_cast<std::size_t>(col)];
}

// Gives null for a position in a text column, so callers test the result before using it.
PCelula TEcranTabel::CelulaLegata(int linie, int col) const {
    const TLinieEcranDDS& l = Linie(linie);
    Coloana(col);
    return l.ValoriCelula[static_cast<std::size_t>(col)];
}

// Turns a failed read into a marker amount, so one broken formula does not stop the drawing or
// copying of the rest of the table.
Currency ValoareSauMarcaj(ICelulaDate& celula) {
    try {
        return celula.GetValue();
    } catch (const std::exception&) {
        return kSumaNecitita;
    }
}

TValoareAfisata TEcranTabel::ValoareAfisata(int linie, int col) const {
    const PCelula c = CelulaLegata(linie, col);
    if (!c) {
        return Linie(linie).ValoriText[static_cast<std::size_t>(col)];
    }
    if (Coloana(col).Tip == TTipColoanaEcran::tcBifa) {
        try {
            return std::string(c->GetValue() != Currency{} ? "X" : " ");
        } catch (const std::exception&) {
            return std::string("?");
        }
    }
    return ValoareSauMarcaj(*c);
}

bool TEcranTabel::PoateEdita(int linie, int col) const {
    const PCelula c = CelulaLegata(linie, col);
    return c && !c->IsReadOnly();
}

bool TEcranTabel::ComutaBifa(int linie, int col) {
    const PCelula c = CelulaLegata(linie, col);
    if (Coloana(col).Tip != TTipColoanaEcran::tcBifa || !c || c->IsReadOnly()) {
        return false;
    }
    // Any value other than zero counts as checked: 1 and 5 both become 0, and 0 becomes 1.
    c->SetValue(c->GetValue() == Currency{} ? Currency::DinUnitati(1) : Currency{});
    return true;
}

// Not a pure question: on a check column it toggles the cell and answers false, since no editor
// has to open. Call it once per user action, or the check flips back.
bool TEcranTabel::PoateEditaUtilizator(int linie, int col) {
    if (Coloana(col).Tip == TTipColoanaEcran::tcBifa) {
        ComutaBifa(linie, col);
        return false;
    }
    return PoateEdita(linie, col);
}

void TEcranTabel::ScrieValoare(int linie, int col, Currency valoare) {
    if (const PCelula c = CelulaLegata(linie, col)) {
        c->SetValue(valoare);
        // Runs only after SetValue has returned, so a write that throws triggers no save. The
        // other writing methods here do not call it.
        if (OnActiveSave) {
            OnActiveSave();
        }
    }
    VerificaZecimale();
}

bool TEcranTabel::GolesteCelule(const std::vector<std::pair<int, int>>& celule) {
    bool scris = false;
    for (const auto& [linie, col] : celule) {
        // Cells that cannot be edited are passed over, but a position outside the table throws,
        // and the cells already emptied by then stay at zero.
        if (PoateEdita(linie, col)) {
            CelulaLegata(linie, col)->SetValue(Currency{});
            scris = true;
        }
    }
    VerificaZecimale();
    return scris;
}

void TEcranTabel::VerificaZecimale() {
    bool intregi = true;
    for (const auto& l : Linii) {
        for (const PCelula& c : l->ValoriCelula) {
            if (!c) {
                continue;
            }
            try {
                // The remainder is the part below one unit. It takes the sign of the amount, -5000
                // for -0.5, so the test is for a difference from zero and not for a positive
                // value.
                if (c->GetValue().Brut() % kUnitateCurrency != 0) {
                    intregi = false;
                }
            } catch (const std::exception&) {
                // shown as a marker, which is whole
            }
        }
    }
    FNuAmZecimale = intregi;
}

std::string TEcranTabel::TextSuma(Currency valoare) {
    std::string text = TextBani(valoare);
    // An amount with decimals turns the flag off for the calls that follow too, until
    // VerificaZecimale sets it again. While the flag holds, "1.234,00" is shortened to "1.234".
    if (FNuAmZecimale && valoare.Brut() % kUnitateCurrency != 0) {
        FNuAmZecimale = false;
    }
    if (FNuAmZecimale) {
        const std::size_t virgula = text.find(',');
        if (virgula != std::string::npos &&
            text.compare(virgula + 1, std::string::npos, "00") == 0) {
            text.erase(virgula);
        }
    }
    return text;
}

TFormatCelula TEcranTabel::FormatCelula(int linie, int col, std::uint32_t fundal) const {
    TFormatCelula f;
    f.Fundal = PoateEdita(linie, col) ? fundal : kFundalNeeditabil;
    const PCelula c = CelulaLegata(linie, col);
    if (c && ValoareSauMarcaj(*c) < Currency{}) {
        f.FontRosu = true;
        f.Aldin = true;
        // Lowers one colour byte by 20 and stops at 0, so it cannot borrow from the neighbouring
        // byte. White, 0xFFFFFF, becomes 0xEBEBFF after both calls: red stays in the lowest byte
        // and the cell looks reddish.
        auto coboara = [&](int deplasare) {
            const std::uint32_t canal = (f.Fundal >> deplasare) & 0xFFu;
            const std::uint32_t nou = canal > 20 ? canal - 20 : 0;
            f.Fundal = (f.Fundal & ~(0xFFu << deplasare)) | (nou << deplasare);
        };
        coboara(8);  // green
        coboara(16); // blue
    }
    return f;
}

// Lets go of the compiled cells and puts a constant 0 in each one's place. Positions without a
// cell stay null, so text columns still show their text, and the lines themselves remain.
void TEcranTabel::StergeLegaturi() {
    for (const auto& l : Linii) {
        for (PCelula& c : l->ValoriCelula) {
            if (c) {
                c = std::make_shared<TCellDataConst>(0);
            }
        }
    }
}

} // namespace dds
