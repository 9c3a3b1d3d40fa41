#pragma once
// "Salvează într-un folder" of the transfer window: the files of a transfer list copied into a
// folder the user chose, under their destination names.

#include "platform/Servicii.h"

#include <filesystem>
#include <string>

namespace dds {

class TListaFisiereDeTransferat;

// Copies every pair of the list's arrangement for large media into the folder: the folder chain
// of each target is created and an existing file of that name replaced. A destination name that
// would leave the folder (an absolute name, "..") is refused before anything is copied. The files
// are replaced all together or not at all: on a failure (a source that cannot be read, a full
// disk, a folder that refuses files, a target that cannot be replaced) the Romanian message is
// thrown and every file of the folder is as it was.
// The file operations ask the fault injector of `servicii`, when given.
void SalveazaInDosar(const TListaFisiereDeTransferat& lista, const std::filesystem::path& dosar,
                     const TServicii* servicii = nullptr);

// The message after a save into the folder: how many files went there, and where.
std::string TextSalvareInDosar(const TListaFisiereDeTransferat& lista,
                               const std::filesystem::path& dosar);

} // namespace dds
