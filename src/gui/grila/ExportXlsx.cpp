/*
 * Writes a grid into an .xlsx workbook with libxlsxwriter. ExportaXlsx first reads the whole grid
 * into plain cells, then has a TRegistruXlsx write titles and cells to a temporary file, and
 * renames that file over the target once the workbook is closed. The cell's kind travels with its
 * value, because it chooses the number format. Failures are raised as exceptions, and those raised
 * while writing remove the temporary file on their way out.
 */
#include "gui/grila/ExportXlsx.h"

#include "baza/Eroare.h"
#include "baza/Text.h"
#include "platform/Versiune.h"

#include <xlsxwriter.h>

#include <string_view>
#include <system_error>
#include <variant>
#include <vector>

namespace dds {

namespace {

using TD = TKvoTipDeDateColoana;

// One written cell: nothing, a text, or a number with the format of its kind (a date too).
struct TCelulaXlsx {
    // The empty alternative is the default and makes Scrie leave the cell untouched.
    std::variant<std::monostate, std::string, double, lxw_datetime> Valoare;
    TD Tip = TD::atAuto;
};

TCelulaXlsx CelulaDin(const TKvoValoareDate& v) {
    TCelulaXlsx c;
    c.Tip = v.Tip();
    switch (v.Tip()) {
    case TD::atCurrency:
    case TD::atCurrency4Zecimale:
        // The raw amount is a whole number of fractions: a raw value equal to kUnitateCurrency
        // comes out as 1.0.
        c.Valoare = static_cast<double>(v.AsCurrency().Brut()) / kUnitateCurrency;
        break;
    case TD::atIntegerDouaZecimale:
        // Stored in hundredths: 1234 becomes 12.34, which the format "0.00" shows with both
        // decimals.
        c.Valoare = static_cast<double>(v.AsInteger()) / 100;
        break;
    case TD::atInteger:
    case TD::atIntegerBani:
        c.Valoare = static_cast<double>(v.AsInteger());
        break;
    case TD::atString:
        c.Valoare = v.AsString();
        break;
    case TD::atDataScurtFaraAn:
    case TD::atDataScurtCuAn:
    case TD::atDataLung: {
        const auto d = v.AsData();
        // The time fields stay zero, since the cell holds a day only.
        c.Valoare = lxw_datetime{static_cast<int>(d.year()),
                                 static_cast<std::uint8_t>(static_cast<unsigned>(d.month())),
                                 static_cast<std::uint8_t>(static_cast<unsigned>(d.day())),
                                 0,
                                 0,
                                 0.0};
        break;
    }
    default:
        // A kind not listed above leaves the cell empty.
        break;
    }
    return c;
}

// Reads every cell before the workbook exists, so an owner's error leaves nothing behind.
std::vector<std::vector<TCelulaXlsx>> CitesteCelule(const TKvoVirtualGrid& g) {
    std::vector<std::vector<TCelulaXlsx>> randuri(static_cast<std::size_t>(g.NrLinii()));
    for (int l = 0; l < g.NrLinii(); ++l) {
        auto& rand = randuri[static_cast<std::size_t>(l)];
        for (int c = 0; c < g.NrColoane(); ++c) {
            const TKvoVirtualGridColumn& col = g.Coloana(c);
            // A column with its own text function is exported as that text, whatever its kind, so
            // the sheet shows what the function answers and not the bare value.
            if (col.OnGetText) {
                TCelulaXlsx celula;
                celula.Valoare = g.GetText(l, c);
                celula.Tip = TD::atString;
                rand.push_back(std::move(celula));
            } else {
                rand.push_back(CelulaDin(g.GetValoare(l, c)));
            }
        }
    }
    return randuri;
}

// These are format codes of the spreadsheet, where the comma and the point stand for the
// separators of the user's own settings. "#,##0.00" shows 1234.5 as 1,234.50. Kinds not listed get
// "0".
const char* FormatNumeric(TD tip) {
    switch (tip) {
    case TD::atCurrency:
        return "#,##0.00";
    case TD::atCurrency4Zecimale:
        return "#,##0.0000";
    case TD::atIntegerDouaZecimale:
        return "0.00";
    case TD::atIntegerBani:
        return "#,##0";
    case TD::atDataScurtFaraAn:
        return "dd/mm";
    case TD::atDataScurtCuAn:
        return "dd/mm/yy";
    case TD::atDataLung:
        return "d mmmm yyyy";
    default:
        return "0";
    }
}

// "Anexa 2; unitatea 0000 Primaria Test; 02/51.02.01; luna Martie 2017": the parts that are there.
std::string SubiectRegistru(const TIdentitateTabel& id) {
    std::string subiect;
    // The separator goes in only when something stands before it, so an identity without an annex
    // starts directly with "unitatea ".
    auto adauga = [&](const std::string& prefix, const std::string& parte) {
        if (!parte.empty()) {
            subiect += (subiect.empty() ? "" : "; ") + prefix + parte;
        }
    };
    adauga("", id.Anexa);
    adauga("unitatea ", id.Unitate);
    adauga("", id.Item);
    adauga("luna ", id.Perioada);
    return subiect;
}

// Owns the workbook while it is being written. The titles and cells come first, then Inchide,
// which writes the file and must be the last call: after it the library has freed the workbook and
// the sheet.
class TRegistruXlsx {
public:
    TRegistruXlsx(const std::filesystem::path& fisier, const std::string& nume,
                  const TIdentitateTabel& identitate)
        : Nume(nume) {
        lxw_workbook_options optiuni{};
        Registru = workbook_new_opt(fisier.string().c_str(), &optiuni);
        if (Registru == nullptr) {
            throw Eroare(Formateaza("Nu pot crea fisierul Excel %s", Nume));
        }
        // Which annex, unit, item and period the workbook holds, where a spreadsheet program and
        // a file manager show it; the program is its author.
        Titlu = TitluDocument(identitate);
        Subiect = SubiectRegistru(identitate);
        Autor = "dds " + VersiuneProgram();
        lxw_doc_properties proprietati{};
        proprietati.title = Titlu.data();
        proprietati.subject = Subiect.data();
        proprietati.author = Autor.data();
        Verifica(workbook_set_properties(Registru, &proprietati));
        const std::string foaie = NumeFoaieXlsx(identitate);
        // A null name lets the library give the sheet its default one.
        Foaie = workbook_add_worksheet(Registru, foaie.empty() ? nullptr : foaie.c_str());
        if (Foaie == nullptr) {
            throw Eroare(Formateaza("Nu pot crea foaia fisierului Excel %s", Nume));
        }
        FormatTitlu = workbook_add_format(Registru);
        format_set_bold(FormatTitlu);
        format_set_text_wrap(FormatTitlu);
        // Scrie uses the kind's number as the index into Formate, so one format is made for each
        // value from 0 up to atIntegerBani. A kind numbered above it would need this bound raised.
        for (int t = 0; t <= static_cast<int>(TD::atIntegerBani); ++t) {
            lxw_format* f = workbook_add_format(Registru);
            format_set_num_format(f, FormatNumeric(static_cast<TD>(t)));
            Formate.push_back(f);
        }
    }
    ~TRegistruXlsx() {
        // Still set only if Inchide was not reached; freeing then drops the workbook without
        // writing it.
        if (Registru != nullptr) {
            lxw_workbook_free(Registru);
        }
    }
    TRegistruXlsx(const TRegistruXlsx&) = delete;
    TRegistruXlsx& operator=(const TRegistruXlsx&) = delete;

