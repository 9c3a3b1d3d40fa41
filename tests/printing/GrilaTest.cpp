/*
 * Builds small grids whose cells are plain strings and reads finished PDFs back through the
 * pdftotext and pdfinfo command-line tools. A test adds columns before lines are read, has a
 * report laid out and written to a path from FisierTemporar, then checks its words, text or page
 * count. PunctX and PunctY convert layout positions to the points in which CuvintePdf reports its
 * boxes.
 */
#include "GrilaTest.h"

#include "FisiereTest.h"

#include "baza/Eroare.h"
#include "baza/Text.h"
#include "engine/Currency.h"

#include <array>
#include <cstdio>
#include <sstream>
#include <stdexcept>
#include <unistd.h>

namespace dds::tiparire::test {

namespace {

// Only standard output is captured. A command that starts but fails returns whatever it printed,
// which PaginiPdf then turns into -1 if no page count is in it.
std::string Ruleaza(const std::string& comanda) {
    std::string iesire;
    FILE* f = popen(comanda.c_str(), "r");
    if (!f) {
        throw std::runtime_error("nu pot rula " + comanda);
    }
    std::array<char, 4096> buf{};
    std::size_t n = 0;
    while ((n = fread(buf.data(), 1, buf.size(), f)) > 0) {
        iesire.append(buf.data(), n);
    }
    pclose(f);
    return iesire;
}

std::string Html(std::string s) {
    s = InlocuiesteTot(s, "&amp;", "&");
    s = InlocuiesteTot(s, "&lt;", "<");
    s = InlocuiesteTot(s, "&gt;", ">");
    return InlocuiesteTot(s, "&quot;", "\"");
}

} // namespace

GrilaText::GrilaText() {
    TitluMare = "TITLU";
    TitluMic = "Subtitlu";
    AntetLinia1 = "Antet unu";
    AntetLinia2 = "Antet doi";
    AntetLinia3 = "";
    PrintPortrait = true;
    // The handler keeps this and looks up Coloane at call time, so columns may be added later, but
    // the grid must stay at its address. A line with fewer cells than columns throws from at(),
    // and amount text that does not parse becomes a default Currency.
    OnGetCellValue = [this](TKvoVirtualGridLine& l, int col, TKvoValoareDate& v) {
        const auto& text = static_cast<LinieText&>(l).Celule.at(static_cast<std::size_t>(col));
        if (TipSuma(Coloane[static_cast<std::size_t>(col)].TipDeDate)) {
            v.SetCurrency(CitesteZecimal(text).value_or(Currency{}));
        } else {
            v.SetString(text);
        }
    };
}

TKvoVirtualGridColumn& GrilaText::Coloana(std::string nume, int latime, TKvoTipDeDateColoana tip) {
    TKvoVirtualGridColumn& c = AdaugaColoana();
    c.NumeColoana = std::move(nume);
    c.Width = latime;
    c.TipDeDate = tip;
    if (TipSuma(tip)) {
        c.Stil(1).Aliniere = TKvoAliniere::taDreapta;
    }
    return c;
}

LinieText& GrilaText::Linie(std::vector<std::string> celule) {
    return static_cast<LinieText&>(AdaugaLinie(std::make_unique<LinieText>(std::move(celule))));
}

std::unique_ptr<GrilaText> GrilaText::Simpla(int linii) {
    auto g = std::make_unique<GrilaText>();
    g->Coloana("Denumire", 300);
    g->Coloana("Suma", 100, TKvoTipDeDateColoana::atCurrency);
    for (int i = 1; i <= linii; ++i) {
        g->Linie({"Linia " + std::to_string(i), std::to_string(i) + ".5"});
    }
    return g;
}

// Exceptions other than Eroare pass through and fail the calling test.
std::string MesajEroare(const std::function<void()>& f) {
    try {
        f();
    } catch (const Eroare& e) {
        return e.what();
    }
    return "";
}

std::vector<CuvantPdf> CuvintePdf(const std::filesystem::path& pdf) {
    const std::string html = Ruleaza("pdftotext -bbox '" + pdf.string() + "' -");
    std::vector<CuvantPdf> cuvinte;
    int pagina = 0;
    std::istringstream in(html);
    std::string rand;
    // <word xMin="1.0" yMin="2.0" xMax="3.0" yMax="4.0">text</word>
    auto atribut = [](const std::string& r, const std::string& nume) {
        const std::size_t i = r.find(nume + "=\"");
        // Skips the name plus the two characters =" and lets stod stop at the closing quote; a
        // missing attribute reads as 0.
        return i == std::string::npos ? 0.0 : std::stod(r.substr(i + nume.size() + 2));
    };
    while (std::getline(in, rand)) {
        if (rand.find("<page ") != std::string::npos) {
            ++pagina;
            continue;
        }
        const std::size_t inceput = rand.find("<word ");
        // Without a word tag inceput is npos, and searching from npos gives npos again, so the
        // check below rejects the line.
        const std::size_t text = rand.find('>', inceput);
        const std::size_t sfarsit = rand.find("</word>");
        if (inceput == std::string::npos || text == std::string::npos ||
            sfarsit == std::string::npos) {
            continue;
        }
        cuvinte.push_back({pagina, atribut(rand, "xMin"), atribut(rand, "yMin"),
                           atribut(rand, "xMax"), atribut(rand, "yMax"),
                           Html(rand.substr(text + 1, sfarsit - text - 1))});
    }
    return cuvinte;
}

std::string TextPdf(const std::filesystem::path& pdf) {
    return Ruleaza("pdftotext -layout '" + pdf.string() + "' -");
}

std::string InfoPdf(const std::filesystem::path& pdf) {
    return Ruleaza("pdfinfo '" + pdf.string() + "'");
}

int PaginiPdf(const std::filesystem::path& pdf) {
    const std::string info = InfoPdf(pdf);
    const std::size_t i = info.find("Pages:");
    return i == std::string::npos ? -1 : std::stoi(info.substr(i + 6));
}

std::filesystem::path FisierTemporar(const std::string& nume) {
    // Static, so one folder serves the whole run and the same name gives the same path each time.
    static const std::filesystem::path dosar = teste::DosarTemporar("dds-tiparire");
    return dosar / nume;
}

double PunctX(const TRaport& r, double x) {
    // A point is 1/72 inch. At 96 units per inch with no margin, x = 192 gives 144 points.
    return (r.MargineStanga + x) * 72.0 / kUnitatiPeInch;
}

double PunctY(const TRaport& r, double y) {
    return (r.MargineSus + y) * 72.0 / kUnitatiPeInch;
}

// The pointers lead into r, which must outlive them unchanged; a page index out of range throws.
std::vector<const TEticheta*> Etichete(const TRaport& r, int index, const std::string& text) {
    std::vector<const TEticheta*> gasite;
    for (const TEticheta& e : r.Pagini.at(static_cast<std::size_t>(index)).Etichete) {
        if (Trim(e.Text) == text) {
            gasite.push_back(&e);
        }
    }
    return gasite;
}

} // namespace dds::tiparire::test
