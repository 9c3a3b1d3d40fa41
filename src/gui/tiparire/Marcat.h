#pragma once
// The captions of the preview and print windows are written with marked Romanian letters
// ("Tip@are@ste"); this gives them as Qt shows them.

#include "gui/platform/TextQt.h"
#include "printing/Diacritice.h"

namespace dds {

inline QString Marcat(const char* text) {
    return Q(tiparire::TextCuDiacritice(text));
}

} // namespace dds
