/*
 * Turns the bytes of a mapping file into a TFisierConfigurareBuget and prints such a result as
 * text. A file is read whole, decoded to UTF-16 with uniform line ends and passed to
 * ParseazaMapare with a TActiuniFisierMapare. Its Reduce builds the values from the bottom up:
 * texts, lists of texts, elements, then the file, to which each element applies itself in turn.
 */
#include "classifications/FisierConfigurareBuget.h"

#include "baza/Eroare.h"
#include "baza/Text.h"
#include "classifications/GramaticaMapare.h"
#include "engine/CodPagina1250.h"

#include <fstream>
#include <system_error>

namespace dds {

using namespace mapare;

namespace {

// Appends to the list under the upper-cased key every text the list does not hold yet.
void AdaugaMapare(TDictionarMapari& dictionar, const std::string& simbol,
                  const TListaTexte& mapare) {
    // The indexing creates the entry when the key is new, so a symbol that comes back later
    // extends its earlier list. After "1A -> 01, 0A;" a line "1a -> 0a, 02;" leaves 1A with 01,
    // 0A, 02.
    TListaTexte& lista = dictionar[UpperAscii(simbol)];
    for (const std::string& text : mapare) {
        bool exista = false;
        for (const std::string& e : lista) {
            if (EgaleFaraCaz(e, text)) {
                exista = true;
                break;
            }
        }
        if (!exista) {
            lista.push_back(text);
        }
    }
}

// Both accessors throw std::bad_variant_access when the value is of another kind, so a mismatch
// between grammar and actions cannot pass unnoticed.
std::string& Text(TValoareMapare& v) {
    return std::get<std::string>(v);
}
TListaTexte& Lista(TValoareMapare& v) {
    return std::get<TListaTexte>(v);
}

TListaTexte ListaCu(std::string text) {
    TListaTexte lista;
    lista.push_back(std::move(text));
    return lista;
}

// Takes the storage out of the parser's value instead of copying it for each added item; the value
// passed in is spent, and only the returned list counts.
TListaTexte ListaPlus(TValoareMapare& lista, std::string text) {
    TListaTexte rez = std::move(Lista(lista));
    rez.push_back(std::move(text));
    return rez;
}

std::u16string DinOcteti16(std::string_view octeti, bool bigEndian) {
    std::u16string r;
    r.reserve(octeti.size() / 2 + 1);
    std::size_t i = 0;
    for (; i + 1 < octeti.size(); i += 2) {
        // Going through unsigned char keeps bytes from 80 up from being sign-extended into the
        // other half. Bytes 19 02 in little-endian order give (02 << 8) | 19, which is U+0219.
        const auto a = static_cast<unsigned char>(octeti[i]);
        const auto b = static_cast<unsigned char>(octeti[i + 1]);
        r.push_back(static_cast<char16_t>(bigEndian ? (a << 8) | b : (b << 8) | a));
    }
    if (i < octeti.size()) {
        r.push_back(u'\uFFFD'); // half a code unit at the end
    }
    return r;
}

std::u16string CuSfarsitDeLinieCrLf(std::u16string_view text) {
    std::u16string r;
    r.reserve(text.size() + text.size() / 16);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (c == u'\r' || c == u'\n') {
            r += u"\r\n";
            // A CR takes the LF after it along, so the pair counts as one line end. "a CR CR LF b"
            // thus gets two line ends, not three.
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
                ++i;
            }
        } else {
            r.push_back(c);
        }
    }
    return r;
}

} // namespace

void TMapareSursaDeFinantare::Aplica(TFisierConfigurareBuget& fisier) const {
    AdaugaMapare(fisier.MapariSF, Simbol, Mapare);
}

void TMapareClasificatieFunctionala::Aplica(TFisierConfigurareBuget& fisier) const {
    AdaugaMapare(fisier.MapariCF, Simbol, Mapare);
}

