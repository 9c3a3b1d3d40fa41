// The print of the demo town hall's annexes of March: laying out the page report and writing its
// PDF, for annex 2 of the paragraph 02/51.02.01 and for the chapter's 2a+2b+2c screen.

#include "MainQt.h"

#include "ecran/DXBLink.h"
#include "ecran/EcranTabel.h"
#include "ecran/GrilaEcran.h"
#include "engine/BancaDeDate.h"
#include "engine/OperatiiUnitate.h"
#include "monthly/Anexe.h"
#include "monthly/ConfiguratorLunar.h"
#include "monthly/Document.h"
#include "monthly/Import.h"
#include "printing/Tiparire.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

namespace {

// The default member initializers run before the constructor body, so `banca` is already bound to
// the document's bank when the unit is added and the export imported.
struct Demo {
    Demo() {
        dds::TDateUnitateNoua d;
        d.Denumire = "Primaria Comunei Demo";
        d.Antet1 = "ROMANIA - JUDETUL DEMO";
        d.Antet2 = "PRIMARIA COMUNEI DEMO";
        d.NumeDirector = "Ion Popescu";
        d.NumeContabil = "Maria Ionescu";
        unitate = &dds::AdaugaUnitate(banca, d);
        banca.UnitateImplicita = unitate;
        dds::ImportaLiniiPraxel(
            banca, *unitate,
            dds::CitesteLiniileExportului(DDS_SOURCE_DIR "/data/demo/ExpMonitCh2.txt"));
    }
    // The screen of an annex of March.
    std::unique_ptr<dds::TEcranTabel> Ecran(const std::string& item, dds::TTipAnexa tip) {
        // The entry looked up belongs to the demo unit, month 3 and the given item; `tip` then
        // picks which annex definition of that entry the screen loads.
        dds::TPerCapitol& intrare = document.Lunar().ListaCF.Intrare(unitate, dds::Luna(3), item);
        auto ecran = std::make_unique<dds::TEcranTabel>();
        ecran->LoadDoc(dds::DefinitieAnexa(intrare, tip), std::make_unique<dds::TDXBLink>(), banca);
        return ecran;
    }
    // `document` must stay declared before `banca`: members are initialized in declaration order,
    // and `banca` binds to what `document.Banca()` returns.
    dds::TDocument document;
    dds::TBancaDeDate& banca = document.Banca();
    dds::TUnitate* unitate = nullptr;
};

Demo& DateDemo() {
    // Built on the first call and shared by both benchmarks, so the import runs once and outside
    // the timed loops.
    static Demo demo;
    return demo;
}

// The screen is made before the loop; the timing covers the grid, the page layout and the PDF
// writing together.
void Tipareste(benchmark::State& state, const std::string& item, dds::TTipAnexa tip) {
    const auto ecran = DateDemo().Ecran(item, tip);
    // All iterations write to this one path, which is why a single remove after the loop is
    // enough.
    const auto pdf = std::filesystem::temp_directory_path() / "bench_tiparire.pdf";
    int pagini = 0;
    for (auto _ : state) {
        const auto grila = dds::GrilaEcranDeTiparit(*ecran, false);
        const dds::tiparire::TRaport r =
            dds::tiparire::ConstruiesteRaport(*grila, dds::tiparire::THartie::A4);
        dds::tiparire::ScriePdf(r, pdf);
        pagini = r.NrPagini();
    }
    // Page count of the last iteration, shown beside the time; it stays 0 if the loop body never
    // ran.
    state.counters["pagini"] = pagini;
    std::filesystem::remove(pdf);
}

void BM_PrintAnnex2(benchmark::State& state) {
    Tipareste(state, "02/51.02.01", dds::TTipAnexa::Anexa2);
}
BENCHMARK(BM_PrintAnnex2)->Unit(benchmark::kMillisecond);

void BM_PrintAnnex2abc(benchmark::State& state) {
    Tipareste(state, "02/51.02", dds::TTipAnexa::Anexa2abc);
}
BENCHMARK(BM_PrintAnnex2abc)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return dds::bench::RuleazaCuQt<QGuiApplication>(argc, argv);
}
