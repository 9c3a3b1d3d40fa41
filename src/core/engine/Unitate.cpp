#include "engine/Unitate.h"

#include "baza/Eroare.h"
#include "baza/Text.h"
#include "engine/BancaDeDate.h"
#include "engine/Celule.h"
#include "engine/Sablon.h"
#include "formula/Expresie.h"
#include "formula/Parser.h"

namespace dds {

TConfiguratieGUID& TListaConfiguratieGUID::ByGUID(const std::string& key) {
    for (const auto& e : Elemente) {
        if (e->guid == key) {
            return *e;
        }
    }
    Elemente.push_back(std::make_unique<TConfiguratieGUID>(TConfiguratieGUID{key, {}}));
    return *Elemente.back();
}

TUnitate& TListaUnitati::Add(std::unique_ptr<TUnitate> unitate) {
    unitate->Cod = UpperAscii(unitate->Cod);
    if (Index.count(unitate->Cod) != 0) {
        throw Eroare("O unitate cu codul " + unitate->Cod + " a fost deja inregistrata!");
    }
    TUnitate& r = *unitate;
    Index.emplace(unitate->Cod, unitate.get());
    Unitati.push_back(std::move(unitate));
    return r;
}

TUnitate* TListaUnitati::UnitateCuId(const std::string& id) const {
    const auto it = Index.find(UpperAscii(id));
    return it == Index.end() ? nullptr : it->second;
}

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
    std::unique_ptr<TExpresie> Arbore;
    TListaExpresiiRef Referinte;
};

} // namespace

void TUnitate::GenTabDate(const std::string& codTabel, const TSablonTabelDate& sablon,
                          const std::string& numeOk) {
    if (TTabelDate* existent = ListaTabele.TabCuId(codTabel);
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
            InstaleazaFormule(*existent, sablon);
        }
        return;
    }
    BancaDate->SetModificat(true);

    auto nou = std::make_unique<TTabelDate>(this, &sablon, codTabel, numeOk);
    for (const auto& c : sablon.ListaColoane) {
        nou->AdaugaColoana(c.Cod);
    }
    const int coloane = static_cast<int>(sablon.ListaColoane.size());
    for (const auto& l : sablon.ListaLinii) {
        nou->ListaLinii.Add(std::make_unique<TLinieDate>(nou.get(), l.Cod, l.Denumire, coloane));
    }
    InstaleazaFormule(ListaTabele.Add(std::move(nou)), sablon);
}

void TUnitate::InstaleazaFormule(TTabelDate& tabel, const TSablonTabelDate& sablon) {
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
                return Formateaza("%s/%s@%s@%s", ref, col, cod, Cod);
            });
            linie.Celule[static_cast<std::size_t>(k)] =
                BancaDate->Cell(text, cod + "." + l.Denumire, false);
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
                return linie->CodLinie + "/" + ref + "@" + cod + "@" + Cod;
            });
            linie->Celule[idx] = BancaDate->Cell(text, c.Denumire, false);
        }
    }

    // Cross references: full references without the unit; they override both.
    for (const auto& x : sablon.Incrucisate) {
        FormulaRescrisa f(x.Formula);
        const std::string text = f.Rescrie([&](const std::string& ref) { return ref + Cod; });
        TLinieDate* linie = tabel.ListaLinii.LiniaCuId(x.CodLinie);
        const int idx = tabel.IndexColoana(x.CodColoana);
        if (linie == nullptr || idx < 0) {
            throw Eroare(Formateaza(
                "Referinta incrucisata %s/%s a tabelului %s nu are linie sau coloana in tabel",
                x.CodLinie, x.CodColoana, cod));
        }
        linie->Celule[static_cast<std::size_t>(idx)] =
            BancaDate->Cell(text, sablon.NumeLinieCuCod(x.CodLinie) + "::" + x.CodColoana, false);
    }
}

} // namespace dds
