#include "gui/app/Aplicatie.h"

#include "classifications/BibliotecaClasificatii.h"
#include "classifications/MapareBuget.h"
#include "gui/app/DialogQt.h"
#include "gui/app/InstantaUnica.h"
#include "gui/app/Parametri.h"
#include "gui/app/Plasare.h"
#include "gui/app/QuorinDDSMain.h"
#include "gui/app/Splash.h"
#include "gui/app/StergereUnitati.h"
#include "gui/app/Texte.h"
#include "gui/app/TraducereQt.h"
#include "gui/app/VerificareRaportului.h"
#include "gui/clasificatii/ComenziClasificatii.h"
#include "gui/dialoguri/ComenziDialoguri.h"
#include "gui/ecran/AsteptatiPutin.h"
#include "gui/tiparire/Imprimante.h"
#include "gui/tiparire/TiparireGrile.h"
#include "gui/tiparire/TiparirePozaEcran.h"
#include "gui/transfer/ComenziTransfer.h"
#include "platform/Cai.h"
#include "platform/Dialog.h"
#include "platform/Servicii.h"
#include "platform/SettingsStore.h"
#include "qtplatform/QtSettingsStore.h"

#include <QApplication>
#include <QPointer>

namespace dds {

namespace {

// The designed size of the main window.
constexpr QSize kMarimeProiectata(1100, 800);

void InstaleazaPlatforma(TServicii& servicii) {
    QApplication::setApplicationDisplayName(QString::fromLatin1(kTitluProgram));
    InstaleazaTraducereaQt();
    const auto setari = std::make_shared<QtSettingsStore>(DomeniuSetari::Utilizator);
    const auto dialog = std::make_shared<DialogQt>();
    servicii.PuneSetari(setari);
    servicii.PuneDialog(dialog);
    FolosesteAsteptatiPutin(servicii);
    InstaleazaDispozitive(servicii);
}

// The commands that the windows of the other folders bring: the unit windows, the classification
// chooser, the export and transfer windows (their registration functions set the commands of
// the window's document), and the static entries of the main window.
void ConecteazaFerestrele(TQuorinDDSMain& fereastra) {
    TDocument& document = fereastra.Document();
    InregistreazaComenziDialoguri(document, &fereastra);
    InregistreazaComenziClasificatii(document, &fereastra);
    InregistreazaComenziTransfer(document, &fereastra);
    // After the export command: the report is checked before it is exported.
    InregistreazaVerificarea(fereastra);
    const QPointer<TQuorinDDSMain> f(&fereastra);
    InregistreazaCopiereArhiva(
        document, &fereastra, [f] { return f && f->Salveaza(); }, fereastra.CopiazaPeDischeta);
    InregistreazaStergerea(fereastra);
    fereastra.AdaugaUnitate = [&document](QWidget* parinte) {
        return ArataAdaugaUnitate(document, parinte);
    };
    fereastra.DespreProgram = [&document](QWidget* parinte) {
        ArataDespre(document.Servicii().Dialog(), parinte);
    };
    fereastra.TransmiteMesaj = ArataMesaj;
}

// The start-up step of the budget mapping: "maparebuget.txt" of the program folder is read and
// its tags are handed to the classification library. A refused file is reported and the program
// goes on with the library's own funding sources.
void PornesteMaparea(TDocument& document) {
    IDialog& dialog = document.Servicii().Dialog();
    TFurnizorClasificatii& clasificatii = document.Clasificatii();
    RuleazaComanda(dialog, [&] {
        const std::string mesaj =
            clasificatii.PornesteMapare(DosarFisiereProgram(), [&](const std::string& tag) {
                clasificatii.AdaugaTag(dialog, tag);
            });
        if (!mesaj.empty()) {
            dialog.Arata(mesaj, TTipMesaj::Avertisment);
        }
    });
}

} // namespace

int RuleazaProgram(const std::vector<std::string>& parametri, const TOptiuniPornire& optiuni) {
    // The one document of the run, made first: its services speak for every step of the start.
    auto document = std::make_unique<TDocument>();
    if (optiuni.InstaleazaServicii) {
        optiuni.InstaleazaServicii(document->Servicii());
    } else {
        InstaleazaPlatforma(document->Servicii());
    }
    IDialog& dialog = document->Servicii().Dialog();
    PornesteMaparea(*document);
    // The grid printer of the run, which the main window hands to its table screens.
    TTiparireGrile tiparire(optiuni.Imprimante ? optiuni.Imprimante : ImprimanteSistem(),
                            document->Servicii());
    // The picture print of the table screens, previewed with the same printers.
    TDocument& doc = *document;
    const TTiparirePozaEcran tiparirePoza(tiparire,
                                          [&doc] { return doc.ConfigGeneralitati().LunaCurenta; });

    const TInstantaUnica instanta(optiuni.DosarBlocare);
    if (!instanta.Obtinuta()) {
        dialog.Arata(kMesajInstantaDubla, TTipMesaj::Eroare);
        return 1;
    }

    const TParametriProgram p = AnalizeazaParametri(parametri);
    TSplashDDS splash;
    splash.Asteapta(p.DoarSplash, DurataSplashMs());
    if (p.DoarSplash) {
        return 0;
    }

    TQuorinDDSMain fereastra(p, std::move(document));
    fereastra.ImprimantaGrila = tiparire.ImprimantaGrila();
    fereastra.TiparirePoza = tiparirePoza.Tiparire();
    ConecteazaFerestrele(fereastra);
    // On smaller monitors the window is shown maximised at once: Qt applies it when the window
    // appears, so nothing has to watch for that moment.
    if (PlaseazaFereastra(fereastra, kMarimeProiectata)) {
        fereastra.showMaximized();
    } else {
        fereastra.show();
    }
    splash.close();
    return optiuni.Bucla ? optiuni.Bucla(fereastra) : QApplication::exec();
}

} // namespace dds
