/*
 * Edits one grid cell in a field laid over it: a date field or a line of text, with an optional
 * suggestion list. The constructor builds the field from the TKvoEditare it is given, Pozitioneaza
 * places it and the list, and Valoare turns the field back into a value. The editor never stores
 * or closes anything itself: keys, clicks on the list and loss of focus are passed to the
 * TGrilaWidget, which reads Valoare and then hides and deletes the editor.
 */
#include "gui/grila/EditorCelula.h"

#include "baza/Text.h"
#include "gui/grila/GrilaWidget.h"

#include <QApplication>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace dds {

namespace {

// The most rows the suggestion list shows at once; a longer list scrolls.
constexpr int kRanduriLista = 8;

// The number field after a typed digit: just that many units.
QString TextUnitati(const TKvoValoareDate& v) {
    if (TipSuma(v.Tip())) {
        return QString::number(v.AsCurrency().UnitatiIntregi());
    }
    // The integer holds hundredths, so a stored 500 is shown as "5" and further digits can be
    // typed after it.
    if (v.Tip() == TKvoTipDeDateColoana::atIntegerDouaZecimale) {
        return QString::number(v.AsInteger() / 100);
    }
    return QString::number(v.AsInteger());
}

} // namespace

TEditorCelula::TEditorCelula(TGrilaWidget& grila, int linie, int col, TKvoEditare editare,
                             QWidget* parinte)
    : QFrame(parinte), Linie(linie), Coloana(col), W(grila), E(std::move(editare)) {
    setFrameShape(QFrame::NoFrame);
    auto* asezare = new QVBoxLayout(this);
    asezare->setContentsMargins(0, 0, 0, 0);
    QWidget* camp = nullptr;
    // Exactly one of FData and FText is set here; the other stays null, and the later methods tell
    // the two cases apart by that.
    if (E.Editor == TKvoTipEditor::teData) {
        FData = new QDateEdit(this);
        FData->setCalendarPopup(true);
        FData->setDisplayFormat("dd/MM/yyyy");
        const auto d = E.Valoare.AsData();
        FData->setDate(QDate(static_cast<int>(d.year()), static_cast<int>(unsigned(d.month())),
                             static_cast<int>(unsigned(d.day()))));
        FData->setFrame(false);
        camp = FData;
    } else {
        FText = new QLineEdit(this);
        if (E.Editor == TKvoTipEditor::teNumar) {
            FText->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // A minus sign alone is no number yet, so it goes into the field as text.
            if (E.Negativ) {
                FText->setText(QStringLiteral("-"));
            } else {
                FText->setText(E.Inlocuit ? TextUnitati(E.Valoare)
                                          : QString::fromStdString(TextCampNumeric(
                                                E.Valoare, kSeparatorZecimalGrila)));
            }
        } else {
            FText->setText(QString::fromStdString(E.Valoare.AsString()));
        }
        // When a typed key opened the editor the caret stands after it, so that the next key
        // continues the entry; otherwise the whole text is selected and the next key replaces it.
        if (E.Inlocuit) {
            FText->setCursorPosition(static_cast<int>(FText->text().size()));
        } else {
            FText->selectAll();
        }
        FText->setFrame(false);
        camp = FText;
    }
    asezare->addWidget(camp);
    // The field has the focus, not this frame, so keys and FocusOut have to be caught there.
    camp->installEventFilter(this);
    setFocusProxy(camp);

    if (E.Editor == TKvoTipEditor::teText && E.ArataVariante) {
        // The list belongs to the window, not to this frame, so that the edges of the cell do not
        // clip it. It must therefore be hidden and deleted separately, and the QPointer turns null
        // if the window deletes it first.
        FLista = new QListWidget(W.window());
        // A list that took the focus would make VerificaFocus see the field as left.
        FLista->setFocusPolicy(Qt::NoFocus);
        FLista->setSelectionMode(QAbstractItemView::SingleSelection);
        connect(FLista.data(), &QListWidget::itemClicked, this,
                [this](QListWidgetItem* item) { AlegeVarianta(FLista->row(item)); });
        // textEdited is sent for typing but not for setText, so AlegeVarianta can fill the field
        // without the list being cleared under the item it reads.
        connect(FText, &QLineEdit::textEdited, this, &TEditorCelula::FiltreazaLista);
        FiltreazaLista(E.Inlocuit ? FText->text() : QString());
    }
}

TEditorCelula::~TEditorCelula() {
    delete FLista.data();
}

QWidget* TEditorCelula::Camp() const {
    return FData ? static_cast<QWidget*>(FData) : static_cast<QWidget*>(FText);
}

void TEditorCelula::Ascunde() {
    hide();
    if (FLista) {
        FLista->hide();
    }
}

void TEditorCelula::Pozitioneaza(const QRect& celula) {
    const QSize dorit = Camp()->sizeHint();
    // The height follows the field's wish up to twice the cell's: for a cell 18 high, a wish of 24
    // gives 24 and a wish of 50 gives 36.
    setGeometry(celula.left(), celula.top(), std::max(celula.width(), 40),
                std::max(celula.height(), std::min(dorit.height(), celula.height() * 2)));
    if (!FLista) {
        return;
    }
    QWidget* fereastra = FLista->parentWidget();
    // Twenty suggestions with rows 18 high and a frame of 1 give 8 * 18 + 2 = 146 pixels.
    const int randuri = std::clamp(FLista->count(), 1, kRanduriLista);
    const int inaltime =
        randuri * std::max(FLista->sizeHintForRow(0), 16) + 2 * FLista->frameWidth();
    const QPoint jos = mapTo(fereastra, QPoint(0, height()));
    const QPoint sus = mapTo(fereastra, QPoint(0, 0));
    const int y = jos.y() + inaltime <= fereastra->height() ? jos.y() : sus.y() - inaltime;
    FLista->setGeometry(jos.x(), std::max(y, 0), std::max(width(), 160), inaltime);
    FLista->show();
    FLista->raise();
}

