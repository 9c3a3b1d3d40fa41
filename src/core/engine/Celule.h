#pragma once
// The kinds of cell: stored cells of table rows, slot references, lists of matched cells,
// constants, unary and two-operand operators and flat signed sums. Computed cells keep no cache:
// every read recomputes from the operands.

#include "engine/Celula.h"

#include <vector>

namespace dds {

class TLinieDate;

// The stored cell of one row and column: its value lives in the row.
class TCelulaDateBazaImp : public ICelulaDate {
public:
    TCelulaDateBazaImp(TLinieDate* linie, int coloana) : LinieDate(linie), Coloana(coloana) {}
    std::string GetStringValue() override;
    bool GetBooleanValue() override;
    Currency GetValue() override;
    void SetValue(Currency value) override;
    bool IsReadOnly() override { return false; }
    std::string Id() override;
    bool ReferintaReala() override { return true; }
    void Extrage(TListaReferinta& LE, int Adancime, int MaxAdancime) override;
    std::string Descriere() override;

    TLinieDate* LinieDate;
    int Coloana;
};

// Stands for whatever cell is in a row's slot at the time of use; guards against cycles.
class TCelulaDateBazaImpDyn : public ICelulaDate {
public:
    TCelulaDateBazaImpDyn(TLinieDate* linie, int coloana) : LinieDate(linie), Coloana(coloana) {}
    std::string GetStringValue() override;
    bool GetBooleanValue() override;
    Currency GetValue() override;
    void SetValue(Currency value) override;
    bool IsReadOnly() override;
    std::string Id() override;
    bool ReferintaReala() override;
    void Extrage(TListaReferinta& LE, int Adancime, int MaxAdancime) override;
    std::string Descriere() override;
    ICelulaDate* PasCalcul(TCadruCalcul& c) override;
    ICelulaDate* PasProtectie(TCadruCalcul& c) override;
    ICelulaDate* PasScriere(TScriereCalcul& s, Currency& valoare) override;

    ICelulaDate& Tinta() const;

    TLinieDate* LinieDate;
    int Coloana;

private:
    template <typename F, typename R> R Urmeaza(F operatie, R laCiclu);
};

// Base of the computed kinds that cannot be read as text or truth value.
class TCelulaNumerica : public ICelulaDate {
public:
    std::string GetStringValue() override;
    bool GetBooleanValue() override;
};

// A cell that computes only in a walk of frames (Calcul.h), for the slot its frame stands in
// (TCadruCalcul::Linie and Coloana): never held by a slot or a formula, it has nothing else to
// answer.
class TCelulaDeCadru : public TCelulaNumerica {
public:
    Currency GetValue() override;
    void SetValue(Currency) override {}
    bool IsReadOnly() override { return true; }
    std::string Id() override { return "!!exp"; }
    void Extrage(TListaReferinta&, int, int) override {}
    std::string Descriere() override { return ""; }
};

// The cells matched by a reference with wildcards; its value is their sum.
class TListaCeluleDateBazaImp : public TCelulaNumerica {
public:
    int Count() const { return static_cast<int>(FLista.size()); }
    PCelula Celula(int i) const { return FLista[static_cast<std::size_t>(i)]; }
    void Adauga(PCelula celula) { FLista.push_back(std::move(celula)); }

    ~TListaCeluleDateBazaImp() override;
    Currency GetValue() override;
    void SetValue(Currency value) override;
    bool IsReadOnly() override;
    std::string Id() override { return "!!exp"; }
    void Extrage(TListaReferinta& LE, int Adancime, int MaxAdancime) override;
    std::string Descriere() override;
    ICelulaDate* PasCalcul(TCadruCalcul& c) override;
    ICelulaDate* PasProtectie(TCadruCalcul& c) override;
    ICelulaDate* PasScriere(TScriereCalcul& s, Currency& valoare) override;
    void CedeazaOperanzi(std::vector<PCelula>& operanzi) override;

    std::vector<PCelula> FLista;
};

// A whole-number constant.
class TCellDataConst : public TCelulaNumerica {
public:
    explicit TCellDataConst(std::int64_t val) : Val(val) {}
    Currency GetValue() override;
    void SetValue(Currency) override {}
    bool IsReadOnly() override { return true; }
    std::string Id() override { return "!!exp"; }
    void Extrage(TListaReferinta& LE, int Adancime, int MaxAdancime) override;
    std::string Descriere() override { return "constanta"; }

    std::int64_t Val;
};

// A text constant.
class TCellDataConstText : public ICelulaDate {
public:
    explicit TCellDataConstText(std::string val) : Val(std::move(val)) {}
    TTipDeDateCelula TipDeDate() override { return TTipDeDateCelula::tdcString; }
    std::string GetStringValue() override { return Val; }
    bool GetBooleanValue() override;
    Currency GetValue() override;
    void SetValue(Currency value) override;
    bool IsReadOnly() override { return true; }
    std::string Id() override { return "!!expr"; }
    void Extrage(TListaReferinta& LE, int Adancime, int MaxAdancime) override;
    std::string Descriere() override { return "constanta"; }

