#include "platform/Dialog.h"

#include "baza/Eroare.h"
#include "baza/Text.h"

#include <cerrno>
#include <exception>
#include <filesystem>
#include <ios>
#include <new>
#include <system_error>

namespace dds {

namespace {

// The cause of a system error, in Romanian for the ones a user meets with files. A code of the
// system's own numbering (Windows error codes) is read through its portable condition.
std::string Cauza(const std::error_code& ec) {
    if (const std::error_condition c = ec.default_error_condition();
        c.category() == std::generic_category()) {
        switch (c.value()) {
        case ENOENT:
            return "fisierul sau dosarul nu exista";
        case ENAMETOOLONG:
            return "numele este prea lung";
        case EACCES:
        case EPERM:
            return "accesul nu este permis";
        case EISDIR:
            return "este un dosar";
        case ENOTDIR:
            return "o parte a caii nu este un dosar";
        case ENOSPC:
            return "nu mai este loc pe disc";
        case EROFS:
            return "discul este protejat la scriere";
        case EEXIST:
            return "exista deja";
        case ELOOP:
            return "prea multe legaturi simbolice";
        default:
            break;
        }
    }
    return "eroare de sistem " + std::to_string(ec.value());
}

} // namespace

std::string MesajEroare(const std::exception& e) {
    if (dynamic_cast<const Eroare*>(&e) != nullptr) {
        return e.what();
    }
    if (const auto* fs = dynamic_cast<const std::filesystem::filesystem_error*>(&e)) {
        return "Nu pot folosi fisierul " + TextCale(fs->path1()) + ": " + Cauza(fs->code());
    }
    if (dynamic_cast<const std::bad_alloc*>(&e) != nullptr) {
        return "Nu este destula memorie pentru aceasta operatie";
    }
    if (const auto* io = dynamic_cast<const std::ios_base::failure*>(&e)) {
        return "Nu pot citi sau scrie un fisier: " + Cauza(io->code());
    }
    return e.what();
}

bool RuleazaComanda(IDialog& dialog, const std::function<void()>& comanda) {
    try {
        comanda();
        return true;
    } catch (const EroareTacuta&) {
        return false;
    } catch (const std::exception& e) {
        dialog.Arata(MesajEroare(e), TTipMesaj::Eroare);
        return false;
    }
}

} // namespace dds
