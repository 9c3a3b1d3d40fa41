// The tables of the budget mapping file reader: symbols, productions, the lexer automaton
// and the LALR(1) machine. Written by tools/genparser/genparser.py; do not edit by hand,
// change the generator and run it again.
// clang-format off

#include "classifications/GramaticaMapare.h"

namespace dds::mapare {

static_assert(smEOF == 0);
static_assert(smError == 1);
static_assert(smComment == 2);
static_assert(smNewLine == 3);
static_assert(smWhitespace == 4);
static_assert(smInceputComentariu == 5);
static_assert(smVirgula == 6);
static_assert(smSageata == 7);
static_assert(smDouaPuncte == 8);
static_assert(smPunctSiVirgula == 9);
static_assert(smClasificatieFunctionala == 10);
static_assert(smClasificatiiDll == 11);
static_assert(smIdentificator == 12);
static_assert(smSursaDeFinantare == 13);
static_assert(smTaguri == 14);
static_assert(smTextInGhilimele == 15);
static_assert(smElemFisier == 16);
static_assert(smFisier == 17);
static_assert(smListaClasificatiiFunctionale == 18);
static_assert(smListaSurseDeFinantare == 19);
static_assert(smListaTextSauIdentificator == 20);
static_assert(smMapareClasificatiiDeFunctionare == 21);
static_assert(smMapareSursaDeFinantare == 22);
static_assert(smTaguriClasificatiiDll == 23);
static_assert(kNumarSimboluri == 24);
static_assert(kNumarProductii == 16);

const TInfoSimbol kSimboluri[kNumarSimboluri] = {
    {"EOF", TTipSimbol::Sfarsit},
    {"Error", TTipSimbol::Eroare},
    {"Comment", TTipSimbol::Ignorat},
    {"NewLine", TTipSimbol::Ignorat},
    {"Whitespace", TTipSimbol::Ignorat},
    {"//", TTipSimbol::InceputGrup},
    {",", TTipSimbol::Terminal},
    {"->", TTipSimbol::Terminal},
    {":", TTipSimbol::Terminal},
    {";", TTipSimbol::Terminal},
    {"ClasificatieFunctionala", TTipSimbol::Terminal},
    {"clasificatii.dll", TTipSimbol::Terminal},
    {"Identificator", TTipSimbol::Terminal},
    {"SursaDeFinantare", TTipSimbol::Terminal},
    {"tag-uri", TTipSimbol::Terminal},
    {"TextInGhilimele", TTipSimbol::Terminal},
    {"ElemFisier", TTipSimbol::Neterminal},
    {"Fisier", TTipSimbol::Neterminal},
    {"ListaClasificatiiFunctionale", TTipSimbol::Neterminal},
    {"ListaSurseDeFinantare", TTipSimbol::Neterminal},
    {"ListaTextSauIdentificator", TTipSimbol::Neterminal},
    {"MapareClasificatiiDeFunctionare", TTipSimbol::Neterminal},
    {"MapareSursaDeFinantare", TTipSimbol::Neterminal},
    {"TaguriClasificatiiDll", TTipSimbol::Neterminal},
};

const TProductie kProductii[kNumarProductii] = {
    {smFisier, 1}, // 0: Fisier ::= ElemFisier
    {smFisier, 2}, // 1: Fisier ::= Fisier ElemFisier
    {smElemFisier, 1}, // 2: ElemFisier ::= TaguriClasificatiiDll
    {smElemFisier, 1}, // 3: ElemFisier ::= MapareSursaDeFinantare
    {smElemFisier, 1}, // 4: ElemFisier ::= MapareClasificatiiDeFunctionare
    {smTaguriClasificatiiDll, 5}, // 5: TaguriClasificatiiDll ::= tag-uri clasificatii.dll : ListaTextSauIdentificator ;
    {smListaTextSauIdentificator, 1}, // 6: ListaTextSauIdentificator ::= TextInGhilimele
    {smListaTextSauIdentificator, 1}, // 7: ListaTextSauIdentificator ::= Identificator
    {smListaTextSauIdentificator, 3}, // 8: ListaTextSauIdentificator ::= ListaTextSauIdentificator , TextInGhilimele
    {smListaTextSauIdentificator, 3}, // 9: ListaTextSauIdentificator ::= ListaTextSauIdentificator , Identificator
    {smMapareSursaDeFinantare, 4}, // 10: MapareSursaDeFinantare ::= SursaDeFinantare -> ListaSurseDeFinantare ;
    {smListaSurseDeFinantare, 1}, // 11: ListaSurseDeFinantare ::= SursaDeFinantare
    {smListaSurseDeFinantare, 3}, // 12: ListaSurseDeFinantare ::= ListaSurseDeFinantare , SursaDeFinantare
    {smMapareClasificatiiDeFunctionare, 4}, // 13: MapareClasificatiiDeFunctionare ::= ClasificatieFunctionala -> ListaClasificatiiFunctionale ;
    {smListaClasificatiiFunctionale, 1}, // 14: ListaClasificatiiFunctionale ::= ClasificatieFunctionala
    {smListaClasificatiiFunctionale, 3}, // 15: ListaClasificatiiFunctionale ::= ListaClasificatiiFunctionale , ClasificatieFunctionala
};

const int kNumarClaseCaractere = 29;
const int kNumarIntervaleCaractere = 68;
const TIntervalCaractere kIntervaleCaractere[] = {
    {0x0009, 0x0009, 0},
    {0x000A, 0x000A, 1},
    {0x000B, 0x000C, 0},
    {0x000D, 0x000D, 2},
    {0x0020, 0x0020, 3},
    {0x0021, 0x0021, 4},
    {0x0022, 0x0022, 5},
    {0x0023, 0x002B, 4},
    {0x002C, 0x002C, 6},
    {0x002D, 0x002D, 7},
    {0x002E, 0x002E, 8},
    {0x002F, 0x002F, 9},
    {0x0030, 0x0039, 10},
    {0x003A, 0x003A, 11},
    {0x003B, 0x003B, 12},
    {0x003C, 0x003D, 4},
    {0x003E, 0x003E, 13},
    {0x003F, 0x0040, 4},
    {0x0041, 0x0041, 14},
    {0x0042, 0x0042, 15},
    {0x0043, 0x0043, 16},
    {0x0044, 0x0044, 17},
    {0x0045, 0x0045, 15},
    {0x0046, 0x0046, 18},
    {0x0047, 0x0047, 19},
    {0x0048, 0x0048, 15},
    {0x0049, 0x0049, 20},
    {0x004A, 0x004B, 15},
    {0x004C, 0x004C, 21},
    {0x004D, 0x0051, 15},
    {0x0052, 0x0052, 22},
    {0x0053, 0x0053, 23},
    {0x0054, 0x0054, 24},
    {0x0055, 0x0055, 25},
    {0x0056, 0x005A, 15},
    {0x005B, 0x005E, 4},
    {0x005F, 0x005F, 26},
    {0x0060, 0x0060, 4},
    {0x0061, 0x0061, 14},
    {0x0062, 0x0062, 15},
    {0x0063, 0x0063, 16},
    {0x0064, 0x0064, 17},
    {0x0065, 0x0065, 15},
    {0x0066, 0x0066, 18},
    {0x0067, 0x0067, 19},
    {0x0068, 0x0068, 15},
    {0x0069, 0x0069, 20},
    {0x006A, 0x006B, 15},
    {0x006C, 0x006C, 21},
    {0x006D, 0x0071, 15},
    {0x0072, 0x0072, 22},
    {0x0073, 0x0073, 23},
    {0x0074, 0x0074, 24},
    {0x0075, 0x0075, 25},
    {0x0076, 0x007A, 15},
    {0x007B, 0x007E, 4},
    {0x0085, 0x0085, 0},
    {0x00A0, 0x00A0, 0},
    {0x0218, 0x021B, 4},
    {0x1680, 0x1680, 0},
    {0x180E, 0x180E, 0},
    {0x2000, 0x200A, 0},
    {0x2026, 0x2026, 0},
    {0x2028, 0x2028, 27},
    {0x2029, 0x2029, 28},
    {0x202F, 0x202F, 0},
    {0x205F, 0x205F, 0},
    {0x3000, 0x3000, 0},
};

const int kNumarStariLexer = 54;
// One row per lexer state, one column per character class; -1: no transition.
const std::int8_t kTranzitiiLexer[] = {
    1, 2, 3, 1, -1, 4, 5, 6, -1, 7, 8, 9, 10, -1, 11, 11, 12, 11, 11, 11, 11, 11, 11, 11, 13, 11, 14, 15, 16, // 0
    17, -1, -1, 17, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, // 1
    -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, // 2
    -1, 18, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, // 3
    -1, -1, -1, 19, 19, 20, 19, 19, 19, 19, 19, 19, 19, 19, 19, 19, 19, 19, 19, 19, 19, 19, 19, 19, 19, 19, 19, -1, -1, // 4
    -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, // 5
    -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 21, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, // 6
    -1, -1, -1, -1, -1, -1, -1, -1, -1, 22, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, // 7
    -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 23, -1, -1, -1, 23, 23, 23, 23, 23, 23, 23, 23, 23, 23, 23, 23, -1, -1, -1, // 8
    -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, // 9
    -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, // 10
    -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 24, -1, -1, -1, 24, 24, 24, 24, 24, 24, 24, 24, 24, 24, 24, 24, 25, -1, -1, // 11
    -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 24, -1, -1, -1, 24, 24, 24, 24, 24, 24, 24, 26, 24, 24, 24, 24, 25, -1, -1, // 12
    -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 24, -1, -1, -1, 27, 24, 24, 24, 24, 24, 24, 24, 24, 24, 24, 24, 25, -1, -1, // 13
    -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 25, -1, -1, -1, 25, 25, 25, 25, 25, 25, 25, 25, 25, 25, 25, 25, 25, -1, -1, // 14
    -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, // 15
    -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, // 16
    17, -1, -1, 17, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, // 17
    -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, // 18
    -1, -1, -1, 19, 19, 20, 19, 19, 19, 19, 19, 19, 19, 19, 19, 19, 19, 19, 19, 19, 19, 19, 19, 19, 19, 19, 19, -1, -1, // 19
    -1, -1, -1, -1, -1, 28, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, // 20
    -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, // 21
    -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, // 22
    -1, -1, -1, -1, -1, -1, -1, -1, 29, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, // 23
    -1, -1, -1, -1, -1, -1, -1, -1, 29, -1, 25, -1, -1, -1, 25, 25, 25, 25, 25, 25, 25, 25, 25, 25, 25, 25, 25, -1, -1, // 24
    -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 25, -1, -1, -1, 25, 25, 25, 25, 25, 25, 25, 25, 25, 25, 25, 25, 25, -1, -1, // 25
    -1, -1, -1, -1, -1, -1, -1, -1, 29, -1, 25, -1, -1, -1, 30, 25, 25, 25, 25, 25, 25, 25, 25, 25, 25, 25, 25, -1, -1, // 26
    -1, -1, -1, -1, -1, -1, -1, -1, 29, -1, 25, -1, -1, -1, 25, 25, 25, 25, 25, 31, 25, 25, 25, 25, 25, 25, 25, -1, -1, // 27
    -1, -1, -1, 19, 19, 20, 19, 19, 19, 19, 19, 19, 19, 19, 19, 19, 19, 19, 19, 19, 19, 19, 19, 19, 19, 19, 19, -1, -1, // 28
    -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 32, -1, -1, -1, 32, 32, 32, 32, 32, 32, 32, 32, 32, 32, 32, 32, -1, -1, -1, // 29
    -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 25, -1, -1, -1, 25, 25, 25, 25, 25, 25, 25, 25, 25, 33, 25, 25, 25, -1, -1, // 30
    -1, -1, -1, -1, -1, -1, -1, 34, -1, -1, 25, -1, -1, -1, 25, 25, 25, 25, 25, 25, 25, 25, 25, 25, 25, 25, 25, -1, -1, // 31
    -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 35, -1, -1, -1, 35, 35, 35, 35, 35, 35, 35, 35, 35, 35, 35, 35, -1, -1, -1, // 32
    -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 25, -1, -1, -1, 25, 25, 25, 25, 25, 25, 36, 25, 25, 25, 25, 25, 25, -1, -1, // 33
    -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 37, -1, -1, -1, // 34
    -1, -1, -1, -1, -1, -1, -1, -1, 38, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, // 35
    -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 25, -1, -1, -1, 25, 25, 25, 25, 39, 25, 25, 25, 25, 25, 25, 25, 25, -1, -1, // 36
    -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 40, -1, -1, -1, -1, -1, -1, // 37
    -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 41, -1, -1, -1, 41, 41, 41, 41, 41, 41, 41, 41, 41, 41, 41, 41, -1, -1, -1, // 38
    -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 25, -1, -1, -1, 25, 25, 25, 25, 25, 25, 42, 25, 25, 25, 25, 25, 25, -1, -1, // 39
    -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 43, -1, -1, -1, -1, -1, -1, -1, -1, // 40
    -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 44, -1, -1, -1, 44, 44, 44, 44, 44, 44, 44, 44, 44, 44, 44, 44, -1, -1, -1, // 41
    -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 25, -1, -1, -1, 25, 25, 45, 25, 25, 25, 25, 25, 25, 25, 25, 25, 25, -1, -1, // 42
    -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, // 43
    -1, -1, -1, -1, -1, -1, -1, -1, 38, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, // 44
    -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 25, -1, -1, -1, 46, 25, 25, 25, 25, 25, 25, 25, 25, 25, 25, 25, 25, -1, -1, // 45
    -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 25, -1, -1, -1, 25, 25, 25, 25, 25, 25, 25, 25, 25, 25, 47, 25, 25, -1, -1, // 46
    -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 25, -1, -1, -1, 25, 25, 25, 25, 25, 25, 48, 25, 25, 25, 25, 25, 25, -1, -1, // 47
    -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 25, -1, -1, -1, 25, 25, 25, 25, 25, 25, 49, 25, 25, 25, 25, 25, 25, -1, -1, // 48
    -1, -1, -1, -1, -1, -1, -1, -1, 50, -1, 25, -1, -1, -1, 25, 25, 25, 25, 25, 25, 25, 25, 25, 25, 25, 25, 25, -1, -1, // 49
    -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 51, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, // 50
    -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 52, -1, -1, -1, -1, -1, -1, -1, // 51
    -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 53, -1, -1, -1, -1, -1, -1, -1, // 52
    -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, // 53
};
// The symbol a lexer state accepts, -1 when it accepts none.
const std::int8_t kAcceptareLexer[] = {
    -1, 4, 3, 3, -1, 6, -1, -1, -1, 8, 9, 12, 12, 12, 12, 3,
    3, 4, 3, -1, 15, 7, 5, 13, 13, 12, 13, 13, -1, -1, 12, 12,
    -1, 12, -1, 10, 12, -1, -1, 12, -1, -1, 12, 14, 10, 12, 12, 12,
    12, 12, -1, -1, -1, 11,
};

const int kNumarStariParser = 31;
// The actions of every state, sorted by symbol.
const TActiune kActiuniParser[] = {
    // state 0
    {smClasificatieFunctionala, TTipActiune::Shift, 1},
    {smSursaDeFinantare, TTipActiune::Shift, 2},
    {smTaguri, TTipActiune::Shift, 3},
    {smElemFisier, TTipActiune::Goto, 4},
    {smFisier, TTipActiune::Goto, 5},
    {smMapareClasificatiiDeFunctionare, TTipActiune::Goto, 6},
    {smMapareSursaDeFinantare, TTipActiune::Goto, 7},
    {smTaguriClasificatiiDll, TTipActiune::Goto, 8},
    // state 1
    {smSageata, TTipActiune::Shift, 9},
    // state 2
    {smSageata, TTipActiune::Shift, 10},
    // state 3
    {smClasificatiiDll, TTipActiune::Shift, 11},
    // state 4
    {smEOF, TTipActiune::Reduce, 0},
    {smClasificatieFunctionala, TTipActiune::Reduce, 0},
    {smSursaDeFinantare, TTipActiune::Reduce, 0},
    {smTaguri, TTipActiune::Reduce, 0},
    // state 5
    {smEOF, TTipActiune::Accept, 0},
    {smClasificatieFunctionala, TTipActiune::Shift, 1},
    {smSursaDeFinantare, TTipActiune::Shift, 2},
    {smTaguri, TTipActiune::Shift, 3},
    {smElemFisier, TTipActiune::Goto, 12},
    {smMapareClasificatiiDeFunctionare, TTipActiune::Goto, 6},
    {smMapareSursaDeFinantare, TTipActiune::Goto, 7},
    {smTaguriClasificatiiDll, TTipActiune::Goto, 8},
    // state 6
    {smEOF, TTipActiune::Reduce, 4},
    {smClasificatieFunctionala, TTipActiune::Reduce, 4},
    {smSursaDeFinantare, TTipActiune::Reduce, 4},
    {smTaguri, TTipActiune::Reduce, 4},
    // state 7
    {smEOF, TTipActiune::Reduce, 3},
    {smClasificatieFunctionala, TTipActiune::Reduce, 3},
    {smSursaDeFinantare, TTipActiune::Reduce, 3},
    {smTaguri, TTipActiune::Reduce, 3},
    // state 8
    {smEOF, TTipActiune::Reduce, 2},
    {smClasificatieFunctionala, TTipActiune::Reduce, 2},
    {smSursaDeFinantare, TTipActiune::Reduce, 2},
    {smTaguri, TTipActiune::Reduce, 2},
    // state 9
    {smClasificatieFunctionala, TTipActiune::Shift, 13},
    {smListaClasificatiiFunctionale, TTipActiune::Goto, 14},
    // state 10
    {smSursaDeFinantare, TTipActiune::Shift, 15},
    {smListaSurseDeFinantare, TTipActiune::Goto, 16},
    // state 11
    {smDouaPuncte, TTipActiune::Shift, 17},
    // state 12
    {smEOF, TTipActiune::Reduce, 1},
    {smClasificatieFunctionala, TTipActiune::Reduce, 1},
    {smSursaDeFinantare, TTipActiune::Reduce, 1},
    {smTaguri, TTipActiune::Reduce, 1},
    // state 13
    {smVirgula, TTipActiune::Reduce, 14},
    {smPunctSiVirgula, TTipActiune::Reduce, 14},
    // state 14
    {smVirgula, TTipActiune::Shift, 18},
    {smPunctSiVirgula, TTipActiune::Shift, 19},
    // state 15
    {smVirgula, TTipActiune::Reduce, 11},
    {smPunctSiVirgula, TTipActiune::Reduce, 11},
    // state 16
    {smVirgula, TTipActiune::Shift, 20},
    {smPunctSiVirgula, TTipActiune::Shift, 21},
    // state 17
    {smIdentificator, TTipActiune::Shift, 22},
    {smTextInGhilimele, TTipActiune::Shift, 23},
    {smListaTextSauIdentificator, TTipActiune::Goto, 24},
    // state 18
    {smClasificatieFunctionala, TTipActiune::Shift, 25},
    // state 19
    {smEOF, TTipActiune::Reduce, 13},
    {smClasificatieFunctionala, TTipActiune::Reduce, 13},
    {smSursaDeFinantare, TTipActiune::Reduce, 13},
    {smTaguri, TTipActiune::Reduce, 13},
    // state 20
    {smSursaDeFinantare, TTipActiune::Shift, 26},
    // state 21
    {smEOF, TTipActiune::Reduce, 10},
    {smClasificatieFunctionala, TTipActiune::Reduce, 10},
    {smSursaDeFinantare, TTipActiune::Reduce, 10},
    {smTaguri, TTipActiune::Reduce, 10},
    // state 22
    {smVirgula, TTipActiune::Reduce, 7},
    {smPunctSiVirgula, TTipActiune::Reduce, 7},
    // state 23
    {smVirgula, TTipActiune::Reduce, 6},
    {smPunctSiVirgula, TTipActiune::Reduce, 6},
    // state 24
    {smVirgula, TTipActiune::Shift, 27},
    {smPunctSiVirgula, TTipActiune::Shift, 28},
    // state 25
    {smVirgula, TTipActiune::Reduce, 15},
    {smPunctSiVirgula, TTipActiune::Reduce, 15},
    // state 26
    {smVirgula, TTipActiune::Reduce, 12},
    {smPunctSiVirgula, TTipActiune::Reduce, 12},
    // state 27
    {smIdentificator, TTipActiune::Shift, 29},
    {smTextInGhilimele, TTipActiune::Shift, 30},
    // state 28
    {smEOF, TTipActiune::Reduce, 5},
    {smClasificatieFunctionala, TTipActiune::Reduce, 5},
    {smSursaDeFinantare, TTipActiune::Reduce, 5},
    {smTaguri, TTipActiune::Reduce, 5},
    // state 29
    {smVirgula, TTipActiune::Reduce, 9},
    {smPunctSiVirgula, TTipActiune::Reduce, 9},
    // state 30
    {smVirgula, TTipActiune::Reduce, 8},
    {smPunctSiVirgula, TTipActiune::Reduce, 8},
};
const int kNumarActiuniParser = 85;
const TStareParser kStariParser[] = {
    {0, 8},
    {8, 1},
    {9, 1},
    {10, 1},
    {11, 4},
    {15, 8},
    {23, 4},
    {27, 4},
    {31, 4},
    {35, 2},
    {37, 2},
    {39, 1},
    {40, 4},
    {44, 2},
    {46, 2},
    {48, 2},
    {50, 2},
    {52, 3},
    {55, 1},
    {56, 4},
    {60, 1},
    {61, 4},
    {65, 2},
    {67, 2},
    {69, 2},
    {71, 2},
    {73, 2},
    {75, 2},
    {77, 4},
    {81, 2},
    {83, 2},
};

} // namespace dds::mapare
// clang-format on
