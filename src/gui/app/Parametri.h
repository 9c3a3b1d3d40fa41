#pragma once
// The command line of the desktop program and the deployment profile it adjusts.
//
// Parameters, compared without regard to case:
//   splashonly        the splash window stays until clicked, then the program ends;
//   FILE.pi           an existing profile file: name=value lines whose value "fisier" names the
//                     archive to open at start;
//   ...fisier...      any parameter containing "fisier" shows the file commands of "Fisier";
//   FILE.ch17         an archive to open at start, as "Deschide" opens it (the file commands
//                     shown): what a file manager passes when an archive is opened with dds;
//   --help, --version print the usage or the version and end, before any window (or display).

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace dds {

// The deployment profile of the program.
struct TResurseCoBrand {
    // Base name of the default archive in the program folder ("DDSDB" gives DDSDB.ch17); when not
    // empty the archive is saved without asking on close and automatically while editing.
    std::string NumeFisierImplicit = "DDSDB";
    // Hides the file commands (new, save, save as, open) of the "Fisier" menu.
    bool LimitatFisier = true;
};

struct TParametriProgram {
    bool DoarSplash = false;
    // The first parameter that names an existing file with the extension ".pi".
    std::optional<std::filesystem::path> FisierProfil;
    // The first parameter with the extension ".ch17": the archive to open at start.
    std::optional<std::filesystem::path> Arhiva;
    TResurseCoBrand Profil;
};

TParametriProgram AnalizeazaParametri(const std::vector<std::string>& parametri);

// What "dds --help" or "dds --version" (the first parameter) prints; none for any other command
// line, which starts the program.
std::optional<std::string> RaspunsFaraFereastra(const std::vector<std::string>& parametri);

// The archive a profile file names: the value of "fisier" when that file exists, a relative value
// in the folder the program writes in (DosarDateProgram) when it is there, otherwise the
// file of that name (the value's last path element, "\" or "/" separated) in the profile file's
// folder when that one exists; none otherwise, also when the profile cannot be read.
std::optional<std::filesystem::path> ArhivaDinProfil(const std::filesystem::path& fisierProfil);

} // namespace dds
