/*
 * Refuses numbers outside 1 to 12 at construction, so DouaCifre only has to pad 1 to 9.
 */
#include "baza/Luna.h"

#include "baza/Eroare.h"
#include "baza/Text.h"

namespace dds {

Luna::Luna(int numar) : numar_(numar) {
    if (numar < 1 || numar > 12) {
        throw Eroare(Formateaza("Luna %d nu este intre 1 si 12", numar));
    }
}

std::string Luna::DouaCifre() const {
    return (numar_ < 10 ? "0" : "") + std::to_string(numar_);
}

} // namespace dds
