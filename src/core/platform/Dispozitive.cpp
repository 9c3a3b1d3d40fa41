/*
 * Maps a floppy state to fixed text; a value outside the enum also ends as "nuExista".
 */
#include "platform/Dispozitive.h"

namespace dds {

const char* NumeStareFloppy(stareFloppyInDrive stare) {
    switch (stare) {
    case stareFloppyInDrive::existaNeformatat:
        return "existaNeformatat";
    case stareFloppyInDrive::existaOk:
        return "existaOk";
    case stareFloppyInDrive::nuExista:
        break;
    }
    return "nuExista";
}

} // namespace dds
