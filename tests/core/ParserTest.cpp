/*
 * Checks the formula parser through what it prints, the trees it builds and the exact text of its
 * errors. A formula is split into tokens, parsed into a tree of TExpresie nodes owned through
 * unique_ptr, and then printed back fully parenthesised or searched for its references. Very long
 * and deep formulas test that no step depends on the depth of the call stack. Finally a small
 * recursive parser, written out here, serves as the reference that TParserExp must match on random
 * token sequences, in results and in errors.
 */
#include "formula/Parser.h"
#include "baza/Eroare.h"
#include "baza/Text.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <utility>
#include <vector>

using namespace dds;

namespace {

// Each call uses a new parser, so no case can depend on the one before it. An Eroare is not caught
// here and fails the calling test.
std::string Tiparit(std::string_view text) {
    TParserExp parser;
    return parser.Parse(text)->Print();
}

// If the text parses after all, the tree is returned in a phrase that matches no expected message,
// so the failed comparison shows how the text was read.
std::string MesajDeEroare(std::string_view text) {
    TParserExp parser;
    try {
        auto arbore = parser.Parse(text);
        return "(nicio eroare: " + arbore->Print() + ")";
    } catch (const Eroare& e) {
        return e.what();
    }
}

} // namespace

TEST(Parser, GroupingAndPrinting) {
    // Operators of one level group to the left. When a multiplicative operator follows an additive
    // one, though, the rest of the chain goes into the right operand: {a} - {b} * {c} + {d} is
    // read as {a} minus the sum of {b} * {c} and {d}. A unary operator takes the whole expression
    // after it, so - {a} + {b} negates the sum. Words and references are lowered in case, quoted
    // text is not, and a comma before the closing parenthesis adds no parameter.
    const std::vector<std::pair<std::string, std::string>> cazuri = {
        {"{a} - {b} - {c}", "(({a} - {b}) - {c})"},
        {"{a} + {b} * {c}", "({a} + ({b} * {c}))"},
        {"{a} - {b} * {c} + {d}", "({a} - (({b} * {c}) + {d}))"},
        {"{a} + {b} * {c} - {d}", "({a} + (({b} * {c}) - {d}))"},
        {"{a} * {b} + {c} * {d}", "(({a} * {b}) + ({c} * {d}))"},
        {"{a} + {b} * {c} * {d} + {e} * {f}", "({a} + ((({b} * {c}) * {d}) + ({e} * {f})))"},
        {"{a} / {b} DIV {c} Mod {d} % {e}", "(((({a} / {b}) div {c}) mod {d}) % {e})"},
        {"({a} + {b}) * {c}", "(({a} + {b}) * {c})"},
        {"- {a} + {b}", "- ({a} + {b})"},
        {"-5", "- 5"},
        {"{a} * - {b} + {c}", "({a} * - ({b} + {c}))"},
        {"NOT {a} * neg {b}", "not ({a} * neg {b})"},
        {"{x}+2*{y}", "({x} + (2 * {y}))"},
        {"TRUE", "true"},
        {"False + 007", "(false + 007)"},
        {"'AbC'", "'AbC'"},
        {"\"AbC\"", "'AbC'"},
        {"{100101/LUNA@L/*/03@.}", "{100101/luna@l/*/03@.}"},
        {"Sold_Debitor({A},{B})", "sold_debitor({a},{b})"},
        {"f()", "f()"},
        {"f({a},)", "f({a})"},
        {"f({a} + {b}, {c})", "f(({a} + {b}),{c})"},
        {"f(({a} + {b}), {c})", "f(({a} + {b}),{c})"},
        {"f(- {a}, g())", "f(- {a},g())"},
        // Tokens after a complete expression are dropped.
        {"{a} ) {b}", "{a}"},
        {"{a}, {b}", "{a}"},
        {"{a} + {b} c", "({a} + {b})"},
        {"{a} + {b} ( {c}", "({a} + {b})"},
        {"({a} + {b} c)", "({a} + {b})"},
        // A reference or a text is an operand whatever it holds.
        {"{True}", "{true}"},
        {"{not}", "{not}"},
        {"'-' + '('", "('-' + '(')"},
    };
    for (const auto& [text, tiparit] : cazuri) {
        EXPECT_EQ(Tiparit(text), tiparit) << "text: " << text;
    }
}

