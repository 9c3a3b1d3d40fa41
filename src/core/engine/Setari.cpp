/*
 * Loads and saves settings objects through a list of named properties. Each object declares its
 * fields to a TKvoRTTIShell, whose accessors read and write the fields directly; loading and
 * saving walk that list against the store under the object's key. A factory makes the object and
 * then loads it, and the deleter writes it back unless a save has already succeeded.
 * TConfigGeneralitati uses such an object briefly for each read or store of the month, converting
 * between its text and a Luna.
 */
#include "engine/Setari.h"

#include "baza/Eroare.h"
#include "baza/Text.h"
#include "platform/Cai.h"
#include "platform/SettingsStore.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace dds {

// ---- TKvoRTTIShell ----

void TKvoRTTIShell::Adauga(Proprietate p) {
    // The binary search needs the list sorted by the same caseless comparison, and inserting at
    // the position found keeps it so. An equal name is replaced whole, kind and accessors
    // together.
    const auto it = std::lower_bound(FPropList.begin(), FPropList.end(), p.Nume,
                                     [](const Proprietate& a, const std::string& nume) {
                                         return ComparaFaraCaz(a.Nume, nume) < 0;
                                     });
    if (it != FPropList.end() && EgaleFaraCaz(it->Nume, p.Nume)) {
        *it = std::move(p);
    } else {
        FPropList.insert(it, std::move(p));
    }
}

void TKvoRTTIShell::DeclaraIntreg(std::string nume, std::function<std::int32_t()> citeste,
                                  std::function<void(std::int32_t)> scrie) {
    Proprietate p;
    p.Nume = std::move(nume);
    p.Tip = TipProprietate::Intreg;
    p.CitesteIntreg = std::move(citeste);
    p.ScrieIntreg = std::move(scrie);
    Adauga(std::move(p));
}

void TKvoRTTIShell::DeclaraIntreg(std::string nume, std::int32_t& camp) {
    // Both lambdas refer to the field itself, not to a copy, so a write through a const shell
    // still changes the settings object.
    DeclaraIntreg(
        std::move(nume), [&camp] { return camp; }, [&camp](std::int32_t v) { camp = v; });
}

void TKvoRTTIShell::DeclaraText(std::string nume, std::function<std::string()> citeste,
                                std::function<void(const std::string&)> scrie) {
    Proprietate p;
    p.Nume = std::move(nume);
    p.Tip = TipProprietate::Text;
    p.CitesteText = std::move(citeste);
    p.ScrieText = std::move(scrie);
    Adauga(std::move(p));
}

void TKvoRTTIShell::DeclaraText(std::string nume, std::string& camp) {
    DeclaraText(
        std::move(nume), [&camp] { return camp; }, [&camp](const std::string& v) { camp = v; });
}

void TKvoRTTIShell::DeclaraAltul(std::string nume) {
    // The kind keeps its default, Altul, and the accessors stay empty. Gaseste refuses the name
    // for integer or text access, so an empty accessor is never called.
    Proprietate p;
    p.Nume = std::move(nume);
    Adauga(std::move(p));
}

bool TKvoRTTIShell::Exista(std::string_view nume) const {
    return std::any_of(FPropList.begin(), FPropList.end(),
                       [&](const Proprietate& p) { return EgaleFaraCaz(p.Nume, nume); });
}

const TKvoRTTIShell::Proprietate& TKvoRTTIShell::Gaseste(std::string_view nume,
                                                         TipProprietate tip) const {
    for (const auto& p : FPropList) {
        if (EgaleFaraCaz(p.Nume, nume)) {
            // The kind is checked before the property is handed out because only the accessors of
            // its own kind were set.
            if (p.Tip != tip) {
                throw Eroare(Formateaza("Bug: proprietatea %s nu are tipul cerut", nume));
            }
            return p;
        }
    }
    throw Eroare(Formateaza("Bug: proprietatea %s nu exista", nume));
}

std::int32_t TKvoRTTIShell::CitesteIntreg(std::string_view nume) const {
    return Gaseste(nume, TipProprietate::Intreg).CitesteIntreg();
}

