#pragma once
// The B-tree pages of a compact compound index (.cdx): 512-byte pages addressed by byte offsets.
//
// Interior node: attribute (2 bytes: 0, or 1 for the root), key count (2), left and right sibling
// offsets (4 + 4, -1 at the ends), then entries of key bytes, record number and child offset (both
// big-endian). Each entry carries the largest key of its child with that key's record number.
//
// Leaf node: attribute (2, or 3 for a root leaf), key count, siblings, free space (2), record
// number mask (4), duplicate-count mask (1), trailing-count mask (1), bit counts of the record
// number, duplicate count and trailing count (1 each), bytes per entry (1); then from byte 24 one
// little-endian entry per key holding record number, duplicate count and trailing count from the
// low bits up; the key bytes key[dup .. length - trail) are packed from the end of the page down.
// Duplicate = bytes shared with the previous key of the page; trailing = padding bytes at the end.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace dds::cdx {

inline constexpr std::size_t kPagina = 512;
inline constexpr std::uint32_t kFaraFrate = 0xFFFFFFFFu;

std::uint32_t CitesteLE32(std::string_view b, std::size_t poz);
std::uint16_t CitesteLE16(std::string_view b, std::size_t poz);
void ScrieLE32(std::string& b, std::size_t poz, std::uint32_t v);
void ScrieLE16(std::string& b, std::size_t poz, std::uint16_t v);

struct TCheie {
    std::string Octeti; // the whole key, padding included
    std::uint32_t Inregistrare = 0;
    bool operator==(const TCheie&) const = default;
};

// Order of keys: bytes compared unsigned, then record number.
bool InainteDe(const TCheie& a, const TCheie& b);

struct TArbore {
    std::string Pagini;         // the pages, laid out from `deplasament`
    std::uint32_t Radacina = 0; // offset of the root page
    std::size_t NumarPagini = 0;
};

// Builds the tree of keys sorted by InainteDe: the leaves filled in order as far as each one
// holds, then each interior level above them, the root last. `umplutura` is the padding byte that
// trailing counts compress (a blank for character keys, NUL for numeric ones). An empty key list
// gives one empty root leaf.
TArbore ConstruiesteArbore(const std::vector<TCheie>& chei, std::size_t lungimeCheie,
                           char umplutura, std::uint32_t deplasament);

struct TCitireArbore {
    std::vector<TCheie> Chei;
    std::size_t Niveluri = 0;
    std::size_t NumarPagini = 0;
    // Empty when the tree's structure is sound; otherwise the first fault found.
    std::string Eroare;
};

// Walks the tree from its root, level by level, and checks its structure: pages inside the file
// and used once, root and leaf attributes, sibling links of every level (-1 at the ends), the leaf
// encoding and its free space, interior entries equal to the last key of their child. Keys come
// out in tree order; their order and content are the caller's to check.
TCitireArbore CitesteArbore(std::string_view fisier, std::uint32_t radacina,
                            std::size_t lungimeCheie, char umplutura);

} // namespace dds::cdx
