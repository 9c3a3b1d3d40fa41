// dds-cli check: the report checks of a month for one unit or every unit, one finding a line (or
// JSON). The exit code tells a script whether the report may leave: 1 when there is an error.

#include "Arhiva.h"
#include "Comenzi.h"

#include "engine/BancaDeDate.h"
#include "engine/Currency.h"
#include "monthly/Document.h"
#include "monthly/Verificari.h"

#include <nlohmann/json.hpp>

#include <iostream>

namespace dds::cli {

namespace {

// Runs the report checks of a month on a whole archive or on one unit and prints the findings.
// ComandaCheck reads the options, opens the archive for reading and hands the findings to one of
// the two writers here, both of which use standard output. The closing count goes to standard
// error, so a script can parse the findings undisturbed.
void ScrieTsv(const std::vector<TConstatare>& constatari) {
    // The nine names follow the order of the fields written in the loop, so a change to one needs
    // the same change to the other. The header is printed even when there are no findings.
    std::cout << "unitate\titem\tanexa\trand\tdenumire\tcoloana\tnivel\tcifre\ttext\n";
    for (const TConstatare& c : constatari) {
        std::cout << CampTsv(c.Unitate) << "\t" << CampTsv(c.Item) << "\t" << CodAnexa(c.Anexa)
                  << "\t" << CampTsv(c.Rand) << "\t" << CampTsv(c.DenumireLinie) << "\t"
                  << CampTsv(c.NumeColoana) << "\t" << TextNivelConstatare(c.Nivel) << "\t"
                  << CampTsv(TextCifre(c)) << "\t" << CampTsv(c.Text) << "\n";
    }
}

// Carries more than the TSV: the line and column indexes, the line's code, the check, and each
// figure as an entry of its own with its shown text and its exact decimal.
void ScrieJson(const std::vector<TConstatare>& constatari, Luna luna) {
    nlohmann::ordered_json lista = nlohmann::ordered_json::array();
    for (const TConstatare& c : constatari) {
        // Made anew for each finding; one without sums gets an empty array.
        nlohmann::ordered_json sume = nlohmann::ordered_json::array();
        for (const TSumaConstatare& s : c.Sume) {
            sume.push_back({{"name", s.Nume},
                            {"text", TextBani(s.Valoare)},
                            {"exact", TextZecimal4(s.Valoare)}});
        }
        // Any level other than Eroare is written as "warning".
        lista.push_back({{"unit", c.Unitate},
                         {"item", c.Item},
                         {"annex", CodAnexa(c.Anexa)},
                         {"line",
                          {{"index", c.Linie},
                           {"code", c.CodLinie},
                           {"row", c.Rand},
                           {"name", c.DenumireLinie}}},
                         {"column", {{"index", c.Coloana}, {"name", c.NumeColoana}}},
                         {"level", c.Nivel == TNivelConstatare::Eroare ? "error" : "warning"},
                         {"check", c.Verificare},
                         {"text", c.Text},
                         {"figures", sume}});
    }
    nlohmann::ordered_json iesire;
    iesire["month"] = luna.Numar();
    iesire["errors"] = NumarErori(constatari);
    iesire["warnings"] = NumarAvertismente(constatari);
    iesire["findings"] = lista;
    std::cout << iesire.dump(1) << "\n";
}

} // namespace

int ComandaCheck(TDocument& doc, Argumente args) {
    const std::string luna = ScoateOptiune(args, "--month");
    std::string format = ScoateOptiune(args, "--format");
    // The archive is required and the unit optional, so the size of args tells below which of the
    // two was asked for.
    VerificaPozitionale(args, 1, 2);
    if (format.empty()) {
        format = "tsv";
    }
    if (luna.empty() || (format != "tsv" && format != "json")) {
        throw EroareUtilizare("check cere --month M si --format tsv|json");
    }
    const Luna m = LunaDin(luna);
    TBancaDeDate& banca = DeschideArhiva(doc, args[0]);
    // The two branches call different overloads, one for a unit and one for the bank. An unknown
    // unit code throws here, before anything is printed.
    const std::vector<TConstatare> constatari =
        args.size() == 2 ? VerificaRaportul(doc.Lunar(), UnitateaDin(banca, args[1]), m)
                         : VerificaRaportul(doc.Lunar(), banca, m);
    if (format == "json") {
        ScrieJson(constatari, m);
    } else {
        ScrieTsv(constatari);
    }
    const std::size_t erori = NumarErori(constatari);
    const std::size_t avertismente = NumarAvertismente(constatari);
    // The singular is for exactly one: 1 gives "1 eroare, ", while 0 and 2 give "0 erori, " and "2
    // erori, ".
    std::cerr << erori << (erori == 1 ? " eroare, " : " erori, ") << avertismente
              << (avertismente == 1 ? " avertisment\n" : " avertismente\n");
    // Warnings do not change the exit code: no errors and five warnings still return 0.
    return erori == 0 ? 0 : 1;
}

} // namespace dds::cli