void TKvoRTTIShell::ScrieIntreg(std::string_view nume, std::int32_t valoare) const {
    Gaseste(nume, TipProprietate::Intreg).ScrieIntreg(valoare);
}

std::string TKvoRTTIShell::CitesteText(std::string_view nume) const {
    return Gaseste(nume, TipProprietate::Text).CitesteText();
}

void TKvoRTTIShell::ScrieText(std::string_view nume, const std::string& valoare) const {
    Gaseste(nume, TipProprietate::Text).ScrieText(valoare);
}

// ---- TKvoRegistryClass ----

TKvoRegistryClass::TKvoRegistryClass(SettingsStore& store, std::string aPath)
    : FStore(store), FPath(std::move(aPath)) {}

void TKvoRegistryClass::DeclaraProprietati(TKvoRTTIShell& shell) {
    (void)shell;
}

TKvoRTTIShell TKvoRegistryClass::Proprietati() {
    // The list is rebuilt on each call through the virtual DeclaraProprietati. That needs a fully
    // constructed object: during the base constructor or destructor the derived override would not
    // be called, which is why loading is left to the factories and the last save to the deleter.
    TKvoRTTIShell shell;
    DeclaraProprietati(shell);
    return shell;
}

void TKvoRegistryClass::Incarca() {
    SettingsStore& store = FStore;
    store.DeschideCheie(FPath, true);
    const auto shell = Proprietati();
    for (std::size_t i = 0; i < shell.Count(); ++i) {
        const auto& nume = shell.Nume(i);
        const auto tip = shell.Tip(i);
        // A value that is not stored is skipped rather than read, so the field keeps what the
        // constructor gave it.
        if (tip == TipProprietate::Altul || !store.ExistaValoare(FPath, nume)) {
            continue;
        }
        if (tip == TipProprietate::Intreg) {
            shell.ScrieIntreg(nume, store.CitesteIntreg(FPath, nume));
        } else {
            shell.ScrieText(nume, store.CitesteText(FPath, nume));
        }
    }
}

void TKvoRegistryClass::Salveaza() {
    SettingsStore& store = FStore;
    store.DeschideCheie(FPath, true);
    const auto shell = Proprietati();
    for (std::size_t i = 0; i < shell.Count(); ++i) {
        const auto& nume = shell.Nume(i);
        switch (shell.Tip(i)) {
        case TipProprietate::Intreg:
            store.ScrieIntreg(FPath, nume, shell.CitesteIntreg(nume));
            break;
        case TipProprietate::Text:
            store.ScrieText(FPath, nume, shell.CitesteText(nume));
            break;
        case TipProprietate::Altul:
            break;
        }
    }
    // Cleared only once every write has succeeded. If one throws, the flag stays set and freeing
    // the object tries the whole save again.
    FDeScris = false;
}

void TKvoRegistryClass::Eliberare::operator()(TKvoRegistryClass* obiect) const noexcept {
    if (obiect == nullptr) {
        return;
    }
    // Saving must come before the delete, while the derived fields and their declarations still
    // exist. The operator is noexcept, so an exception escaping from here would end the program.
    if (obiect->FDeScris) {
        try {
            obiect->Salveaza();
        } catch (...) {
            // A release cannot report a failure; callers that must know use Salveaza().
        }
    }
    delete obiect;
}

// ---- TQuickKvoRegistryClass ----

std::string TQuickKvoRegistryClass::CaleCheie(const std::filesystem::path& caleProgram,
                                              std::string_view numeClasa) {
#ifdef _WIN32
    // Wide characters are already UTF-16 units on Windows and are copied one by one; elsewhere the
    // path is converted from UTF-8.
    const std::wstring lat = caleProgram.wstring();
    const std::u16string text(lat.begin(), lat.end());
#else
    const std::u16string text = Utf8LaUtf16(TextCale(caleProgram));
#endif
    std::string cale = "Software\\Kelvora SOFT\\Generic\\";
    // One "_" per UTF-16 code unit, as the path is seen by the Windows program.
    for (const char16_t c : text) {
        // Only ASCII ranges are tested, so the narrowing to char below loses nothing.
        // "C:\App1\x.exe" becomes "C__App1_x_exe"; an accented letter becomes "_".
        const bool litera = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
        const bool cifra = c >= u'0' && c <= u'9';
        cale += (litera || cifra) ? static_cast<char>(c) : '_';
    }
    cale += '\\';
    cale += numeClasa;
    return cale;
}

