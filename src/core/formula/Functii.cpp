#include "formula/Functii.h"

#include "engine/Eroare.h"
#include "engine/ListaReferinta.h"
#include "engine/Text.h"

#include <algorithm>

namespace dds {

void TListaFuncHookPair::Add(std::unique_ptr<TFuncHookPair> pair) {
    const std::string cheie = LowerAscii(Trim(pair->Nume));
    Index.emplace(cheie, pair.get()); // keeps the first pair of a name
    Perechi.push_back(std::move(pair));
}

void TListaFuncHookPair::AddHook(const std::string& nume, TFuncHook hook) {
    Add(std::make_unique<TFuncHookPair>(TFuncHookPair{std::move(hook), nume}));
}

const TFuncHookPair* TListaFuncHookPair::FindHook(const std::string& nume) const {
    const auto it = Index.find(LowerAscii(Trim(nume)));
    return it == Index.end() ? nullptr : it->second;
}

namespace {

struct FunctieImplicita {
    const char* nume;
    int idx;
    std::size_t parametri;
};

constexpr FunctieImplicita kFunctii[] = {
    {"daca_plus", 1, 1},      {"sold_debitor", 2, 2},  {"sold_creditor", 3, 2},
    {"sold_plusminus", 4, 2}, {"f_func_public", 5, 3}, {"f_contractual", 6, 3},
    {"f_altele", 7, 3},
};

void VerificaParametri(const std::string& nume, const std::vector<PCelula>& p, std::size_t n) {
    if (p.size() < n) {
        throw Eroare(Formateaza("Functia \"%s\" cere %d parametri, dar formula ii da %d", nume, n,
                                p.size()));
    }
}

} // namespace

TListaImp_1_FuncHookPair::TListaImp_1_FuncHookPair() {
    AddHook("in_doc", [](const std::vector<PCelula>&, PCelula&) {
        throw Eroare("Funcia \"in_doc\" este rezervata pentru utilizare in interiorul "
                     "documentelor!");
    });
    for (const auto& f : kFunctii) {
        AddHook(f.nume, [f](const std::vector<PCelula>& p, PCelula& res) {
            VerificaParametri(f.nume, p, f.parametri);
            res = std::make_shared<TBaseFuncCellData>(f.nume, p, f.idx);
        });
    }
    AddHook("smart_sum", [](const std::vector<PCelula>& p, PCelula& res) {
        res = std::make_shared<TSmartSum>(p);
    });
}

TManagerFuncHook::TManagerFuncHook() {
    Lista.push_back(&Implicite);
}

void TManagerFuncHook::PushManager(TListaFuncHookPair* lista) {
    Lista.push_back(lista);
}

void TManagerFuncHook::PopManager(TListaFuncHookPair* lista) {
    const auto it = std::find(Lista.rbegin(), Lista.rend(), lista);
    if (it != Lista.rend()) {
        Lista.erase(std::next(it).base());
    }
}

PCelula TManagerFuncHook::GenFunc(const std::string& nume,
                                  const std::vector<PCelula>& params) const {
    PCelula res;
    for (auto it = Lista.rbegin(); it != Lista.rend(); ++it) {
        if (const TFuncHookPair* p = (*it)->FindHook(nume)) {
            p->Func(params, res);
            if (res) {
                return res;
            }
        }
    }
    throw Eroare("NU pot identifica functia \"" + nume + "\"");
}

TManagerFuncHook& ManagerFuncHook() {
    static TManagerFuncHook manager;
    return manager;
}

// ---- split ----

namespace {
// Rounds a raw amount to a multiple of `pas`, ties to even.
Currency RotunjesteLa(Currency v, Currency pas) {
    return ImparteRotunjit(v, pas) * pas;
}
} // namespace

ImpartireCategorii ImparteCategorii(Currency x, Currency a, Currency b) {
    const Int128 scara = static_cast<Int128>(kUnitateCurrency) * kUnitateCurrency;
    auto cota = [&](Currency share) {
        Currency r = ImparteRotunjit(static_cast<Int128>(x) * share, scara);
        r = RotunjesteLa(r, 100);
        return RotunjesteLa(r, kUnitateCurrency);
    };
    ImpartireCategorii r{};
    r.r1 = cota(a);
    r.r2 = cota(b);
    r.r3 = ScadeCurrency(ScadeCurrency(x, r.r1), r.r2);
    return r;
}

// ---- function cells ----

std::string TBaseFuncCellData::GetStringValue() {
    throw Eroare("Nu pot converti currency in string");
}

bool TBaseFuncCellData::GetBooleanValue() {
    throw Eroare("Nu pot converti currency in boolean");
}

Currency TBaseFuncCellData::GetValue() {
    const Currency x = ParamArray.at(0)->GetValue();
    switch (IdxHandler) {
    case 1:
        return x > 0 ? x : 0;
    case 2:
    case 3:
    case 4: {
        const Currency y = ParamArray.at(1)->GetValue();
        const Currency d = IdxHandler == 3 ? ScadeCurrency(y, x) : ScadeCurrency(x, y);
        return (IdxHandler == 4 || d >= 0) ? d : 0;
    }
    default: {
        const Currency a = ParamArray.at(1)->GetValue();
        const Currency b = ParamArray.at(2)->GetValue();
        const ImpartireCategorii r = ImparteCategorii(x, a, b);
        return IdxHandler == 5 ? r.r1 : IdxHandler == 6 ? r.r2 : r.r3;
    }
    }
}

namespace {
void ExtrageApel(TListaReferinta& LE, const char* nume, const std::vector<PCelula>& params,
                 int Adancime, int MaxAdancime) {
    if (Adancime >= MaxAdancime) {
        return;
    }
    LE.AddSemn(nume);
    LE.AddSemn("(");
    for (std::size_t i = 0; i < params.size(); ++i) {
        if (i > 0) {
            LE.AddSemn(",");
        }
        params[i]->Extrage(LE, Adancime + 1, MaxAdancime);
    }
    LE.AddSemn(")");
}
} // namespace

void TBaseFuncCellData::Extrage(TListaReferinta& LE, int Adancime, int MaxAdancime) {
    ExtrageApel(LE, "func", ParamArray, Adancime, MaxAdancime);
}

std::string TSmartSum::GetStringValue() {
    return TextBani(GetValue());
}

Currency TSmartSum::GetValue() {
    Currency s = 0;
    for (const auto& p : ParamArray) {
        s = AdunaCurrency(s, p->GetValue());
    }
    return s;
}

void TSmartSum::SetValue(Currency value) {
    const Currency t = GetValue();
    for (const auto& p : ParamArray) {
        if (!p->IsReadOnly()) {
            p->SetValue(AdunaCurrency(p->GetValue(), ScadeCurrency(value, t)));
            return;
        }
    }
}

bool TSmartSum::IsReadOnly() {
    return std::all_of(ParamArray.begin(), ParamArray.end(),
                       [](const PCelula& p) { return p->IsReadOnly(); });
}

void TSmartSum::Extrage(TListaReferinta& LE, int Adancime, int MaxAdancime) {
    ExtrageApel(LE, "Suma Reversibila", ParamArray, Adancime, MaxAdancime);
}

} // namespace dds
