#pragma once
// Printing of grids as page reports: the one header to include.
//
//   using namespace dds::tiparire;
//   VerificaFontArial();                                  // once, before laying out
//   TRaport r = ConstruiesteRaport(grila, THartie::A4);  // throws Eroare with the user's message
//   TFisierRaportTemporar fisier(r);                      // "GenericPrint_N.qrp" while previewed
//   DeseneazaPagina(r, index, painter, rectangle);        // preview: page index from 0
//   ScriePdf(r, "out.pdf");                               // every page, signature page included
//   r.NrPaginiNumerotate();                               // the total of "Pagina N / T"
//   if (auto m = VerificaOptiuni(optiuni, imprimantaAleasa)) { /* show *m */ }
//   TImprimantaQt imprimanta(printer);                    // QPrinter set to the chosen printer
//   Tipareste(r, optiuni, paginaCurenta, imprimanta);
//   TRaport lung = ConstruiesteRaportContinuu(grila, THartie::A4); // "... LUNG" formats
//   TextCuDiacritice("Potrivire @hn pagin@a");            // captions of the print windows
//
// Everything here runs on the user-interface thread and needs a QGuiApplication.

#include "printing/Desenare.h"
#include "printing/Diacritice.h"
#include "printing/FisierRaport.h"
#include "printing/Imprimare.h"
#include "printing/Masurare.h"
#include "printing/Raport.h"
#include "printing/TabelContinuu.h"
#include "printing/TiparireGrila.h"
