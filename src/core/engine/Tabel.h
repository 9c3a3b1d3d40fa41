#pragma once
// Data tables: rows with one stored value and one current cell per column.

#include "engine/Celula.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace dds {

class TTabelDate;
class TUnitate;
class TBancaDeDate;
class TSablonTabelDate;

class TLinieDate;

// The current cells of a row's slots. A slot holds a cell of its own only once one is installed
// or asked for: until then it stands for its stored value, or for the formula its table's
// template gives it, which every table made from the template shares. Asking for a slot's cell
// makes the cell it stands for (the stored cell, or the formula's network as compiling its text
// makes it) and keeps it in the slot.
class TCeluleLinie {
public:
    TCeluleLinie(TLinieDate* linie, std::size_t coloane) : FLinie(linie), FCelule(coloane) {}

    PCelula& operator[](std::size_t k) { return Fa(k); }
    // Making the cell a slot stands for changes nothing it computes or holds.
    const PCelula& operator[](std::size_t k) const { return Fa(k); }
    std::size_t size() const { return FCelule.size(); }
    // Every slot's cell, each made as operator[] makes it.
    std::vector<PCelula>::iterator begin();
    std::vector<PCelula>::iterator end() { return FCelule.end(); }
    void clear() { FCelule.clear(); }
    // Every slot stands for its stored value or its template's formula again.
    void Reseteaza() {
        for (auto& c : FCelule) {
            c.reset();
        }
    }
    // The slot's own cell without making one: empty while the slot stands for its stored value
    // or its template's formula.
    const PCelula& Explicita(std::size_t k) const {
        static const PCelula niciuna;
        return k < FCelule.size() ? FCelule[k] : niciuna;
    }

private:
    PCelula& Fa(std::size_t k) const;

    TLinieDate* FLinie;
    mutable std::vector<PCelula> FCelule;
};

class TLinieDate {
public:
    // `numeLinie` is the template line's name, which outlives the row.
    TLinieDate(TTabelDate* tabel, std::string codLinie, std::string_view numeLinie, int coloane);
    TLinieDate(const TLinieDate&) = delete;
    TLinieDate& operator=(const TLinieDate&) = delete;

    TBancaDeDate* BancaDeDate() const;
    // The template formula that slot k stands for, or nullptr: a stored value, or a cell of the
    // slot's own.
    inline ICelulaDate* FormulaSablon(std::size_t k) const;
    // The value and the read-only state of slot k as a slot reference reads them, without making
    // the slot's cell; asked outside any computation.
    Currency ValoareSlot(std::size_t k);
    bool SlotProtejat(std::size_t k);

    TTabelDate* Tabel;
    std::string CodLinie;
    std::vector<Currency> Valori;
    TCeluleLinie Celule;
    std::vector<unsigned char> CalculezAcum;
    std::string_view NumeLinie;
    // The row's position in its table.
    std::size_t Pozitie = 0;
};

// The formulas that the slots of every table made from one template take from it, compiled once
// (formula/TabeleUnitate.cpp): per row and column of the template, the compiled formula or none.
// A formula works out the slots it reads from the slot it stands in and its table's bindings.
class TFormuleSablon {
public:
    virtual ~TFormuleSablon() = default;
    ICelulaDate* Formula(std::size_t linie, std::size_t coloana) const {
        if (linie >= FLinii || coloana >= FColoane) {
            return nullptr;
        }
        const std::int32_t i = FIndici[linie * FColoane + coloana];
        return i < 0 ? nullptr : FFormule[static_cast<std::size_t>(i)].get();
    }
    // The cell network of the formula of the slot, as compiling the formula's text for that slot
    // makes it, that text remembered.
    virtual PCelula Materializeaza(TLinieDate& linie, std::size_t coloana) const = 0;
    // The formula's text for that slot.
    virtual std::string Text(const TLinieDate& linie, std::size_t coloana) const = 0;
    // The value of the slot's formula computed at once, where that can be done without a walk of
    // frames; false otherwise.
    virtual bool Calculeaza(TLinieDate& linie, std::size_t coloana, Currency& valoare) const = 0;
    // Whether the slot's formula is read-only, asked outside any computation: 1 or 0, or -1 when
    // only a walk of frames can tell.
    virtual int Protejata(TLinieDate& linie, std::size_t coloana) const = 0;

protected:
    std::size_t FLinii = 0;
    std::size_t FColoane = 0;
    std::vector<std::int32_t> FIndici;
    std::vector<PCelula> FFormule;
};

