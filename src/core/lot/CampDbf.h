#pragma once
// One field of a dBase record: its descriptor and the conversion of its bytes to and from a value.
//
//   C  code-page text, left-aligned, blank padded       -> Text (UTF-8, trailing blanks removed)
//   N  ASCII number, right-aligned, blank padded         -> Suma (at most 4 decimals), else Real
//   F  as N                                              -> as N
//   I  int32 little-endian                               -> Intreg
//   Y  int64 little-endian of value x 10,000             -> Suma
//   B  IEEE double little-endian                         -> Real
//   L  T/F (Y/N); "?" or blank: unknown                  -> Logic, or Nul when unknown
//   D  YYYYMMDD; blank: empty date                       -> Data, or Nul when empty

#include "lot/ValoareDbf.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace dds {

struct TCampDbf {
    std::string Nume;
    char Tip = 'C';
    // Offset in the record; the deletion byte is at 0, so the first field starts at 1.
    std::uint32_t Deplasament = 0;
    std::uint32_t Lungime = 0;
    std::uint8_t Zecimale = 0;
    // 0x01 system field (the hidden _NullFlags), 0x02 nullable, 0x04 binary.
    std::uint8_t Indicatori = 0;
    // Bit of the _NullFlags field that marks the field as null, or -1 for a field that cannot be
    // null.
    int BitNul = -1;
};

// True for the field types whose values this library reads and writes.
bool TipCampSuportat(char tip);

// False for a numeric field (N or F) whose width or decimal count no such field can have: it holds
// 1 to 20 characters, and with decimals at least two more than its decimals (a digit and the
// point). The binary kinds (I, Y, B) refuse a wrong width when a value is read or written; other
// types are not judged here.
bool DimensiuneNumericaPosibila(char tip, std::uint32_t lungime, std::uint8_t zecimale);

// The value of the field in `inregistrare` (a whole record). A blank N or F field reads as the
// amount 0, as FoxPro shows it. Unsupported types and unreadable contents fail with a Romanian
// message naming the field.
TValoareDbf CitesteValoareCamp(const TCampDbf& camp, std::string_view inregistrare);

// Writes the value into the field's bytes of `inregistrare`. Texts are converted to Windows-1250
// and must fit the width; amounts are written with the field's decimals (rounded half away from
// zero) and must fit the width; nothing is ever cut. A Nul value blanks the field.
void ScrieValoareCamp(const TCampDbf& camp, std::string& inregistrare, const TValoareDbf& v);

// The bytes of an empty field: blanks for the text-like types, zeros for the binary ones.
std::string CampGol(const TCampDbf& camp);

// The ASCII form of an amount with `zecimale` decimals, rounded half away from zero ("1234.50",
// "-0.50", "3"). Shared by N fields and by STR() in index keys.
std::string TextNumeric(Currency v, int zecimale);

} // namespace dds
