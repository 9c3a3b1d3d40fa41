/*
 * Shows a built report page by page and hands the same report to the printer or to a PDF file.
 * Page moves go through ArataPagina, which clamps the number and lets Potriveste work out the
 * zoom; FVedere then takes page and zoom together and repaints. FPotrivire remembers the fit in
 * force, so a page turn or a resized viewport applies it again, until a manual zoom step sets it
 * to Libera. The report is held by reference and drawn afresh at each paint, so it must stay alive
 * and in place while the window exists.
 */
#include "gui/tiparire/VizualizareRaport.h"

#include "gui/tiparire/Imprimante.h"
#include "gui/tiparire/ImprimareRaport.h"
#include "gui/tiparire/Marcat.h"
#include "gui/tiparire/TiparireGrile.h"
#include "platform/Servicii.h"
#include "printing/Desenare.h"
#include "printing/Imprimare.h"
#include "qtplatform/ConfirmaInlocuirea.h"
#include "qtplatform/CursorAsteptare.h"

#include <QAction>
#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace dds {

namespace {

// Steps are added, not multiplied: 1.0 goes to 1.25, then to 1.5.
constexpr double kPasZoom = 0.25;
// Both limits bind the fitted zoom as well as the manual steps.
constexpr double kZoomMinim = 0.25;
constexpr double kZoomMaxim = 8.0;
// Taken off the viewport once per direction, so a page fitted to the width has about 12 pixels on
// its left and 12 on its right.
constexpr int kMargine = 24; // pixels around the page in the scroll area

// The paper of the report in layout units.
QSizeF MarimeHartie(const tiparire::TRaport& raport) {
    return QSizeF(raport.LatimeHartie, raport.InaltimeHartie);
}

} // namespace

// One page of the report drawn on white paper at the zoom of the preview.
class TVederePagina : public QWidget {
public:
    TVederePagina(const tiparire::TRaport& raport, QWidget* parinte)
        : QWidget(parinte), FRaport(raport) {}

    // The widget's size is the paper times the zoom, rounded up so that no fraction of the page is
    // cut: 800.5 units at 1.25 give 1000.6, so 1001 pixels. The fixed size is also what makes the
    // scroll area offer its scroll bars.
    void Arata(int pagina, double zoom) {
        FPagina = pagina;
        FZoom = zoom;
        const QSizeF m = MarimeHartie(FRaport) * zoom;
        setFixedSize(static_cast<int>(std::ceil(m.width())),
                     static_cast<int>(std::ceil(m.height())));
        // Turning the page at the same zoom leaves the size as it was, and then no repaint would
        // come from setFixedSize.
        update();
    }
    double Zoom() const { return FZoom; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        // A report without pages still has FPagina 0; it shows as blank white paper.
        if (FPagina < FRaport.NrPagini()) {
            tiparire::DeseneazaPagina(FRaport, FPagina, p, QRectF(rect()));
        }
    }

private:
    const tiparire::TRaport& FRaport;
    int FPagina = 0;
    double FZoom = 1.0;
};

TVizualizareRaport::TVizualizareRaport(const tiparire::TRaport& raport, TTiparireGrile& tiparire,
                                       QWidget* parinte)
    : QDialog(parinte), FRaport(raport), FTiparire(tiparire) {
    setWindowTitle("Vizualizare raport");
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    setWindowState(windowState() | Qt::WindowMaximized);

    auto* bara = new QToolBar(this);
    bara->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // Commands made here run inside RuleazaComanda with the services' dialog. The function is
    // captured by copy, because `functie` is gone by the time the action is triggered.
    auto comanda = [this, bara](const QString& text, auto functie) {
        QAction* a = bara->addAction(text);
        connect(a, &QAction::triggered, this,
                [this, functie] { RuleazaComanda(FTiparire.Servicii().Dialog(), functie); });
        return a;
    };
    FTipareste = comanda(Marcat("Tip@are@ste"), [this] { Tipareste(); });
    bara->addSeparator();
    // The page moves pass unchecked numbers, even -1 or one past the end, and count on ArataPagina
    // to bring them back into range. FPagina is read at the click, not when the command is made.
    FPrima = comanda(Marcat("Prima pagin@a"), [this] { ArataPagina(0); });
    FAnterioara = comanda(Marcat("Pagina anterioar@a"), [this] { ArataPagina(FPagina - 1); });
    FUrmatoare = comanda(Marcat("Pagina urm@atoare"), [this] { ArataPagina(FPagina + 1); });
    FUltima = comanda(Marcat("Ultima pagin@a"), [this] { ArataPagina(FRaport.NrPagini() - 1); });
    FIndicator = new QLabel(this);
    FIndicator->setContentsMargins(8, 0, 8, 0);
    bara->addWidget(FIndicator);
    bara->addSeparator();
    FPotrivirePagina =
        comanda(Marcat("Potrivire @in pagin@a"), [this] { Potriveste(TPotrivire::Pagina); });
    FPotrivireLatime = comanda(Marcat("Potrivire la l@a@timea paginii"),
                               [this] { Potriveste(TPotrivire::Latime); });
    FMareste = comanda(Marcat("M@are@ste"), [this] { SchimbaZoom(kPasZoom); });
    FMicsoreaza = comanda(Marcat("Mic@soreaz@a"), [this] { SchimbaZoom(-kPasZoom); });
    bara->addSeparator();
    FSalveazaPdf = comanda("Salveaza ca PDF", [this] { SalveazaPdf(); });
    bara->addSeparator();
    FExit = bara->addAction("Exit");
    connect(FExit, &QAction::triggered, this, &QDialog::accept);

    FVedere = new TVederePagina(FRaport, this);
    FDerulare = new QScrollArea(this);
    FDerulare->setBackgroundRole(QPalette::Dark);
    FDerulare->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // Always there, so that fitting the page width does not change the width it fits.
    FDerulare->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    FDerulare->setWidget(FVedere);
    // The viewport is watched rather than the window, since its size is the one Potriveste
    // measures.
    FDerulare->viewport()->installEventFilter(this);

    auto* asezare = new QVBoxLayout(this);
    asezare->setContentsMargins(0, 0, 0, 0);
    asezare->addWidget(bara);
    asezare->addWidget(FDerulare, 1);
    resize(1000, 760);
    // Comes last because it uses the view, the scroll area, the page actions and the indicator.
    // The layout has not yet given the viewport its final size; the resize that follows fits the
    // page again through eventFilter.
    ArataPagina(0);
}

