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
    const std::optional<TAlegere>& Alegere() const { return alegere_; }

    QListWidget* Surse() const { return surse_; }
    QTreeWidget* Clasificatii() const { return clasificatii_; }
    QLineEdit* Filtru() const { return filtru_; }
    QPushButton* ButonOk() const { return ok_; }
    QPushButton* ButonRenunt() const { return renunt_; }

private:
    void ArataSursa(int rand);
    void Filtreaza();

    const TClasificatiiBuget& catalog_;
    const TSursaDeFinantare* sursa_ = nullptr;
    std::vector<TElem> elemente_;
    std::optional<TAlegere> alegere_;
    QListWidget* surse_;
    QTreeWidget* clasificatii_;
    QLineEdit* filtru_;
    QPushButton* ok_;
    QPushButton* renunt_;
};

} // namespace dds
