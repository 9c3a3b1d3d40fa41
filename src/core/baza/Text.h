#pragma once
// Small text helpers shared by the whole core. Texts are UTF-8 in std::string; codes and keywords
// are ASCII and compared without regard to ASCII case.

#include <cstdint>
#include <filesystem>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace dds {

std::string UpperAscii(std::string_view s);
std::string LowerAscii(std::string_view s);
bool EgaleFaraCaz(std::string_view a, std::string_view b);
// Compares without regard to ASCII case: <0, 0, >0.
int ComparaFaraCaz(std::string_view a, std::string_view b);
// Removes leading and trailing characters up to and including the blank (control characters too).
std::string Trim(std::string_view s);
// Splits at every separator; an empty piece between two separators counts, an empty piece after
// the last separator is dropped (so "a@b@" gives two pieces and "" gives none).
std::vector<std::string> SplitSegmente(std::string_view s, char sep);
// The lines of a text: a line ends at CR LF, LF or CR; a line end at the very end of the text adds
// no empty line (so "a\r\n" gives one line and "" gives none).
std::vector<std::string> ImparteInLinii(std::string_view text);
// Replaces every occurrence of `ce` with `cu`, once over the text.
std::string InlocuiesteTot(std::string_view s, std::string_view ce, std::string_view cu);
// Replaces repeatedly until `ce` no longer occurs (ce must be longer than cu or not contained in
// it).
std::string InlocuiesteRepetat(std::string s, std::string_view ce, std::string_view cu);

// UTF-8 <-> UTF-16 code units. Invalid UTF-8 bytes become U+FFFD.
std::u16string Utf8LaUtf16(std::string_view s);
std::string Utf16LaUtf8(std::u16string_view s);
// Number of UTF-16 code units of a UTF-8 text.
std::size_t LungimeUtf16(std::string_view s);
// Decodes one code point starting at s[i]; advances i. Invalid bytes give U+FFFD and one byte.
char32_t CitesteCodepoint(std::string_view s, std::size_t& i);
std::string CodepointLaUtf8(char32_t c);

// A path as the program's UTF-8 text, and back. The system's own form of a path (wide on Windows)
// is never narrowed through a code page on the way, so that any name survives.
std::string TextCale(const std::filesystem::path& cale);
std::filesystem::path CaleDinText(std::string_view utf8);

// printf-like message formatting restricted to %s and %d, each taking the next argument in order.
namespace detaliu {
template <typename T> std::string CaText(const T& v) {
    if constexpr (std::is_convertible_v<T, std::string_view>) {
        return std::string(std::string_view(v));
    } else {
        std::ostringstream os;
        os << v;
        return os.str();
    }
}
std::string Formateaza(std::string_view format, const std::vector<std::string>& argumente);
} // namespace detaliu

template <typename... Args> std::string Formateaza(std::string_view format, const Args&... args) {
    return detaliu::Formateaza(format, std::vector<std::string>{detaliu::CaText(args)...});
}

} // namespace dds
