#include "formula/TabeleUnitate.h"

#include "baza/Eroare.h"
#include "baza/Text.h"
#include "engine/BancaDeDate.h"
#include "engine/Calcul.h"
#include "engine/Celule.h"
#include "engine/Sablon.h"
#include "engine/Unitate.h"
#include "formula/Compilator.h"
#include "formula/Expresie.h"
#include "formula/Lexer.h"
#include "formula/Parser.h"

#include <algorithm>
#include <cstdint>
#include <tuple>
#include <unordered_map>
#include <utility>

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

// ---- formulas shared by every table of a template -------------------------------------------

// A code that, written in a reference, names exactly itself: no pattern, no separator. Table
// codes may hold "/", which separates their parts only.
bool CodSimplu(const std::string& cod, bool cuBara) {
    if (cod.empty() || cod == ".") {
        return false;
    }
    return std::all_of(cod.begin(), cod.end(), [cuBara](char c) {
        return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
               c == '_' || c == '.' || (cuBara && c == '/');
    });
}

enum class FelFormula { Linie, Coloana, Incrucisata };

// One signed reference of a shared formula. For a line formula, `Linie` is the position of the
// row in the table (the column is the slot's own); for a column formula, `Coloana` is the column
// index (the row is the slot's own); for a cross reference, the index of the table among those
// the template names and of the row and column codes among those it names.
struct Termen {
    bool Plus;
    std::int32_t Tabel;
    std::int32_t Linie;
    std::int32_t Coloana;
};

// A formula of a template that is a signed sum of references (or a single one), compiled once:
// it computes for whichever slot its frame stands in, reading the slots its references name
// there through the same guard a slot reference passes, as the cell network compiled from the
// formula's text for that slot would.
class TFormulaSablon final : public TCelulaDeCadru {
public:
    TFormulaSablon(FelFormula fel, std::size_t sursa, std::unique_ptr<FormulaRescrisa> rescriere,
                   std::vector<Termen> termeni, bool simpla)
        : Fel(fel), Sursa(sursa), Rescriere(std::move(rescriere)), Termeni(std::move(termeni)),
          Simpla(simpla) {}

    // A term whose slot holds only its stored value is read at once, one whose slot stands for
    // a template formula is computed at once when it can be (CalculeazaDirect); any other slot is
    // followed in a frame of its own, its value arriving as the next step's c.Primit.
    ICelulaDate* PasCalcul(TCadruCalcul& c) override {
        if (c.Pas > 0 && c.Urmat) {
            c.Valoare = Termeni[c.Pas - 1].Plus ? c.Valoare + c.Primit : c.Valoare - c.Primit;
        }
        for (; c.Pas < Termeni.size(); ++c.Pas) {
            const Termen& t = Termeni[c.Pas];
            const auto [linie, k] = Tinta(*c.Linie, c.Coloana, t);
            Currency v{};
            if (!Citeste(*linie, k, kAdancimeDirecta, v)) {
                c.Urmat = true;
                c.LinieOperand = linie;
                c.ColoanaOperand = k;
                return &UrmareSlot();
            }
            c.Valoare = t.Plus ? c.Valoare + v : c.Valoare - v;
        }
        return nullptr;
    }

    // Computes the slot, which stands for this formula, calling itself for the template formulas
    // it reads up to `buget` deep, with the slots followed marked as a walk of frames marks them:
    // false when the reading goes deeper or reaches a cell of a slot's own, which a walk of frames
    // then computes, without the stack growing with the depth.
    bool CalculeazaDirect(TLinieDate& linie, std::size_t k, int buget, Currency& valoare) const {
        unsigned char& urmarit = linie.CalculezAcum[k];
        if (urmarit != 0) {
            throw Eroare("Referinta circulara");
        }
        urmarit = 1;
        const struct Eliberare {
            unsigned char& u;
            ~Eliberare() { u = 0; }
        } eliberare{urmarit};
        Currency suma{};
        for (const Termen& t : Termeni) {
            const auto [tinta, kt] = Tinta(linie, k, t);
            Currency v{};
            if (!Citeste(*tinta, kt, buget, v)) {
                return false;
            }
            suma = t.Plus ? suma + v : suma - v;
        }
        valoare = suma;
        return true;
    }

