#pragma once
// Small grids for the printing tests: lines that carry their cell texts, columns of a chosen kind
// and width, and the PDF text of a report read back with pdftotext.

#include "ecran/Grila.h"
#include "printing/Raport.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace dds::tiparire::test {

struct LinieText : TKvoVirtualGridLine {
    explicit LinieText(std::vector<std::string> celule) : Celule(std::move(celule)) {}
    std::vector<std::string> Celule;
};

// A grid whose values are the lines' texts (amount columns read them as amounts in "1234.56").
class GrilaText : public TKvoVirtualGrid {
public:
    GrilaText();
    TKvoVirtualGridColumn& Coloana(std::string nume, int latime,
                                   TKvoTipDeDateColoana tip = TKvoTipDeDateColoana::atString);
    using TKvoVirtualGrid::Linie;
    LinieText& Linie(std::vector<std::string> celule);
    // n lines "Linia i" / amount i in the two columns of a text and an amount column.
    static std::unique_ptr<GrilaText> Simpla(int linii);
};

// The message of the Eroare that f throws; empty when it throws none.
std::string MesajEroare(const std::function<void()>& f);

// A word of the PDF text with its box in points.
struct CuvantPdf {
    int Pagina = 0; // from 1
    double XMin = 0, YMin = 0, XMax = 0, YMax = 0;
    std::string Text;
};
std::vector<CuvantPdf> CuvintePdf(const std::filesystem::path& pdf);
std::string TextPdf(const std::filesystem::path& pdf); // pdftotext -layout
std::string InfoPdf(const std::filesystem::path& pdf); // pdfinfo
int PaginiPdf(const std::filesystem::path& pdf);       // its "Pages:"

// A fresh file name in a temporary folder of the test run.
std::filesystem::path FisierTemporar(const std::string& nume);

// Layout units to PDF points along x or y, for a position inside the band.
double PunctX(const TRaport& r, double x);
double PunctY(const TRaport& r, double y);

// The labels of page `index` whose text is `text` (padding blanks ignored).
std::vector<const TEticheta*> Etichete(const TRaport& r, int index, const std::string& text);

} // namespace dds::tiparire::test
