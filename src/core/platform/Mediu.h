#pragma once
// The process's environment variables and the user's folders, as each system keeps them:
// getenv/setenv and the XDG folders on Linux (MediuPosix.cpp); the wide _wgetenv/_wputenv_s and
// the known folders on Windows (MediuWindows.cpp), so that a value or a folder with "ș" or "ț"
// passes whole. Texts are UTF-8; folders are paths (wide on Windows).

#include <filesystem>
#include <optional>
#include <string>

namespace dds {

// The value of the variable; nullopt when it is not set.
std::optional<std::string> CitesteVariabilaMediu(const std::string& nume);
// The variable as a path; nullopt when it is not set or empty.
std::optional<std::filesystem::path> CaleDinMediu(const std::string& nume);
// Sets the variable for this process and the programs it starts; an empty value removes it on
// Windows, which keeps no empty variables. Fails with "Nu pot seta variabila de mediu %s".
void PuneVariabilaMediu(const std::string& nume, const std::string& valoare);
// Removes the variable; nothing when it is not set.
void StergeVariabilaMediu(const std::string& nume);

// The user's folder of application data: on Linux $XDG_DATA_HOME when it is an absolute path,
// else ~/.local/share; on Windows %APPDATA% when it is an absolute path, else the roaming
// application-data known folder. The temporary folder when the system names none.
std::filesystem::path DosarDateAplicatieSistem();

} // namespace dds
