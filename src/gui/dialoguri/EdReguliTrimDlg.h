#pragma once
// The window "Editor reguli trimestru" of a unit and a month: the program's rules (shown only),
// the unit's rules and the month's changes, each on its own tab, and the month's flag that leaves
// out the payments of the earlier months. "Ok" writes the flag and both editable lists; "Renunt"
// changes nothing.

#include "monthly/EditorReguli.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QTabWidget;
class QTreeWidget;

namespace dds {

class IDialog;
class TConfigListaCadru;
class TUnitate;

class TEdReguliTrimDlg : public QDialog {
    Q_OBJECT
public:
    // For the unit and the month. The unit and the dialog that speaks to the user must outlive
    // the window.
    TEdReguliTrimDlg(IDialog& dialog, TUnitate& unitate, Luna luna, QWidget* parinte = nullptr);

    TEdReguliTrim& Model() { return FModel; }
    QTabWidget* Pagini() const { return FPagini; }
    TConfigListaCadru* CadruProgram() const { return FCadruProgram; }
    TConfigListaCadru* CadruUnitate() const { return FCadruUnitate; }
    TConfigListaCadru* CadruLuna() const { return FCadruLuna; }
    QCheckBox* FaraLunileAnterioare() const { return FFaraLunileAnterioare; }
    // Every paragraph and chapter of the unit with the rule it takes in the month and where that
    // rule comes from, as the tabs stand now.
    QTreeWidget* ReguliEfective() const { return FReguliEfective; }

public slots:
    // "Ok": closes with Accepted once the unit holds the window's rules and flag; a refused
    // percentage is shown, its tab brought forward and the window stays open.
    void Ok();

private:
    // A tab with the page's note, the extra control if any, and the frame of the page's model.
    void AdaugaPagina(TPaginaReguli& pagina, TConfigListaCadru*& cadru, QWidget* extra = nullptr);
    void ReumpleReguliEfective();

    IDialog& FDialog;
    TEdReguliTrim FModel;
    QTabWidget* FPagini;
    QCheckBox* FFaraLunileAnterioare;
    TConfigListaCadru* FCadruProgram = nullptr;
    TConfigListaCadru* FCadruUnitate = nullptr;
    TConfigListaCadru* FCadruLuna = nullptr;
    QTreeWidget* FReguliEfective = nullptr;
};

} // namespace dds
