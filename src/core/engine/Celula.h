#pragma once
// The cell interface through which every figure is read and written, and the two interfaces of a
// signed sum. Cells are reference counted (std::shared_ptr); whoever holds one keeps it alive.

#include "engine/Currency.h"

#include <memory>
#include <string>

namespace dds {

enum class TTipDeDateCelula { tdcCurrency, tdcString, tdcBoolean };

class TListaReferinta;
class ICelulaDate;
using PCelula = std::shared_ptr<ICelulaDate>;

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
