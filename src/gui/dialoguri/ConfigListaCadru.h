#pragma once
// The rule-list frame: what applies to the chapters without a rule of their own (upper area) and
// the rules per chapter (lower list), drawn over a TConfigLista. The frame edits the model's
// private copy; the owner writes it back.

#include <QWidget>

#include <functional>
#include <string>

class QGroupBox;
class QPushButton;
class QRadioButton;
class QTreeWidget;

namespace dds {

class IDialog;
class TConfigLista;
class TEditORegulaDlg;
class TPanouProcente;

class TConfigListaCadru : public QWidget {
    Q_OBJECT
public:
    // Shows the model as it is; the model and the dialog that speaks to the user must outlive
    // the frame.
    TConfigListaCadru(IDialog& dialog, TConfigLista& model, QWidget* parinte = nullptr);

    // Runs the rule editor and tells whether it closed with "Ok"; a modal exec() unless replaced
    // (tests drive the editor themselves).
    std::function<bool(TEditORegulaDlg&)> DeschideEditor;

    // Reads the percentage fields of the upper area into the model (percentage mode only). A
    // text that is not a percentage fails with its message and changes nothing.
    void PreiaProcente();

    TConfigLista& Model() const { return FModel; }
    QRadioButton* OptiuneExplicit() const { return FExplicit; }
    QRadioButton* OptiuneUrmeaza() const { return FUrmeaza; }
    QRadioButton* OptiuneProcentual() const { return FProcentual; }
    TPanouProcente* Procente() const { return FProcente; }
    QTreeWidget* Lista() const { return FLista; }
    QPushButton* ButonAdauga() const { return FAdauga; }
    QPushButton* ButonSterge() const { return FSterge; }
    QPushButton* ButonModifica() const { return FModifica; }

signals:
    // The model changed: a choice of the upper area, a percentage field, or the lower list.
    void Schimbat();

public slots:
    // "Adauga regula per-capitol", "Sterge" and "Modifica regula per-capitol selectata"; the last
    // two act on the selected row.
    void Adauga();
    void Sterge();
    void Modifica();

private:
    void SchimbaAlegere();
    // Refills the lower list and selects the row of the given chapter, if any.
    void Reumple(const std::string& capitolSelectat = {});
    void ActualizeazaButoane();
    int RandSelectat() const;

    IDialog& FDialog;
    TConfigLista& FModel;
    QGroupBox* FImplicit;
    QGroupBox* FPerCapitol;
    QRadioButton* FExplicit;
    QRadioButton* FUrmeaza;
    QRadioButton* FProcentual;
    TPanouProcente* FProcente;
    QTreeWidget* FLista;
    QPushButton* FAdauga;
    QPushButton* FSterge;
    QPushButton* FModifica;
};

} // namespace dds
