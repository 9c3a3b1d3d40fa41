#!/usr/bin/env python3
"""Checks that the core's layers only build on the layers below them, and that the folders over
the core keep to their order: src/qtplatform (the Qt adapters) under src/printing, both under
dds-cli, and none of them takes from the desktop program.

The layer map (one line per core folder, "folder: the folders below it") is written by
src/core/CMakeLists.txt. Three checks, each listing every offence it finds:
  - every #include "<folder>/..." in a core folder names the folder itself or one below it;
  - every symbol a layer's library uses and does not define is not defined by a library of a layer
    that is not below it (a static library could still link around such a cycle);
  - no source of src/qtplatform includes "gui/...", "printing/..." or "cli/...", no source of
    src/printing "gui/..." or "cli/...", no source of src/cli "gui/...".

Usage: verifica-straturi.py HARTA SURSE [--cli DOSAR] [--printing DOSAR] [--qtplatform DOSAR]
                            [FOLDER=LIBRARY.a ...]
"""

import pathlib
import re
import subprocess
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*"([A-Za-z_][A-Za-z0-9_]*)/([^"]*)"', re.MULTILINE)
EXTENSII = {".h", ".hpp", ".cpp", ".cc", ".inc"}


def citeste_harta(cale):
    harta = {}
    for linie in pathlib.Path(cale).read_text().splitlines():
        if not linie.strip():
            continue
        strat, _, dedesubt = linie.partition(":")
        harta[strat.strip()] = set(dedesubt.split())
    return harta


def surse(dosar):
    return sorted(p for p in pathlib.Path(dosar).rglob("*") if p.suffix in EXTENSII)


def includeri(fisier):
    text = fisier.read_text(encoding="utf-8", errors="replace")
    for m in INCLUDE.finditer(text):
        linie = text.count("\n", 0, m.start()) + 1
        yield linie, m.group(1), m.group(2)


def verifica_includeri(harta, radacina):
    greseli = []
    for strat, dedesubt in harta.items():
        for fisier in surse(pathlib.Path(radacina) / strat):
            for linie, dosar, rest in includeri(fisier):
                if dosar == strat or dosar in dedesubt:
                    continue
                if dosar in harta:
                    motiv = f"stratul {dosar} nu e sub {strat}"
                else:
                    motiv = f"{dosar} nu e un strat al nucleului"
                greseli.append(f"{fisier}:{linie}: #include \"{dosar}/{rest}\": {motiv}")
    return greseli


def simboluri(arhiva):
    """The global symbols an archive defines and those it uses without defining."""
    iesire = subprocess.run(["nm", "-g", "-P", "--no-sort", arhiva], check=True,
                            capture_output=True, text=True).stdout
    definite, folosite = set(), set()
    for linie in iesire.splitlines():
        parti = linie.split()
        # Member headers ("lib.a[x.o]:") have no type.
        if len(parti) < 2 or parti[0].endswith(":"):
            continue
        nume, tip = parti[0], parti[1]
        if tip == "U":
            folosite.add(nume)
        elif tip not in ("w", "v"):
            definite.add(nume)
    return definite, folosite - definite


def demangle(nume):
    try:
        return subprocess.run(["c++filt", nume], check=True, capture_output=True,
                              text=True).stdout.strip()
    except OSError:
        return nume


def verifica_simboluri(harta, arhive):
    definite, folosite = {}, {}
    for strat, arhiva in arhive.items():
        definite[strat], folosite[strat] = simboluri(arhiva)
    greseli = []
    for strat, nume_folosite in folosite.items():
        permise = harta.get(strat, set())
        for nume in sorted(nume_folosite):
            straturi = sorted(s for s, d in definite.items() if nume in d and s != strat)
            if straturi and not any(s in permise for s in straturi):
                greseli.append(f"biblioteca stratului {strat} foloseste {demangle(nume)}, "
                               f"definit in {', '.join(straturi)}, care nu e sub el")
    return greseli


# The folders over the core and what each must not include: what is above it or beside it.
DEASUPRA = {
    "cli": ("gui",),
    "printing": ("gui", "cli"),
    "qtplatform": ("gui", "printing", "cli"),
}


def verifica_deasupra(nume, dosar):
    greseli = []
    for fisier in surse(dosar):
        for linie, primul, rest in includeri(fisier):
            if primul in DEASUPRA[nume]:
                greseli.append(f"{fisier}:{linie}: #include \"{primul}/{rest}\": {nume} nu ia "
                               f"din {primul}")
    return greseli


def main(argumente):
    if len(argumente) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    harta = citeste_harta(argumente[0])
    radacina = argumente[1]
    deasupra = {}
    arhive = {}
    rest = argumente[2:]
    while rest:
        a = rest.pop(0)
        if a.startswith("--") and a[2:] in DEASUPRA:
            deasupra[a[2:]] = rest.pop(0)
        else:
            strat, _, arhiva = a.partition("=")
            arhive[strat] = arhiva
    necunoscute = sorted(set(arhive) - set(harta))
    if necunoscute:
        print(f"Biblioteci fara strat in harta: {', '.join(necunoscute)}", file=sys.stderr)
        return 2
    lipsa = sorted(s for s in harta if not (pathlib.Path(radacina) / s).is_dir())
    if lipsa:
        print(f"Straturi fara dosar: {', '.join(lipsa)}", file=sys.stderr)
        return 2
    # A folder left out of the map would build into no library and escape every check.
    fara_strat = sorted(p.name for p in pathlib.Path(radacina).iterdir()
                        if p.is_dir() and p.name not in harta)
    if fara_strat:
        print(f"Dosare ale nucleului fara strat: {', '.join(fara_strat)}", file=sys.stderr)
        return 1

    greseli = verifica_includeri(harta, radacina)
    greseli += verifica_simboluri(harta, arhive)
    for nume, dosar in deasupra.items():
        greseli += verifica_deasupra(nume, dosar)
    for g in greseli:
        print(g)
    if greseli:
        print(f"{len(greseli)} incalcari ale straturilor")
        return 1
    print(f"Straturile sunt respectate ({len(harta)} straturi, {len(arhive)} biblioteci)")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
