/*
 * Imports a text export of yearly and monthly staff costs into the cells of one unit. The dialog
 * flow looks for the file, asks for confirmation, counts the stored figures that would be
 * replaced, asks again if there are some, then imports and shows a summary. Underneath, bytes
 * become lines, lines are cut into headers and data, and one shared walk turns the data into cell
 * references for both the count and the import. All lines are cut before the first change, so a
 * badly formed file leaves the unit as it was.
 */
#include "monthly/Import.h"

#include "baza/Eroare.h"
#include "baza/Text.h"
#include "engine/BancaDeDate.h"
#include "engine/Celula.h"
#include "engine/CodPagina1250.h"
#include "engine/CopiereFisier.h"
#include "engine/Jurnal.h"
#include "engine/ListaElemConfig.h"
#include "engine/Unitate.h"
#include "formula/Compilator.h"
#include "monthly/ConfiguratorLunar.h"
#include "monthly/Document.h"
#include "monthly/LiniiTabelLunar.h"
#include "platform/Cai.h"
#include "platform/Dialog.h"
#include "platform/Progres.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <limits>
#include <set>
#include <system_error>

namespace dds {

namespace {

namespace fs = std::filesystem;

constexpr const char* kLinieIncorecta = "Linia de export \"%s\" este incorect formatata";
constexpr const char* kNuAmImportat = " (linia %d din fisier). Nu am importat nimic.";

// Lines with more letters and digits than this are data lines; the others are headers.
constexpr std::size_t kMaximAntet = 8;

bool IncepeCu(std::string_view text, std::string_view inceput) {
    return text.substr(0, inceput.size()) == inceput;
}

std::string DouaCifre(int n) {
    std::string s = std::to_string(n);
    return s.size() < 2 ? "0" + s : s;
}

// "/" separates folders; every doubled separator becomes one, except a leading pair.
std::string NormalizeazaSeparatori(std::string cale) {
    for (char& c : cale) {
        if (c == '\\') {
            c = '/';
        }
    }
    // Noted before the collapse, which also shortens the leading pair: "//a//b" becomes "/a/b",
    // then "//a/b".
    const bool dubluInitial = IncepeCu(cale, "//");
    cale = InlocuiesteRepetat(std::move(cale), "//", "/");
    return dubluInitial ? "/" + cale : cale;
}

// Joins two bytes into one 16-bit unit, so 41 00 is 0x0041 in little-endian order; an odd last
// byte is dropped. The casts to unsigned char keep a byte over 0x7F from being sign-extended into
// the other half.
std::string DecodeazaUtf16(std::string_view octeti, bool bigEndian) {
    std::u16string text;
    text.reserve(octeti.size() / 2);
    for (std::size_t i = 0; i + 1 < octeti.size(); i += 2) {
        const auto a = static_cast<unsigned char>(octeti[i]);
        const auto b = static_cast<unsigned char>(octeti[i + 1]);
        text.push_back(static_cast<char16_t>(bigEndian ? (a << 8) | b : (b << 8) | a));
    }
    return Utf16LaUtf8(text);
}

// Writes an amount into the stored cell named by the reference, in the current unit; a reference
// that selects no table or line, or a computed cell, is skipped.
// True when the figure was written.
bool Scrie(TBancaDeDate& banca, const std::string& referinta, Currency valoare) {
    const PCelula celula = CompileazaFormula(banca, referinta, referinta, true);
    if (celula && !celula->IsReadOnly()) {
        celula->SetValue(valoare);
        return true;
    }
    return false;
}

// Adds an item to the unit's reported items unless one of them already names the same paragraph:
// "02/51.02.01" and "02/51-02-01" share their tables, and listing both would count that paragraph
// twice in its chapter's sums. True when it was added.
bool AdaugaItem(TUnitate& unitate, const std::string& item) {
    const std::string id = DoarLitereSiCifre(item);
    for (const std::string& existent : unitate.ListaConfig.ByGUID(kConfigCF).Config) {
        if (DoarLitereSiCifre(existent) == id) {
            return false;
        }
    }
    AdaugaParagraf(unitate, item);
    return true;
}

struct TLinieNumerotata {
    int Numar;
    std::string Text;
    TLinieExport Linie;
};

// Cuts every line; any fault stops with a message naming the line, before anything is changed.
std::vector<TLinieNumerotata> AnalizeazaExportul(const std::vector<std::string>& linii) {
    std::vector<TLinieNumerotata> rezultat;
    bool antetGasit = false;
    for (std::size_t i = 0; i < linii.size(); ++i) {
        const int numar = static_cast<int>(i) + 1;
        const std::string& text = linii[i];
        TLinieExport linie;
        try {
            linie = AnalizeazaLiniaDeExport(text);
        } catch (const Eroare& e) {
            // A data line without ": " keeps its own message, word for word.
            if (e.what() == Formateaza(kLinieIncorecta, text)) {
                throw;
            }
            throw Eroare(e.what() + Formateaza(kNuAmImportat, numar));
        }
        // Blank lines are dropped but still counted, so Numar matches the line in the file.
        if (linie.Tip == TLinieExport::TTip::Goala) {
            continue;
        }
        if (linie.Tip == TLinieExport::TTip::Antet) {
            antetGasit = true;
        } else if (!antetGasit) {
            // A data line needs a header above it, since the header alone says which paragraph its
            // figures belong to.
            throw Eroare(Formateaza("Linia de export \"%s\" se afla inaintea primului cod de "
                                    "paragraf si nu apartine niciunui paragraf",
                                    text) +
                         Formateaza(kNuAmImportat, numar));
        }
        rezultat.push_back({numar, text, std::move(linie)});
    }
    return rezultat;
}

// The lines of the report: a figure of any other economic code has no cell to go to.
std::set<std::string> CoduriRaport() {
    std::set<std::string> coduri;
    for (const auto& l : TListaLiniiTabelLunar()) {
        coduri.insert(l->id_construit);
    }
    return coduri;
}

// Walks the figures of the data lines as the import writes them, in the current unit: for each
// data line `suma` gets the reference of every stored cell it goes to (annual, then months 1 to
// 12) with its amount and answers whether it counted; `linie` then gets the line, its table set
// ("" under a chapter) and how many counted.
template <class S, class L>
void PentruFiecareSuma(const std::vector<TLinieNumerotata>& analizate,
                       const std::set<std::string>& coduri, S suma, L linie) {
    // Carried from a header to the data lines below it. The item "02/51.02.01" gives "02510201";
    // an item no longer than kLungimeCapitol is a chapter and gives an empty text, which keeps its
    // figures from being written.
    std::string tabel;
    for (const TLinieNumerotata& l : analizate) {
        if (l.Linie.Tip == TLinieExport::TTip::Antet) {
            tabel = l.Linie.Item.size() > kLungimeCapitol ? DoarLitereSiCifre(l.Linie.Item) : "";
            continue;
        }
        if (l.Linie.Tip != TLinieExport::TTip::Date) {
            continue;
        }
        const std::string cod = DoarLitereSiCifre(l.Linie.CodEconomic);
        int numarate = 0;
        if (!tabel.empty() && coduri.count(cod) != 0) {
            // With code 100101 and table set 02510201 the annual reference is
            // "{100101/AN@A/02510201@.}" and the one for March, taken from Lunar[2], is
            // "{100101/LUNA@L/02510201/03@.}".
            numarate += suma("{" + cod + "/AN@A/" + tabel + "@.}", l.Linie.Anual) ? 1 : 0;
            for (int m = 1; m <= 12; ++m) {
                numarate += suma("{" + cod + "/LUNA@L/" + tabel + "/" + DouaCifre(m) + "@.}",
                                 l.Linie.Lunar[static_cast<std::size_t>(m - 1)])
                                ? 1
                                : 0;
            }
        }
        linie(l, tabel, numarate);
    }
}

// Why no figure of a data line was written.
std::string MotivSarita(const TUnitate& unitate, const TLinieNumerotata& l,
                        const std::string& tabel, const std::set<std::string>& coduri) {
    // The causes are tested in the order in which the walk gives up: chapter, code outside the
    // report, then no table for the paragraph. What is left is reported as a computed total.
    if (tabel.empty()) {
        return "este sub un capitol: sumele capitolului se aduna din paragrafele lui";
    }
    if (coduri.count(DoarLitereSiCifre(l.Linie.CodEconomic)) == 0) {
        return "codul economic nu exista in situatia cheltuielilor de personal";
    }
    // The first pass of the import adds paragraphs that have a figure other than zero, so a
    // missing table means that the block held zeros.
    if (unitate.ListaTabele.TabCuId("A/" + tabel) == nullptr) {
        return "paragraful are numai sume zero si nu este in lista unitatii";
    }
    return "este o linie de total, calculata de program";
}

} // namespace

// Maps a Windows path of drive C into a base folder on this machine, creates the folder and
// returns the new path. "C:\temp\a.txt" loses its drive letter and "\temp\a.txt" gains a colon, so
// both become ":\temp\a.txt" and end as "temp/a.txt" below the base folder. The prefix tests use a
// lower-case copy, while the result keeps the case of the input.
fs::path RepozitioneazaDirector(const std::string& cale) {
    if (cale.empty()) {
        throw Eroare("Nu pot re-pozitiona directorul intrucat nu am primit un nume de director!");
    }
    std::string s = cale;
    if (LowerAscii(s.substr(0, 3)) == "c:\\") {
        s.erase(0, 1);
    }
    if (s[0] != ':') {
        s.insert(0, ":");
    }
    const std::string mic = LowerAscii(s);
    const auto separatori = std::count(s.begin(), s.end(), '\\');
    const auto necunoscut = [&s] {
        return Eroare("Nu cunosc radacina directorului \"" + s + "\" - nu pot re-pozitiona!");
    };
    // A ".." element would lead out of the folder the path is mapped into.
    for (const std::string& element : SplitSegmente(NormalizeazaSeparatori(s.substr(1)), '/')) {
        if (Trim(element) == "..") {
            throw necunoscut();
        }
    }

    fs::path baza;
    // The second condition takes a name directly in the root, such as ":\a.txt", which has a
    // single backslash. Other folders are refused unless they match the branch below.
    if (IncepeCu(mic, ":\\temp\\") || (IncepeCu(mic, ":\\") && separatori == 1)) {
        baza = fs::temp_directory_path() / "Kelvora SOFT";
    } else if (IncepeCu(mic, ":\\program files\\kelvora soft\\")) {
        baza = DosarDateAplicatie() / "Kelvora SOFT" / "ProgFiles";
    } else {
        throw necunoscut();
    }
    const std::string rezultat = NormalizeazaSeparatori(TextCale(baza) + "/" + s.substr(1));

    const std::size_t ultim = rezultat.rfind('/');
    // A dot in the last element tells a file from a folder: for "x/a.txt" the folder "x" is
    // created, for "x/a" the whole path is. A folder with a dot in its name is therefore taken for
    // a file.
    const bool fisier =
        ultim != std::string::npos && rezultat.find('.', ultim + 1) != std::string::npos;
    const fs::path dosar = fisier ? CaleDinText(rezultat.substr(0, ultim)) : CaleDinText(rezultat);
    std::error_code ec;
    fs::create_directories(dosar, ec);
    if (ec) {
        throw Eroare("Nu pot crea directorul \"" + TextCale(dosar) + "\": " + ec.message());
    }
    return CaleDinText(rezultat);
}

fs::path FisierExportPraxel() {
    return RepozitioneazaDirector(kFisierExportPraxel);
}

// Keeps digits and minus signs and splits at the first comma; points and other characters are
// passed over, which takes care of thousands separators. "1.234,5" gives "1234" and "50", joined
// as 123450 hundredths. Digits after a second comma are ignored, a third decimal is cut and not
// rounded, and an empty text reads as 0.
Currency ValoareDinTextExport(std::string_view text) {
    std::string intreg;
    std::string zecimale;
    int parte = 0;
    for (const char c : text) {
        if (c == ',') {
            ++parte;
        } else if (c == '-') {
            intreg += c;
        } else if (c >= '0' && c <= '9') {
            if (parte == 0) {
                intreg += c;
            } else if (parte == 1) {
                zecimale += c;
            }
        }
    }
    zecimale = (zecimale + "00").substr(0, 2);
    const std::string cifre = intreg + zecimale;

    std::int64_t sutimi = 0;
    const char* fin = cifre.data() + cifre.size();
    const auto [p, ec] = std::from_chars(cifre.data(), fin, sutimi);
    constexpr std::int64_t kFactor = kUnitateCurrency / 100;
    // A minus that follows digits, as in "5-", stops the parse early and leaves p short of fin.
    // The range is tested here because the multiplication below could overflow.
    if (ec != std::errc() || p != fin ||
        sutimi > std::numeric_limits<std::int64_t>::max() / kFactor ||
        sutimi < std::numeric_limits<std::int64_t>::min() / kFactor) {
        throw Eroare("'" + cifre + "' nu este o valoare intreaga valida");
    }
    return Currency::DinBrut(sutimi * kFactor);
}

bool TLinieExport::AreSume() const {
    if (Anual != Currency{}) {
        return true;
    }
    for (const Currency v : Lunar) {
        if (v != Currency{}) {
            return true;
        }
    }
    return false;
}

// Tells the kinds of line apart by their count of letters and digits. "51.02.01" has six and is a
// header; its third and fourth characters, "02", go in front and give the item "02/51.02.01". A
// longer line is data, cut at the first ": ", then at " :: ", then at each ", ". A blank line
// returns early with the default result.
TLinieExport AnalizeazaLiniaDeExport(const std::string& linie) {
    TLinieExport r;
    const std::string litereSiCifre = DoarLitereSiCifre(linie);
    // A line of punctuation alone is not blank: it goes on and fails the four-character test.
    if (litereSiCifre.empty() && Trim(linie).empty()) {
        return r;
    }
    if (litereSiCifre.size() <= kMaximAntet) {
        if (litereSiCifre.size() < 4) {
            throw Eroare(Formateaza("Linia de export \"%s\" nu este codul unui paragraf: are mai "
                                    "putin de 4 litere si cifre",
                                    linie));
        }
        r.Tip = TLinieExport::TTip::Antet;
        r.Item = litereSiCifre.substr(2, 2) + "/" + Trim(linie);
        return r;
    }

    r.Tip = TLinieExport::TTip::Date;
    const std::size_t dupaCod = linie.find(": ");
    if (dupaCod == std::string::npos) {
        throw Eroare(Formateaza(kLinieIncorecta, linie));
    }
    r.CodEconomic = linie.substr(0, dupaCod);
    const std::string_view rest = std::string_view(linie).substr(dupaCod + 2);
    const std::size_t dupaAnual = rest.find(" :: ");
    if (dupaAnual == std::string_view::npos) {
        throw Eroare(Formateaza(kLinieIncorecta, linie) +
                     ": lipseste separatorul \" :: \" dintre programul anual si platile lunare");
    }
    std::vector<std::string_view> luni;
    std::string_view lunar = rest.substr(dupaAnual + 4);
    // The space is part of the separator: "1,50, 2,00" splits into "1,50" and "2,00", where a bare
    // comma would also cut at the decimals.
    for (std::size_t p; (p = lunar.find(", ")) != std::string_view::npos;) {
        luni.push_back(lunar.substr(0, p));
        lunar.remove_prefix(p + 2);
    }
    luni.push_back(lunar);
    if (luni.size() != r.Lunar.size()) {
        throw Eroare(Formateaza(kLinieIncorecta, linie) +
                     Formateaza(": are %d sume lunare in loc de 12", luni.size()));
    }
    try {
        r.Anual = ValoareDinTextExport(rest.substr(0, dupaAnual));
        for (std::size_t m = 0; m < luni.size(); ++m) {
            r.Lunar[m] = ValoareDinTextExport(luni[m]);
        }
    } catch (const Eroare& e) {
        throw Eroare(
            Formateaza("Linia de export \"%s\" contine o suma gresita: %s", linie, e.what()));
    }
    return r;
}

std::vector<std::string> CitesteLiniileExportului(const fs::path& fisier) {
    std::string octeti;
    try {
        octeti = CitesteFisier(TextCale(fisier));
    } catch (const Eroare&) {
        throw Eroare("Nu pot citi fisierul \"" + TextCale(fisier) + "\"");
    }
    return LiniileExportului(octeti);
}

// The byte order mark picks the decoding and is cut off, so that it does not end up in the first
// line. Bytes without a mark are read as code page 1250.
std::vector<std::string> LiniileExportului(std::string_view v) {
    std::string text;
    if (IncepeCu(v, "\xEF\xBB\xBF")) {
        text = Utf16LaUtf8(Utf8LaUtf16(v.substr(3)));
    } else if (IncepeCu(v, "\xFF\xFE")) {
        text = DecodeazaUtf16(v.substr(2), false);
    } else if (IncepeCu(v, "\xFE\xFF")) {
        text = DecodeazaUtf16(v.substr(2), true);
    } else {
        text = Cp1250LaUtf8(v);
    }
    return ImparteInLinii(text);
}

// The order is fixed: cut all lines, add the paragraphs, run PrepTab, then write, because the
// references of an added paragraph need its tables. Returns the data lines that have a figure
// other than zero and a code outside the report. rezumat may be null.
std::vector<TLinieNeimportata> ImportaLiniiPraxel(TBancaDeDate& banca, TUnitate& unitate,
                                                  const std::vector<std::string>& linii,
                                                  TRezumatImport* rezumat) {
    TRezumatImport local;
    TRezumatImport& r = rezumat != nullptr ? *rezumat : local;
    // Cleared before the lines are cut, which may throw, so the caller does not see counts from an
    // earlier import.
    r = {};
    const std::vector<TLinieNumerotata> analizate = AnalizeazaExportul(linii);
    // Every figure of the import reaches the recovery journal's disk once, at the end.
    const TGrupJurnal grup(banca);

    const std::set<std::string> coduri = CoduriRaport();
    std::vector<TLinieNeimportata> neimportate;
    for (const TLinieNumerotata& l : analizate) {
        if (l.Linie.Tip == TLinieExport::TTip::Date && l.Linie.AreSume() &&
            coduri.count(DoarLitereSiCifre(l.Linie.CodEconomic)) == 0) {
            neimportate.push_back({l.Numar, l.Text});
        }
    }

    // First pass: every block with a figure that is not zero brings its item into the list. A
    // header that repeats the current item continues its block.
    std::string item;
    // Belongs to the current block and is judged when the block ends: at the next different
    // header, or after the loop for the last one. A block of zeros adds no paragraph.
    bool areSume = false;
    for (const TLinieNumerotata& l : analizate) {
        if (l.Linie.Tip == TLinieExport::TTip::Antet) {
            if (l.Linie.Item != item) {
                if (areSume && !item.empty() && AdaugaItem(unitate, item)) {
                    ++r.ParagrafeAdaugate;
                }
                item = l.Linie.Item;
                areSume = false;
            }
        } else if (l.Linie.AreSume()) {
            areSume = true;
        }
    }
    if (areSume && !item.empty() && AdaugaItem(unitate, item)) {
        ++r.ParagrafeAdaugate;
    }

    // The tables of the added paragraphs.
    banca.PrepTab();

    // Second pass: the figures, into the stored cells of the paragraphs. A chapter's cells are
    // the sums of its paragraphs (or, with one paragraph, that paragraph's own cells), so chapter
    // figures are never written.
    const TUnitateCurentaPastrata curenta(banca, unitate);
    // Zeros are written too, so a stored figure is replaced when the file holds 0 for it.
    PentruFiecareSuma(
        analizate, coduri,
        [&](const std::string& referinta, Currency valoare) {
            return Scrie(banca, referinta, valoare);
        },
        [&](const TLinieNumerotata& l, const std::string& tabel, int scrise) {
            r.SumeScrise += scrise;
            // One written figure out of the 13 is enough to keep a line off the skipped list.
            if (scrise == 0) {
                ++r.LiniiSarite;
                r.Sarite.push_back({l.Numar, l.Text, MotivSarita(unitate, l, tabel, coduri)});
            }
        });
    return neimportate;
}

// Goes through the same walk as the import without writing, and counts stored figures that are
// neither zero nor equal to the new value. A stored 100 against 120 or 0 counts; a stored 0 or 120
// against 120 does not. A malformed file throws here, before the import starts.
int SumeDeInlocuit(TBancaDeDate& banca, TUnitate& unitate, const std::vector<std::string>& linii) {
    const std::vector<TLinieNumerotata> analizate = AnalizeazaExportul(linii);
    const TUnitateCurentaPastrata curenta(banca, unitate);
    int inlocuite = 0;
    PentruFiecareSuma(
        analizate, CoduriRaport(),
        [&](const std::string& referinta, Currency valoare) {
            const PCelula celula = CompileazaFormula(banca, referinta, referinta, true);
            if (celula && !celula->IsReadOnly()) {
                const Currency acum = celula->GetValue();
                inlocuite += acum != Currency{} && acum != valoare ? 1 : 0;
            }
            return false;
        },
        [](const TLinieNumerotata&, const std::string&, int) {});
    return inlocuite;
}

// Needs banca.Servicii to be set. Declining either question returns before a figure is written,
// and an Eroare from reading or cutting the file passes on to the caller.
void ImportaDinPraxel(TBancaDeDate& banca, TUnitate& unitate, const fs::path& fisier) {
    const TServicii& servicii = *banca.Servicii;
    IDialog& dialog = servicii.Dialog();
    std::error_code ec;
    // With an error code exists does not throw, so a path that cannot be examined is handled like
    // a missing file.
    if (!fs::exists(fisier, ec)) {
        dialog.Arata("Va rugam exportati datele din Praxel!\n\nAm cautat fisierul exportat "
                     "aici:\n" +
                         TextCale(fisier) + "\n\nSalvati exportul din Praxel in folderul " +
                         TextCale(fisier.parent_path()) + ", cu numele " +
                         TextCale(fisier.filename()) + ", apoi incercati din nou.",
                     TTipMesaj::Avertisment);
        return;
    }
    if (dialog.Intreaba("Sigur doriti sa importati datele din Praxel?", TButoane::DaNu,
                        TTipMesaj::Intrebare) != TRaspuns::Da) {
        return;
    }
    TRezumatImport rezumat;
    std::vector<std::string> linii;
    std::vector<TLinieNeimportata> neimportate;
    int inlocuite = 0;
    {
        // The inner block ends the life of fereastra before the next question is asked; the import
        // below has its own block for the same purpose.
        IProgres& progres = servicii.Progres();
        const ProgresVizibil fereastra(progres, "Import din Praxel");
        progres.Mesaj("Citesc fisierul " + TextCale(fisier));
        linii = CitesteLiniileExportului(fisier);
        inlocuite = SumeDeInlocuit(banca, unitate, linii);
    }
    // Figures typed by hand are not lost without a word.
    if (inlocuite > 0 &&
        dialog.Intreaba(Formateaza("Importul va inlocui %d sume deja completate in unitatea %s."
                                   "\nDoriti sa continuati importul?",
                                   inlocuite, unitate.Denumire),
                        TButoane::DaNu, TTipMesaj::Avertisment) != TRaspuns::Da) {
        return;
    }
    {
        IProgres& progres = servicii.Progres();
        const ProgresVizibil fereastra(progres, "Import din Praxel");
        progres.Mesaj(Formateaza("Import %d linii in unitatea %s", static_cast<int>(linii.size()),
                                 unitate.Denumire));
        // Imports the lines already read for the count, so a change to the file while the question
        // is open has no effect.
        neimportate = ImportaLiniiPraxel(banca, unitate, linii, &rezumat);
    }
    std::string mesaj = TextRezumatImport(rezumat, fisier);
    if (rezumat.Sarite.empty()) {
        dialog.Arata(mesaj, TTipMesaj::Informatie);
        return;
    }
    mesaj += "\n\nSumele din liniile urmatoare nu au fost importate:";
    for (const TLinieSarita& l : rezumat.Sarite) {
        mesaj += Formateaza("\nlinia %d (%s): \"%s\"", l.Numar, l.Motiv, l.Text);
    }
    // Chapters and totals are skipped in every import; figures of a code outside the report are
    // lost, and warned about.
    dialog.Arata(mesaj, neimportate.empty() ? TTipMesaj::Informatie : TTipMesaj::Avertisment);
}

std::string TextRezumatImport(const TRezumatImport& rezumat, const fs::path& fisier) {
    return Formateaza("Importul din fisierul %s s-a incheiat: paragrafe adaugate: %d, sume "
                      "scrise: %d, linii sarite: %d.",
                      TextCale(fisier.filename()), rezumat.ParagrafeAdaugate, rezumat.SumeScrise,
                      rezumat.LiniiSarite);
}

void ImportaDinPraxel(TBancaDeDate& banca, TUnitate& unitate) {
    ImportaDinPraxel(banca, unitate, FisierExportPraxel());
}

void InregistreazaImport(TDocument& document) {
    // The command holds a reference to document, which must outlive it. Bank and default unit are
    // looked up when it runs, not when it is registered, and without a default unit it does
    // nothing.
    document.Lunar().Comenzi.Import = [&document](TConfiguratorLunar&) {
        TBancaDeDate& banca = document.Banca();
        if (banca.UnitateImplicita != nullptr) {
            ImportaDinPraxel(banca, *banca.UnitateImplicita);
        }
    };
}

} // namespace dds
