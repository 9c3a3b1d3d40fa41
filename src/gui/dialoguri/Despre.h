#pragma once
// The about box "Despre": the program's title and version and the maker's contact details. The
// web and e-mail addresses are links opened with the system's default handler.

#include <QDialog>
#include <QUrl>

#include <functional>

class QLabel;
class QPushButton;

namespace dds {

class IDialog;

// The maker's contact details.
namespace ContactProducator {
inline constexpr const char* Web = "http://www.kelvora.ro";
inline constexpr const char* EMail = "office@kelvora.ro";
inline constexpr const char* Telefon = "0200 000 000";
inline constexpr const char* Fax = "0200 000 001";
} // namespace ContactProducator

class TDespre : public QDialog {
    Q_OBJECT
public:
    // An address that cannot be opened is reported through `dialog`, which outlives the window.
    explicit TDespre(IDialog& dialog, QWidget* parinte = nullptr);

    // Opens an address; QDesktopServices::openUrl unless replaced (tests).
    std::function<bool(const QUrl&)> DeschideAdresa;

    QLabel* Titlu() const { return FTitlu; }
    QLabel* Versiune() const { return FVersiune; }
    QLabel* LegaturaWeb() const { return FWeb; }
    QLabel* LegaturaEMail() const { return FEMail; }
    QPushButton* ButonOk() const { return FOk; }

public slots:
    // A click on a link: opens its address; an address the system cannot open is reported.
    void Deschide(const QString& adresa);

private:
    IDialog& FDialog;
    QLabel* FTitlu;
    QLabel* FVersiune;
    QLabel* FWeb;
    QLabel* FEMail;
    QPushButton* FOk;
};

} // namespace dds
