#pragma once
// The menu commands of the transfer windows: the unit menu's "Export in LOT.DBF".

class QWidget;

namespace dds {

class TExportInLotDBF;

// The export window for the data bank's current unit and the current reporting month, not yet
// shown; the caller owns it.
TExportInLotDBF* CreeazaExportLot(QWidget* parinte);

// Makes the monthly configurator's "export_lot" command open that window modally over `parinte`.
void InregistreazaComenziTransfer(QWidget* parinte);

} // namespace dds
