/*
 * Reads, writes, copies and digests whole files through TFisier, which asks the injector before it
 * opens, reads, writes or finalizes. CopiazaFisier and ScrieFisierSigur resolve links first, then
 * pass a filling step to InlocuiesteCuFrate, which writes a sibling file, finalizes it and renames
 * it over the target. That order protects the old content: a regular target is not touched until
 * the sibling has been flushed and closed without error. The digest functions read a file back in
 * blocks and report separately whether it was read whole.
 */
#include "engine/CopiereFisier.h"

#include "baza/Eroare.h"
#include "baza/Text.h"
#include "platform/SistemFisiere.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <system_error>
#include <utility>

namespace dds {

namespace {

// Size of one read in CopiazaFisier, and so the largest count its short-read message can name.
constexpr std::size_t kBlocCopiere = 2048;
constexpr std::size_t kBlocCitire = 64 * 1024;
// The buffer of an open file: the copy reads and writes in small blocks, and a larger buffer
// turns them into few system calls. Whole blocks of kBlocCitire or more bypass it.
constexpr std::size_t kTamponFisier = kBlocCitire;

[[noreturn]] void EsecScriere(const std::string& nume) {
    throw Eroare(Formateaza("Nu pot scrie fisierul %s", nume));
}

// The copy keeps the access rights the destination had; a new destination gets the default ones.
void PastreazaDrepturile(const std::filesystem::path& destinatie,
                         const std::filesystem::path& copie) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::file_status st = fs::status(destinatie, ec);
    if (!ec && fs::is_regular_file(st)) {
        // An error here stays in ec and is dropped, so rights that cannot be set do not stop the
        // replacement.
        fs::permissions(copie, st.permissions(), ec);
    }
}

// Puts a new content in the place of `tinta` (`nume` in the messages): `out` is made a file of its
// own beside it (`faraFrate` when the folder refuses one), `scrie` fills and finalizes it, and it
// then takes tinta's place in one step. After a failure the sibling file is gone.
template <typename Scrie>
void InlocuiesteCuFrate(const std::filesystem::path& tinta, const std::string& nume,
                        const std::string& faraFrate, TFisier& out, const TServicii* servicii,
                        Scrie scrie) {
    namespace fs = std::filesystem;
    fs::path copie;
    std::error_code ec;
    try {
        if (!CreeazaFisierLanga(tinta, ".tmp", copie, out)) {
            throw Eroare(faraFrate);
        }
        // scrie has to end with out.Finalizeaza(), so that the sibling is complete and closed
        // before it is renamed.
        scrie();
        PastreazaDrepturile(tinta, copie);
        // The injector is asked first; when it refuses, the rename is not attempted and the target
        // keeps its old content.
        if (!OperatiePermisa(servicii, OperatieFisier::Redenumire, nume) ||
            !InlocuiesteFisier(copie, tinta, ec)) {
            throw Eroare(Formateaza("Nu pot inlocui fisierul %s", nume));
        }
    } catch (...) {
        // Closing comes before the removal because some systems refuse to delete an open file.
        // After a successful Finalizeaza this does nothing.
        out.Abandoneaza();
        if (!copie.empty()) {
            fs::remove(copie, ec);
        }
        throw;
    }
}

} // namespace

bool OperatiePermisa(const TServicii* servicii, OperatieFisier operatie, const std::string& nume) {
    return servicii == nullptr || servicii->OperatiePermisa(operatie, nume);
}

// ---- TFisier ---------------------------------------------------------------------------------

TFisier::~TFisier() {
    Abandoneaza();
}

// The stream gets a buffer of our own: asked for a size without a buffer, the C library may keep
// its small default one.
void TFisier::CuTampon() {
    // The open methods call this without checking their result, so a failed open arrives here as
    // null.
    if (FF == nullptr) {
        return;
    }
    // Allocated at the first successful open and reused when the same object opens another file.
    if (!FTampon) {
        FTampon = std::make_unique_for_overwrite<char[]>(kTamponFisier);
    }
    // setvbuf has to come before any read or write on the stream, which is why each open method
    // calls CuTampon at once.
    std::setvbuf(FF, FTampon.get(), _IOFBF, kTamponFisier);
}

