/*
 * Case folding and trimming act on ASCII bytes alone, so the bytes of multi-byte UTF-8 characters
 * pass through unchanged. CitesteCodepoint is the single decoder: Utf8LaUtf16 and LungimeUtf16
 * both step through a text with it, which keeps the reported length equal to that of the converted
 * text. CodepointLaUtf8 is the encoder behind Utf16LaUtf8. Nothing here keeps state between calls,
 * and malformed text is replaced rather than reported as an error.
 */
#include "baza/Text.h"

namespace dds {

std::string UpperAscii(std::string_view s) {
    std::string r(s);
    for (char& c : r) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return r;
}

std::string LowerAscii(std::string_view s) {
    std::string r(s);
    for (char& c : r) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return r;
}

namespace {
char JosAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}
} // namespace

int ComparaFaraCaz(std::string_view a, std::string_view b) {
    const std::size_t n = a.size() < b.size() ? a.size() : b.size();
    for (std::size_t i = 0; i < n; ++i) {
        // The unsigned cast makes bytes from 0x80 up sort after ASCII even where char is signed.
        const auto ca = static_cast<unsigned char>(JosAscii(a[i]));
        const auto cb = static_cast<unsigned char>(JosAscii(b[i]));
        if (ca != cb) {
            return ca < cb ? -1 : 1;
        }
    }
    // When the common part is equal the shorter text comes first, so "ab" sorts before "abc".
    if (a.size() == b.size()) {
        return 0;
    }
    return a.size() < b.size() ? -1 : 1;
}

bool EgaleFaraCaz(std::string_view a, std::string_view b) {
    return a.size() == b.size() && ComparaFaraCaz(a, b) == 0;
}

std::string Trim(std::string_view s) {
    std::size_t b = 0;
    std::size_t e = s.size();
    // Without the unsigned cast, bytes from 0x80 up would be negative where char is signed and
    // would be trimmed like blanks.
    while (b < e && static_cast<unsigned char>(s[b]) <= ' ') {
        ++b;
    }
    while (e > b && static_cast<unsigned char>(s[e - 1]) <= ' ') {
        --e;
    }
    return std::string(s.substr(b, e - b));
}

std::vector<std::string> SplitSegmente(std::string_view s, char sep) {
    std::vector<std::string> r;
    std::size_t start = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == sep) {
            r.emplace_back(s.substr(start, i - start));
            start = i + 1;
        }
    }
    if (start < s.size()) {
        r.emplace_back(s.substr(start));
    }
    return r;
}

std::vector<std::string> ImparteInLinii(std::string_view text) {
    std::vector<std::string> linii;
    std::size_t inceput = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') {
            continue;
        }
        linii.emplace_back(text.substr(inceput, i - inceput));
        // The LF of a CR LF pair is skipped here, or it would count as a second, empty line.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            ++i;
        }
        inceput = i + 1;
    }
    if (inceput < text.size()) {
        linii.emplace_back(text.substr(inceput));
    }
    return linii;
}

std::string InlocuiesteTot(std::string_view s, std::string_view ce, std::string_view cu) {
    // An empty pattern would match at every position without advancing i, and the loop below would
    // not end.
    if (ce.empty()) {
        return std::string(s);
    }
    std::string r;
    r.reserve(s.size());
    std::size_t i = 0;
    while (i < s.size()) {
        if (s.compare(i, ce.size(), ce) == 0) {
            // Inserted text is not searched again: "aaa" with "aa" replaced by "a" gives "aa".
            r.append(cu);
            i += ce.size();
        } else {
            r.push_back(s[i]);
            ++i;
        }
    }
    return r;
}

std::string InlocuiesteRepetat(std::string s, std::string_view ce, std::string_view cu) {
    // A pass can create new matches: with two blanks replaced by one, four blanks become two, then
    // one.
    while (!ce.empty() && s.find(ce) != std::string::npos) {
        s = InlocuiesteTot(s, ce, cu);
    }
    return s;
}

