/*
 * Makes disc masters through one maker shared by the whole process, falling back to a master
 * without recorders while that maker is empty.
 */
#include "platform/Disc.h"

namespace dds {

namespace {

// Lists no recorder and throws where one would have to be returned, so no null pointer comes back.
class FaraInregistratoare : public IMasterDisc {
public:
    bool IsSupportedEnvironment() override { return false; }
    std::vector<std::string> Inregistratoare() override { return {}; }
    std::unique_ptr<IInregistratorDisc> InitializeDiscRecorder(const std::string& id) override {
        throw EroareDisc("Eroare", "Nu exista unitatea optica " + id);
    }
    std::unique_ptr<IFormatDate> CreeazaFormat() override {
        throw EroareDisc("Eroare", "Nu exista nici o unitate optica");
    }
};

FabricaDisc& Fabrica() {
    static FabricaDisc f;
    return f;
}

} // namespace

std::unique_ptr<IMasterDisc> CreeazaMasterDisc() {
    if (Fabrica()) {
        return Fabrica()();
    }
    return std::make_unique<FaraInregistratoare>();
}

void SetFabricaDisc(FabricaDisc fabrica) {
    Fabrica() = std::move(fabrica);
}

} // namespace dds