TQuickKvoRegistryClass::TQuickKvoRegistryClass(SettingsStore& store, std::string_view numeClasa)
    : TKvoRegistryClass(store, CaleCheie(CaleProgram(), numeClasa)) {}

// ---- TRegConfigGeneralitati ----

TRegConfigGeneralitati::TRegConfigGeneralitati(SettingsStore& store)
    : TQuickKvoRegistryClass(store, "TRegConfigGeneralitati") {}

TKvoRegistryClass::Ptr<TRegConfigGeneralitati>
TRegConfigGeneralitati::Creeaza(SettingsStore& store) {
    // The constructor is protected, so the object is made here with new and handed at once to
    // Incarcat, whose pointer carries the deleter that saves.
    return Incarcat(new TRegConfigGeneralitati(store));
}

void TRegConfigGeneralitati::DeclaraProprietati(TKvoRTTIShell& shell) {
    // The base declares first so that a name declared again below would replace its declaration.
    TQuickKvoRegistryClass::DeclaraProprietati(shell);
    shell.DeclaraText("LunaCurenta", LunaCurenta);
}

// ---- TConfigGeneralitati ----

namespace {

// A decimal integer: an optional sign and digits only, within the range of int.
std::optional<int> IntregZecimal(std::string_view text) {
    std::size_t i = 0;
    const bool negativ = !text.empty() && text[0] == '-';
    if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
        ++i;
    }
    // Catches the empty text and a lone sign, which have no digits.
    if (i == text.size()) {
        return std::nullopt;
    }
    long long valoare = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') {
            return std::nullopt;
        }
        valoare = valoare * 10 + (text[i] - '0');
        // Tested after every digit, so the next multiplication cannot overflow. The limit is one
        // above the largest int to let the digits of -2147483648 through.
        if (valoare > static_cast<long long>(std::numeric_limits<int>::max()) + 1) {
            return std::nullopt;
        }
    }
    if (negativ) {
        valoare = -valoare;
    }
    // Without a minus sign, 2147483648 passed the test in the loop and is refused here.
    if (valoare > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return static_cast<int>(valoare);
}

// The stored month, read once (writing the settings back).
Luna CitesteLunaCurenta(SettingsStore& store) {
    auto reg = TRegConfigGeneralitati::Creeaza(store);
    const std::optional<int> numar = IntregZecimal(reg->LunaCurenta);
    // Freeing writes the settings back; written here so that a failure reaches the caller.
    reg->Salveaza();
    // Built last because Luna refuses a number such as 13 by throwing. By then the text has been
    // written back unchanged, and the object, already saved, is freed without a second write.
    return Luna(numar.value_or(1));
}

} // namespace

// The month is read through the parameter: members are initialised in declaration order, and
// FStore is declared after LunaCurenta, so it is not yet bound.
TConfigGeneralitati::TConfigGeneralitati(SettingsStore& store)
    : LunaCurenta(CitesteLunaCurenta(store)), FStore(store) {}

void TConfigGeneralitati::Save() const {
    Stocheaza(FStore, LunaCurenta);
}

void TConfigGeneralitati::Stocheaza(SettingsStore& store, Luna luna) {
    auto reg = TRegConfigGeneralitati::Creeaza(store);
    // The loaded text is overwritten without being parsed, so an unreadable stored month does not
    // stop a new one from being stored.
    reg->LunaCurenta = std::to_string(luna.Numar());
    // Saved explicitly so that a failed write reaches the caller; the deleter would swallow it.
    reg->Salveaza();
}

} // namespace dds