TEST(Parser, PrintingReadsBackAsTheSameTree) {
    // These formulas mix unary operators, nested calls, both kinds of quotes and a trailing comma,
    // where a lost parenthesis or quote would change the second reading.
    const std::vector<std::string> formule = {
        "{a} - {b} * {c} + {d} div 2 mod 3 % 4 / {e}",
        "- {a} + not {b} * neg {c}",
        "(- {a}) + {b}",
        "(not {a}) * {b} - (- 5)",
        "- - {a}",
        "f('it', \"it's\")",
        "\"it's\" + 'x'",
        "''",
        "sold_debitor({100101/LUNA@L/*/03@.},{100102/LUNA@L/*/03@.}) * 10000 / 100",
        "f(g(), h(- {a} + 1, (- {b}) * 2,), 'T')",
        "true - false",
    };
    // The first printing may differ from the source in spacing, case and parentheses. From then on
    // the text must be stable: if Print left out a needed parenthesis, the second parse would
    // group differently and print something else.
    for (const auto& formula : formule) {
        const std::string prima = Tiparit(formula);
        EXPECT_EQ(Tiparit(prima), prima) << "formula: " << formula;
    }
    // A left operand that is a unary operation keeps its own parentheses.
    EXPECT_EQ(Tiparit("(- {a}) + {b}"), "((- {a}) + {b})");
    // Text with an apostrophe is printed between double quotes, since single quotes would end it
    // at the apostrophe.
    EXPECT_EQ(Tiparit("\"it's\""), "\"it's\"");
}

TEST(Parser, TreeShape) {
    TParserExp parser;
    {
        // A minus sign is never part of a number: "-5" is a unary node over the constant 5.
        auto arbore = parser.Parse("-5");
        // dynamic_cast gives null for any other node type, so the ASSERT has to come before the
        // pointer is used.
        auto* unar = dynamic_cast<TExpresieUniOp*>(arbore.get());
        ASSERT_NE(unar, nullptr);
        EXPECT_EQ(unar->Op, "-");
        auto* numar = dynamic_cast<TExpresieConstanta*>(unar->Exp.get());
        ASSERT_NE(numar, nullptr);
        EXPECT_EQ(numar->Val, "5");
    }
    {
        auto arbore = parser.Parse("sold_debitor({100101/LUNA@L/*/03@.},{100102/LUNA@L/*/03@.})");
        auto* apel = dynamic_cast<TExpresieApelFunc*>(arbore.get());
        ASSERT_NE(apel, nullptr);
        EXPECT_EQ(apel->NumeFunc, "sold_debitor");
        // ASSERT stops the test on a wrong count, before the two parameters are indexed.
        ASSERT_EQ(apel->ListaParametri.size(), 2u);
        auto* r1 = dynamic_cast<TExpresieDataRef*>(apel->ListaParametri[0].get());
        auto* r2 = dynamic_cast<TExpresieDataRef*>(apel->ListaParametri[1].get());
        ASSERT_TRUE(r1 && r2);
        EXPECT_EQ(r1->Ref, "100101/luna@l/*/03@.");
        EXPECT_EQ(r2->Ref, "100102/luna@l/*/03@.");
        // Parsing fills Ref and leaves OldRef empty.
        EXPECT_EQ(r1->OldRef, "");
    }
    {
        auto arbore = parser.Parse("F()");
        auto* apel = dynamic_cast<TExpresieApelFunc*>(arbore.get());
        ASSERT_NE(apel, nullptr);
        EXPECT_EQ(apel->NumeFunc, "f");
        EXPECT_TRUE(apel->ListaParametri.empty());
    }
    {
        // Both kinds of quotes produce the same node, without the quotes and with the case kept.
        auto arbore = parser.Parse("'Abc' + \"Abc\"");
        auto* op = dynamic_cast<TExpresieBiOp*>(arbore.get());
        ASSERT_NE(op, nullptr);
        auto* st = dynamic_cast<TExpresieConstantaText*>(op->St.get());
        auto* dr = dynamic_cast<TExpresieConstantaText*>(op->Dr.get());
        ASSERT_TRUE(st && dr);
        EXPECT_EQ(st->Val, "Abc");
        EXPECT_EQ(dr->Val, "Abc");
    }
    {
        // The word true is a constant. Another word in its place would be a function name and
        // would need a parenthesis after it.
        auto arbore = parser.Parse("TRUE");
        auto* c = dynamic_cast<TExpresieConstanta*>(arbore.get());
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->Val, "true");
    }
}

