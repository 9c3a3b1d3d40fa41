/*
 * Copies the editable fields between a unit and its configuration in both directions, each time
 * walking one list of paired field pointers. A field added to that list is therefore read,
 * compared and written alike.
 */
#include "engine/ConfigurareUnitate.h"

#include "engine/BancaDeDate.h"
#include "engine/Jurnal.h"
#include "engine/Unitate.h"

#include <array>
#include <utility>

namespace dds {

namespace {

// The unit's fields in the order of the structure's members, so that reading and writing walk
// the same list.
template <class U, class C> auto Perechi(U& unitate, C& config) {
    // The pairs point into both objects, so they must not outlive them. Either side may be const,
    // which lets one list serve both directions.
    return std::array{
        std::pair{&unitate.CodFiscal, &config.CodFiscal},
        std::pair{&unitate.Antet1, &config.Antet1},
        std::pair{&unitate.Antet2, &config.Antet2},
        std::pair{&unitate.NumeIntocmit, &config.NumeIntocmit},
        std::pair{&unitate.Telefon, &config.Telefon},
        std::pair{&unitate.Ordonator1, &config.Ordonator1},
        std::pair{&unitate.Ordonator2, &config.Ordonator2},
    };
}

} // namespace

TConfigurareUnitate TConfigurareUnitate::DinUnitate(const TUnitate& unitate) {
    TConfigurareUnitate config;
    for (const auto& [dinUnitate, camp] : Perechi(unitate, config)) {
        *camp = *dinUnitate;
    }
    return config;
}

void TConfigurareUnitate::ScrieIn(TUnitate& unitate) const {
    bool schimbat = false;
    for (const auto& [inUnitate, camp] : Perechi(unitate, *this)) {
        // The comparison must come before the assignment below, which would make the two values
        // equal.
        schimbat = schimbat || *inUnitate != *camp;
        *inUnitate = *camp;
    }
    // Reported once, after all fields hold their new values; a unit without a bank is still
    // written.
    if (schimbat && unitate.BancaDate != nullptr) {
        UnitateModificata(*unitate.BancaDate, unitate);
    }
}

} // namespace dds
