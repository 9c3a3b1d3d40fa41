#pragma once
// The USB sticks present now, and what the stick chooser shows of them: one line per stick, a
// list that changes only when the sticks change, and the selection rules.

#include "platform/Dispozitive.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace dds {

// The smallest volume size that is not a stick: 2 MiB.
constexpr std::uint64_t kMarimeMinimaStick = 2097152;

// The rules every system's discovery follows. A removable volume is a stick only when it measures
// more than 2 MiB; a drive without a medium has no size and is no stick.
bool EsteMarimeDeStick(std::optional<std::uint64_t> marime);
// The floppy drives are never sticks: the drive letters A: and B:, and the folder of the floppy
// disk the system names (empty when it has none).
bool EsteUnitateDischeta(const std::string& radacina, const std::string& radacinaFloppy);
// The chooser lists the sticks in the order of their roots (drive-letter order on Windows).
void OrdoneazaStickuri(std::vector<TInfoUSBDrive>& stickuri);

// A path without "." or ".." parts and without a trailing separator, for comparing folders.
std::filesystem::path CaleNormala(const std::filesystem::path& cale);

// The sticks of those drives found when the list is made, in the drives' order.
class TListaInfoUSBDrive {
public:
    explicit TListaInfoUSBDrive(Drives& dispozitive);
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
