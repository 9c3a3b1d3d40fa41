#include "formula/Expresie.h"

#include <string_view>
#include <typeinfo>

namespace dds {

namespace {

// --- Printing -------------------------------------------------------------------------------
// A work list of pieces: a piece is either a text to append or a node still to print. A composite
// node puts its pieces on the list in reverse, so that they come off in the order written.

struct Bucata {
    const TExpresie* Nod = nullptr; // when null, Text is appended
    std::string_view Text;
};
using ListaBucati = std::vector<Bucata>;

void PuneNod(const std::unique_ptr<TExpresie>& nod, ListaBucati& lista) {
    if (nod) {
        lista.push_back({nod.get(), {}});
    }
}
void PuneText(std::string_view text, ListaBucati& lista) {
    lista.push_back({nullptr, text});
}

void PuneBucati(const TExpresieBiOp& n, ListaBucati& lista) {
    PuneText(")", lista);
    PuneNod(n.Dr, lista);
    PuneText(" ", lista);
    PuneText(n.Op, lista);
    PuneText(" ", lista);
    // A unary operator applies to everything after it, so a left operand that is one is kept in
    // its own parentheses: ((- a) + b) must not read back as - (a + b).
    const bool unar = dynamic_cast<const TExpresieUniOp*>(n.St.get()) != nullptr;
    if (unar) {
        PuneText(")", lista);
    }
    PuneNod(n.St, lista);
    if (unar) {
        PuneText("(", lista);
    }
    PuneText("(", lista);
}
void PuneBucati(const TExpresieUniOp& n, ListaBucati& lista) {
    PuneNod(n.Exp, lista);
    PuneText(" ", lista);
    PuneText(n.Op, lista);
}
void PuneBucati(const TExpresieApelFunc& n, ListaBucati& lista) {
    PuneText(")", lista);
    for (std::size_t k = n.ListaParametri.size(); k-- > 0;) {
        PuneNod(n.ListaParametri[k], lista);
        if (k > 0) {
            PuneText(",", lista);
        }
    }
    PuneText("(", lista);
    PuneText(n.NumeFunc, lista);
}

std::string Tipareste(ListaBucati& lista) {
    std::string rez;
    while (!lista.empty()) {
        const Bucata b = lista.back();
        lista.pop_back();
        if (!b.Nod) {
            rez += b.Text;
            continue;
        }
        // Only the exact node kinds of this file are taken apart here; a leaf, or a node of any
        // other kind, prints itself.
        const std::type_info& tip = typeid(*b.Nod);
        if (tip == typeid(TExpresieBiOp)) {
            PuneBucati(static_cast<const TExpresieBiOp&>(*b.Nod), lista);
        } else if (tip == typeid(TExpresieUniOp)) {
            PuneBucati(static_cast<const TExpresieUniOp&>(*b.Nod), lista);
        } else if (tip == typeid(TExpresieApelFunc)) {
            PuneBucati(static_cast<const TExpresieApelFunc&>(*b.Nod), lista);
        } else {
            rez += b.Nod->Print();
        }
    }
    return rez;
}

// --- Listing references ---------------------------------------------------------------------

using ListaNoduri = std::vector<TExpresie*>;

void PuneCopii(TExpresieBiOp& n, ListaNoduri& lista) {
    if (n.Dr) {
        lista.push_back(n.Dr.get());
    }
    if (n.St) {
        lista.push_back(n.St.get());
    }
}
void PuneCopii(TExpresieUniOp& n, ListaNoduri& lista) {
    if (n.Exp) {
        lista.push_back(n.Exp.get());
    }
}
void PuneCopii(TExpresieApelFunc& n, ListaNoduri& lista) {
    for (auto it = n.ListaParametri.rbegin(); it != n.ListaParametri.rend(); ++it) {
        if (*it) {
            lista.push_back(it->get());
        }
    }
}

void ListeazaReferinte(ListaNoduri& lista, TListaExpresiiRef& L) {
    while (!lista.empty()) {
        TExpresie* nod = lista.back();
        lista.pop_back();
        const std::type_info& tip = typeid(*nod);
        if (tip == typeid(TExpresieBiOp)) {
            PuneCopii(static_cast<TExpresieBiOp&>(*nod), lista);
        } else if (tip == typeid(TExpresieUniOp)) {
            PuneCopii(static_cast<TExpresieUniOp&>(*nod), lista);
        } else if (tip == typeid(TExpresieApelFunc)) {
            PuneCopii(static_cast<TExpresieApelFunc&>(*nod), lista);
        } else {
            nod->GetList(L);
        }
    }
}

// --- Freeing --------------------------------------------------------------------------------
// A composite node hands its children to a work list before it goes, so freeing a deep tree
// never nests destructors more than one level.

using ListaDeEliberat = std::vector<std::unique_ptr<TExpresie>>;

void Muta(std::unique_ptr<TExpresie>& copil, ListaDeEliberat& lista) {
    if (copil) {
        lista.push_back(std::move(copil));
    }
}

void MutaLista(std::vector<std::unique_ptr<TExpresie>>& copii, ListaDeEliberat& lista) {
    for (auto& c : copii) {
        Muta(c, lista);
    }
    copii.clear();
}

void DesprindeCopii(TExpresie& nod, ListaDeEliberat& lista) {
    if (auto* b = dynamic_cast<TExpresieBiOp*>(&nod)) {
        Muta(b->St, lista);
        Muta(b->Dr, lista);
    } else if (auto* u = dynamic_cast<TExpresieUniOp*>(&nod)) {
        Muta(u->Exp, lista);
    } else if (auto* f = dynamic_cast<TExpresieApelFunc*>(&nod)) {
        MutaLista(f->ListaParametri, lista);
    }
}

// Frees the nodes handed over by a node being destroyed, and all below them.
void Elibereaza(ListaDeEliberat& lista) {
    while (!lista.empty()) {
        std::unique_ptr<TExpresie> nod = std::move(lista.back());
        lista.pop_back();
        DesprindeCopii(*nod, lista);
        // nod, now without children, is freed here
    }
}

} // namespace

void TExpresie::GetList(TListaExpresiiRef&) {}

std::string TExpresieConstanta::Print() const {
    return Val;
}

std::string TExpresieConstantaText::Print() const {
    // A text holding a single quote can only be read back between double quotes.
    if (Val.find('\'') != std::string::npos) {
        return "\"" + Val + "\"";
    }
    return "'" + Val + "'";
}

TExpresieUniOp::~TExpresieUniOp() {
    ListaDeEliberat lista;
    Muta(Exp, lista);
    Elibereaza(lista);
}

std::string TExpresieUniOp::Print() const {
    ListaBucati lista;
    PuneBucati(*this, lista);
    return Tipareste(lista);
}

void TExpresieUniOp::GetList(TListaExpresiiRef& L) {
    ListaNoduri lista;
    PuneCopii(*this, lista);
    ListeazaReferinte(lista, L);
}

TExpresieBiOp::~TExpresieBiOp() {
    ListaDeEliberat lista;
    Muta(St, lista);
    Muta(Dr, lista);
    Elibereaza(lista);
}

std::string TExpresieBiOp::Print() const {
    ListaBucati lista;
    PuneBucati(*this, lista);
    return Tipareste(lista);
}

void TExpresieBiOp::GetList(TListaExpresiiRef& L) {
    ListaNoduri lista;
    PuneCopii(*this, lista);
    ListeazaReferinte(lista, L);
}

std::string TExpresieDataRef::Print() const {
    return "{" + Ref + "}";
}

void TExpresieDataRef::GetList(TListaExpresiiRef& L) {
    L.push_back(this);
}

TExpresieApelFunc::~TExpresieApelFunc() {
    ListaDeEliberat lista;
    MutaLista(ListaParametri, lista);
    Elibereaza(lista);
}

std::string TExpresieApelFunc::Print() const {
    ListaBucati lista;
    PuneBucati(*this, lista);
    return Tipareste(lista);
}

void TExpresieApelFunc::GetList(TListaExpresiiRef& L) {
    ListaNoduri lista;
    PuneCopii(*this, lista);
    ListeazaReferinte(lista, L);
}

} // namespace dds