TEST(Parser, GetListGivesTheReferencesInWrittenOrder) {
    TParserExp parser;
    // The references sit under a binary operator, a unary one and a nested call, to show that the
    // list follows the written order and not the depth. The number and the text are left out.
    auto arbore = parser.Parse("f({A} + - {b} * g({c}, 'x'), 3) - {d} * {E}");
    TListaExpresiiRef lista;
    arbore->GetList(lista);
    std::vector<std::string> refs;
    for (auto* r : lista) {
        refs.push_back(r->Ref);
    }
    EXPECT_EQ(refs, (std::vector<std::string>{"a", "b", "c", "d", "e"}));

    // The list points into the tree: rewriting a reference changes the printed formula.
    lista[2]->OldRef = lista[2]->Ref;
    lista[2]->Ref = "c/02@l/5102/03@u1";
    // Print shows Ref and ignores OldRef. The pointers in the list do not own the nodes, so they
    // are usable while the tree lives.
    EXPECT_EQ(arbore->Print(), "(f(({a} + - ({b} * g({c/02@l/5102/03@u1},'x'))),3) - ({d} * {e}))");

    TListaExpresiiRef nimic;
    // This tree is destroyed at the end of the statement, which is harmless because the list stays
    // empty.
    parser.Parse("1 + f('a')")->GetList(nimic);
    EXPECT_TRUE(nimic.empty());
}