    void Verifica(lxw_error e) const {
        if (e != LXW_NO_ERROR) {
            // Nume is the file the user chose, not the temporary one that is being written.
            throw Eroare(Formateaza("Nu pot scrie fisierul Excel %s: %s", Nume, lxw_strerror(e)));
        }
    }

    void ScrieTitlu(int col, const std::string& text, int latime) {
        const auto c = static_cast<lxw_col_t>(col);
        Verifica(
            worksheet_set_column_pixels(Foaie, c, c, static_cast<std::uint32_t>(latime), nullptr));
        Verifica(worksheet_write_string(Foaie, 0, c, text.c_str(), FormatTitlu));
    }

    void Scrie(int rand, int col, const TCelulaXlsx& celula) {
        const auto r = static_cast<lxw_row_t>(rand);
        const auto c = static_cast<lxw_col_t>(col);
        // A kind for which TipAutomat holds is not looked up in Formate and is written without a
        // format.
        lxw_format* format =
            TipAutomat(celula.Tip) ? nullptr : Formate[static_cast<std::size_t>(celula.Tip)];
        if (const auto* text = std::get_if<std::string>(&celula.Valoare)) {
            if (!text->empty()) {
                // Written as a string even if it looks like a number, so a code such as "0012"
                // keeps its zeros.
                Verifica(worksheet_write_string(Foaie, r, c, text->c_str(), nullptr));
            }
        } else if (const auto* numar = std::get_if<double>(&celula.Valoare)) {
            Verifica(worksheet_write_number(Foaie, r, c, *numar, format));
        } else if (const auto* data = std::get_if<lxw_datetime>(&celula.Valoare)) {
            // The library takes a pointer to a non-const date, hence the copy.
            lxw_datetime d = *data;
            Verifica(worksheet_write_datetime(Foaie, r, c, &d, format));
        }
    }

