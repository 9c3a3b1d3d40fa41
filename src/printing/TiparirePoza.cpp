/*
 * Builds the print report of a table screen from a picture document: the constructor of
 * TCampuriPoza prepares the texts, the screen's page settings give the paper and title, and the
 * file named by the screen's document gives images and boxes. One loop turns each picture page
 * into one report page, and an inner loop goes through the whole box list to pick those of that
 * page. Font, line height and band size are worked out once, before the loop, and shared by all
 * pages.
 */
#include "printing/TiparirePoza.h"

#include "baza/Eroare.h"
#include "baza/Text.h"
#include "ecran/EcranTabel.h"
#include "poza/CampuriPoza.h"
#include "poza/DocumentPoza.h"
#include "poza/MachetaPoza.h"
#include "printing/Masurare.h"

#include <QByteArray>

namespace dds::tiparire {

TRaport ConstruiesteRaportPoza(TEcranTabel& ecran, Luna lunaCurenta) {
    const TCampuriPoza campuri(ecran, lunaCurenta);

    TRaport raport = RaportGol(THartie::A4, ecran.Pagina().PrintPortrait);
    raport.Titlu = TitluDocument(ecran.Pagina().Identitate);
    // The margins are zeroed before LatimeBanda is asked, so the width is taken with no margins
    // set.
    raport.MargineStanga = raport.MargineSus = raport.MargineDreapta = raport.MargineJos = 0;
    const int latimeBanda = raport.LatimeBanda();
    // Multiplying first keeps the precision of whole numbers: 1169 gives 1157, while dividing
    // first would give 1089.
    const int inaltimeBanda = raport.InaltimeHartie * 99 / 100;

    const TDateDocument& date = ecran.Document();
    TContaDocFile doc;
    doc.LoadFromFile(date.NumeBinPoza);

    const int marime = MarimeFontPoza(date.DeltaDimensiuneFont);
    const TKvoFont font{"Arial", marime, kCuloareNegru, true, false};
    const int inaltimeLinie = TMasurare().InaltimeText(font);

    for (std::size_t i = 0; i < doc.ListaPagini.Elemente.size(); ++i) {
        const TContaDocPage& pagina = *doc.ListaPagini.Elemente[i];
        TImagineRaport imagine{0, 0, latimeBanda, inaltimeBanda, QImage()};
        if (!imagine.Imagine.loadFromData(reinterpret_cast<const uchar*>(pagina.ImageData.data()),
                                          static_cast<int>(pagina.ImageData.size()))) {
            throw Eroare(Formateaza("Nu pot citi imaginea paginii %d", i + 1));
        }
        // The pixel size must be read before the image is moved into the page below.
        const int latimeImagine = imagine.Imagine.width();
        const int inaltimeImagine = imagine.Imagine.height();

        TPaginaRaport p;
        p.Imagini.push_back(std::move(imagine));
        for (const auto& caseta : doc.ListaOverlay.Elemente) {
            // Box pages count from 0, unlike the page number in the message above. The negative
            // test comes first because the cast would turn -1 into a huge index; a box past the
            // last page matches no pass and is not printed.
            if (caseta->Pagina < 0 || static_cast<std::size_t>(caseta->Pagina) != i) {
                continue;
            }
            const TDreptunghiPoza loc =
                CentreazaVertical(DreptunghiCaseta(*caseta, latimeBanda, inaltimeBanda,
                                                   latimeImagine, inaltimeImagine),
                                  inaltimeLinie, marime);
            TEticheta e;
            e.X = loc.X;
            e.Y = loc.Y;
            e.Latime = loc.W;
            e.Inaltime = loc.H;
            e.Text = campuri.Text(caseta->Cod);
            e.Font = font;
            e.Aliniere = TCampuriPoza::EsteReferinta(caseta->Cod) ? TKvoAliniere::taDreapta
                                                                  : TKvoAliniere::taStanga;
            e.Opac = false;
            p.Etichete.push_back(std::move(e));
        }
        raport.Pagini.push_back(std::move(p));
    }
    return raport;
}

} // namespace dds::tiparire