bool TFisier::Deschide(const std::string& nume) {
    // Closes a file left open by an earlier use, so one object can serve several files in turn. It
    // also leaves FF null, which the failure paths rely on.
    Abandoneaza();
    FNume = nume;
    FEroareCitire = false;
    if (!Permis(OperatieFisier::Deschidere, nume)) {
        return false;
    }
    std::error_code ec;
    FF = DeschideFisier(CaleDinText(nume), TModDeschidere::Citire, ec);
    CuTampon();
    return FF != nullptr;
}

void TFisier::Creeaza(const std::string& nume) {
    Abandoneaza();
    FNume = nume;
    if (Permis(OperatieFisier::Creare, nume)) {
        std::error_code ec;
        FF = DeschideFisier(CaleDinText(nume), TModDeschidere::Scriere, ec);
        CuTampon();
    }
    // One test covers both a refusal by the injector and a failed open, since FF was set to null
    // above.
    if (FF == nullptr) {
        throw Eroare(Formateaza("Nu pot crea fisierul %s", nume));
    }
}

bool TFisier::CreeazaNou(const std::string& nume) {
    Abandoneaza();
    FNume = nume;
    if (Permis(OperatieFisier::Creare, nume)) {
        std::error_code ec;
        FF = DeschideFisier(CaleDinText(nume), TModDeschidere::ScriereNoua, ec);
        CuTampon();
    }
    // Reports failure by its result instead of throwing, so that CreeazaFisierLanga can go on to
    // the next name.
    return FF != nullptr;
}

std::size_t TFisier::Citeste(void* tinta, std::size_t n) {
    if (FF == nullptr || !Permis(OperatieFisier::Citire, FNume)) {
        // A closed file or a refused read counts as an error, so that a caller does not take the 0
        // for the end of the file.
        FEroareCitire = true;
        return 0;
    }
    const std::size_t citit = std::fread(tinta, 1, n, FF);
    // A short count alone may just be the end of the file; ferror tells the two apart. The flag
    // then stays set until the next Deschide.
    if (citit < n && std::ferror(FF) != 0) {
        FEroareCitire = true;
    }
    return citit;
}

void TFisier::Scrie(std::string_view octeti) {
    // Success means only that the stream accepted the bytes. They may still sit in the buffer, so
    // a full disk can show up as late as Finalizeaza.
    if (FF == nullptr || !Permis(OperatieFisier::Scriere, FNume) ||
        std::fwrite(octeti.data(), 1, octeti.size(), FF) != octeti.size()) {
        EsecScriere(FNume);
    }
}

void TFisier::Finalizeaza() {
    if (FF == nullptr) {
        EsecScriere(FNume);
    }
    // The three results are gathered before any is judged, so the stream is closed even when the
    // flush fails or is refused.
    const bool golit = Permis(OperatieFisier::Golire, FNume) && SincronizeazaFisier(FF);
    const bool permis = Permis(OperatieFisier::Inchidere, FNume);
    // FF is cleared as the stream is closed, so the destructor cannot close it a second time after
    // the throw below.
    const bool inchis = std::fclose(std::exchange(FF, nullptr)) == 0;
    if (!golit || !permis || !inchis) {
        EsecScriere(FNume);
    }
}

void TFisier::Abandoneaza() {
    if (FF != nullptr) {
        std::fclose(std::exchange(FF, nullptr));
    }
}

// ---- whole files -----------------------------------------------------------------------------

std::string CitesteFisier(const std::string& nume, const TServicii* servicii) {
    TFisier f(servicii);
    if (!f.Deschide(nume)) {
        throw Eroare(Formateaza("Nu pot deschide %s", nume));
    }
    std::string continut;
    std::string bloc(kBlocCitire, '\0');
    for (;;) {
        const std::size_t citit = f.Citeste(bloc.data(), bloc.size());
        continut.append(bloc, 0, citit);
        if (f.EroareCitire()) {
            throw Eroare(Formateaza("Nu pot citi fisierul %s", nume));
        }
        // A short block without an error is the end. A file of exactly 65536 bytes needs a second
        // read, which returns 0.
        if (citit < bloc.size()) {
            return continut;
        }
    }
}