    // A single reference is the slot it names (read-only exactly when that is); a sum is
    // read-only.
    ICelulaDate* PasProtectie(TCadruCalcul& c) override {
        if (!Simpla) {
            c.Valoare = Currency::DinBrut(1);
            return nullptr;
        }
        if (c.Pas == 0) {
            std::tie(c.LinieOperand, c.ColoanaOperand) = Tinta(*c.Linie, c.Coloana, Termeni[0]);
            return &UrmareSlot();
        }
        c.Valoare = c.Primit;
        return nullptr;
    }

    const FelFormula Fel;
    const std::size_t Sursa; // the template's line, column or cross reference
    const std::unique_ptr<FormulaRescrisa> Rescriere;
    const std::vector<Termen> Termeni;
    const bool Simpla;
    std::size_t CoduriLinii = 1;   // the number of row codes the template's cross references name
    std::size_t CoduriColoane = 1; // and of column codes

    // How deep CalculeazaDirect goes before frames take over.
    static constexpr int kAdancimeDirecta = 32;

    // Reads a slot for a term without a frame: its stored value, or the template formula it
    // stands for computed at once; false when neither can be done.
    static bool Citeste(TLinieDate& linie, std::size_t k, int buget, Currency& v) {
        if (linie.Celule.Explicita(k)) {
            return false;
        }
        if (ICelulaDate* f = linie.FormulaSablon(k)) {
            return buget > 0 &&
                   static_cast<TFormulaSablon*>(f)->CalculeazaDirect(linie, k, buget - 1, v);
        }
        v = linie.Valori[k];
        return true;
    }

    // The slot a term names, for the slot (linie, k) the formula stands in.
    std::pair<TLinieDate*, std::size_t> Tinta(TLinieDate& linie, std::size_t k,
                                              const Termen& t) const {
        switch (Fel) {
        case FelFormula::Linie:
            return {&linie.Tabel->ListaLinii[static_cast<std::size_t>(t.Linie)], k};
        case FelFormula::Coloana:
            return {&linie, static_cast<std::size_t>(t.Coloana)};
        case FelFormula::Incrucisata:
            break;
        }
        const TLegaturiTabel& g = linie.Tabel->Legaturi;
        const auto j = static_cast<std::size_t>(t.Tabel);
        const std::int32_t pozitie = g.Linii[j * CoduriLinii + static_cast<std::size_t>(t.Linie)];
        return {&g.Tabele[j]->ListaLinii[static_cast<std::size_t>(pozitie)],
                static_cast<std::size_t>(
                    g.Coloane[j * CoduriColoane + static_cast<std::size_t>(t.Coloana)])};
    }
};

// The terms of a formula's tree when it is a signed sum of references (a run of "+" and "-" with
// every part a reference, or one reference), from left to right; false otherwise.
bool TermeniReferinte(const TExpresie& radacina,
                      std::vector<std::pair<const TExpresieDataRef*, bool>>& termeni) {
    std::vector<std::pair<const TExpresie*, bool>> drum{{&radacina, true}};
    while (!drum.empty()) {
        const auto [nod, plus] = drum.back();
        drum.pop_back();
        if (const auto* bi = dynamic_cast<const TExpresieBiOp*>(nod);
            bi != nullptr && (bi->Op == "+" || bi->Op == "-")) {
            drum.emplace_back(bi->Dr.get(), bi->Op == "-" ? !plus : plus);
            drum.emplace_back(bi->St.get(), plus);
        } else if (const auto* ref = dynamic_cast<const TExpresieDataRef*>(nod)) {
            termeni.emplace_back(ref, plus);
        } else {
            return false;
        }
    }
    return true;
}

