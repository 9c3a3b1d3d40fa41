/*
 * Finds the copies of the provider library, chooses one by version, loads it and obtains the
 * provider's interface from it. CandidatiBiblioteca gathers the paths, AlegeBiblioteca compares
 * them through a version reader such as VersiuneFisierBiblioteca, which loads a file just long
 * enough to ask. A TBibliotecaClasificatii then holds the chosen module, and its GetImp feeds
 * LeagaFurnizor. The entry point and the objects it returns run code inside that module, so the
 * library object has to outlive them.
 */
#include "classifications/BibliotecaClasificatii.h"

#include "baza/Text.h"
#include "classifications/ExporturiBiblioteca.h"
#include "engine/CodPagina1250.h"
#include "platform/Cai.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <system_error>

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#endif

namespace dds {

namespace fs = std::filesystem;

namespace {

// The folder a registered key spells: its subkeys relative to kCheieBibliotecaClasificatii, one
// folder level each, from the root of the file system (a drive such as C: on Windows).
fs::path DosarDinSubChei(const std::vector<std::string>& subChei) {
#ifdef _WIN32
    // The backslash after the last part matters for a lone drive: "C:\" is its root, while "C:"
    // would mean the current folder of that drive.
    std::string cale;
    for (const std::string& parte : subChei) {
        cale += parte + "\\";
    }
    return fs::path(Utf8LaUtf16(cale));
#else
    fs::path cale = "/";
    for (const std::string& parte : subChei) {
        cale /= parte;
    }
    return cale;
#endif
}

// Depth-first walk in which `subChei` is a stack shared by the whole recursion: a name is pushed
// before its key is examined and popped after its subtree, so it spells the path from the root key
// down. The first caller must pass it empty.
void AdaugaInregistrate(SettingsStore& store, const std::string& cheie,
                        std::vector<std::string>& subChei, std::vector<fs::path>& candidati) {
    auto* lista = dynamic_cast<IListaSubChei*>(&store);
    if (lista == nullptr) {
        return;
    }
    for (const std::string& sub : lista->SubChei(cheie)) {
        const std::string cheieSub = cheie + "\\" + sub;
        subChei.push_back(sub);
        if (store.ExistaValoare(cheieSub, kValoareBibliotecaClasificatii)) {
            // Normalising makes equal paths equal as text, which the duplicate test below relies
            // on. Links are not resolved, so one file reached by two paths is listed twice.
            const fs::path fisier =
                (DosarDinSubChei(subChei) / kFisierBibliotecaClasificatii).lexically_normal();
            std::error_code ec;
            if (fs::is_regular_file(fisier, ec) &&
                std::find(candidati.begin(), candidati.end(), fisier) == candidati.end()) {
                candidati.push_back(fisier);
            }
        }
        // The descent goes on below a key that holds the value too, since registered keys may be
        // nested.
        AdaugaInregistrate(store, cheieSub, subChei, candidati);
        subChei.pop_back();
    }
}

// The loader's failure as the system words it, naming the file (dlerror does that by itself).
std::string EroareSistem([[maybe_unused]] const fs::path& fisier) {
#ifdef _WIN32
    // The code is read first because later system calls may overwrite it.
    const DWORD cod = GetLastError();
    wchar_t* text = nullptr;
    const DWORD n = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                       FORMAT_MESSAGE_IGNORE_INSERTS,
                                   nullptr, cod, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    // If FormatMessageW fails, n is 0 and text stays null, giving an empty message, and the bare
    // error code is reported below.
    std::u16string mesaj(text, text + n);
    LocalFree(text);
    while (!mesaj.empty() &&
           (mesaj.back() == u'\n' || mesaj.back() == u'\r' || mesaj.back() == u' ')) {
        mesaj.pop_back();
    }
    return TextCale(fisier) + ": " +
           (mesaj.empty() ? "eroarea de sistem " + std::to_string(cod) : Utf16LaUtf8(mesaj));
#else
    // dlerror clears the message it returns, so a second call for the same failure would give
    // null.
    const char* e = dlerror();
    return e == nullptr ? std::string("eroare necunoscuta a incarcatorului de biblioteci")
                        : std::string(e);
#endif
}

} // namespace

std::vector<fs::path> CandidatiBiblioteca(const fs::path& dosarProgram, SettingsStore* sistem,
                                          SettingsStore* utilizator) {
    // The program's own copy is listed without a check that it exists; AlegeBiblioteca skips it
    // when it is missing.
    std::vector<fs::path> candidati{
        (dosarProgram / kFisierBibliotecaClasificatii).lexically_normal()};
    for (SettingsStore* store : {sistem, utilizator}) {
        if (store != nullptr) {
            std::vector<std::string> subChei;
            AdaugaInregistrate(*store, kCheieBibliotecaClasificatii, subChei, candidati);
        }
    }
    return candidati;
}

TVersiuneBiblioteca CitesteVersiune(const std::string& text) {
    TVersiuneBiblioteca v{};
    const std::vector<std::string> parti = SplitSegmente(text, '.');
    // "1.2.3" fails on the count of parts, and the test for a final dot refuses "1.2.3.4." however
    // the split treats the empty end.
    bool ok = parti.size() == v.size() && !text.ends_with('.');
    for (std::size_t i = 0; ok && i < v.size(); ++i) {
        const std::string& p = parti[i];
        const auto [sfarsit, ec] = std::from_chars(p.data(), p.data() + p.size(), v[i]);
        // The number must fill its whole part: "4x" stops early, and "-1" or 4294967296 does not
        // fit the unsigned 32-bit field.
        ok = !p.empty() && ec == std::errc() && sfarsit == p.data() + p.size();
    }
    if (!ok) {
        throw Eroare(text + " nu este un numar de versiune valid");
    }
    return v;
}

std::optional<fs::path>
AlegeBiblioteca(const std::vector<fs::path>& candidati,
                const std::function<std::string(const fs::path&)>& versiune) {
    std::optional<fs::path> ales;
    TVersiuneBiblioteca versiuneAles{};
    for (const fs::path& c : candidati) {
        std::error_code ec;
        if (!fs::is_regular_file(c, ec)) {
            continue;
        }
        const TVersiuneBiblioteca v = CitesteVersiune(versiune(c));
        if (!ales || v > versiuneAles) {
            ales = c;
            versiuneAles = v;
        }
    }
    return ales;
}

// ----- TBibliotecaClasificatii -----

TBibliotecaClasificatii::TBibliotecaClasificatii(const fs::path& fisier) : FCale(fisier) {
#ifdef _WIN32
    // With this flag the libraries that the file depends on are looked for in its own folder
    // instead of the program's.
    FModul = LoadLibraryExW(fisier.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
#else
    dlerror();
    // RTLD_NOW makes unresolved functions fail here rather than at their first call; RTLD_LOCAL
    // keeps the library's symbols from serving libraries loaded later.
    FModul = dlopen(fisier.c_str(), RTLD_NOW | RTLD_LOCAL);
#endif
    // The destructor does not run when the constructor throws, so it can count on a module that
    // was loaded.
    if (FModul == nullptr) {
        throw Eroare(EroareSistem(FCale));
    }
}

TBibliotecaClasificatii::~TBibliotecaClasificatii() {
#ifdef _WIN32
    FreeLibrary(static_cast<HMODULE>(FModul));
#else
    dlclose(FModul);
#endif
}

void* TBibliotecaClasificatii::Simbol(const char* nume) const {
#ifdef _WIN32
    return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(FModul), nume));
#else
    // Clears an older message, so that EroareSistem after a failed lookup reports this one.
    dlerror();
    return dlsym(FModul, nume);
#endif
}

