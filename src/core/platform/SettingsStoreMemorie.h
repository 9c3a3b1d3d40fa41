#pragma once
// A settings store held in memory, for tests: keys and value names are matched without regard to
// ASCII case, as in the registry, and values keep the type they were written with.

#include "platform/SettingsStore.h"

#include <map>
#include <set>
#include <string>
#include <variant>
#include <vector>

namespace dds {

class SettingsStoreMemorie : public SettingsStore {
public:
    bool DeschideCheie(const std::string& cheie, bool creeaza) override;
    bool ExistaValoare(const std::string& cheie, const std::string& nume) override;
    std::string CitesteText(const std::string& cheie, const std::string& nume) override;
    std::int32_t CitesteIntreg(const std::string& cheie, const std::string& nume) override;
    void ScrieText(const std::string& cheie, const std::string& nume,
                   const std::string& valoare) override;
    void ScrieIntreg(const std::string& cheie, const std::string& nume,
                     std::int32_t valoare) override;
    void StergeValoare(const std::string& cheie, const std::string& nume) override;

    // Whether the key exists, without creating it.
    bool ExistaCheie(const std::string& cheie) const;
    // The names of the key's values in the order they were first written.
    std::vector<std::string> NumeValori(const std::string& cheie) const;
    // Makes the key and everything below it read-only: opening it for writing and writing into it
    // fail from now on, as with a registry key the user has no write access to.
    void InterziceScrierea(const std::string& cheie);

private:
    struct Valoare {
        std::string Nume;
        std::variant<std::string, std::int32_t> Continut;
    };
    using Cheie = std::vector<Valoare>;

    static std::string Normalizeaza(const std::string& cheie);
    bool Protejata(const std::string& normalizata) const;
    const Valoare& Gaseste(const std::string& cheie, const std::string& nume) const;
    Cheie& PentruScriere(const std::string& cheie);
    void Scrie(const std::string& cheie, const std::string& nume,
               std::variant<std::string, std::int32_t> continut);

    std::map<std::string, Cheie> FChei;
    std::set<std::string> FProtejate;
};

} // namespace dds
