#pragma once
// Where the program lives. The program reads its own files (the mapping file, the batch-table
// templates, the form picture, the classification data, the user guide) from beside itself or
// from the installed prefix, and writes what stands beside it (the default archive with its
// backups and journal, the batch exports) into its folder when that folder can be written, else
// into the user's data folder. The program's own path tells its installations apart in the
// settings.
//
//   layout                                 own files            written files
//   DDS_PROGRAM_DIR=D                      D                    D
//   build tree, portable copy (writable)   the program folder   the program folder
//   PREFIX/bin + PREFIX/share/dds          PREFIX/share/dds     the program folder if writable,
//                                                               else DosarDateUtilizator()

#include <filesystem>

namespace dds {

// The folder of the program: the environment variable DDS_PROGRAM_DIR when it is set and not
// empty (tests, portable installs), otherwise the folder of the running executable. Always an
// absolute path without "." or ".." parts.
std::filesystem::path DosarProgram();

// The path of the desktop program `dds` in that folder. The command-line program stands beside it
// and answers with the same path, so that both share the settings of one installation.
std::filesystem::path CaleProgram();

// True for an installed program: no DDS_PROGRAM_DIR, the executable in a folder "bin" and the
// folder "share/dds" beside that folder.
bool ProgramInstalat();

// The folder of the program's own files, which it only reads: PREFIX/share/dds for an installed
// program, else the program folder.
std::filesystem::path DosarFisiereProgram();

// The folder of the program's plugin libraries (the classification provider): PREFIX/lib/dds for
// an installed program, else the program folder.
std::filesystem::path DosarModuleProgram();

// The user's application-data folder: $XDG_DATA_HOME when it is an absolute path, else
// ~/.local/share, else the temporary folder.
std::filesystem::path DosarDateAplicatie();

// The program's own folder inside it, DosarDateAplicatie() / "dds": what Qt's
// QStandardPaths::AppDataLocation gives the desktop program.
std::filesystem::path DosarDateUtilizator();

// The folder of the files the program writes beside itself, decided with the answer to "can the
// program folder be written" given: DDS_PROGRAM_DIR when set, else the program folder when it can
// be written, else DosarDateUtilizator(). The folder is not created.
std::filesystem::path DosarDateProgram(bool dosarProgramScriibil);

// The same, the program folder tried by making and removing a file in it (permissions, a
// read-only mount, a full quota all answer).
std::filesystem::path DosarDateProgram();

// Makes and removes a file in `dosar`; false when that fails.
bool DosarScriibil(const std::filesystem::path& dosar);

} // namespace dds
