#include "formula/TabeleUnitate.h"

#include "baza/Eroare.h"
#include "baza/Text.h"
#include "engine/BancaDeDate.h"
#include "engine/Celule.h"
#include "engine/Sablon.h"
#include "engine/Unitate.h"
#include "formula/Compilator.h"
#include "formula/Expresie.h"
#include "formula/Lexer.h"
#include "formula/Parser.h"

#include <algorithm>

namespace dds {

namespace {

// A formula parsed once, whose references are rewritten from their text as parsed.
struct FormulaRescrisa {
    explicit FormulaRescrisa(const std::string& text) : Arbore(TParserExp().Parse(text)) {
        Arbore->GetList(Referinte);
        for (auto* r : Referinte) {
            r->OldRef = r->Ref;
        }
    }
    template <typename F> std::string Rescrie(F rescrie) {
        for (auto* r : Referinte) {
            r->Ref = rescrie(r->OldRef);
        }
        return Arbore->Print();
    }
    // The cell of the formula as last rewritten, `text` being its text. The tree itself is
    // compiled, with its references lowered as the parser lowers them, when each of them would
    // read back from the text as written; otherwise the text is parsed, so that a reference the
    // language refuses fails as it always did.
    PCelula Compileaza(TBancaDeDate& banca, const std::string& text, const std::string& nume) {
        if (!std::all_of(Referinte.begin(), Referinte.end(),
                         [](const TExpresieDataRef* r) { return ReferintaValida(r->Ref); })) {
            return CompileazaFormula(banca, text, nume, false);
        }
        for (auto* r : Referinte) {
            r->Ref = LowerAscii(r->Ref);
        }
        return CompileazaArbore(banca, *Arbore, text, nume, false);
    }
    std::unique_ptr<TExpresie> Arbore;
    TListaExpresiiRef Referinte;
};

} // namespace

void GenTabDate(TUnitate& unitate, const std::string& codTabel, const TSablonTabelDate& sablon,
                const std::string& numeOk) {
    if (unitate.TabelePlanificate != nullptr) {
        unitate.TabelePlanificate->push_back({codTabel, &sablon});
        return;
    }
    if (TTabelDate* existent = unitate.ListaTabele.TabCuId(codTabel);
        existent != nullptr && existent->CodTabel == codTabel) {
        // A table generated from another template (a chapter whose list of paragraphs changed)
        // takes the new template's formulas; its rows and columns are the same.
        if (existent->Sablon != &sablon) {
            // Every slot starts again from its stored cell: no formula of the old template stays.
            for (const auto& linie : existent->ListaLinii) {
                for (std::size_t k = 0; k < linie->Celule.size(); ++k) {
                    linie->Celule[k] =
                        std::make_shared<TCelulaDateBazaImp>(linie.get(), static_cast<int>(k));
                }
            }
            InstaleazaFormule(unitate, *existent, sablon);
        }
        return;
    }
    unitate.BancaDate->SetModificat(true);

    auto nou = std::make_unique<TTabelDate>(&unitate, &sablon, codTabel, numeOk);
    for (const auto& c : sablon.ListaColoane) {
        nou->AdaugaColoana(c.Cod);
    }
    const int coloane = static_cast<int>(sablon.ListaColoane.size());
    for (const auto& l : sablon.ListaLinii) {
        nou->ListaLinii.Add(std::make_unique<TLinieDate>(nou.get(), l.Cod, l.Denumire, coloane));
    }
    InstaleazaFormule(unitate, unitate.ListaTabele.Add(std::move(nou)), sablon);
}

void InstaleazaFormule(TUnitate& unitate, TTabelDate& tabel, const TSablonTabelDate& sablon) {
    tabel.Sablon = &sablon;
    const std::string& cod = tabel.CodTabel;
    const int nrColoane = tabel.NumarColoane();
    // Line formulas: one compiled cell per column of the line.
    for (std::size_t i = 0; i < sablon.ListaLinii.size(); ++i) {
        const auto& l = sablon.ListaLinii[i];
        if (l.FormulaLinie.empty()) {
            continue;
        }
        FormulaRescrisa f(l.FormulaLinie);
        TLinieDate& linie = tabel.ListaLinii[i];
        for (int k = 0; k < nrColoane; ++k) {
            const std::string& col = tabel.ListaColoane[static_cast<std::size_t>(k)];
            const std::string text = f.Rescrie([&](const std::string& ref) {
                return Formateaza("%s/%s@%s@%s", ref, col, cod, unitate.Cod);
            });
            linie.Celule[static_cast<std::size_t>(k)] =
                f.Compileaza(*unitate.BancaDate, text, cod + "." + l.Denumire);
        }
    }

    // Column formulas: one compiled cell per row; they override line formulas.
    for (const auto& c : sablon.ListaColoane) {
        if (c.FormulaColoana.empty()) {
            continue;
        }
        const auto idx = static_cast<std::size_t>(tabel.IndexColoana(c.Cod));
        FormulaRescrisa f(c.FormulaColoana);
        for (const auto& linie : tabel.ListaLinii) {
            const std::string text = f.Rescrie([&](const std::string& ref) {
                return linie->CodLinie + "/" + ref + "@" + cod + "@" + unitate.Cod;
            });
            linie->Celule[idx] = f.Compileaza(*unitate.BancaDate, text, c.Denumire);
        }
    }

    // Cross references: full references without the unit; they override both.
    for (const auto& x : sablon.Incrucisate) {
        FormulaRescrisa f(x.Formula);
        const std::string text =
            f.Rescrie([&](const std::string& ref) { return ref + unitate.Cod; });
        TLinieDate* linie = tabel.ListaLinii.LiniaCuId(x.CodLinie);
        const int idx = tabel.IndexColoana(x.CodColoana);
        if (linie == nullptr || idx < 0) {
            throw Eroare(Formateaza(
                "Referinta incrucisata %s/%s a tabelului %s nu are linie sau coloana in tabel",
                x.CodLinie, x.CodColoana, cod));
        }
        linie->Celule[static_cast<std::size_t>(idx)] = f.Compileaza(
            *unitate.BancaDate, text, sablon.NumeLinieCuCod(x.CodLinie) + "::" + x.CodColoana);
    }
}

} // namespace dds
