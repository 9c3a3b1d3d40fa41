#pragma once
// The picture print of a table screen: the pages of the picture document that the screen names,
// each image stretched over the band of an A4 page without margins, and over it the text of every
// box of that page (amounts right-aligned, header texts left-aligned), in bold "Arial".

#include "baza/Luna.h"
#include "printing/Raport.h"

namespace dds {
class TEcranTabel;
}

namespace dds::tiparire {

// Lays the report out. `lunaCurenta` is the reporting month that the "!!luna" boxes print. Fails
// with "Nu am ce tipari" for a screen without lines, with the reader's message for a picture
// document it cannot read, and with "Nu pot citi imaginea paginii %d" for a page image it cannot
// decode. The screen's whole-number state is recomputed first.
TRaport ConstruiesteRaportPoza(TEcranTabel& ecran, Luna lunaCurenta);

} // namespace dds::tiparire
