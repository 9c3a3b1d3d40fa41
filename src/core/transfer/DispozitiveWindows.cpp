#include "transfer/DispozitiveWindows.h"

#include "transfer/StickuriUSB.h"

#ifndef _WIN32
#include "transfer/DispozitiveLinux.h"
#endif

namespace dds {

namespace {

constexpr const char* kRadacinaA = "A:\\";

// Holds back the system's "no disk in drive" boxes while a drive is probed: an empty drive must
// read as empty, not stop the user with a box. The previous mode comes back however the probe
// ends.
class FaraCasuteEroare {
public:
    explicit FaraCasuteEroare(TApelWindows& apel)
        : FApel(apel), FModVechi(apel.ModEroare(kFaraCasuteEroareCritica)) {}
    ~FaraCasuteEroare() { FApel.ModEroare(FModVechi); }
    FaraCasuteEroare(const FaraCasuteEroare&) = delete;
    FaraCasuteEroare& operator=(const FaraCasuteEroare&) = delete;

private:
    TApelWindows& FApel;
    unsigned FModVechi;
};

} // namespace

DrivesWindows::DrivesWindows(std::shared_ptr<TApelWindows> apel) : FApel(std::move(apel)) {}

std::string DrivesWindows::RadacinaFloppy() {
    return (FApel->UnitatiLogice() & 1u) != 0 ? kRadacinaA : std::string();
}

stareFloppyInDrive DrivesWindows::StareFloppy() {
    const FaraCasuteEroare faraCasute(*FApel);
    const TInfoVolum volum = FApel->InformatiiVolum(kRadacinaA);
    if (volum.Citit) {
        return stareFloppyInDrive::existaOk;
    }
    // A disk the drive holds but cannot read; any other failure (not ready, no drive) is no disk.
    if (volum.Eroare == kEroareDispozitiv || volum.Eroare == kVolumNerecunoscut) {
        return stareFloppyInDrive::existaNeformatat;
    }
    return stareFloppyInDrive::nuExista;
}

std::vector<TInfoUSBDrive> DrivesWindows::Stickuri() {
    const std::string floppy = RadacinaFloppy();
    const std::uint32_t prezente = FApel->UnitatiLogice();
    const FaraCasuteEroare faraCasute(*FApel);
    std::vector<TInfoUSBDrive> rezultat;
    for (char litera = 'A'; litera <= 'Z'; ++litera) {
        const std::string radacina = std::string(1, litera) + ":\\";
        // A: and B: are not even asked: probing a floppy drive is slow and noisy.
        if (EsteUnitateDischeta(radacina, floppy) ||
            (prezente & (1u << static_cast<unsigned>(litera - 'A'))) == 0 ||
            FApel->TipUnitate(radacina) != kUnitateAmovibila ||
            !EsteMarimeDeStick(FApel->MarimeTotala(radacina))) {
            continue;
        }
        const TInfoVolum volum = FApel->InformatiiVolum(radacina);
        rezultat.push_back({radacina, volum.Citit ? volum.Eticheta : std::string()});
    }
    OrdoneazaStickuri(rezultat);
    return rezultat;
}

std::shared_ptr<Drives> DispozitiveSistem([[maybe_unused]] const TServicii& servicii) {
#ifdef _WIN32
    return std::make_shared<DrivesWindows>(ApelWindowsSistem());
#else
    return std::make_shared<DrivesLinux>(servicii);
#endif
}

} // namespace dds
