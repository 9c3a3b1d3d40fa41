#pragma once
// One running copy of the desktop program per user: a lock file named after the program's instance
// identifier. The lock holds the owner's process id, so a copy that was killed (even while taking
// the lock) does not keep later starts out; it lives in the user's runtime folder (the temporary
// folder when there is none), out of reach of other users.

#include <QLockFile>
#include <QString>

namespace dds {

inline constexpr const char* kIdentificatorInstanta = "{415A5710-F7E2-4862-8EB4-C123FBC236E9}";
inline constexpr const char* kMesajInstantaDubla =
    "Aplicatia Dovevududu rorururu ruleaza deja!\r\n"
    "Nu este permisa rularea mai multor instante pentru aceasta aplicatie.";

class TInstantaUnica {
public:
    // Tries to take the lock in the folder (DosarImplicit() when empty).
    explicit TInstantaUnica(const QString& dosar = {});
    TInstantaUnica(const TInstantaUnica&) = delete;
    TInstantaUnica& operator=(const TInstantaUnica&) = delete;

    // True when this is the only running copy; the lock is released with the object.
    bool Obtinuta() const { return FObtinuta; }

    static QString DosarImplicit();

private:
    // The lock file names a process (running or not).
    bool ProprietarCunoscut() const;

    QLockFile FBlocare;
    bool FObtinuta = false;
};

} // namespace dds