char32_t CitesteCodepoint(std::string_view s, std::size_t& i) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    if (b0 < 0x80) {
        ++i;
        return b0;
    }
    int n = 0;
    char32_t cp = 0;
    // The lead byte gives the number of continuation bytes and the top bits, and each continuation
    // byte adds six bits: E2 82 AC starts with 2, grows to 0x82, then to 0x20AC.
    if ((b0 & 0xE0) == 0xC0) {
        n = 1;
        cp = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
        n = 2;
        cp = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
        n = 3;
        cp = b0 & 0x07;
    } else {
        ++i;
        return 0xFFFD;
    }
    // The last continuation byte sits at i + n, so a sequence cut off by the end of the text is
    // refused before the loop could read past it. One byte is consumed, and decoding resumes at
    // the next.
    if (i + static_cast<std::size_t>(n) >= s.size()) {
        ++i;
        return 0xFFFD;
    }
    for (int k = 1; k <= n; ++k) {
        const auto b = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
        if ((b & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    // Some sequences have well-formed bits but are still invalid UTF-8: overlong forms such as C0
    // 80 for zero, surrogates, and values above 0x10FFFF.
    const bool preaLung =
        (n == 1 && cp < 0x80) || (n == 2 && cp < 0x800) || (n == 3 && cp < 0x10000);
    if (preaLung || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++i;
        return 0xFFFD;
    }
    i += static_cast<std::size_t>(n) + 1;
    return cp;
}

std::string CodepointLaUtf8(char32_t c) {
    std::string r;
    if (c < 0x80) {
        r.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        r.push_back(static_cast<char>(0xC0 | (c >> 6)));
        r.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        r.push_back(static_cast<char>(0xE0 | (c >> 12)));
        r.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        r.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        r.push_back(static_cast<char>(0xF0 | (c >> 18)));
        r.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        r.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        r.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
    return r;
}

std::u16string Utf8LaUtf16(std::string_view s) {
    std::u16string r;
    r.reserve(s.size());
    std::size_t i = 0;
    while (i < s.size()) {
        const char32_t c = CitesteCodepoint(s, i);
        if (c >= 0x10000) {
            // For U+1F600 v is 0xF600: its upper bits 0x3D give D83D and its low ten bits 0x200
            // give DE00.
            const char32_t v = c - 0x10000;
            r.push_back(static_cast<char16_t>(0xD800 + (v >> 10)));
            r.push_back(static_cast<char16_t>(0xDC00 + (v & 0x3FF)));
        } else {
            r.push_back(static_cast<char16_t>(c));
        }
    }
    return r;
}

std::string Utf16LaUtf8(std::u16string_view s) {
    std::string r;
    r.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        char32_t c = s[i];
        // A high surrogate followed by a low one is combined and uses up two units; a surrogate
        // without its partner becomes U+FFFD, since UTF-8 cannot carry it.
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < s.size() && s[i + 1] >= 0xDC00 &&
            s[i + 1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (s[i + 1] - 0xDC00);
            ++i;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            c = 0xFFFD;
        }
        r += CodepointLaUtf8(c);
    }
    return r;
}

std::size_t LungimeUtf16(std::string_view s) {
    std::size_t n = 0;
    std::size_t i = 0;
    while (i < s.size()) {
        n += CitesteCodepoint(s, i) >= 0x10000 ? 2 : 1;
    }
    return n;
}

std::string TextCale(const std::filesystem::path& cale) {
    const std::u8string text = cale.u8string();
    return std::string(text.begin(), text.end());
}

std::filesystem::path CaleDinText(std::string_view utf8) {
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

namespace detaliu {
std::string Formateaza(std::string_view format, const std::vector<std::string>& argumente) {
    std::string r;
    std::size_t urm = 0;
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] == '%' && i + 1 < format.size()) {
            const char f = format[i + 1];
            // Once the arguments run out, %s and %d stay in the text as written; surplus arguments
            // are ignored. Percent signs inside an argument are copied, not interpreted.
            if ((f == 's' || f == 'd') && urm < argumente.size()) {
                r += argumente[urm++];
                ++i;
                continue;
            }
            if (f == '%') {
                r.push_back('%');
                ++i;
                continue;
            }
        }
        r.push_back(format[i]);
    }
    return r;
}
} // namespace detaliu

} // namespace dds
