/*
 * Keeps an edit count and a start time; a due save stays due until Porneste resets both.
 */
#include "gui/app/SalvareAutomata.h"

#include "platform/Ceas.h"

namespace dds {

void TSalvareAutomata::Porneste(ICeas& ceas) {
    ActiveCount = 0;
    LastSave = ceas.Milisecunde();
}

bool TSalvareAutomata::Editare(ICeas& ceas) {
    ++ActiveCount;
    return ActiveCount > kEditari && ceas.Milisecunde() - LastSave >= kIntervalMs;
}

} // namespace dds
