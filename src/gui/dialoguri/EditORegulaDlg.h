#pragma once
// The rule editor: the chapter of a split rule and how its payments are divided (typed
// explicitly, or by two percentages with the third category taking the rest). "Ok" checks the
// fields in order and keeps the window open with the message of the first refusal.

#include "monthly/EditorReguli.h"

#include <QDialog>

class QLineEdit;
class QRadioButton;

namespace dds {

class IDialog;
class TPanouProcente;

class TEditORegulaDlg : public QDialog {
    Q_OBJECT
public:
    // A refused rule is reported through `dialog`, which outlives the window.
    TEditORegulaDlg(IDialog& dialog, const TEditORegula& editor, QWidget* parinte = nullptr);

    // The editor with the fields as "Ok" read them.
    const TEditORegula& Editor() const { return FEditor; }

    QLineEdit* Capitol() const { return FCapitol; }
    QRadioButton* OptiuneExplicit() const { return FExplicit; }
    QRadioButton* OptiuneProcentual() const { return FProcentual; }
    TPanouProcente* Procente() const { return FProcente; }

public slots:
    // "Ok": closes with Accepted when the editor accepts the fields; otherwise shows why and
    // stays open.
    void Ok();

private:
    void SchimbaMod();

    IDialog& FDialog;
    TEditORegula FEditor;
    QLineEdit* FCapitol;
    QRadioButton* FExplicit;
    QRadioButton* FProcentual;
    TPanouProcente* FProcente;
};

} // namespace dds
