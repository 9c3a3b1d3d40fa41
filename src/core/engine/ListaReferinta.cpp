/*
 * Assembles the breakdown of a formula as a list of owned elements, then rewrites it for display.
 * The adders hand back plain pointers while the list keeps ownership; Redu destroys the operations
 * it rewrites, so pointers to them end there. A tree whose leaves are all cells or sums collapses
 * into one signed sum, and whatever is still an operation afterwards is spelled out with
 * parentheses.
 */
#include "engine/ListaReferinta.h"

namespace dds {

std::unique_ptr<TPointerCelula> TSerieSuma::Extract(std::size_t i) {
    auto e = std::move(Lista[i]);
    Lista.erase(Lista.begin() + static_cast<std::ptrdiff_t>(i));
    return e;
}

TSemnGrafic* TListaReferinta::AddSemn(std::string semn) {
    return static_cast<TSemnGrafic*>(Add(std::make_unique<TSemnGrafic>(std::move(semn))));
}

TPointerCelula* TListaReferinta::AddReff(PCelula celula, std::string semnSuma) {
    return static_cast<TPointerCelula*>(
        Add(std::make_unique<TPointerCelula>(std::move(celula), std::move(semnSuma))));
}

TOperatiuneBinara* TListaReferinta::AddOp(PElement st, PElement dr, std::string op) {
    return static_cast<TOperatiuneBinara*>(
        Add(std::make_unique<TOperatiuneBinara>(std::move(st), std::move(dr), std::move(op))));
}

TElementReferinta* TListaReferinta::Add(PElement element) {
    Elemente.push_back(std::move(element));
    return Elemente.back().get();
}

PElement TListaReferinta::Extract(std::size_t i) {
    auto e = std::move(Elemente[i]);
    Elemente.erase(Elemente.begin() + static_cast<std::ptrdiff_t>(i));
    return e;
}

namespace {

// Declared ahead because this test and OperandReductibil call each other; one text anywhere in the
// tree makes the whole operation irreducible.
bool EsteReductibila(const TElementReferinta* e);

bool OperandReductibil(const TElementReferinta* e) {
    return dynamic_cast<const TSerieSuma*>(e) != nullptr ||
           dynamic_cast<const TPointerCelula*>(e) != nullptr || EsteReductibila(e);
}

bool EsteReductibila(const TElementReferinta* e) {
    const auto* op = dynamic_cast<const TOperatiuneBinara*>(e);
    return op != nullptr && OperandReductibil(op->St.get()) && OperandReductibil(op->Dr.get());
}

std::unique_ptr<TSerieSuma> Reduce(TOperatiuneBinara& op);

// The series an operand stands for: a series as it is, a cell as a one-term series with "+",
// an operation as its own reduction.
std::unique_ptr<TSerieSuma> SerieDin(PElement e) {
    if (auto* serie = dynamic_cast<TSerieSuma*>(e.get())) {
        e.release();
        return std::unique_ptr<TSerieSuma>(serie);
    }
    if (auto* celula = dynamic_cast<TPointerCelula*>(e.get())) {
        e.release();
        std::unique_ptr<TPointerCelula> p(celula);
        // The sign recorded on the cell is dropped: inside an operation the operator decides it,
        // in Reduce.
        p->SemnSuma = "+";
        auto s = std::make_unique<TSerieSuma>();
        s->Add(std::move(p));
        return s;
    }
    // The cast holds only because EsteReductibila accepted the whole tree beforehand.
    return Reduce(static_cast<TOperatiuneBinara&>(*e));
}

std::unique_ptr<TSerieSuma> Reduce(TOperatiuneBinara& op) {
    auto prima = SerieDin(std::move(op.St));
    auto a2a = SerieDin(std::move(op.Dr));
    for (auto& termen : a2a->Lista) {
        if (op.Op != "+") {
            // Subtracting a sum turns the signs in it: for a - (b - c) the right series +b -c
            // becomes -b +c, and the result is +a -b +c.
            termen->SemnSuma = termen->SemnSuma == "+" ? "-" : "+";
        }
        prima->Add(std::move(termen));
    }
    return prima;
}

} // namespace

void TListaReferinta::Redu() {
    const std::size_t n = Elemente.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (EsteReductibila(Elemente[i].get())) {
            // One element replaces one, so n stays right; the old operation is freed only after
            // its reduction is complete.
            Elemente[i] = Reduce(static_cast<TOperatiuneBinara&>(*Elemente[i]));
        }
    }
    bool schimbat = true;
    while (schimbat) {
        schimbat = false;
        for (std::size_t i = 0; i < Elemente.size(); ++i) {
            auto* op = dynamic_cast<TOperatiuneBinara*>(Elemente[i].get());
            if (op == nullptr) {
                continue;
            }
            // The operands are moved out before the erase destroys the operation. Those that are
            // operations themselves land further along the list and are expanded in turn.
            std::vector<PElement> cinci;
            cinci.push_back(std::make_unique<TSemnGrafic>("("));
            cinci.push_back(std::move(op->St));
            cinci.push_back(std::make_unique<TSemnGrafic>(op->Op));
            cinci.push_back(std::move(op->Dr));
            cinci.push_back(std::make_unique<TSemnGrafic>(")"));
            Elemente.erase(Elemente.begin() + static_cast<std::ptrdiff_t>(i));
            Elemente.insert(Elemente.begin() + static_cast<std::ptrdiff_t>(i),
                            std::make_move_iterator(cinci.begin()),
                            std::make_move_iterator(cinci.end()));
            schimbat = true;
        }
    }
}

} // namespace dds