bool CreeazaFisierLanga(const std::filesystem::path& tinta, const char* sufix,
                        std::filesystem::path& cale, TFisier& f) {
    // With ".tmp" the names tried are tinta.tmp, tinta.tmp1 and so on up to tinta.tmp999.
    for (int i = 0; i < 1000; ++i) {
        cale = tinta;
        cale += sufix + (i == 0 ? std::string() : std::to_string(i));
        if (f.CreeazaNou(TextCale(cale))) {
            return true;
        }
        std::error_code ec;
        // symlink_status looks at the link itself, so a link pointing nowhere still counts as a
        // taken name and the search goes on.
        if (!std::filesystem::exists(std::filesystem::symlink_status(cale, ec))) {
            return false; // not a name clash: the folder refuses the file
        }
    }
    return false;
}

void StergeTemporareRamase(const std::filesystem::path& tinta) {
    namespace fs = std::filesystem;
    const std::string prefix = TextCale(tinta.filename()) + ".tmp";
    // A bare file name has an empty parent path, which cannot be listed, so the current folder is
    // named explicitly.
    const fs::path dosar = tinta.parent_path().empty() ? fs::path(".") : tinta.parent_path();
    std::error_code ec;
    for (fs::directory_iterator it(dosar, ec), sfarsit; !ec && it != sfarsit; it.increment(ec)) {
        const std::string nume = TextCale(it->path().filename());
        if (nume.size() < prefix.size() || nume.compare(0, prefix.size(), prefix) != 0) {
            continue;
        }
        // For "a.dat" this accepts "a.dat.tmp", whose empty remainder passes all_of, and
        // "a.dat.tmp12", but not "a.dat.tmp1x".
        const bool numar = std::all_of(nume.begin() + static_cast<std::ptrdiff_t>(prefix.size()),
                                       nume.end(), [](char c) { return c >= '0' && c <= '9'; });
        // A separate error code, because the loop stops on ec: one file that cannot be checked or
        // removed must not end the sweep.
        std::error_code ec2;
        if (numar && it->is_regular_file(ec2)) {
            fs::remove(it->path(), ec2);
        }
    }
}

std::filesystem::path TintaScrierii(const std::filesystem::path& cale) {
    namespace fs = std::filesystem;
    fs::path tinta = cale;
    // A loop of links is left to the write, which fails on it.
    for (int i = 0; i < 40; ++i) {
        std::error_code ec;
        // A path that does not exist is not a link either, so a new file's name comes back
        // unchanged.
        if (!fs::is_symlink(fs::symlink_status(tinta, ec))) {
            break;
        }
        const fs::path legatura = fs::read_symlink(tinta, ec);
        if (ec) {
            break;
        }
        // A relative link is read from the folder that holds it: "/a/b/l" pointing to "../x"
        // becomes "/a/b/../x".
        tinta = legatura.is_absolute() ? legatura : tinta.parent_path() / legatura;
    }
    return tinta;
}

