#pragma once
// The classification provider as one document uses it: where its library is searched (the
// program's folder, then the settings of the system and of the user), the library loaded and the
// provider bound from it, the budget mapping in use and what has been read from the provider (the
// synchronised classifications, the names of the items). The document owns one; whatever reads
// the classifications is handed it, and replacing its provider drops everything read from the
// previous one.

#include "classifications/BibliotecaClasificatii.h"
#include "classifications/MapareBuget.h"
#include "platform/Dialog.h"
#include "platform/SettingsStore.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace dds {

struct TClasificatiiSincronizate;

class TFurnizorClasificatii {
public:
    // Searches the program's folder only, until settings are given.
    TFurnizorClasificatii();
    ~TFurnizorClasificatii();
    TFurnizorClasificatii(const TFurnizorClasificatii&) = delete;
    TFurnizorClasificatii& operator=(const TFurnizorClasificatii&) = delete;

    // The settings searched after the program's folder: the system's, then the user's; a missing
    // one (nullptr) is not searched. The provider already bound stays.
    void PuneSetari(std::shared_ptr<SettingsStore> sistem,
                    std::shared_ptr<SettingsStore> utilizator);
    // The files the library may be, in search order (CandidatiBiblioteca over the program's
    // folder and these settings).
    std::vector<std::filesystem::path> Candidati() const;

    // The provider. The first call locates the library, loads it and binds its provider; with no
    // candidate file it shows through `dialog` "Nu gasesc fisierul DLL cu configuratiile!\r\nAm
    // cautat in urmatoarele locatii:\r\n" and the places searched, and fails silently
    // (EroareTacuta).
    IAccesLaConfigurareClasificatii_V3& Acces(IDialog& dialog);
    // As Acces, but null without a word when no library file is found (for what can do without
    // it, such as the names shown beside codes). A library found that cannot be loaded or bound
    // still fails.
    IAccesLaConfigurareClasificatii_V3* AccesFaraMesaj();

    // The file of the provider (empty when none is loaded or it lives in the program), its
    // description and the failure of its last read (UTF-8; empty when it exports none).
    std::filesystem::path Cale() const;
    std::string Descriere() const;
    std::string EroareBiblioteca() const;

    // Puts `acces` in place of the provider (tests, a provider inside the program); `biblioteca`
    // is the file it comes from, kept loaded while it is in use, or nullptr.
    void Pune(RefInterfata<IAccesLaConfigurareClasificatii_V3> acces,
              std::unique_ptr<TBibliotecaClasificatii> biblioteca = nullptr);
    // Forgets the provider; the next Acces locates and loads again.
    void Uita();

    // Hands one tag, already in the library's form, to the provider, loading it first when
    // needed.
    void AdaugaTag(IDialog& dialog, const std::string& tag);

    // The budget mapping in use. The start-up step (PornesteMapare) creates it; when something
    // asks for it first, it is created from the mapping file in the program's folder and a
    // refusal is shown through `dialog`.
    TMapareBugetDDS& Mapare(IDialog& dialog);
    // The start-up step: creates the mapping in use from "maparebuget.txt" in `dosar` (replacing
    // one created earlier) and hands every tag of the file, in order, upper-cased and in
    // Windows-1250, to `adaugaTag`; without tags it is not called. Returns the message to show
    // when the file was refused, else an empty text. A failure of `adaugaTag` is thrown on to the
    // caller; the mapping is in use by then.
    std::string PornesteMapare(const std::filesystem::path& dosar,
                               const std::function<void(const std::string&)>& adaugaTag);

    // What the synchronisation keeps of this provider (SincronizareClasificatii).
    std::unique_ptr<TClasificatiiSincronizate>& Sincronizate() { return FSincronizate; }
    // The names of the items read from this provider, by source and symbol
    // (DenumiriClasificatii); empty until read.
    std::optional<std::map<std::string, std::string>>& Denumiri() { return FDenumiri; }

private:
    void Inlocuieste(RefInterfata<IAccesLaConfigurareClasificatii_V3> acces,
                     std::unique_ptr<TBibliotecaClasificatii> biblioteca);

    std::shared_ptr<SettingsStore> FSistem;
    std::shared_ptr<SettingsStore> FUtilizator;
    // The file before the interface: the interface is released before the file is unloaded.
    std::unique_ptr<TBibliotecaClasificatii> FBiblioteca;
    RefInterfata<IAccesLaConfigurareClasificatii_V3> FAcces;
    std::unique_ptr<TMapareBugetDDS> FMapare;
    std::unique_ptr<TClasificatiiSincronizate> FSincronizate;
    std::optional<std::map<std::string, std::string>> FDenumiri;
};

} // namespace dds
