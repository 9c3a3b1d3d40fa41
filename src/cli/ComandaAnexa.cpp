// dds-cli annex: the annex screen of a menu entry, as TSV or JSON, with values or formulas.

#include "Arhiva.h"
#include "Comenzi.h"
#include "EcranAnexa.h"

#include "baza/Eroare.h"
#include "ecran/EcranTabel.h"
#include "engine/BancaDeDate.h"
#include "engine/Currency.h"
#include "monthly/Anexe.h"
#include "monthly/TabelGUI.h"

#include <nlohmann/json.hpp>

#include <iostream>

namespace dds::cli {

namespace {

// Prints one annex of a unit as TSV or JSON. The options are taken out of the arguments and
// checked together, then the archive is opened for reading, the unit is looked up and the annex is
// loaded into a screen table. The cells are read back from that screen, while the definition
// returned by the load supplies the column types. TSV gives one text per cell; JSON gives text,
// exact amount and formula side by side, so --formulas changes the cells of the TSV form only.
const char* TextTip(TTipDeDateGui tip) {
    switch (tip) {
    case TTipDeDateGui::tgText:
        return "text";
    case TTipDeDateGui::tgCifre:
        return "amount";
    case TTipDeDateGui::tgIntegerBoolean:
        return "check";
    }
    // Reached only by a value outside the three cases; the JSON then carries "?" as the column's
    // kind.
    return "?";
}

// The value holds either an amount, formatted here, or a text that is passed on as it is. With any
// other alternative in it, std::get would throw std::bad_variant_access.
std::string TextAfisat(const TValoareAfisata& v) {
    if (const auto* suma = std::get_if<Currency>(&v)) {
        return TextBani(*suma);
    }
    return std::get<std::string>(v);
}

} // namespace

int ComandaAnnex(TDocument& doc, Argumente args) {
    // Each of these calls removes what it reads from args, so VerificaPozitionale has to come
    // after them: it refuses options still left, and then args[0] is the archive and args[1] the
    // unit.
    const TTexteAnexa texte = ScoateOptiuniAnexa(args);
    std::string format = ScoateOptiune(args, "--format");
    const bool formule = ScoateIndicator(args, "--formulas");
    VerificaPozitionale(args, 2, 2);
    if (format.empty()) {
        format = "tsv";
    }
    if (!texte.Complete() || (format != "tsv" && format != "json")) {
        throw EroareUtilizare("annex cere --month M, --item ITEM, --annex 2|2a|2b|2c|2abc si "
                              "--format tsv|json");
    }
    const TOptiuniAnexa optiuni = texte.Citeste();
    const std::string& anexa = optiuni.Anexa;
    const std::string& item = optiuni.Item;

    TBancaDeDate& banca = DeschideArhiva(doc, args[0]);
    TUnitate& unitate = UnitateaDin(banca, args[1]);
    TEcranTabel ecran;
    const TTabelGUI& definitie = IncarcaEcranAnexa(doc, unitate, optiuni, ecran);
    // Done before the first output, so an exception from here leaves standard output empty.
    if (!formule) {
        VerificaSumele(ecran);
    }

    const int linii = ecran.NumarLinii();
    const int coloane = ecran.NumarColoane();
    // The index k is used for both the screen's columns and the definition's, so the two must run
    // in the same order. Text columns keep their shown text even with --formulas, which leaves
    // each line of formulas readable.
    auto text = [&](int j, int k) {
        if (formule &&
            definitie.Coloane[static_cast<std::size_t>(k)]->TipDeDate != TTipDeDateGui::tgText) {
            return ecran.FormulaCelula(j, k);
        }
        return TextAfisat(ecran.ValoareAfisata(j, k));
    };

    if (format == "tsv") {
        for (int k = 0; k < coloane; ++k) {
            // The tab goes before every field but the first: three columns give two tabs and none
            // at the end of the line.
            std::cout << (k ? "\t" : "") << CampTsv(ecran.Coloana(k).NumeColoana);
        }
        std::cout << "\n";
        for (int j = 0; j < linii; ++j) {
            for (int k = 0; k < coloane; ++k) {
                std::cout << (k ? "\t" : "") << CampTsv(text(j, k));
            }
            std::cout << "\n";
        }
        return 0;
    }

    // ordered_json keeps the keys in the order they are added here; plain nlohmann::json would
    // sort them by name.
    nlohmann::ordered_json iesire;
    iesire["annex"] = anexa;
    iesire["unit"] = unitate.Cod;
    iesire["month"] = optiuni.Luna.Numar();
    iesire["item"] = item;
    // As the screen shows them: the unit's header lines replace the definition's.
    const TPaginaEcran& pagina = ecran.Pagina();
    // The library reads a braced list as an object only when each element is a pair starting with
    // a string; one entry of another shape would turn the titles into an array.
    iesire["titles"] = {{"header1", pagina.AntetLinia1}, {"header2", pagina.AntetLinia2},
                        {"header3", pagina.AntetLinia3}, {"big", pagina.TitluMare},
                        {"small", pagina.TitluMic},      {"right", pagina.TitluDreaptaSus},
                        {"chapter", definitie.Capitol},  {"portrait", pagina.PrintPortrait}};
    nlohmann::ordered_json cols = nlohmann::ordered_json::array();
    for (int k = 0; k < coloane; ++k) {
        const auto& c = *definitie.Coloane[static_cast<std::size_t>(k)];
        cols.push_back({{"name", c.NumeColoana},
                        {"kind", TextTip(c.TipDeDate)},
                        {"width", c.Latime},
                        {"group1", c.Umbrela1},
                        {"group2", c.Umbrela2}});
    }
    iesire["columns"] = cols;
    nlohmann::ordered_json rows = nlohmann::ordered_json::array();
    for (int j = 0; j < linii; ++j) {
        nlohmann::ordered_json celule = nlohmann::ordered_json::array();
        for (int k = 0; k < coloane; ++k) {
            const TValoareAfisata valoare = ecran.ValoareAfisata(j, k);
            nlohmann::ordered_json cel = {{"text", TextAfisat(valoare)}};
            // The amount as a script reads it: the exact decimal "eval" prints ("-0.5000").
            if (const auto* suma = std::get_if<Currency>(&valoare)) {
                cel["exact"] = TextZecimal4(*suma);
            }
            // This test looks at the column's type, the one for "exact" at the cell's value. A
            // reader of the JSON must therefore treat "exact", "formula" and "editable" as keys
            // that may be absent.
            if (definitie.Coloane[static_cast<std::size_t>(k)]->TipDeDate !=
                TTipDeDateGui::tgText) {
                cel["formula"] = ecran.FormulaCelula(j, k);
                cel["editable"] = ecran.PoateEdita(j, k);
            }
            celule.push_back(cel);
        }
        rows.push_back({{"code", ecran.CodLinie(j)}, {"cells", celule}});
    }
    iesire["lines"] = rows;
    // The whole document is built before this line prints it, indented by one space a level. dump
    // throws on a text that is not valid UTF-8.
    std::cout << iesire.dump(1) << "\n";
    return 0;
}

} // namespace dds::cli
