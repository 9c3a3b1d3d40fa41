#include "platform/Versiune.h"

#include "baza/Text.h"

namespace dds {

std::string VersiuneProgram() {
    // The build gives three numbers; the fourth (build) is 0 until builds are numbered.
    std::string versiune = DDS_VERSION;
    if (SplitSegmente(versiune, '.').size() < 4)
        versiune += ".0";
    return versiune;
}

} // namespace dds
