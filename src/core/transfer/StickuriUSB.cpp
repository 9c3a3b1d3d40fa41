#include "transfer/StickuriUSB.h"

namespace dds {

TListaInfoUSBDrive::TListaInfoUSBDrive() : Elemente(Dispozitive().Stickuri()) {}

std::vector<std::string> TListaInfoUSBDrive::Linii() const {
    std::vector<std::string> linii;
    for (const TInfoUSBDrive& s : Elemente) {
        linii.push_back(s.Root + ": " + s.VolLable);
    }
    return linii;
}

bool TListaAlegereStick::Actualizeaza(const TListaInfoUSBDrive& stickuri) {
    std::vector<std::string> linii = stickuri.Linii();
    if (linii == ListaCurenta) {
        return false;
    }
    ListaCurenta = std::move(linii);
    FRadacini.clear();
    for (const TInfoUSBDrive& s : stickuri.Elemente) {
        FRadacini.push_back(s.Root);
    }
    Selectat = ListaCurenta.size() == 1 ? 0 : -1;
    return true;
}

std::string TListaAlegereStick::CaleAleasa() const {
    if (Selectat < 0 || static_cast<std::size_t>(Selectat) >= FRadacini.size()) {
        return {};
    }
    return FRadacini[static_cast<std::size_t>(Selectat)];
}

} // namespace dds
