/*
 * Turns exceptions from a command into a bool; one that is neither EroareTacuta nor a
 * std::exception still reaches the caller.
 */
#include "platform/Dialog.h"

#include "baza/Eroare.h"

#include <exception>

namespace dds {

bool RuleazaComanda(IDialog& dialog, const std::function<void()>& comanda) {
    try {
        comanda();
        return true;
    } catch (const EroareTacuta&) {
        return false;
    } catch (const std::exception& e) {
        dialog.Arata(e.what(), TTipMesaj::Eroare);
        return false;
    }
}

} // namespace dds