// The index of `cod` in `coduri`, appended when it is not there.
std::int32_t Indexul(std::vector<std::string>& coduri, const std::string& cod) {
    const auto it = std::find(coduri.begin(), coduri.end(), cod);
    if (it != coduri.end()) {
        return static_cast<std::int32_t>(it - coduri.begin());
    }
    coduri.push_back(cod);
    return static_cast<std::int32_t>(coduri.size() - 1);
}

class TFormuleCompilate final : public TFormuleSablon {
    static constexpr int kAdancime = 32;

public:
    explicit TFormuleCompilate(const TSablonTabelDate& sablon) : Sablon(sablon) {}

    // Compiles the template's formulas; false when one of them is not a sum of references that
    // name exactly one slot each, or names a row or column the template does not have: the
    // tables then get their formulas compiled one by one, as the text of each cell says.
    bool Compileaza() {
        TTabelDate forma(nullptr, &Sablon, {}, {});
        for (const auto& c : Sablon.ListaColoane) {
            forma.AdaugaColoana(c.Cod);
        }
        Coloane = forma.ListaColoane;
        std::unordered_map<std::string, std::int32_t> pozitii;
        for (const auto& l : Sablon.ListaLinii) {
            std::string cod = UpperAscii(l.Cod);
            if (!CodSimplu(cod, false) ||
                !pozitii.emplace(cod, static_cast<std::int32_t>(Linii.size())).second) {
                return false;
            }
            Linii.push_back(std::move(cod));
        }
        if (!std::all_of(Coloane.begin(), Coloane.end(),
                         [](const std::string& c) { return CodSimplu(c, false); })) {
            return false;
        }
        FLinii = Linii.size();
        FColoane = Coloane.size();
        FIndici.assign(FLinii * FColoane, -1);

        auto adauga = [&](FelFormula fel, std::size_t sursa, const std::string& text,
                          auto termen) -> std::int32_t {
            auto rescriere = std::make_unique<FormulaRescrisa>(text);
            std::vector<std::pair<const TExpresieDataRef*, bool>> referinte;
            if (!TermeniReferinte(*rescriere->Arbore, referinte)) {
                return -1;
            }
            std::vector<Termen> termeni;
            for (const auto& [ref, plus] : referinte) {
                Termen t{plus, -1, -1, -1};
                if (!termen(ref->OldRef, t)) {
                    return -1;
                }
                termeni.push_back(t);
            }
            const bool simpla = dynamic_cast<const TExpresieDataRef*>(rescriere->Arbore.get());
            FFormule.push_back(std::make_shared<TFormulaSablon>(fel, sursa, std::move(rescriere),
                                                                std::move(termeni), simpla));
            return static_cast<std::int32_t>(FFormule.size() - 1);
        };

        try {
            for (std::size_t i = 0; i < Sablon.ListaLinii.size(); ++i) {
                const std::string& text = Sablon.ListaLinii[i].FormulaLinie;
                if (text.empty()) {
                    continue;
                }
                const std::int32_t f =
                    adauga(FelFormula::Linie, i, text, [&](const std::string& ref, Termen& t) {
                        const auto it = pozitii.find(UpperAscii(ref));
                        if (!CodSimplu(ref, false) || it == pozitii.end()) {
                            return false;
                        }
                        t.Linie = it->second;
                        return true;
                    });
                if (f < 0) {
                    return false;
                }
                std::fill_n(FIndici.begin() + static_cast<std::ptrdiff_t>(i * FColoane), FColoane,
                            f);
            }
            for (std::size_t c = 0; c < Sablon.ListaColoane.size(); ++c) {
                const std::string& text = Sablon.ListaColoane[c].FormulaColoana;
                if (text.empty()) {
                    continue;
                }
                const int idx = forma.IndexColoana(Sablon.ListaColoane[c].Cod);
                const std::int32_t f =
                    adauga(FelFormula::Coloana, c, text, [&](const std::string& ref, Termen& t) {
                        t.Coloana = CodSimplu(ref, false) ? forma.IndexColoana(ref) : -1;
                        return t.Coloana >= 0;
                    });
                if (f < 0) {
                    return false;
                }
                for (std::size_t r = 0; r < FLinii; ++r) {
                    FIndici[r * FColoane + static_cast<std::size_t>(idx)] = f;
                }
            }
            for (std::size_t x = 0; x < Sablon.Incrucisate.size(); ++x) {
                const TReferintaIncrucisata& inc = Sablon.Incrucisate[x];
                const auto linie = pozitii.find(UpperAscii(inc.CodLinie));
                const int idx = forma.IndexColoana(inc.CodColoana);
                if (linie == pozitii.end() || idx < 0) {
                    return false;
                }
                const std::int32_t f =
                    adauga(FelFormula::Incrucisata, x, inc.Formula,
                           [&](const std::string& ref, Termen& t) {
                               // Written ending in "@": the unit's code completes it.
                               if (ref.empty() || ref.back() != '@') {
                                   return false;
                               }
                               const auto piese = SplitSegmente(ref.substr(0, ref.size() - 1), '@');
                               if (piese.size() != 2 || !CodSimplu(piese[1], true)) {
                                   return false;
                               }
                               const auto lc = SplitSegmente(piese[0], '/');
                               if (lc.size() != 2 || !CodSimplu(lc[0], false) ||
                                   !CodSimplu(lc[1], false)) {
                                   return false;
                               }
                               t.Tabel = Indexul(Tabele, piese[1]);
                               t.Linie = Indexul(LiniiNumite, UpperAscii(lc[0]));
                               t.Coloana = Indexul(ColoaneNumite, lc[1]);
                               return true;
                           });
                if (f < 0) {
                    return false;
                }
                FIndici[static_cast<std::size_t>(linie->second) * FColoane +
                        static_cast<std::size_t>(idx)] = f;
            }
        } catch (const Eroare&) {
            return false; // a formula the language refuses fails as the cells' texts make it fail
        }
        for (const std::string& cod : LiniiNumite) {
            const auto p = pozitii.find(cod);
            PozitiiNumite.push_back(p == pozitii.end() ? -1 : p->second);
        }
        for (const auto& f : FFormule) {
            auto& formula = static_cast<TFormulaSablon&>(*f);
            formula.CoduriLinii = std::max<std::size_t>(LiniiNumite.size(), 1);
            formula.CoduriColoane = std::max<std::size_t>(ColoaneNumite.size(), 1);
        }
        return true;
    }