void CopiazaFisier(const std::string& sursa, const std::string& destinatie,
                   const TServicii* servicii) {
    namespace fs = std::filesystem;
    // Resolved first, so that the sibling is made in the folder of the real file and not in that
    // of the link.
    const fs::path tinta = TintaScrierii(CaleDinText(destinatie));
    TFisier in(servicii);
    std::error_code ec;
    if (!in.Deschide(sursa)) {
        throw Eroare(Formateaza("Nu pot deschide %s", sursa));
    }
    // The size is taken once: bytes appended to the source later are not copied, and a source that
    // shrinks ends in the short-read error.
    const std::uintmax_t marime = fs::file_size(CaleDinText(sursa), ec);
    if (ec) {
        throw Eroare(Formateaza("Nu pot deschide %s", sursa));
    }

    TFisier out(servicii);
    InlocuiesteCuFrate(tinta, destinatie,
                       Formateaza("Nu pot crea fisierul %s", destinatie + ".tmp"), out, servicii,
                       [&] {
                           std::string bloc(kBlocCopiere, '\0');
                           // A source of 5000 bytes is read as 2048, 2048 and 904. An empty one
                           // skips the loop and still gives an empty, finalized file.
                           for (std::uintmax_t ramas = marime; ramas > 0;) {
                               const std::size_t cerut = ramas < kBlocCopiere
                                                             ? static_cast<std::size_t>(ramas)
                                                             : kBlocCopiere;
                               const std::size_t citit = in.Citeste(bloc.data(), cerut);
                               if (citit != cerut) {
                                   throw Eroare(Formateaza("Am incercat sa citesc %d bytes; Am "
                                                           "reusit sa citesc numai %d bytes",
                                                           cerut, citit));
                               }
                               out.Scrie(std::string_view(bloc.data(), citit));
                               ramas -= citit;
                           }
                           out.Finalizeaza();
                       });
}

void ScrieFisierSigur(const std::string& fisier, std::string_view continut,
                      const TServicii* servicii) {
    namespace fs = std::filesystem;
    const fs::path tinta = TintaScrierii(CaleDinText(fisier));
    std::error_code ec;
    const fs::file_status st = fs::status(tinta, ec);
    TFisier out(servicii);
    // The status is taken after links are followed. A missing target goes on to the sibling path,
    // while a device or pipe is written in place, because a rename would put a regular file where
    // it stood.
    if (fs::exists(st) && !fs::is_regular_file(st)) {
        if (fs::is_directory(st)) {
            throw Eroare(Formateaza("Nu pot scrie fisierul %s", fisier));
        }
        out.Creeaza(fisier);
        out.Scrie(continut);
        out.Finalizeaza();
        return;
    }
    InlocuiesteCuFrate(tinta, fisier, Formateaza("Nu pot scrie fisierul %s", fisier), out, servicii,
                       [&] {
                           try {
                               out.Scrie(continut);
                               out.Finalizeaza();
                           } catch (const Eroare&) {
                               // The inner error names the sibling file, so it is replaced by one
                               // with the name the caller gave.
                               throw Eroare(Formateaza("Nu pot scrie fisierul %s", fisier));
                           }
                       });
}

// ---- digests ---------------------------------------------------------------------------------

DigestMD5 DigestFisier(const std::string& nume, bool* complet, const TServicii* servicii) {
    TCalculMD5 md5;
    TFisier f(servicii);
    bool citit = f.Deschide(nume);
    if (citit) {
        std::string bloc(kBlocCitire, '\0');
        for (;;) {
            const std::size_t n = f.Citeste(bloc.data(), bloc.size());
            // Bytes that arrived before an error are added too, so after a failed read the digest
            // covers only part of the file and complet is false.
            md5.Adauga(std::string_view(bloc.data(), n));
            if (f.EroareCitire()) {
                citit = false;
                break;
            }
            if (n < bloc.size()) {
                break;
            }
        }
    }
    const DigestMD5 digest = md5.Rezultat();
    if (complet != nullptr) {
        *complet = citit;
    }
    return digest;
}

bool AcelasiDigest(const std::string& a, const std::string& b, const TServicii* servicii) {
    bool completA = false;
    bool completB = false;
    const DigestMD5 da = DigestFisier(a, &completA, servicii);
    const DigestMD5 db = DigestFisier(b, &completB, servicii);
    // Two unreadable files would both have the digest of no data and compare equal, hence the two
    // flags.
    return completA && completB && da == db;
}

bool AreDigestul(const std::string& nume, const DigestMD5& asteptat, const TServicii* servicii) {
    bool complet = false;
    const DigestMD5 d = DigestFisier(nume, &complet, servicii);
    // Without the flag, a file that cannot be opened would match when asteptat is the digest of
    // empty content.
    return complet && d == asteptat;
}

} // namespace dds
