#pragma once
// The settings store on QSettings in the native format: the registry itself on Windows
// (HKEY_CURRENT_USER or HKEY_LOCAL_MACHINE), INI files elsewhere. On Linux a key
// "Software\<Organisation>\<Application>\rest" is the group "rest" of the file
// <Organisation>/<Application>.conf in the user's configuration folder (XDG_CONFIG_HOME, else
// ~/.config) or in the system's one (/etc/xdg); a key "Software\<Organisation>" is the file
// <Organisation>.conf. INI files keep every value as text: an integer is written as its decimal
// text and a text that is not an integer read as one is a value of another type.

#include "platform/SettingsStore.h"

#include <memory>

class QSettings;

namespace dds {

class QtSettingsStore : public SettingsStore {
public:
    explicit QtSettingsStore(DomeniuSetari domeniu = DomeniuSetari::Utilizator);

    bool DeschideCheie(const std::string& cheie, bool creeaza) override;
    bool ExistaValoare(const std::string& cheie, const std::string& nume) override;
    std::string CitesteText(const std::string& cheie, const std::string& nume) override;
    std::int32_t CitesteIntreg(const std::string& cheie, const std::string& nume) override;
    void ScrieText(const std::string& cheie, const std::string& nume,
                   const std::string& valoare) override;
    void ScrieIntreg(const std::string& cheie, const std::string& nume,
                     std::int32_t valoare) override;
    void StergeValoare(const std::string& cheie, const std::string& nume) override;

    // The QSettings object of a key, positioned on it (tests look at the file it names).
    std::unique_ptr<QSettings> Setari(const std::string& cheie) const;

private:
    DomeniuSetari FDomeniu;
};

} // namespace dds
