/*
 * Turns the print choices into a list of page numbers and sends those pages through a printer
 * interface. Tipareste drives the run: start the job, draw each page with a page break in between,
 * finish. TImprimantaQt carries this out on a QPrinter, holding a QPainter in FPainter from
 * Porneste until Termina; drawing needs that painter to be active.
 */
#include "printing/Imprimare.h"

#include "baza/Eroare.h"
#include "printing/Desenare.h"
#include "qtplatform/TextQt.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>

#include <algorithm>

namespace dds::tiparire {

std::optional<std::string> VerificaOptiuni(const TOptiuniTiparire& o, bool imprimantaSelectata) {
    if (o.Portiune == TPortiune::Interval) {
        if (o.DeLa < 1) {
            return "Numarul pentru prima pagina nu poate fi mai mic de 1.";
        }
        // Equal ends pass, so 3 to 3 selects one page. An end beyond the document is not refused
        // here, since PaginiDeTiparit limits it.
        if (o.La < o.DeLa) {
            return "Numarul ultimei pagini trebuie sa fie mai mare decat numarul primei pagini";
        }
    }
    if (!imprimantaSelectata) {
        return "Nu ati selectat imprimanta pe care doriti sa listati";
    }
    return std::nullopt;
}

std::vector<int> PaginiDeTiparit(const TOptiuniTiparire& o, int nrPagini, int paginaCurenta) {
    int prima = 1;
    int ultima = nrPagini;
    if (o.Portiune == TPortiune::PaginaCurenta) {
        prima = ultima = paginaCurenta;
    } else if (o.Portiune == TPortiune::Interval) {
        prima = o.DeLa;
        ultima = o.La;
    }
    // With 6 pages, the interval 4 to 9 and Impare, the range becomes 4 to 6 and the result is
    // {5}. An interval starting after the last page gives an empty list.
    prima = std::max(prima, 1);
    ultima = std::min(ultima, nrPagini);
    std::vector<int> pagini;
    for (int n = prima; n <= ultima; ++n) {
        if ((o.Paritate == TParitate::Impare && n % 2 == 0) ||
            (o.Paritate == TParitate::Pare && n % 2 != 0)) {
            continue;
        }
        pagini.push_back(n);
    }
    return pagini;
}

std::vector<int> Tipareste(const TRaport& raport, const TOptiuniTiparire& optiuni,
                           int paginaCurenta, IImprimantaRaport& imprimanta) {
    const std::vector<int> pagini = PaginiDeTiparit(optiuni, raport.NrPagini(), paginaCurenta);
    if (pagini.empty()) {
        return pagini;
    }
    imprimanta.IncepeRaport(raport, optiuni.A3 ? THartie::A3 : THartie::A4);
    for (std::size_t i = 0; i < pagini.size(); ++i) {
        // Starting the job already provides the first printer page; a break before it would put
        // out a blank sheet.
        if (i > 0) {
            imprimanta.PaginaNoua();
        }
        imprimanta.Deseneaza(raport, pagini[i] - 1);
    }
    imprimanta.Termina();
    return pagini;
}

TImprimantaQt::TImprimantaQt(QPrinter& printer) : FPrinter(printer) {}

TImprimantaQt::~TImprimantaQt() = default;

void TImprimantaQt::Incepe(THartie hartie, bool portret) {
    FPrinter.setPageSize(QPageSize(hartie == THartie::A3 ? QPageSize::A3 : QPageSize::A4));
    FPrinter.setPageOrientation(portret ? QPageLayout::Portrait : QPageLayout::Landscape);
    Porneste();
}

void TImprimantaQt::IncepeRaport(const TRaport& raport, THartie hartie) {
    const QPageLayout asezare = AsezarePagina(raport);
    if (asezare.pageSize().id() != QPageSize::Custom) {
        Incepe(hartie, raport.Portret);
        return;
    }
    // The custom size already has the report's width and length in place, so Portrait keeps them
    // unswapped. `hartie` plays no part in this case.
    FPrinter.setPageSize(asezare.pageSize());
    FPrinter.setPageOrientation(QPageLayout::Portrait);
    Porneste();
}

void TImprimantaQt::Porneste() {
    FPrinter.setDocName(QStringLiteral("Raport"));
    FPainter = std::make_unique<QPainter>();
    if (!FPainter->begin(&FPrinter)) {
        // Dropping the painter that failed to start leaves Deseneaza and Termina with nothing to
        // act on.
        FPainter.reset();
        throw Eroare("Nu pot tipari la imprimanta " + S(FPrinter.printerName()));
    }
}

void TImprimantaQt::Deseneaza(const TRaport& raport, int index) {
    if (FPainter && FPainter->isActive()) {
        // The painter's origin is the printable area's corner: the page is stretched over it.
        const QRectF tiparibil(QPointF(0, 0), FPrinter.pageRect(QPrinter::DevicePixel).size());
        DeseneazaPagina(raport, index, *FPainter, tiparibil);
    }
}

void TImprimantaQt::PaginaNoua() {
    FPrinter.newPage();
}

void TImprimantaQt::Termina() {
    if (FPainter) {
        FPainter->end();
        FPainter.reset();
    }
}

} // namespace dds::tiparire
