#pragma once
// The system's own table of Windows-1250: iconv on Linux (CodPagina1250SistemPosix.cpp),
// MultiByteToWideChar on Windows (CodPagina1250SistemWindows.cpp). The conversions of
// engine/CodPagina1250.h are built on it.

#include "baza/Eroare.h"

#include <array>

namespace dds {

// Raised when the system offers no Windows-1250 converter: "Codificarea Windows-1250 nu este
// disponibila". A caller that reports the failure in its own words catches this type.
class EroareCodificareLipsa : public Eroare {
public:
    EroareCodificareLipsa() : Eroare("Codificarea Windows-1250 nu este disponibila") {}
};

// The code point of every byte 0x80..0xFF (index byte - 0x80); U+FFFD for the five bytes the code
// page leaves undefined.
using TabelCp1250 = std::array<char32_t, 128>;
TabelCp1250 TabelCp1250Sistem();

} // namespace dds
