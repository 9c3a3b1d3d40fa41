#include "formula/Parser.h"

#include "baza/Eroare.h"
#include "baza/Text.h"

#include <string>
#include <vector>

namespace dds {

namespace {

bool EsteAditiv(std::string_view op) {
    return op == "+" || op == "-";
}
bool EsteMultiplicativ(std::string_view op) {
    return op == "*" || op == "/" || op == "%" || op == "div" || op == "mod";
}

// Operators, parentheses and commas are written as symbols or words; a reference or a text
// constant is always an operand, whatever it holds ('+' is a text, {true} a reference).
bool EsteSintaxa(const TLexerBase& e) {
    return e.Tip == TLexerElemType::etSimbol || e.Tip == TLexerElemType::etCuvant;
}
bool EsteSimbolul(const TLexerBase& e, std::string_view simbol) {
    return e.Tip == TLexerElemType::etSimbol && e.Text == simbol;
}
bool EsteOperator(const TLexerBase& e) {
    if (!EsteSintaxa(e)) {
        return false;
    }
    const std::string s = LowerAscii(e.Text);
    return EsteAditiv(s) || EsteMultiplicativ(s);
}
// ")" and "," end an expression and are left for the enclosing parenthesis or call.
bool EsteSeparator(const TLexerBase& e) {
    return EsteSimbolul(e, ")") || EsteSimbolul(e, ",");
}

// A procedure that started an Expression or a Primary and waits for its tree. The parser keeps
// these on a work list instead of the call stack, so that neither long operator sequences nor
// deep nesting of parentheses, calls and unary operators can exhaust the stack.
struct Cadru {
    enum class Tip {
        Expresie,  // has to look at what follows its first operand
        Lant,      // an operator sequence: waits for the right operand of St Op
        Unar,      // Op applied to the Expression that follows
        Paranteza, // waits for the Expression inside "(" ... ")"
        Apel,      // waits for the next argument of a call
    };
    explicit Cadru(Tip fel) : Fel(fel) {}

    Tip Fel;
    std::string Op;
    std::unique_ptr<TExpresie> St;
    // In a sequence, the nodes (St Op _) whose right operand is the rest of the sequence: a
    // multiplicative operator after an additive one opened them. Innermost last.
    std::vector<std::unique_ptr<TExpresieBiOp>> Deschise;
    std::unique_ptr<TExpresieApelFunc> Apel;
};

class Analizor {
public:
    Analizor(const std::vector<TLexerBase>& elemente, const std::string& text, std::size_t& pos)
        : Elemente(elemente), Text(text), Pos(pos) {}

    std::unique_ptr<TExpresie> Expresie();

private:
    enum class Pas { IncepeExpresie, IncepePrimar, Intoarce };

    bool Sfarsit() const { return Pos >= Elemente.size(); }
    // The current token; running past the last one is a failure of the text.
    const TLexerBase& Curent() const {
        if (Sfarsit()) {
            throw Eroare("Expresia se termina prea devreme: \"" + Text + "\"");
        }
        return Elemente[Pos];
    }

    Pas Primar();
    Pas Continua();
    Pas ContinuaExpresia(Cadru& c);
    Pas ContinuaLantul(Cadru& c);
    Pas ContinuaApelul(Cadru& c);