    void Inchide() {
        // Row 1 with the titles stays in view while the sheet scrolls.
        worksheet_freeze_panes(Foaie, 1, 0);
        lxw_workbook* registru = Registru;
        Registru = nullptr; // closing frees the workbook, whatever the result
        Verifica(workbook_close(registru));
    }

private:
    std::string Nume;
    lxw_workbook* Registru = nullptr;
    lxw_worksheet* Foaie = nullptr;
    lxw_format* FormatTitlu = nullptr;
    std::vector<lxw_format*> Formate;
    // The texts of the document properties, alive until the workbook is written.
    std::string Titlu;
    std::string Subiect;
    std::string Autor;
};

} // namespace

std::string NumeFoaieXlsx(const TIdentitateTabel& identitate) {
    std::string nume = identitate.Anexa;
    if (!identitate.Item.empty()) {
        nume += (nume.empty() ? "" : " ") + identitate.Item;
    }
    for (char& c : nume) {
        if (std::string_view("[]:*?/\\").find(c) != std::string_view::npos) {
            c = '-';
        }
    }
    // At most 31 characters, cut between characters of UTF-8 (never inside one).
    std::size_t caractere = 0;
    std::size_t i = 0;
    for (; i < nume.size(); ++i) {
        const auto octet = static_cast<unsigned char>(nume[i]);
        // In UTF-8 a byte of the form 10xxxxxx continues a character, so only the other bytes are
        // counted. For 40 plain letters the loop stops at i = 31 and 31 letters remain; a letter
        // of two bytes counts once.
        if ((octet & 0xC0) != 0x80 && ++caractere > 31) {
            break;
        }
    }
    nume.resize(i);
    // A name may neither begin nor end with an apostrophe.
    while (!nume.empty() && nume.back() == '\'') {
        nume.pop_back();
    }
    while (!nume.empty() && nume.front() == '\'') {
        nume.erase(0, 1);
    }
    return nume;
}

void ExportaXlsx(const TKvoVirtualGrid& grila, const std::filesystem::path& fisier) {
    namespace fs = std::filesystem;
    const auto randuri = CitesteCelule(grila);
    const std::string nume = fisier.string();
    fs::path temporar = fisier;
    // "raport.xlsx" is written as "raport.xlsx.tmp" in the same folder, so the final rename stays
    // within one directory.
    temporar += ".tmp";
    std::error_code ec;
    try {
        TRegistruXlsx registru(temporar, nume, grila.Identitate);
        for (int c = 0; c < grila.NrColoane(); ++c) {
            const TKvoVirtualGridColumn& col = grila.Coloana(c);
            // ScrieTitlu converts the width to unsigned, where a negative one would become huge.
            registru.ScrieTitlu(c, col.NumeColoana, std::max(col.Width, 0));
        }
        for (std::size_t l = 0; l < randuri.size(); ++l) {
            for (std::size_t c = 0; c < randuri[l].size(); ++c) {
                registru.Scrie(static_cast<int>(l) + 1, static_cast<int>(c), randuri[l][c]);
            }
        }
        // The library assembles the file only when closing, so a full disk may show up here; that
        // is why the call stands inside the try.
        registru.Inchide();
    } catch (...) {
        // The workbook object is already destroyed when the handler runs. The form with an error
        // code does not throw, so a failed removal cannot replace the error being passed on.
        fs::remove(temporar, ec);
        throw;
    }
    fs::rename(temporar, fisier, ec);
    if (ec) {
        fs::remove(temporar, ec);
        throw Eroare(Formateaza("Nu pot scrie fisierul Excel %s: %s", nume, ec.message()));
    }
}

std::filesystem::path CuExtensieXlsx(const std::filesystem::path& fisier) {
    std::filesystem::path r = fisier;
    if (!EgaleFaraCaz(r.extension().string(), ".xlsx")) {
        // Appended rather than replaced: for "anexa2-51.02.01" the library sees ".01" as the
        // extension, and replacing it would lose part of the name.
        r += ".xlsx";
    }
    return r;
}

} // namespace dds
