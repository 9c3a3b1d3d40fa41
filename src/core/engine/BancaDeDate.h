#pragma once
// The data bank: every unit with its tables, the current unit, the modified flag, and the
// compilation of formula texts into cells.

#include "engine/Anulari.h"
#include "engine/Configurator.h"
#include "engine/Unitate.h"
#include "platform/Servicii.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace dds {

class TCelulaDateBazaImpDyn;
class TDocument;
class TJurnal;

class TBancaDeDate {
public:
    // A bank speaks to the user, shows progress, reads the clock and touches files through the
    // services of its document; a bank of its own (a tool, a test) has the quiet defaults.
    explicit TBancaDeDate(std::shared_ptr<TServicii> servicii = std::make_shared<TServicii>());
    ~TBancaDeDate();
    TBancaDeDate(const TBancaDeDate&) = delete;
    TBancaDeDate& operator=(const TBancaDeDate&) = delete;

    // Generates the missing tables of every unit by every configurator of the bank.
    void PrepTab();

    // The archive file (FisierArhiva.cpp): loading into an empty bank, the safe save, and the
    // rolling backups. The document opens, saves and copies its archive through them.
    void LoadFromFile(const std::string& fileName);
    // The same from the bytes of an archive file; fileName names it in messages.
    void LoadFromBytes(std::string_view continut, const std::string& fileName);
    void SaveToFile(const std::string& fileName);
    void SaveCopy(const std::string& fileName);

    // Resolves a reference text (line/column@table@unit, as written between braces) into the
    // slot references it selects, in order. With `ramase`, at most that many: one more fails,
    // before it is made, and the count goes down by those made.
    std::vector<std::shared_ptr<TCelulaDateBazaImpDyn>>
    Rezolva(const std::string& referinta, bool noError, std::size_t* ramase = nullptr);

    // The most cells the references of one formula may reach together: a formula reaching more
    // fails before they are made, its memory bounded whatever the archive holds.
    std::size_t LimitaCeluleFormula = 1000000;

    bool Modificat() const { return FModificat; }
    void SetModificat(bool value) { FModificat = value; }
    // Every write of a stored cell of this bank passes here: the document is modified, and the
    // write joins the undo step open at the time.
    void ValoareScrisa(ICelulaDate& celula, Currency vechi, Currency nou);

    bool FModificat = false;
    TListaUnitati ListaUnitati;
    TUnitate* UnitateImplicita = nullptr;
    // The archive this bank is the document of; empty for a new document, a tool's bank, or one
    // loaded aside. Only the document gives it, with the journal of that archive.
    const std::string& NumeFisier() const { return FNumeFisier; }
    bool ReEntryLock = false;
    // While the values read from the archive are placed into a unit's tables made on first use:
    // they are the document's own, no change to journal or undo.
    bool PunValoriIncarcate = false;
    // The program's default split rules.
    TListaElemConfig KvoTrimDefault;
    // The undo history of the document; a new bank (new document, another archive) starts empty.
    TIstoricAnulari Anulari;
    // What makes the units' tables and menus, in order: the document's configurators.
    TListaConfiguratoare Configuratoare;
    // The recovery journal of the archive this bank is the document of; none in the command-line
    // program, which saves at once, and none in a new document until its archive is known.
    TJurnal* Jurnal() const { return FJurnal.get(); }
    // The services of the document; never null.
    const std::shared_ptr<TServicii> Servicii;

private:
    // The document is the one owner of its archive: it alone names the bank's file and gives it
    // that archive's journal, so that the two always go together.
    friend class TDocument;
    std::string FNumeFisier;
    std::unique_ptr<TJurnal> FJurnal;
};

// Keeps the bank's current unit for the lifetime of the object: the unit it had comes back on every
// exit. The second constructor makes another unit current meanwhile.
class TUnitateCurentaPastrata {
public:
    explicit TUnitateCurentaPastrata(TBancaDeDate& banca)
        : Banca(banca), Veche(banca.UnitateImplicita) {}
    TUnitateCurentaPastrata(TBancaDeDate& banca, TUnitate& unitate)
        : TUnitateCurentaPastrata(banca) {
        Banca.UnitateImplicita = &unitate;
    }
    ~TUnitateCurentaPastrata() { Banca.UnitateImplicita = Veche; }
    TUnitateCurentaPastrata(const TUnitateCurentaPastrata&) = delete;
    TUnitateCurentaPastrata& operator=(const TUnitateCurentaPastrata&) = delete;

private:
    TBancaDeDate& Banca;
    TUnitate* Veche;
};

// Pattern matching of codes: "*" matches the rest, "?" one character; "/" separates parts that
// must match one by one. Case is ignored.
bool PotrivesteCod(const std::string& cod, const std::string& tipar);
bool EsteTipar(const std::string& text);

} // namespace dds