void TListaTaguriClasDll::Aplica(TFisierConfigurareBuget& fisier) const {
    for (const std::string& text : Lista) {
        std::string tag = MajusculeMapare(text);
        bool exista = false;
        // Plain equality is enough here: the tags held were upper-cased by the same function
        // before they were stored.
        for (const std::string& e : fisier.TaguriClasDll) {
            exista = exista || e == tag;
        }
        if (!exista) {
            fisier.TaguriClasDll.push_back(std::move(tag));
        }
    }
}

std::string MajusculeMapare(std::string_view text) {
    std::string r = UpperAscii(text);
    // U+0219 (s with comma below) and U+021B (t with comma below) are C8 99 and C8 9B in UTF-8;
    // their capitals U+0218 and U+021A are one less in the second byte.
    for (std::size_t i = 0; i + 1 < r.size(); ++i) {
        if (r[i] == '\xC8' && (r[i + 1] == '\x99' || r[i + 1] == '\x9B')) {
            r[i + 1] = static_cast<char>(r[i + 1] - 1);
            ++i;
        }
    }
    return r;
}

// The length test comes first because a lone quote would otherwise count as both the opening and
// the closing one. "" gives an empty text, and "a ""b"" c" gives a "b" c.
std::string ScoateGhilimele(std::string_view text) {
    if (text.size() < 2 || text.front() != '"' || text.back() != '"') {
        throw Eroare("Nu este quoted corect: " + std::string(text));
    }
    return InlocuiesteTot(text.substr(1, text.size() - 2), "\"\"", "\"");
}

// The values in v stand in the order of the production's symbols: a mapping has its symbol in v[0]
// and its list in v[2], a growing list has the texts so far in v[0] and the new one in v[2].
// Values are moved out, so v must not be read again after the call.
TValoareMapare TActiuniFisierMapare::Reduce(int productie, std::vector<TValoareMapare>& v) {
    switch (productie) {
    case prFisierElem: {
        auto fisier = std::make_shared<TFisierConfigurareBuget>();
        std::get<std::shared_ptr<TElemFisier>>(v[0])->Aplica(*fisier);
        return fisier;
    }
    case prFisierFisierElem: {
        // Copies the pointer, not the file: every element is applied to the one object made for
        // the first. Elements arrive in file order, which decides the order of the texts and the
        // spelling that is kept.
        auto fisier = std::get<std::shared_ptr<TFisierConfigurareBuget>>(v[0]);
        std::get<std::shared_ptr<TElemFisier>>(v[1])->Aplica(*fisier);
        return fisier;
    }
    case prElemTaguri:
    case prElemMapareSursa:
    case prElemMapareClasificatie:
        return std::move(v[0]);
    case prTaguri:
        // The conversion to the base pointer is needed because the file productions fetch the
        // element as std::shared_ptr<TElemFisier>; std::get matches the exact type, not a derived
        // one.
        return std::shared_ptr<TElemFisier>(
            std::make_shared<TListaTaguriClasDll>(std::move(Lista(v[3]))));
    case prListaTextText:
        return ListaCu(ScoateGhilimele(Text(v[0])));
    case prListaTextIdentificator:
    case prListaSurseSursa:
    case prListaClasificatiiClasificatie:
        return ListaCu(std::move(Text(v[0])));
    case prListaTextAdaugaText:
        return ListaPlus(v[0], ScoateGhilimele(Text(v[2])));
    case prListaTextAdaugaIdentificator:
    case prListaSurseAdaugaSursa:
    case prListaClasificatiiAdaugaClasificatie:
        return ListaPlus(v[0], std::move(Text(v[2])));
    case prMapareSursa:
        return std::shared_ptr<TElemFisier>(std::make_shared<TMapareSursaDeFinantare>(
            std::move(Text(v[0])), std::move(Lista(v[2]))));
    case prMapareClasificatie:
        return std::shared_ptr<TElemFisier>(std::make_shared<TMapareClasificatieFunctionala>(
            std::move(Text(v[0])), std::move(Lista(v[2]))));
    default:
        throw Eroare("Bug: productie necunoscuta in fisierul de mapare: " +
                     std::to_string(productie));
    }
}

