#include "gui/app/DialogQt.h"

#include "qtplatform/TextQt.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

namespace dds {

namespace {

QMessageBox::Icon Icon(TTipMesaj tip) {
    switch (tip) {
    case TTipMesaj::Informatie:
        return QMessageBox::Information;
    case TTipMesaj::Avertisment:
        return QMessageBox::Warning;
    case TTipMesaj::Eroare:
        return QMessageBox::Critical;
    case TTipMesaj::Intrebare:
        return QMessageBox::Question;
    }
    // A kind without a case above gets a box with no icon.
    return QMessageBox::NoIcon;
}

// Longer messages (a list of lines, such as the import's summary) keep their first paragraph in
// the box and the whole text in its details, which scroll.
constexpr qsizetype kLiniiInCaseta = 15;
constexpr qsizetype kCaractereInCaseta = 800;
// Gives the keyboard back to the widget that had it when the box opened: without a window manager
// that activates the window again (a bare X server, some desktops) the keys would go nowhere.
class RedaTastatura {
public:
    RedaTastatura() : FFocus(QApplication::focusWidget()) {}
    ~RedaTastatura() {
        if (FFocus) {
            FFocus->window()->activateWindow();
            FFocus->setFocus(Qt::OtherFocusReason);
        }
    }
    RedaTastatura(const RedaTastatura&) = delete;
    RedaTastatura& operator=(const RedaTastatura&) = delete;

private:
    QPointer<QWidget> FFocus;
};

} // namespace

std::unique_ptr<QMessageBox> DialogQt::Caseta(const std::string& text, TTipMesaj tip,
                                              std::optional<TButoane> butoane, QWidget* parinte) {
    const QString tot = TextQt(text);
    auto caseta = std::make_unique<QMessageBox>(Icon(tip), QApplication::applicationDisplayName(),
                                                tot, QMessageBox::NoButton, parinte);
    // Every message can be selected and copied (Ctrl+C copies the whole box), to pass it on.
    caseta->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    if (tot.count(QLatin1Char('\n')) >= kLiniiInCaseta || tot.size() > kCaractereInCaseta) {
        const qsizetype paragraf = tot.indexOf(QStringLiteral("\n\n"));
        caseta->setText((paragraf > 0 ? tot.left(paragraf) : tot.section(QLatin1Char('\n'), 0, 0)) +
                        QStringLiteral("\n\nTextul intreg, care poate fi copiat, este mai jos."));
        caseta->setDetailedText(tot);
        // Shown open: the lines are what the user needs to read.
        for (QAbstractButton* b : caseta->buttons()) {
            if (caseta->buttonRole(b) == QMessageBox::ActionRole) {
                QTimer::singleShot(0, b, &QAbstractButton::click);
            }
        }
    }
    if (!butoane) {
        caseta->setStandardButtons(QMessageBox::Ok);
        return caseta;
    }
    if (*butoane == TButoane::OkRenunt || *butoane == TButoane::RenuntReincearca) {
        const auto da = *butoane == TButoane::OkRenunt ? QMessageBox::Ok : QMessageBox::Retry;
        caseta->setStandardButtons(da | QMessageBox::Cancel);
        if (*butoane == TButoane::RenuntReincearca) {
            caseta->button(QMessageBox::Retry)->setText(QStringLiteral("Reincearca"));
        }
        caseta->button(QMessageBox::Cancel)->setText(QStringLiteral("Renunt"));
        caseta->setEscapeButton(QMessageBox::Cancel);
        caseta->setDefaultButton(da);
        return caseta;
    }
    QMessageBox::StandardButtons standard = QMessageBox::Yes | QMessageBox::No;
    if (*butoane == TButoane::DaNuRenunt) {
        standard |= QMessageBox::Cancel;
    }
    caseta->setStandardButtons(standard);
    caseta->button(QMessageBox::Yes)->setText(QStringLiteral("Da"));
    caseta->button(QMessageBox::No)->setText(QStringLiteral("Nu"));
    if (*butoane == TButoane::DaNuRenunt) {
        caseta->button(QMessageBox::Cancel)->setText(QStringLiteral("Renunt"));
        caseta->setEscapeButton(QMessageBox::Cancel);
    } else {
        caseta->setEscapeButton(QMessageBox::No);
    }
    caseta->setDefaultButton(QMessageBox::Yes);
    return caseta;
}

TRaspuns DialogQt::Raspuns(QMessageBox::StandardButton buton, TButoane butoane) {
    switch (buton) {
    case QMessageBox::Yes:
    case QMessageBox::Ok:
    case QMessageBox::Retry:
        return TRaspuns::Da;
    case QMessageBox::No:
        return TRaspuns::Nu;
    // Cancel and "no button" both end here. Only the two-button Yes/No question has no "Renunt" to
    // return, so its caller gets "Nu".
    default:
        return butoane == TButoane::DaNu ? TRaspuns::Nu : TRaspuns::Renunt;
    }
}

TRaspuns DialogQt::Intreaba(const std::string& text, TButoane butoane, TTipMesaj tip) {
    const RedaTastatura tastatura;
    const auto caseta = Caseta(text, tip, butoane, QApplication::activeWindow());
    return Raspuns(static_cast<QMessageBox::StandardButton>(caseta->exec()), butoane);
}

void DialogQt::Arata(const std::string& text, TTipMesaj tip) {
    const RedaTastatura tastatura;
    Caseta(text, tip, std::nullopt, QApplication::activeWindow())->exec();
}

} // namespace dds
