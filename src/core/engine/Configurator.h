#pragma once
// Configurators know the shape of a report: they generate every unit's tables.

#include <memory>
#include <vector>

namespace dds {

class TBancaDeDate;
class TUnitate;

class TConfigurator {
public:
    virtual ~TConfigurator() = default;
    virtual void GenereazaTabele(TBancaDeDate& banca, TUnitate& unitate) = 0;
};

// The process-wide list of configurators.
class TListaConfiguratoare {
public:
    void Adauga(std::unique_ptr<TConfigurator> configurator);
    void Goleste() { Elemente.clear(); }
    std::vector<std::unique_ptr<TConfigurator>> Elemente;
};

TListaConfiguratoare& ListaConfiguratoare();

} // namespace dds
