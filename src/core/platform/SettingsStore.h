#pragma once
// The settings store the core reads and writes its settings through: a tree of keys holding named
// text and integer values, like the registry of the current user or of the machine. A key is a
// path whose parts are separated by "\" ("Software\Kelvora SOFT\Generic\..."), relative to the
// root of the store's scope. Failures of the store (a value of another type than asked for, a
// key that cannot be created or written) are thrown as dds::Eroare.

#include "baza/Eroare.h"

#include <cstdint>
#include <memory>
#include <string>

namespace dds {

// The root a store works under: the current user's settings or the machine-wide ones.
enum class DomeniuSetari { Utilizator, Sistem };

class SettingsStore {
public:
    virtual ~SettingsStore() = default;

    // Opens a key. When it is missing it is created if `creeaza` (its parents too), otherwise the
    // answer is false. Throws when the key cannot be created or, with `creeaza`, not written.
    virtual bool DeschideCheie(const std::string& cheie, bool creeaza) = 0;
    // Whether the key holds a value of that name (false for a missing key).
    virtual bool ExistaValoare(const std::string& cheie, const std::string& nume) = 0;
    // Reads a value; throws when it is missing or not of the asked type.
    virtual std::string CitesteText(const std::string& cheie, const std::string& nume) = 0;
    virtual std::int32_t CitesteIntreg(const std::string& cheie, const std::string& nume) = 0;
    // Writes a value into an opened key, replacing any value of that name.
    virtual void ScrieText(const std::string& cheie, const std::string& nume,
                           const std::string& valoare) = 0;
    virtual void ScrieIntreg(const std::string& cheie, const std::string& nume,
                             std::int32_t valoare) = 0;
    // Deletes a value of a key; nothing when the key or the value is missing. Throws when the key
    // cannot be written.
    virtual void StergeValoare(const std::string& cheie, const std::string& nume) = 0;
};

} // namespace dds
