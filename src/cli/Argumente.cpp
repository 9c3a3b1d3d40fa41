/*
 * Handles a command's arguments as a list of strings that shrinks as options are taken out. Joined
 * options are split first, then each known option or flag is removed by name, and the final check
 * treats what remains as positional, so it has to come last. Two text helpers cut one command's
 * entry out of the usage text and keep a value within one tab-separated field.
 */
#include "Comenzi.h"

#include <algorithm>
#include <string_view>

namespace dds::cli {

Argumente DesparteOptiuni(const Argumente& args) {
    Argumente rezultat;
    for (const std::string& a : args) {
        const std::size_t egal = a.find('=');
        // Only the first '=' splits: `--a=b=c` gives `--a` and `b=c`, and `--a=` gives an empty
        // value. The `egal > 2` test leaves `--=x`, which has no name, whole.
        if (a.rfind("--", 0) == 0 && egal != std::string::npos && egal > 2) {
            rezultat.push_back(a.substr(0, egal));
            rezultat.push_back(a.substr(egal + 1));
        } else {
            rezultat.push_back(a);
        }
    }
    return rezultat;
}

// An absent option and an empty value both return an empty string. Only the first occurrence is
// removed, so a repeated option stays in the list for VerificaPozitionale to refuse.
std::string ScoateOptiune(Argumente& args, const std::string& nume) {
    const auto it = std::find(args.begin(), args.end(), nume);
    if (it == args.end()) {
        return {};
    }
    if (it + 1 == args.end()) {
        throw EroareUtilizare("optiunea " + nume + " cere o valoare");
    }
    // Copied before the erase, which invalidates the iterator.
    std::string valoare = *(it + 1);
    args.erase(it, it + 2);
    return valoare;
}

bool ScoateIndicator(Argumente& args, const std::string& nume) {
    const auto it = std::find(args.begin(), args.end(), nume);
    if (it == args.end()) {
        return false;
    }
    args.erase(it);
    return true;
}

void VerificaPozitionale(const Argumente& args, std::size_t minim, std::size_t maxim) {
    for (const auto& a : args) {
        // A bare `--` is two characters long and passes as positional.
        if (a.size() > 2 && a.rfind("--", 0) == 0) {
            throw EroareUtilizare("optiune necunoscuta: " + a);
        }
    }
    if (args.size() < minim || args.size() > maxim) {
        throw EroareUtilizare("numar gresit de argumente");
    }
}

std::string UtilizareComanda(std::string_view utilizare, const std::string& comanda) {
    std::string rezultat;
    bool aComenzii = false;
    std::size_t inceput = 0;
    while (inceput < utilizare.size()) {
        std::size_t sfarsit = utilizare.find('\n', inceput);
        sfarsit = sfarsit == std::string_view::npos ? utilizare.size() : sfarsit + 1;
        const std::string_view linie = utilizare.substr(inceput, sfarsit - inceput);
        inceput = sfarsit;
        // An entry is indented by two spaces; its continuation lines by more.
        if (linie.rfind("  ", 0) != 0) {
            aComenzii = false;
            continue;
        }
        if (linie.size() > 2 && linie[2] != ' ') {
            // For `  import FISIER` the word is `import`. With no blank or newline after it, the
            // count becomes huge and substr stops at the line's end.
            const std::string_view cuvant = linie.substr(2, linie.find_first_of(" \n", 2) - 2);
            aComenzii = cuvant == comanda;
        }
        if (aComenzii) {
            rezultat += linie;
        }
    }
    return rezultat;
}

std::string CampTsv(std::string text) {
    for (char& c : text) {
        if (c == '\t' || c == '\n' || c == '\r') {
            c = ' ';
        }
    }
    return text;
}

} // namespace dds::cli
