#pragma once
// The captions of the print windows are written in a marked form in which "@" and one letter
// stand for one Romanian letter; this turns them into the letters (UTF-8).

#include <string>
#include <string_view>

namespace dds::tiparire {

// "@a" ă, "@A" Ă, "@h" â, "@H" Â, "@i" î, "@I" Î, "@s" ş, "@S" Ş, "@t" ţ, "@T" Ţ, "@@" "@";
// "@" followed by any other character drops both (a final "@" is dropped).
std::string TextCuDiacritice(std::string_view marcat);

} // namespace dds::tiparire
