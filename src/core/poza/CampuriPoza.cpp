/*
 * Turns the code of a box into the text to print, reading it from a table screen. The constructor
 * maps amount column numbers to screen columns once, and Text then sends each code either to the
 * keyword table or to the cell lookup. A code that cannot be resolved does not throw: it gives a
 * marker text that shows up in print. The screen is held by reference and must outlive the object.
 */
#include "poza/CampuriPoza.h"

#include "baza/Eroare.h"
#include "baza/Text.h"
#include "ecran/EcranTabel.h"

#include <charconv>
#include <map>

namespace dds {

namespace {

constexpr std::string_view kPrefixCuvantCheie = "!!";

} // namespace

TCampuriPoza::TCampuriPoza(TEcranTabel& ecran, Luna lunaCurenta)
    : Ecran(ecran), LunaCurenta(lunaCurenta) {
    Ecran.VerificaZecimale();
    if (Ecran.NumarLinii() == 0) {
        throw Eroare("Nu am ce tipari");
    }
    // Entry 0 stays unused because codes count from 1. With four values in the first line and
    // amounts in screen columns 1 and 3, the map is -1, 1, 3, -1, -1.
    HartaColoane.assign(Ecran.Linie(0).ValoriText.size() + 1, -1);
    std::size_t urmator = 1;
    for (int k = 0; k < Ecran.NumarColoane() && urmator < HartaColoane.size(); ++k) {
        if (Ecran.Coloana(k).Tip == TTipColoanaEcran::tcSuma) {
            HartaColoane[urmator++] = k;
        }
    }
}

bool TCampuriPoza::EsteReferinta(std::string_view cod) {
    return Trim(cod).rfind(kPrefixCuvantCheie, 0) != 0;
}

std::string TCampuriPoza::Text(std::string_view cod) const {
    const std::string curat = Trim(cod);
    if (curat.rfind(kPrefixCuvantCheie, 0) == 0) {
        return TextCuvantCheie(LowerAscii(Trim(curat.substr(kPrefixCuvantCheie.size()))));
    }
    return TextReferinta(curat);
}

std::string TCampuriPoza::TextReferinta(std::string_view cod) const {
    std::string r;
    for (const char c : cod) {
        if (c != '\t' && c != '\n' && c != '\r' && c != ' ') {
            r.push_back(c);
        }
    }
    if (r.empty()) {
        return {};
    }
    // The code is split from its end: "100101/3" gives the digits "3" and the line code "100101".
    // One separator, '/', ':' or '@', is dropped; without any, "A3" still gives line "A" and
    // column 3.
    std::size_t capatCod = r.size();
    while (capatCod > 0 && r[capatCod - 1] >= '0' && r[capatCod - 1] <= '9') {
        --capatCod;
    }
    const std::string cifre = r.substr(capatCod);
    if (capatCod > 0 &&
        (r[capatCod - 1] == '/' || r[capatCod - 1] == ':' || r[capatCod - 1] == '@')) {
        --capatCod;
    }
    const std::string codLinie = r.substr(0, capatCod);

    // The column: the N-th amount column of the screen. A column number beyond the screen's
    // amount columns names no column at all, as one beyond the map does.
    std::size_t n = 0;
    // An empty number, one too large for size_t, and 0 all end in the "COL?" marker.
    const auto [capat, ec] = std::from_chars(cifre.data(), cifre.data() + cifre.size(), n);
    if (cifre.empty() || ec != std::errc() || capat != cifre.data() + cifre.size() || n < 1 ||
        n >= HartaColoane.size() || HartaColoane[n] < 0) {
        return "COL?" + cifre;
    }
    const auto coloana = static_cast<std::size_t>(HartaColoane[n]);

    const std::string cautat = LowerAscii(Trim(codLinie));
    int gasita = -1;
    // The search goes on after a match, so among lines with the same code the last one is used.
    for (int j = 0; j < Ecran.NumarLinii(); ++j) {
        if (LowerAscii(Trim(Ecran.CodLinie(j))) == cautat) {
            gasita = j;
        }
    }
    if (gasita < 0) {
        return "LN?" + codLinie;
    }
    const TLinieEcranDDS& linie = Ecran.Linie(gasita);
    if (linie.ValoriText.size() <= coloana) {
        return "COL>" + cifre;
    }
    // A linked cell is formatted from its value; the text stored in the line serves only when
    // there is no link.
    if (const PCelula celula = Ecran.CelulaLegata(gasita, static_cast<int>(coloana))) {
        return Ecran.TextSuma(ValoareSauMarcaj(*celula));
    }
    return linie.ValoriText[coloana];
}

std::string TCampuriPoza::TextCuvantCheie(std::string_view cuvant) const {
    const TPaginaEcran& p = Ecran.Pagina();
    const TDateDocument& d = Ecran.Document();
    // Keys must be in lower case, because Text lowers the word before the lookup. The table is
    // built at each call, so it follows changes in the screen's data.
    const std::map<std::string_view, std::string> texte = {
        {"antet1", p.AntetLinia1},
        {"antet2", p.AntetLinia2},
        {"antet3", p.AntetLinia3},
        {"director", p.InfoSemnaturi_nume1},
        {"primar", p.InfoSemnaturi_nume1},
        {"contabil", p.InfoSemnaturi_nume3},
        {"denumire+cf", d.DenumirePlusCF},
        {"capitol", d.Capitol},
        {"luna", Formateaza("  a %s - a", LunaCurenta.DouaCifre())},
        {"anul", "2017"},
        {"nume", d.Intocmit},
        {"telefon", d.Telefon},
        {"ordonator1", d.Ordonator1},
        {"ordonator2", d.Ordonator2},
    };
    const auto it = texte.find(cuvant);
    return it != texte.end() ? it->second : "?" + std::string(cuvant);
}

} // namespace dds
