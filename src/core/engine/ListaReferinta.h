#pragma once
// A formula breakdown: what a computed cell is made of, as texts, cells, operations and flat sums.
// Cells fill it through Extrage; Redu turns it into texts, cells and sums for display.

#include "engine/Celula.h"

#include <memory>
#include <string>
#include <vector>

namespace dds {

class TElementReferinta {
public:
    virtual ~TElementReferinta() = default;
};
using PElement = std::unique_ptr<TElementReferinta>;

// A piece of text: a parenthesis, an operator, a constant, a function name.
class TSemnGrafic : public TElementReferinta {
public:
    explicit TSemnGrafic(std::string semn) : Semn(std::move(semn)) {}
    std::string Semn;
};

// A cell, with the sign text under which it enters a sum ("", "+", "-", "+ " or "- ").
class TPointerCelula : public TElementReferinta {
public:
    TPointerCelula(PCelula celula, std::string semn)
        : SemnSuma(std::move(semn)), Celula(std::move(celula)) {}
    std::string SemnSuma;
    PCelula Celula;
};

// A two-operand operation between two elements, which it owns.
class TOperatiuneBinara : public TElementReferinta {
public:
    TOperatiuneBinara(PElement st, PElement dr, std::string op)
        : St(std::move(st)), Dr(std::move(dr)), Op(std::move(op)) {}
    PElement St;
    PElement Dr;
    std::string Op;
};

// A flat signed sum of cells.
class TSerieSuma : public TElementReferinta {
public:
    void Add(std::unique_ptr<TPointerCelula> element) { Lista.push_back(std::move(element)); }
    std::unique_ptr<TPointerCelula> Extract(std::size_t i);
    std::size_t Count() const { return Lista.size(); }
    std::vector<std::unique_ptr<TPointerCelula>> Lista;
};

class TListaReferinta {
public:
    TSemnGrafic* AddSemn(std::string semn);
    TPointerCelula* AddReff(PCelula celula, std::string semnSuma);
    TOperatiuneBinara* AddOp(PElement st, PElement dr, std::string op);
    TElementReferinta* Add(PElement element);
    // Removes the element at i without destroying it and hands it over.
    PElement Extract(std::size_t i);
    // Reduces the breakdown in place: reducible operations become flat sums, the others are
    // written out as "(", left, operator, right, ")".
    void Redu();

    std::size_t Count() const { return Elemente.size(); }
    TElementReferinta& operator[](std::size_t i) { return *Elemente[i]; }

    std::vector<PElement> Elemente;
};

} // namespace dds
