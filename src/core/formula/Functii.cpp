/*
 * Turns a function call in a formula into a cell, and holds the cells that calculate the result.
 * GenFunc looks the name up in the caller's hook list and then in one shared built-in list; the
 * hook found receives the compiled arguments and makes a cell that keeps them as operands.
 * Calculation is stepwise: PasCalcul returns the operand needed next, finds its value in the frame
 * on the following step, and returns null once the result stands in the frame. Sums can also be
 * written to, which passes the change on to an argument.
 */
#include "formula/Functii.h"

#include "baza/Eroare.h"
#include "baza/Text.h"
#include "engine/Calcul.h"
#include "engine/ListaReferinta.h"

namespace dds {

// The index holds plain pointers into pairs owned by Perechi; they stay valid as that list grows,
// because only the owning pointers move. The key and the pointer are taken before the pair is
// moved away. A later pair with the same name is kept but FindHook never returns it.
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
    // Smallest number of arguments; it must cover what TBaseFuncCellData::PasCalcul reads for the
    // same idx.
    std::size_t parametri;
};

constexpr FunctieImplicita kFunctii[] = {
    {"daca_plus", 1, 1},      {"sold_debitor", 2, 2},  {"sold_creditor", 3, 2},
    {"sold_plusminus", 4, 2}, {"f_func_public", 5, 3}, {"f_contractual", 6, 3},
    {"f_altele", 7, 3},
};

// Only too few arguments fail. Extra ones are accepted and kept in the cell, but do not enter the
// calculation.
void VerificaParametri(const std::string& nume, const std::vector<PCelula>& p, std::size_t n) {
    if (p.size() < n) {
        throw Eroare(Formateaza("Functia \"%s\" cere %d parametri, dar formula ii da %d", nume, n,
                                p.size()));
    }
}

} // namespace

