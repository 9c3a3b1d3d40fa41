#pragma once
// The grammar of the budget mapping file "maparebuget.txt" as tables: the symbols with their names
// and kinds, the productions, the lexer automaton (character classes over UTF-16 code units, one
// transition row per state, the symbol each state accepts) and the LALR(1) machine (the actions
// of every state, sorted by symbol). The tables themselves live in TabeleMapare.cpp, written by
// tools/genparser/genparser.py from the grammar:
//
//    0  Fisier ::= ElemFisier
//    1  Fisier ::= Fisier ElemFisier
//    2  ElemFisier ::= TaguriClasificatiiDll
//    3  ElemFisier ::= MapareSursaDeFinantare
//    4  ElemFisier ::= MapareClasificatiiDeFunctionare
//    5  TaguriClasificatiiDll ::= "tag-uri" "clasificatii.dll" ":" ListaTextSauIdentificator ";"
//    6  ListaTextSauIdentificator ::= TextInGhilimele
//    7  ListaTextSauIdentificator ::= Identificator
//    8  ListaTextSauIdentificator ::= ListaTextSauIdentificator "," TextInGhilimele
//    9  ListaTextSauIdentificator ::= ListaTextSauIdentificator "," Identificator
//   10  MapareSursaDeFinantare ::= SursaDeFinantare "->" ListaSurseDeFinantare ";"
//   11  ListaSurseDeFinantare ::= SursaDeFinantare
//   12  ListaSurseDeFinantare ::= ListaSurseDeFinantare "," SursaDeFinantare
//   13  MapareClasificatiiDeFunctionare ::= ClasificatieFunctionala "->"
//                                          ListaClasificatiiFunctionale ";"
//   14  ListaClasificatiiFunctionale ::= ClasificatieFunctionala
//   15  ListaClasificatiiFunctionale ::= ListaClasificatiiFunctionale "," ClasificatieFunctionala

#include <cstdint>

namespace dds::mapare {

// The symbols, in symbol order (the order of the "Expecting one of" list of a syntax error).
enum TSimbolMapare : int {
    smEOF,
    smError,
    smComment,
    smNewLine,
    smWhitespace,
    smInceputComentariu, // "//"
    smVirgula,           // ","
    smSageata,           // "->"
    smDouaPuncte,        // ":"
    smPunctSiVirgula,    // ";"
    smClasificatieFunctionala,
    smClasificatiiDll, // "clasificatii.dll"
    smIdentificator,
    smSursaDeFinantare,
    smTaguri, // "tag-uri"
    smTextInGhilimele,
    smElemFisier,
    smFisier,
    smListaClasificatiiFunctionale,
    smListaSurseDeFinantare,
    smListaTextSauIdentificator,
    smMapareClasificatiiDeFunctionare,
    smMapareSursaDeFinantare,
    smTaguriClasificatiiDll,
};

// Production numbers, as in the list above.
enum TProductieMapare : int {
    prFisierElem,
    prFisierFisierElem,
    prElemTaguri,
    prElemMapareSursa,
    prElemMapareClasificatie,
    prTaguri,
    prListaTextText,
    prListaTextIdentificator,
    prListaTextAdaugaText,
    prListaTextAdaugaIdentificator,
    prMapareSursa,
    prListaSurseSursa,
    prListaSurseAdaugaSursa,
    prMapareClasificatie,
    prListaClasificatiiClasificatie,
    prListaClasificatiiAdaugaClasificatie,
};

inline constexpr int kNumarSimboluri = 24;
inline constexpr int kNumarProductii = 16;

enum class TTipSimbol : std::uint8_t {
    Neterminal,
    Terminal,
    Ignorat,     // white space, line ends, comments: dropped by the lexer
    Sfarsit,     // end of the text
    InceputGrup, // "//": opens a comment that runs to the end of the line
    Eroare,      // a character that starts no token
};

struct TInfoSimbol {
    const char* Nume;
    TTipSimbol Tip;
};

struct TProductie {
    std::int16_t Stanga;  // the non-terminal produced
    std::int16_t Lungime; // the number of symbols on the right side
};

// A run of UTF-16 code units of one character class; units in no run have no class.
struct TIntervalCaractere {
    char16_t De;
    char16_t La;
    std::int8_t Clasa;
};

enum class TTipActiune : std::uint8_t { Shift = 1, Reduce = 2, Goto = 3, Accept = 4 };

struct TActiune {
    std::int16_t Simbol;
    TTipActiune Tip;
    std::int16_t Tinta; // Shift, Goto: the next state; Reduce: the production; Accept: 0
};

struct TStareParser {
    std::int16_t PrimaActiune; // index in kActiuniParser
    std::int16_t NumarActiuni;
};

extern const TInfoSimbol kSimboluri[kNumarSimboluri];
extern const TProductie kProductii[kNumarProductii];

extern const int kNumarClaseCaractere;
extern const int kNumarIntervaleCaractere;
extern const TIntervalCaractere kIntervaleCaractere[]; // sorted, not overlapping
extern const int kNumarStariLexer;
// kNumarStariLexer rows of kNumarClaseCaractere entries: the next state, -1 for none.
extern const std::int8_t kTranzitiiLexer[];
// Per lexer state: the symbol it accepts, -1 for none.
extern const std::int8_t kAcceptareLexer[];

extern const int kNumarStariParser;
extern const int kNumarActiuniParser;
extern const TActiune kActiuniParser[];
extern const TStareParser kStariParser[];

} // namespace dds::mapare
