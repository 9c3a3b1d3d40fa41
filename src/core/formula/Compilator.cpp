#include "formula/Compilator.h"

#include "baza/Eroare.h"
#include "engine/BancaDeDate.h"
#include "engine/Celule.h"
#include "formula/Expresie.h"
#include "formula/Functii.h"
#include "formula/Parser.h"

#include <charconv>
#include <utility>
#include <vector>

namespace dds {

namespace {

std::int64_t IntregDinText(const std::string& text) {
    std::int64_t v = 0;
    const char* fin = text.data() + text.size();
    const auto [p, ec] = std::from_chars(text.data(), fin, v);
    if (ec != std::errc() || p != fin || text.empty()) {
        throw Eroare("'" + text + "' nu este o valoare intreaga valida");
    }
    return v;
}

bool EsteAditiv(const TExpresie& e) {
    const auto* bi = dynamic_cast<const TExpresieBiOp*>(&e);
    return bi != nullptr && (bi->Op == "+" || bi->Op == "-");
}

// Compiles a tree into a cell network with a work list instead of recursion, so that nesting of
// any depth compiles. Operands are compiled as the language says: the right operand of a
// two-operand node before the left one, the arguments of a call from left to right. A run of "+"
// and "-" nodes, parentheses and all, becomes one flat sum of its other parts at once, as
// flattening each node in turn (TCellDataBi::Covert) would make it.
class Compilare {
public:
    Compilare(TBancaDeDate& banca, const std::string& nume, bool noError,
              const TListaFuncHookPair* functii)
        : Banca(banca), Nume(nume), NoError(noError), Functii(functii),
          Ramase(banca.LimitaCeluleFormula) {}

    PCelula Compileaza(const TExpresie& radacina) {
        PCelula rezultat;
        if (!Incepe(radacina, rezultat)) {
            return rezultat;
        }
        for (;;) {
            Lucru& l = Stiva.back();
            if (l.Rezultate.size() < l.Copii.size()) {
                const TExpresie& copil = *l.Copii[l.Rezultate.size()];
                if (Incepe(copil, rezultat)) {
                    continue;
                }
                Stiva.back().Rezultate.push_back(std::move(rezultat));
                continue;
            }
            rezultat = Termina(l);
            Stiva.pop_back();
            if (Stiva.empty()) {
                return rezultat;
            }
            Stiva.back().Rezultate.push_back(std::move(rezultat));
        }
    }

private:
    enum class Fel { Suma, Operatie, Unar, Apel };

    // A node whose operands are being compiled: they are Copii, in compilation order, and their
    // cells arrive in Rezultate in the same order.
    struct Lucru {
        const TExpresie* Nod = nullptr;
        Fel Tip = Fel::Suma;
        std::vector<const TExpresie*> Copii;
        std::vector<bool> Plus; // a sum's terms: their signs, in Copii's order
        std::vector<PCelula> Rezultate;
    };

    // Compiles a leaf into `rezultat` at once (false), or puts the node on the work list (true).
    bool Incepe(const TExpresie& e, PCelula& rezultat) {
        if (EsteAditiv(e)) {
            Lucru l{&e, Fel::Suma, {}, {}, {}};
            // The terms from left to right with their signs: a "-" reverses its right side.
            std::vector<std::pair<const TExpresie*, bool>> drum{{&e, true}};
            std::vector<std::pair<const TExpresie*, bool>> termeni;
            while (!drum.empty()) {
                const auto [nod, plus] = drum.back();
                drum.pop_back();
                if (EsteAditiv(*nod)) {
                    const auto& bi = static_cast<const TExpresieBiOp&>(*nod);
                    drum.emplace_back(bi.Dr.get(), bi.Op == "-" ? !plus : plus);
                    drum.emplace_back(bi.St.get(), plus);
                } else {
                    termeni.emplace_back(nod, plus);
                }
            }
            // Compiled from the right, as the nodes of the run would compile them.
            for (auto it = termeni.rbegin(); it != termeni.rend(); ++it) {
                l.Copii.push_back(it->first);
                l.Plus.push_back(it->second);
            }
            Stiva.push_back(std::move(l));
            return true;
        }
        if (const auto* bi = dynamic_cast<const TExpresieBiOp*>(&e)) {
            Stiva.push_back({&e, Fel::Operatie, {bi->Dr.get(), bi->St.get()}, {}, {}});
            return true;
        }
        if (const auto* u = dynamic_cast<const TExpresieUniOp*>(&e)) {
            Stiva.push_back({&e, Fel::Unar, {u->Exp.get()}, {}, {}});
            return true;
        }
        if (const auto* f = dynamic_cast<const TExpresieApelFunc*>(&e)) {
            Lucru l{&e, Fel::Apel, {}, {}, {}};
            for (const auto& p : f->ListaParametri) {
                l.Copii.push_back(p.get());
            }
            Stiva.push_back(std::move(l));
            return true;
        }
        rezultat = Frunza(e);
        return false;
    }

