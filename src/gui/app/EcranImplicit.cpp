/*
 * Fills the panel with one centred, word-wrapped label and keeps the text it was given beside the
 * converted one that the label shows.
 */
#include "gui/app/EcranImplicit.h"

#include "qtplatform/TextQt.h"

#include <QLabel>
#include <QVBoxLayout>

namespace dds {

TEcranImplicitDDS::TEcranImplicitDDS(QWidget* parinte)
    : TEcranDDS(parinte), FEticheta(new QLabel(this)) {
    FEticheta->setAlignment(Qt::AlignCenter);
    FEticheta->setWordWrap(true);
    QFont f = FEticheta->font();
    // A 10 point font becomes 15.
    f.setPointSizeF(f.pointSizeF() * 1.5);
    FEticheta->setFont(f);
    auto* asezare = new QVBoxLayout(this);
    asezare->addWidget(FEticheta);
}

void TEcranImplicitDDS::SetText(const std::string& text) {
    FText = text;
    FEticheta->setText(TextQt(text));
}

} // namespace dds
