#pragma once
// The windows of the sub-menu "Operatiuni \"ZAV\"": the functions offered to the screen's
// documents with their help texts, and the codes of the screen's lines.

#include "ecran/ListeEcran.h"

#include <QDialog>

#include <vector>

class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace dds {

class IDialog;
class TGrilaWidget;
class TListaFunctiiDisponibile;

// "Lista cu toate functiile cunoscute pentru acest document:"; selecting a function shows its
// help text.
class TListaFunctiiDlg : public QDialog {
    Q_OBJECT
public:
    explicit TListaFunctiiDlg(const TListaFunctiiDisponibile& functii, QWidget* parinte = nullptr);

    QListWidget* Lista() const { return FLista; }
    QPlainTextEdit* Explicatii() const { return FExplicatii; }
    QPushButton* ButonOk() const { return FOk; }

private:
    QListWidget* FLista = nullptr;
    QPlainTextEdit* FExplicatii = nullptr;
    QPushButton* FOk = nullptr;
};

// "Lista cu codurile disponibile pentru acest document": a read-only grid of the line codes and
// texts, which "Tipareste" prints (its errors are shown through `dialog`, which outlives the
// window).
class TListaCoduriDlg : public QDialog {
    Q_OBJECT
public:
    TListaCoduriDlg(IDialog& dialog, std::vector<TRandCodLinie> randuri,
                    QWidget* parinte = nullptr);

    TGrilaWidget* Grila() const { return FGrila; }
    QPushButton* ButonTipareste() const { return FTipareste; }
    QPushButton* ButonOk() const { return FOk; }

private:
    std::vector<TRandCodLinie> FRanduri;
    TGrilaWidget* FGrila = nullptr;
    QPushButton* FTipareste = nullptr;
    QPushButton* FOk = nullptr;
};

} // namespace dds
