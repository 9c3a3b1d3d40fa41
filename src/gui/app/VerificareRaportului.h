#pragma once
// The report checks in the desktop program: "Verifica raportul" of the table screens opens the
// list of findings of the current month for every unit; before a screen prints and before
// "Export in LOT.DBF" the unit's report is checked, and when it has errors the user is told how
// many and asked whether to go on (Nu opens the list). A row of the list takes the user to its
// cell: the unit becomes current, the annex of the item opens with the line and column selected.

#include "monthly/Verificari.h"

#include <vector>

namespace dds {

class TQuorinDDSMain;
class TUnitate;
class TVerificareRaportDlg;

// Sets the window's checks (its table screens get them) and puts the question before the
// document's export command. Called after the export command has been set.
void InregistreazaVerificarea(TQuorinDDSMain& fereastra);

// Opens the list of findings beside the window, in place of a list already open.
TVerificareRaportDlg* ArataConstatarile(TQuorinDDSMain& fereastra,
                                        std::vector<TConstatare> constatari, Luna luna);

// Shows the cell of a finding: its unit current, its annex open on the line and column.
void DuLaCelula(TQuorinDDSMain& fereastra, const TConstatare& constatare);

// Checks the unit's report of the current month; true when it has no error or the user chose
// to go on. Otherwise the list of the unit's findings opens.
bool PoatePleca(TQuorinDDSMain& fereastra, TUnitate& unitate);

} // namespace dds
