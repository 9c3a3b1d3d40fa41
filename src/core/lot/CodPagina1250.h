#pragma once
// Windows-1250, the code page of the batch tables' character fields: conversion from and to the
// program's UTF-8 texts (through iconv) and the upper-case mapping the index's UPPER() applies.

#include <string>
#include <string_view>

namespace dds {

// Bytes of the code page to UTF-8. The five bytes the code page leaves undefined become U+FFFD.
std::string Cp1250LaUtf8(std::string_view octeti);

// UTF-8 to bytes of the code page. A character without a Windows-1250 form (or a byte that is not
// UTF-8) is refused: "Caracterul \"%s\" din textul \"%s\" nu exista in codificarea Windows-1250".
std::string Utf8LaCp1250(std::string_view text);

// Upper case of a Windows-1250 byte string: ASCII letters and the code page's accented letters
// (a-breve, s-comma, t-comma and the other Central European letters) map to their capitals.
std::string MajusculeCp1250(std::string_view octeti);

} // namespace dds