    PCelula Frunza(const TExpresie& e) {
        if (const auto* ref = dynamic_cast<const TExpresieDataRef*>(&e)) {
            auto sloturi = Banca.Rezolva(ref->Ref, NoError, &Ramase);
            if (sloturi.empty()) {
                return std::make_shared<TCellDataConst>(0);
            }
            if (sloturi.size() == 1) {
                return sloturi.front();
            }
            auto lista = std::make_shared<TListaCeluleDateBazaImp>();
            lista->FLista.assign(sloturi.begin(), sloturi.end());
            return lista;
        }
        if (const auto* c = dynamic_cast<const TExpresieConstanta*>(&e)) {
            return std::make_shared<TCellDataConst>(IntregDinText(c->Val));
        }
        if (const auto* t = dynamic_cast<const TExpresieConstantaText*>(&e)) {
            return std::make_shared<TCellDataConstText>(t->Val);
        }
        throw Eroare("UPS: nod de expresie necunoscut la compilare");
    }

    PCelula Termina(Lucru& l) {
        switch (l.Tip) {
        case Fel::Suma: {
            auto suma = std::make_shared<TSumaDeCelule>(NumeComun());
            for (std::size_t i = l.Rezultate.size(); i-- > 0;) {
                suma->AdaugaTermeni(std::move(l.Rezultate[i]), l.Plus[i]);
            }
            return suma;
        }
        case Fel::Operatie: {
            const auto& bi = static_cast<const TExpresieBiOp&>(*l.Nod);
            return std::make_shared<TCellDataBi>(std::move(l.Rezultate[1]),
                                                 std::move(l.Rezultate[0]), bi.Op, NumeComun());
        }
        case Fel::Unar:
            return std::make_shared<TCellDataUni>(std::move(l.Rezultate[0]),
                                                  static_cast<const TExpresieUniOp&>(*l.Nod).Op);
        case Fel::Apel:
            return GenFunc(Functii, static_cast<const TExpresieApelFunc&>(*l.Nod).NumeFunc,
                           l.Rezultate);
        }
        throw Eroare("UPS: nod de expresie necunoscut la compilare");
    }

    // The name, one copy shared by every operation and sum of the formula: a formula's memory
    // then grows with its text, not with its text times its operations.
    const std::shared_ptr<const std::string>& NumeComun() {
        if (!FNumeComun) {
            FNumeComun = std::make_shared<const std::string>(Nume);
        }
        return FNumeComun;
    }

    TBancaDeDate& Banca;
    const std::string& Nume;
    std::shared_ptr<const std::string> FNumeComun;
    bool NoError;
    const TListaFuncHookPair* Functii; // the compiling screen's, tried before the built-in ones
    std::size_t Ramase;                // how many more cells the formula's references may reach
    std::vector<Lucru> Stiva;
};

} // namespace

PCelula CompileazaExpresie(TBancaDeDate& banca, const TExpresie& expresie,
                           const std::string& numeFormula, bool noError,
                           const TListaFuncHookPair* functii) {
    return Compilare(banca, numeFormula, noError, functii).Compileaza(expresie);
}

PCelula CompileazaArbore(TBancaDeDate& banca, const TExpresie& arbore, const std::string& text,
                         const std::string& numeFormula, bool noError,
                         const TListaFuncHookPair* functii) {
    PCelula rezultat = CompileazaExpresie(banca, arbore, numeFormula, noError, functii);
    if (rezultat) {
        rezultat->SetFormulaSursa(text);
    }
    return rezultat;
}

PCelula CompileazaFormula(TBancaDeDate& banca, const std::string& text,
                          const std::string& numeFormula, bool noError,
                          const TListaFuncHookPair* functii) {
    const std::unique_ptr<TExpresie> arbore = TParserExp().Parse(text);
    return CompileazaArbore(banca, *arbore, text, numeFormula, noError, functii);
}

} // namespace dds
