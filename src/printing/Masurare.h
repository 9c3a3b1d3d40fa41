#pragma once
// Text measured as the report lays it out: the real font metrics at the layout resolution
// (96 dots per inch), kept by the printing that measures, and the check that "Arial" resolves to a
// font with Arial's metrics. Needs a QGuiApplication.

#include "ecran/Grila.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QString>

#include <map>

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace dds::tiparire {

// The Qt font of a report font at `puncte` points (the report font's own size when 0), with the
// same widths at every resolution: the layout is measured at 96 dpi and drawn at others.
QFont FontRaport(const TKvoFont& font, int puncte = 0);

// The measures of one printing: a layout or a drawing makes one and asks it for every text. It
// keeps one QFontMetrics per font (a report asks for a few fonts many times), so the fonts it
// holds end with the printing, before the application.
class TMasurare {
public:
    TMasurare();

    // Width and height of a one-line text in layout units.
    int LatimeText(const TKvoFont& font, std::string_view text) const;
    int InaltimeText(const TKvoFont& font) const;

    // A text broken into lines at blanks so that every line fits `latime`; a word wider than that
    // is cut and ends in "..." when `taie`, otherwise stands alone on its line.
    std::vector<std::string> ImparteInRanduri(const TKvoFont& font, std::string_view text,
                                              int latime, bool taie) const;

private:
    const QFontMetrics& Metrici(const TKvoFont& font) const;
    QString TaieCuPuncte(const TKvoFont& font, const QString& cuvant, int latime) const;

    // A paint device at the layout resolution: fonts measured on it give layout units.
    QImage Dispozitiv;
    mutable std::map<std::tuple<std::string, int, bool, bool>, QFontMetrics> Cache;
};

// The families whose widths are Arial's, letter for letter.
bool FamilieCompatibilaArial(std::string_view familie);
// Fails with a message naming the family found when "Arial" resolves to a font of other metrics
// (the report would not fit its columns as laid out).
void VerificaFontArial();

} // namespace dds::tiparire
