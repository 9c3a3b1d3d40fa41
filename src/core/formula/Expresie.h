#pragma once
// The expression tree of a formula. Every node prints back into formula text; parsing that text
// again gives the same tree. Walking a tree (printing, listing references, freeing) uses an
// explicit work list instead of recursion, so a long formula cannot exhaust the call stack.

#include <memory>
#include <string>
#include <vector>

namespace dds {

class TExpresie;
class TExpresieDataRef;

// Reference nodes of a tree, not owned.
using TListaExpresiiRef = std::vector<TExpresieDataRef*>;
// Trees, owned.
using TListaExpresii = std::vector<std::unique_ptr<TExpresie>>;

class TExpresie {
public:
    virtual ~TExpresie() = default;
    virtual std::string Print() const = 0;
    // Appends the tree's reference nodes to L, in the order they are written.
    virtual void GetList(TListaExpresiiRef& L);
};

// A number, or the constant true or false.
class TExpresieConstanta : public TExpresie {
public:
    TExpresieConstanta() = default;
    explicit TExpresieConstanta(std::string val) : Val(std::move(val)) {}
    std::string Print() const override;

    std::string Val;
};

// A text constant, without its quotes.
class TExpresieConstantaText : public TExpresie {
public:
    TExpresieConstantaText() = default;
    explicit TExpresieConstantaText(std::string val) : Val(std::move(val)) {}
    std::string Print() const override;

    std::string Val;
};

// "-", "not" or "neg" applied to an operand.
class TExpresieUniOp : public TExpresie {
public:
    TExpresieUniOp() = default;
    TExpresieUniOp(std::string op, std::unique_ptr<TExpresie> exp)
        : Op(std::move(op)), Exp(std::move(exp)) {}
    ~TExpresieUniOp() override;
    std::string Print() const override;
    void GetList(TListaExpresiiRef& L) override;

    std::string Op;
    std::unique_ptr<TExpresie> Exp;
};

// A two-operand operator: "+", "-", "*", "/", "%", "div" or "mod".
class TExpresieBiOp : public TExpresie {
public:
    TExpresieBiOp() = default;
    TExpresieBiOp(std::string op, std::unique_ptr<TExpresie> st, std::unique_ptr<TExpresie> dr)
        : Op(std::move(op)), St(std::move(st)), Dr(std::move(dr)) {}
    ~TExpresieBiOp() override;
    std::string Print() const override;
    void GetList(TListaExpresiiRef& L) override;

    std::string Op;
    std::unique_ptr<TExpresie> St, Dr;
};

// A reference to a cell, without its braces. OldRef is left to a caller that rewrites Ref and
// wants to keep the text as parsed.
class TExpresieDataRef : public TExpresie {
public:
    TExpresieDataRef() = default;
    explicit TExpresieDataRef(std::string ref) : Ref(std::move(ref)) {}
    std::string Print() const override;
    void GetList(TListaExpresiiRef& L) override;

    std::string Ref, OldRef;
};

// A call of a built-in function.
class TExpresieApelFunc : public TExpresie {
public:
    TExpresieApelFunc() = default;
    explicit TExpresieApelFunc(std::string numeFunc) : NumeFunc(std::move(numeFunc)) {}
    ~TExpresieApelFunc() override;
    std::string Print() const override;
    void GetList(TListaExpresiiRef& L) override;

    std::string NumeFunc;
    TListaExpresii ListaParametri;
};

} // namespace dds
