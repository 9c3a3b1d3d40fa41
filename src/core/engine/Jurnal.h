#pragma once
// The recovery journal of an archive: every change made since the archive was last loaded or
// saved is appended to ARCHIVE.jurnal and sent to the disk before the change is reported done,
// so that a crash, a power cut or a killed process costs nothing typed. A successful save of the
// archive empties it.
//
// File format (numbers little-endian):
//   header  "DDSJRN01" | archive size (8 bytes) | MD5 of the archive (16) | check (4)
//   record  payload length n (4) | payload (n bytes) | check (8)
// A check is the first bytes of the MD5 of what precedes it in its header or record. A payload is
// a typed value stream: Integer kind, then
//   kind 1 (stored value)  String unit, String table, String line, String column, Currency value
//   kind 2 (unit header)   the unit's header as the archive writes it
//   kind 3 (paragraph out) String unit, String paragraph
//   kind 4 (unit out)      String unit
//   kind 5 (put back)      String unit, String paragraph (empty: the whole unit), String unit's
//                          name, Integer place in its list, then the unit's header and the values
//                          of the tables that went, each as Integer length and its bytes
// The archive's size and digest are those of its bytes when the journal was started (an archive
// not yet on disk counts as empty), so that a journal is never replayed onto another archive.

#include "engine/CopiereFisier.h"
#include "engine/Currency.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace dds {

class TBancaDeDate;
class TLinieDate;
class TUnitate;

struct TIdentitateArhiva {
    std::uint64_t Marime = 0;
    DigestMD5 Md5{};
    bool operator==(const TIdentitateArhiva&) const = default;
};

// The identity of an archive's bytes on disk now; a missing file is an empty one.
TIdentitateArhiva IdentitateArhiva(const std::string& arhiva);
// The journal of an archive: ARCHIVE.jurnal.
std::string NumeJurnal(const std::string& arhiva);

enum class TTipInregistrare : std::int32_t {
    Valoare = 1,
    Unitate = 2,
    StergereParagraf = 3,
    StergereUnitate = 4,
    Restaurare = 5,
};

struct TInregistrareJurnal {
    TTipInregistrare Tip = TTipInregistrare::Valoare;
    // A stored value: its address as the archive names it, and the value written.
    std::string Unitate, Tabel, Linie, Coloana;
    Currency Valoare{};
    // A unit header: its stream, as TUnitate::ReadHeader reads it.
    std::string Antet;
    // A paragraph or unit taken out (Unitate is its code), or put back: the paragraph (empty for a
    // whole unit); to put it back, also the unit's name, the place it had in its list, its header
    // (a whole unit only) and the values of its tables as the archive stores them.
    std::string Item, Denumire, Date;
    std::int32_t Pozitie = 0;

    bool operator==(const TInregistrareJurnal&) const = default;
};

// Encodes one record (payload with its length and check) as the file holds it.
std::string CodeazaInregistrare(const TInregistrareJurnal& inregistrare);
// Frames a payload with its length and check.
std::string IncadreazaSarcina(std::string_view sarcina);
// Encodes the header of a journal for an archive of this identity.
std::string CodeazaAntet(const TIdentitateArhiva& identitate);

struct TContinutJurnal {
    TIdentitateArhiva Identitate;
    std::vector<TInregistrareJurnal> Inregistrari;
    // Bytes of the header and of the records read; what follows them is not used.
    std::size_t Sfarsit = 0;
    // True when bytes follow the last good record: a record whose check fails, or one cut short.
    bool Intrerupt = false;
};

// Reads a journal's bytes. A header that is missing, cut short or damaged fails with
// "Jurnalul de recuperare nu este valid"; the records are read up to the first one that is cut
// short, fails its check or cannot be decoded, and reading ends there.
TContinutJurnal CitesteJurnal(std::string_view octeti);

// The open journal of the archive a data bank was loaded from. The file is made on the first
// record; a record that cannot be written switches the journal off until the next save, after
// one warning.
class TJurnal {
public:
    // Starts the journal of an archive of this identity. `pastreaza` bytes of the journal file
    // already there are kept (the good part of a replayed journal, whose identity is this one);
    // with 0 the file is emptied. A record that cannot be written is told through the dialog of
    // `servicii`.
    TJurnal(std::shared_ptr<const TServicii> servicii, std::string arhiva,
            TIdentitateArhiva identitate, std::size_t pastreaza = 0);
    ~TJurnal();
    TJurnal(const TJurnal&) = delete;
    TJurnal& operator=(const TJurnal&) = delete;

    const std::string& Arhiva() const { return FArhiva; }

    // Appends a record and sends it to the disk (at the end of the group, inside one).
    void Adauga(const TInregistrareJurnal& inregistrare);
    // The archive was saved under `fisier`: when it is this journal's archive, the journal is
    // emptied and starts again from the archive's new bytes.
    void DupaSalvare(const std::string& fisier);
    // The changes were dropped on purpose (the user chose not to save them): the journal is
    // emptied and starts again from the archive's bytes on disk.
    void Goleste();
    // The document was saved under another name: this journal is emptied and the journal of
    // that archive takes its place.
    void Muta(const std::string& arhivaNoua);

    // Many changes of one command (a paste, an import) go to the disk together.
    void IncepeGrup() { ++FGrup; }
    void TerminaGrup();

private:
    void Scrie(std::string_view octeti);
    void Sincronizeaza();
    void Inchide();
    void Opreste(const std::string& motiv);

    std::shared_ptr<const TServicii> FServicii;
    std::string FArhiva;
    TIdentitateArhiva FIdentitate;
    std::FILE* FFisier = nullptr;
    bool FAntetScris = false;
    bool FOprit = false;
    bool FNesincronizat = false;
    int FGrup = 0;
};

// The changes of a data bank: a stored value is being written, or a unit's header (names,
// configuration, paragraphs, split rules, month flags) has changed. The bank is marked modified
// and, when the bank has a journal of its archive, the change is journaled before it is
// reported done.
void ValoareScrisa(TBancaDeDate& banca, const TLinieDate& linie, int coloana, Currency valoare);
void UnitateModificata(TBancaDeDate& banca, const TUnitate& unitate);
// A paragraph or unit was taken out of the bank, or put back (a record of kind 3, 4 or 5).
void StergereJurnalizata(TBancaDeDate& banca, const TInregistrareJurnal& inregistrare);
// The bank was saved under `fisier`: its journal is emptied when that is its archive.
void DupaSalvare(const TBancaDeDate& banca, const std::string& fisier);

// Keeps the journal of a data bank in one group for the lifetime of the object.
class TGrupJurnal {
public:
    explicit TGrupJurnal(const TBancaDeDate& banca);
    // No bank: no journal, nothing grouped.
    explicit TGrupJurnal(const TBancaDeDate* banca);
    ~TGrupJurnal();
    TGrupJurnal(const TGrupJurnal&) = delete;
    TGrupJurnal& operator=(const TGrupJurnal&) = delete;

private:
    TJurnal* FJurnal;
};

} // namespace dds
