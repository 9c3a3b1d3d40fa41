#include "platform/AmprentaMD5.h"

#include "baza/Eroare.h"

#include <algorithm>
#include <cstdint>

#include <windows.h>

#include <bcrypt.h>

namespace dds {

namespace {

[[noreturn]] void Esec() {
    throw Eroare("Nu pot calcula amprenta MD5");
}

bool Reusit(NTSTATUS s) {
    return s >= 0;
}

// The algorithm provider is costly to open: one for the whole process, never closed (the system
// releases it with the process).
BCRYPT_ALG_HANDLE Algoritm() {
    static const BCRYPT_ALG_HANDLE alg = [] {
        BCRYPT_ALG_HANDLE a = nullptr;
        if (!Reusit(BCryptOpenAlgorithmProvider(&a, BCRYPT_MD5_ALGORITHM, nullptr, 0))) {
            a = nullptr;
        }
        return a;
    }();
    if (alg == nullptr) {
        Esec();
    }
    return alg;
}

} // namespace

struct TCalculMD5::Stare {
    BCRYPT_HASH_HANDLE hash = nullptr;
    ~Stare() {
        if (hash != nullptr) {
            BCryptDestroyHash(hash);
        }
    }
};

TCalculMD5::TCalculMD5() : FStare(std::make_unique<Stare>()) {
    if (!Reusit(BCryptCreateHash(Algoritm(), &FStare->hash, nullptr, 0, nullptr, 0, 0))) {
        FStare->hash = nullptr;
        Esec();
    }
}

TCalculMD5::~TCalculMD5() = default;

void TCalculMD5::Adauga(std::string_view octeti) {
    // The call takes a 32-bit length: larger pieces go in parts.
    constexpr std::size_t kParte = 1u << 30;
    while (!octeti.empty()) {
        const std::size_t n = std::min(octeti.size(), kParte);
        // The call does not write through the pointer; its type only lacks the const.
        auto* date = reinterpret_cast<PUCHAR>(const_cast<char*>(octeti.data()));
        if (!Reusit(BCryptHashData(FStare->hash, date, static_cast<ULONG>(n), 0))) {
            Esec();
        }
        octeti.remove_prefix(n);
    }
}

DigestMD5 TCalculMD5::Rezultat() {
    DigestMD5 digest{};
    if (!Reusit(
            BCryptFinishHash(FStare->hash, digest.data(), static_cast<ULONG>(digest.size()), 0))) {
        Esec();
    }
    return digest;
}

} // namespace dds
