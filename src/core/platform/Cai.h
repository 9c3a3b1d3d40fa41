#pragma once
// Where the program lives. The files that stand beside the program (the default archive, the
// mapping file, the batch-table templates, ...) are looked up in its folder, and the program's own
// path tells its installations apart in the settings.

#include <filesystem>

namespace dds {

// The folder of the program: the environment variable DDS_PROGRAM_DIR when it is set and not
// empty (tests, portable installs), otherwise the folder of the running executable. Always an
// absolute path without "." or ".." parts.
std::filesystem::path DosarProgram();

// The path of the desktop program `dds` in that folder. The command-line program stands beside it
// and answers with the same path, so that both share the settings of one installation.
std::filesystem::path CaleProgram();

} // namespace dds
