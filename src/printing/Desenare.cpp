#include "printing/Desenare.h"

#include "baza/Eroare.h"
#include "baza/Text.h"
#include "engine/CopiereFisier.h"
#include "platform/Versiune.h"
#include "printing/Masurare.h"
#include "qtplatform/InfatisareQt.h"
#include "qtplatform/TextQt.h"

#include <QBuffer>
#include <QByteArray>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTransform>

namespace dds::tiparire {

namespace {

// A label whose colour is not set is drawn in the paper's white.
const QColor kHartie(255, 255, 255);

// A label is drawn in the painter's own coordinates with its font at the size the page's scale
// gives it: a font scaled down to a fraction of a point and then magnified by the painter would
// not keep its widths.
void DeseneazaEticheta(const TEticheta& e, QPainter& p, const QTransform& pagina,
                       double dpiDispozitiv, const TMasurare& masurare) {
    const QRectF caseta = pagina.mapRect(QRectF(e.X, e.Y, e.Latime, e.Inaltime));
    if (e.Opac) {
        p.fillRect(caseta, CuloareQt(e.Fundal, kHartie));
    }
    if (e.Text.empty()) {
        return;
    }
    QFont font = FontRaport(e.Font);
    font.setPointSizeF(e.Font.Marime * kUnitatiPeInch * pagina.m22() / dpiDispozitiv);
    p.setFont(font);
    p.setPen(CuloareQt(e.Font.Culoare, kHartie));
    // A text wider than its label (a long name in a narrow column) stops at the label's edges,
    // as a label of fixed width does; the clip is left off otherwise, so that rounding between
    // the layout's and the device's metrics never cuts a letter.
    const QString text = TextQt(e.Text);
    bool preaLat = false;
    for (const QString& rand : text.split(QLatin1Char('\n'))) {
        preaLat = preaLat || masurare.LatimeText(e.Font, S(rand)) > e.Latime;
    }
    const QRectF inaltimeLibera(caseta.left(), caseta.top() - caseta.height(), caseta.width(),
                                3 * caseta.height());
    if (preaLat) {
        p.save();
        p.setClipRect(inaltimeLibera, Qt::IntersectClip);
    }
    p.drawText(caseta, static_cast<int>(AliniereQt(e.Aliniere) | Qt::AlignTop) | Qt::TextDontClip,
               text);
    if (preaLat) {
        p.restore();
    }
}

} // namespace

void DeseneazaPagina(const TRaport& raport, int index, QPainter& p, const QRectF& tinta) {
    if (index < 0 || index >= raport.NrPagini() || raport.LatimeHartie <= 0 ||
        raport.InaltimeHartie <= 0) {
        return;
    }
    const TPaginaRaport& pagina = raport.Pagini[static_cast<std::size_t>(index)];
    // Layout units of the band to the painter's coordinates.
    QTransform t;
    t.translate(tinta.left(), tinta.top());
    t.scale(tinta.width() / raport.LatimeHartie, tinta.height() / raport.InaltimeHartie);
    t.translate(raport.MargineStanga, raport.MargineSus);
    const double dpi = p.device() ? p.device()->logicalDpiY() : kUnitatiPeInch;

    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    for (const TImagineRaport& i : pagina.Imagini) {
        p.drawImage(t.mapRect(QRectF(i.X, i.Y, i.Latime, i.Inaltime)), i.Imagine);
    }
    const TMasurare masurare;
    for (const TEticheta& e : pagina.Etichete) {
        DeseneazaEticheta(e, p, t, dpi, masurare);
    }
    p.setBrush(Qt::NoBrush);
    for (const TLinieRaport& l : pagina.Linii) {
        p.setPen(QPen(Qt::black, l.Grosime * t.m22(), Qt::SolidLine, Qt::FlatCap));
        p.drawLine(t.map(QLineF(l.X1, l.Y1, l.X2, l.Y2)));
    }
    for (const TDreptunghiRaport& d : pagina.Dreptunghiuri) {
        p.setPen(QPen(Qt::black, d.Grosime * t.m22(), Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        p.drawRect(t.mapRect(QRectF(d.X, d.Y, d.Latime, d.Inaltime)));
    }
    p.restore();
}

QPageLayout AsezarePagina(const TRaport& raport) {
    const THartie hartie = raport.Hartie;
    const bool standard =
        (raport.Portret ? raport.InaltimeHartie : raport.LatimeHartie) == InaltimeHartie(hartie);
    if (standard) {
        return QPageLayout(QPageSize(hartie == THartie::A3 ? QPageSize::A3 : QPageSize::A4),
                           raport.Portret ? QPageLayout::Portrait : QPageLayout::Landscape,
                           QMarginsF(0, 0, 0, 0));
    }
    const double puncte = 72.0 / kUnitatiPeInch;
    return QPageLayout(
        QPageSize(QSizeF(raport.LatimeHartie * puncte, raport.InaltimeHartie * puncte),
                  QPageSize::Point, QString(), QPageSize::ExactMatch),
        QPageLayout::Portrait, QMarginsF(0, 0, 0, 0));
}

namespace {

// Draws every page of the reports into the PDF writer, one after another.
void DeseneazaPdf(const std::vector<const TRaport*>& rapoarte, QPdfWriter& pdf,
                  const std::string& cale) {
    // PDF/A-1b, the form institutions archive: fonts embedded, the metadata also as XMP, no
    // transparency.
    pdf.setPdfVersion(QPagedPaintDevice::PdfVersion_A1b);
    // Several reports take the first one's title.
    pdf.setTitle(Q(rapoarte.empty() ? std::string() : rapoarte.front()->Titlu));
    pdf.setCreator(Q("dds " + VersiuneProgram()));
    pdf.setResolution(600);
    if (!rapoarte.empty()) {
        pdf.setPageLayout(AsezarePagina(*rapoarte.front()));
    }
    QPainter p;
    if (!p.begin(&pdf)) {
        throw Eroare("Nu pot scrie fisierul " + cale);
    }
    bool prima = true;
    for (const TRaport* raport : rapoarte) {
        // A new layout takes effect on the next page.
        pdf.setPageLayout(AsezarePagina(*raport));
        for (int i = 0; i < raport->NrPagini(); ++i) {
            if (!prima) {
                pdf.newPage();
            }
            prima = false;
            DeseneazaPagina(*raport, i, p, QRectF(0, 0, pdf.width(), pdf.height()));
        }
    }
    if (!p.end()) {
        throw Eroare("Nu pot scrie fisierul " + cale);
    }
}

} // namespace

void ScriePdf(const TRaport& raport, const std::filesystem::path& fisier) {
    ScriePdf(std::vector<const TRaport*>{&raport}, fisier);
}

void ScriePdf(const std::vector<const TRaport*>& rapoarte, const std::filesystem::path& fisier) {
    const std::string cale = TextCale(fisier);
    // Made in memory and written by the safe writer: a full disk or an unwritable place fails
    // with a message, and no cut PDF is ever left under the name.
    QByteArray octeti;
    QBuffer tampon(&octeti);
    tampon.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&tampon);
        DeseneazaPdf(rapoarte, pdf, cale);
    }
    ScrieFisierSigur(cale,
                     std::string_view(octeti.constData(), static_cast<std::size_t>(octeti.size())));
}

} // namespace dds::tiparire
