#include "gui/app/SalvareAutomata.h"

#include "platform/Ceas.h"

namespace dds {

void TSalvareAutomata::Porneste() {
    ActiveCount = 0;
    LastSave = Ceas().Milisecunde();
}

bool TSalvareAutomata::Editare() {
    ++ActiveCount;
    return ActiveCount > kEditari && Ceas().Milisecunde() - LastSave >= kIntervalMs;
}

} // namespace dds
