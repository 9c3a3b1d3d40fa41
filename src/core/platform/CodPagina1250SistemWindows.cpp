#include "platform/CodPagina1250Sistem.h"

#include <windows.h>

namespace dds {

TabelCp1250 TabelCp1250Sistem() {
    constexpr UINT kCp1250 = 1250;
    if (!IsValidCodePage(kCp1250)) {
        throw EroareCodificareLipsa();
    }
    TabelCp1250 tabel{};
    for (int b = 0x80; b <= 0xFF; ++b) {
        const char intrare = static_cast<char>(b);
        wchar_t iesire[2]{};
        const int n = MultiByteToWideChar(kCp1250, MB_ERR_INVALID_CHARS, &intrare, 1, iesire, 2);
        // Windows gives the bytes the code page leaves undefined the C1 control of the same
        // number; the code page itself maps no byte to a C1 control.
        const bool definit = n == 1 && !(iesire[0] >= 0x80 && iesire[0] <= 0x9F);
        tabel[static_cast<std::size_t>(b - 0x80)] =
            definit ? static_cast<char32_t>(iesire[0]) : U'\uFFFD';
    }
    return tabel;
}

} // namespace dds