TListaImp_1_FuncHookPair::TListaImp_1_FuncHookPair() {
    // Reached only when the caller's own list has not already produced a cell for this name, since
    // GenFunc tries that list first.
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

PCelula GenFunc(const TListaFuncHookPair* functii, const std::string& nume,
                const std::vector<PCelula>& params) {
    // Constant once made: the built-in functions are the same for every formula.
    static const TListaImp_1_FuncHookPair implicite;
    PCelula res;
    for (const TListaFuncHookPair* lista :
         {functii, static_cast<const TListaFuncHookPair*>(&implicite)}) {
        const TFuncHookPair* p = lista ? lista->FindHook(nume) : nullptr;
        if (p) {
            p->Func(params, res);
            // A hook may decline by leaving the result empty; the search then goes on to the next
            // list.
            if (res) {
                return res;
            }
        }
    }
    throw Eroare("NU pot identifica functia \"" + nume + "\"");
}

// ---- split ----

namespace {
// Rounds a raw amount to a multiple of `pas`, ties to even.
std::int64_t RotunjesteLa(std::int64_t v, std::int64_t pas) {
    return ImparteRotunjit(v, pas) * pas;
}
} // namespace

ImpartireCategorii ImparteCategorii(Currency x, Currency a, Currency b) {
    // Both factors are raw amounts, so their product carries the currency scale twice and may need
    // more than 64 bits.
    const Int128 scara = static_cast<Int128>(kUnitateCurrency) * kUnitateCurrency;
    auto cota = [&](Currency share) {
        const std::int64_t r = ImparteRotunjit(static_cast<Int128>(x.Brut()) * share.Brut(), scara);
        // To hundredths (which stays in range), then to whole units (which may not).
        return Currency::DinUnitati(ImparteRotunjit(RotunjesteLa(r, 100), kUnitateCurrency));
    };
    ImpartireCategorii r{};
    r.r1 = cota(a);
    r.r2 = cota(b);
    // The third part is the remainder, so rounding never loses money. Shares count in
    // ten-thousandths: for x = 1001, a = 5000 and b = 2500, the exact 500.5 and 250.25 become 500
    // (tie to even) and 250, leaving 251.
    r.r3 = x - r.r1 - r.r2;
    return r;
}

// ---- function cells ----

std::string TBaseFuncCellData::GetStringValue() {
    throw Eroare("Nu pot converti currency in string");
}

bool TBaseFuncCellData::GetBooleanValue() {
    throw Eroare("Nu pot converti currency in boolean");
}

// Must run here rather than in a base destructor, where ParamArray would already be gone.
TBaseFuncCellData::~TBaseFuncCellData() {
    ElibereazaOperanzi(*this);
}

Currency TBaseFuncCellData::GetValue() {
    return Calculeaza(*this);
}

// The amount first; the balances then read the second argument, the splits the two shares.
ICelulaDate* TBaseFuncCellData::PasCalcul(TCadruCalcul& c) {
    const std::size_t operanzi = IdxHandler == 1 ? 1 : IdxHandler <= 4 ? 2 : 3;
    // Primit holds the operand asked for on the previous step, so step 1 stores the first and step
    // 2 the second. A third is used straight from Primit.
    if (c.Pas > 0) {
        c.Retinut[0] = c.Pas == 1 ? c.Primit : c.Retinut[0];
        c.Retinut[1] = c.Pas == 2 ? c.Primit : c.Retinut[1];
    }
    if (c.Pas < operanzi) {
        return ParamArray.at(c.Pas).get();
    }
    const Currency x = c.Retinut[0];
    switch (IdxHandler) {
    case 1:
        c.Valoare = x > Currency{} ? x : Currency{};
        break;
    case 2:
    case 3:
    case 4: {
        const Currency y = c.Retinut[1];
        const Currency d = IdxHandler == 3 ? y - x : x - y;
        // With x = 100 and y = 130, handler 2 gives 0, handler 3 gives 30 and handler 4 keeps the
        // sign, giving -30.
        c.Valoare = (IdxHandler == 4 || d >= Currency{}) ? d : Currency{};
        break;
    }
    default: {
        const ImpartireCategorii r = ImparteCategorii(x, c.Retinut[1], c.Primit);
        c.Valoare = IdxHandler == 5 ? r.r1 : IdxHandler == 6 ? r.r2 : r.r3;
        break;
    }
    }
    return nullptr;
}

void TBaseFuncCellData::CedeazaOperanzi(std::vector<PCelula>& operanzi) {
    for (auto& p : ParamArray) {
        operanzi.push_back(std::move(p));
    }
    // Moving leaves null pointers behind; clearing removes them.
    ParamArray.clear();
}

namespace {
void ExtrageApel(TListaReferinta& LE, const char* nume, const std::vector<PCelula>& params,
                 int Adancime, int MaxAdancime) {
    // Arguments are one level deeper than their call. A nested call at the limit adds nothing,
    // though the commas and parentheses around it remain.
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

TSmartSum::~TSmartSum() {
    ElibereazaOperanzi(*this);
}

Currency TSmartSum::GetValue() {
    return Calculeaza(*this);
}

// Each step adds the operand received and asks for the next, so n arguments take n + 1 steps.
ICelulaDate* TSmartSum::PasCalcul(TCadruCalcul& c) {
    if (c.Pas > 0) {
        c.Valoare += c.Primit;
    }
    return c.Pas < ParamArray.size() ? ParamArray[c.Pas].get() : nullptr;
}

void TSmartSum::SetValue(Currency value) {
    Scrie(*this, value);
}

// The difference between the new and the current total goes into the first writable argument.
ICelulaDate* TSmartSum::PasScriere(TScriereCalcul&, Currency& valoare) {
    const Currency t = GetValue();
    for (const auto& p : ParamArray) {
        if (!p->IsReadOnly()) {
            // On entry `valoare` is the total wanted, on return the value for the chosen argument.
            // With arguments 100 and 50 and a new total of 180, the first becomes 100 + (180 -
            // 150) = 130. If every argument is read-only, null is returned and `valoare` stays
            // unchanged.
            valoare = p->GetValue() + (valoare - t);
            return p.get();
        }
    }
    return nullptr;
}

bool TSmartSum::IsReadOnly() {
    return EsteProtejata(*this);
}

ICelulaDate* TSmartSum::PasProtectie(TCadruCalcul& c) {
    return PasToateProtejate(c, ParamArray.size(),
                             [this](std::size_t i) { return ParamArray[i].get(); });
}

void TSmartSum::CedeazaOperanzi(std::vector<PCelula>& operanzi) {
    for (auto& p : ParamArray) {
        operanzi.push_back(std::move(p));
    }
    ParamArray.clear();
}

void TSmartSum::Extrage(TListaReferinta& LE, int Adancime, int MaxAdancime) {
    ExtrageApel(LE, "Suma Reversibila", ParamArray, Adancime, MaxAdancime);
}

} // namespace dds
