#pragma once
// The user guide "Ghid de utilizare": the HTML page of the program folder's ghid/ folder shown in
// a window of its own, beside the main window (it does not block it), so that the user reads a
// step and does it. Works without a network and without a web browser.

#include <QDialog>

#include <filesystem>

class QTextBrowser;

namespace dds {

class IDialog;

// Where the guide is: ghid/Ghid.html of the program folder.
std::filesystem::path FisierGhid();

class TGhidUtilizare : public QDialog {
    Q_OBJECT
public:
    TGhidUtilizare(const std::filesystem::path& fisier, QWidget* parinte = nullptr);
    QTextBrowser* Text() const { return FText; }

private:
    QTextBrowser* FText;
};

// Shows the guide beside `parinte` (the same window again when it is already open); without the
// guide's file says where it was looked for.
void ArataGhid(IDialog& dialog, QWidget* parinte);

} // namespace dds
