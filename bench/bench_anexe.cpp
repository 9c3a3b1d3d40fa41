// The annex screen 2a+2b+2c of December for a chapter of 10 paragraphs, all months filled:
// binding every amount column to compiled cells, and evaluating every cell of the screen.

#include "ecran/DXBLink.h"
#include "ecran/EcranTabel.h"
#include "engine/BancaDeDate.h"
#include "engine/OperatiiUnitate.h"
#include "monthly/Anexe.h"
#include "monthly/ConfiguratorLunar.h"
#include "monthly/Document.h"

#include <benchmark/benchmark.h>

namespace {

// Times the loading of one annex screen apart from the reading of its cells. Each benchmark builds
// its own Capitol10 before the timed loop, so filling the tables stays out of the figures. The
// fixture's entry gives the screen definition, LoadDoc binds it to the fixture's bank, and
// ValoareAfisata then reads the cells.
struct Capitol10 {
    Capitol10() {
        dds::TDateUnitateNoua d;
        d.Denumire = "Bench";
        unitate = &dds::AdaugaUnitate(banca, d);
        banca.UnitateImplicita = unitate;
        for (int p = 1; p <= 10; ++p) {
            dds::AdaugaParagraf(*unitate,
                                "02/51.02." + std::string(p < 10 ? "0" : "") + std::to_string(p));
        }
        banca.PrepTab();
        std::int64_t v = 1;
        for (const auto& t : unitate->ListaTabele) {
            // The length of the code is the whole test: 02/51.02 has 8 characters and 02/51.02.01
            // already 11, so a change in the form of table codes moves this limit.
            if (t->CodTabel.size() > 11) { // paragraph tables only: chapters are computed
                for (const auto& r : t->ListaLinii) {
                    for (auto& x : r->Valori) {
                        // Raw amounts run 100, 200 and so on up to 997200, then a single 0 when v
                        // reaches 9973, and start again at 100.
                        x = dds::Currency::DinBrut((v++ % 9973) * 100);
                    }
                }
            }
        }
        intrare = &document.Lunar().ListaCF.Intrare(unitate, dds::Luna(12), "02/51.02");
    }
    // Must stay above banca, which is bound to this document's own bank while the members are
    // initialised.
    dds::TDocument document;
    dds::TBancaDeDate& banca = document.Banca();
    dds::TUnitate* unitate = nullptr;
    dds::TPerCapitol* intrare = nullptr;
};

void BM_BindScreen2abc(benchmark::State& state) {
    Capitol10 c;
    const dds::TTabelGUI& def = dds::DefinitieAnexa(*c.intrare, dds::TTipAnexa::Anexa2abc);
    for (auto _ : state) {
        // Made inside the loop, so each iteration also pays for building and destroying the
        // screen.
        dds::TEcranTabel ecran;
        ecran.LoadDoc(def, std::make_unique<dds::TDXBLink>(), c.banca);
        benchmark::DoNotOptimize(ecran.NumarLinii());
    }
}
BENCHMARK(BM_BindScreen2abc)->Unit(benchmark::kMillisecond);

void BM_EvaluateScreen2abc(benchmark::State& state) {
    Capitol10 c;
    const dds::TTabelGUI& def = dds::DefinitieAnexa(*c.intrare, dds::TTipAnexa::Anexa2abc);
    dds::TEcranTabel ecran;
    // Loaded once before the loop, so the timing covers cell reads alone.
    ecran.LoadDoc(def, std::make_unique<dds::TDXBLink>(), c.banca);
    for (auto _ : state) {
        for (int j = 0; j < ecran.NumarLinii(); ++j) {
            for (int k = 0; k < ecran.NumarColoane(); ++k) {
                benchmark::DoNotOptimize(ecran.ValoareAfisata(j, k));
            }
        }
    }
}
BENCHMARK(BM_EvaluateScreen2abc)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
