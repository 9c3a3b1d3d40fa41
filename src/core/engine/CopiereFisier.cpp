#include "engine/CopiereFisier.h"

#include "baza/Eroare.h"
#include "baza/Text.h"

#include <filesystem>
#include <memory>
#include <openssl/evp.h>
#include <system_error>
#include <utility>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace dds {

namespace {

constexpr std::size_t kBlocCopiere = 2048;
constexpr std::size_t kBlocCitire = 64 * 1024;
// The buffer of an open file: the copy reads and writes in small blocks, and a larger buffer
// turns them into few system calls. Whole blocks of kBlocCitire or more bypass it.
constexpr std::size_t kTamponFisier = kBlocCitire;

[[noreturn]] void EsecScriere(const std::string& nume) {
    throw Eroare(Formateaza("Nu pot scrie fisierul %s", nume));
}

bool SincronizeazaPeDisc(std::FILE* f) {
#ifdef _WIN32
    return _commit(_fileno(f)) == 0;
#else
    return fsync(fileno(f)) == 0;
#endif
}

// The copy keeps the access rights the destination had; a new destination gets the default ones.
void PastreazaDrepturile(const std::string& destinatie, const std::string& copie) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::file_status st = fs::status(destinatie, ec);
    if (!ec && fs::is_regular_file(st)) {
        fs::permissions(copie, st.permissions(), ec);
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
    if (f_ == nullptr) {
        return;
    }
    if (!tampon_) {
        tampon_ = std::make_unique_for_overwrite<char[]>(kTamponFisier);
    }
    std::setvbuf(f_, tampon_.get(), _IOFBF, kTamponFisier);
}

bool TFisier::Deschide(const std::string& nume) {
    Abandoneaza();
    nume_ = nume;
    eroareCitire_ = false;
    if (!Permis(OperatieFisier::Deschidere, nume)) {
        return false;
    }
    f_ = std::fopen(nume.c_str(), "rb");
    CuTampon();
    return f_ != nullptr;
}

void TFisier::Creeaza(const std::string& nume) {
    Abandoneaza();
    nume_ = nume;
    if (Permis(OperatieFisier::Creare, nume)) {
        f_ = std::fopen(nume.c_str(), "wb");
        CuTampon();
    }
    if (f_ == nullptr) {
        throw Eroare(Formateaza("Nu pot crea fisierul %s", nume));
    }
}

bool TFisier::CreeazaNou(const std::string& nume) {
    Abandoneaza();
    nume_ = nume;
    if (Permis(OperatieFisier::Creare, nume)) {
        f_ = std::fopen(nume.c_str(), "wbx");
        CuTampon();
    }
    return f_ != nullptr;
}

std::size_t TFisier::Citeste(void* tinta, std::size_t n) {
    if (f_ == nullptr || !Permis(OperatieFisier::Citire, nume_)) {
        eroareCitire_ = true;
        return 0;
    }
    const std::size_t citit = std::fread(tinta, 1, n, f_);
    if (citit < n && std::ferror(f_) != 0) {
        eroareCitire_ = true;
    }
    return citit;
}

void TFisier::Scrie(std::string_view octeti) {
    if (f_ == nullptr || !Permis(OperatieFisier::Scriere, nume_) ||
        std::fwrite(octeti.data(), 1, octeti.size(), f_) != octeti.size()) {
        EsecScriere(nume_);
    }
}

void TFisier::Finalizeaza() {
    if (f_ == nullptr) {
        EsecScriere(nume_);
    }
    const bool golit =
        Permis(OperatieFisier::Golire, nume_) && std::fflush(f_) == 0 && SincronizeazaPeDisc(f_);
    const bool permis = Permis(OperatieFisier::Inchidere, nume_);
    const bool inchis = std::fclose(std::exchange(f_, nullptr)) == 0;
    if (!golit || !permis || !inchis) {
        EsecScriere(nume_);
    }
}

void TFisier::Abandoneaza() {
    if (f_ != nullptr) {
        std::fclose(std::exchange(f_, nullptr));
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
        if (citit < bloc.size()) {
            return continut;
        }
    }
}

void CopiazaFisier(const std::string& sursa, const std::string& destinatie,
                   const TServicii* servicii) {
    namespace fs = std::filesystem;
    TFisier in(servicii);
    std::error_code ec;
    if (!in.Deschide(sursa)) {
        throw Eroare(Formateaza("Nu pot deschide %s", sursa));
    }
    const std::uintmax_t marime = fs::file_size(sursa, ec);
    if (ec) {
        throw Eroare(Formateaza("Nu pot deschide %s", sursa));
    }

    const std::string copie = destinatie + ".tmp";
    TFisier out(servicii);
    try {
        out.Creeaza(copie);
        std::string bloc(kBlocCopiere, '\0');
        for (std::uintmax_t ramas = marime; ramas > 0;) {
            const std::size_t cerut =
                ramas < kBlocCopiere ? static_cast<std::size_t>(ramas) : kBlocCopiere;
            const std::size_t citit = in.Citeste(bloc.data(), cerut);
            if (citit != cerut) {
                throw Eroare(
                    Formateaza("Am incercat sa citesc %d bytes; Am reusit sa citesc numai %d bytes",
                               cerut, citit));
            }
            out.Scrie(std::string_view(bloc.data(), citit));
            ramas -= citit;
        }
        out.Finalizeaza();
        PastreazaDrepturile(destinatie, copie);
        if (!OperatiePermisa(servicii, OperatieFisier::Redenumire, destinatie)) {
            throw Eroare(Formateaza("Nu pot inlocui fisierul %s", destinatie));
        }
        fs::rename(copie, destinatie, ec);
        if (ec) {
            throw Eroare(Formateaza("Nu pot inlocui fisierul %s", destinatie));
        }
    } catch (...) {
        out.Abandoneaza();
        fs::remove(copie, ec);
        throw;
    }
}

// ---- digests ---------------------------------------------------------------------------------

void TCalculMD5::Elibereaza::operator()(EVP_MD_CTX* ctx) const {
    EVP_MD_CTX_free(ctx);
}

TCalculMD5::TCalculMD5() : ctx_(EVP_MD_CTX_new()) {
    if (!ctx_ || EVP_DigestInit_ex(ctx_.get(), EVP_md5(), nullptr) != 1) {
        throw Eroare("Nu pot calcula amprenta MD5");
    }
}

void TCalculMD5::Adauga(std::string_view octeti) {
    if (EVP_DigestUpdate(ctx_.get(), octeti.data(), octeti.size()) != 1) {
        throw Eroare("Nu pot calcula amprenta MD5");
    }
}

DigestMD5 TCalculMD5::Rezultat() {
    DigestMD5 digest{};
    unsigned int lungime = 0;
    if (EVP_DigestFinal_ex(ctx_.get(), digest.data(), &lungime) != 1 || lungime != digest.size()) {
        throw Eroare("Nu pot calcula amprenta MD5");
    }
    return digest;
}

DigestMD5 DigestFisier(const std::string& nume, bool* complet, const TServicii* servicii) {
    TCalculMD5 md5;
    TFisier f(servicii);
    bool citit = f.Deschide(nume);
    if (citit) {
        std::string bloc(kBlocCitire, '\0');
        for (;;) {
            const std::size_t n = f.Citeste(bloc.data(), bloc.size());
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

DigestMD5 DigestOcteti(std::string_view octeti) {
    DigestMD5 digest{};
    unsigned int lungime = 0;
    if (EVP_Digest(octeti.data(), octeti.size(), digest.data(), &lungime, EVP_md5(), nullptr) !=
            1 ||
        lungime != digest.size()) {
        throw Eroare("Nu pot calcula amprenta MD5");
    }
    return digest;
}

bool AcelasiDigest(const std::string& a, const std::string& b, const TServicii* servicii) {
    bool completA = false;
    bool completB = false;
    const DigestMD5 da = DigestFisier(a, &completA, servicii);
    const DigestMD5 db = DigestFisier(b, &completB, servicii);
    return completA && completB && da == db;
}

bool AreDigestul(const std::string& nume, const DigestMD5& asteptat, const TServicii* servicii) {
    bool complet = false;
    const DigestMD5 d = DigestFisier(nume, &complet, servicii);
    return complet && d == asteptat;
}

} // namespace dds
