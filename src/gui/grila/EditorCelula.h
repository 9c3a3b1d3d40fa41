#pragma once
// The borderless editor that opens over a cell: a number field for amounts and integers (in the
// user's locale), a text field with the owner's suggestion list, or a date picker.

#include "ecran/Grila.h"

#include <QFrame>
#include <QListWidget>
#include <QPointer>

#include <optional>
#include <string>

class QDateEdit;
class QLineEdit;

namespace dds {

class TGrilaWidget;

class TEditorCelula : public QFrame {
    Q_OBJECT
public:
    // Opens on the viewport `parinte` for the cell (linie, col), starting from `editare`.
    TEditorCelula(TGrilaWidget& grila, int linie, int col, TKvoEditare editare, QWidget* parinte);
    ~TEditorCelula() override;

    const int Linie;
    const int Coloana;

    // Over the cell's rectangle, at least as wide as the cell; the suggestion list below it (above
    // when it would leave the window).
    void Pozitioneaza(const QRect& celula);
    // The field's value in the edited kind, or nothing with the reason in `eroare`.
    std::optional<TKvoValoareDate> Valoare(std::string& eroare) const;
    QWidget* Camp() const; // the field that has the focus
    // The suggestion list (null when the owner offered none).
    QListWidget* ListaVariante() const { return FLista.data(); }
    void Ascunde();

protected:
    bool eventFilter(QObject* obiect, QEvent* eveniment) override;

private:
    void FiltreazaLista(const QString& text);
    void AlegeVarianta(int rand);
    void VerificaFocus();

    TGrilaWidget& W;
    const TKvoEditare E;
    QLineEdit* FText = nullptr;
    QDateEdit* FData = nullptr;
    QPointer<QListWidget> FLista;
};

} // namespace dds
