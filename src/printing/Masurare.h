#pragma once
// Text measured as the report lays it out: the real font metrics at the layout resolution
// (96 dots per inch), and the check that "Arial" resolves to a font with Arial's metrics.
// Needs a QGuiApplication.

#include "ecran/Grila.h"

#include <QFont>

#include <string>
#include <string_view>
#include <vector>

namespace dds::tiparire {

// The Qt font of a report font at `puncte` points (the report font's own size when 0).
QFont FontQt(const TKvoFont& font, int puncte = 0);

// Width and height of a one-line text in layout units.
int LatimeText(const TKvoFont& font, std::string_view text);
int InaltimeText(const TKvoFont& font);

// A text broken into lines at blanks so that every line fits `latime`; a word wider than that is
// cut and ends in "..." when `taie`, otherwise stands alone on its line.
std::vector<std::string> ImparteInRanduri(const TKvoFont& font, std::string_view text, int latime,
                                          bool taie);

// The families whose widths are Arial's, letter for letter.
bool FamilieCompatibilaArial(std::string_view familie);
// Fails with a message naming the family found when "Arial" resolves to a font of other metrics
// (the report would not fit its columns as laid out).
void VerificaFontArial();

} // namespace dds::tiparire
