#pragma once
// The structural compound index (.cdx) of a table: its tag directory, the tag headers, rebuilding
// every tag from the table's records and checking a file's tags against the table.
//
// Every tag, and the tag directory, has a 1024-byte header: root offset (0), free list (4), key
// length (12), options (14: 0x01 unique, 0x08 FOR clause, 0x20 compact, 0x40 compound, 0x80
// structural), signature (15), collation name (494..501), descending flag (502), FOR expression
// position and length (504, 506), key expression position and length (508, 510) and the
// expression pool from 512. The directory's keys are the upper-case tag names; its record numbers
// are the offsets of the tag headers. A rebuilt file holds the directory header, the directory's
// pages, then for each tag in creation order its header and its pages (leaves, then each interior
// level, the root last). Headers keep their bytes except the root and free-list fields.

#include "lot/ExpresieCheie.h"
#include "lot/PaginiCdx.h"

#include <cstdint>
#include <string>
#include <vector>

namespace dds {

class TTabelDbf;

// A tag of a new index.
struct TDefinitieEticheta {
    std::string Nume;
    std::string Expresie;
    bool Unica = false;
};

struct TEtichetaCdx {
    std::string Nume;
    std::uint32_t DeplasamentAntet = 0;
    std::uint32_t Radacina = 0;
    std::uint16_t LungimeCheie = 0;
    std::uint8_t Optiuni = 0;
    std::uint8_t Semnatura = 0;
    std::string Expresie;
    std::string ExpresieFor;
    TExpresieCheie Cheie;
    std::string Antet; // the 1024 header bytes
    bool Unica() const { return (Optiuni & 0x01) != 0; }
};

// The result of checking one tag.
struct TVerificareEticheta {
    std::string Nume;
    std::size_t NumarChei = 0;
    std::size_t Niveluri = 0;
    std::string Eroare; // empty when the tag is sound
    bool Ok() const { return Eroare.empty(); }
};

class TIndexCdx {
public:
    // Reads the bytes of an index file: the directory and every tag header, each tag's key
    // expression compiled against the table's fields. Refuses, with a Romanian message, a file
    // that is not a compact compound index and every tag this library could not rebuild exactly
    // (another collation than MACHINE, a descending tag, a FOR clause, an unsupported expression,
    // a key length that does not match the expression).
    static TIndexCdx Citeste(std::string octeti, const std::vector<TCampDbf>& campuri,
                             const std::string& numeFisier);
    // A new index with these tags, created in this order.
    static TIndexCdx Nou(const std::vector<TDefinitieEticheta>& etichete,
                         const std::vector<TCampDbf>& campuri);

    // The tags in creation order.
    const std::vector<TEtichetaCdx>& Etichete() const { return FEtichete; }
    const TEtichetaCdx* GasesteEticheta(std::string_view nume) const;
    // The bytes of the file as read; empty for a new index.
    const std::string& Octeti() const { return FOcteti; }

    // The keys a tag holds for the table: one per record (deleted ones too) sorted by bytes and
    // record number; a unique tag keeps the first record of each key.
    static std::vector<cdx::TCheie> CheiAsteptate(const TEtichetaCdx& eticheta,
                                                  const TTabelDbf& tabel);
    // The whole index file rebuilt for the table's records.
    std::string Construieste(const TTabelDbf& tabel) const;
    // The keys of a tag of the file as read, in tree order, with the structural check of its tree.
    cdx::TCitireArbore CitesteEticheta(const TEtichetaCdx& eticheta) const;
    // Checks every tag of the file as read against the table: the tree's structure, keys in order,
    // one key per record, each key equal to its expression evaluated on its record.
    std::vector<TVerificareEticheta> Verifica(const TTabelDbf& tabel) const;

private:
    std::string FOcteti;
    std::string FAntetDirector;
    std::vector<TEtichetaCdx> FEtichete;
};

} // namespace dds
