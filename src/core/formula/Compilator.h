#pragma once
// Compilation of a parsed formula into a network of cells.

#include "engine/Celula.h"

#include <string>

namespace dds {

class TBancaDeDate;
class TExpresie;
class TListaFuncHookPair;

// Compiles a tree: references resolve against the bank (NoError: a missing table or line gives
// nothing), "+"/"-" chains flatten into sum cells, calls go to the hooks of `functii` and then to
// the built-in functions. `functii` are the functions of the screen that compiles the formula
// ("in_doc" of a table screen); a formula of the data bank has none.
PCelula CompileazaExpresie(TBancaDeDate& banca, const TExpresie& expresie,
                           const std::string& numeFormula, bool noError,
                           const TListaFuncHookPair* functii = nullptr);

// Compiles a tree read from the formula text `text` into a cell that remembers the text.
PCelula CompileazaArbore(TBancaDeDate& banca, const TExpresie& arbore, const std::string& text,
                         const std::string& numeFormula, bool noError,
                         const TListaFuncHookPair* functii = nullptr);

// Parses and compiles a formula text into a cell that remembers its text; references resolve
// against the bank. NoError makes a missing table or line resolve to nothing instead of failing.
PCelula CompileazaFormula(TBancaDeDate& banca, const std::string& text,
                          const std::string& numeFormula, bool noError,
                          const TListaFuncHookPair* functii = nullptr);

} // namespace dds
