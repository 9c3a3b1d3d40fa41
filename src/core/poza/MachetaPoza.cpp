#include "poza/MachetaPoza.h"

#include "poza/DocumentPoza.h"

#include <algorithm>
#include <limits>

namespace dds {

namespace {

// v * band / image, truncated; in 64 bits, since box coordinates are any 32-bit integers, and
// kept within the int range for a box far outside a small image.
int InInt(std::int64_t v) {
    return static_cast<int>(std::clamp<std::int64_t>(v, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

int Scalat(std::int32_t v, int banda, int imagine) {
    return InInt(static_cast<std::int64_t>(v) * banda / imagine);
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
    // In 64 bits: a box from a file may have any height and place.
    std::int64_t mutare =
        std::max<std::int64_t>(0, (static_cast<std::int64_t>(r.H) - inaltimeLinie) / 2);
    if (marimeFont < 8) {
        mutare += 2;
    }
    r.Y = InInt(r.Y + mutare);
    r.H = InInt(std::max<std::int64_t>(0, r.H - mutare));
    return r;
}

int MarimeFontPoza(int deltaDimensiuneFont) {
    // A font needs at least one point, whatever the screen's delta.
    return std::max(1, 10 + deltaDimensiuneFont);
}

} // namespace dds
