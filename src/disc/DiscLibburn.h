#pragma once
// The disc-mastering service on libburn and libisofs: recorders are libburn drive addresses
// (/dev/sr0, or pseudo-drives stdio:/path/disc.iso that write a disc image into a file), sessions
// are ISO 9660 images with Rock Ridge and Joliet names.

#include "platform/Disc.h"

#include <memory>
#include <string>
#include <vector>

namespace dds {

class TServicii;

// A disc master over these recorder addresses.
std::unique_ptr<IMasterDisc> CreeazaMasterLibburn(std::vector<std::string> adrese);

// The recorders of this computer: the addresses in the environment variable DDS_DISC_DRIVES
// (separated by ";") when it is set, otherwise the optical drives libburn finds.
std::vector<std::string> AdreseInregistratoare();

// Makes the libburn master the disc master of these services.
void InstaleazaDiscLibburn(TServicii& servicii);

} // namespace dds
