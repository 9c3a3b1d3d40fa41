#pragma once
// The single-byte code page of the program's files and of the classification library's texts,
// Windows-1250, converted through iconv.

#include <string>
#include <string_view>

namespace dds {

// Bytes in Windows-1250 to UTF-16; the five bytes the code page leaves undefined become U+FFFD.
std::u16string Utf16DinWindows1250(std::string_view octeti);

// A UTF-8 text to Windows-1250 bytes. The Romanian letters s and t with comma below, which the
// code page lacks, are written as the same letters with cedilla; any other character the code
// page lacks becomes "?".
std::string Windows1250DinUtf8(std::string_view utf8);

} // namespace dds
