/*
 * Registers units under upper-cased codes and finds or creates configuration entries by exact key.
 */
#include "engine/Unitate.h"

#include "baza/Eroare.h"
#include "baza/Text.h"

namespace dds {

TConfiguratieGUID& TListaConfiguratieGUID::ByGUID(const std::string& key) {
    for (const auto& e : Elemente) {
        if (e->guid == key) {
            return *e;
        }
    }
    Elemente.push_back(std::make_unique<TConfiguratieGUID>(TConfiguratieGUID{key, {}}));
    return *Elemente.back();
}

TUnitate& TListaUnitati::Add(std::unique_ptr<TUnitate> unitate) {
    unitate->Cod = UpperAscii(unitate->Cod);
    if (Index.count(unitate->Cod) != 0) {
        throw Eroare("O unitate cu codul " + unitate->Cod + " a fost deja inregistrata!");
    }
    TUnitate& r = *unitate;
    // The index stores a plain pointer to the unit that the vector owns. It is taken before the
    // move and stays valid when the vector grows, because only the unique_ptr is relocated.
    Index.emplace(unitate->Cod, unitate.get());
    Unitati.push_back(std::move(unitate));
    return r;
}

TUnitate* TListaUnitati::UnitateCuId(const std::string& id) const {
    const auto it = Index.find(UpperAscii(id));
    return it == Index.end() ? nullptr : it->second;
}

} // namespace dds