TEST(Parser, Messages) {
    const std::string faraFinal = "Expresia se termina prea devreme: ";
    // The end of the text gives different messages depending on where it comes. "EOF" means that
    // an expression was due and no token was left, as after "(" or a unary minus. An open
    // parenthesis after a complete expression gives "EOF in paranteza". A missing operand after a
    // binary operator, or a call cut short, gives the long message with the whole formula. Texts
    // are compared letter by letter, so the spelling counts.
    const std::vector<std::pair<std::string, std::string>> cazuri = {
        {"", "EOF"},
        {" \t\r\n ", "EOF"},
        {"-", "EOF"},
        {"(", "EOF"},
        {"f(- )", "ups: Text=)"},
        {"({a}", "EOF in paranteza"},
        {"(({a} + {b})", "EOF in paranteza"},
        {"({a} + {b} {c} {d})", "Asteptam sa se inchida paranteza: ("},
        {"({a} + {b} c ')')", "Asteptam sa se inchida paranteza: ("},
        {"({a} ')'", "Operator necunoscut: ) :: ({a} ')'"},
        {"f {a}", "Dupa numele functiei asteptam \"(\" sau \";\" in expresia \"f\""},
        {"Sold + 1", "Dupa numele functiei asteptam \"(\" sau \";\" in expresia \"sold\""},
        {"f({a} + {b} {c} 'D')",
         "UPS: Astepstam \",\" sau \")\" - am gasit \"D\" in mesajul \"f({a} + {b} {c} 'D')\""},
        {"f({a} + {b} c (, 1)",
         "UPS: Astepstam \",\" sau \")\" - am gasit \"(\" in mesajul \"f({a} + {b} c (, 1)\""},
        {"{a} {b}", "Operator necunoscut: b :: {a} {b}"},
        {"{a} Foo", "Operator necunoscut: foo :: {a} Foo"},
        {"{a} (", "Operator necunoscut: ( :: {a} ("},
        {"{a} '+' {b}", "Operator necunoscut: + :: {a} '+' {b}"},
        {"{a} {div} {b}", "Operator necunoscut: div :: {a} {div} {b}"},
        {")", "ups: Text=)"},
        {", {a}", "ups: Text=,"},
        {"{a} + *", "ups: Text=*"},
        {"f(,)", "ups: Text=,"},
        {"12.5", "Caracter necunoscut in textul de analizat: Text=\"12.5\", caracterul=\".\""},
        {"{a};", "Caracter necunoscut in textul de analizat: Text=\"{a};\", caracterul=\";\""},
        {"{a b}", "Caracter necunoscut in textul de referinta: Text=\"{a b}\", caracter=\" \""},
        {"'a", "Textul se termina prea curand"},
        // Running past the last token.
        {"{a} +", faraFinal + "\"{a} +\""},
        {"{a} * {b} -", faraFinal + "\"{a} * {b} -\""},
        {"{a} + {b} DIV", faraFinal + "\"{a} + {b} DIV\""},
        {"{a} + div", faraFinal + "\"{a} + div\""},
        {"f", faraFinal + "\"f\""},
        {"f(", faraFinal + "\"f(\""},
        {"f({a}", faraFinal + "\"f({a}\""},
        {"f({a},", faraFinal + "\"f({a},\""},
        {"f({a} + {b} c", faraFinal + "\"f({a} + {b} c\""},
    };
    for (const auto& [text, mesaj] : cazuri) {
        EXPECT_EQ(MesajDeEroare(text), mesaj) << "text: " << text;
    }
}

TEST(Parser, OneParserParsesManyTexts) {
    // Each good formula follows a failed one on the same parser, so tokens or pending work left by
    // an exception would show up in the next result.
    TParserExp parser;
    EXPECT_THROW(parser.Parse("f({a}"), Eroare);
    EXPECT_EQ(parser.Parse("{b} * 2")->Print(), "({b} * 2)");
    EXPECT_THROW(parser.Parse(""), Eroare);
    EXPECT_EQ(parser.Parse("3")->Print(), "3");
}

