// The list of findings on its own: a row opened with the mouse or the keyboard takes the user to
// its cell once.

#include "gui/ecran/VerificareRaport.h"
#include "DialogScriptat.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace dds {
namespace {

// Each test gets a fresh dialog built on two equal findings, sends Qt events straight to its
// table, and reads in Duse how often the callback ran.
class VerificareRaportDlgTest : public ::testing::Test {
protected:
    void SetUp() override {
        TConstatare c;
        c.Nivel = TNivelConstatare::Eroare;
        c.Unitate = "0000";
        c.Item = "02/51.02.01";
        c.Luna = Luna(3);
        Lista = std::make_unique<TVerificareRaportDlg>(D, std::vector<TConstatare>{c, c}, Luna(3),
                                                       [this](const TConstatare&) { ++Duse; });
        Lista->show();
        QApplication::processEvents();
    }

    // The button is fixed to the left one; apasate is what is still held after the event, so a
    // press passes LeftButton and a release NoButton.
    void Mouse(QWidget* w, QEvent::Type tip, QPoint loc, Qt::MouseButtons apasate) {
        QMouseEvent e(tip, QPointF(loc), w->mapToGlobal(QPointF(loc)), Qt::LeftButton, apasate,
                      Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }

    // Declared before Lista, so it is destroyed after the dialog that was built with it.
    teste::DialogScriptat D;
    std::unique_ptr<TVerificareRaportDlg> Lista;
    int Duse = 0;
};

TEST_F(VerificareRaportDlgTest, ADoubleClickOnARowGoesToItsCellOnce) {
    QTableWidget* tabel = Lista->Tabel();
    QWidget* vedere = tabel->viewport();
    // visualRect gives viewport coordinates, which is why the events go to the viewport and not to
    // the table.
    const QPoint loc = tabel->visualRect(tabel->model()->index(1, 1)).center();
    Mouse(vedere, QEvent::MouseButtonPress, loc, Qt::LeftButton);
    Mouse(vedere, QEvent::MouseButtonRelease, loc, Qt::NoButton);
    // Qt delivers a double click in place of the second press, so the sequence has one plain press
    // and two releases.
    Mouse(vedere, QEvent::MouseButtonDblClick, loc, Qt::LeftButton);
    Mouse(vedere, QEvent::MouseButtonRelease, loc, Qt::NoButton);
    // Runs anything still queued, so a late second call would push Duse to 2 and fail the check.
    QApplication::processEvents();
    EXPECT_EQ(Duse, 1);
    EXPECT_TRUE(D.Mesaje.empty());
}

TEST_F(VerificareRaportDlgTest, EnterOnARowGoesToItsCellOnce) {
    QTableWidget* tabel = Lista->Tabel();
    tabel->setFocus();
    tabel->setCurrentCell(0, 0);
    QKeyEvent apasat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(tabel, &apasat);
    QApplication::processEvents();
    EXPECT_EQ(Duse, 1);
}

} // namespace
} // namespace dds
