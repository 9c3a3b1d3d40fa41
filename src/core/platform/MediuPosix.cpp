#include "platform/Mediu.h"

#include "baza/Eroare.h"
#include "baza/Text.h"

#include <cstdlib>

namespace dds {

std::optional<std::string> CitesteVariabilaMediu(const std::string& nume) {
    if (const char* v = std::getenv(nume.c_str()); v != nullptr) {
        return std::string(v);
    }
    return std::nullopt;
}

std::optional<std::filesystem::path> CaleDinMediu(const std::string& nume) {
    const std::optional<std::string> v = CitesteVariabilaMediu(nume);
    if (!v || v->empty()) {
        return std::nullopt;
    }
    return std::filesystem::path(*v);
}

void PuneVariabilaMediu(const std::string& nume, const std::string& valoare) {
    if (::setenv(nume.c_str(), valoare.c_str(), 1) != 0) {
        throw Eroare(Formateaza("Nu pot seta variabila de mediu %s", nume));
    }
}

void StergeVariabilaMediu(const std::string& nume) {
    ::unsetenv(nume.c_str());
}

std::filesystem::path DosarDateAplicatieSistem() {
    if (const auto xdg = CaleDinMediu("XDG_DATA_HOME"); xdg && xdg->is_absolute()) {
        return *xdg;
    }
    if (const auto home = CaleDinMediu("HOME")) {
        return *home / ".local" / "share";
    }
    return std::filesystem::temp_directory_path();
}

} // namespace dds
