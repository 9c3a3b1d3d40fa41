#pragma once
// Draws the pages of a report with QPainter: one page into any rectangle (the preview, the
// printer) and every page into a PDF file.

#include "printing/Raport.h"

#include <QPageLayout>
#include <QRectF>

#include <filesystem>
#include <vector>

class QPainter;

namespace dds::tiparire {

// Draws page `index` (from 0) of the report, the whole paper stretched into `tinta` (device
// coordinates of the painter).
void DeseneazaPagina(const TRaport& raport, int index, QPainter& painter, const QRectF& tinta);

// The paper of the report without margins: A4 or A3 in its orientation, or a sheet as long as the
// report's long page (the continuous print).
QPageLayout AsezarePagina(const TRaport& raport);

// Writes every page of the report (the uncounted signature page included) into a PDF, one PDF
// page per report page, on the report's paper and orientation, as PDF/A-1b with the report's
// title and the program as its creator. Fails with
// "Nu pot scrie fisierul " + the path when the file cannot be written.
void ScriePdf(const TRaport& raport, const std::filesystem::path& fisier);
// The same for several reports one after the other in one PDF, each page on its own report's
// paper and orientation.
void ScriePdf(const std::vector<const TRaport*>& rapoarte, const std::filesystem::path& fisier);

} // namespace dds::tiparire
