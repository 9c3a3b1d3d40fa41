#!/usr/bin/python3
"""Draws our picture of the printed annex 2 form and makes the picture document data/anexa2.bin.

The program itself says what the form holds: the script builds a scratch archive from the demo
export, asks `dds-cli annex ... --format json` for annex 2 of one entry and takes from it the
columns (names, kinds), the lines (codes, titles, articles, paragraphs, names, row numbers) and the
titles. It then

  * draws the form as a 1-bit PNG, A4 at 150 dpi (1240 x 1754 pixels): the title block with the
    unit's header lines, the columns of annex 2, one row per annex line with its name and code, and
    the places of the signatures;
  * writes the boxes as TSV: one box per amount cell (code "LINE/N", N the amount column from 1)
    and the header keywords ("!!antet1", "!!luna", "!!director", ...);
  * runs `dds-cli picture build` to make the picture document.

The PNG is written with fixed settings and no time stamp, so a second run makes the same bytes.

Usage:
  formular_anexa2.py DDS-CLI [--out FILE] [--work DIR]

  --out   the picture document to write (default: data/anexa2.bin of the repository)
  --work  keep the PNG, the TSV and the scratch archive in DIR (default: a temporary folder)
"""

import argparse
import json
import os
import subprocess
import sys
import tempfile

from PIL import Image, ImageDraw, ImageFont

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, ".."))
DEMO_EXPORT = os.path.join(ROOT, "data", "demo", "ExpMonitCh2.txt")
FONT_DIR = "/usr/share/fonts/truetype/dejavu"

DPI = 150
PAGE_W, PAGE_H = 1240, 1754  # A4 at 150 dpi
MARGIN = 50

# Widths of the nine columns of annex 2 in pixels (text columns, then the four amount columns).
COLUMN_WIDTHS = [55, 70, 85, 415, 55, 115, 115, 115, 115]
HEADER_TOP = 320
HEADER_H = 100
NUMBERS_H = 22  # the row of column numbers under the header
ROW_H = 26
BOX_INSET = 3


def font(size, bold=False):
    name = "DejaVuSans-Bold.ttf" if bold else "DejaVuSans.ttf"
    return ImageFont.truetype(os.path.join(FONT_DIR, name), size)


def run(cmd, **kw):
    return subprocess.run(cmd, check=True, stdout=subprocess.PIPE, text=True, **kw).stdout


def annex_from_program(cli, work):
    """Annex 2 of the demo town hall, as the program shows it."""
    env = dict(os.environ, DDS_PROGRAM_DIR=work, XDG_CONFIG_HOME=os.path.join(work, "config"))
    archive = os.path.join(work, "DDSDB.ch17")
    run([cli, "new", archive, "--force"], env=env)
    unit = run([cli, "unit", "add", archive, "--name", "Formular"], env=env).strip()
    run([cli, "import", archive, unit, DEMO_EXPORT], env=env)
    text = run([cli, "annex", archive, unit, "--month", "1", "--item", "02/51.02", "--annex", "2",
                "--format", "json"], env=env)
    return json.loads(text)


def wrap(draw, text, fnt, width):
    """The words of text in lines no wider than width."""
    lines, line = [], ""
    for word in text.split():
        candidate = (line + " " + word).strip()
        if line and draw.textlength(candidate, font=fnt) > width:
            lines.append(line)
            line = word
        else:
            line = candidate
    if line:
        lines.append(line)
    return lines


