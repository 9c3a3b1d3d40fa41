#pragma once
// The export of a unit's annex figures of a reporting month into the finance program's batch
// table "LOT" + batch number (.DBF with its .CDX index): a copy of the empty batch template
// shipped beside the program, whose records are updated, to which the missing non-zero records
// are appended, and which is stamped with the destination code. The two files are then offered
// for transfer.

#include "baza/Luna.h"
#include "engine/Currency.h"
#include "platform/Dialog.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace dds {

class TBancaDeDate;
class TConfiguratorLunar;
class TDocument;
class TListaFisiereDeTransferat;
class TTabelDbf;
class TTabelGUI;
class TUnitate;

enum class TTipAnexa;

// One export entry: an item of the unit's reported list with its annex definitions of the month
// (not owned; they live in the configurator's cache).
struct TCFSiUnitate {
    std::string CF; // 02/51.02.01
    TUnitate* UN = nullptr;
    const TTabelGUI* Luna = nullptr; // annex 2
    const TTabelGUI* A = nullptr;    // annex 2a
    const TTabelGUI* B = nullptr;    // annex 2b
    const TTabelGUI* C = nullptr;    // annex 2c
};

class TListaCFSiUnitate {
public:
    TCFSiUnitate& Add(std::unique_ptr<TCFSiUnitate> intrare);
    std::size_t Count() const { return Elemente.size(); }
    const TCFSiUnitate& operator[](std::size_t i) const { return *Elemente[i]; }

private:
    std::vector<std::unique_ptr<TCFSiUnitate>> Elemente;
};

// One prepared record of the batch table.
struct TLinieDeExportat {
    std::string CODFORM;
    std::string TIPIND = "26";
    std::string CODIND; // chapter (4 characters), form code, row number in 3 digits
    int NRVAL = 0;      // 3 for annex 2, 1 for annexes 2a, 2b, 2c
    std::array<Currency, 3> VAL{};

    // CODFORM, TIPIND and CODIND, each trimmed and upper-cased, joined by ".".
    std::string Key() const;
};

// The batch key of three field texts, as Key() forms it.
std::string CheieLot(const std::string& codform, const std::string& tipind,
                     const std::string& codind);

// Prepared records in order, with an index from key to the first record added under that key.
class TListaLiniiDeExportat {
public:
    // Appends the record; it is indexed under its key unless that key already has a record.
    TLinieDeExportat& Add(std::unique_ptr<TLinieDeExportat> linie);
    // The indexed record with this key, taken out of the list and the index; null when none.
    std::unique_ptr<TLinieDeExportat> ExtractWithKey(const std::string& key);

    std::size_t Count() const { return Elemente.size(); }
    const TLinieDeExportat& operator[](std::size_t i) const { return *Elemente[i]; }

private:
    std::vector<std::unique_ptr<TLinieDeExportat>> Elemente;
    std::map<std::string, TLinieDeExportat*> FIndex;
};

// The form code of an annex for a budget code ("02" annex 2 gives "21"); empty for a budget code
// other than 02, 10 and 15 and for the combined annexes.
std::string CodFormularLot(const std::string& codBuget, TTipAnexa anexa);

// The batch template of a month: "LOT0000" in the months that end a quarter, whose batch also
// holds the quarterly annexes, "LOT0001" otherwise.
std::string NumeSablonLot(Luna luna);

// The fields of the export window after the checks of its "Ok".
struct TCampuriExportLot {
    std::string Lot;        // four digits
    std::string Destinatie; // 2 to 10 digits
};

// The checks of the export window's "Ok", in order: without a unit the warning "Nici o unitate
// selectata?" is shown and nothing is returned; a batch number that is not exactly four digits or
// a destination code that is not 2 to 10 digits (both trimmed) fails with its message.
std::optional<TCampuriExportLot> VerificaCampuriExportLot(IDialog& dialog, const TUnitate* unitate,
                                                          const std::string& lot,
                                                          const std::string& destinatie);

// The export entries of the unit for the month: one per item of its CONFIG_CF list, in list
// order, with the annexes 2a, 2b, 2c and 2 built without showing them through the monthly
// configurator's entries.
TListaCFSiUnitate PregatesteExportLot(TConfiguratorLunar& lunar, TUnitate& unitate, Luna luna);

// TIPUNT, CODSECT and CODORD of a batch: the same in every live record, else an error.
struct TReferinteLot {
    std::string TIPUNT;
    std::string CODSECT;
    std::string CODORD;
};
TReferinteLot CitesteReferinteLot(const TTabelDbf& tabel);

// The prepared records of the entries for the month: per distinct item (sorted) the annex 2
// records of every catalogue line, then in quarterly months the 2a, 2b and 2c records. The
// figures are computed with each entry's unit as the current unit, which is restored afterwards.
TListaLiniiDeExportat PregatesteLiniiLot(TBancaDeDate& banca, const TListaCFSiUnitate& intrari,
                                         Luna luna);

struct TRezultatTransferLot {
    std::size_t Total = 0;    // prepared records
    std::size_t Gasite = 0;   // template records updated
    std::size_t Inserate = 0; // records appended
};

// The progress of the walk over the batch table's records: the records seen so far out of the
// records the table held when the walk began (first called with 0, to give the total).
using TProgresLot = std::function<void(std::uint32_t vazute, std::uint32_t total)>;

// Fills the opened batch table: updates the records whose key has a prepared record (their NRVAL
// must match: "Diferenta la numarul de coloane de date!") and appends the remaining prepared
// records that are not all zero. Nothing is written to disk.
TRezultatTransferLot Transfera(TBancaDeDate& banca, TTabelDbf& tabel,
                               const TListaCFSiUnitate& intrari, Luna luna,
                               const TReferinteLot& referinte, const TProgresLot& progres = {});

// The whole export of the unit for the month into "ExportFinante/<lot>/LOT<lot>.DBF" (and .CDX)
// in the program's folder. Returns the summary "Export in programul de finante:
// total=%d;gasite=%d;inserate=%d"; on success the two batch files are appended to `transfer`
// (when given) under their own names. Errors are thrown with their messages. `progres`, when
// given, follows the walk over the batch table's records. The unit is one of the document's.
std::string ExportaLot(TDocument& document, TUnitate& unitate, Luna luna, const std::string& lot,
                       const std::string& destinatie, TListaFisiereDeTransferat* transfer,
                       const TProgresLot& progres = {});

} // namespace dds
