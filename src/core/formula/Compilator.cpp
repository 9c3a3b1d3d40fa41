#include "formula/Compilator.h"

#include "engine/BancaDeDate.h"
#include "engine/Celule.h"
#include "engine/Eroare.h"
#include "formula/Expresie.h"
#include "formula/Functii.h"
#include "formula/Parser.h"

#include <charconv>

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

PCelula Compileaza(TBancaDeDate& banca, const TExpresie& e, const std::string& nume, bool noError) {
    if (const auto* bi = dynamic_cast<const TExpresieBiOp*>(&e)) {
        PCelula dr = Compileaza(banca, *bi->Dr, nume, noError);
        PCelula st = Compileaza(banca, *bi->St, nume, noError);
        auto celula = std::make_shared<TCellDataBi>(std::move(st), std::move(dr), bi->Op, nume);
        return celula->Covert();
    }
    if (const auto* ref = dynamic_cast<const TExpresieDataRef*>(&e)) {
        auto sloturi = banca.Rezolva(ref->Ref, noError);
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
    if (const auto* u = dynamic_cast<const TExpresieUniOp*>(&e)) {
        return std::make_shared<TCellDataUni>(Compileaza(banca, *u->Exp, nume, noError), u->Op);
    }
    if (const auto* f = dynamic_cast<const TExpresieApelFunc*>(&e)) {
        std::vector<PCelula> args;
        args.reserve(f->ListaParametri.size());
        for (const auto& p : f->ListaParametri) {
            args.push_back(Compileaza(banca, *p, nume, noError));
        }
        return ManagerFuncHook().GenFunc(f->NumeFunc, args);
    }
    throw Eroare("UPS: nod de expresie necunoscut la compilare");
}

} // namespace

PCelula CompileazaExpresie(TBancaDeDate& banca, const TExpresie& expresie,
                           const std::string& numeFormula, bool noError) {
    return Compileaza(banca, expresie, numeFormula, noError);
}

PCelula TBancaDeDate::Cell(const std::string& name, const std::string& numeFormula, bool noError) {
    const std::unique_ptr<TExpresie> arbore = TParserExp().Parse(name);
    PCelula rezultat = CompileazaExpresie(*this, *arbore, numeFormula, noError);
    if (rezultat) {
        rezultat->SetFormulaSursa(name);
    }
    return rezultat;
}

} // namespace dds
