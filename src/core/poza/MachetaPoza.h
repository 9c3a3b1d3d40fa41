#pragma once
// Where the picture print places the text of a box: the box's rectangle in image pixels scaled to
// the band that shows the stretched page image, then moved so that one line of text sits in its
// vertical middle. Units are those of the report; only the arithmetic lives here.

#include <cstdint>

namespace dds {

class TOverlayDocConta;

struct TDreptunghiPoza {
    int X = 0;
    int Y = 0;
    int W = 0;
    int H = 0;
    bool operator==(const TDreptunghiPoza&) const = default;
};

// The box scaled by band / image size (width ratio for X and W, height ratio for Y and H), each
// truncated to whole units. An image without pixels gives an empty rectangle.
TDreptunghiPoza DreptunghiCaseta(const TOverlayDocConta& caseta, int latimeBanda, int inaltimeBanda,
                                 int latimeImagine, int inaltimeImagine);

// Moves the top down and shrinks the height by half of what the rectangle has above one line of
// text (nothing when the line is taller), plus 2 for fonts below 8 points.
TDreptunghiPoza CentreazaVertical(TDreptunghiPoza r, int inaltimeLinie, int marimeFont);

// The font size of the picture print's labels: 10 points changed by the screen's delta, at least 1.
int MarimeFontPoza(int deltaDimensiuneFont);

} // namespace dds
