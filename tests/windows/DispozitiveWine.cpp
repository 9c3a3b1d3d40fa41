// The drives the Windows build finds, printed as the command line prints them: one line per stick
// as the chooser lists it, then the floppy state and the floppy root. Run under wine by
// test_dispozitive_wine.sh over drive letters it sets up.

#include "platform/Servicii.h"
#include "transfer/DispozitiveWindows.h"
#include "transfer/StickuriUSB.h"

#include <iostream>

int main() {
    using namespace dds;
    TServicii servicii;
    servicii.PuneDispozitive(DispozitiveSistem(servicii));
    Drives& dispozitive = servicii.Dispozitive();
    for (const std::string& linie : TListaInfoUSBDrive(dispozitive).Linii()) {
        std::cout << linie << "\n";
    }
    std::cout << "floppy: " << NumeStareFloppy(dispozitive.StareFloppy()) << "\n";
    std::cout << "radacina floppy: " << dispozitive.RadacinaFloppy() << "\n";
    return 0;
}
