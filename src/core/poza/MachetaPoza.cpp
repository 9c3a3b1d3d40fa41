#include "poza/MachetaPoza.h"

#include "poza/DocumentPoza.h"

#include <algorithm>
#include <limits>

namespace dds {

namespace {

// v * band / image, truncated; in 64 bits, since box coordinates are any 32-bit integers, and
// kept within the int range for a box far outside a small image.
int Scalat(std::int32_t v, int banda, int imagine) {
    const std::int64_t r = static_cast<std::int64_t>(v) * banda / imagine;
    return static_cast<int>(std::clamp<std::int64_t>(r, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

} // namespace

TDreptunghiPoza DreptunghiCaseta(const TOverlayDocConta& caseta, int latimeBanda, int inaltimeBanda,
                                 int latimeImagine, int inaltimeImagine) {
    if (latimeImagine <= 0 || inaltimeImagine <= 0) {
        return {};
    }
    return {Scalat(caseta.X, latimeBanda, latimeImagine),
            Scalat(caseta.Y, inaltimeBanda, inaltimeImagine),
            Scalat(caseta.W, latimeBanda, latimeImagine),
            Scalat(caseta.H, inaltimeBanda, inaltimeImagine)};
}

TDreptunghiPoza CentreazaVertical(TDreptunghiPoza r, int inaltimeLinie, int marimeFont) {
    int mutare = std::max(0, (r.H - inaltimeLinie) / 2);
    if (marimeFont < 8) {
        mutare += 2;
    }
    r.Y += mutare;
    r.H = std::max(0, r.H - mutare);
    return r;
}

int MarimeFontPoza(int deltaDimensiuneFont) {
    // A font needs at least one point, whatever the screen's delta.
    return std::max(1, 10 + deltaDimensiuneFont);
}

} // namespace dds
