/*
 * Shows the HTML guide of the program folder in a modeless text browser window. ArataGhid first
 * checks that the file exists, then reuses the guide window found under the parent or makes a new
 * one, and brings it to the front.
 */
#include "gui/dialoguri/GhidUtilizare.h"

#include "baza/Text.h"
#include "platform/Cai.h"
#include "platform/Dialog.h"
#include "qtplatform/RandButoane.h"
#include "qtplatform/TextQt.h"

#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace dds {

std::filesystem::path FisierGhid() {
    return DosarFisiereProgram() / "ghid" / "Ghid.html";
}

TGhidUtilizare::TGhidUtilizare(const std::filesystem::path& fisier, QWidget* parinte)
    : QDialog(parinte), FText(new QTextBrowser(this)) {
    setObjectName(QStringLiteral("ghidUtilizare"));
    setWindowTitle(QStringLiteral("Ghid de utilizare"));
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    setModal(false);
    // Links to outside addresses go to the system's handler; the text browser would otherwise try
    // to load them itself.
    FText->setOpenExternalLinks(true);
    FText->setSource(QUrl::fromLocalFile(Q(TextCale(fisier))));
    auto* inchide = new QPushButton(QStringLiteral("Inchide"), this);
    connect(inchide, &QPushButton::clicked, this, &QDialog::close);
    auto* asezare = new QVBoxLayout(this);
    asezare->addWidget(FText, 1);
    asezare->addLayout(RandButoane({inchide}));
    resize(860, 720);
}

void ArataGhid(IDialog& dialog, QWidget* parinte) {
    const std::filesystem::path fisier = FisierGhid();
    std::error_code ec;
    // With the error code argument a failed check does not throw but gives false, so an unreadable
    // path ends in the same warning as a missing file.
    if (!std::filesystem::exists(fisier, ec)) {
        dialog.Arata("Nu gasesc ghidul de utilizare. L-am cautat aici:\n" + TextCale(fisier),
                     TTipMesaj::Avertisment);
        return;
    }
    // The open window is looked up among the direct children of `parinte`. Without a parent there
    // is nowhere to look, so each call makes a new window.
    auto* fereastra =
        parinte != nullptr
            ? parinte->findChild<TGhidUtilizare*>(QString(), Qt::FindDirectChildrenOnly)
            : nullptr;
    if (fereastra == nullptr) {
        fereastra = new TGhidUtilizare(fisier, parinte);
        // Closing destroys the window, so a later call finds none and loads the guide afresh.
        fereastra->setAttribute(Qt::WA_DeleteOnClose);
    }
    fereastra->show();
    // A reused window may lie behind others, where show() alone would not bring it up.
    fereastra->raise();
    fereastra->activateWindow();
}

} // namespace dds