TFisierConfigurareBuget RezultatFisier(TValoareMapare valoare) {
    auto* fisier = std::get_if<std::shared_ptr<TFisierConfigurareBuget>>(&valoare);
    if (fisier == nullptr || *fisier == nullptr) {
        throw Eroare("Tip de date rezultat necorespunzator.");
    }
    // Empties the shared object, so the value handed in must be its last use.
    return std::move(**fisier);
}

TFisierConfigurareBuget
TFisierMapareBugetDDSParserAbstractParser::QuickParseText(std::u16string_view text) {
    TActiuniFisierMapare actiuni;
    return RezultatFisier(ParseazaMapare(text, actiuni));
}

TFisierConfigurareBuget
TFisierMapareBugetDDSParserAbstractParser::QuickParseText(std::string_view utf8) {
    // The converted text is a temporary that lives until the end of this statement, long enough
    // for the view over it during the whole parse.
    return QuickParseText(std::u16string_view(Utf8LaUtf16(utf8)));
}

TFisierConfigurareBuget
TFisierMapareBugetDDSParserAbstractParser::QuickParseFileName(const std::filesystem::path& fisier) {
    const std::string eroare = "Nu pot citi fisierul " + TextCale(fisier);
    std::error_code ec;
    // Some platforms open a directory as a stream and fail only when reading, so it is refused
    // beforehand. With ec a missing path does not throw here but fails at the open below, with the
    // same message.
    if (std::filesystem::is_directory(fisier, ec)) {
        throw Eroare(eroare);
    }
    std::ifstream in(fisier, std::ios::binary);
    if (!in) {
        throw Eroare(eroare);
    }
    std::string octeti;
    char bloc[1 << 14];
    // The last block is usually short: read then reports failure although gcount still holds
    // bytes. A file of 20000 bytes comes as 16384 and 3616, and the next round, with a count of 0,
    // ends the loop.
    while (in.read(bloc, sizeof bloc) || in.gcount() > 0) {
        octeti.append(bloc, static_cast<std::size_t>(in.gcount()));
    }
    // The end of the file sets only the eof and fail flags; bad means the reading itself broke
    // off, and a partial text must not be parsed.
    if (in.bad()) {
        throw Eroare(eroare);
    }
    return QuickParseText(std::u16string_view(DecodeazaFisierMapare(octeti)));
}

std::u16string DecodeazaFisierMapare(std::string_view octeti) {
    std::u16string text;
    if (octeti.starts_with("\xEF\xBB\xBF")) {
        text = Utf8LaUtf16(octeti.substr(3));
    } else if (octeti.starts_with("\xFF\xFE")) {
        text = DinOcteti16(octeti.substr(2), false);
    } else if (octeti.starts_with("\xFE\xFF")) {
        text = DinOcteti16(octeti.substr(2), true);
    } else {
        // UTF-8 without a byte-order mark also lands here and is read as Windows-1250, so its
        // letters outside ASCII come out as other characters.
        text = Utf8LaUtf16(Cp1250LaUtf8(octeti));
    }
    return CuSfarsitDeLinieCrLf(text);
}

std::string ListareMapare(const TFisierConfigurareBuget& fisier) {
    std::string r;
    const auto dictionar = [&r](const char* tip, const TDictionarMapari& d) {
        for (const auto& [cheie, lista] : d) {
            r += tip;
            r += ' ';
            r += cheie;
            r += " ->";
            // A key with an empty list still gets its line, ending in "->".
            for (std::size_t i = 0; i < lista.size(); ++i) {
                r += i == 0 ? " " : ", ";
                r += lista[i];
            }
            r += '\n';
        }
    };
    dictionar("SF", fisier.MapariSF);
    dictionar("CF", fisier.MapariCF);
    for (const std::string& tag : fisier.TaguriClasDll) {
        r += "TAG " + tag + "\n";
    }
    return r;
}

} // namespace dds
