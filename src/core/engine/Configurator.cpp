#include "engine/Configurator.h"

namespace dds {

void TListaConfiguratoare::Adauga(std::unique_ptr<TConfigurator> configurator) {
    Elemente.push_back(std::move(configurator));
}

TListaConfiguratoare& ListaConfiguratoare() {
    static TListaConfiguratoare lista;
    return lista;
}

} // namespace dds
