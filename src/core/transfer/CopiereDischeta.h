#pragma once
// Copies of files to removable media: the block copy of one file, and the floppy-disk copy with
// its capacity limit, its dialogue about the disk in the drive and its read-back verification.

#include "platform/Servicii.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace dds {

class TServicii;

// What a floppy disk holds at most: 1.35 MiB.
constexpr std::uintmax_t kCapacitateDischeta = 1415577;

// Copies one file in blocks of 2048 bytes (a source that cannot be opened is tried once more).
// The copy replaces the destination only once it is whole, so a failure leaves the destination
// as it was. Errors carry the block copy's messages ("Nu pot deschide %s", "Am incercat sa citesc
// %d bytes; Am reusit sa citesc numai %d bytes", writing failures).
void CopieFisierInBlocuri(const TServicii& servicii, const std::string& sursa,
                          const std::string& destinatie);

// Copies each source to the destination at the same place of the other list, on the floppy disk
// of the services' drives, asking the user through their dialog for the disk and verifying every
// copy by reading it back. Refusals before the first prompt and failures are thrown; the outcomes
// of the dialogue are message boxes. True when every file was copied and the success message shown;
// false when the user cancelled or an old file could not be deleted.
bool CopiePeDischeta(const TServicii& servicii, const std::vector<std::string>& surse,
                     const std::vector<std::string>& destinatii);
bool CopiePeDischeta(const TServicii& servicii, const std::string& sursa,
                     const std::string& destinatie);

// The temporary file of a read-back: test_N.bin in the folder with the first N from 1 for which
// nothing of that name exists, made there at once (empty, exclusively), so that no other process
// can take the name between the choice and the copy; the caller deletes it.
std::filesystem::path FisierTemporarVerificare(const std::filesystem::path& dosar);

} // namespace dds
