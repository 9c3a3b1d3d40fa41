/*
 * Turns one grid into a report: the constructor restores the saved entry, PrintGrid either carries
 * it out at once or lets the user pick, and Executa builds the report, previews it and then saves
 * the entry. Grid is set at the start of PrintGrid and read by both report builders, so they work
 * only from inside that call. Only entries 0 to 3 reach a builder; the rest of the list is turned
 * down when Ok is pressed.
 */
#include "gui/tiparire/GenericGridPrint.h"

#include "ecran/Grila.h"
#include "gui/tiparire/TiparireGrile.h"
#include "gui/tiparire/VizualizareRaport.h"
#include "platform/Ceas.h"
#include "platform/Dialog.h"
#include "platform/Servicii.h"
#include "platform/SettingsStore.h"
#include "printing/FisierRaport.h"
#include "printing/Masurare.h"
#include "printing/TabelContinuu.h"
#include "printing/TiparireGrila.h"
#include "qtplatform/CursorAsteptare.h"
#include "qtplatform/RandButoane.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <optional>

namespace dds {

namespace {

constexpr const char* kIdx = "idx";
constexpr const char* kZi = "zi";

// From this many columns on, a grid is offered the long A4 format first.
constexpr int kColoaneHartieContinua = 20;

tiparire::THartie Hartie(bool a3) {
    return a3 ? tiparire::THartie::A3 : tiparire::THartie::A4;
}

// True for 0 to 3, the first four entries; -1 (nothing selected) and 4 and up give false. It
// relies on TFormat keeping those four together at the start.
bool FormatTiparit(int index) {
    return index >= TGenericGridPrint::kA4 && index <= TGenericGridPrint::kA3Lung;
}

} // namespace

// The day is compared as text, so a change of the system's short date form makes a saved day stop
// matching, and the window asks again.
std::string TextAzi(ICeas& ceas) {
    const DataOra azi = ceas.AcumLocal();
    return QLocale::system()
        .toString(QDate(azi.An, azi.Luna, azi.Zi), QLocale::ShortFormat)
        .toStdString();
}

TGenericGridPrint::TGenericGridPrint(TTiparireGrile& tiparire, QWidget* parinte)
    : QDialog(parinte), FTiparire(tiparire) {
    setWindowTitle("Printare si export de date");
    FFormate = new QComboBox(this);
    // The order must follow TFormat, since the list index is used directly as the format: index 2
    // is kA4Lung.
    FFormate->addItems(
        {"Format grafic A4", "Format grafic A3", "Format grafic A4 LUNG (pt. hartie continua)",
         "Format grafic A3 LUNG (pt. hartie continua)", "Format \"dot matrix\" A4",
         "Format \"dot matrix\" A3", "Export in format CSV (Fisier text cu separatori)",
         "Export in format XLS (Excel)", "Export in format XML (Extended Markup Language)"});
    FFormate->setCurrentIndex(-1);
    FTineMinte = new QCheckBox("Tine minte formatul (maine va intreba din nou)", this);
    FOk = new QPushButton("Ok", this);
    FOk->setDefault(true);
    FRenunt = new QPushButton("Renunt", this);
    connect(FOk, &QPushButton::clicked, this, &TGenericGridPrint::Ok);
    connect(FRenunt, &QPushButton::clicked, this, &QDialog::reject);

    auto* asezare = new QVBoxLayout(this);
    asezare->addWidget(new QLabel("Formatul in care tiparesc", this));
    asezare->addWidget(FFormate);
    asezare->addWidget(FTineMinte);
    asezare->addLayout(RandButoane({FOk, FRenunt}));
    resize(420, 150);

    // A setting that cannot be read is a choice not remembered: the window asks again.
    try {
        SettingsStore& setari = FTiparire.Servicii().Setari();
        if (setari.ExistaValoare(kCheieFormatTiparire, kZi)) {
            FTineMinte->setChecked(true);
            // The box stays checked for a day that has passed, but the entry is selected only if
            // the saved day equals today's text and the number is printable.
            if (setari.CitesteText(kCheieFormatTiparire, kZi) ==
                    TextAzi(FTiparire.Servicii().Ceas()) &&
                setari.ExistaValoare(kCheieFormatTiparire, kIdx)) {
                const int idx = setari.CitesteIntreg(kCheieFormatTiparire, kIdx);
                if (FormatTiparit(idx)) {
                    FUltimaZi = 1;
                    FFormate->setCurrentIndex(idx);
                }
            }
        }
    } catch (const Eroare&) {
        FUltimaZi = 0;
    }
}

void TGenericGridPrint::PrintGrid(TKvoVirtualGrid& grila) {
    Grid = &grila;
    // From 20 columns on, entry 2 replaces the current one, even one remembered for today, because
    // this runs before the FUltimaZi test; 19 columns leave the selection alone.
    if (grila.NrColoane() >= kColoaneHartieContinua) {
        FFormate->setCurrentIndex(kA4Lung);
    }
    if (grila.NrLinii() == 0) {
        FTiparire.Servicii().Dialog().Arata(tiparire::kMesajTabelGol, TTipMesaj::Informatie);
        return;
    }
    if (FUltimaZi == 1) {
        Executa(FFormate->currentIndex());
        return;
    }
    if (exec() == QDialog::Accepted) {
        Executa(FFormate->currentIndex());
    }
}

void TGenericGridPrint::Ok() {
    const int index = FFormate->currentIndex();
    if (index < 0) {
        FTiparire.Servicii().Dialog().Arata("Selectati modul in care va fi generat raportul",
                                            TTipMesaj::Informatie);
        return;
    }
    if (!FormatTiparit(index)) {
        FTiparire.Servicii().Dialog().Arata("Numai formatele A4 si A3 sunt valide!",
                                            TTipMesaj::Informatie);
        return;
    }
    accept();
}

void TGenericGridPrint::Executa(int index) {
    switch (index) {
    case kA4:
    case kA3:
        GenereazaQRP(index == kA3);
        break;
    case kA4Lung:
    case kA3Lung:
        PrintSd2(index == kA3Lung);
        break;
    default:
        return;
    }
    // Reached only after the modal preview has closed; an exception from the report skips it, so a
    // print that failed is not remembered.
    Tine(index);
}

void TGenericGridPrint::Tine(int index) {
    SettingsStore& setari = FTiparire.Servicii().Setari();
    setari.DeschideCheie(kCheieFormatTiparire, true);
    setari.ScrieIntreg(kCheieFormatTiparire, kIdx, index);
    // Without the day the constructor ignores the number written above, so unchecking the box is
    // enough to be asked next time.
    if (FTineMinte->isChecked()) {
        setari.ScrieText(kCheieFormatTiparire, kZi, TextAzi(FTiparire.Servicii().Ceas()));
    } else {
        setari.StergeValoare(kCheieFormatTiparire, kZi);
    }
}

void TGenericGridPrint::GenereazaQRP(bool a3) {
    std::optional<tiparire::TRaport> raport;
    std::optional<tiparire::TFisierRaportTemporar> stocat; // gone when the preview closes
    {
        // The inner block ends the wait cursor before the preview opens, while the report and its
        // stored file, declared outside, last until the preview returns.
        const CursorAsteptare cursor;
        tiparire::VerificaFontArial();
        raport = tiparire::ConstruiesteRaport(*Grid, Hartie(a3));
        stocat.emplace(*raport);
    }
    FNrPaginaDePrintat = 1;
    Previzualizeaza(*raport);
}

void TGenericGridPrint::PrintSd2(bool a3) {
    std::optional<tiparire::TRaport> raport;
    {
        const CursorAsteptare cursor;
        tiparire::VerificaFontArial();
        raport = tiparire::ConstruiesteRaportContinuu(*Grid, Hartie(a3));
    }
    Previzualizeaza(*raport);
}

void TGenericGridPrint::Previzualizeaza(const tiparire::TRaport& raport) {
    // Parented to the dialog's own parent, because the dialog itself is by now hidden or was never
    // shown.
    TVizualizareRaport previzualizare(raport, FTiparire, parentWidget());
    // The whole screen also where no window manager maximises it.
    if (const QScreen* ecran = previzualizare.screen()) {
        previzualizare.setGeometry(ecran->availableGeometry());
    }
    previzualizare.showMaximized();
    previzualizare.exec();
}

} // namespace dds
