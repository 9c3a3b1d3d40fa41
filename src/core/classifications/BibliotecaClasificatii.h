#pragma once
// Locating and loading the classification provider, the plugin library that answers the
// interfaces of InterfeteClasificatii.h. It is searched in the program's folder and then where the
// settings of the system and of the user register it; among the copies found the one with the
// greatest version is loaded, once per run, and stays loaded until the program ends.
//
// The current folder is deliberately not searched: a library found there would run code planted
// beside any document the user happens to open.

#include "baza/Eroare.h"
#include "classifications/InterfeteClasificatii.h"
#include "platform/SettingsStore.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace dds {

// The key below which the settings register copies of the library: every key at any depth below
// it that holds a value of the name kValoareBibliotecaClasificatii stands for the library file in
// the folder its subkeys spell, one folder level per subkey.
inline constexpr const char* kCheieBibliotecaClasificatii =
    "Software\\Kelvora SOFT\\Clasificatii.DLL";
inline constexpr const char* kValoareBibliotecaClasificatii = "Clasificatii.dll";

inline constexpr const char* kMesajFaraBiblioteca = "Nu gasesc fisierul DLL cu configuratiile!";
inline constexpr const char* kMesajLegaturaBiblioteca = "Nu functioneaza legatura cu DLL-ul";

// The subkeys of a key. SettingsStore cannot list them; a store that can (the registry, QSettings)
// implements this interface as well, and the search reads the subkeys through it. The subkeys of a
// store without it are not searched.
class IListaSubChei {
public:
    virtual ~IListaSubChei() = default;
    // The names of the key's direct subkeys; none for a missing key.
    virtual std::vector<std::string> SubChei(const std::string& cheie) = 0;
};

// The settings searched after the program's folder: the system's, then the user's. The programs
// set their stores at start-up; a missing one (nullptr) is not searched.
void SetSetariBiblioteca(std::shared_ptr<SettingsStore> sistem,
                         std::shared_ptr<SettingsStore> utilizator);

// The files the library may be, in search order: the library file in `dosarProgram`, then every
// file registered in `sistem`, then in `utilizator` — a registered file only when it exists and is
// not listed yet. Every path is normalised.
std::vector<std::filesystem::path> CandidatiBiblioteca(const std::filesystem::path& dosarProgram,
                                                       SettingsStore* sistem,
                                                       SettingsStore* utilizator);

// A library version: major, minor, release and build.
using TVersiuneBiblioteca = std::array<std::uint32_t, 4>;

// The version written as four numbers joined by dots; anything else fails with the text followed
// by " nu este un numar de versiune valid".
TVersiuneBiblioteca CitesteVersiune(const std::string& text);

// Among the candidates that exist, in order: the first one, replaced by a later one only when that
// one's version (read by `versiune` as text) is greater. Nothing when none exists.
std::optional<std::filesystem::path>
AlegeBiblioteca(const std::vector<std::filesystem::path>& candidati,
                const std::function<std::string(const std::filesystem::path&)>& versiune);

// One loaded library file, unloaded with the object.
class TBibliotecaClasificatii {
public:
    // Loads the file; a failure carries the operating system's message.
    explicit TBibliotecaClasificatii(const std::filesystem::path& fisier);
    ~TBibliotecaClasificatii();
    TBibliotecaClasificatii(const TBibliotecaClasificatii&) = delete;
    TBibliotecaClasificatii& operator=(const TBibliotecaClasificatii&) = delete;

    const std::filesystem::path& Cale() const { return cale_; }
    // The text an exported function of ExporturiBiblioteca.h returns, in UTF-8; nothing when the
    // library does not export it.
    std::optional<std::string> Text(const char* functie) const;
    // The exported version; "0.0.0.0" when the library exports none.
    std::string Versiune() const;
    // The entry point GetImp; a missing one fails with the operating system's message.
    FunctieGetImp GetImp() const;

private:
    void* Simbol(const char* nume) const;

    std::filesystem::path cale_;
    void* modul_ = nullptr;
};

// The version of a library file as AlegeBiblioteca reads it: the exported one, "0.0.0.0" when the
// file cannot be loaded or exports none (every part that cannot be read counts as 0).
std::string VersiuneFisierBiblioteca(const std::filesystem::path& fisier);

// The provider interface of an entry point: the object GetImp returns must answer to
// IAccesLaConfigurareClasificatii_V3; GetImp is then called again and that second object, which
// must answer to IAccesLaConfigurareClasificatii and to its V3, is the one used. Otherwise:
// "Nu functioneaza legatura cu DLL-ul".
RefInterfata<IAccesLaConfigurareClasificatii_V3> LeagaFurnizor(FunctieGetImp getImp);

// The provider of the run. The first call locates the library, loads it and binds its provider;
// with no candidate file it shows "Nu gasesc fisierul DLL cu configuratiile!\r\nAm cautat in
// urmatoarele locatii:\r\n" and the places searched, and fails silently (EroareTacuta).
IAccesLaConfigurareClasificatii_V3& ObtineAccesLaClasificatii();

// The provider of the run as ObtineAccesLaClasificatii locates, loads and binds it, but null
// without a word when no library file is found (for what can do without it, such as the names shown
// beside codes). A library found that cannot be loaded or bound still fails.
IAccesLaConfigurareClasificatii_V3* AccesLaClasificatiiFaraMesaj();

// The file of the provider of the run (empty when none is loaded or it lives in the program), its
// description and the failure of its last read (UTF-8; empty when it exports none).
std::filesystem::path CaleBibliotecaClasificatii();
std::string DescriereBibliotecaClasificatii();
std::string EroareBibliotecaClasificatii();

// Grows each time the provider of the run is replaced: what was read from an earlier one is stale.
std::uint64_t GeneratieBibliotecaClasificatii();

// Puts `acces` in place of the provider of the run (tests, a provider inside the program);
// `biblioteca` is the file it comes from, kept loaded while it is in use, or nullptr.
void SetAccesLaClasificatii(RefInterfata<IAccesLaConfigurareClasificatii_V3> acces,
                            std::unique_ptr<TBibliotecaClasificatii> biblioteca = nullptr);
// Forgets the provider of the run; the next ObtineAccesLaClasificatii locates and loads again.
void UitaAccesLaClasificatii();

// For the start-up step of the mapping file (PornesteMapareBuget): hands one tag, already in the
// library's form, to the provider of the run, loading it first when needed.
void AdaugaTagClasificatii(const std::string& tag);

} // namespace dds
