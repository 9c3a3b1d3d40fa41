/*
 * Helpers that use up a command's argument list: a command first takes its options and flags out,
 * so that what is left can be checked as positional arguments.
 */
#include "Comenzi.h"

#include <algorithm>

namespace dds::cli {

std::string ScoateOptiune(Argumente& args, const std::string& nume) {
    const auto it = std::find(args.begin(), args.end(), nume);
    if (it == args.end()) {
        return {};
    }
    if (it + 1 == args.end()) {
        throw EroareUtilizare("optiunea " + nume + " cere o valoare");
    }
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
        // Each take-out removes one occurrence, so an option given twice is still here and is
        // refused. A bare "--" counts as positional.
        if (a.size() > 2 && a.rfind("--", 0) == 0) {
            throw EroareUtilizare("optiune necunoscuta: " + a);
        }
    }
    if (args.size() < minim || args.size() > maxim) {
        throw EroareUtilizare("numar gresit de argumente");
    }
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
