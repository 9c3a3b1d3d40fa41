/*
 * Picks out the volumes that count as sticks and turns them into the lines and roots of the
 * chooser. TListaInfoUSBDrive takes the drives' sticks once, when built; Actualizeaza compares its
 * lines with those on show, and CaleAleasa maps the selected index back to a root.
 */
#include "transfer/StickuriUSB.h"

#include <algorithm>
#include <cctype>

namespace dds {

bool EsteMarimeDeStick(std::optional<std::uint64_t> marime) {
    return marime && *marime > kMarimeMinimaStick;
}

bool EsteUnitateDischeta(const std::string& radacina, const std::string& radacinaFloppy) {
    const bool literaDischeta =
        radacina.size() >= 2 && radacina[1] == ':' &&
        (std::toupper(static_cast<unsigned char>(radacina[0])) == 'A' ||
         std::toupper(static_cast<unsigned char>(radacina[0])) == 'B') &&
        (radacina.size() == 2 ||
         (radacina.size() == 3 && (radacina[2] == '\\' || radacina[2] == '/')));
    return literaDischeta ||
           (!radacinaFloppy.empty() && CaleNormala(radacina) == CaleNormala(radacinaFloppy));
}

void OrdoneazaStickuri(std::vector<TInfoUSBDrive>& stickuri) {
    std::sort(stickuri.begin(), stickuri.end(),
              [](const TInfoUSBDrive& a, const TInfoUSBDrive& b) { return a.Root < b.Root; });
}

std::filesystem::path CaleNormala(const std::filesystem::path& cale) {
    std::filesystem::path p = cale.lexically_normal();
    // Normalising keeps a trailing separator, so "/media/x/" has an empty filename and becomes
    // "/media/x" here; a bare "/" has no relative part and stays whole.
    if (!p.has_filename() && p.has_relative_path()) {
        p = p.parent_path();
    }
    return p;
}

TListaInfoUSBDrive::TListaInfoUSBDrive(Drives& dispozitive) : Elemente(dispozitive.Stickuri()) {}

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
    // Refilled together with ListaCurenta, so that one index names the same stick in both.
    FRadacini.clear();
    for (const TInfoUSBDrive& s : stickuri.Elemente) {
        FRadacini.push_back(s.Root);
    }
    Selectat = ListaCurenta.size() == 1 ? 0 : -1;
    return true;
}

std::string TListaAlegereStick::CaleAleasa() const {
    // Selectat is a public field, so both ends of its range are checked before it is used.
    if (Selectat < 0 || static_cast<std::size_t>(Selectat) >= FRadacini.size()) {
        return {};
    }
    return FRadacini[static_cast<std::size_t>(Selectat)];
}

} // namespace dds
