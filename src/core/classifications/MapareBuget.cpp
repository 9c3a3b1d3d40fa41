/*
 * Translates old source codes into current ones and answers which source symbols a library code
 * stands for. The translations make one pass per entry of kCoduriSursaVechi, each pass working on
 * the result of the one before. A parsed file fills TMapareBugetDDS, whose MapareSF prefers the
 * file's mapping and falls back on TraduceCodSursa for known codes. CitesteMapareBugetDDS turns a
 * parse failure into a message, while ComandaMapare lets it reach the caller.
 */
#include "classifications/MapareBuget.h"

#include "baza/Eroare.h"
#include "baza/Text.h"
#include "engine/CodPagina1250.h"

#include <system_error>

namespace dds {

// The order matters, since a later pass sees what an earlier one wrote: TraduceCodSursa turns
// "1AB" into "01B" with the "1A" entry, then into "006" with "1B".
const std::array<TCodSursaVechi, 14> kCoduriSursaVechi = {{
    {"2A", "02"},
    {"1A", "01"},
    {"1B", "06"},
    {"2B", "06"},
    {"1C", "07"},
    {"2C", "07"},
    {"1D", "08"},
    {"2D", "08"},
    {"1E", "10"},
    {"2E", "10"},
    {"1F", "10"},
    {"2F", "10"},
    {"1G", "10"},
    {"2G", "10"},
}};

const std::array<const char*, 15> kCoduriSursaCunoscute = {
    "01", "02", "06", "07", "08", "10", "11", "15", "1A", "2A", "2B", "2C", "2D", "2E", "20",
};

namespace {

char Mare(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// Whether the two characters at `i` are `cod` (upper case) without regard to letter case.
bool EsteCodLa(std::string_view text, std::size_t i, std::string_view cod) {
    // `cod` must hold at least two characters and be upper case already, because only the text's
    // side is raised here.
    return i + 1 < text.size() && Mare(text[i]) == cod[0] && Mare(text[i + 1]) == cod[1];
}

// Inlocuieste on a part without a dot.
std::string InlocuiesteInParte(std::string_view vechi, std::string_view inlocuitor,
                               std::string_view parte) {
    std::string r;
    r.reserve(parte.size() + inlocuitor.size());
    // Steps by whole pairs, so a code that straddles two pairs is left alone: "11A" reads as "11"
    // and "A" and does not match "1A". In a part of odd length the last step copies a single
    // character.
    for (std::size_t i = 0; i < parte.size(); i += 2) {
        if (EsteCodLa(parte, i, vechi)) {
            r += inlocuitor.substr(0, 2);
        } else {
            r += parte.substr(i, 2);
        }
    }
    // In a part of odd length the last two characters straddle the pairs above, so they need their
    // own check. For "1A" to "01", "987651A" passes the loop unchanged and becomes "9876501" here.
    // The prefix test also guarantees enough characters for the subtraction.
    if (r.size() % 2 == 1 && r.starts_with("9876") && EsteCodLa(r, r.size() - 2, vechi)) {
        r.resize(r.size() - 2);
        r += inlocuitor;
    }
    return r;
}

} // namespace

std::string TraduceCodSursa(std::string_view text) {
    std::string r(text);
    for (const TCodSursaVechi& cod : kCoduriSursaVechi) {
        for (std::size_t i = 0; i + 1 < r.size();) {
            if (EsteCodLa(r, i, cod.Vechi)) {
                // Both codes are two characters long, so the length stays the same and skipping
                // two places keeps this pass from reading its own output.
                r.replace(i, 2, cod.Curent);
                i += 2;
            } else {
                ++i;
            }
        }
    }
    return r;
}

std::string Inlocuieste(std::string_view vechi, std::string_view inlocuitor,
                        std::string_view simbol) {
    const std::string cod = UpperAscii(vechi);
    const std::size_t punct = simbol.find('.');
    if (punct == std::string_view::npos) {
        return InlocuiesteInParte(cod, inlocuitor, simbol);
    }
    // The recursion handles one part at a time and puts each dot back, so empty parts survive and
    // no match can span a dot.
    return InlocuiesteInParte(cod, inlocuitor, simbol.substr(0, punct)) + "." +
           Inlocuieste(cod, inlocuitor, simbol.substr(punct + 1));
}

std::string TraduceSimbol(std::string_view simbol) {
    std::string r(simbol);
    for (const TCodSursaVechi& cod : kCoduriSursaVechi) {
        r = Inlocuieste(cod.Vechi, cod.Curent, r);
    }
    return r;
}

std::string TraduceSimbolPentruSursa(std::string_view simbol, std::string_view codSursa,
                                     std::string_view simbolSursa) {
    const std::string a = UpperAscii(codSursa);
    const std::string m = UpperAscii(simbolSursa);
    std::string r(simbol);
    for (const TCodSursaVechi& cod : kCoduriSursaVechi) {
        // For source "1A" with symbol "02", "1A.54.02" becomes "02.54.02"; with symbol "1A" it
        // stays as it is. A source code that is not in the table gives the same result as
        // TraduceSimbol.
        if (a != cod.Vechi) {
            r = Inlocuieste(cod.Vechi, cod.Curent, r);
        } else if (a != m) {
            r = Inlocuieste(cod.Vechi, m, r);
        }
    }
    return r;
}

TMapareBugetDDS::TMapareBugetDDS(const TFisierConfigurareBuget& fisier) {
    // An empty part leaves its optional unset, which is how MapareSF and the accessors tell that
    // the file gave nothing for it.
    if (!fisier.MapariSF.empty()) {
        FMapariSF = fisier.MapariSF;
    }
    if (!fisier.MapariCF.empty()) {
        FMapariCF = fisier.MapariCF;
    }
    if (!fisier.TaguriClasDll.empty()) {
        FTaguri = fisier.TaguriClasDll;
    }
}

// Returns a reference into this object, so it is valid only while the object lives. Later calls
// may add to FKDict, but inserting into a std::map does not move the existing entries.
const TListaTexte& TMapareBugetDDS::MapareSF(std::string_view sf) {
    const std::string cod(sf);
    if (const auto it = FKDict.find(cod); it != FKDict.end()) {
        return it->second;
    }
    if (FMapariSF) {
        if (const auto it = FMapariSF->find(UpperAscii(sf)); it != FMapariSF->end()) {
            return it->second;
        }
    }
    for (const char* cunoscut : kCoduriSursaCunoscute) {
        if (EgaleFaraCaz(sf, cunoscut)) {
            // The key is the code as the caller wrote it, so "2a" and "2A" get separate entries,
            // both holding "02". A known code with no old form, such as "11", maps to itself.
            return FKDict.emplace(cod, TListaTexte{TraduceCodSursa(sf)}).first->second;
        }
    }
    return FZero;
}

TMapareBugetDDS CitesteMapareBugetDDS(const std::filesystem::path& fisier, std::string& mesaj) {
    mesaj.clear();
    std::error_code ec;
    // The error_code overload does not throw; a failed check returns false and is handled like an
    // absent file, with `mesaj` left empty.
    if (!std::filesystem::exists(fisier, ec)) {
        return TMapareBugetDDS();
    }
    try {
        return TMapareBugetDDS(
            TFisierMapareBugetDDSParserAbstractParser::QuickParseFileName(fisier));
    } catch (const std::exception& e) {
        mesaj = std::string(kMesajFisierMapareIgnorat) + e.what();
        return TMapareBugetDDS();
    }
}

std::filesystem::path CaleFisierMapare(const std::filesystem::path& dosar) {
    // Works on the path's text alone, so neither the folder nor the file has to exist.
    return (dosar / kNumeFisierMapare).lexically_normal();
}

std::string TagPentruBiblioteca(std::string_view tag) {
    // Upper-casing comes first because the conversion expects UTF-8 and its result is no longer in
    // that encoding.
    return Utf8LaCp1250Aproximativ(MajusculeMapare(tag));
}

std::string ComandaMapare(const std::filesystem::path& fisier,
                          const std::optional<std::string>& sf) {
    TFisierConfigurareBuget continut;
    std::error_code ec;
    if (std::filesystem::exists(fisier, ec)) {
        continut = TFisierMapareBugetDDSParserAbstractParser::QuickParseFileName(fisier);
    }
    if (!sf) {
        return ListareMapare(continut);
    }
    // Not const, since MapareSF may store its answer in the object. An unknown code yields an
    // empty list, and so an empty output.
    TMapareBugetDDS mapare(continut);
    std::string r;
    for (const std::string& simbol : mapare.MapareSF(*sf)) {
        r += simbol + "\n";
    }
    return r;
}

} // namespace dds
