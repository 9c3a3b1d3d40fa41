#include "platform/SettingsStoreMemorie.h"

#include "baza/Text.h"

#include <algorithm>

namespace dds {

namespace {

const char* const MesajCheieNescriibila = "Cheia \"%s\" nu poate fi scrisa";

} // namespace

// Lower case, empty parts dropped: "Software\\A\" and "software\a" are the same key.
std::string SettingsStoreMemorie::Normalizeaza(const std::string& cheie) {
    std::string r;
    for (const auto& parte : SplitSegmente(cheie, '\\')) {
        if (parte.empty()) {
            continue;
        }
        // The separator goes only between kept parts, so a path made of separators alone becomes
        // the empty string, which stands for the root.
        if (!r.empty()) {
            r += '\\';
        }
        r += LowerAscii(parte);
    }
    return r;
}

bool SettingsStoreMemorie::Protejata(const std::string& normalizata) const {
    return std::any_of(FProtejate.begin(), FProtejate.end(), [&](const std::string& p) {
        return p.empty() || normalizata == p ||
               (normalizata.size() > p.size() && normalizata.compare(0, p.size(), p) == 0 &&
                normalizata[p.size()] == '\\');
    });
}

bool SettingsStoreMemorie::ExistaCheie(const std::string& cheie) const {
    const auto n = Normalizeaza(cheie);
    return n.empty() || FChei.count(n) != 0;
}

bool SettingsStoreMemorie::DeschideCheie(const std::string& cheie, bool creeaza) {
    const auto n = Normalizeaza(cheie);
    if (!creeaza) {
        return ExistaCheie(cheie);
    }
    if (Protejata(n)) {
        throw Eroare(Formateaza(MesajCheieNescriibila, cheie));
    }
    // Creating a key creates its missing parents.
    std::size_t poz = 0;
    while (!n.empty()) {
        poz = n.find('\\', poz);
        FChei.try_emplace(n.substr(0, poz));
        if (poz == std::string::npos) {
            break;
        }
        ++poz;
    }
    return true;
}

bool SettingsStoreMemorie::ExistaValoare(const std::string& cheie, const std::string& nume) {
    const auto it = FChei.find(Normalizeaza(cheie));
    if (it == FChei.end()) {
        return false;
    }
    return std::any_of(it->second.begin(), it->second.end(),
                       [&](const Valoare& v) { return EgaleFaraCaz(v.Nume, nume); });
}

const SettingsStoreMemorie::Valoare& SettingsStoreMemorie::Gaseste(const std::string& cheie,
                                                                   const std::string& nume) const {
    const auto it = FChei.find(Normalizeaza(cheie));
    if (it != FChei.end()) {
        for (const auto& v : it->second) {
            if (EgaleFaraCaz(v.Nume, nume)) {
                return v;
            }
        }
    }
    throw Eroare(Formateaza("Valoarea \"%s\" din cheia \"%s\" nu exista", nume, cheie));
}

std::string SettingsStoreMemorie::CitesteText(const std::string& cheie, const std::string& nume) {
    const auto& v = Gaseste(cheie, nume);
    // No conversion is made: an integer stored under this name fails here even though it could be
    // printed as text.
    if (const auto* text = std::get_if<std::string>(&v.Continut)) {
        return *text;
    }
    throw Eroare(Formateaza("Valoarea \"%s\" din cheia \"%s\" nu are tipul asteptat", nume, cheie));
}

std::int32_t SettingsStoreMemorie::CitesteIntreg(const std::string& cheie,
                                                 const std::string& nume) {
    const auto& v = Gaseste(cheie, nume);
    if (const auto* intreg = std::get_if<std::int32_t>(&v.Continut)) {
        return *intreg;
    }
    throw Eroare(Formateaza("Valoarea \"%s\" din cheia \"%s\" nu are tipul asteptat", nume, cheie));
}

SettingsStoreMemorie::Cheie& SettingsStoreMemorie::PentruScriere(const std::string& cheie) {
    const auto n = Normalizeaza(cheie);
    if (Protejata(n)) {
        throw Eroare(Formateaza(MesajCheieNescriibila, cheie));
    }
    const auto it = FChei.find(n);
    if (it == FChei.end()) {
        throw Eroare(Formateaza("Cheia \"%s\" nu exista", cheie));
    }
    return it->second;
}

void SettingsStoreMemorie::Scrie(const std::string& cheie, const std::string& nume,
                                 std::variant<std::string, std::int32_t> continut) {
    auto& valori = PentruScriere(cheie);
    // An existing value keeps its place and the spelling of its first name; only the content, and
    // possibly its type, changes. This keeps one value per name and the order NumeValori reports.
    for (auto& v : valori) {
        if (EgaleFaraCaz(v.Nume, nume)) {
            v.Continut = std::move(continut);
            return;
        }
    }
    valori.push_back(Valoare{nume, std::move(continut)});
}

void SettingsStoreMemorie::ScrieText(const std::string& cheie, const std::string& nume,
                                     const std::string& valoare) {
    Scrie(cheie, nume, valoare);
}

void SettingsStoreMemorie::ScrieIntreg(const std::string& cheie, const std::string& nume,
                                       std::int32_t valoare) {
    Scrie(cheie, nume, valoare);
}

// A missing value returns before the protection test, so deleting nothing from a protected key
// does not throw.
void SettingsStoreMemorie::StergeValoare(const std::string& cheie, const std::string& nume) {
    if (!ExistaValoare(cheie, nume)) {
        return;
    }
    auto& valori = PentruScriere(cheie);
    std::erase_if(valori, [&](const Valoare& v) { return EgaleFaraCaz(v.Nume, nume); });
}

std::vector<std::string> SettingsStoreMemorie::NumeValori(const std::string& cheie) const {
    std::vector<std::string> r;
    const auto it = FChei.find(Normalizeaza(cheie));
    if (it != FChei.end()) {
        for (const auto& v : it->second) {
            r.push_back(v.Nume);
        }
    }
    return r;
}

void SettingsStoreMemorie::InterziceScrierea(const std::string& cheie) {
    FProtejate.insert(Normalizeaza(cheie));
}

} // namespace dds
