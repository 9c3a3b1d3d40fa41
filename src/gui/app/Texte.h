#pragma once
// Texts of the desktop program's shell, used exactly as written.

namespace dds {

inline constexpr const char* kTitluProgram = "Redezuveri du vizuzude - 2017";
inline constexpr const char* kDocumentNou = "Document nou";
// The archive filter of the open and save dialogs, in the form "description|pattern".
inline constexpr const char* kFiltruArhive = "Redezuveri du vizuzude 2017|*.ch17";
inline constexpr const char* kExtensieArhiva = "ch17";
inline constexpr const char* kTextImplicitPrincipal =
    "Va rugam utilizati meniul\n\rdin partea de sus a ecranului";
inline constexpr const char* kPrefixEcranUnitate = "Unitatea ";
inline constexpr const char* kIntrebareInchidere =
    "Documentul a fost modificat.\r\nDoriti sa salvati documentul inainte de a-l inchide?";
inline constexpr const char* kLunaZero = "Luna nu poate fi 0";
// Follows the message naming who writes an archive the program was asked to open.
inline constexpr const char* kArhivaNedeschisa =
    "\r\nArhiva nu a fost deschisa. Pentru a lucra pe o copie a ei, copiati fisierul arhivei "
    "sub alt nume si deschideti copia.";

} // namespace dds
