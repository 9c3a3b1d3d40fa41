#pragma once
// The USB sticks present now, and what the stick chooser shows of them: one line per stick, a
// list that changes only when the sticks change, and the selection rules.

#include "platform/Dispozitive.h"

#include <string>
#include <vector>

namespace dds {

// The sticks found when the list is made, in the order of the process's drives.
class TListaInfoUSBDrive {
public:
    TListaInfoUSBDrive();
    std::vector<TInfoUSBDrive> Elemente;
    // Root + ": " + VolLable, one line per stick.
    std::vector<std::string> Linii() const;
};

// The list the chooser shows and its selection.
class TListaAlegereStick {
public:
    // A refresh: when the lines of the sticks found differ from ListaCurenta, they replace it and
    // the selection is lost, except that a single line is selected. True when the list changed.
    bool Actualizeaza(const TListaInfoUSBDrive& stickuri);
    // The root of the selected stick; empty with nothing selected.
    std::string CaleAleasa() const;

    std::vector<std::string> ListaCurenta;
    int Selectat = -1;

private:
    std::vector<std::string> FRadacini;
};

} // namespace dds