    // Binds the formulas to a table of the unit: the tables the cross references name, and there
    // their rows and columns. False when the table is not shaped as the template, a code would
    // not name exactly itself in a reference, or something named is missing: the cells' texts
    // then say what happens.
    bool Leaga(const TUnitate& unitate, TTabelDate& tabel) const {
        if (!CodSimplu(unitate.Cod, false) || !CodSimplu(tabel.CodTabel, true) ||
            unitate.BancaDate == nullptr ||
            unitate.BancaDate->ListaUnitati.UnitateCuId(unitate.Cod) != &unitate ||
            tabel.ListaColoane != Coloane || tabel.ListaLinii.Count() != Linii.size()) {
            return false;
        }
        for (std::size_t r = 0; r < Linii.size(); ++r) {
            if (tabel.ListaLinii[r].CodLinie != Linii[r]) {
                return false;
            }
        }
        TLegaturiTabel g;
        const std::size_t nl = std::max<std::size_t>(LiniiNumite.size(), 1);
        const std::size_t nc = std::max<std::size_t>(ColoaneNumite.size(), 1);
        g.Linii.assign(Tabele.size() * nl, -1);
        g.Coloane.assign(Tabele.size() * nc, -1);
        for (std::size_t j = 0; j < Tabele.size(); ++j) {
            TTabelDate* t = unitate.ListaTabele.TabCuId(Tabele[j]);
            if (t == nullptr) {
                return false;
            }
            g.Tabele.push_back(t);
            for (std::size_t r = 0; r < LiniiNumite.size(); ++r) {
                // Where the row is in this template is where it is in a table like it.
                const std::int32_t p = PozitiiNumite[r];
                if (const TLinieDate* l =
                        t->ListaLinii.LiniaCuId(LiniiNumite[r], p >= 0 ? static_cast<std::size_t>(p)
                                                                       : t->ListaLinii.Count())) {
                    g.Linii[j * nl + r] = static_cast<std::int32_t>(l->Pozitie);
                }
            }
            for (std::size_t c = 0; c < ColoaneNumite.size(); ++c) {
                g.Coloane[j * nc + c] = t->IndexColoana(ColoaneNumite[c]);
            }
        }
        for (const auto& f : FFormule) {
            const auto& formula = static_cast<const TFormulaSablon&>(*f);
            if (formula.Fel != FelFormula::Incrucisata) {
                continue;
            }
            for (const Termen& t : formula.Termeni) {
                const auto j = static_cast<std::size_t>(t.Tabel);
                if (g.Linii[j * nl + static_cast<std::size_t>(t.Linie)] < 0 ||
                    g.Coloane[j * nc + static_cast<std::size_t>(t.Coloana)] < 0) {
                    return false;
                }
            }
        }
        tabel.Legaturi = std::move(g);
        return true;
    }

