#pragma once
// The menu commands of the transfer windows: the unit menu's "Export in LOT.DBF" and its copies
// of the archive to a floppy disk or a USB stick, and the static menu's "Copiaza pe discheta".

#include <functional>

class QWidget;

namespace dds {

class TDocument;
class TExportInLotDBF;
class TServicii;

// The export window for the data bank's current unit and the current reporting month, not yet
// shown; the caller owns it.
TExportInLotDBF* CreeazaExportLot(TDocument& document, QWidget* parinte);

// Makes the monthly configurator's "export_lot" command open that window modally over `parinte`.
void InregistreazaComenziTransfer(TDocument& document, QWidget* parinte);

// Makes the unit menu's "copiere_discheta" and "copiere_stick" copy the archive after saving it
// with `salveaza` (false: not saved, the copy does not happen), and sets the main window's hook
// `copiazaPeDischeta` ("Copiaza pe discheta") to the floppy copy; errors are shown.
void InregistreazaCopiereArhiva(TDocument& document, QWidget* parinte,
                                std::function<bool()> salveaza,
                                std::function<void(QWidget*)>& copiazaPeDischeta);

// The drives and the disc recorders of this computer become those of `servicii` (the drives read
// the floppy folder from their settings store).
void InstaleazaDispozitive(TServicii& servicii);

} // namespace dds
