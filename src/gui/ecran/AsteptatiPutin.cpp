/*
 * Shows a wait window during a long operation and blocks the other windows meanwhile. Incepe and
 * Termina count nested operations, so that only the outermost pair shows and hides the window.
 * Arata records which windows it disabled and whether it changed the pointer, and Ascunde undoes
 * just that. Events are let through while it waits, so the window is drawn and a click on the
 * button is noticed.
 */
#include "gui/ecran/AsteptatiPutin.h"

#include "platform/Servicii.h"
#include "qtplatform/TextQt.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace dds {

// These flags give a title bar without a close button.
TAsteptatiPutin::TAsteptatiPutin(QWidget* parinte)
    : QDialog(parinte, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setWindowTitle(QApplication::applicationDisplayName());
    setModal(false);
    FMesaj = new QLabel(this);
    FProgres = new QLabel(this);
    FRenunt = new QPushButton("Renunt", this);
    FRenunt->hide();
    // The disabled button is itself the record of the request, which AmRenuntat reads.
    connect(FRenunt, &QPushButton::clicked, this, [this] { FRenunt->setEnabled(false); });

    auto* asezare = new QVBoxLayout(this);
    asezare->addWidget(new QLabel("Va rugam asteptati putin,", this));
    asezare->addWidget(FMesaj);
    asezare->addWidget(FProgres);
    asezare->addWidget(FRenunt, 0, Qt::AlignCenter);
    setMinimumWidth(360);
}

// Without this, a window destroyed while shown would leave the others disabled and the wait
// pointer on.
TAsteptatiPutin::~TAsteptatiPutin() {
    Ascunde();
}

void TAsteptatiPutin::Incepe(const std::string& titlu) {
    // The count is tested before it grows: the first operation sees 0 and goes to Arata, a nested
    // one sees 1 and only changes the text.
    if (FDeschise++ > 0 && isVisible()) {
        FMesaj->setText(TextQt(titlu));
        FProgres->clear();
        return;
    }
    Arata(titlu);
}

void TAsteptatiPutin::Termina() {
    // For two nested operations the count goes 1, 2, 1, and the last Termina takes the Ascunde
    // path, which sets it to 0.
    if (FDeschise > 1) {
        --FDeschise;
        return;
    }
    Ascunde();
}

void TAsteptatiPutin::Arata(const std::string& mesaj) {
    FRenunt->hide();
    // Qt keeps override cursors on a stack, so the flag makes a repeated Arata push just one,
    // matching the single restore in Ascunde.
    if (!FCursorSchimbat) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        FCursorSchimbat = true;
    }
    FMesaj->setText(TextQt(mesaj));
    FProgres->clear();
    // Only windows still enabled are recorded. One that was already disabled stays so after
    // Ascunde, and a second Arata adds no duplicates.
    for (QWidget* fereastra : QApplication::topLevelWidgets()) {
        // its own parent window stays enabled, or it would be disabled with it
        if (fereastra != this && fereastra->isEnabled() && !fereastra->isAncestorOf(this)) {
            fereastra->setEnabled(false);
            FDezactivate.emplace_back(fereastra);
        }
    }
    show();
    raise();
    // Lets the window be drawn: a local loop that ends after its ticks, whatever the display.
    if (TicuriArata > 0) {
        QEventLoop bucla;
        QTimer ceas;
        ceas.setInterval(100);
        int ticuri = 0;
        connect(&ceas, &QTimer::timeout, &bucla, [&] {
            if (++ticuri >= TicuriArata) {
                bucla.quit();
            }
        });
        ceas.start();
        bucla.exec();
    }
    FProgres->setText("[ progres ]");
}

void TAsteptatiPutin::Info(const std::string& text) {
    FProgres->setText(TextQt(text));
    if (isVisible()) {
        repaint();
    }
    QElapsedTimer ceas;
    ceas.start();
    // Two rounds run even if the first takes over 5 ms; faster rounds repeat until 5 ms have
    // passed.
    for (int runde = 0; runde < 2 || ceas.elapsed() < 5; ++runde) {
        QCoreApplication::processEvents();
    }
}

void TAsteptatiPutin::Ascunde() {
    FDeschise = 0;
    for (const QPointer<QWidget>& fereastra : FDezactivate) {
        // The pointer is null if the window was destroyed in the meantime.
        if (fereastra) {
            fereastra->setEnabled(true);
        }
    }
    FDezactivate.clear();
    hide();
    if (FCursorSchimbat) {
        QApplication::restoreOverrideCursor();
        FCursorSchimbat = false;
    }
}

void TAsteptatiPutin::AfiseazaRenunt() {
    FRenunt->setEnabled(true);
    FRenunt->show();
}

// isHidden() tells whether the button itself was hidden, not its window, so the answer can still
// be read after Ascunde, until the next Arata hides the button.
bool TAsteptatiPutin::AmRenuntat() const {
    return !FRenunt->isHidden() && !FRenunt->isEnabled();
}

TAsteptatiPutin& FolosesteAsteptatiPutin(TServicii& servicii) {
    auto fereastra = std::make_shared<TAsteptatiPutin>();
    servicii.PuneProgres(fereastra);
    return *fereastra;
}

} // namespace dds
