#pragma once
// The one exception type of the system: a failure carrying the Romanian message shown to the user.

#include <stdexcept>
#include <string>

namespace dds {

class Eroare : public std::runtime_error {
public:
    explicit Eroare(const std::string& mesaj) : std::runtime_error(mesaj) {}
};

// A failure the user has already been told about: the command ends without showing it again.
class EroareTacuta : public Eroare {
public:
    using Eroare::Eroare;
};

// Raised by an arithmetic division whose divisor is zero.
class EroareImpartireLaZero : public Eroare {
public:
    EroareImpartireLaZero() : Eroare("Impartire la zero") {}
};

// Raised when a computed amount does not fit the 64-bit raw range.
class EroareDepasire : public Eroare {
public:
    EroareDepasire() : Eroare("Valoarea calculata depaseste domeniul sumelor") {}
};

} // namespace dds
