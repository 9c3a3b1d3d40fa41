#pragma once
// The common ground of the main window's tests: a scripted dialog, settings in memory, a scripted
// clock, a program folder of its own (DDS_PROGRAM_DIR) and a fresh document.

#include "DialogScriptat.h"
#include "engine/BancaDeDate.h"
#include "engine/OperatiiUnitate.h"
#include "engine/Setari.h"
#include "gui/app/CautareMeniu.h"
#include "gui/app/Parametri.h"
#include "gui/app/QuorinDDSMain.h"
#include "monthly/Document.h"
#include "platform/Ceas.h"
#include "platform/Servicii.h"
#include "platform/SettingsStoreMemorie.h"

#include "FisiereTest.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QStringList>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace dds::teste {

class CeasScriptat : public ICeas {
public:
    DataOra AcumLocal() override { return Data; }
    std::int64_t Milisecunde() override { return Ms; }

    DataOra Data{2024, 3, 15, 14, 7, 0};
    std::int64_t Ms = 1'000'000;
};

class FixturaApp : public CuDialog {
protected:
    void SetUp() override {
        CuDialog::SetUp();
        Dosar = teste::DosarTemporar("dds-app");
        setenv("DDS_PROGRAM_DIR", Dosar.c_str(), 1);
        Urmator = DocumentNou();
    }

    void TearDown() override {
        Fereastra.reset();
        Urmator.reset();
        unsetenv("DDS_PROGRAM_DIR");
        std::error_code ec;
        std::filesystem::remove_all(Dosar, ec);
        CuDialog::TearDown();
    }

    // The main window as the program makes it for these parameters. The open and save dialogs and
    // the removal choosers fail the test unless a test answers them.
    TQuorinDDSMain& Porneste(const std::vector<std::string>& parametri = {}) {
        return PornesteCu(AnalizeazaParametri(parametri));
    }
    TQuorinDDSMain& PornesteCu(const TParametriProgram& parametri) {
        Fereastra.reset();
        if (!Urmator) {
            Urmator = DocumentNou();
        }
        Fereastra = std::make_unique<TQuorinDDSMain>(parametri, std::move(Urmator));
        Fereastra->AlegeFisierDeschis = [](QWidget*) -> std::optional<std::string> {
            ADD_FAILURE() << "unexpected open dialog";
            return std::nullopt;
        };
        Fereastra->AlegeFisierSalvare = [](QWidget*) -> std::optional<std::string> {
            ADD_FAILURE() << "unexpected save dialog";
            return std::nullopt;
        };
        Fereastra->AlegeItemDeSters = Fereastra->AlegeUnitateDeSters =
            [](QWidget*, const std::vector<std::string>&) -> std::optional<std::string> {
            ADD_FAILURE() << "unexpected removal chooser";
            return std::nullopt;
        };
        return *Fereastra;
    }

    // A document whose services are the test's: the scripted dialog, the settings in memory and
    // the scripted clock.
    std::unique_ptr<TDocument> DocumentNou() {
        auto doc = std::make_unique<TDocument>();
        PuneServiciileTestului(doc->Servicii());
        return doc;
    }
    void PuneServiciileTestului(TServicii& servicii) const {
        servicii.PuneDialog(D);
        servicii.PuneSetari(Setari);
        servicii.PuneCeas(CeasTest);
    }

    // The window's document, or before the window starts the one it will start with.
    TDocument& Doc() {
        if (Fereastra) {
            return Fereastra->Document();
        }
        if (!Urmator) {
            Urmator = DocumentNou();
        }
        return *Urmator;
    }
    TBancaDeDate& Banca() { return Doc().Banca(); }

    static TUnitate& Unitate(const std::string& denumire, TBancaDeDate& banca) {
        TDateUnitateNoua date;
        date.Denumire = denumire;
        return AdaugaUnitate(banca, date);
    }
    TUnitate& Unitate(const std::string& denumire) { return Unitate(denumire, Banca()); }

    // The menu-bar action at the end of a path of captions, or null.
    QAction* Actiune(const QStringList& cale) const {
        return ActiuneDinMeniu(*Fereastra->menuBar(), cale);
    }

    // The captions of a menu's entries, in order ("-" for a separator).
    QStringList Intrari(const QStringList& cale) const {
        QStringList texte;
        QAction* meniu = Actiune(cale);
        if (meniu == nullptr || meniu->menu() == nullptr) {
            return texte;
        }
        for (QAction* a : meniu->menu()->actions()) {
            texte << (a->isSeparator() ? QStringLiteral("-") : CaptieFaraAccelerator(a->text()));
        }
        return texte;
    }

    // Runs what the window deferred (the rebuild after a generated-menu click).
    static void Proceseaza() {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    std::filesystem::path Dosar;
    std::shared_ptr<SettingsStoreMemorie> Setari = std::make_shared<SettingsStoreMemorie>();
    std::shared_ptr<CeasScriptat> CeasTest = std::make_shared<CeasScriptat>();
    // The document the next window starts with (a new one when none was prepared).
    std::unique_ptr<TDocument> Urmator;
    std::unique_ptr<TQuorinDDSMain> Fereastra;
};

} // namespace dds::teste
