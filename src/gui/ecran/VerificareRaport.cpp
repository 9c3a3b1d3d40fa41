/*
 * Shows the findings of a check in a table and leads from a row to the cell that the finding is
 * about. The constructor keeps the findings and fills one row for each in the order received, so a
 * row number is also the index into FConstatari; sorting the table alone would break that link.
 * Double click, the button and Enter all end in DuLaRand, which looks the finding up by row and
 * hands it to the caller's function through RuleazaComanda.
 */
#include "gui/ecran/VerificareRaport.h"

#include "engine/Currency.h"
#include "monthly/ConfiguratorLunar.h"
#include "platform/Dialog.h"
#include "qtplatform/RandButoane.h"
#include "qtplatform/TextQt.h"

#include <QBrush>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace dds {

namespace {

constexpr const char* kTitlu = "Verifica raportul";

// The singular is used for exactly 1; 0 takes the plural, so Numar(0, "eroare", "erori") gives "0
// erori".
std::string Numar(std::size_t n, const char* unu, const char* multe) {
    return n == 1 ? std::string("1 ") + unu : std::to_string(n) + " " + multe;
}

} // namespace

// A non-empty list names both counts even when one is zero: three warnings and no error read "0
// erori, 3 avertismente".
std::string RezumatConstatari(const std::vector<TConstatare>& constatari, Luna luna) {
    const std::string prefix = "Luna " + NumeLuna(luna) + ": ";
    if (constatari.empty()) {
        return prefix + "verificarea nu a gasit nimic de semnalat.";
    }
    return prefix + Numar(NumarErori(constatari), "eroare", "erori") + ", " +
           Numar(NumarAvertismente(constatari), "avertisment", "avertismente") +
           ". Dublu clic pe un rand duce la celula lui.";
}

// `constatari` and `duLaCelula` are moved from here, so the body must read the members FConstatari
// and FDuLaCelula, not the parameters.
TVerificareRaportDlg::TVerificareRaportDlg(IDialog& dialog, std::vector<TConstatare> constatari,
                                           Luna luna,
                                           std::function<void(const TConstatare&)> duLaCelula,
                                           QWidget* parinte)
    : QDialog(parinte), FDialog(dialog), FConstatari(std::move(constatari)),
      FDuLaCelula(std::move(duLaCelula)) {
    setWindowTitle(kTitlu);
    setObjectName(QStringLiteral("verificareRaport"));
    // Closing deletes the window: it has to be created with new, and a pointer to it is dead after
    // the close.
    setAttribute(Qt::WA_DeleteOnClose);
    FRezumat = new QLabel(TextQt(RezumatConstatari(FConstatari, luna)), this);
    FRezumat->setWordWrap(true);

    const QStringList coloane = {"Nivel",    "Unitate", "Paragraf",   "Anexa", "Rand",
                                 "Denumire", "Coloana", "Constatare", "Cifre"};
    FTabel = new QTableWidget(static_cast<int>(FConstatari.size()), coloane.size(), this);
    FTabel->setHorizontalHeaderLabels(coloane);
    FTabel->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FTabel->setSelectionBehavior(QAbstractItemView::SelectRows);
    FTabel->setSelectionMode(QAbstractItemView::SingleSelection);
    FTabel->verticalHeader()->hide();
    for (int r = 0; r < static_cast<int>(FConstatari.size()); ++r) {
        const TConstatare& c = FConstatari[static_cast<std::size_t>(r)];
        // The texts stand in the order of `coloane`, and the loop below runs to the number of
        // titles. A new title needs its text at the same place here, or the loop reads past the
        // end of the array.
        const std::string texte[] = {TextNivelConstatare(c.Nivel),
                                     c.Unitate,
                                     c.Item,
                                     CodAnexa(c.Anexa),
                                     c.Rand,
                                     c.DenumireLinie,
                                     c.NumeColoana,
                                     c.Text,
                                     TextCifre(c)};
        for (int k = 0; k < coloane.size(); ++k) {
            auto* element = new QTableWidgetItem(TextQt(texte[k]));
            element->setToolTip(element->text());
            if (c.Nivel == TNivelConstatare::Eroare) {
                element->setForeground(QBrush(Qt::darkRed));
            }
            // The table owns the item from here on.
            FTabel->setItem(r, k, element);
        }
    }
    FTabel->resizeColumnsToContents();
    // A long line name leaves room for what was found (the whole text shows as a tooltip).
    constexpr int kLatimeMaxima = 260;
    for (int k = 0; k < coloane.size(); ++k) {
        // The cap only narrows: a column of 400 pixels becomes 260, one of 120 stays.
        FTabel->setColumnWidth(k, std::min(FTabel->columnWidth(k), kLatimeMaxima));
    }
    FTabel->horizontalHeader()->setStretchLastSection(true);
    // A double click opens the row here; Enter in the eventFilter, where it stops (the table
    // would pass it on to the window's default button, which opens the row again).
    connect(FTabel, &QTableWidget::cellDoubleClicked, this, [this](int r, int) { DuLaRand(r); });
    FTabel->installEventFilter(this);

    FDuMa = new QPushButton("Du-ma la celula", this);
    FDuMa->setEnabled(false);
    // The button starts disabled and follows the current row, which is -1 while the table has
    // none.
    connect(FTabel, &QTableWidget::itemSelectionChanged, this,
            [this] { FDuMa->setEnabled(FTabel->currentRow() >= 0); });
    connect(FDuMa, &QPushButton::clicked, this, [this] { DuLaRand(FTabel->currentRow()); });
    FInchide = new QPushButton("Inchide", this);
    connect(FInchide, &QPushButton::clicked, this, &QDialog::accept);

    auto* asezare = new QVBoxLayout(this);
    asezare->addWidget(FRezumat);
    asezare->addWidget(FTabel, 1);
    asezare->addLayout(RandButoane({FDuMa, FInchide}));
    resize(1000, 300);
}

bool TVerificareRaportDlg::eventFilter(QObject* obiect, QEvent* eveniment) {
    if (obiect == FTabel && eveniment->type() == QEvent::KeyPress) {
        const int tasta = static_cast<QKeyEvent*>(eveniment)->key();
        // With no current row, Enter is not consumed and takes its usual way.
        if ((tasta == Qt::Key_Return || tasta == Qt::Key_Enter) && FTabel->currentRow() >= 0) {
            DuLaRand(FTabel->currentRow());
            return true;
        }
    }
    return QDialog::eventFilter(obiect, eveniment);
}

void TVerificareRaportDlg::DuLaRand(int rand) {
    // A row of -1 is what currentRow() gives when nothing is current, and calling an empty
    // std::function would throw.
    if (rand < 0 || rand >= static_cast<int>(FConstatari.size()) || !FDuLaCelula) {
        return;
    }
    // A copy, so that what the function receives does not point into FConstatari, which goes away
    // with the window.
    const TConstatare c = FConstatari[static_cast<std::size_t>(rand)];
    RuleazaComanda(FDialog, [&] { FDuLaCelula(c); });
}

} // namespace dds
