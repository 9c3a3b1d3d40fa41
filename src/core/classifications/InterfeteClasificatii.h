#pragma once
// The interfaces of the classification provider, a plugin shared library (Clasificatii.dll on
// Windows, libClasificatii.so elsewhere) whose one exported entry point, GetImp, returns the
// provider object. Every interface is reference-counted; an object is asked for another of its
// interfaces by that interface's identifier. Texts cross the boundary as zero-terminated
// Windows-1250 strings that stay valid while the object answering them lives (a null pointer
// reads as an empty text); integers are 32-bit signed; a list is read by its count and then each
// item by an index from 0. Every operation that hands out an object hands out a new reference,
// which the caller releases (RefInterfata does it).
//
// Only the operations this program calls are declared, in the provider's order.

#include <cstdint>
#include <utility>

namespace dds {

// A 128-bit interface identifier, {d1-d2-d3-d4[0]d4[1]-d4[2..7]}.
struct IdInterfata {
    std::uint32_t d1;
    std::uint16_t d2;
    std::uint16_t d3;
    std::uint8_t d4[8];

    friend constexpr bool operator==(const IdInterfata& a, const IdInterfata& b) {
        if (a.d1 != b.d1 || a.d2 != b.d2 || a.d3 != b.d3) {
            return false;
        }
        for (int i = 0; i < 8; ++i) {
            if (a.d4[i] != b.d4[i]) {
                return false;
            }
        }
        return true;
    }
};

namespace detaliu {
constexpr std::uint32_t CifraHex(char c) {
    if (c >= '0' && c <= '9') {
        return static_cast<std::uint32_t>(c - '0');
    }
    if (c >= 'A' && c <= 'F') {
        return static_cast<std::uint32_t>(c - 'A' + 10);
    }
    if (c >= 'a' && c <= 'f') {
        return static_cast<std::uint32_t>(c - 'a' + 10);
    }
    throw "cifra hexazecimala invalida"; // only ever evaluated at compile time
}
constexpr std::uint32_t Hex(const char* t, int poz, int cifre) {
    std::uint32_t v = 0;
    for (int i = 0; i < cifre; ++i) {
        v = v * 16 + CifraHex(t[poz + i]);
    }
    return v;
}
} // namespace detaliu

// The identifier written as "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}".
consteval IdInterfata IdDinText(const char* t) {
    if (t[0] != '{' || t[9] != '-' || t[14] != '-' || t[19] != '-' || t[24] != '-' ||
        t[37] != '}' || t[38] != '\0') {
        throw "identificator invalid";
    }
    IdInterfata id{detaliu::Hex(t, 1, 8),
                   static_cast<std::uint16_t>(detaliu::Hex(t, 10, 4)),
                   static_cast<std::uint16_t>(detaliu::Hex(t, 15, 4)),
                   {}};
    const int poz[8] = {20, 22, 25, 27, 29, 31, 33, 35};
    for (int i = 0; i < 8; ++i) {
        id.d4[i] = static_cast<std::uint8_t>(detaliu::Hex(t, poz[i], 2));
    }
    return id;
}

// The base of every interface.
class INecunoscut {
public:
    static constexpr IdInterfata Id = IdDinText("{00000000-0000-0000-C000-000000000046}");

