#include "platform/Dispozitive.h"

namespace dds {

namespace {

class FaraDispozitive : public Drives {
public:
    stareFloppyInDrive StareFloppy() override { return stareFloppyInDrive::nuExista; }
    std::string RadacinaFloppy() override { return {}; }
    std::vector<TInfoUSBDrive> Stickuri() override { return {}; }
};

std::shared_ptr<Drives>& DispozitiveCurente() {
    static std::shared_ptr<Drives> d = std::make_shared<FaraDispozitive>();
    return d;
}

} // namespace

const char* NumeStareFloppy(stareFloppyInDrive stare) {
    switch (stare) {
    case stareFloppyInDrive::existaNeformatat:
        return "existaNeformatat";
    case stareFloppyInDrive::existaOk:
        return "existaOk";
    case stareFloppyInDrive::nuExista:
        break;
    }
    return "nuExista";
}

Drives& Dispozitive() {
    return *DispozitiveCurente();
}

void SetDispozitive(std::shared_ptr<Drives> dispozitive) {
    DispozitiveCurente() =
        dispozitive ? std::move(dispozitive) : std::make_shared<FaraDispozitive>();
}

} // namespace dds
