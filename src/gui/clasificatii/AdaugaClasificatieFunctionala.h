#pragma once
// The dialog "Adauga clasificatie functionala": the funding sources of the catalogue and, for the
// chosen source, its leaf functional classifications, of which the user picks one. A filter box
// narrows the classification list.

#include "classifications/CatalogClasificatii.h"

#include <QDialog>

#include <optional>
#include <string>
#include <vector>

class QLineEdit;
class QListWidget;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace dds {

class TAdaugaClasificatieFunctionala : public QDialog {
public:
    struct TAlegere {
        std::string Sursa;        // the source symbol: 02
        std::string Clasificatie; // the classification symbol: 51.02.01.03
    };

    // `descriere` tells which classifications the provider holds (shown under the lists when
    // not empty). The catalogue must outlive the dialog.
    TAdaugaClasificatieFunctionala(const TClasificatiiBuget& catalog, const std::string& descriere,
                                   QWidget* parinte = nullptr);

    // "Ok": with a selected, selectable classification the dialog closes with that choice;
    // without one it does nothing.
    void Ok();

    // The choice "Ok" closed the dialog with.
    const std::optional<TAlegere>& Alegere() const { return FAlegere; }

    QListWidget* Surse() const { return FSurse; }
    QTreeWidget* Clasificatii() const { return FClasificatii; }
    QLineEdit* Filtru() const { return FFiltru; }
    QPushButton* ButonOk() const { return FOk; }
    QPushButton* ButonRenunt() const { return FRenunt; }

private:
    void ArataSursa(int rand);
    void Filtreaza();

    const TClasificatiiBuget& FCatalog;
    const TSursaDeFinantare* FSursa = nullptr;
    std::vector<TElem> FElemente;
    std::optional<TAlegere> FAlegere;
    QListWidget* FSurse;
    QTreeWidget* FClasificatii;
    QLineEdit* FFiltru;
    QPushButton* FOk;
    QPushButton* FRenunt;
};

} // namespace dds
