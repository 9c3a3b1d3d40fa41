#pragma once
// The captions of the preview and print windows are written with marked Romanian letters
// ("Tip@are@ste"); this gives them as Qt shows them.

#include "printing/Diacritice.h"
#include "qtplatform/TextQt.h"

namespace dds {

inline QString Marcat(const char* text) {
    return Q(tiparire::TextCuDiacritice(text));
}

} // namespace dds
