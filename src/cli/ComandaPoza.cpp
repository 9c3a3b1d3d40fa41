// dds-cli picture: makes a picture document from page images and a TSV of boxes, and lists what a
// picture document holds. The box lines that `dump` prints are in the form `build` reads.

#include "Arhiva.h"
#include "Comenzi.h"

#include "baza/Eroare.h"
#include "baza/Text.h"
#include "engine/CopiereFisier.h"
#include "poza/DocumentPoza.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>

#include <charconv>
#include <filesystem>
#include <iostream>
#include <optional>

namespace dds::cli {

namespace {

// Builds a picture document from page images and a table of boxes, or lists what an existing one
// holds. Build loads the pages first, because each box is checked against the size of the page it
// names, and saves only after every line has passed, so a refused line stops it before the output
// is written. These column names serve both directions: they are the header required on reading
// and the one printed by Dump. Their order must match the field indexes in CitesteCasete and the
// list of fields in Dump.
const std::vector<std::string> kColoaneCasete = {"page", "x",    "y",      "w",    "h",
                                                 "code", "name", "sample", "style"};

// The whole text must be one number: "12" and "-3" are accepted, while "", "12px", "+5", " 7" and
// a value beyond 32 bits give nullopt. Callers therefore trim first and check the sign themselves.
std::optional<std::int32_t> Intreg(std::string_view text) {
    std::int32_t v = 0;
    const auto [capat, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (text.empty() || ec != std::errc() || capat != text.data() + text.size()) {
        return std::nullopt;
    }
    return v;
}

// Each field passes through CampTsv, so a tab inside a name cannot add a column to the row.
std::string LinieTsv(const std::vector<std::string>& campuri) {
    std::string r;
    for (std::size_t i = 0; i < campuri.size(); ++i) {
        r += (i ? "\t" : "") + CampTsv(campuri[i]);
    }
    return r;
}

// A page from an image file: its bytes as they are, its extension and its size in pixels.
std::unique_ptr<TContaDocPage> PaginaDin(const std::string& imagine, std::int32_t dpi) {
    auto p = std::make_unique<TContaDocPage>();
    p->ImageData = CitesteFisier(imagine);
    std::string ext = std::filesystem::path(imagine).extension().string();
    // extension() includes the dot, so ".png" becomes "png". An empty extension is kept apart
    // because substr(1) on an empty string throws.
    p->ImageEXT = ext.empty() ? ext : ext.substr(1);
    // fromRawData does not copy: octeti points into p->ImageData, which must stay alive and
    // unchanged while the buffer and the reader use it.
    QByteArray octeti =
        QByteArray::fromRawData(p->ImageData.data(), static_cast<qsizetype>(p->ImageData.size()));
    QBuffer buffer(&octeti);
    buffer.open(QIODevice::ReadOnly);
    QImageReader cititor(&buffer);
    // Asks for the size without decoding the pixels; an image the reader does not recognise gives
    // an invalid size, refused below.
    const QSize marime = cititor.size();
    if (!marime.isValid() || marime.isEmpty()) {
        throw Eroare("Nu pot citi imaginea " + imagine);
    }
    p->SizeW = marime.width();
    p->SizeH = marime.height();
    p->DPI = dpi;
    return p;
}

// The boxes of a TSV file whose first line names the columns.
void CitesteCasete(const std::string& fisier, TContaDocFile& doc) {
    const std::vector<std::string> linii = ImparteInLinii(CitesteFisier(fisier));
    std::vector<std::string> antet;
    if (!linii.empty()) {
        for (const auto& c : SplitSegmente(linii[0], '\t')) {
            antet.push_back(Trim(c));
        }
    }
    // Names and order must both match, apart from blanks around a name. An empty file leaves antet
    // empty and is refused here too.
    if (antet != kColoaneCasete) {
        throw Eroare("Prima linie din " + fisier + " trebuie sa fie: " + LinieTsv(kColoaneCasete));
    }
    const auto pagini = static_cast<std::int32_t>(doc.ListaPagini.Elemente.size());
    for (std::size_t n = 1; n < linii.size(); ++n) {
        if (Trim(linii[n]).empty()) {
            continue;
        }
        const std::vector<std::string> c = SplitSegmente(linii[n], '\t');
        std::optional<std::int32_t> numere[6];
        bool bun = c.size() == kColoaneCasete.size();
        for (std::size_t i = 0; bun && i < 6; ++i) {
            // Slots 0 to 4 take page, x, y, w and h from the columns of the same index; slot 5
            // takes style from column 8, past the three text columns. The loop does not start when
            // the field count is wrong, which keeps these indexes in range.
            numere[i] = Intreg(Trim(c[i == 5 ? 8 : i]));
            bun = numere[i].has_value();
        }
        if (!bun) {
            throw Eroare(Formateaza("Linia %d din %s nu are forma: %s", n + 1, fisier,
                                    LinieTsv(kColoaneCasete)));
        }
        // Pages are numbered from 0: with two pages, 0 and 1 are accepted and 2 is refused.
        if (*numere[0] < 0 || *numere[0] >= pagini) {
            throw Eroare(
                Formateaza("Linia %d din %s: pagina %d nu exista", n + 1, fisier, *numere[0]));
        }
        // A box lies on its page: inside the image, with no negative size.
        const TContaDocPage& pagina =
            *doc.ListaPagini.Elemente[static_cast<std::size_t>(*numere[0])];
        // Widened to 64 bits so that x + w and y + h cannot overflow. On a page 800 pixels wide, x
        // = 700 with w = 100 just fits and w = 101 is refused.
        const std::int64_t x = *numere[1], y = *numere[2], w = *numere[3], h = *numere[4];
        if (x < 0 || y < 0 || w < 0 || h < 0 || x + w > pagina.SizeW || y + h > pagina.SizeH) {
            throw Eroare(Formateaza("Linia %d din %s: caseta iese din pagina %d (%d x %d pixeli)",
                                    n + 1, fisier, *numere[0], pagina.SizeW, pagina.SizeH));
        }
        auto b = std::make_unique<TOverlayDocConta>();
        b->Pagina = *numere[0];
        b->X = *numere[1];
        b->Y = *numere[2];
        b->W = *numere[3];
        b->H = *numere[4];
        // The three texts are stored as they stand in the file, untrimmed, unlike the numbers.
        b->Cod = c[5];
        b->Name = c[6];
        b->SampleText = c[7];
        b->Stil = *numere[5];
        doc.ListaOverlay.Elemente.push_back(std::move(b));
    }
}

int Build(Argumente args) {
    std::vector<std::string> imagini;
    // Each call takes one --page out of args, so the loop runs until none is left. The order in
    // which the images are collected gives the page numbers the boxes refer to.
    for (std::string p = ScoateOptiune(args, "--page"); !p.empty();
         p = ScoateOptiune(args, "--page")) {
        imagini.push_back(p);
    }
    const std::string casete = ScoateOptiune(args, "--boxes");
    const std::string iesire = ScoateOptiune(args, "--out");
    const std::string textDpi = ScoateOptiune(args, "--dpi");
    VerificaPozitionale(args, 0, 0);
    // An absent --dpi means 150. A text that is not a number gives nullopt, which ends in the
    // usage error below together with zero and negative values.
    const std::optional<std::int32_t> dpi = textDpi.empty() ? 150 : Intreg(textDpi);
    if (imagini.empty() || casete.empty() || iesire.empty() || !dpi || *dpi <= 0) {
        throw EroareUtilizare("picture build cere --page IMAGINE, --boxes CASETE.tsv, --out "
                              "FISIER si un --dpi pozitiv");
    }
    // The output is compared with every page image, and then with the box file, before any of them
    // is read.
    for (const auto& intrare : imagini) {
        NuPesteIntrare(iesire, intrare);
    }
    NuPesteIntrare(iesire, casete);
    TContaDocFile doc;
    for (const auto& imagine : imagini) {
        doc.ListaPagini.Elemente.push_back(PaginaDin(imagine, *dpi));
    }
    CitesteCasete(casete, doc);
    doc.SaveToFile(iesire);
    return 0;
}

// The version, the page count and one line per page (index, extension, width, height, DPI, bytes
// of image data) come before the box table. Build wants the column header on the first line, so
// these must be cut off before the rest can be given to --boxes.
int Dump(Argumente args) {
    VerificaPozitionale(args, 1, 1);
    TContaDocFile doc;
    doc.LoadFromFile(args[0]);
    std::cout << "version " << doc.VersiuneCitita() << "\n";
    std::cout << "pages " << doc.ListaPagini.Elemente.size() << "\n";
    for (std::size_t i = 0; i < doc.ListaPagini.Elemente.size(); ++i) {
        const TContaDocPage& p = *doc.ListaPagini.Elemente[i];
        std::cout << "page " << i << " " << CampTsv(p.ImageEXT) << " " << p.SizeW << " " << p.SizeH
                  << " " << p.DPI << " " << p.ImageData.size() << "\n";
    }
    std::cout << LinieTsv(kColoaneCasete) << "\n";
    for (const auto& b : doc.ListaOverlay.Elemente) {
        std::cout << LinieTsv({std::to_string(b->Pagina), std::to_string(b->X),
                               std::to_string(b->Y), std::to_string(b->W), std::to_string(b->H),
                               b->Cod, b->Name, b->SampleText, std::to_string(b->Stil)})
                  << "\n";
    }
    return 0;
}

} // namespace

// Takes the subcommand off the front, so that Build and Dump see only their own arguments. The
// run's document is not needed, as each works on a TContaDocFile of its own.
int ComandaPicture(TDocument& /*doc*/, Argumente args) {
    if (args.empty()) {
        throw EroareUtilizare("lipseste subcomanda (build, dump)");
    }
    const std::string sub = args[0];
    args.erase(args.begin());
    if (sub == "build") {
        return Build(std::move(args));
    }
    if (sub == "dump") {
        return Dump(std::move(args));
    }
    throw EroareUtilizare("subcomanda necunoscuta: " + sub);
}

} // namespace dds::cli
