// What the file-system seam's two implementations share: the lock's ownership, moved from object
// to object and let go with the last one.

#include "platform/SistemFisiere.h"

#include <utility>

namespace dds {

TBlocareFisier::~TBlocareFisier() {
    Elibereaza();
}

TBlocareFisier::TBlocareFisier(TBlocareFisier&& alta) noexcept
    : FCale(std::move(alta.FCale)), FManer(std::exchange(alta.FManer, -1)),
      FDetinuta(std::exchange(alta.FDetinuta, false)) {}

TBlocareFisier& TBlocareFisier::operator=(TBlocareFisier&& alta) noexcept {
    if (this != &alta) {
        Elibereaza();
        FCale = std::move(alta.FCale);
        FManer = std::exchange(alta.FManer, -1);
        FDetinuta = std::exchange(alta.FDetinuta, false);
    }
    return *this;
}

} // namespace dds
