/*
 * Keeps one progress window for the whole process, silent until another is set.
 */
#include "platform/Progres.h"

namespace dds {

namespace {

class ProgresAscuns : public IProgres {
public:
    void Incepe(const std::string&) override {}
    void Mesaj(const std::string&) override {}
    void Termina() override {}
};

std::shared_ptr<IProgres>& ProgresCurent() {
    static std::shared_ptr<IProgres> p = std::make_shared<ProgresAscuns>();
    return p;
}

} // namespace

IProgres& Progres() {
    return *ProgresCurent();
}

// A reference from Progres() must not be kept across this call, which may destroy the old object.
void SetProgres(std::shared_ptr<IProgres> progres) {
    ProgresCurent() = progres ? std::move(progres) : std::make_shared<ProgresAscuns>();
}

} // namespace dds
