#pragma once
// Windows-1250, the single-byte code page of the batch tables' character fields, of the string
// forms other programs write into a value stream and of the classification library's texts:
// conversion from and to the program's UTF-8 texts (over the system's table of the code page) and
// the upper-case mapping the index's UPPER() applies.

#include "platform/CodPagina1250Sistem.h"

#include <string>
#include <string_view>

namespace dds {

// Bytes of the code page to UTF-8. The five bytes the code page leaves undefined become U+FFFD.
std::string Cp1250LaUtf8(std::string_view octeti);

// UTF-8 to bytes of the code page. A character without a Windows-1250 form (or a byte that is not
// UTF-8) is refused: "Caracterul \"%s\" din textul \"%s\" nu exista in codificarea Windows-1250".
std::string Utf8LaCp1250(std::string_view text);

// UTF-8 to bytes of the code page, never refusing: the Romanian letters s and t with comma below,
// which the code page lacks, are written as the same letters with cedilla; any other character
// the code page lacks (and any byte that is not UTF-8) becomes "?".
std::string Utf8LaCp1250Aproximativ(std::string_view text);

// Upper case of a Windows-1250 byte string: ASCII letters and the code page's accented letters
// (a-breve, s-comma, t-comma and the other Central European letters) map to their capitals.
std::string MajusculeCp1250(std::string_view octeti);

} // namespace dds
