#include "platform/Ceas.h"

#include <chrono>
#include <ctime>

namespace dds {

namespace {

class CeasSistem : public ICeas {
public:
    DataOra AcumLocal() override {
        const std::time_t t = std::time(nullptr);
        std::tm tm{};
#ifdef _WIN32
        localtime_s(&tm, &t);
#else
        localtime_r(&t, &tm);
#endif
        return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
    }

    std::int64_t Milisecunde() override {
        using namespace std::chrono;
        return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    }
};

std::shared_ptr<ICeas>& CeasCurent() {
    static std::shared_ptr<ICeas> c = std::make_shared<CeasSistem>();
    return c;
}

} // namespace

ICeas& Ceas() {
    return *CeasCurent();
}

void SetCeas(std::shared_ptr<ICeas> ceas) {
    CeasCurent() = ceas ? std::move(ceas) : std::make_shared<CeasSistem>();
}

std::int32_t ZileDin1899(const DataOra& data) {
    using namespace std::chrono;
    const sys_days zi{year{data.An} / month{static_cast<unsigned>(data.Luna)} /
                      day{static_cast<unsigned>(data.Zi)}};
    const sys_days origine{year{1899} / December / 30};
    return static_cast<std::int32_t>((zi - origine).count());
}

} // namespace dds