def text_in(draw, box, text, fnt, align="center", valign="center"):
    """Writes text wrapped into box (x0, y0, x1, y1), shrinking the font until it fits."""
    x0, y0, x1, y1 = box
    size = fnt.size
    while True:
        f = ImageFont.truetype(fnt.path, size)
        lines = wrap(draw, text, f, x1 - x0 - 6)
        line_h = size + 2
        if (len(lines) * line_h <= y1 - y0 - 2 and
                all(draw.textlength(l, font=f) <= x1 - x0 - 6 for l in lines)) or size <= 8:
            break
        size -= 1
    total = len(lines) * line_h
    y = y0 + ((y1 - y0 - total) // 2 if valign == "center" else 2)
    for l in lines:
        w = draw.textlength(l, font=f)
        if align == "center":
            x = x0 + (x1 - x0 - w) / 2
        elif align == "right":
            x = x1 - 3 - w
        else:
            x = x0 + 3
        draw.text((int(x), y), l, font=f, fill=0)
        y += line_h


class Form:
    def __init__(self):
        self.image = Image.new("1", (PAGE_W, PAGE_H), 1)
        self.draw = ImageDraw.Draw(self.image)
        self.boxes = []

    def box(self, x, y, w, h, code, name, sample):
        self.boxes.append((0, x, y, w, h, code, name, sample, 0))

    def dotted(self, x0, x1, y):
        for x in range(x0, x1, 6):
            self.draw.line([(x, y), (min(x + 2, x1), y)], fill=0)

    def field(self, x, y, w, code, name, sample, label=None, lfont=None):
        """A labelled place to fill: the label, then a dotted line under the box."""
        if label:
            self.draw.text((x, y + 4), label, font=lfont, fill=0)
            x += int(self.draw.textlength(label, font=lfont)) + 8
            w -= int(self.draw.textlength(label, font=lfont)) + 8
        self.dotted(x, x + w, y + 24)
        self.box(x, y, w, 24, code, name, sample)


def draw_form(annex):
    f = Form()
    d = f.draw
    small, normal, bold = font(13), font(15), font(15, True)
    title_font = font(20, True)

    # The unit's header, top left; the annex's name, top right.
    for i in range(3):
        f.field(MARGIN, 50 + 30 * i, 560, "!!antet%d" % (i + 1), "antet%d" % (i + 1),
                "Linia %d din antet" % (i + 1))
    f.field(MARGIN, 140, 560, "!!denumire+cf", "denumire+cf", "Unitatea cf. 12345678")
    right = annex["titles"]["right"]
    d.text((PAGE_W - MARGIN - d.textlength(right, font=bold), 50), right, font=bold, fill=0)

    # The title; the month and the year are filled in.
    big = annex["titles"]["big"]
    d.text(((PAGE_W - d.textlength(big, font=title_font)) / 2, 205), big, font=title_font, fill=0)
    before, after = "CHELTUIELILOR DE PERSONAL PE LUNA", "ANUL"
    month_w, year_w = 150, 80
    line_w = (d.textlength(before, font=title_font) + month_w + d.textlength(after, font=title_font)
              + year_w + 24)
    x = int((PAGE_W - line_w) / 2)
    d.text((x, 235), before, font=title_font, fill=0)
    x += int(d.textlength(before, font=title_font)) + 6
    f.dotted(x, x + month_w, 261)
    f.box(x, 235, month_w, 26, "!!luna", "luna", "  a 01 - a")
    x += month_w + 6
    d.text((x, 235), after, font=title_font, fill=0)
    x += int(d.textlength(after, font=title_font)) + 6
    f.dotted(x, x + year_w, 261)
    f.box(x, 235, year_w, 26, "!!anul", "anul", "2017")
    f.field(int(PAGE_W / 2 - 150), 280, 300, "!!capitol", "capitol", "51.02", "Capitolul", normal)

    # The table: header, column numbers, one row per line.
    columns = annex["columns"]
    assert len(columns) == len(COLUMN_WIDTHS), "annex 2 has %d columns" % len(columns)
    xs = [MARGIN]
    for w in COLUMN_WIDTHS:
        xs.append(xs[-1] + w)
    lines = annex["lines"]
    top = HEADER_TOP
    rows_top = top + HEADER_H + NUMBERS_H
    bottom = rows_top + ROW_H * len(lines)
    for k, col in enumerate(columns):
        text_in(d, (xs[k], top, xs[k + 1], top + HEADER_H), col["name"].upper(), small)
        text_in(d, (xs[k], top + HEADER_H, xs[k + 1], rows_top), str(k + 1), small)
    for x in xs:
        d.line([(x, top), (x, bottom)], fill=0, width=1)
    for y in (top, top + HEADER_H, rows_top):
        d.line([(xs[0], y), (xs[-1], y)], fill=0, width=1)
    d.rectangle([xs[0], top, xs[-1], bottom], outline=0, width=2)

    amount_columns = [k for k, c in enumerate(columns) if c["kind"] == "amount"]
    for j, line in enumerate(lines):
        y0 = rows_top + ROW_H * j
        y1 = y0 + ROW_H
        d.line([(xs[0], y1), (xs[-1], y1)], fill=0, width=1)
        texts = [c["text"] for c in line["cells"]]
        for k, c in enumerate(columns):
            if c["kind"] != "text":
                continue
            align = "left" if k == 3 else "center"
            name_font = bold if texts[0] or texts[1] else small
            text_in(d, (xs[k], y0, xs[k + 1], y1), texts[k], name_font if k == 3 else small,
                    align)
        for n, k in enumerate(amount_columns, start=1):
            code = "%s/%d" % (line["code"], n)
            f.box(xs[k] + BOX_INSET, y0 + BOX_INSET, COLUMN_WIDTHS[k] - 2 * BOX_INSET,
                  ROW_H - 2 * BOX_INSET, code, code, "1.234,56")

    # The signatures.
    y = bottom + 40
    half = (PAGE_W - 2 * MARGIN) // 2
    for x, label, code in ((MARGIN, "Conducatorul unitatii", "!!director"),
                           (MARGIN + half + 20, "Conducatorul comp. financiar-contabil",
                            "!!contabil")):
        d.text((x, y), label, font=bold, fill=0)
        f.field(x, y + 28, half - 40, code, code[2:], "Nume Prenume")
        d.text((x, y + 62), "Semnatura", font=small, fill=0)
        f.dotted(x + 90, x + half - 40, y + 76)
    f.field(MARGIN, y + 100, half - 40, "!!nume", "nume", "Nume Prenume", "Intocmit", normal)
    f.field(MARGIN + half + 20, y + 100, half - 40, "!!telefon", "telefon", "0264 000000",
            "Telefon", normal)
    assert y + 130 < PAGE_H - MARGIN, "the form does not fit the page"
    return f


def write_tsv(path, boxes):
    with open(path, "w", encoding="utf-8", newline="\n") as out:
        out.write("\t".join(["page", "x", "y", "w", "h", "code", "name", "sample", "style"]) + "\n")
        for b in boxes:
            out.write("\t".join(str(v) for v in b) + "\n")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("cli", help="the dds-cli program")
    parser.add_argument("--out", default=os.path.join(ROOT, "data", "anexa2.bin"))
    parser.add_argument("--work")
    args = parser.parse_args()
    cli = os.path.abspath(args.cli)

    with tempfile.TemporaryDirectory() as scratch:
        work = os.path.abspath(args.work) if args.work else scratch
        os.makedirs(work, exist_ok=True)
        annex = annex_from_program(cli, work)
        form = draw_form(annex)
        png = os.path.join(work, "anexa2.png")
        tsv = os.path.join(work, "anexa2.tsv")
        # A 1-bit PNG with fixed settings: no time stamp, no text chunks, fixed compression.
        form.image.save(png, format="PNG", optimize=False, compress_level=9, dpi=(DPI, DPI))
        write_tsv(tsv, form.boxes)
        run([cli, "picture", "build", "--page", png, "--boxes", tsv, "--out",
             os.path.abspath(args.out), "--dpi", str(DPI)])
    print("%s: %d boxes" % (args.out, len(form.boxes)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
