#pragma once
// Function calls in formulas: the lists that find a hook by name, the built-in functions and the
// cells they make.

#include "engine/Celula.h"

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace dds {

// A hook either sets res to a new cell or leaves it empty.
using TFuncHook = std::function<void(const std::vector<PCelula>& param, PCelula& res)>;

struct TFuncHookPair {
    TFuncHook Func;
    std::string Nume;
};

class TListaFuncHookPair {
public:
    virtual ~TListaFuncHookPair() = default;
    // Indexes the pair under its trimmed, lower-cased name; a name already indexed keeps the
    // first pair.
    void Add(std::unique_ptr<TFuncHookPair> pair);
    void AddHook(const std::string& nume, TFuncHook hook);
    const TFuncHookPair* FindHook(const std::string& nume) const;

private:
    std::vector<std::unique_ptr<TFuncHookPair>> Perechi;
    std::unordered_map<std::string, TFuncHookPair*> Index;
};

// The built-in functions, registered when the list is made.
class TListaImp_1_FuncHookPair : public TListaFuncHookPair {
public:
    TListaImp_1_FuncHookPair();
};

// The cell of a call of `nume`: made by the first of the hooks of `functii` (the functions of
// the screen that compiles the formula, none for a formula of the data bank) and then of the
// built-in functions that yields one.
PCelula GenFunc(const TListaFuncHookPair* functii, const std::string& nume,
                const std::vector<PCelula>& params);

// Balance and split functions.
class TBaseFuncCellData : public ICelulaDate {
public:
    TBaseFuncCellData(std::string numeFunctie, std::vector<PCelula> params, int idxHandler)
        : NumeFunctie(std::move(numeFunctie)), ParamArray(std::move(params)),
          IdxHandler(idxHandler) {}
    ~TBaseFuncCellData() override;
    std::string GetStringValue() override;
    bool GetBooleanValue() override;
    Currency GetValue() override;
    ICelulaDate* PasCalcul(TCadruCalcul& c) override;
    void CedeazaOperanzi(std::vector<PCelula>& operanzi) override;
    void SetValue(Currency) override {}
    bool IsReadOnly() override { return true; }
    std::string Id() override { return "!!exp"; }
    void Extrage(TListaReferinta& LE, int Adancime, int MaxAdancime) override;
    std::string Descriere() override { return "(func)"; }

    std::string NumeFunctie;
    std::vector<PCelula> ParamArray;
    int IdxHandler;
};

// A sum whose writes move the difference into its first writable argument.
class TSmartSum : public ICelulaDate {
public:
    explicit TSmartSum(std::vector<PCelula> params) : ParamArray(std::move(params)) {}
    ~TSmartSum() override;
    std::string GetStringValue() override;
    bool GetBooleanValue() override { return GetValue() != Currency{}; }
    Currency GetValue() override;
    void SetValue(Currency value) override;
    bool IsReadOnly() override;
    ICelulaDate* PasCalcul(TCadruCalcul& c) override;
    ICelulaDate* PasProtectie(TCadruCalcul& c) override;
    ICelulaDate* PasScriere(TScriereCalcul& s, Currency& valoare) override;
    void CedeazaOperanzi(std::vector<PCelula>& operanzi) override;
    std::string Id() override { return "!!exp"; }
    void Extrage(TListaReferinta& LE, int Adancime, int MaxAdancime) override;
    std::string Descriere() override { return "(Suma Reversibila)"; }

    std::vector<PCelula> ParamArray;
    int IdxHandler = 0;
};

// The split of an amount X between two categories by shares A and B (raw, 10000 x 10000 = all):
// the first two shares rounded to hundredths and then to whole units, the remainder last.
struct ImpartireCategorii {
    Currency r1, r2, r3;
};
ImpartireCategorii ImparteCategorii(Currency x, Currency a, Currency b);

} // namespace dds
