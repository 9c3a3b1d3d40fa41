#pragma once
// The parser of the formula language: turns a formula text into an expression tree.
//
// Grouping: operators of equal rank group from the left (a - b - c is ((a - b) - c)); a
// multiplicative operator ("*", "/", "%", "div", "mod") after an additive one ("+", "-") binds its
// neighbours first, and an additive operator after such a run continues inside the right operand
// (a - b * c + d is (a - ((b * c) + d))). A unary operator ("-", "not", "neg") applies to the rest
// of the enclosing parentheses, argument or text (- a + b is - (a + b)).

#include "formula/Expresie.h"
#include "formula/Lexer.h"

#include <memory>
#include <string_view>

namespace dds {

class TParserExp {
public:
    // Parses one expression; the caller owns the tree. Throws dds::Eroare with the reason of the
    // failure, leaving no tree behind.
    std::unique_ptr<TExpresie> Parse(std::string_view text);

private:
    TLexer Lex;
    std::size_t pos = 0;
};

} // namespace dds
