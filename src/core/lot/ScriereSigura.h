#pragma once
// Writing a group of files that belong together (a table and its index) so that a failure leaves
// the old files as they were: each new content goes to a temporary file beside its target, every
// write, flush and close is checked, and only when all are complete do they replace the targets.
// Should a replacement fail midway, the targets already replaced get their old content back.

#include "platform/Servicii.h"

#include <filesystem>
#include <string>
#include <vector>

namespace dds {

struct TFisierDeScris {
    std::filesystem::path Cale;
    std::string Continut;
};

// Fails with "Nu pot scrie fisierul %s" or "Nu pot inlocui fisierul %s".
// The file operations ask the fault injector of `servicii`, when given.
void ScrieFisiereSigur(const std::vector<TFisierDeScris>& fisiere,
                       const TServicii* servicii = nullptr);

} // namespace dds
