/*
 * Rejects a number outside 1 to 12 at construction, so DouaCifre needs one padding zero at most.
 */
#include "baza/Luna.h"

#include "baza/Eroare.h"
#include "baza/Text.h"

namespace dds {

Luna::Luna(int numar) : FNumar(numar) {
    if (numar < 1 || numar > 12) {
        throw Eroare(Formateaza("Luna %d nu este intre 1 si 12", numar));
    }
}

std::string Luna::DouaCifre() const {
    return (FNumar < 10 ? "0" : "") + std::to_string(FNumar);
}

} // namespace dds
