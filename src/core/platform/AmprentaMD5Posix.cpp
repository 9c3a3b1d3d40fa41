/*
 * Runs an OpenSSL digest context through its three steps: the constructor starts it, each Adauga
 * feeds it, Rezultat closes it. A step that does not return 1 throws Eroare.
 */
#include "platform/AmprentaMD5.h"

#include "baza/Eroare.h"

#include <openssl/evp.h>

namespace dds {

struct TCalculMD5::Stare {
    struct Elibereaza {
        void operator()(EVP_MD_CTX* ctx) const { EVP_MD_CTX_free(ctx); }
    };
    std::unique_ptr<EVP_MD_CTX, Elibereaza> ctx{EVP_MD_CTX_new()};
};

TCalculMD5::TCalculMD5() : FStare(std::make_unique<Stare>()) {
    if (!FStare->ctx || EVP_DigestInit_ex(FStare->ctx.get(), EVP_md5(), nullptr) != 1) {
        throw Eroare("Nu pot calcula amprenta MD5");
    }
}

// Defaulted here, where Stare is complete; unique_ptr cannot delete a type that is only declared.
TCalculMD5::~TCalculMD5() = default;

void TCalculMD5::Adauga(std::string_view octeti) {
    if (EVP_DigestUpdate(FStare->ctx.get(), octeti.data(), octeti.size()) != 1) {
        throw Eroare("Nu pot calcula amprenta MD5");
    }
}

DigestMD5 TCalculMD5::Rezultat() {
    DigestMD5 digest{};
    unsigned int lungime = 0;
    // A length other than 16 counts as failure too.
    if (EVP_DigestFinal_ex(FStare->ctx.get(), digest.data(), &lungime) != 1 ||
        lungime != digest.size()) {
        throw Eroare("Nu pot calcula amprenta MD5");
    }
    return digest;
}

} // namespace dds