// Long and deeply nested formulas: parsing, printing, listing and freeing must not run out of
// call stack.
TEST(Parser, LongAndDeepFormulas) {
    constexpr int n = 5000;
    std::string suma, alternanta, unar, paranteze;
    for (int k = 0; k < n; ++k) {
        const std::string ref = "{r" + std::to_string(k) + "}";
        suma += (k ? " + " : "") + ref;
        // Odd positions add and even ones multiply: {r0} + {r1} * {r2} + {r3} and so on.
        alternanta += (k == 0 ? "" : k % 2 ? " + " : " * ") + ref;
        unar += "- ";
        paranteze += "(";
    }
    unar += "{x}";
    paranteze += "{x}" + std::string(n, ')');

    TParserExp parser;
    auto arbore = parser.Parse(suma);
    // The list points into the current tree, so it is read before arbore is given another one.
    TListaExpresiiRef lista;
    arbore->GetList(lista);
    ASSERT_EQ(lista.size(), static_cast<std::size_t>(n));
    EXPECT_EQ(lista.front()->Ref, "r0");
    EXPECT_EQ(lista.back()->Ref, "r4999");
    const std::string tiparit = arbore->Print();
    // A sum of n terms nests to the left with n - 1 operators, so the printed text opens with 4999
    // parentheses and then the first brace, 5000 characters in all.
    EXPECT_EQ(tiparit.substr(0, n), std::string(n - 1, '(') + "{");
    // The printed form carries its nesting in real parentheses, so parsing it again tests depth in
    // another way than the flat sum does.
    EXPECT_EQ(parser.Parse(tiparit)->Print(), tiparit);

    // {r0} + {r1} * {r2} + {r3} * ... nests to the right, one level per pair.
    arbore = parser.Parse(alternanta);
    const std::string tiparitAlt = arbore->Print();
    // The first 22 characters end with the parenthesis closing {r1} * {r2}, which shows that the
    // product opens the right operand of the first plus.
    EXPECT_EQ(tiparitAlt.substr(0, 22), "({r0} + (({r1} * {r2})");
    EXPECT_EQ(tiparitAlt.substr(tiparitAlt.size() - 4), std::string(4, ')'));
    EXPECT_EQ(parser.Parse(tiparitAlt)->Print(), tiparitAlt);

    arbore = parser.Parse(unar);
    // Unary operators print without parentheses of their own, so the text comes back unchanged.
    EXPECT_EQ(arbore->Print(), unar);
    arbore = parser.Parse(paranteze);
    // Parentheses leave no node in the tree: 5000 pairs around {x} print as {x} alone.
    EXPECT_EQ(arbore->Print(), "{x}");
    arbore.reset();

    // A hand-built tree deeper still is freed without recursion.
    std::unique_ptr<TExpresie> adanc = std::make_unique<TExpresieConstanta>("0");
    // Each turn moves the tree built so far under a new plus as its left operand, so the depth
    // grows by one level per turn.
    for (int k = 0; k < 100000; ++k) {
        adanc = std::make_unique<TExpresieBiOp>(
            "+", std::move(adanc),
            std::make_unique<TExpresieUniOp>("-", std::make_unique<TExpresieConstanta>("1")));
    }
    // Each level adds eight characters, "(" before and " + - 1)" after, around the single 0 at the
    // bottom: 100000 * 8 + 1.
    EXPECT_EQ(adanc->Print().size(), 100000u * 8 + 1);
    adanc.reset();
}

// The parser keeps its pending work on a list rather than the call stack. This checks it
// against a direct reading of the grammar as recursive procedures, on many short token sequences.
namespace {

// Follows the grammar with one procedure per rule and serves as the reference. Its depth is that
// of the formula, so it is meant for short texts. An object reads one text, since pos is not set
// back.
class ParserRecursiv {
public:
    // The lexer can throw here, before any parsing, so construction belongs inside the same try as
    // Parse.
    explicit ParserRecursiv(std::string_view text) {
        lex.Parse(text);
        Text = lex.LexerText();
    }
    // Tokens left after the first complete expression are not examined, which is why "{a} ) {b}"
    // gives {a}.
    std::unique_ptr<TExpresie> Parse() { return Expresie(); }

private:
    using P = std::unique_ptr<TExpresie>;
    bool Sfarsit() const { return pos >= lex.Elemente().size(); }
    // Reading past the last token throws the general message. Where the grammar has a more
    // specific one, Sfarsit must be tested before Cur is called.
    const TLexerBase& Cur() const {
        if (Sfarsit()) {
            throw Eroare("Expresia se termina prea devreme: \"" + Text + "\"");
        }
        return lex.Elemente()[pos];
    }
    // The token type decides as well as its text: a quoted '-' or the reference {div} is an
    // operand, although its text looks like an operator.
    static bool Sintaxa(const TLexerBase& e) {
        return e.Tip == TLexerElemType::etSimbol || e.Tip == TLexerElemType::etCuvant;
    }
    static bool Simbol(const TLexerBase& e, std::string_view t) {
        return e.Tip == TLexerElemType::etSimbol && e.Text == t;
    }
    static bool Aditiv(const std::string& s) { return s == "+" || s == "-"; }
    static bool Multiplicativ(const std::string& s) {
        return s == "*" || s == "/" || s == "%" || s == "div" || s == "mod";
    }
    static bool Operator(const TLexerBase& e) {
        const std::string s = LowerAscii(e.Text);
        return Sintaxa(e) && (Aditiv(s) || Multiplicativ(s));
    }
    static bool Separator(const TLexerBase& e) { return Simbol(e, ")") || Simbol(e, ","); }
    static P Bi(const std::string& op, P st, P dr) {
        return std::make_unique<TExpresieBiOp>(op, std::move(st), std::move(dr));
    }

