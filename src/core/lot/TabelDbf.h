#pragma once
// A dBase / FoxPro table (.DBF) with its structural compound index (.CDX), held in memory: read
// fields, update fields, append records, and save both files safely with every index tag rebuilt.
//
// Header: type (0), last update YY MM DD (1..3, year % 100), record count (4), header length (8),
// record length (10, deletion byte included), flags (28: 0x01 structural index), code page mark
// (29); 32-byte field descriptors from 32 ended by 0x0D; Visual FoxPro then has a 263-byte
// backlink. Records follow the header, each starting with 0x20 (live) or 0x2A (deleted); one 0x1A
// ends the file. The layout is read from the file: nothing about it is assumed, and every byte of
// the header other than the record count and the date is written back as it was read.
//
// Record numbers run from 1 to NumarInregistrari(), as in dBase.

#include "lot/CampDbf.h"
#include "lot/IndexCdx.h"
#include "lot/ValoareDbf.h"

#include "platform/Servicii.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dds {

// A field of a new table. The lengths of I (4), Y, B, D (8) and L (1) are those of their type.
struct TDefinitieCamp {
    std::string Nume;
    char Tip = 'C';
    std::uint32_t Lungime = 0;
    std::uint8_t Zecimale = 0;
};

class TTabelDbf {
public:
    // Reads the table and, when its header says it has one, its structural index: the file with
    // the same name and the extension .CDX in any letter case. Fails with a Romanian message when
    // a file is missing, unreadable or not a table this library understands.
    static TTabelDbf Deschide(const std::filesystem::path& caleDbf);
    // The same from the bytes of the table: `citesteIndex`, called only when the header says the
    // table has a structural index, sets the index's path and returns its bytes.
    using CititorIndex = std::function<std::string(std::filesystem::path& caleIndex)>;
    static TTabelDbf DinOcteti(const std::filesystem::path& caleDbf, const std::string& fisier,
                               const CititorIndex& citesteIndex);
    // A new, empty Visual FoxPro table (code page Windows-1250) with a structural index holding
    // these tags (none: no index). Nothing is written before Salveaza.
    static TTabelDbf Creeaza(const std::filesystem::path& caleDbf,
                             const std::vector<TDefinitieCamp>& campuri,
                             const std::vector<TDefinitieEticheta>& etichete);

    const std::filesystem::path& Cale() const { return FCale; }
    // The path of the structural index; empty when the table has none.
    const std::filesystem::path& CaleIndex() const { return FCaleIndex; }
    // The table's name: the file name without extension ("LOT1234").
    std::string Nume() const;

    std::uint8_t TipFisier() const;
    std::uint8_t Indicatori() const;
    std::uint8_t CodPagina() const;
    std::size_t LungimeAntet() const { return FAntet.size(); }
    std::size_t LungimeInregistrare() const { return FLungimeInregistrare; }

    // The user fields (the hidden _NullFlags field is not listed).
    const std::vector<TCampDbf>& Campuri() const { return FCampuri; }
    // The field with this name, without regard to case; nullptr when there is none.
    const TCampDbf* GasesteCamp(std::string_view nume) const;

    std::uint32_t NumarInregistrari() const { return FNumar; }
    bool EsteStearsa(std::uint32_t nr) const;
    void MarcheazaStearsa(std::uint32_t nr, bool stearsa);

    // Reads a field; fails when the record or the field does not exist.
    TValoareDbf Citeste(std::uint32_t nr, std::string_view camp) const;
    // Writes a field (see ScrieValoareCamp for the conversions). A nullable field set to Nul
    // becomes null.
    void Scrie(std::uint32_t nr, std::string_view camp, const TValoareDbf& v);
    // Appends a live record with every field empty and returns its number.
    std::uint32_t Adauga();

    // The bytes of a record, deletion byte first.
    std::string_view Inregistrare(std::uint32_t nr) const;

    // The structural index as read (or as created); nullptr for a table without one.
    const TIndexCdx* Index() const { return FIndex ? &*FIndex : nullptr; }
    // Checks every tag of the index file as read against the table's records.
    std::vector<TVerificareEticheta> VerificaIndex() const;

    bool Modificat() const { return FModificat; }
    // From now on the table is the file `caleDbf`, with its index beside it (.CDX): Salveaza writes
    // them there. Nothing is written now, and the files the table was read from stay as they are.
    void MutaLa(const std::filesystem::path& caleDbf);
    // Writes the table and its rebuilt index. Both go first to temporary files beside them, which
    // replace the old files only when both are complete; on a failure the old files stay as they
    // were and the Romanian message is thrown. The last-update date (the clock's local date) is
    // set when the table was changed.
    void Salveaza(const TServicii& servicii);

private:
    const TCampDbf& Camp(std::string_view nume) const;
    std::size_t Pozitie(std::uint32_t nr) const;
    void MarcheazaModificat();

    std::filesystem::path FCale;
    std::filesystem::path FCaleIndex;
    std::string FAntet;
    std::vector<TCampDbf> FCampuri;
    std::optional<TCampDbf> FCampNul;
    std::size_t FLungimeInregistrare = 0;
    std::uint32_t FNumar = 0;
    std::string FDate;
    std::optional<TIndexCdx> FIndex;
    bool FModificat = false;
};

} // namespace dds
