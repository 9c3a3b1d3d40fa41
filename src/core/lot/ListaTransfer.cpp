/*
 * Collects the files to transfer and turns them into a list of copies whose destinations carry
 * group folders only where there is more than one group to tell apart. QA fills the list;
 * PrepBulkPair reads it without changing it and copies the names into new pairs.
 */
#include "lot/ListaTransfer.h"

#include <set>

namespace dds {

// Takes ownership; the pointer must not be null, since it is dereferenced here. The reference
// survives later additions, because only the pointers move when the vector grows.
TBulkPair& TBulkPairList::Add(std::unique_ptr<TBulkPair> pereche) {
    Elemente.push_back(std::move(pereche));
    return *Elemente.back();
}

TFisierDeTransferat& TListaFisiereDeTransferat::QA(const std::string& numeFisierLocal,
                                                   const std::string& numeDestinatie,
                                                   const std::string& grupDischeta,
                                                   const std::string& grupExport) {
    auto f = std::make_unique<TFisierDeTransferat>();
    f->NumeFisierLocal = numeFisierLocal;
    f->NumeDestinatie = numeDestinatie;
    f->GrupDischeta = grupDischeta;
    f->GrupExport = grupExport;
    Elemente.push_back(std::move(f));
    return *Elemente.back();
}

std::unique_ptr<TBulkPairList>
TListaFisiereDeTransferat::PrepBulkPair(bool /*DestinatieEsteSuportMare*/) const {
    // Only the arrangement for large media exists: every entry takes part.
    auto r = std::make_unique<TBulkPairList>();
    // The set gives the distinct names in sorted order; an empty group counts as one of them.
    std::set<std::string> grupuriExport;
    for (const auto& f : Elemente) {
        grupuriExport.insert(f->GrupExport);
    }
    for (const std::string& ge : grupuriExport) {
        std::set<std::string> grupuriDischeta;
        for (const auto& f : Elemente) {
            if (f->GrupExport == ge) {
                grupuriDischeta.insert(f->GrupDischeta);
            }
        }
        for (const std::string& gd : grupuriDischeta) {
            for (const auto& f : Elemente) {
                if (f->GrupExport != ge || f->GrupDischeta != gd) {
                    continue;
                }
                std::string destinatie = f->NumeDestinatie;
                // With export groups A and B, and disk groups 1 and 2 within A, "x.txt" becomes
                // "A\1\x.txt". The disk prefix must go on first to end up inside the export
                // folder.
                if (grupuriDischeta.size() > 1) {
                    destinatie = gd + "\\" + destinatie;
                }
                if (grupuriExport.size() > 1) {
                    destinatie = ge + "\\" + destinatie;
                }
                auto p = std::make_unique<TBulkPair>();
                p->NumeFisierLocal = f->NumeFisierLocal;
                p->NumeFisierDestinatie = std::move(destinatie);
                r->Add(std::move(p));
            }
        }
    }
    return r;
}

} // namespace dds