    // When the object answers to `id`: stores a new reference to that interface in `*obiect` and
    // returns true. Otherwise stores null and returns false.
    virtual bool QueryInterface(const IdInterfata& id, void** obiect) = 0;
    virtual std::uint32_t AddRef() = 0;
    virtual std::uint32_t Release() = 0;

protected:
    ~INecunoscut() = default;
};

// Holds one reference to an interface and releases it with itself.
template <typename T> class RefInterfata {
public:
    RefInterfata() = default;
    // Takes over a reference the caller already owns (a result of an operation).
    static RefInterfata Adopta(T* p) {
        RefInterfata r;
        r.FP = p;
        return r;
    }
    RefInterfata(const RefInterfata& o) : FP(o.FP) {
        if (FP != nullptr) {
            FP->AddRef();
        }
    }
    RefInterfata(RefInterfata&& o) noexcept : FP(std::exchange(o.FP, nullptr)) {}
    RefInterfata& operator=(RefInterfata o) noexcept {
        std::swap(FP, o.FP);
        return *this;
    }
    ~RefInterfata() {
        if (FP != nullptr) {
            FP->Release();
        }
    }
    T* get() const { return FP; }
    T* operator->() const { return FP; }
    explicit operator bool() const { return FP != nullptr; }

private:
    T* FP = nullptr;
};

// The interface U of `obiect`, or nothing when the object (or the pointer) does not answer to it.
template <typename U> RefInterfata<U> Intreaba(INecunoscut* obiect) {
    if (obiect == nullptr) {
        return {};
    }
    void* p = nullptr;
    if (!obiect->QueryInterface(U::Id, &p) || p == nullptr) {
        return {};
    }
    return RefInterfata<U>::Adopta(static_cast<U*>(p));
}

// A list of texts: the important classifications of a source, the articles allowed under a title.
class IListaTexteClasificatii : public INecunoscut {
public:
    virtual std::int32_t Numar() = 0;
    virtual const char* Text(std::int32_t index) = 0;

protected:
    ~IListaTexteClasificatii() = default;
};

// ----- functional classification tree -----

class INodFunctional;

class IListaFunctionala : public INecunoscut {
public:
    virtual std::int32_t Numar() = 0;
    virtual INodFunctional* Element(std::int32_t index) = 0;

protected:
    ~IListaFunctionala() = default;
};

class INodFunctional : public INecunoscut {
public:
    // "G" group, "P" part, "C" digits.
    virtual const char* Fel() = 0;
    virtual const char* Simbol() = 0;
    virtual const char* Denumire() = 0;
    virtual const char* Formula() = 0;
    // The year in which the line disappears.
    virtual std::int32_t DispareAn() = 0;
    // The node's children.
    virtual IListaFunctionala* Sub() = 0;

protected:
    ~INodFunctional() = default;
};

// ----- revenue classification tree -----

class INodVenit;

class IListaVenituri : public INecunoscut {
public:
    virtual INodVenit* Element(std::int32_t index) = 0;
    virtual std::int32_t Numar() = 0;

protected:
    ~IListaVenituri() = default;
};

class INodVenit : public INecunoscut {
public:
    // "G" group, "SG" subgroup, "C" digits.
    virtual const char* Fel() = 0;
    virtual const char* Simbol() = 0;
    virtual const char* Denumire() = 0;
    virtual const char* Formula() = 0;
    // The group identifier.
    virtual const char* Gid() = 0;
    virtual const char* Cont() = 0;
    virtual const char* SimbolAlternativ() = 0;
    virtual std::int32_t DispareAn() = 0;
    virtual IListaVenituri* Sub() = 0;
    // 0 or 1 operating section, 2 development section.
    virtual std::int32_t Sectiunea() = 0;

protected:
    ~INodVenit() = default;
};

// Answered by a revenue node that can tell whether its line disappears now.
class INodVenitDispare : public INodVenit {
public:
    static constexpr IdInterfata Id = IdDinText("{9494D0C0-67E8-4027-AE7D-C7708E111B01}");
    // Non-zero: the line (and everything below it) disappears now.
    virtual std::uint8_t DispareAcum() = 0;

protected:
    ~INodVenitDispare() = default;
};

// Answered by a revenue node that can tell whether it stays off the budget report.
class INodVenitRaport : public INodVenit {
public:
    static constexpr IdInterfata Id = IdDinText("{4C698693-7205-4B14-A86A-D34991DBBA04}");
    virtual std::uint8_t NuPeRaportBuget() = 0;

protected:
    ~INodVenitRaport() = default;
};

// ----- economic classification tree -----

class INodEconomic;

class IListaBazaCE : public INecunoscut {
public:
    static constexpr IdInterfata Id = IdDinText("{3C9EF895-2B77-4594-B123-40F49E711B1D}");
    virtual std::int32_t Numar() = 0;
    virtual INodEconomic* Element(std::int32_t index) = 0;

protected:
    ~IListaBazaCE() = default;
};

// The common part of every economic node; its kind is told by the kind interface it answers to.
class INodEconomic : public INecunoscut {
public:
    virtual const char* Simbol() = 0;
    virtual const char* Denumire() = 0;
    virtual IListaBazaCE* Sub() = 0;
    // 0 or 1 operating section, 2 development section.
    virtual std::int32_t Sectiunea() = 0;
    virtual std::int32_t DispareAn() = 0;

protected:
    ~INodEconomic() = default;
};

class INodEconomicGrup : public INodEconomic {
public:
    static constexpr IdInterfata Id = IdDinText("{357F062B-5C94-4F2A-BA4F-3B0CD65A8B15}");
    virtual const char* Formula() = 0;

protected:
    ~INodEconomicGrup() = default;
};

class INodEconomicTitlu : public INodEconomic {
public:
    static constexpr IdInterfata Id = IdDinText("{B8F17A25-22BE-4BFF-A07C-1AD88661CF26}");
    virtual const char* CodTitlu() = 0;
    // The article codes allowed under the title.
    virtual IListaTexteClasificatii* OkArticol() = 0;

protected:
    ~INodEconomicTitlu() = default;
};

class INodEconomicArticol : public INodEconomic {
public:
    static constexpr IdInterfata Id = IdDinText("{9E4C1080-1FA8-45E1-9323-A31CE61443C3}");
    virtual const char* CodArticol() = 0;

protected:
    ~INodEconomicArticol() = default;
};

class INodEconomicAlineat : public INodEconomic {
public:
    static constexpr IdInterfata Id = IdDinText("{90BE0B53-51AA-4331-84AD-3A17292BF653}");
    virtual const char* CodAlineat() = 0;

protected:
    ~INodEconomicAlineat() = default;
};

// ----- funding sources and the year's configuration -----

class IAccesLaSursaDeFinantare : public INecunoscut {
public:
    static constexpr IdInterfata Id = IdDinText("{EC276D69-7DA3-45D3-962A-E44974685F37}");
    // The source code.
    virtual const char* analitic_sursa() = 0;
    virtual const char* deschidere_credite() = 0;
    virtual const char* cont_casa() = 0;
    virtual const char* cont_banca() = 0;
    virtual const char* cont_cheltuieli() = 0;
    virtual const char* descriere() = 0;
    virtual const char* cod() = 0;
    virtual const char* simtotal() = 0;
    virtual const char* debitori_venituri() = 0;
    // The functional classification tree.
    virtual IListaFunctionala* ListaFunctionala() = 0;
    // The revenue classification tree.
    virtual IListaVenituri* ListaVenituri() = 0;
    virtual IListaTexteClasificatii* ClasificatiiImportante() = 0;

protected:
    ~IAccesLaSursaDeFinantare() = default;
};

class IListaSurseDeFinantare : public INecunoscut {
public:
    virtual std::int32_t Numar() = 0;
    virtual IAccesLaSursaDeFinantare* Element(std::int32_t index) = 0;

protected:
    ~IListaSurseDeFinantare() = default;
};

// The classifications of one year.
class IConfiguratieAn : public INecunoscut {
public:
    // The economic classification.
    virtual IListaBazaCE* ListaBazaCE() = 0;
    virtual IListaSurseDeFinantare* SurseDeFinantare() = 0;

protected:
    ~IConfiguratieAn() = default;
};

class IAccesLaConfigurareClasificatii : public INecunoscut {
public:
    static constexpr IdInterfata Id = IdDinText("{83767692-4536-4650-BD10-A4C660EF0FA2}");
    // The configuration of the year `an`, or null when the provider has none.
    virtual IConfiguratieAn* ConfiguratiePeAn(std::int32_t an) = 0;

protected:
    ~IAccesLaConfigurareClasificatii() = default;
};

class IAccesLaConfigurareClasificatii_V2 : public IAccesLaConfigurareClasificatii {
public:
    static constexpr IdInterfata Id = IdDinText("{B210C281-C65C-4934-8F98-71ABF66FFB8E}");
    // Called once before each full read.
    virtual void PregatesteCitirea() = 0;

protected:
    ~IAccesLaConfigurareClasificatii_V2() = default;
};

class IAccesLaConfigurareClasificatii_V3 : public IAccesLaConfigurareClasificatii_V2 {
public:
    static constexpr IdInterfata Id = IdDinText("{7F6D5E2A-4BAF-4C32-B097-7076F1099E32}");
    // Hands the provider one tag of the budget mapping file.
    virtual void AdaugaTag(const char* tag) = 0;

protected:
    ~IAccesLaConfigurareClasificatii_V3() = default;
};

// The entry point the plugin exports under the name "GetImp": the provider object, as a new
// reference.
using FunctieGetImp = INecunoscut* (*)();
inline constexpr const char* kNumeGetImp = "GetImp";

} // namespace dds