    const std::vector<TLexerBase>& Elemente;
    const std::string& Text;
    std::size_t& Pos;
    std::vector<Cadru> Stiva;
    // The tree last finished, handed to the procedure on top of Stiva.
    std::unique_ptr<TExpresie> Valoare;
};

std::unique_ptr<TExpresie> Analizor::Expresie() {
    Pas pas = Pas::IncepeExpresie;
    for (;;) {
        switch (pas) {
        case Pas::IncepeExpresie:
            if (Sfarsit()) {
                throw Eroare("EOF");
            }
            Stiva.emplace_back(Cadru::Tip::Expresie);
            pas = Pas::IncepePrimar;
            break;
        case Pas::IncepePrimar:
            pas = Primar();
            break;
        case Pas::Intoarce:
            if (Stiva.empty()) {
                return std::move(Valoare);
            }
            pas = Continua();
            break;
        }
    }
}

Analizor::Pas Analizor::Primar() {
    const TLexerBase& e = Curent();
    const std::string s = LowerAscii(e.Text);

    if (e.Tip == TLexerElemType::etText) {
        Valoare = std::make_unique<TExpresieConstantaText>(e.Text);
        ++Pos;
        return Pas::Intoarce;
    }
    if (EsteSintaxa(e) && (s == "-" || s == "not" || s == "neg")) {
        ++Pos;
        Cadru& c = Stiva.emplace_back(Cadru::Tip::Unar);
        c.Op = s;
        return Pas::IncepeExpresie;
    }
    if (EsteSimbolul(e, "(")) {
        ++Pos;
        Stiva.emplace_back(Cadru::Tip::Paranteza);
        return Pas::IncepeExpresie;
    }
    if (e.Tip == TLexerElemType::etNumar ||
        (e.Tip == TLexerElemType::etCuvant && (s == "true" || s == "false"))) {
        Valoare = std::make_unique<TExpresieConstanta>(s);
        ++Pos;
        return Pas::Intoarce;
    }
    if (e.Tip == TLexerElemType::etDataRef) {
        Valoare = std::make_unique<TExpresieDataRef>(s);
        ++Pos;
        return Pas::Intoarce;
    }
    if (e.Tip == TLexerElemType::etCuvant) {
        auto apel = std::make_unique<TExpresieApelFunc>(s);
        ++Pos;
        if (!EsteSimbolul(Curent(), "(")) {
            throw Eroare("Dupa numele functiei asteptam \"(\" sau \";\" in expresia \"" + s + "\"");
        }
        ++Pos;
        if (EsteSimbolul(Curent(), ")")) {
            ++Pos;
            Valoare = std::move(apel);
            return Pas::Intoarce;
        }
        Cadru& c = Stiva.emplace_back(Cadru::Tip::Apel);
        c.Apel = std::move(apel);
        return Pas::IncepeExpresie;
    }
    throw Eroare("ups: Text=" + s);
}

Analizor::Pas Analizor::Continua() {
    Cadru& c = Stiva.back();
    switch (c.Fel) {
    case Cadru::Tip::Expresie:
        return ContinuaExpresia(c);
    case Cadru::Tip::Lant:
        return ContinuaLantul(c);
    case Cadru::Tip::Unar:
        Valoare = std::make_unique<TExpresieUniOp>(std::move(c.Op), std::move(Valoare));
        Stiva.pop_back();
        return Pas::Intoarce;
    case Cadru::Tip::Paranteza:
        if (Sfarsit()) {
            throw Eroare("EOF in paranteza");
        }
        if (!EsteSimbolul(Elemente[Pos], ")")) {
            throw Eroare("Asteptam sa se inchida paranteza: (");
        }
        ++Pos;
        Stiva.pop_back(); // the parentheses leave no node of their own
        return Pas::Intoarce;
    case Cadru::Tip::Apel:
        return ContinuaApelul(c);
    }
    throw Eroare("UPS: stare necunoscuta a analizei");
}

// Valoare is the first operand of an Expression.
Analizor::Pas Analizor::ContinuaExpresia(Cadru& c) {
    if (Sfarsit()) {
        Stiva.pop_back();
        return Pas::Intoarce;
    }
    const TLexerBase& e = Elemente[Pos];
    std::string op = LowerAscii(e.Text);
    ++Pos;
    if (EsteOperator(e)) {
        // The rest of the Expression is the operator sequence that starts here.
        c.Fel = Cadru::Tip::Lant;
        c.St = std::move(Valoare);
        c.Op = std::move(op);
        return Pas::IncepePrimar;
    }
    if (EsteSeparator(e)) {
        --Pos;
        Stiva.pop_back();
        return Pas::Intoarce;
    }
    throw Eroare("Operator necunoscut: " + op + " :: " + Text);
}

// Valoare is the right operand of St Op.
Analizor::Pas Analizor::ContinuaLantul(Cadru& c) {
    std::unique_ptr<TExpresie> dr = std::move(Valoare);
    if (!Sfarsit()) {
        const TLexerBase& e = Elemente[Pos];
        std::string urmator = LowerAscii(e.Text);
        ++Pos;
        if (EsteOperator(e)) {
            if (EsteAditiv(urmator) || EsteMultiplicativ(c.Op)) {
                // (St Op Dr) is the left operand of what follows.
                c.St = std::make_unique<TExpresieBiOp>(std::move(c.Op), std::move(c.St),
                                                       std::move(dr));
            } else {
                // A multiplicative operator after an additive one: the rest of the sequence,
                // starting at Dr, is the right operand of St Op.
                c.Deschise.push_back(
                    std::make_unique<TExpresieBiOp>(std::move(c.Op), std::move(c.St), nullptr));
                c.St = std::move(dr);
            }
            c.Op = std::move(urmator);
            return Pas::IncepePrimar;
        }
        if (EsteSeparator(e)) {
            --Pos;
        }
        // Any other token stays consumed and ends the sequence.
    }
    std::unique_ptr<TExpresie> rez =
        std::make_unique<TExpresieBiOp>(std::move(c.Op), std::move(c.St), std::move(dr));
    while (!c.Deschise.empty()) {
        std::unique_ptr<TExpresieBiOp> nod = std::move(c.Deschise.back());
        c.Deschise.pop_back();
        nod->Dr = std::move(rez);
        rez = std::move(nod);
    }
    Stiva.pop_back();
    Valoare = std::move(rez);
    return Pas::Intoarce;
}

// Valoare is the next argument of the call.
Analizor::Pas Analizor::ContinuaApelul(Cadru& c) {
    c.Apel->ListaParametri.push_back(std::move(Valoare));
    const TLexerBase& e = Curent();
    if (EsteSimbolul(e, ",")) {
        ++Pos;
    } else if (!EsteSimbolul(e, ")")) {
        throw Eroare("UPS: Astepstam \",\" sau \")\" - am gasit \"" + e.Text + "\" in mesajul \"" +
                     Text + "\"");
    }
    // A comma just before the closing parenthesis is accepted.
    if (EsteSimbolul(Curent(), ")")) {
        ++Pos;
        Valoare = std::move(c.Apel);
        Stiva.pop_back();
        return Pas::Intoarce;
    }
    return Pas::IncepeExpresie;
}

} // namespace

std::unique_ptr<TExpresie> TParserExp::Parse(std::string_view text) {
    // The tokens are freed when parsing ends, whether it succeeded or not.
    struct EliberareElemente {
        TLexer& Lex;
        ~EliberareElemente() { Lex.Parse({}); }
    } eliberare{Lex};

    Lex.Parse(text);
    pos = 0;
    Analizor analizor(Lex.Elemente(), Lex.LexerText(), pos);
    return analizor.Expresie();
}

} // namespace dds
