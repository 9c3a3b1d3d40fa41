#!/usr/bin/env python3
"""Makes the user guide's HTML page from its text source.

The source is plain text in a few marks: "# " a title, "## " a section, "- " an item of a list,
"1. " an item of a numbered list, "![caption](file.png)" alone on a line an image with its
caption, "**text**" bold; other lines join into paragraphs, which blank lines separate.

Usage: ghid_html.py SOURCE.txt OUT.html
"""
import html
import re
import sys

IMAGINE = re.compile(r"^!\[(?P<text>[^\]]*)\]\((?P<fisier>[^)]+)\)$")
NUMEROTAT = re.compile(r"^\d+\.\s+")


def inline(text):
    text = html.escape(text, quote=False)
    return re.sub(r"\*\*(.+?)\*\*", r"<b>\1</b>", text)


def converteste(linii):
    iesire = []
    paragraf = []
    lista = None  # "ul" or "ol" while a list is open

    def inchide_paragraf():
        if paragraf:
            iesire.append("<p>" + inline(" ".join(paragraf)) + "</p>")
            paragraf.clear()

    def inchide_lista():
        nonlocal lista
        if lista:
            iesire.append("</%s>" % lista)
            lista = None

    def element(tip, text):
        nonlocal lista
        inchide_paragraf()
        if lista != tip:
            inchide_lista()
            iesire.append("<%s>" % tip)
            lista = tip
        iesire.append("<li>" + inline(text) + "</li>")

    titlu = "Ghid de utilizare"
    for brut in linii:
        linie = brut.rstrip()
        if not linie.strip():
            inchide_paragraf()
            inchide_lista()
            continue
        if linie.startswith("# "):
            inchide_paragraf()
            inchide_lista()
            titlu = linie[2:].strip()
            iesire.append("<h1>" + inline(titlu) + "</h1>")
        elif linie.startswith("## "):
            inchide_paragraf()
            inchide_lista()
            iesire.append("<h2>" + inline(linie[3:].strip()) + "</h2>")
        elif linie.startswith("- "):
            element("ul", linie[2:].strip())
        elif NUMEROTAT.match(linie):
            element("ol", NUMEROTAT.sub("", linie, count=1).strip())
        elif IMAGINE.match(linie.strip()):
            inchide_paragraf()
            inchide_lista()
            m = IMAGINE.match(linie.strip())
            iesire.append('<p class="imagine"><img src="%s" alt="%s" width="760"><br><i>%s</i></p>' % (
                html.escape(m.group("fisier")), html.escape(m.group("text")),
                inline(m.group("text"))))
        elif lista and brut.startswith("  "):
            # A list item continued on the next line.
            iesire[-1] = iesire[-1][:-len("</li>")] + " " + inline(linie.strip()) + "</li>"
        else:
            inchide_lista()
            paragraf.append(linie.strip())
    inchide_paragraf()
    inchide_lista()
    return titlu, iesire


def main():
    if len(sys.argv) != 3:
        sys.stderr.write("usage: ghid_html.py SOURCE.txt OUT.html\n")
        return 2
    with open(sys.argv[1], encoding="utf-8") as f:
        titlu, corp = converteste(f.read().splitlines())
    pagina = [
        "<!DOCTYPE html>",
        '<html lang="ro">',
        '<head><meta charset="utf-8"><title>%s</title>' % html.escape(titlu),
        "<style>body { font-family: sans-serif; max-width: 60em; margin: 1em auto; }"
        " p.imagine { text-align: center; } img { max-width: 100%; }</style></head>",
        "<body>",
    ] + corp + ["</body>", "</html>", ""]
    with open(sys.argv[2], "w", encoding="utf-8") as f:
        f.write("\n".join(pagina))
    return 0


if __name__ == "__main__":
    sys.exit(main())
