// The desktop program on the 20-unit archive, offscreen: its start (the main window built, the
// default archive of the program folder opened, the unit list and menus made) and the first and
// second opening of an annex screen through its menu entry, each until the screen is shown.
// BM_Summary prints the times (target: a first annex screen within 100 ms). The splash window's
// fixed time before the main window is left out.

#include "ArhivaBench.h"
#include "MainQt.h"

#include "gui/app/CautareMeniu.h"
#include "gui/app/Parametri.h"
#include "gui/app/QuorinDDSMain.h"
#include "gui/ecran/AsteptatiPutin.h"
#include "monthly/Document.h"
#include "platform/Servicii.h"
#include "platform/SettingsStoreMemorie.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <functional>

namespace {

namespace fs = std::filesystem;

// The first entry below `meniu` (at any depth) whose caption ends with `text`.
QAction* Cauta(QMenu& meniu, const QString& text) {
    for (QAction* a : meniu.actions()) {
        if (a->menu() != nullptr) {
            if (QAction* gasita = Cauta(*a->menu(), text)) {
                return gasita;
            }
        } else if (dds::CaptieActiune(*a).endsWith(text)) {
            return a;
        }
    }
    return nullptr;
}

QAction* IntrareAnexa(dds::TQuorinDDSMain& fereastra, const QString& unitate, const QString& item) {
    QAction* u = dds::ActiuneDinMeniu(*fereastra.menuBar(), {unitate});
    return u == nullptr || u->menu() == nullptr ? nullptr : Cauta(*u->menu(), item);
}

// Milliseconds until `fapta` is done and the events it posted (the rebuild after a menu click)
// have run.
double Milisecunde(const std::function<void()>& fapta) {
    QElapsedTimer ceas;
    ceas.start();
    fapta();
    QCoreApplication::processEvents();
    return static_cast<double>(ceas.nsecsElapsed()) / 1e6;
}

void BM_Summary(benchmark::State& state) {
    const fs::path program = dds::bench::Dosar() / "program";
    fs::create_directories(program);
    fs::copy_file(dds::bench::Arhiva(), program / "DDSDB.ch17",
                  fs::copy_options::overwrite_existing);
    setenv("DDS_PROGRAM_DIR", program.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (dds::bench::Dosar() / "config").c_str(), 1);
    double pornire = 0, alegere = 0, prima = 0, aDoua = 0, alegere2 = 0, altaUnitate = 0;
    for (auto _ : state) {
        std::unique_ptr<dds::TQuorinDDSMain> fereastra;
        pornire = Milisecunde([&] {
            // The program's services but for the settings, kept in memory.
            auto document = std::make_unique<dds::TDocument>();
            document->Servicii().PuneSetari(std::make_shared<dds::SettingsStoreMemorie>());
            dds::FolosesteAsteptatiPutin(document->Servicii());
            fereastra = std::make_unique<dds::TQuorinDDSMain>(dds::AnalizeazaParametri({}),
                                                              std::move(document));
            fereastra->show();
        });
        alegere = Milisecunde([&] { fereastra->ListaUnitati()->setCurrentRow(10); });
        QAction* a = IntrareAnexa(*fereastra, "Unitatea 11", "51.02");
        QAction* b = IntrareAnexa(*fereastra, "Unitatea 11", "51.02.01");
        if (a == nullptr || b == nullptr) {
            state.SkipWithError("no annex entry of the unit in the menu");
            return;
        }
        prima = Milisecunde([&] { a->trigger(); });
        // The menu is made again after a click: the entries are looked up anew.
        b = IntrareAnexa(*fereastra, "Unitatea 11", "51.02.01");
        aDoua = Milisecunde([&] { b->trigger(); });
        alegere2 = Milisecunde([&] { fereastra->ListaUnitati()->setCurrentRow(11); });
        QAction* c = IntrareAnexa(*fereastra, "Unitatea 12", "51.02");
        if (c == nullptr) {
            state.SkipWithError("no annex entry of the other unit in the menu");
            return;
        }
        altaUnitate = Milisecunde([&] { c->trigger(); });
    }
    std::printf("dds on the %d-unit archive (wall clock, offscreen):\n"
                "  start (window, archive, unit list, menus)  %.0f ms\n"
                "  a unit chosen in the list (its menus)      %.0f ms\n"
                "  first annex screen of the unit             %.0f ms (target 100 ms)\n"
                "  another annex of the same unit             %.0f ms\n"
                "  another unit chosen, its first annex       %.0f ms, %.0f ms\n",
                dds::bench::kUnitati, pornire, alegere, prima, aDoua, alegere2, altaUnitate);
}
BENCHMARK(BM_Summary)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return dds::bench::RuleazaCuQt<QApplication>(argc, argv);
}