void TEditorCelula::FiltreazaLista(const QString& text) {
    FLista->clear();
    for (const std::string& v : FiltreazaVariante(E.Variante, text.toStdString())) {
        FLista->addItem(QString::fromStdString(v));
    }
    if (FLista->count() == 0) {
        auto* mesaj = new QListWidgetItem(QString::fromStdString(MesajFaraVariante(E)));
        // A line without flags cannot be chosen; AlegeVarianta also refuses it by its missing
        // ItemIsEnabled.
        mesaj->setFlags(Qt::NoItemFlags);
        FLista->addItem(mesaj);
    }
}

void TEditorCelula::AlegeVarianta(int rand) {
    QListWidgetItem* item = FLista ? FLista->item(rand) : nullptr;
    if (item == nullptr || !(item->flags() & Qt::ItemIsEnabled)) {
        return;
    }
    FText->setText(item->text());
    // If the value is refused, the editor stays open with the suggestion in the field.
    W.InchideEditorul(TGrilaWidget::TInchidere::Confirma);
}

// The result keeps the kind of the value that editing began with. Dates and texts give a value
// each time; a number that cannot be read gives none, and `eroare` is set in that case alone.
std::optional<TKvoValoareDate> TEditorCelula::Valoare(std::string& eroare) const {
    const TKvoTipDeDateColoana tip = E.Valoare.Tip();
    if (FData) {
        const QDate d = FData->date();
        return TKvoValoareDate::DinData(
            tip, std::chrono::year_month_day{std::chrono::year{d.year()},
                                             std::chrono::month{static_cast<unsigned>(d.month())},
                                             std::chrono::day{static_cast<unsigned>(d.day())}});
    }
    const std::string text = FText->text().toStdString();
    if (E.Editor == TKvoTipEditor::teText) {
        return TKvoValoareDate::Text(text);
    }
    // Figures are read in the form the grid shows them, whatever the system's locale: read the
    // locale's way, "1.500" would be one and a half on an English system.
    TCifraTastata cifra = CitesteCifraTastata(text, tip, E.Zecimale);
    if (!cifra.Valoare) {
        eroare = std::move(cifra.Mesaj);
    }
    return std::move(cifra.Valoare);
}

bool TEditorCelula::eventFilter(QObject* obiect, QEvent* eveniment) {
    if (eveniment->type() == QEvent::FocusOut) {
        // The check waits for the event loop, when the new focus has settled. With `this` as its
        // context, the call is dropped if the editor is deleted first.
        QTimer::singleShot(0, this, &TEditorCelula::VerificaFocus);
        return false;
    }
    if (eveniment->type() != QEvent::KeyPress) {
        return QFrame::eventFilter(obiect, eveniment);
    }
    auto* tasta = static_cast<QKeyEvent*>(eveniment);
    switch (tasta->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter takes a suggestion only if one was selected; otherwise the typed text counts. A
        // chosen suggestion closes the editor without moving to another cell.
        if (FLista && FLista->currentItem() != nullptr && FLista->currentItem()->isSelected()) {
            AlegeVarianta(FLista->currentRow());
        } else {
            // As in a spreadsheet: the next figure goes into the cell below.
            W.ConfirmaSiMuta(TKvoVirtualGrid::TDirectie::Jos);
        }
        return true;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        W.ConfirmaSiMuta(tasta->key() == Qt::Key_Backtab ||
                                 tasta->modifiers().testFlag(Qt::ShiftModifier)
                             ? TKvoVirtualGrid::TDirectie::Inapoi
                             : TKvoVirtualGrid::TDirectie::Inainte);
        return true;
    case Qt::Key_Escape:
        W.InchideEditorul(TGrilaWidget::TInchidere::Renunta);
        return true;
    case Qt::Key_Down:
    case Qt::Key_Up:
        if (FLista && FLista->count() > 0) {
            const int pas = tasta->key() == Qt::Key_Down ? 1 : -1;
            // With nothing current the row is -1, so the first Down goes to row 0; at either end
            // the choice stays where it is.
            const int rand = std::clamp(FLista->currentRow() + pas, 0, FLista->count() - 1);
            FLista->setCurrentRow(rand);
            return true;
        }
        // Without a list the key is left to the field; a date field steps its value with it.
        return false;
    default:
        break;
    }
    // The decimal key of the keypad types the grid's decimal separator.
    if (FText && E.Editor == TKvoTipEditor::teNumar &&
        tasta->modifiers().testFlag(Qt::KeypadModifier) &&
        (tasta->text() == "." || tasta->text() == ",")) {
        FText->insert(QString::fromUtf8(kSeparatorZecimalGrila.data(),
                                        static_cast<qsizetype>(kSeparatorZecimalGrila.size())));
        return true;
    }
    return false;
}

void TEditorCelula::VerificaFocus() {
    // An editor already hidden by Ascunde is on its way out and must not close a second time.
    if (!isVisible()) {
        return;
    }
    // Focus gone to another program, a popup (the calendar) or a message box keeps the editor.
    QWidget* focus = QApplication::focusWidget();
    if (focus == nullptr || focus == this || isAncestorOf(focus) ||
        QApplication::activePopupWidget() != nullptr ||
        QApplication::activeModalWidget() != nullptr) {
        return;
    }
    // This way of closing does not take the focus back from the widget the user went to.
    W.InchideEditorul(TGrilaWidget::TInchidere::Paraseste);
}

} // namespace dds