std::optional<std::string> TBibliotecaClasificatii::Text(const char* functie) const {
    void* s = Simbol(functie);
    if (s == nullptr) {
        return std::nullopt;
    }
    const char* t = reinterpret_cast<FunctieTextBiblioteca>(s)();
    // A null text becomes an empty string, distinct from the nullopt of a function that is not
    // exported.
    return t == nullptr ? std::string() : Cp1250LaUtf8(std::string_view(t, std::strlen(t)));
}

std::string TBibliotecaClasificatii::Versiune() const {
    return Text(kNumeVersiuneClasificatii).value_or("0.0.0.0");
}

FunctieGetImp TBibliotecaClasificatii::GetImp() const {
    void* s = Simbol(kNumeGetImp);
    if (s == nullptr) {
        throw Eroare(EroareSistem(FCale));
    }
    return reinterpret_cast<FunctieGetImp>(s);
}

std::string VersiuneFisierBiblioteca(const fs::path& fisier) {
    try {
        // The temporary unloads the library at the end of this statement; the returned string is a
        // separate copy and survives it.
        return TBibliotecaClasificatii(fisier).Versiune();
    } catch (const Eroare&) {
        return "0.0.0.0";
    }
}

// ----- binding the provider -----

RefInterfata<IAccesLaConfigurareClasificatii_V3> LeagaFurnizor(FunctieGetImp getImp) {
    const auto prima = RefInterfata<INecunoscut>::Adopta(getImp());
    if (!Intreaba<IAccesLaConfigurareClasificatii_V3>(prima.get())) {
        throw Eroare(kMesajLegaturaBiblioteca);
    }
    const auto aDoua = RefInterfata<INecunoscut>::Adopta(getImp());
    auto acces = Intreaba<IAccesLaConfigurareClasificatii_V3>(aDoua.get());
    if (!Intreaba<IAccesLaConfigurareClasificatii>(aDoua.get()) || !acces) {
        throw Eroare(kMesajLegaturaBiblioteca);
    }
    return acces;
}

} // namespace dds
