#pragma once
// The cell interface through which every figure is read and written, and the two interfaces of a
// signed sum. Cells are reference counted (std::shared_ptr); whoever holds one keeps it alive.

#include "engine/Currency.h"

#include <memory>
#include <string>
#include <vector>

namespace dds {

enum class TTipDeDateCelula { tdcCurrency, tdcString, tdcBoolean };

class TListaReferinta;
class TLinieDate;
class ICelulaDate;
using PCelula = std::shared_ptr<ICelulaDate>;

// One cell on the work list of a computation that walks a cell network without recursion on the
// call stack (Calcul.h), however deeply the network nests.
struct TCadruCalcul {
    ICelulaDate* Celula = nullptr;
    PCelula Tinta;                    // a slot's cell, kept alive while the slot is followed
    unsigned char* Urmarit = nullptr; // the slot's flag, cleared when the cell is done
    std::size_t Pas = 0;              // how many operand results arrived
    Currency Primit{};                // the result of the last operand
    Currency Valoare{};               // what the operands gave so far; the result when done
    Currency Retinut[2] = {};         // operand results a function keeps for its last step
    // The slot this frame's cell stands in, for a formula that its table's template gives many
    // slots: which slots it reads follows from it.
    TLinieDate* Linie = nullptr;
    std::size_t Coloana = 0;
    // The slot the operand returned last stands in, handed to the operand's frame.
    TLinieDate* LinieOperand = nullptr;
    std::size_t ColoanaOperand = 0;
    bool Urmat = false; // the last step handed out an operand whose result comes as c.Primit
};

// A write that passes from cell to cell without recursion (Calcul.h): the slots followed so far
// stay marked, and their cells alive, until the write is done.
struct TScriereCalcul {
    std::vector<unsigned char*> Urmarite;
    std::vector<PCelula> Tinte;
};

class ICelulaDate : public std::enable_shared_from_this<ICelulaDate> {
public:
    virtual ~ICelulaDate() = default;

    virtual TTipDeDateCelula TipDeDate() { return TTipDeDateCelula::tdcCurrency; }
    virtual std::string GetStringValue() = 0;
    virtual bool GetBooleanValue() = 0;
    virtual Currency GetValue() = 0;
    virtual void SetValue(Currency value) = 0;
    virtual bool IsReadOnly() = 0;
    virtual std::string Id() = 0;
    virtual bool ReferintaReala() { return false; }
    // Appends this cell's formula breakdown to LE, descending at most to depth MaxAdancime.
    virtual void Extrage(TListaReferinta& LE, int Adancime, int MaxAdancime) = 0;
    virtual std::string Descriere() = 0;

    // The steps of GetValue without recursion (Calcul.h). Called first with c.Pas 0, then after
    // each operand's value has arrived in c.Primit: returns the next operand to compute, or
    // nullptr when c.Valoare holds the value. A cell without operands computes at once.
    virtual ICelulaDate* PasCalcul(TCadruCalcul& c) {
        c.Valoare = GetValue();
        return nullptr;
    }
    // The steps of IsReadOnly: a cell that is read-only exactly when some other cells all are
    // returns them one by one (their answer, 1 or 0, arrives in c.Primit); the others answer in
    // c.Valoare at once.
    virtual ICelulaDate* PasProtectie(TCadruCalcul& c) {
        c.Valoare = Currency::DinBrut(IsReadOnly() ? 1 : 0);
        return nullptr;
    }
    // The step of SetValue: a cell that passes the write on returns the cell that is to get
    // `valoare` (changed as it must be); nullptr when the write was made, or ignored, here.
    virtual ICelulaDate* PasScriere(TScriereCalcul&, Currency& valoare) {
        SetValue(valoare);
        return nullptr;
    }
    // Hands over the cells this one holds, so that a deep network is freed without recursion.
    virtual void CedeazaOperanzi(std::vector<PCelula>&) {}

    void SetFormulaSursa(std::string s) { fs = std::move(s); }
    const std::string& GetFormulaSursa() const { return fs; }

    PCelula Self() { return shared_from_this(); }

protected:
    std::string fs;
};

// One signed term of a sum cell.
class ICelulaSuma {
public:
    virtual ~ICelulaSuma() = default;
    virtual PCelula Baza() = 0;
    virtual bool GetPlus() = 0;
    virtual void SetPlus(bool value) = 0;
};

// The terms of a sum cell.
class ISerieSuma {
public:
    virtual ~ISerieSuma() = default;
    virtual int Count() = 0;
    virtual ICelulaSuma& Celula(int i) = 0;
    virtual void Adauga(bool plus, PCelula baza) = 0;
};

} // namespace dds
