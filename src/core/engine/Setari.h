#pragma once
// Settings objects backed by the settings store (the registry of the current user on Windows).
//
// A settings object lists its properties by name and kind. Made through its factory it opens its
// key (creating it) and loads every property stored there; freed, it writes every property back,
// whether or not it changed. A settings object lives only for one load or save:
//
//     auto reg = TRegConfigGeneralitati::Creeaza(store); // loads
//     reg->LunaCurenta = "7";
//     reg->Salveaza();                                   // writes; a failure reaches the caller
//
// Freeing an object that was not saved writes it too, but a failure there is dropped, because a
// release cannot report one: call Salveaza() where a failed write matters.

#include "baza/Luna.h"
#include "platform/SettingsStore.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace dds {

// How a property is kept in the store: integer kinds (integers, enumerations, sets) as 32-bit
// integers, text kinds (characters and strings) as texts; other kinds are neither read nor written.
enum class TipProprietate { Intreg, Text, Altul };

// The properties of one settings object: each name once, sorted by name without regard to case,
// read and written by name. Its accessors refer to the object, which must outlive the shell.
class TKvoRTTIShell {
public:
    // Declarations, the ancestors' before the class's own: declaring a name again (in any case)
    // replaces the earlier declaration.
    void DeclaraIntreg(std::string nume, std::function<std::int32_t()> citeste,
                       std::function<void(std::int32_t)> scrie);
    void DeclaraIntreg(std::string nume, std::int32_t& camp);
    void DeclaraText(std::string nume, std::function<std::string()> citeste,
                     std::function<void(const std::string&)> scrie);
    void DeclaraText(std::string nume, std::string& camp);
    void DeclaraAltul(std::string nume);

    std::size_t Count() const { return FPropList.size(); }
    const std::string& Nume(std::size_t i) const { return FPropList.at(i).Nume; }
    TipProprietate Tip(std::size_t i) const { return FPropList.at(i).Tip; }
    bool Exista(std::string_view nume) const;

    // Access by name; an unknown name or a property of another kind is a program fault.
    std::int32_t CitesteIntreg(std::string_view nume) const;
    void ScrieIntreg(std::string_view nume, std::int32_t valoare) const;
    std::string CitesteText(std::string_view nume) const;
    void ScrieText(std::string_view nume, const std::string& valoare) const;

private:
    struct Proprietate {
        std::string Nume;
        TipProprietate Tip = TipProprietate::Altul;
        std::function<std::int32_t()> CitesteIntreg;
        std::function<void(std::int32_t)> ScrieIntreg;
        std::function<std::string()> CitesteText;
        std::function<void(const std::string&)> ScrieText;
    };
    void Adauga(Proprietate p);
    const Proprietate& Gaseste(std::string_view nume, TipProprietate tip) const;

    std::vector<Proprietate> FPropList;
};

// Base of the settings objects kept under one key of a settings store.
class TKvoRegistryClass {
public:
    // Frees a settings object, writing it first unless it was already saved (or failed to load).
    struct Eliberare {
        void operator()(TKvoRegistryClass* obiect) const noexcept;
    };
    template <class T> using Ptr = std::unique_ptr<T, Eliberare>;

    TKvoRegistryClass(const TKvoRegistryClass&) = delete;
    TKvoRegistryClass& operator=(const TKvoRegistryClass&) = delete;
    virtual ~TKvoRegistryClass() = default;

    const std::string& Path() const { return FPath; }
    // The object's properties, bound to this object.
    TKvoRTTIShell Proprietati();
    // Opens the key (creating it) and writes every integer and text property in the order of the
    // property list. Throws the store's error. After it, freeing the object writes nothing more.
    void Salveaza();

protected:
    // The store outlives the object.
    TKvoRegistryClass(SettingsStore& store, std::string aPath);
    // Declares the object's properties; an override calls its base class's first.
    virtual void DeclaraProprietati(TKvoRTTIShell& shell);

    // For the factories of the derived classes: takes a newly made object and loads it. When the
    // load fails the object is freed without writing (it would overwrite the stored values with
    // the defaults) and the error reaches the caller.
    template <class T> static Ptr<T> Incarcat(T* nou) {
        Ptr<T> obiect(nou);
        TKvoRegistryClass& baza = *obiect;
        try {
            baza.Incarca();
        } catch (...) {
            baza.FDeScris = false;
            throw;
        }
        return obiect;
    }

private:
    // Opens the key (creating it) and loads every integer and text property stored in it; the
    // others keep the values the constructor gave them.
    void Incarca();

    SettingsStore& FStore;
    std::string FPath;
    bool FDeScris = true;
};

// A settings object whose key is made from the program's path and the name of its class, so that
// every installation folder of the program has its own settings.
class TQuickKvoRegistryClass : public TKvoRegistryClass {
public:
    // "Software\Kelvora SOFT\Generic\" + the program's path with every character other than an
    // ASCII letter or digit replaced by "_" + "\" + the class name.
    static std::string CaleCheie(const std::filesystem::path& caleProgram,
                                 std::string_view numeClasa);

protected:
    // The key of the running program (CaleProgram()).
    TQuickKvoRegistryClass(SettingsStore& store, std::string_view numeClasa);
};

// The stored general settings: the current reporting month as text.
class TRegConfigGeneralitati : public TQuickKvoRegistryClass {
public:
    static Ptr<TRegConfigGeneralitati> Creeaza(SettingsStore& store);

    std::string LunaCurenta;

protected:
    explicit TRegConfigGeneralitati(SettingsStore& store);
    void DeclaraProprietati(TKvoRTTIShell& shell) override;
};

// The general settings of a document, read from its store; the store outlives the object.
class TConfigGeneralitati {
public:
    // Reads the stored month: a text that is not a decimal integer (an empty one too) gives 1; a
    // decimal integer outside 1 to 12 is refused with the month's message, and the stored text
    // stays as it was for a month chosen later (Stocheaza) to replace. Reading writes the
    // settings back, so an empty month is stored when there was none. Throws the store's error.
    explicit TConfigGeneralitati(SettingsStore& store);

    // Stores the month as decimal text. Throws the store's error.
    void Save() const;
    // Stores a month without reading the one stored, which may be one that cannot be read.
    static void Stocheaza(SettingsStore& store, Luna luna);

    Luna LunaCurenta;

private:
    SettingsStore& FStore;
};

} // namespace dds