    // One operand, then either the end, a chain of binary operators, or a separator that belongs
    // to the caller.
    P Expresie() {
        if (Sfarsit()) {
            throw Eroare("EOF");
        }
        P st = Primar();
        if (Sfarsit()) {
            return st;
        }
        // The reference points to the lexer's element and not to the position, so e still means
        // this token after pos moves on.
        const TLexerBase& e = Cur();
        const std::string op = LowerAscii(e.Text);
        ++pos;
        if (Operator(e)) {
            return Lant(std::move(st), op);
        }
        // The parenthesis or comma is put back, because the enclosing parenthesis or call has to
        // see it.
        if (Separator(e)) {
            --pos;
            return st;
        }
        throw Eroare("Operator necunoscut: " + op + " :: " + Text);
    }
    // Continues a chain whose left side and operator are known. In {a} - {b} * {c} + {d}, op is
    // "-" and the next operator "*", so {b} starts a new chain on the right. There "*" is followed
    // by "+", so {b} * {c} is closed and becomes the left side of the sum with {d}. The result is
    // {a} - (({b} * {c}) + {d}).
    P Lant(P st, const std::string& op) {
        P dr = Primar();
        if (Sfarsit()) {
            return Bi(op, std::move(st), std::move(dr));
        }
        const TLexerBase& e = Cur();
        const std::string urm = LowerAscii(e.Text);
        ++pos;
        if (Operator(e)) {
            // The pair can be closed when the next operator binds no tighter than op. The other
            // case is an additive op before a multiplicative one, handled below.
            if (Aditiv(urm) || Multiplicativ(op)) {
                return Lant(Bi(op, std::move(st), std::move(dr)), urm);
            }
            return Bi(op, std::move(st), Lant(std::move(dr), urm));
        }
        // A separator is put back, but another token stays consumed and ends the chain. So ({a} +
        // {b} c) still finds its closing parenthesis, while a second stray token would stand in
        // its place and raise the error.
        if (Separator(e)) {
            --pos;
        }
        return Bi(op, std::move(st), std::move(dr));
    }
    // The order of the tests matters: quoted text goes first so that its content is never taken
    // for syntax, and not, neg, true and false come before the function names that they would
    // otherwise become. The words div and mod are not singled out, so at the start of an operand
    // they are read as function names.
    P Primar() {
        const TLexerBase& e = Cur();
        const std::string s = LowerAscii(e.Text);
        if (e.Tip == TLexerElemType::etText) {
            ++pos;
            return std::make_unique<TExpresieConstantaText>(e.Text);
        }
        if (Sintaxa(e) && (s == "-" || s == "not" || s == "neg")) {
            ++pos;
            // The operand is a whole expression and not a single Primar, which makes the unary
            // operator cover all that follows.
            return std::make_unique<TExpresieUniOp>(s, Expresie());
        }
        if (Simbol(e, "(")) {
            ++pos;
            P rez = Expresie();
            // Tested before Cur, which would report the end with its general message.
            if (Sfarsit()) {
                throw Eroare("EOF in paranteza");
            }
            if (!Simbol(Cur(), ")")) {
                throw Eroare("Asteptam sa se inchida paranteza: (");
            }
            ++pos;
            return rez;
        }
        if (e.Tip == TLexerElemType::etNumar ||
            (e.Tip == TLexerElemType::etCuvant && (s == "true" || s == "false"))) {
            ++pos;
            return std::make_unique<TExpresieConstanta>(s);
        }
        if (e.Tip == TLexerElemType::etDataRef) {
            ++pos;
            return std::make_unique<TExpresieDataRef>(s);
        }
        if (e.Tip == TLexerElemType::etCuvant) {
            auto apel = std::make_unique<TExpresieApelFunc>(s);
            ++pos;
            // When the function name is the last token, Cur throws the end-of-text message before
            // this comparison can fail.
            if (!Simbol(Cur(), "(")) {
                throw Eroare("Dupa numele functiei asteptam \"(\" sau \";\" in expresia \"" + s +
                             "\"");
            }
            ++pos;
            // The condition is tested again after each comma, so f() and f({a},) both end
            // normally. In f(,) the comma reaches Primar as the start of an operand and is refused
            // there.
            while (!Simbol(Cur(), ")")) {
                apel->ListaParametri.push_back(Expresie());
                if (Simbol(Cur(), ",")) {
                    ++pos;
                } else if (!Simbol(Cur(), ")")) {
                    // The token is quoted in its written case, unlike in the other messages, which
                    // use the lowered form.
                    throw Eroare("UPS: Astepstam \",\" sau \")\" - am gasit \"" + Cur().Text +
                                 "\" in mesajul \"" + Text + "\"");
                }
            }
            ++pos;
            return apel;
        }
        throw Eroare("ups: Text=" + s);
    }

