#pragma once
// The file name of the classification provider and the functions it exports besides GetImp
// (InterfeteClasificatii.h): its version, its description and the failure of its last read. All
// three take no argument and return a zero-terminated Windows-1250 text that stays valid until the
// next call of the same function. The program and the shipped provider both use these names.

namespace dds {

#ifdef _WIN32
inline constexpr const char* kFisierBibliotecaClasificatii = "Clasificatii.dll";
#else
inline constexpr const char* kFisierBibliotecaClasificatii = "libClasificatii.so";
#endif

using FunctieTextBiblioteca = const char* (*)();

// The provider's version: four numbers, major, minor, release and build, joined by dots.
inline constexpr const char* kNumeVersiuneClasificatii = "VersiuneClasificatii";
// What the provider holds, in words: which year its classifications are of.
inline constexpr const char* kNumeDescriereClasificatii = "DescriereClasificatii";
// Why the provider had no configuration to give (its data could not be read); empty otherwise.
inline constexpr const char* kNumeEroareClasificatii = "EroareClasificatii";

} // namespace dds
