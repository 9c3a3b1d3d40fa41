/*
 * Turns a table screen into a grid that can be printed without a window. The page texts and the
 * columns are copied when the grid is built, but a line keeps only the index of its screen line.
 * Cell values, colours and amount texts are fetched from the screen by handlers at the moment the
 * grid asks for them. The choice of lines also decides whether the screen's own amount text is
 * used.
 */
#include "ecran/GrilaEcran.h"

#include "ecran/EcranTabel.h"
#include "ecran/ListeEcran.h"

#include "baza/Text.h"

#include <variant>

namespace dds {

namespace {

int Index(const TKvoVirtualGridLine& linie) {
    // The cast is unchecked. It holds because GrilaEcranDeTiparit adds only TLinieGrilaEcran
    // lines; a line of another type in that grid would be undefined behaviour here.
    return static_cast<const TLinieGrilaEcran&>(linie).Index;
}

} // namespace

TKvoAliniere AliniereGrila(TAliniere aliniere) {
    switch (aliniere) {
    case TAliniere::alCentru:
        return TKvoAliniere::taCentru;
    case TAliniere::alDreapta:
        return TKvoAliniere::taDreapta;
    case TAliniere::alStanga:
        break;
    }
    return TKvoAliniere::taStanga;
}

void AplicaPaginaEcran(const TPaginaEcran& p, TKvoVirtualGrid& g) {
    g.HeaderHeight = p.HeaderHeight;
    g.NrColoaneFixe = p.NrColoaneFixe;
    g.AntetLinia1 = p.AntetLinia1;
    g.AntetLinia2 = p.AntetLinia2;
    g.AntetLinia3 = p.AntetLinia3;
    g.TitluMare = p.TitluMare;
    g.TitluMic = p.TitluMic;
    g.TitluDreaptaSus = p.TitluDreaptaSus;
    // Cleared first, so a grid that is filled again does not keep the subtitles of the previous
    // page when the new Context is empty.
    g.LiniiSubTitluri.clear();
    if (!p.Context.empty()) {
        g.LiniiSubTitluri = SplitSegmente(p.Context, '\n');
    }
    g.InfoSemnaturi_func1 = p.InfoSemnaturi_func1;
    g.InfoSemnaturi_nume1 = p.InfoSemnaturi_nume1;
    g.InfoSemnaturi_func2 = p.InfoSemnaturi_func2;
    g.InfoSemnaturi_nume2 = p.InfoSemnaturi_nume2;
    g.InfoSemnaturi_func3 = p.InfoSemnaturi_func3;
    g.InfoSemnaturi_nume3 = p.InfoSemnaturi_nume3;
    g.PrintPortrait = p.PrintPortrait;
    g.Identitate = p.Identitate;
}

std::unique_ptr<TKvoVirtualGrid> GrilaEcranDeTiparit(TEcranTabel& ecran, bool numaiFaraZero) {
    auto g = std::make_unique<TKvoVirtualGrid>();
    AplicaPaginaEcran(ecran.Pagina(), *g);
    for (int c = 0; c < ecran.NumarColoane(); ++c) {
        const TColoanaEcran& col = ecran.Coloana(c);
        TKvoVirtualGridColumn& k = g->AdaugaColoana();
        k.NumeColoana = col.NumeColoana;
        k.Umbrela1 = col.Umbrela1;
        k.Umbrela2 = col.Umbrela2;
        k.Width = col.Latime;
        k.AllowMultiLineGridPrint = col.AllowMultiLine;
        k.TipDeDate = col.Tip == TTipColoanaEcran::tcSuma ? TKvoTipDeDateColoana::atCurrency
                                                          : TKvoTipDeDateColoana::atString;
        k.Stil(1).Aliniere = AliniereGrila(col.Aliniere);
    }
    if (numaiFaraZero) {
        for (int l : LiniiFaraZero(ecran)) {
            g->AdaugaLinie(std::make_unique<TLinieGrilaEcran>(l));
        }
    } else {
        for (int l = 0; l < ecran.NumarLinii(); ++l) {
            g->AdaugaLinie(std::make_unique<TLinieGrilaEcran>(l));
        }
    }

    TEcranTabel* e = &ecran;
    g->OnGetCellValue = [e](TKvoVirtualGridLine& l, int col, TKvoValoareDate& v) {
        const TValoareAfisata valoare = e->ValoareAfisata(Index(l), col);
        if (const auto* text = std::get_if<std::string>(&valoare)) {
            v.SetString(*text);
        } else {
            // A value that is not text has to be Currency; std::get throws for any other
            // alternative.
            v.SetCurrency(std::get<Currency>(valoare));
        }
    };
    g->OnFormatCell = [e](TKvoVirtualGridLine& l, int col, TCuloare& fundal, TKvoFont& font) {
        // The current background goes in and is replaced by the answer. The font is changed only
        // when a flag is set, so a red or bold style already on the cell is not reset.
        const TFormatCelula f = e->FormatCelula(Index(l), col, fundal);
        fundal = f.Fundal;
        if (f.FontRosu) {
            font.Culoare = kCuloareRosu;
        }
        if (f.Aldin) {
            font.Aldin = true;
        }
    };
    // With the filter on, this handler stays unset and the screen's TextSuma plays no part in the
    // amounts.
    if (!numaiFaraZero) {
        g->OnCustomText = [e](TKvoVirtualGridLine&, const TKvoValoareDate& v, std::string& text,
                              int) {
            if (v.Tip() == TKvoTipDeDateColoana::atCurrency) {
                text = e->TextSuma(v.AsCurrency());
            }
        };
    }
    return g;
}

} // namespace dds
