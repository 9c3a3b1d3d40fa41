#pragma once
// The files that leave the computer through the file-transfer window: each local file with its
// name on the medium and its groups, and the arrangement of the list into copies to make.

#include <memory>
#include <string>
#include <vector>

namespace dds {

// One file to transfer.
struct TFisierDeTransferat {
    std::string NumeFisierLocal; // full path of the local file
    std::string NumeDestinatie;  // its name on the medium, relative; folders separated by "\"
    std::string GrupDischeta;    // disk group, may be empty
    std::string GrupExport;      // export group, may be empty
};

// One copy to make.
struct TBulkPair {
    std::string NumeFisierLocal;
    std::string NumeFisierDestinatie;
};

class TBulkPairList {
public:
    TBulkPair& Add(std::unique_ptr<TBulkPair> pereche);
    std::size_t Count() const { return Elemente.size(); }
    const TBulkPair& operator[](std::size_t i) const { return *Elemente[i]; }

private:
    std::vector<std::unique_ptr<TBulkPair>> Elemente;
};

// An owning list of files to transfer, in the order added.
class TListaFisiereDeTransferat {
public:
    // Appends a new entry with these four values and returns it.
    TFisierDeTransferat& QA(const std::string& numeFisierLocal, const std::string& numeDestinatie,
                            const std::string& grupDischeta, const std::string& grupExport);
    // The copies to make, owned by the caller: the export groups sorted, within each the disk
    // groups sorted, within each the entries in list order. The disk group + "\" goes in front
    // of the destination when the export group has more than one disk group, and the export
    // group + "\" in front of that when the list has more than one export group. Every entry
    // takes part: only the arrangement of large media exists, which is what this system asks for.
    std::unique_ptr<TBulkPairList> PrepBulkPair(bool DestinatieEsteSuportMare) const;

    std::size_t Count() const { return Elemente.size(); }
    const TFisierDeTransferat& operator[](std::size_t i) const { return *Elemente[i]; }
    void Clear() { Elemente.clear(); }

private:
    std::vector<std::unique_ptr<TFisierDeTransferat>> Elemente;
};

} // namespace dds
