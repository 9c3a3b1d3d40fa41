/*
 * Recovers a list index from a grid line and recognises a selection background among a column's
 * styles.
 */
#include "gui/ecran/Comun.h"

namespace dds {

// A line of another type throws std::bad_cast.
int IndexLinie(const TKvoVirtualGridLine& linie) {
    return dynamic_cast<const TLinieIndex&>(linie).Index;
}

bool FundalSelectie(const TKvoVirtualGrid& grila, int col, TCuloare fundal) {
    for (int n = 1; n <= 10; ++n) {
        const TKvoStilCelula& stil = grila.Coloana(col).Stil(n);
        // Style 1 counts even when inactive; a style whose selected and normal backgrounds match
        // proves nothing and is passed over.
        if ((n == 1 || stil.Activ) && stil.FundalSelectat == fundal && stil.Fundal != fundal) {
            return true;
        }
    }
    return false;
}

} // namespace dds