    PCelula Materializeaza(TLinieDate& linie, std::size_t coloana) const override {
        const TFormulaSablon& f = Formula(linie, coloana);
        const std::string text = Rescrie(f, linie, coloana);
        return f.Rescriere->Compileaza(*linie.Tabel->Unitate->BancaDate, text,
                                       Nume(f, *linie.Tabel));
    }

    bool Calculeaza(TLinieDate& linie, std::size_t coloana, Currency& valoare) const override {
        return Formula(linie, coloana).CalculeazaDirect(linie, coloana, kAdancime, valoare);
    }

    int Protejata(TLinieDate& linie, std::size_t coloana) const override {
        const TFormulaSablon* f = &Formula(linie, coloana);
        TLinieDate* l = &linie;
        std::size_t k = coloana;
        for (int pas = 0; pas < kAdancime; ++pas) {
            if (!f->Simpla) {
                return 1;
            }
            std::tie(l, k) = f->Tinta(*l, k, f->Termeni[0]);
            if (l->Celule.Explicita(k)) {
                return -1;
            }
            ICelulaDate* urmatoarea = l->FormulaSablon(k);
            if (urmatoarea == nullptr) {
                return 0;
            }
            f = static_cast<const TFormulaSablon*>(urmatoarea);
        }
        return -1;
    }

    std::string Text(const TLinieDate& linie, std::size_t coloana) const override {
        return Rescrie(Formula(linie, coloana), linie, coloana);
    }

private:
    const TFormulaSablon& Formula(const TLinieDate& linie, std::size_t coloana) const {
        return static_cast<const TFormulaSablon&>(*TFormuleSablon::Formula(linie.Pozitie, coloana));
    }

    // The formula's text for the slot: its references completed as the table generation writes
    // them.
    static std::string Rescrie(const TFormulaSablon& f, const TLinieDate& linie,
                               std::size_t coloana) {
        const TTabelDate& tabel = *linie.Tabel;
        const std::string& cod = tabel.CodTabel;
        const std::string& unitate = tabel.Unitate->Cod;
        switch (f.Fel) {
        case FelFormula::Linie:
            return f.Rescriere->Rescrie([&](const std::string& ref) {
                return Formateaza("%s/%s@%s@%s", ref, tabel.ListaColoane[coloana], cod, unitate);
            });
        case FelFormula::Coloana:
            return f.Rescriere->Rescrie([&](const std::string& ref) {
                return linie.CodLinie + "/" + ref + "@" + cod + "@" + unitate;
            });
        case FelFormula::Incrucisata:
            break;
        }
        return f.Rescriere->Rescrie([&](const std::string& ref) { return ref + unitate; });
    }

