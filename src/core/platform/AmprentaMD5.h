#pragma once
// The MD5 digest (RFC 1321) of the archive check and of the journal, from the system's own
// library: OpenSSL's libcrypto on Linux (AmprentaMD5Posix.cpp), the CNG of Windows
// (AmprentaMD5Windows.cpp). Never a digest of our own.

#include <array>
#include <memory>
#include <string_view>

namespace dds {

using DigestMD5 = std::array<unsigned char, 16>;

// The MD5 digest of bytes given in pieces, as they are written or read. Fails with "Nu pot calcula
// amprenta MD5".
class TCalculMD5 {
public:
    TCalculMD5();
    ~TCalculMD5();
    TCalculMD5(const TCalculMD5&) = delete;
    TCalculMD5& operator=(const TCalculMD5&) = delete;

    void Adauga(std::string_view octeti);
    // The digest of everything added; the object takes nothing more after it.
    DigestMD5 Rezultat();

private:
    struct Stare;
    std::unique_ptr<Stare> FStare;
};

// The MD5 digest of bytes in memory.
inline DigestMD5 DigestOcteti(std::string_view octeti) {
    TCalculMD5 md5;
    md5.Adauga(octeti);
    return md5.Rezultat();
}

} // namespace dds
