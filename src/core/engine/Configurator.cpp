/*
 * Keeps configurators in the order they were added and passes one menu request, with the same
 * bank, month and callback, to each in turn.
 */
#include "engine/Configurator.h"

#include <algorithm>

namespace dds {

void TConfigurator::GenereazaMeniu(TBancaDeDate&, Luna, const TCallbackMeniu&) {}

void TListaConfiguratoare::Adauga(std::shared_ptr<TConfigurator> configurator) {
    Elemente.push_back(std::move(configurator));
}

bool TListaConfiguratoare::Contine(const TConfigurator* configurator) const {
    // Matches by address, so a different configurator of the same type does not count.
    return std::any_of(Elemente.begin(), Elemente.end(),
                       [&](const auto& c) { return c.get() == configurator; });
}

void TListaConfiguratoare::GenereazaMeniu(TBancaDeDate& banca, Luna luna,
                                          const TCallbackMeniu& callback) const {
    for (const auto& c : Elemente) {
        c->GenereazaMeniu(banca, luna, callback);
    }
}

} // namespace dds