    std::string Val;
};

// A unary operator over one cell; "-" negates, every other operator passes the value through.
class TCellDataUni : public TCelulaNumerica {
public:
    TCellDataUni(PCelula baza, std::string op) : Baza(std::move(baza)), Op(std::move(op)) {}
    ~TCellDataUni() override;
    Currency GetValue() override;
    void SetValue(Currency value) override;
    bool IsReadOnly() override;
    std::string Id() override { return "!!exp"; }
    void Extrage(TListaReferinta& LE, int Adancime, int MaxAdancime) override;
    std::string Descriere() override { return ""; }
    ICelulaDate* PasCalcul(TCadruCalcul& c) override;
    ICelulaDate* PasProtectie(TCadruCalcul& c) override;
    ICelulaDate* PasScriere(TScriereCalcul& s, Currency& valoare) override;
    void CedeazaOperanzi(std::vector<PCelula>& operanzi) override;

    PCelula Baza;
    std::string Op;
};

// A two-operand operator over a left and a right cell.
class TCellDataBi : public TCelulaNumerica {
public:
    TCellDataBi(PCelula st, PCelula dr, std::string op, std::string numeFormula)
        : TCellDataBi(std::move(st), std::move(dr), std::move(op),
                      std::make_shared<const std::string>(std::move(numeFormula))) {}
    // The name is shared by every operation of one formula: a long chain of operations would
    // otherwise hold one copy of it per operation.
    TCellDataBi(PCelula st, PCelula dr, std::string op,
                std::shared_ptr<const std::string> numeFormula)
        : FNumeFormula(std::move(numeFormula)), St(std::move(st)), Dr(std::move(dr)),
          Op(std::move(op)) {}
    ~TCellDataBi() override;
    Currency GetValue() override;
    void SetValue(Currency) override {}
    bool IsReadOnly() override { return true; }
    std::string Id() override { return "!!exp"; }
    void Extrage(TListaReferinta& LE, int Adancime, int MaxAdancime) override;
    std::string Descriere() override { return *FNumeFormula; }
    ICelulaDate* PasCalcul(TCadruCalcul& c) override;
    void CedeazaOperanzi(std::vector<PCelula>& operanzi) override;

    // Flattens "+" and "-" chains into one sum cell; any other operator gives the cell itself.
    PCelula Covert();
    bool EsteOp(PCelula& st, PCelula& dr, std::string& op) const;

    // Combines two raw operands by an operator of the formula language.
    static Currency Combina(Currency l, Currency r, const std::string& op);

    std::shared_ptr<const std::string> FNumeFormula;
    PCelula St;
    PCelula Dr;
    std::string Op;
};

// One term of a sum.
class TLinieSumaDeCelule : public ICelulaSuma {
public:
    TLinieSumaDeCelule(PCelula celula, bool plus) : FCelula(std::move(celula)), FPlus(plus) {}
    PCelula Baza() override { return FCelula; }
    bool GetPlus() override { return FPlus; }
    void SetPlus(bool value) override { FPlus = value; }

    PCelula FCelula;
    bool FPlus;
};

// A flat signed sum of terms.
class TSumaDeCelule : public ICelulaDate, public ISerieSuma {
public:
    explicit TSumaDeCelule(std::string numeFormula)
        : FNumeFormula(std::make_shared<const std::string>(std::move(numeFormula))) {}
    // The name shared with the other operations of the formula (see TCellDataBi).
    explicit TSumaDeCelule(std::shared_ptr<const std::string> numeFormula)
        : FNumeFormula(std::move(numeFormula)) {}
    ~TSumaDeCelule() override;
    std::string GetStringValue() override;
    bool GetBooleanValue() override;
    Currency GetValue() override;
    void SetValue(Currency) override {}
    bool IsReadOnly() override { return true; }
    std::string Id() override { return "!!exp"; }
    void Extrage(TListaReferinta& LE, int Adancime, int MaxAdancime) override;
    std::string Descriere() override;
    ICelulaDate* PasCalcul(TCadruCalcul& c) override;
    void CedeazaOperanzi(std::vector<PCelula>& operanzi) override;

    // Appends the terms of `celula`: the terms of a sum cell, each sign reversed when `plus` is
    // false, or else the cell itself as one term. A sum that nobody else holds hands its terms
    // over instead of having them copied, so that a long chain is flattened in linear time.
    void AdaugaTermeni(PCelula celula, bool plus);

    int Count() override { return static_cast<int>(FLista.size()); }
    ICelulaSuma& Celula(int i) override { return FLista[static_cast<std::size_t>(i)]; }
    void Adauga(bool plus, PCelula baza) override { FLista.emplace_back(std::move(baza), plus); }

    std::vector<TLinieSumaDeCelule> FLista;
    std::shared_ptr<const std::string> FNumeFormula;
};

} // namespace dds
