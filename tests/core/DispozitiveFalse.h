#pragma once
// Drives for tests: the floppy disk and the sticks are temporary folders, and the floppy's states
// follow a script.

#include "platform/Dispozitive.h"

#include <deque>
#include <string>
#include <vector>

namespace dds::teste {

class DrivesScriptate : public Drives {
public:
    stareFloppyInDrive StareFloppy() override {
        ++Citiri;
        if (Stari.empty()) {
            return Stare;
        }
        const stareFloppyInDrive s = Stari.front();
        Stari.pop_front();
        return s;
    }
    std::string RadacinaFloppy() override { return Floppy; }
    std::vector<TInfoUSBDrive> Stickuri() override { return Sticks; }

    // The states read in turn; once used up, Stare.
    std::deque<stareFloppyInDrive> Stari;
    stareFloppyInDrive Stare = stareFloppyInDrive::existaOk;
    std::string Floppy;
    std::vector<TInfoUSBDrive> Sticks;
    int Citiri = 0;
};

} // namespace dds::teste
