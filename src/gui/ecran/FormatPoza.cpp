/*
 * Builds the question shown before printing and hands the answer out only as the dialog's result
 * code: a format button ends it with kFormatTabel or kFormatPoza, cancelling with
 * QDialog::Rejected. Since kFormatTabel is 1, the same number as QDialog::Accepted, callers
 * compare with the constants.
 */
#include "gui/ecran/FormatPoza.h"

#include "qtplatform/TextQt.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace dds {

TFormatPozaDlg::TFormatPozaDlg(QWidget* parinte) : QDialog(parinte) {
    setWindowTitle("Format \"poza\"");
    // The window deletes itself once closed, so the answer comes from finished() or exec(), not
    // from the object afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    auto* text = new QLabel(
        TextQt("Acest document poate fi tiparit in formatul \"poza\". Atunci cand formatul "
               "\"poza\" este disponibil, este preferabil sa tipariti in format \"poza\".\r\n\r\n"
               "In ce mod doriti sa tipariti?"),
        this);
    text->setWordWrap(true);
    FTabel = new QPushButton("Format tabel obisnuit", this);
    FPoza = new QPushButton("Format poza", this);
    FRenunt = new QPushButton("Renunt", this);
    // Enter picks the format the text recommends.
    FPoza->setDefault(true);
    connect(FTabel, &QPushButton::clicked, this, [this] { done(kFormatTabel); });
    connect(FPoza, &QPushButton::clicked, this, [this] { done(kFormatPoza); });
    connect(FRenunt, &QPushButton::clicked, this, &QDialog::reject);

    auto* butoane = new QHBoxLayout;
    butoane->addStretch();
    butoane->addWidget(FTabel);
    butoane->addWidget(FPoza);
    butoane->addWidget(FRenunt);
    auto* asezare = new QVBoxLayout(this);
    asezare->addWidget(text);
    asezare->addLayout(butoane);
    resize(460, 160);
}

} // namespace dds
