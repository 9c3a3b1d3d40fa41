/*
 * Finds, loads and keeps the classification provider, on first need. AccesFaraMesaj chooses a file
 * among the candidates and binds its provider; Acces adds the message for the user when there is
 * none. Every change of provider goes through Inlocuieste, which drops what was read from the old
 * one. The budget mapping has its own life: it is created separately and outlasts a change of
 * provider.
 */
#include "classifications/FurnizorClasificatii.h"

#include "baza/Text.h"
#include "classifications/ExporturiBiblioteca.h"
#include "classifications/SincronizareClasificatii.h"
#include "platform/Cai.h"

#include <utility>

namespace dds {

namespace fs = std::filesystem;

// Defined here, like the destructor, because the header only declares TClasificatiiSincronizate,
// and destroying the unique_ptr to it needs the full type.
TFurnizorClasificatii::TFurnizorClasificatii() = default;

TFurnizorClasificatii::~TFurnizorClasificatii() {
    // What was read goes before the provider it was read from, the provider before its file.
    Inlocuieste({}, nullptr);
}

void TFurnizorClasificatii::PuneSetari(std::shared_ptr<SettingsStore> sistem,
                                       std::shared_ptr<SettingsStore> utilizator) {
    FSistem = std::move(sistem);
    FUtilizator = std::move(utilizator);
}

std::vector<fs::path> TFurnizorClasificatii::Candidati() const {
    return CandidatiBiblioteca(DosarModuleProgram(), FSistem.get(), FUtilizator.get());
}

void TFurnizorClasificatii::Inlocuieste(RefInterfata<IAccesLaConfigurareClasificatii_V3> acces,
                                        std::unique_ptr<TBibliotecaClasificatii> biblioteca) {
    // Whatever was read from the previous provider is stale.
    FSincronizate.reset();
    FDenumiri.reset();
    // The old interface is released while its library is still loaded; assigning FBiblioteca first
    // would unload the code that the release runs in.
    FAcces = {};
    FBiblioteca = std::move(biblioteca);
    FAcces = std::move(acces);
}

IAccesLaConfigurareClasificatii_V3* TFurnizorClasificatii::AccesFaraMesaj() {
    if (FAcces) {
        return FAcces.get();
    }
    const std::optional<fs::path> ales = AlegeBiblioteca(Candidati(), VersiuneFisierBiblioteca);
    if (!ales) {
        return nullptr;
    }
    // Both are locals until the binding succeeds: if loading or binding throws, the members stay
    // as they were and the next call searches again. On such a failure nothing half bound is kept.
    auto biblioteca = std::make_unique<TBibliotecaClasificatii>(*ales);
    auto acces = LeagaFurnizor(biblioteca->GetImp());
    Inlocuieste(std::move(acces), std::move(biblioteca));
    return FAcces.get();
}

IAccesLaConfigurareClasificatii_V3& TFurnizorClasificatii::Acces(IDialog& dialog) {
    if (IAccesLaConfigurareClasificatii_V3* acces = AccesFaraMesaj()) {
        return *acces;
    }
    std::string locuri;
    for (const fs::path& c : Candidati()) {
        locuri += (locuri.empty() ? "" : ", ") + TextCale(c);
    }
    dialog.Arata(std::string(kMesajFaraBiblioteca) + "\r\nAm cautat in urmatoarele locatii:\r\n" +
                     locuri,
                 TTipMesaj::Eroare);
    // The user has already seen the full message with the places searched, hence the silent kind
    // of error.
    throw EroareTacuta(kMesajFaraBiblioteca);
}

fs::path TFurnizorClasificatii::Cale() const {
    return FBiblioteca ? FBiblioteca->Cale() : fs::path();
}

std::string TFurnizorClasificatii::Descriere() const {
    return FBiblioteca ? FBiblioteca->Text(kNumeDescriereClasificatii).value_or("") : std::string();
}

std::string TFurnizorClasificatii::EroareBiblioteca() const {
    return FBiblioteca ? FBiblioteca->Text(kNumeEroareClasificatii).value_or("") : std::string();
}

void TFurnizorClasificatii::Pune(RefInterfata<IAccesLaConfigurareClasificatii_V3> acces,
                                 std::unique_ptr<TBibliotecaClasificatii> biblioteca) {
    Inlocuieste(std::move(acces), std::move(biblioteca));
}

void TFurnizorClasificatii::Uita() {
    Inlocuieste({}, nullptr);
}

void TFurnizorClasificatii::AdaugaTag(IDialog& dialog, const std::string& tag) {
    Acces(dialog).AdaugaTag(tag.c_str());
}

TMapareBugetDDS& TFurnizorClasificatii::Mapare(IDialog& dialog) {
    if (!FMapare) {
        // With no function given, the tags of the file are not handed on from here. A refused file
        // still leaves FMapare set, so the dereference below holds and the warning is shown once,
        // not at each call.
        const std::string mesaj = PornesteMapare(DosarFisiereProgram(), nullptr);
        if (!mesaj.empty()) {
            dialog.Arata(mesaj, TTipMesaj::Avertisment);
        }
    }
    return *FMapare;
}

std::string
TFurnizorClasificatii::PornesteMapare(const fs::path& dosar,
                                      const std::function<void(const std::string&)>& adaugaTag) {
    std::string mesaj;
    FMapare =
        std::make_unique<TMapareBugetDDS>(CitesteMapareBugetDDS(CaleFisierMapare(dosar), mesaj));
    // An empty adaugaTag is tested because calling it would throw std::bad_function_call. For the
    // tags "anul 2017", scoala it is called twice, in that order.
    if (const auto& taguri = FMapare->TagClasificatiiDLL(); taguri && adaugaTag) {
        for (const std::string& tag : *taguri) {
            adaugaTag(TagPentruBiblioteca(tag));
        }
    }
    return mesaj;
}

} // namespace dds
