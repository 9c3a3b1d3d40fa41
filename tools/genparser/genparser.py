#!/usr/bin/python3
"""Builds the tables of the budget mapping file reader and writes them as C++.

The reader of "maparebuget.txt" is a table-driven LALR(1) parser over the tokens of a DFA lexer
with longest match. This program holds the grammar and the token forms, builds

  * the lexer DFA: character classes over UTF-16 code units, subset construction of the token
    NFA, the accepted symbol of every state;
  * the LALR(1) machine: LR(0) states, lookaheads propagated to a fixed point, shift / reduce /
    goto / accept actions per state, sorted by symbol;

and writes them to src/core/classifications/TabeleMapare.cpp.

Usage:
  genparser.py            rewrite the table file
  genparser.py --check    exit 1 when the table file differs from what would be written
  genparser.py --stdout   print the table file
  genparser.py --summary  print the number of lexer states, parser states and actions
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
TARGET = os.path.join(ROOT, "src", "core", "classifications", "TabeleMapare.cpp")

# ---- symbols ---------------------------------------------------------------------------------

# Kinds, as in GramaticaMapare.h (TTipSimbol).
NETERMINAL, TERMINAL, IGNORAT, SFARSIT, INCEPUT_GRUP, EROARE = range(6)
KIND_NAMES = {
    NETERMINAL: "TTipSimbol::Neterminal",
    TERMINAL: "TTipSimbol::Terminal",
    IGNORAT: "TTipSimbol::Ignorat",
    SFARSIT: "TTipSimbol::Sfarsit",
    INCEPUT_GRUP: "TTipSimbol::InceputGrup",
    EROARE: "TTipSimbol::Eroare",
}

# (name shown in messages, kind, C++ enumerator) in symbol order.
SYMBOLS = [
    ("EOF", SFARSIT, "smEOF"),
    ("Error", EROARE, "smError"),
    ("Comment", IGNORAT, "smComment"),
    ("NewLine", IGNORAT, "smNewLine"),
    ("Whitespace", IGNORAT, "smWhitespace"),
    ("//", INCEPUT_GRUP, "smInceputComentariu"),
    (",", TERMINAL, "smVirgula"),
    ("->", TERMINAL, "smSageata"),
    (":", TERMINAL, "smDouaPuncte"),
    (";", TERMINAL, "smPunctSiVirgula"),
    ("ClasificatieFunctionala", TERMINAL, "smClasificatieFunctionala"),
    ("clasificatii.dll", TERMINAL, "smClasificatiiDll"),
    ("Identificator", TERMINAL, "smIdentificator"),
    ("SursaDeFinantare", TERMINAL, "smSursaDeFinantare"),
    ("tag-uri", TERMINAL, "smTaguri"),
    ("TextInGhilimele", TERMINAL, "smTextInGhilimele"),
    ("ElemFisier", NETERMINAL, "smElemFisier"),
    ("Fisier", NETERMINAL, "smFisier"),
    ("ListaClasificatiiFunctionale", NETERMINAL, "smListaClasificatiiFunctionale"),
    ("ListaSurseDeFinantare", NETERMINAL, "smListaSurseDeFinantare"),
    ("ListaTextSauIdentificator", NETERMINAL, "smListaTextSauIdentificator"),
    ("MapareClasificatiiDeFunctionare", NETERMINAL, "smMapareClasificatiiDeFunctionare"),
    ("MapareSursaDeFinantare", NETERMINAL, "smMapareSursaDeFinantare"),
    ("TaguriClasificatiiDll", NETERMINAL, "smTaguriClasificatiiDll"),
]
SYM = {name: i for i, (name, _, _) in enumerate(SYMBOLS)}
EOF = SYM["EOF"]
START = SYM["Fisier"]


def is_terminal(s):
    return SYMBOLS[s][1] != NETERMINAL


# ---- grammar ---------------------------------------------------------------------------------

GRAMMAR = [
    ("Fisier", ["ElemFisier"]),
    ("Fisier", ["Fisier", "ElemFisier"]),
    ("ElemFisier", ["TaguriClasificatiiDll"]),
    ("ElemFisier", ["MapareSursaDeFinantare"]),
    ("ElemFisier", ["MapareClasificatiiDeFunctionare"]),
    ("TaguriClasificatiiDll",
     ["tag-uri", "clasificatii.dll", ":", "ListaTextSauIdentificator", ";"]),
    ("ListaTextSauIdentificator", ["TextInGhilimele"]),
    ("ListaTextSauIdentificator", ["Identificator"]),
    ("ListaTextSauIdentificator", ["ListaTextSauIdentificator", ",", "TextInGhilimele"]),
    ("ListaTextSauIdentificator", ["ListaTextSauIdentificator", ",", "Identificator"]),
    ("MapareSursaDeFinantare", ["SursaDeFinantare", "->", "ListaSurseDeFinantare", ";"]),
    ("ListaSurseDeFinantare", ["SursaDeFinantare"]),
    ("ListaSurseDeFinantare", ["ListaSurseDeFinantare", ",", "SursaDeFinantare"]),
    ("MapareClasificatiiDeFunctionare",
     ["ClasificatieFunctionala", "->", "ListaClasificatiiFunctionale", ";"]),
    ("ListaClasificatiiFunctionale", ["ClasificatieFunctionala"]),
    ("ListaClasificatiiFunctionale",
     ["ListaClasificatiiFunctionale", ",", "ClasificatieFunctionala"]),
]
PRODS = [(SYM[lhs], tuple(SYM[s] for s in rhs)) for lhs, rhs in GRAMMAR]

# ---- LALR(1) ---------------------------------------------------------------------------------

SHIFT, REDUCE, GOTO, ACCEPT = 1, 2, 3, 4
ACTION_NAMES = {SHIFT: "Shift", REDUCE: "Reduce", GOTO: "Goto", ACCEPT: "Accept"}


def build_lalr():
    # The augmented production S' ::= Fisier gets the index len(PRODS); its left side is -1.
    aug = len(PRODS)
    prods = PRODS + [(-1, (START,))]

    def rhs(p):
        return prods[p][1]

    nullable = set()  # the grammar has no empty productions; kept general all the same
    first = {s: ({s} if is_terminal(s) else set()) for s in range(len(SYMBOLS))}
    changed = True
    while changed:
        changed = False
        for lhs, r in PRODS:
            before = len(first[lhs]) + (lhs in nullable)
            for s in r:
                first[lhs] |= first[s]
                if s not in nullable:
                    break
            else:
                nullable.add(lhs)
            if len(first[lhs]) + (lhs in nullable) != before:
                changed = True

    def first_of(seq, la):
        out = set()
        for s in seq:
            out |= first[s]
            if s not in nullable:
                return out
        return out | la

    def closure0(kernel):
        items = list(kernel)
        seen = set(items)
        i = 0
        while i < len(items):
            p, d = items[i]
            i += 1
            if d < len(rhs(p)) and not is_terminal(rhs(p)[d]):
                for q, (lhs, _) in enumerate(PRODS):
                    if lhs == rhs(p)[d] and (q, 0) not in seen:
                        seen.add((q, 0))
                        items.append((q, 0))
        return items

    # LR(0) states in breadth-first order, transitions taken in symbol order.
    kernels = [((aug, 0),)]
    index = {kernels[0]: 0}
    trans = []
    i = 0
    while i < len(kernels):
        items = closure0(kernels[i])
        t = {}
        for s in range(len(SYMBOLS)):
            k = tuple(sorted((p, d + 1) for p, d in items if d < len(rhs(p)) and rhs(p)[d] == s))
            if not k:
                continue
            if k not in index:
                index[k] = len(kernels)
                kernels.append(k)
            t[s] = index[k]
        trans.append(t)
        i += 1

    # Lookaheads of kernel items, propagated until nothing changes.
    la = [{it: set() for it in k} for k in kernels]
    la[0][(aug, 0)].add(EOF)

    def closure1(state):
        look = {it: set(v) for it, v in la[state].items()}
        work = list(look)
        while work:
            p, d = work.pop()
            if d < len(rhs(p)) and not is_terminal(rhs(p)[d]):
                follow = first_of(rhs(p)[d + 1:], look[(p, d)])
                for q, (lhs, _) in enumerate(PRODS):
                    if lhs != rhs(p)[d]:
                        continue
                    cur = look.setdefault((q, 0), set())
                    if not follow <= cur:
                        cur |= follow
                        work.append((q, 0))
        return look

    changed = True
    while changed:
        changed = False
        for st in range(len(kernels)):
            for (p, d), l in closure1(st).items():
                if d < len(rhs(p)):
                    target = la[trans[st][rhs(p)[d]]][(p, d + 1)]
                    if not l <= target:
                        target |= l
                        changed = True

    actions = []
    for st in range(len(kernels)):
        act = {}

        def put(sym, kind, val):
            if sym in act and act[sym] != (kind, val):
                raise SystemExit("conflict in state %d on %s: %s / %s" %
                                 (st, SYMBOLS[sym][0], act[sym], (kind, val)))
            act[sym] = (kind, val)

        for (p, d), l in closure1(st).items():
            if d < len(rhs(p)):
                s = rhs(p)[d]
                put(s, SHIFT if is_terminal(s) else GOTO, trans[st][s])
            elif p == aug:
                put(EOF, ACCEPT, 0)
            else:
                for t in l:
                    put(t, REDUCE, p)
        actions.append(sorted((s, k, v) for s, (k, v) in act.items()))
    return actions


# ---- lexer DFA -------------------------------------------------------------------------------

class Nfa:
    def __init__(self):
        self.edges = []  # per state: list of (charset or None for epsilon, target)

    def state(self):
        self.edges.append([])
        return len(self.edges) - 1

    def edge(self, a, cs, b):
        self.edges[a].append((cs, b))


# Patterns are built as functions of an Nfa that return (start, end).
def chars(*ranges):
    cs = tuple(sorted(ranges))

    def build(n):
        a, b = n.state(), n.state()
        n.edge(a, cs, b)
        return a, b
    build.charset = cs
    return build


def ch(c):
    return chars((ord(c), ord(c)))


def seq(*parts):
    def build(n):
        start, end = parts[0](n)
        for p in parts[1:]:
            a, b = p(n)
            n.edge(end, None, a)
            end = b
        return start, end
    return build


def alt(*parts):
    def build(n):
        a, b = n.state(), n.state()
        for p in parts:
            s, e = p(n)
            n.edge(a, None, s)
            n.edge(e, None, b)
        return a, b
    return build


def star(part):
    def build(n):
        a, b = n.state(), n.state()
        s, e = part(n)
        n.edge(a, None, s)
        n.edge(a, None, b)
        n.edge(e, None, s)
        n.edge(e, None, b)
        return a, b
    return build


def plus(part):
    return seq(part, star(part))


def word_ci(w):
    """A keyword of fixed spelling, any letter case."""
    parts = []
    for c in w:
        if c.isalpha():
            parts.append(chars((ord(c.lower()), ord(c.lower())), (ord(c.upper()), ord(c.upper()))))
        else:
            parts.append(ch(c))
    return seq(*parts)


def word(w):
    return seq(*[ch(c) for c in w])


def alnum():
    return chars((0x30, 0x39), (0x41, 0x5A), (0x61, 0x7A))


WHITESPACE = [(0x09, 0x09), (0x0B, 0x0B), (0x0C, 0x0C), (0x20, 0x20), (0x85, 0x85), (0xA0, 0xA0),
              (0x1680, 0x1680), (0x180E, 0x180E), (0x2000, 0x200A), (0x2026, 0x2026),
              (0x202F, 0x202F), (0x205F, 0x205F), (0x3000, 0x3000)]

# (symbol, pattern, priority): when a lexer state accepts several symbols, the lowest priority
# number wins; two symbols of equal priority in one state are a fault of the token forms.
TOKENS = [
    ("Whitespace", plus(chars(*WHITESPACE)), 0),
    ("NewLine", alt(seq(ch("\r"), ch("\n")), ch("\r"), ch("\n"), ch("\u2028"), ch("\u2029")), 0),
    ("//", word("//"), 0),
    (",", ch(","), 0),
    ("->", word("->"), 0),
    (":", ch(":"), 0),
    (";", ch(";"), 0),
    ("ClasificatieFunctionala", seq(alnum(), alnum(), plus(seq(ch("."), alnum(), alnum()))), 0),
    ("clasificatii.dll", word_ci("clasificatii.dll"), 0),
    # A two-character word of letters and digits is a source code, never an identifier.
    ("Identificator", seq(chars((0x41, 0x5A), (0x5F, 0x5F), (0x61, 0x7A)),
                          star(chars((0x30, 0x39), (0x41, 0x5A), (0x5F, 0x5F), (0x61, 0x7A)))),
     1),
    ("SursaDeFinantare", seq(alnum(), alnum()), 0),
    ("tag-uri", word_ci("tag-uri"), 0),
    ("TextInGhilimele",
     seq(ch('"'),
         star(alt(chars((0x20, 0x21), (0x23, 0x7E), (0x218, 0x21B)), word('""'))),
         ch('"')), 0),
]


def build_dfa():
    n = Nfa()
    start = n.state()
    accept = {}
    for name, pattern, prio in TOKENS:
        s, e = pattern(n)
        n.edge(start, None, s)
        accept[e] = (prio, SYM[name])

    # Character classes: the code units are cut at every bound of every set used; units that lie
    # in the same sets share a class. Units in no set have no class (no transition).
    sets = sorted({cs for edges in n.edges for cs, _ in edges if cs is not None})
    bounds = {0, 0x10000}
    for cs in sets:
        for lo, hi in cs:
            bounds.add(lo)
            bounds.add(hi + 1)
    bounds = sorted(bounds)
    signature_class = {}
    intervals = []  # (lo, hi, class)
    for lo, nxt in zip(bounds, bounds[1:]):
        sig = tuple(i for i, cs in enumerate(sets) if any(a <= lo <= b for a, b in cs))
        if not sig:
            continue
        cls = signature_class.setdefault(sig, len(signature_class))
        if intervals and intervals[-1][2] == cls and intervals[-1][1] + 1 == lo:
            intervals[-1] = (intervals[-1][0], nxt - 1, cls)
        else:
            intervals.append((lo, nxt - 1, cls))
    nclasses = len(signature_class)
    representative = {}
    for lo, _, cls in intervals:
        representative.setdefault(cls, lo)

    def eclose(states):
        out = set(states)
        work = list(states)
        while work:
            s = work.pop()
            for cs, t in n.edges[s]:
                if cs is None and t not in out:
                    out.add(t)
                    work.append(t)
        return frozenset(out)

    def contains(cs, c):
        return any(a <= c <= b for a, b in cs)

    dstates = [eclose({start})]
    dindex = {dstates[0]: 0}
    table = []
    i = 0
    while i < len(dstates):
        row = []
        for cls in range(nclasses):
            c = representative[cls]
            move = {t for s in dstates[i] for cs, t in n.edges[s] if cs is not None and contains(cs, c)}
            if not move:
                row.append(-1)
                continue
            target = eclose(move)
            if target not in dindex:
                dindex[target] = len(dstates)
                dstates.append(target)
            row.append(dindex[target])
        table.append(row)
        i += 1

    accepts = []
    for st, ds in enumerate(dstates):
        found = sorted(accept[s] for s in ds if s in accept)
        if not found:
            accepts.append(-1)
            continue
        if len(found) > 1 and found[0][0] == found[1][0]:
            raise SystemExit("lexer state %d accepts %s and %s" %
                             (st, SYMBOLS[found[0][1]][0], SYMBOLS[found[1][1]][0]))
        accepts.append(found[0][1])
    return intervals, nclasses, table, accepts


# ---- output ----------------------------------------------------------------------------------

def c_string(s):
    return '"' + s.replace("\\", "\\\\").replace('"', '\\"') + '"'


def render():
    actions = build_lalr()
    intervals, nclasses, dfa, accepts = build_dfa()
    out = []
    w = out.append
    w("// The tables of the budget mapping file reader: symbols, productions, the lexer automaton")
    w("// and the LALR(1) machine. Written by tools/genparser/genparser.py; do not edit by hand,")
    w("// change the generator and run it again.")
    w("// clang-format off")
    w("")
    w('#include "classifications/GramaticaMapare.h"')
    w("")
    w("namespace dds::mapare {")
    w("")
    for i, (_, _, enum) in enumerate(SYMBOLS):
        w("static_assert(%s == %d);" % (enum, i))
    w("static_assert(kNumarSimboluri == %d);" % len(SYMBOLS))
    w("static_assert(kNumarProductii == %d);" % len(PRODS))
    w("")
    w("const TInfoSimbol kSimboluri[kNumarSimboluri] = {")
    for name, kind, _ in SYMBOLS:
        w("    {%s, %s}," % (c_string(name), KIND_NAMES[kind]))
    w("};")
    w("")
    w("const TProductie kProductii[kNumarProductii] = {")
    for i, (lhs, rhs) in enumerate(PRODS):
        text = "%s ::= %s" % (SYMBOLS[lhs][0], " ".join(SYMBOLS[s][0] for s in rhs))
        w("    {%s, %d}, // %d: %s" % (SYMBOLS[lhs][2], len(rhs), i, text))
    w("};")
    w("")
    w("const int kNumarClaseCaractere = %d;" % nclasses)
    w("const int kNumarIntervaleCaractere = %d;" % len(intervals))
    w("const TIntervalCaractere kIntervaleCaractere[] = {")
    for lo, hi, cls in intervals:
        w("    {0x%04X, 0x%04X, %d}," % (lo, hi, cls))
    w("};")
    w("")
    w("const int kNumarStariLexer = %d;" % len(dfa))
    w("// One row per lexer state, one column per character class; -1: no transition.")
    w("const std::int8_t kTranzitiiLexer[] = {")
    for i, row in enumerate(dfa):
        w("    " + " ".join("%d," % v for v in row) + " // %d" % i)
    w("};")
    w("// The symbol a lexer state accepts, -1 when it accepts none.")
    w("const std::int8_t kAcceptareLexer[] = {")
    for i in range(0, len(accepts), 16):
        w("    " + " ".join("%d," % v for v in accepts[i:i + 16]))
    w("};")
    w("")
    w("const int kNumarStariParser = %d;" % len(actions))
    w("// The actions of every state, sorted by symbol.")
    w("const TActiune kActiuniParser[] = {")
    first = []
    count = 0
    for st, acts in enumerate(actions):
        first.append(count)
        w("    // state %d" % st)
        for s, k, v in acts:
            w("    {%s, TTipActiune::%s, %d}," % (SYMBOLS[s][2], ACTION_NAMES[k], v))
        count += len(acts)
    w("};")
    w("const int kNumarActiuniParser = %d;" % count)
    w("const TStareParser kStariParser[] = {")
    for st, acts in enumerate(actions):
        w("    {%d, %d}," % (first[st], len(acts)))
    w("};")
    w("")
    w("} // namespace dds::mapare")
    w("// clang-format on")
    return "\n".join(out) + "\n"


def main(argv):
    text = render()
    if "--summary" in argv:
        actions = build_lalr()
        _, nclasses, dfa, _ = build_dfa()
        print("lexer states: %d, character classes: %d, parser states: %d, actions: %d" %
              (len(dfa), nclasses, len(actions), sum(len(a) for a in actions)))
        return 0
    if "--stdout" in argv:
        sys.stdout.write(text)
        return 0
    if "--check" in argv:
        try:
            with open(TARGET, encoding="utf-8", newline="") as f:
                current = f.read()
        except OSError as e:
            print("cannot read %s: %s" % (TARGET, e), file=sys.stderr)
            return 1
        if current != text:
            print("%s is not what the generator writes; run %s" % (TARGET, sys.argv[0]),
                  file=sys.stderr)
            return 1
        return 0
    with open(TARGET, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
