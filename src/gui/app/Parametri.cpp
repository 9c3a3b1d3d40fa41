/*
 * Reads the program's start parameters into settings, answers the ones that need only a text, and
 * finds the archive that a profile names. The path kept in FisierProfil is the kind that
 * ArhivaDinProfil() takes; that function reads the profile and tries several folders in a fixed
 * order. Failures come back as an empty optional, not as a message.
 */
#include "gui/app/Parametri.h"

#include "baza/Text.h"
#include "platform/Cai.h"
#include "platform/Versiune.h"

#include <fstream>
#include <system_error>

namespace dds {

namespace {

bool EsteFisier(const std::filesystem::path& cale) {
    // With the error code, a path that cannot be examined counts as no file instead of throwing.
    std::error_code ec;
    return !cale.empty() && std::filesystem::is_regular_file(cale, ec);
}

// The value of `nume` in a text of name=value lines (the first line with that name, the name
// compared without regard to case); none when no line has it.
std::optional<std::string> ValoareDinFisier(const std::filesystem::path& fisier,
                                            const std::string& nume) {
    // A file that cannot be opened yields no lines, and so no value.
    std::ifstream in(fisier, std::ios::binary);
    std::string linie;
    while (std::getline(in, linie)) {
        // Binary mode keeps the "\r" of Windows line ends, which would otherwise become part of
        // the path.
        if (!linie.empty() && linie.back() == '\r') {
            linie.pop_back();
        }
        // Only the first "=" splits the line, so "fisier=a=b.ch17" gives "a=b.ch17". Spaces are
        // not trimmed here.
        const std::size_t egal = linie.find('=');
        if (egal != std::string::npos && EgaleFaraCaz(linie.substr(0, egal), nume)) {
            return linie.substr(egal + 1);
        }
    }
    return std::nullopt;
}

} // namespace

TParametriProgram AnalizeazaParametri(const std::vector<std::string>& parametri) {
    TParametriProgram rezultat;
    // The tests are independent, so one parameter can meet several: a profile in a folder
    // "Fisiere" also shows the file commands.
    for (const std::string& p : parametri) {
        const std::string mic = LowerAscii(p);
        if (mic == "splashonly") {
            rezultat.DoarSplash = true;
        }
        if (mic.find("fisier") != std::string::npos) {
            rezultat.Profil.LimitatFisier = false;
        }
        const std::filesystem::path cale(p);
        // The first archive wins and is taken without checking that it exists, whereas a profile
        // must be an existing file.
        if (!rezultat.Arhiva && EgaleFaraCaz(cale.extension().string(), ".ch17")) {
            rezultat.Arhiva = cale;
            rezultat.Profil.LimitatFisier = false;
        }
        if (!rezultat.FisierProfil && EgaleFaraCaz(cale.extension().string(), ".pi") &&
            EsteFisier(cale)) {
            rezultat.FisierProfil = cale;
        }
    }
    return rezultat;
}

std::optional<std::string> RaspunsFaraFereastra(const std::vector<std::string>& parametri) {
    if (parametri.empty()) {
        return std::nullopt;
    }
    // Only the first parameter is examined, so the list must not start with the program's name,
    // and "--help" after an archive has no effect here.
    if (parametri[0] == "--version") {
        return "dds " + VersiuneProgram() + "\n";
    }
    if (parametri[0] == "--help" || parametri[0] == "-h") {
        return "Utilizare: dds [ARHIVA.ch17] [PROFIL.pi] [fisier] [splashonly]\n"
               "Programul de monitorizare a cheltuielilor de personal.\n"
               "  ARHIVA.ch17  deschide arhiva la pornire, ca \"Deschide\", cu comenzile de "
               "fisier\n"
               "  PROFIL.pi    un profil: linia fisier=CALE numeste arhiva deschisa la pornire\n"
               "  fisier       orice parametru care contine \"fisier\" arata comenzile de "
               "fisier\n"
               "  splashonly   arata doar fereastra de pornire, pana la un clic\n"
               "  --help       acest text\n"
               "  --version    versiunea programului\n"
               "Fara arhiva, programul deschide arhiva implicita DDSDB.ch17 din dosarul "
               "programului, sau din dosarul de date al utilizatorului cand dosarul programului "
               "nu poate fi scris.\n";
    }
    return std::nullopt;
}

std::optional<std::filesystem::path> ArhivaDinProfil(const std::filesystem::path& fisierProfil) {
    const std::optional<std::string> valoare = ValoareDinFisier(fisierProfil, "fisier");
    if (!valoare || valoare->empty()) {
        return std::nullopt;
    }
    const std::filesystem::path numit(*valoare);
    // A relative name is tried from the current folder first.
    if (EsteFisier(numit)) {
        return numit;
    }
    // A relative name was meant from the program's folder (where a shortcut starts it): the
    // folder the program writes its archive in, the user's data folder for an installed program.
    if (numit.is_relative()) {
        const std::filesystem::path inDosarulProgramului = DosarDateProgram() / numit;
        if (EsteFisier(inDosarulProgramului)) {
            return inDosarulProgramului;
        }
    }
    // The profile was written on another machine: look for the archive beside the profile.
    const std::size_t separator = valoare->find_last_of("\\/");
    // Both separators count on every platform: "D:\Date\DDSDB.ch17" gives "DDSDB.ch17" on Linux
    // too.
    const std::string nume =
        separator == std::string::npos ? *valoare : valoare->substr(separator + 1);
    // A value that ends in a separator names no file.
    if (nume.empty()) {
        return std::nullopt;
    }
    const std::filesystem::path alaturi = fisierProfil.parent_path() / nume;
    if (EsteFisier(alaturi)) {
        return alaturi;
    }
    return std::nullopt;
}

} // namespace dds
