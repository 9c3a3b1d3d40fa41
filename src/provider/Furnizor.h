#pragma once
// The provider's objects behind the interfaces of InterfeteClasificatii.h, answering from the data
// of DateClasificatii.h. The data are read on first need and again before each full read of the
// program (PregatesteCitirea); every object handed out keeps the data it was made from alive.

#include "classifications/InterfeteClasificatii.h"

#include <filesystem>
#include <string>

namespace dds::furnizor {

// The folder of the data files: "clasificatii" beside the plugin file.
std::filesystem::path DosarDate();

// The provider object (what GetImp returns), as a new reference.
INecunoscut* CreeazaFurnizor();

// The texts of the exported functions, in Windows-1250: what the data are (their year and the
// year they serve), and why the last read failed (empty after a successful one).
std::string DescriereFurnizor();
std::string EroareFurnizor();

} // namespace dds::furnizor
