/*
 * Hands the classification trees to the host program as interface objects over one shared,
 * read-only copy of the data. CreeazaFurnizor makes the entry object; its ConfiguratiePeAn gives a
 * year's configuration, from which lists, and from lists nodes, are created on request. Each
 * object that points into the data also holds a PDate, so a reread replaces the copy for later
 * calls without disturbing objects already handed out. The current copy and the last error text
 * sit in one static state behind a mutex.
 */
#include "Furnizor.h"

#include "DateClasificatii.h"
#include "baza/Text.h"
#include "classifications/ObiectInterfata.h"
#include "engine/CodPagina1250.h"

#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace dds::furnizor {

namespace {

using PDate = std::shared_ptr<const TDateClasificatii>;

// ----- the data, shared by every object -----

struct TStareDate {
    // Guards both fields below; each function that touches them takes it for itself.
    std::mutex Zavor;
    PDate Date;
    std::string Eroare; // Windows-1250
};

TStareDate& Stare() {
    // Created at the first call, which C++ makes thread-safe, so it does not depend on the order
    // of static initialisation.
    static TStareDate stare;
    return stare;
}

// The data, read when missing or when `reciteste`; nothing when they cannot be read, and the
// failure is kept for EroareFurnizor.
PDate Date(bool reciteste) {
    TStareDate& s = Stare();
    // Held during the file read as well, so callers arriving together wait for one read instead of
    // each starting their own.
    const std::lock_guard<std::mutex> zavor(s.Zavor);
    // The kept copy is returned without touching Eroare, so an earlier refusal text stays until a
    // successful read clears it or another failure replaces it.
    if (s.Date && !reciteste) {
        return s.Date;
    }
    // Dropped before the read: after a failed reread there is no data, not the old data, and the
    // next call tries the files again. Objects that share the old copy keep it alive.
    s.Date.reset();
    try {
        s.Date = std::make_shared<const TDateClasificatii>(CitesteDateClasificatii(DosarDate()));
        s.Eroare.clear();
    } catch (const std::exception& e) {
        s.Eroare = Utf8LaCp1250Aproximativ(e.what());
    }
    return s.Date;
}

void SeteazaEroare(const std::string& utf8) {
    // Takes the lock itself, so it must not be called with Zavor held: std::mutex is not
    // recursive.
    TStareDate& s = Stare();
    const std::lock_guard<std::mutex> zavor(s.Zavor);
    s.Eroare = Utf8LaCp1250Aproximativ(utf8);
}

std::string Cp(const std::string& utf8) {
    return Utf8LaCp1250Aproximativ(utf8);
}

// ----- texts -----

class TListaTexte : public TObiectInterfata<IListaTexteClasificatii> {
public:
    explicit TListaTexte(std::vector<std::string> texte) : FTexte(std::move(texte)) {}
    std::int32_t Numar() override { return static_cast<std::int32_t>(FTexte.size()); }
    // The pointer goes into FTexte, which does not change after construction, so it is valid as
    // long as this list exists.
    const char* Text(std::int32_t index) override {
        return index >= 0 && index < Numar() ? FTexte[static_cast<std::size_t>(index)].c_str()
                                             : nullptr;
    }

private:
    std::vector<std::string> FTexte;
};

// ----- functional tree -----

class TListaF : public TObiectInterfata<IListaFunctionala> {
public:
    // `noduri` must lie inside the data that `date` owns: only a reference to it is kept, and
    // FDate is what keeps it valid.
    TListaF(PDate date, const std::vector<TNodFunctional>& noduri)
        : FDate(std::move(date)), FNoduri(noduri) {}
    std::int32_t Numar() override { return static_cast<std::int32_t>(FNoduri.size()); }
    INodFunctional* Element(std::int32_t index) override;

private:
    PDate FDate;
    const std::vector<TNodFunctional>& FNoduri;
};

class TNodF : public TObiectInterfata<INodFunctional> {
public:
    // Texts are converted once here and stored, because the methods return bare pointers that must
    // outlive the call. Converting inside a method would return a pointer to a destroyed
    // temporary.
    TNodF(PDate date, const TNodFunctional& nod)
        : FDate(std::move(date)), FNod(nod), FSimbol(Cp(nod.Simbol)), FDenumire(Cp(nod.Denumire)) {}
    const char* Fel() override { return FNod.Fel.c_str(); }
    const char* Simbol() override { return FSimbol.c_str(); }
    const char* Denumire() override { return FDenumire.c_str(); }
    const char* Formula() override { return ""; }
    std::int32_t DispareAn() override { return 0; }
    // Makes a new list at each call, also for a leaf, where it has 0 elements; the result is not
    // null.
    IListaFunctionala* Sub() override { return new TListaF(FDate, FNod.Sub); }

private:
    PDate FDate;
    const TNodFunctional& FNod;
    std::string FSimbol;
    std::string FDenumire;
};

// Defined after TNodF because it creates one, while TNodF in turn creates a TListaF.
INodFunctional* TListaF::Element(std::int32_t index) {
    if (index < 0 || index >= Numar()) {
        return nullptr;
    }
    return new TNodF(FDate, FNoduri[static_cast<std::size_t>(index)]);
}

// ----- revenue tree: the data hold no revenue lines -----

class TListaVGoala : public TObiectInterfata<IListaVenituri> {
public:
    INodVenit* Element(std::int32_t) override { return nullptr; }
    std::int32_t Numar() override { return 0; }
};

// ----- economic tree -----

class TListaE : public TObiectInterfata<IListaBazaCE, IListaBazaCE> {
public:
    // Same rule as for TListaF: the reference must point into the data held by `date`.
    TListaE(PDate date, const std::vector<TNodEconomic>& noduri)
        : FDate(std::move(date)), FNoduri(noduri) {}
    std::int32_t Numar() override { return static_cast<std::int32_t>(FNoduri.size()); }
    INodEconomic* Element(std::int32_t index) override;

private:
    PDate FDate;
    const std::vector<TNodEconomic>& FNoduri;
};

// The operations every economic node shares; I is the kind interface.
template <typename I> class TNodE : public TObiectInterfata<I, I> {
public:
    // Converts the code as well, which the title, article and alineat classes return under their
    // own method names.
    TNodE(PDate date, const TNodEconomic& nod)
        : FDate(std::move(date)), FNod(nod), FSimbol(Cp(nod.Simbol)), FDenumire(Cp(nod.Denumire)),
          FCod(Cp(nod.Cod)) {}
    const char* Simbol() override { return FSimbol.c_str(); }
    const char* Denumire() override { return FDenumire.c_str(); }
    IListaBazaCE* Sub() override { return new TListaE(FDate, FNod.Sub); }
    // The data give no budget section: every line is of the operating section.
    std::int32_t Sectiunea() override { return 0; }
    std::int32_t DispareAn() override { return 0; }

protected:
    PDate FDate;
    const TNodEconomic& FNod;
    std::string FSimbol;
    std::string FDenumire;
    std::string FCod;
};

class TNodEGrup : public TNodE<INodEconomicGrup> {
public:
    using TNodE::TNodE;
    // Returned without conversion: a formula holds only digits, points and signs, which are the
    // same bytes in UTF-8 and Windows-1250.
    const char* Formula() override { return FNod.Formula.c_str(); }
};

class TNodETitlu : public TNodE<INodEconomicTitlu> {
public:
    using TNodE::TNodE;
    const char* CodTitlu() override { return FCod.c_str(); }
    // Lists the last symbol parts of the direct children: a title 10 with 10.01 and 10.02 gives
    // "01" and "02". The list owns its texts and so needs no PDate.
    IListaTexteClasificatii* OkArticol() override {
        std::vector<std::string> coduri;
        for (const TNodEconomic& articol : FNod.Sub) {
            coduri.push_back(Cp(articol.Cod));
        }
        return new TListaTexte(std::move(coduri));
    }
};

class TNodEArticol : public TNodE<INodEconomicArticol> {
public:
    using TNodE::TNodE;
    const char* CodArticol() override { return FCod.c_str(); }
};

class TNodEAlineat : public TNodE<INodEconomicAlineat> {
public:
    using TNodE::TNodE;
    const char* CodAlineat() override { return FCod.c_str(); }
};

INodEconomic* TListaE::Element(std::int32_t index) {
    if (index < 0 || index >= Numar()) {
        return nullptr;
    }
    const TNodEconomic& nod = FNoduri[static_cast<std::size_t>(index)];
    // The kind decides the class, and with it the interface the caller can use on the node.
    // Alineat leaves the switch for the return after it, so every path returns an object.
    switch (nod.Fel) {
    case TFelEconomic::Grup:
        return new TNodEGrup(FDate, nod);
    case TFelEconomic::Titlu:
        return new TNodETitlu(FDate, nod);
    case TFelEconomic::Articol:
        return new TNodEArticol(FDate, nod);
    case TFelEconomic::Alineat:
        break;
    }
    return new TNodEAlineat(FDate, nod);
}

// ----- sources and the year's configuration -----

class TSursaF : public TObiectInterfata<IAccesLaSursaDeFinantare, IAccesLaSursaDeFinantare> {
public:
    TSursaF(PDate date, const TSursa& sursa)
        : FDate(std::move(date)), FSursa(sursa), FCod(Cp(sursa.Cod)),
          FDescriere(Cp(sursa.Descriere)) {}
    const char* analitic_sursa() override { return FCod.c_str(); }
    // The data hold only a code, a description and a budget for a source, so the account texts are
    // empty strings, not null.
    const char* deschidere_credite() override { return ""; }
    const char* cont_casa() override { return ""; }
    const char* cont_banca() override { return ""; }
    const char* cont_cheltuieli() override { return ""; }
    const char* descriere() override { return FDescriere.c_str(); }
    const char* cod() override { return FCod.c_str(); }
    const char* simtotal() override { return ""; }
    const char* debitori_venituri() override { return ""; }
    IListaFunctionala* ListaFunctionala() override {
        return new TListaF(FDate, FSursa.Functionala);
    }
    IListaVenituri* ListaVenituri() override { return new TListaVGoala; }
    IListaTexteClasificatii* ClasificatiiImportante() override { return new TListaTexte({}); }

private:
    PDate FDate;
    const TSursa& FSursa;
    std::string FCod;
    std::string FDescriere;
};

class TListaSurse : public TObiectInterfata<IListaSurseDeFinantare> {
public:
    explicit TListaSurse(PDate date) : FDate(std::move(date)) {}
    std::int32_t Numar() override { return static_cast<std::int32_t>(FDate->Surse.size()); }
    IAccesLaSursaDeFinantare* Element(std::int32_t index) override {
        if (index < 0 || index >= Numar()) {
            return nullptr;
        }
        // The source object refers to the element inside the vector, which stays in place because
        // the shared data are const.
        return new TSursaF(FDate, FDate->Surse[static_cast<std::size_t>(index)]);
    }

private:
    PDate FDate;
};

class TConfiguratie : public TObiectInterfata<IConfiguratieAn> {
public:
    // Everything reached from one configuration comes from the same read, even when
    // PregatesteCitirea loads the files again meanwhile.
    explicit TConfiguratie(PDate date) : FDate(std::move(date)) {}
    IListaBazaCE* ListaBazaCE() override { return new TListaE(FDate, FDate->Economica); }
    IListaSurseDeFinantare* SurseDeFinantare() override { return new TListaSurse(FDate); }

private:
    PDate FDate;
};

class TFurnizor
    : public TObiectInterfata<IAccesLaConfigurareClasificatii_V3,
                              IAccesLaConfigurareClasificatii_V3,
                              IAccesLaConfigurareClasificatii_V2, IAccesLaConfigurareClasificatii> {
public:
    IConfiguratieAn* ConfiguratiePeAn(std::int32_t an) override {
        // One local copy serves both the year test and the configuration, so a reread in between
        // cannot mix two states. When it is empty, Date has already stored the reason.
        const PDate date = Date(false);
        if (!date) {
            return nullptr;
        }
        // With data of 2025, the years 2025 and 2017 pass, and 2018 gives null with a text for
        // EroareFurnizor.
        if (!AnAcceptat(*date, an)) {
            SeteazaEroare(Formateaza(
                "Clasificatiile anului %d nu exista; datele sunt ale anului %d", an, date->An));
            return nullptr;
        }
        return new TConfiguratie(date);
    }
    // Reads the data files again, so that a full read sees their current content.
    void PregatesteCitirea() override { Date(true); }
    // The tags of the mapping file ask for nothing this provider offers; they are kept.
    void AdaugaTag(const char* tag) override { FTaguri.emplace_back(tag == nullptr ? "" : tag); }

private:
    std::vector<std::string> FTaguri;
};

} // namespace

INecunoscut* CreeazaFurnizor() {
    // Each call gives a new object, converted to INecunoscut by way of the _V3 interface. No files
    // are read yet; that happens at the first request for data.
    return static_cast<IAccesLaConfigurareClasificatii_V3*>(new TFurnizor);
}

std::string DescriereFurnizor() {
    const PDate date = Date(false);
    if (!date) {
        // Date has released the lock by now, so EroareFurnizor can take it again. Its text is
        // already Windows-1250 and the words around it are plain ASCII, so the result is not
        // converted a second time.
        return "Clasificatii bugetare: datele nu pot fi citite (" + EroareFurnizor() + ")";
    }
    return Cp(DescriereDate(*date));
}

std::string EroareFurnizor() {
    TStareDate& s = Stare();
    const std::lock_guard<std::mutex> zavor(s.Zavor);
    // The copy is made while the lock is still held, so the caller's text cannot change under it.
    return s.Eroare;
}

} // namespace dds::furnizor
