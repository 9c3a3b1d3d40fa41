// The about box and the message window.

#include "gui/dialoguri/ComenziDialoguri.h"
#include "gui/dialoguri/Despre.h"
#include "gui/dialoguri/TransmiteMesaj.h"

#include "DialogScriptat.h"
#include "dialoguri/Modal.h"
#include "platform/Versiune.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QUrl>

#include <gtest/gtest.h>

#include <vector>

using namespace dds;
using dds::teste::CuDialog;
using dds::teste::PeFereastraModala;

using Despre = CuDialog;

TEST_F(Despre, ShowsTheTitleAndTheVersion) {
    TDespre fereastra(*D);
    EXPECT_EQ(fereastra.windowTitle(), "Despre");
    EXPECT_EQ(fereastra.Titlu()->text(), "Redezuveri du vizuzude - 2017");
    EXPECT_EQ(fereastra.Versiune()->text().toStdString(), "Ver: " + VersiuneProgram());
    EXPECT_EQ(fereastra.ButonOk()->text(), "Ok");
}

TEST_F(Despre, TheWebAndEMailLinksOpenTheirAddresses) {
    TDespre fereastra(*D);
    std::vector<QUrl> deschise;
    // The test's handler stands in for really opening an address: it records the URL and answers
    // true, meaning it was opened. That answer is why the message list must still be empty at the
    // end; a false answer would produce a message.
    fereastra.DeschideAdresa = [&](const QUrl& url) {
        deschise.push_back(url);
        return true;
    };
    // What a click on each label sends.
    for (QLabel* legatura : {fereastra.LegaturaWeb(), fereastra.LegaturaEMail()}) {
        const QString html = legatura->text();
        // The 6 skips the characters of href=" itself, so the text sent runs from there to the
        // next quote. In <a href="abc"> the attribute starts at 3, the address at 9 and the
        // closing quote is at 12, which gives the three characters abc.
        const qsizetype inceput = html.indexOf("href=\"") + 6;
        emit legatura->linkActivated(html.mid(inceput, html.indexOf('"', inceput) - inceput));
    }
    // An ASSERT, because the next lines index the vector and must not run with fewer than two
    // entries.
    ASSERT_EQ(deschise.size(), 2u);
    EXPECT_EQ(deschise[0], QUrl(ContactProducator::Web));
    EXPECT_EQ(deschise[1], QUrl(QStringLiteral("mailto:") + ContactProducator::EMail));
    EXPECT_TRUE(D->Mesaje.empty());
}

TEST_F(Despre, AnAddressTheSystemCannotOpenIsReported) {
    TDespre fereastra(*D);
    fereastra.DeschideAdresa = [](const QUrl&) {
        return false;
    };
    fereastra.Deschide(ContactProducator::Web);
    ASSERT_EQ(D->Mesaje.size(), 1u);
    EXPECT_NE(D->Mesaje[0].Text.find(ContactProducator::Web), std::string::npos);
}

TEST_F(Despre, OkCloses) {
    // The guard must exist before the window opens: ArataDespre does not return until the window
    // is closed, and the guard's zero timer fires inside that wait.
    PeFereastraModala<TDespre> garda([](TDespre& f) { f.ButonOk()->click(); });
    ArataDespre(*D, nullptr);
    EXPECT_EQ(garda.Deschise(), 1);
}

TEST(TransmiteMesaj, NothingCanBeSentAndRenuntCloses) {
    TTransmiteMesaj fereastra;
    EXPECT_EQ(fereastra.windowTitle(), "Transmite un mesaj");
    EXPECT_FALSE(fereastra.ButonTransmite()->isEnabled());
    EXPECT_EQ(fereastra.ButonTransmite()->text(), "Transmite");
    EXPECT_TRUE(fereastra.CuBazaDeDate()->isChecked());
    EXPECT_EQ(fereastra.CuBazaDeDate()->text(), "Transmite si baza de date curenta");
    // Typing in every field does not enable sending.
    for (QLineEdit* camp : {fereastra.TitluMesaj(), fereastra.Institutie(),
                            fereastra.PersoanaContact(), fereastra.TelefonContact()}) {
        camp->setText("x");
    }
    EXPECT_FALSE(fereastra.ButonTransmite()->isEnabled());

    PeFereastraModala<TTransmiteMesaj> garda([](TTransmiteMesaj& f) {
        EXPECT_FALSE(f.ButonTransmite()->isEnabled());
        f.ButonRenunt()->click();
        // Checked inside the action, because the guard itself rejects a dialog that is still
        // visible afterwards and a check after ArataMesaj could not tell the two apart.
        EXPECT_FALSE(f.isVisible());
    });
    ArataMesaj(nullptr);
    EXPECT_EQ(garda.Deschise(), 1);
}
