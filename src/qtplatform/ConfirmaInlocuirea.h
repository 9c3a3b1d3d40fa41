#pragma once
// Before a command writes the file the user named (a PDF, a workbook), with its extension
// already added: a file of that name that exists is replaced only when the user says so. The
// file dialogs ask nothing themselves, since the name they see may still lack its extension.
// Header-only, for the programs that link Qt's widgets.

#include "baza/Text.h"
#include "platform/Dialog.h"

#include <filesystem>

namespace dds {

// True when the file may be written: it does not exist, or the user answered "Da".
inline bool ConfirmaInlocuirea(IDialog& dialog, const std::filesystem::path& fisier) {
    std::error_code ec;
    if (!std::filesystem::exists(fisier, ec)) {
        return true;
    }
    return dialog.Intreaba("Fisierul " + TextCale(fisier) +
                               " exista deja.\nDoriti sa il inlocuiti?",
                           TButoane::DaNu, TTipMesaj::Intrebare) == TRaspuns::Da;
}

} // namespace dds