// What a table's template formulas read besides its own rows: the tables its cross references
// name, and there the positions of the rows and the indexes of the columns they name (-1: none).
struct TLegaturiTabel {
    std::vector<TTabelDate*> Tabele;
    std::vector<std::int32_t> Linii;
    std::vector<std::int32_t> Coloane;
};

class TListaLinieDate {
public:
    // Takes the row, upper-casing its code; a code already present fails.
    TLinieDate& Add(std::unique_ptr<TLinieDate> linie);
    // Takes a row whose code is upper case and differs from every row's, as a template's rows
    // known to be so.
    TLinieDate& AddUnic(std::unique_ptr<TLinieDate> linie);
    TLinieDate* LiniaCuId(const std::string& id) const;
    // The same, looking first at `pozitie`, where a table like the one the code comes from has
    // the row.
    TLinieDate* LiniaCuId(const std::string& id, std::size_t pozitie) const {
        return pozitie < Linii.size() && Linii[pozitie]->CodLinie == id ? Linii[pozitie].get()
                                                                        : LiniaCuId(id);
    }

    std::size_t Count() const { return Linii.size(); }
    TLinieDate& operator[](std::size_t i) const { return *Linii[i]; }
    auto begin() const { return Linii.begin(); }
    auto end() const { return Linii.end(); }

private:
    // The index by code is made when a row is first looked up by its code.
    void FaIndex() const;

    std::vector<std::unique_ptr<TLinieDate>> Linii;
    mutable std::unordered_map<std::string, TLinieDate*> Index;
    mutable bool IndexFacut = false;
};

class TTabelDate {
public:
    TTabelDate(TUnitate* unitate, const TSablonTabelDate* sablon, std::string codTabel,
               std::string numeOk);

    std::string NumeTabel() const;
    std::string NumeColoana(int index) const;
    // Adds a column code, keeping the list sorted without regard to case; a duplicate is ignored.
    void AdaugaColoana(const std::string& cod);
    // Index of the column whose code equals cod without regard to case, or -1.
    int IndexColoana(const std::string& cod) const;
    int NumarColoane() const { return static_cast<int>(ListaColoane.size()); }
    TBancaDeDate* BancaDeDate() const;

    TUnitate* Unitate;
    const TSablonTabelDate* Sablon;
    std::string CodTabel;
    std::vector<std::string> ListaColoane;
    TListaLinieDate ListaLinii;
    std::string NumeOkTabel;
    // The template's compiled formulas that the slots stand for, and what they read; none when
    // the formulas were installed as cells of their own.
    std::shared_ptr<const TFormuleSablon> Formule;
    TLegaturiTabel Legaturi;
};

// A unit's tables. A loaded unit makes them on first use: until then every read of the list
// first runs the deferred generation, so that no reader ever sees the list before it.
class TListaTabelDate {
public:
    TTabelDate& Add(std::unique_ptr<TTabelDate> tabel);
    TTabelDate* TabCuId(const std::string& id) const;

    std::size_t Count() const { return Genereaza().size(); }
    TTabelDate& operator[](std::size_t i) const { return *Genereaza()[i]; }
    auto begin() const { return Genereaza().begin(); }
    auto end() const { return Genereaza().end(); }

    // `genereaza` makes the tables when the list is first read; it runs once.
    void AmanaGenerarea(std::function<void()> genereaza) { FGenerare = std::move(genereaza); }
    bool GenerareAmanata() const { return static_cast<bool>(FGenerare); }

private:
    const std::vector<std::unique_ptr<TTabelDate>>& Genereaza() const {
        if (FGenerare) {
            // Cleared first: the generation itself reads and fills the list.
            const std::function<void()> genereaza = std::exchange(FGenerare, nullptr);
            genereaza();
        }
        return Tabele;
    }

    std::vector<std::unique_ptr<TTabelDate>> Tabele;
    std::unordered_map<std::string, TTabelDate*> Index;
    mutable std::function<void()> FGenerare;
};

inline ICelulaDate* TLinieDate::FormulaSablon(std::size_t k) const {
    if (Tabel == nullptr || !Tabel->Formule || Celule.Explicita(k)) {
        return nullptr;
    }
    return Tabel->Formule->Formula(Pozitie, k);
}

} // namespace dds
