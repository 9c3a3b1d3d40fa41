// What the file-system seam's two implementations share: the lock's ownership, moved from object
// to object and let go with the last one.

#include "platform/SistemFisiere.h"

#include <utility>

namespace dds {

TBlocareFisier::~TBlocareFisier() {
    Elibereaza();
}

TBlocareFisier::TBlocareFisier(TBlocareFisier&& alta) noexcept
    : cale_(std::move(alta.cale_)), maner_(std::exchange(alta.maner_, -1)),
      detinuta_(std::exchange(alta.detinuta_, false)) {}

TBlocareFisier& TBlocareFisier::operator=(TBlocareFisier&& alta) noexcept {
    if (this != &alta) {
        Elibereaza();
        cale_ = std::move(alta.cale_);
        maner_ = std::exchange(alta.maner_, -1);
        detinuta_ = std::exchange(alta.detinuta_, false);
    }
    return *this;
}

} // namespace dds
