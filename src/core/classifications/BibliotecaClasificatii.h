#pragma once
// Locating and loading the classification provider, the plugin library that answers the
// interfaces of InterfeteClasificatii.h. It is searched in the program's folder and then where the
// settings of the system and of the user register it; among the copies found the one with the
// greatest version is loaded; the document's provider (FurnizorClasificatii.h) keeps it loaded.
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

    const std::filesystem::path& Cale() const { return FCale; }
    // The text an exported function of ExporturiBiblioteca.h returns, in UTF-8; nothing when the
    // library does not export it.
    std::optional<std::string> Text(const char* functie) const;
    // The exported version; "0.0.0.0" when the library exports none.
    std::string Versiune() const;
    // The entry point GetImp; a missing one fails with the operating system's message.
    FunctieGetImp GetImp() const;

private:
    void* Simbol(const char* nume) const;

    std::filesystem::path FCale;
    void* FModul = nullptr;
};

// The version of a library file as AlegeBiblioteca reads it: the exported one, "0.0.0.0" when the
// file cannot be loaded or exports none (every part that cannot be read counts as 0).
std::string VersiuneFisierBiblioteca(const std::filesystem::path& fisier);

// The provider interface of an entry point: the object GetImp returns must answer to
// IAccesLaConfigurareClasificatii_V3; GetImp is then called again and that second object, which
// must answer to IAccesLaConfigurareClasificatii and to its V3, is the one used. Otherwise:
// "Nu functioneaza legatura cu DLL-ul".
RefInterfata<IAccesLaConfigurareClasificatii_V3> LeagaFurnizor(FunctieGetImp getImp);

} // namespace dds
