#pragma once
// Printing a built report: which pages the print window's choices send to the printer, the checks
// of that window, and the printer behind an interface (QPrinter in the program, a recording
// printer in the tests).

#include "printing/Raport.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class QPainter;
class QPrinter;

namespace dds::tiparire {

enum class TPortiune { Tot, PaginaCurenta, Interval };
enum class TParitate { Toate, Impare, Pare };

// The choices of the print window. Page numbers from 1.
struct TOptiuniTiparire {
    TPortiune Portiune = TPortiune::Tot;
    int DeLa = 0; // "De la pagina", with the interval
    int La = 0;   // "la pagina"
    TParitate Paritate = TParitate::Toate;
    bool A3 = false; // "Tiparesc in format extins A3"
};

// The message of the first check the choices fail, in the window's order, or nothing:
// "Numarul pentru prima pagina nu poate fi mai mic de 1.",
// "Numarul ultimei pagini trebuie sa fie mai mare decat numarul primei pagini",
// "Nu ati selectat imprimanta pe care doriti sa listati".
std::optional<std::string> VerificaOptiuni(const TOptiuniTiparire& optiuni,
                                           bool imprimantaSelectata);

// The page numbers (from 1) sent to the printer, in order: the range chosen (the whole document,
// the current page or the interval, its end limited to the last page), then only the odd or only
// the even ones when asked. `nrPagini` counts every page of the report.
std::vector<int> PaginiDeTiparit(const TOptiuniTiparire& optiuni, int nrPagini, int paginaCurenta);

// The printer side of a print run.
class IImprimantaRaport {
public:
    virtual ~IImprimantaRaport() = default;
    // Starts the job on this paper and orientation.
    virtual void Incepe(THartie hartie, bool portret) = 0;
    // Draws page `index` (from 0) of the report on the current printer page.
    virtual void Deseneaza(const TRaport& raport, int index) = 0;
    // Starts a new printer page (between two printed pages).
    virtual void PaginaNoua() = 0;
    virtual void Termina() = 0;
};

// Prints the pages the choices select, each on its own printer page, on A3 when asked, otherwise
// A4, in the report's orientation. Nothing is sent when no page is selected. Returns the page
// numbers printed.
std::vector<int> Tipareste(const TRaport& raport, const TOptiuniTiparire& optiuni,
                           int paginaCurenta, IImprimantaRaport& imprimanta);

// A QPrinter (already set to the chosen printer) as the printer of a run: each page stretched to
// the printable area. Incepe fails with "Nu pot tipari la imprimanta " + its name when the
// printer refuses the job.
class TImprimantaQt : public IImprimantaRaport {
public:
    explicit TImprimantaQt(QPrinter& printer);
    ~TImprimantaQt() override;
    void Incepe(THartie hartie, bool portret) override;
    void Deseneaza(const TRaport& raport, int index) override;
    void PaginaNoua() override;
    void Termina() override;

private:
    QPrinter& FPrinter;
    std::unique_ptr<QPainter> FPainter;
};

} // namespace dds::tiparire
