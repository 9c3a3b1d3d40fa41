/*
 * Lets the user pick one of the plugged-in USB sticks and gives back its root path. Showing the
 * window fills the list and starts a timer that searches again each second; FAlegere keeps the
 * found lines and the selected row between searches. Ok stores the path in CaleStick before
 * accepting, and done stops the timer and clears the path on any other ending.
 */
#include "gui/transfer/AlegeStickUSB.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace dds {

TAlegeStickUSB::TAlegeStickUSB(Drives& dispozitive, QWidget* parinte)
    : QDialog(parinte), FDispozitive(dispozitive), FLista(new QListWidget(this)),
      FActualizeaza(new QPushButton(QStringLiteral("Actualizeaza"), this)),
      FOk(new QPushButton(QStringLiteral("Ok"), this)),
      FRenunt(new QPushButton(QStringLiteral("Renunt"), this)), FCronometru(new QTimer(this)),
      FStare(new QLabel(this)) {
    setWindowTitle(QStringLiteral("Alege STICK-ul USB pe care se va efectua copia de siguranta"));
    setModal(true);
    auto* tot = new QVBoxLayout(this);
    tot->addWidget(new QLabel(
        QStringLiteral("Alegeti stick-ul USB din lista de mai jos si apasati butonul OK"), this));
    tot->addWidget(new QLabel(QStringLiteral("Daca stick-ul USB nu a fost conectat la calculator, "
                                             "va rugam sa-l conectati acum!"),
                              this));
    tot->addWidget(FLista, 1);
    FStare->setWordWrap(true);
    tot->addWidget(FStare);
    auto* butoane = new QHBoxLayout;
    butoane->addWidget(FActualizeaza);
    butoane->addStretch(1);
    butoane->addWidget(FOk);
    butoane->addWidget(FRenunt);
    tot->addLayout(butoane);
    // Keeps Enter from pressing one of these buttons by itself.
    for (QPushButton* b : {FActualizeaza, FOk, FRenunt}) {
        b->setAutoDefault(false);
    }
    resize(520, 300);

    FCronometru->setInterval(1000);
    connect(FCronometru, &QTimer::timeout, this, &TAlegeStickUSB::Actualizeaza);
    connect(FActualizeaza, &QPushButton::clicked, this, &TAlegeStickUSB::Actualizeaza);
    connect(FOk, &QPushButton::clicked, this, &TAlegeStickUSB::Ok);
    connect(FRenunt, &QPushButton::clicked, this, &QDialog::reject);
    connect(FLista, &QListWidget::currentRowChanged, this,
            [this](int rand) { FAlegere.Selectat = rand; });
}

// An unchanged list is left alone, so the user's selection is not disturbed each second. A message
// set by Ok also stays until the sticks change.
void TAlegeStickUSB::Actualizeaza() {
    const bool schimbat = FAlegere.Actualizeaza(TListaInfoUSBDrive(FDispozitive));
    if (FAlegere.ListaCurenta.empty()) {
        FStare->setText(QString::fromLatin1(kNiciUnStick));
    } else if (schimbat) {
        FStare->clear();
    }
    if (!schimbat) {
        return;
    }
    // Kept aside because clearing and refilling the list emits currentRowChanged, whose handler
    // overwrites FAlegere.Selectat. The value is put back at the end.
    const int selectat = FAlegere.Selectat;
    FLista->clear();
    for (const std::string& linie : FAlegere.ListaCurenta) {
        FLista->addItem(QString::fromStdString(linie));
    }
    FLista->setCurrentRow(selectat);
    if (selectat < 0) {
        FLista->clearSelection();
    }
    FAlegere.Selectat = selectat;
}

void TAlegeStickUSB::Ok() {
    const auto selectate = FLista->selectedItems();
    if (selectate.isEmpty()) {
        // The window stays open, and says why.
        FStare->setText(
            QString::fromLatin1(FAlegere.ListaCurenta.empty() ? kNiciUnStick : kAlegetiStickul));
        return;
    }
    // Must precede CaleAleasa, which takes no row and works from the state of FAlegere.
    FAlegere.Selectat = FLista->row(selectate.front());
    CaleStick = FAlegere.CaleAleasa();
    accept();
}

void TAlegeStickUSB::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The first tick comes a second later; without this call the list would start empty.
    Actualizeaza();
    FCronometru->start();
}

// Accepting and rejecting both end here, so the timer never outlasts the choice.
void TAlegeStickUSB::done(int rezultat) {
    FCronometru->stop();
    if (rezultat != QDialog::Accepted) {
        CaleStick.clear();
    }
    QDialog::done(rezultat);
}

std::string AlegeStick(Drives& dispozitive, QWidget* parinte) {
    TAlegeStickUSB fereastra(dispozitive, parinte);
    return fereastra.exec() == QDialog::Accepted ? fereastra.CaleStick : std::string();
}

} // namespace dds