    std::string Nume(const TFormulaSablon& f, const TTabelDate& tabel) const {
        switch (f.Fel) {
        case FelFormula::Linie:
            return tabel.CodTabel + "." + Sablon.ListaLinii[f.Sursa].Denumire;
        case FelFormula::Coloana:
            return Sablon.ListaColoane[f.Sursa].Denumire;
        case FelFormula::Incrucisata:
            break;
        }
        const TReferintaIncrucisata& x = Sablon.Incrucisate[f.Sursa];
        return Sablon.NumeLinieCuCod(x.CodLinie) + "::" + x.CodColoana;
    }

    const TSablonTabelDate& Sablon;
    std::vector<std::string> Coloane; // the table's columns, sorted
    std::vector<std::string> Linii;   // the table's row codes, in order
    // What the cross references name: tables, row codes and column codes.
    std::vector<std::string> Tabele;
    std::vector<std::string> LiniiNumite;
    std::vector<std::int32_t> PozitiiNumite; // of the rows named, in this template (-1: none)
    std::vector<std::string> ColoaneNumite;
};

// The template's shared formulas, compiled on first use; none when they cannot be shared.
std::shared_ptr<const TFormuleCompilate> FormuleleSablonului(const TSablonTabelDate& sablon) {
    TSablonTabelDate::TCompilare& c = sablon.Compilare;
    if (!c.Facuta || c.Coloane != sablon.ListaColoane.size() ||
        c.Linii != sablon.ListaLinii.size() || c.Incrucisate != sablon.Incrucisate.size()) {
        auto f = std::make_shared<TFormuleCompilate>(sablon);
        c.Facuta = true;
        c.Coloane = sablon.ListaColoane.size();
        c.Linii = sablon.ListaLinii.size();
        c.Incrucisate = sablon.Incrucisate.size();
        c.Formule = f->Compileaza() ? std::move(f) : nullptr;
    }
    return std::static_pointer_cast<const TFormuleCompilate>(c.Formule);
}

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
                linie->Celule.Reseteaza();
            }
            unitate.TabeleSchimbate();
            InstaleazaFormule(unitate, *existent, sablon);
        }
        return;
    }
    unitate.BancaDate->SetModificat(true);
    unitate.TabeleSchimbate();

    auto nou = std::make_unique<TTabelDate>(&unitate, &sablon, codTabel, numeOk);
    for (const auto& c : sablon.ListaColoane) {
        nou->AdaugaColoana(c.Cod);
    }
    const int coloane = static_cast<int>(sablon.ListaColoane.size());
    // The rows of a template whose formulas compiled have codes known to differ.
    const bool unice = FormuleleSablonului(sablon) != nullptr;
    for (const auto& l : sablon.ListaLinii) {
        auto linie = std::make_unique<TLinieDate>(nou.get(), l.Cod, l.Denumire, coloane);
        if (unice) {
            linie->CodLinie = UpperAscii(linie->CodLinie);
            nou->ListaLinii.AddUnic(std::move(linie));
        } else {
            nou->ListaLinii.Add(std::move(linie));
        }
    }
    InstaleazaFormule(unitate, unitate.ListaTabele.Add(std::move(nou)), sablon);
}

void InstaleazaFormule(TUnitate& unitate, TTabelDate& tabel, const TSablonTabelDate& sablon) {
    tabel.Sablon = &sablon;
    tabel.Formule.reset();
    tabel.Legaturi = {};
    if (const auto formule = FormuleleSablonului(sablon);
        formule && formule->Leaga(unitate, tabel)) {
        tabel.Formule = formule;
        return;
    }
    InstaleazaFormuleCaText(unitate, tabel, sablon);
}

void InstaleazaFormuleCaText(TUnitate& unitate, TTabelDate& tabel, const TSablonTabelDate& sablon) {
    tabel.Sablon = &sablon;
    tabel.Formule.reset();
    tabel.Legaturi = {};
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

std::string TextFormula(TLinieDate& linie, std::size_t coloana) {
    if (const PCelula& proprie = linie.Celule.Explicita(coloana)) {
        return proprie->GetFormulaSursa();
    }
    if (linie.FormulaSablon(coloana) != nullptr) {
        return linie.Tabel->Formule->Text(linie, coloana);
    }
    return {};
}

} // namespace dds
