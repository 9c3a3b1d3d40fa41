// The drives the Windows build finds, printed as the command line prints them: one line per stick
// as the chooser lists it, then the floppy state and the floppy root. Run under wine by
// test_dispozitive_wine.sh over drive letters it sets up.

#include "transfer/DispozitiveWindows.h"
#include "transfer/StickuriUSB.h"

#include <iostream>

int main() {
    using namespace dds;
    SetDispozitive(DispozitiveSistem());
    for (const std::string& linie : TListaInfoUSBDrive().Linii()) {
        std::cout << linie << "\n";
    }
    std::cout << "floppy: " << NumeStareFloppy(Dispozitive().StareFloppy()) << "\n";
    std::cout << "radacina floppy: " << Dispozitive().RadacinaFloppy() << "\n";
    return 0;
}
