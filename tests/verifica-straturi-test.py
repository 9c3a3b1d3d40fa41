#!/usr/bin/env python3
"""The layer check on small made-up trees: it must name every include and every symbol that goes
up or sideways, and pass a tree that keeps to its layers."""

import pathlib
import shutil
import subprocess
import tempfile
import unittest

AICI = pathlib.Path(__file__).resolve().parent

HARTA = "jos: \nmijloc: jos\nstanga: mijloc jos\ndreapta: mijloc jos\n"


class Arbore:
    def __init__(self, radacina):
        self.radacina = pathlib.Path(radacina)

    def scrie(self, cale, text):
        p = self.radacina / cale
        p.parent.mkdir(parents=True, exist_ok=True)
        p.write_text(text)
        return p


class VerificaStraturi(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.mkdtemp()
        self.a = Arbore(self.tmp)
        self.harta = self.a.scrie("harta.txt", HARTA)
        for strat in ("jos", "mijloc", "stanga", "dreapta"):
            self.a.scrie(f"core/{strat}/{strat}.h", "#pragma once\n")

    def tearDown(self):
        shutil.rmtree(self.tmp)

    def ruleaza(self, *extra):
        return subprocess.run(
            ["python3", str(AICI / "verifica-straturi.py"), str(self.harta),
             str(self.a.radacina / "core"), *extra], capture_output=True, text=True)

    def deasupra(self):
        """The folders over the core, each given to the check."""
        return [a for nume in ("cli", "printing", "qtplatform")
                for a in (f"--{nume}", str(self.a.radacina / nume))]

    def test_includes_down_and_within_pass(self):
        self.a.scrie("core/stanga/a.cpp",
                     '#include "stanga/stanga.h"\n#include "mijloc/m.h"\n#include "jos/j.h"\n'
                     '#include <vector>\n')
        self.a.scrie("cli/main.cpp", '#include "qtplatform/QtSettingsStore.h"\n'
                     '#include "printing/Tiparire.h"\n#include "stanga/stanga.h"\n')
        self.a.scrie("printing/p.cpp", '#include "qtplatform/TextQt.h"\n#include "jos/j.h"\n')
        self.a.scrie("qtplatform/q.cpp", '#include "qtplatform/TextQt.h"\n#include "mijloc/m.h"\n')
        r = self.ruleaza(*self.deasupra())
        self.assertEqual(r.returncode, 0, r.stdout + r.stderr)

    def test_each_wrong_include_is_named(self):
        cazuri = [
            ("core/jos/a.cpp", '#include "mijloc/m.h"', "stratul mijloc nu e sub jos"),
            ("core/stanga/b.h", '  #  include "dreapta/d.h"', "stratul dreapta nu e sub stanga"),
            ("core/mijloc/c.cpp", '#include "gui/x.h"', "gui nu e un strat al nucleului"),
            ("cli/d.cpp", '#include "gui/clasificatii/S.h"', "cli nu ia din gui"),
            ("cli/e.cpp", '#include "gui/platform/TextQt.h"', "cli nu ia din gui"),
            ("printing/f.cpp", '#include "gui/platform/TextQt.h"', "printing nu ia din gui"),
            ("printing/g.cpp", '#include "cli/Comenzi.h"', "printing nu ia din cli"),
            ("qtplatform/h.cpp", '#include "printing/Masurare.h"', "qtplatform nu ia din printing"),
            ("qtplatform/i.h", '#include "gui/grila/ModelGrila.h"', "qtplatform nu ia din gui"),
        ]
        for cale, linie, _ in cazuri:
            self.a.scrie(cale, "// comentariu\n" + linie + "\n")
        r = self.ruleaza(*self.deasupra())
        self.assertEqual(r.returncode, 1)
        for cale, _, motiv in cazuri:
            self.assertRegex(r.stdout, rf"{cale}:2: .*{motiv}")
        self.assertIn(f"{len(cazuri)} incalcari", r.stdout)

    def test_folder_missing_from_map_fails(self):
        self.a.scrie("core/nou/x.cpp", "int x;\n")
        r = self.ruleaza()
        self.assertEqual(r.returncode, 1)
        self.assertIn("fara strat: nou", r.stderr)

    @unittest.skipUnless(shutil.which("cc") and shutil.which("ar"), "no C compiler")
    def test_symbol_defined_in_a_higher_layer_is_named(self):
        # jos calls a function only mijloc defines: no include shows it, the link would.
        def arhiva(nume, text):
            sursa = self.a.scrie(f"obj/{nume}.c", text)
            obiect = sursa.with_suffix(".o")
            subprocess.run(["cc", "-c", str(sursa), "-o", str(obiect)], check=True)
            a = sursa.with_suffix(".a")
            subprocess.run(["ar", "rcs", str(a), str(obiect)], check=True)
            return f"{nume}={a}"

        jos = arhiva("jos", "int sus(void);\nint jos(void) { return sus(); }\n")
        mijloc = arhiva("mijloc", "int jos(void);\nint sus(void) { return 1; }\n"
                                  "int m(void) { return jos(); }\n")
        r = self.ruleaza(jos, mijloc)
        self.assertEqual(r.returncode, 1, r.stdout + r.stderr)
        self.assertIn("biblioteca stratului jos foloseste sus, definit in mijloc", r.stdout)
        self.assertNotIn("stratului mijloc", r.stdout)


if __name__ == "__main__":
    unittest.main()
