#pragma once
// The clock of the core: the local date and time (the day copy of a save, the stamps of the
// rolling backup copies) and a steady millisecond counter that paces progress messages. The
// document's services use the system's clock unless another one is put in (tests put a scripted
// clock).

#include <cstdint>
#include <memory>

namespace dds {

struct DataOra {
    int An = 1899;
    int Luna = 12;
    int Zi = 30;
    int Ora = 0;
    int Minut = 0;
    int Secunda = 0;
};

class ICeas {
public:
    virtual ~ICeas() = default;
    // The current local date and time.
    virtual DataOra AcumLocal() = 0;
    // A steady counter in milliseconds; only differences between two readings mean something.
    virtual std::int64_t Milisecunde() = 0;
};

// Whole days from 30 December 1899 to the date (1 January 1900 gives 2).
std::int32_t ZileDin1899(const DataOra& data);

} // namespace dds