    TLexer lex;
    std::string Text;
    std::size_t pos = 0;
};

// Takes a callable so that building the parser and parsing both run inside the try. The prefixes
// keep a printed tree from ever equalling an error text, and an exception of another type is let
// through to fail the test.
std::string Rezultat(const std::function<std::unique_ptr<TExpresie>()>& parse) {
    try {
        return "ok " + parse()->Print();
    } catch (const Eroare& e) {
        return std::string("eroare ") + e.what();
    }
}

} // namespace

TEST(Parser, AgreesWithTheRecursiveGrammarOnRandomFormulas) {
    // Parentheses are listed twice, which doubles their chance of being drawn. Upper-case entries
    // such as {B} and DIV check the lowering of case on both sides.
    const std::vector<std::string> alfabet = {
        "{a}", "{B}", "7", "'t'", "+", "-", "*", "/", "DIV", "mod", "%",
        "not", "neg", "(", ")",   ",", "f", "(", ")", "{c}", "2",   "true",
    };
    // A fixed seed repeats the same sequence on each run with the same standard library, so a
    // failing formula can be found again.
    std::mt19937 gen(20240131);
    std::uniform_int_distribution<std::size_t> lungime(0, 11);
    std::uniform_int_distribution<std::size_t> alege(0, alfabet.size() - 1);
    TParserExp parser;
    int reusite = 0;
    for (int k = 0; k < 10000; ++k) {
        std::string text;
        // The length is drawn once, in the initialiser, and may be 0, which gives an empty text.
        // The space after each token keeps neighbours such as f and 7 from merging into one.
        for (std::size_t i = lungime(gen); i > 0; --i) {
            text += alfabet[alege(gen)] + " ";
        }
        const std::string asteptat = Rezultat([&] { return ParserRecursiv(text).Parse(); });
        // One parser serves all the formulas, failed ones included, while the reference is built
        // anew for each.
        const std::string obtinut = Rezultat([&] { return parser.Parse(text); });
        ASSERT_EQ(obtinut, asteptat) << "text: " << text;
        // The comparison yields 1 for a successful parse and 0 for an error.
        reusite += asteptat.rfind("ok ", 0) == 0;
    }
    // The sample must exercise successful parses too, not only failures.
    EXPECT_GT(reusite, 300) << reusite;
}
