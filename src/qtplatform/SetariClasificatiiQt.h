#pragma once
// The settings the search for the classification library reads, on Qt: the system's and the
// user's QSettings stores, which can also list the subkeys of a key (the child groups). Header
// only, so that dds-cli uses it as the desktop program does.

#include "classifications/BibliotecaClasificatii.h"
#include "classifications/FurnizorClasificatii.h"
#include "qtplatform/QtSettingsStore.h"
#include "qtplatform/TextQt.h"

#include <QSettings>
#include <QString>

#include <memory>
#include <string>
#include <vector>

namespace dds {

class QtSettingsStoreCuSubChei : public QtSettingsStore, public IListaSubChei {
public:
    using QtSettingsStore::QtSettingsStore;

    std::vector<std::string> SubChei(const std::string& cheie) override {
        std::vector<std::string> r;
        for (const QString& grup : Setari(cheie)->childGroups()) {
            r.push_back(S(grup));
        }
        return r;
    }
};

// Makes `furnizor`'s search read the Qt stores of both scopes.
inline void InstaleazaSetariBibliotecaQt(TFurnizorClasificatii& furnizor) {
    furnizor.PuneSetari(std::make_shared<QtSettingsStoreCuSubChei>(DomeniuSetari::Sistem),
                        std::make_shared<QtSettingsStoreCuSubChei>(DomeniuSetari::Utilizator));
}

} // namespace dds