double TVizualizareRaport::Zoom() const {
    return FVedere->Zoom();
}

// With 5 pages `ultima` is 4, so asking for page 5 shows page 4. With no pages `ultima` is 0 and
// the four page commands are all disabled.
void TVizualizareRaport::ArataPagina(int pagina) {
    const int ultima = std::max(FRaport.NrPagini() - 1, 0);
    FPagina = std::clamp(pagina, 0, ultima);
    // Also hands the new FPagina to the view; under Libera it keeps the current zoom.
    Potriveste(FPotrivire);
    FPrima->setEnabled(FPagina > 0);
    FAnterioara->setEnabled(FPagina > 0);
    FUrmatoare->setEnabled(FPagina < ultima);
    FUltima->setEnabled(FPagina < ultima);
    FIndicator->setText(QStringLiteral("Pagina %1 / %2").arg(FPagina + 1).arg(FRaport.NrPagini()));
    FDerulare->verticalScrollBar()->setValue(0);
}

void TVizualizareRaport::Potriveste(TPotrivire potrivire) {
    FPotrivire = potrivire;
    const QSizeF pagina = MarimeHartie(FRaport);
    const QSize loc = FDerulare->viewport()->size() - QSize(kMargine, kMargine);
    double zoom = FVedere->Zoom();
    if (potrivire == TPotrivire::Latime && pagina.width() > 0) {
        zoom = loc.width() / pagina.width();
    } else if (potrivire == TPotrivire::Pagina && pagina.width() > 0 && pagina.height() > 0) {
        zoom = std::min(loc.width() / pagina.width(), loc.height() / pagina.height());
    }
    // A viewport smaller than the margin gives a negative zoom, which is raised here to the
    // minimum.
    FVedere->Arata(FPagina, std::clamp(zoom, kZoomMinim, kZoomMaxim));
}

void TVizualizareRaport::SchimbaZoom(double pas) {
    // Without this the next resize or page turn would fit the page again and lose the chosen zoom.
    FPotrivire = TPotrivire::Libera;
    FVedere->Arata(FPagina, std::clamp(FVedere->Zoom() + pas, kZoomMinim, kZoomMaxim));
}

// Only observes: the event goes on to the base class, so the viewport still handles its own
// resize.
bool TVizualizareRaport::eventFilter(QObject* obiect, QEvent* eveniment) {
    if (obiect == FDerulare->viewport() && eveniment->type() == QEvent::Resize &&
        FPotrivire != TPotrivire::Libera) {
        Potriveste(FPotrivire);
    }
    return QDialog::eventFilter(obiect, eveniment);
}

void TVizualizareRaport::Tipareste() {
    // Without a printer the window would offer nothing to choose: the PDF is the way out.
    if (FTiparire.Imprimante().Imprimante().isEmpty()) {
        FTiparire.Servicii().Dialog().Arata(kFaraImprimanta, TTipMesaj::Informatie);
        return;
    }
    TImprimareRaport& fereastra = FTiparire.FereastraImprimare();
    if (fereastra.exec() != QDialog::Accepted) {
        return;
    }
    const TAlegereImprimare alegere = fereastra.Alegere();
    const auto imprimanta = FTiparire.Imprimante().Deschide(alegere.Imprimanta);
    bool tiparite = false;
    {
        const CursorAsteptare cursor;
        tiparire::TImprimantaQt qt(*imprimanta);
        // The shown page is passed counted from 1, while FPagina counts from 0. An empty result
        // means that nothing was printed, which is told below once the wait cursor is gone.
        tiparite = !tiparire::Tipareste(FRaport, alegere.Optiuni, FPagina + 1, qt).empty();
    }
    if (!tiparite) {
        FTiparire.Servicii().Dialog().Arata("In portiunea aleasa nu este nici o pagina de tiparit",
                                            TTipMesaj::Informatie);
    }
}

void TVizualizareRaport::SalveazaPdf() {
    QString cale = FTiparire.AlegeFisierPdf(this);
    if (cale.isEmpty()) {
        return;
    }
    // Done before the question about replacing, so that it asks about the file really written:
    // "raport" becomes "raport.pdf", while "raport.PDF" stays as it is.
    if (!cale.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)) {
        cale += QLatin1String(".pdf");
    }
    if (!ConfirmaInlocuirea(FTiparire.Servicii().Dialog(), cale.toStdString())) {
        return;
    }
    {
        const CursorAsteptare cursor;
        // If this throws, the success message below is skipped and the error reaches
        // RuleazaComanda.
        tiparire::ScriePdf(FRaport, cale.toStdString());
    }
    FTiparire.Servicii().Dialog().Arata("Raportul a fost salvat in fisierul " + cale.toStdString(),
                                        TTipMesaj::Informatie);
}

} // namespace dds
