/*
 * Keeps a list of rules, each with a chapter and three integers, that can be looked up by a
 * normalized chapter key and stored in a value stream. Elemente owns the rules and fixes their
 * order, while Index maps keys to the same objects, so both must change together. Reading and
 * copying go through Add, which keeps the keys unique.
 */
#include "engine/ListaElemConfig.h"

#include "baza/Eroare.h"
#include "baza/Text.h"
#include "engine/ValueStream.h"

#include <algorithm>

namespace dds {

// Works on ASCII only: "51.02a" becomes "5102A", and other bytes are dropped.
std::string DoarLitereSiCifre(const std::string& text) {
    std::string r;
    for (char c : text) {
        if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z')) {
            r.push_back(c);
        } else if (c >= 'a' && c <= 'z') {
            r.push_back(static_cast<char>(c - 'a' + 'A'));
        }
    }
    return r;
}

std::string TElemConfig::Cheie() const {
    // "*" has no letters or digits, so without this case its key would be empty.
    return Cap == "*" ? Cap : DoarLitereSiCifre(Cap);
}

namespace {
void VerificaVersiunea(TReader& r) {
    if (r.ReadInteger() != 0) {
        throw Eroare("Versiune incompatibila");
    }
}
} // namespace

void TElemConfig::Read(TReader& r) {
    VerificaVersiunea(r);
    Cap = r.ReadString();
    Pr1 = r.ReadInteger();
    Pr2 = r.ReadInteger();
    Pr3 = r.ReadInteger();
}

void TElemConfig::Write(TWriter& w) const {
    w.WriteInteger(0);
    w.WriteString(Cap);
    w.WriteInteger(Pr1);
    w.WriteInteger(Pr2);
    w.WriteInteger(Pr3);
}

// Stores a copy and returns it. Uniqueness is judged on the key, so "51.02" is refused once "5102"
// is in the list.
TElemConfig& TListaElemConfig::Add(const TElemConfig& regula) {
    if (regula.Cap.empty()) {
        throw Eroare("Errrrr - nu este definit capitolul");
    }
    const std::string cheie = regula.Cheie();
    if (Index.count(cheie) != 0) {
        throw Eroare(Formateaza("Se re-introduce capitolul %s (%s)", cheie, regula.Cap));
    }
    // Each rule has its own allocation, so the pointers in Index stay valid when the vector grows.
    Elemente.push_back(std::make_unique<TElemConfig>(regula));
    Index.emplace(cheie, Elemente.back().get());
    return *Elemente.back();
}

void TListaElemConfig::Delete(const TElemConfig* regula) {
    const auto it = std::find_if(Elemente.begin(), Elemente.end(),
                                 [&](const auto& e) { return e.get() == regula; });
    if (it == Elemente.end()) {
        return;
    }
    // The entry is found by pointer, not by key, so it goes even if Cap was changed after Add. It
    // must go before the rule is destroyed, or Index would keep a dangling pointer.
    for (auto i = Index.begin(); i != Index.end(); ++i) {
        if (i->second == regula) {
            Index.erase(i);
            break;
        }
    }
    Elemente.erase(it);
}

void TListaElemConfig::Clear() {
    Index.clear();
    Elemente.clear();
}

// Expects a key in the form Cheie gives: "5102" can match, "51.02" cannot.
TElemConfig* TListaElemConfig::CuCheia(const std::string& cheie) const {
    const auto it = Index.find(cheie);
    return it == Index.end() ? nullptr : it->second;
}

// Copies by writing the other list and reading it back, which gives this list its own rule
// objects. Pointers to its former rules become invalid.
void TListaElemConfig::CopiazaDin(const TListaElemConfig& alta) {
    if (&alta == this) {
        return;
    }
    TWriter w;
    alta.Write(w);
    const std::string octeti = w.TakeBytes();
    TReader r(octeti);
    Read(r);
}

void TListaElemConfig::Read(TReader& r) {
    VerificaVersiunea(r);
    // Every rule takes at least two bytes: a count beyond the remaining bytes is refused before
    // any rule is made.
    const std::size_t n = r.ReadCount(2);
    // Rules are gathered in a separate list, so a read that throws halfway leaves this one
    // unchanged.
    TListaElemConfig nou;
    for (std::size_t i = 0; i < n; ++i) {
        TElemConfig e;
        e.Read(r);
        // A stored rule without a chapter is skipped, because Add would throw and fail the whole
        // read.
        if (!e.Cap.empty()) {
            nou.Add(e);
        }
    }
    // Moving the vector moves only the owning pointers; the rules stay where they are, so the
    // moved Index still points to them.
    Elemente = std::move(nou.Elemente);
    Index = std::move(nou.Index);
}

void TListaElemConfig::Write(TWriter& w) const {
    w.WriteInteger(0);
    w.WriteInteger(static_cast<std::int32_t>(Elemente.size()));
    for (const auto& e : Elemente) {
        e->Write(w);
    }
}

void PregatesteKvoTrimDefault(TListaElemConfig& lista) {
    // Clearing first also keeps Add from throwing on a "*" or "5102" already present.
    lista.Clear();
    lista.Add({"*", 0, 10000, 0});
    lista.Add({"5102", 0, 0, 0});
}

} // namespace dds
