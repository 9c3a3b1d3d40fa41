// The texts of Qt's own widgets in Romanian once the program's translation is installed: the
// entry field's context menu, the standard buttons, the file dialog's labels.

#include "gui/app/TraducereQt.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>

namespace dds {
namespace {

TEST(TraducereQt, QtWidgetsSpeakRomanian) {
    // The translation is installed before any widget is built, since the widgets take their
    // standard texts when they are created.
    ASSERT_TRUE(InstaleazaTraducereaQt());

    QLineEdit camp;
    camp.setText("1.234,56");
    // Qt hands ownership of this menu to the caller, so it is kept in a unique_ptr.
    const std::unique_ptr<QMenu> meniu(camp.createStandardContextMenu());
    QStringList texte;
    for (const QAction* a : meniu->actions()) {
        // Qt may put the shortcut after a tab in the action's text: "&Copiaza\tCtrl+C" becomes
        // "&Copiaza".
        texte << a->text().section('\t', 0, 0);
    }
    EXPECT_TRUE(texte.contains("&Copiaza")) << texte.join('|').toStdString();
    EXPECT_TRUE(texte.contains("&Lipeste")) << texte.join('|').toStdString();
    EXPECT_TRUE(texte.contains("Selecteaza tot")) << texte.join('|').toStdString();

    QDialogButtonBox butoane(QDialogButtonBox::Ok | QDialogButtonBox::Cancel |
                             QDialogButtonBox::Yes | QDialogButtonBox::No);
    EXPECT_EQ(butoane.button(QDialogButtonBox::Cancel)->text(), "Renunt");
    EXPECT_EQ(butoane.button(QDialogButtonBox::Yes)->text(), "&Da");
    EXPECT_EQ(butoane.button(QDialogButtonBox::No)->text(), "&Nu");

    QFileDialog dialog;
    // A native dialog would have no Qt labels to find. The object names searched below are
    // internal to Qt's own dialog, so a null result may mean a change in Qt and not a missing
    // translation.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    const QLabel* nume = dialog.findChild<QLabel*>("fileNameLabel");
    ASSERT_NE(nume, nullptr);
    EXPECT_EQ(nume->text(), "&Numele fisierului:");
    const QLabel* tip = dialog.findChild<QLabel*>("fileTypeLabel");
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->text(), "Fisiere de tipul:");
}

} // namespace
} // namespace dds
