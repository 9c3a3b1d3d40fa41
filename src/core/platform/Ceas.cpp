/*
 * Subtracts two chrono day points, ignoring the time of day; dates before 30 December 1899 give a
 * negative count.
 */
#include "platform/Ceas.h"

#include <chrono>

namespace dds {

std::int32_t ZileDin1899(const DataOra& data) {
    using namespace std::chrono;
    const sys_days zi{year{data.An} / month{static_cast<unsigned>(data.Luna)} /
                      day{static_cast<unsigned>(data.Zi)}};
    const sys_days origine{year{1899} / December / 30};
    return static_cast<std::int32_t>((zi - origine).count());
}

} // namespace dds
