/*
 * Builds a fixed about box and routes both contact links through one replaceable opener. The
 * labels only announce that a link was activated; Deschide then tries the address and reports a
 * failure through the dialog given to the constructor. The window keeps no other state, and its
 * button simply accepts.
 */
#include "gui/dialoguri/Despre.h"

#include "gui/dialoguri/Comun.h"
#include "platform/Dialog.h"
#include "platform/Versiune.h"

#include <QDesktopServices>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace dds {

namespace {

// Both the address and the visible text are escaped, because they are placed inside rich text
// where a quote or an ampersand would break the markup.
QLabel* Legatura(const QString& adresa, const QString& text, QWidget* parinte) {
    auto* eticheta = new QLabel(
        QStringLiteral("<a href=\"%1\">%2</a>").arg(adresa.toHtmlEscaped(), text.toHtmlEscaped()),
        parinte);
    eticheta->setTextFormat(Qt::RichText);
    eticheta->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    // With this off, the label emits linkActivated instead of opening the address itself, which is
    // what lets Deschide handle it.
    eticheta->setOpenExternalLinks(false);
    return eticheta;
}

} // namespace

TDespre::TDespre(IDialog& dialog, QWidget* parinte)
    : QDialog(parinte), DeschideAdresa(&QDesktopServices::openUrl), FDialog(dialog),
      FTitlu(new QLabel(QStringLiteral("Redezuveri du vizuzude - 2017"), this)),
      FVersiune(new QLabel(QStringLiteral("Ver: ") + Q(VersiuneProgram()), this)),
      FWeb(Legatura(Q(ContactProducator::Web), Q(ContactProducator::Web).section('/', -1), this)),
      FEMail(Legatura(QStringLiteral("mailto:") + Q(ContactProducator::EMail),
                      Q(ContactProducator::EMail), this)),
      FOk(new QPushButton(QStringLiteral("Ok"), this)) {
    setWindowTitle(QStringLiteral("Despre"));
    QFont font = FTitlu->font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * 1.5);
    FTitlu->setFont(font);
    FTitlu->setAlignment(Qt::AlignCenter);
    FVersiune->setAlignment(Qt::AlignCenter);

    auto* contact = new QFormLayout;
    contact->addRow(QStringLiteral("Web:"), FWeb);
    contact->addRow(QStringLiteral("E-mail:"), FEMail);
    contact->addRow(QStringLiteral("Telefon:"), new QLabel(Q(ContactProducator::Telefon), this));
    contact->addRow(QStringLiteral("Fax:"), new QLabel(Q(ContactProducator::Fax), this));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FTitlu);
    layout->addWidget(FVersiune);
    layout->addSpacing(12);
    layout->addLayout(contact);
    auto* rand = new QHBoxLayout;
    rand->addStretch();
    rand->addWidget(FOk);
    rand->addStretch();
    layout->addLayout(rand);

    FOk->setDefault(true);
    connect(FOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(FWeb, &QLabel::linkActivated, this, &TDespre::Deschide);
    connect(FEMail, &QLabel::linkActivated, this, &TDespre::Deschide);
    setMinimumWidth(360);
}

// The opener's false result is the sole sign of failure here, and the window stays open either
// way.
void TDespre::Deschide(const QString& adresa) {
    if (!DeschideAdresa(QUrl(adresa))) {
        FDialog.Arata("Adresa " + S(adresa) + " nu poate fi deschisa", TTipMesaj::Avertisment);
    }
}

} // namespace dds
