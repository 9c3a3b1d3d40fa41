// Formula compilation and evaluation of a deep sum network: 41 lines x 12 months x 10 paragraphs
// of stored cells, read through slot references.

#include "engine/BancaDeDate.h"
#include "engine/Sablon.h"
#include "formula/Compilator.h"
#include "formula/TabeleUnitate.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// Builds a bank of one unit with 120 tables, one per paragraph and month, and times the two halves
// of formula work apart. BM_CompileFormula compiles the same text in every iteration, while
// BM_EvaluateNetwork compiles its 41 formulas beforehand and takes only their values in the loop.
// The constructor of Retea and the code that writes the formulas must spell table names alike,
// because the references find their cells by those names.
constexpr int kLinii = 41;
constexpr int kLuni = 12;
constexpr int kParagrafe = 10;

std::string Luna(int m) {
    return (m < 10 ? "0" : "") + std::to_string(m);
}

struct Retea {
    Retea() {
        sablon.RecCol("LUNA", "Plati in luna");
        sablon.RecCol("LUNA_TA", "Total plati anterioare");
        for (int l = 1; l <= kLinii; ++l) {
            sablon.RecLinie("R" + std::to_string(l), "Linia " + std::to_string(l));
        }
        auto u = std::make_unique<dds::TUnitate>(&banca);
        u->Cod = "0000";
        // The list takes ownership and u is left empty, so from here on the unit is reached
        // through the returned reference.
        dds::TUnitate& unitate = banca.ListaUnitati.Add(std::move(u));
        banca.UnitateImplicita = &unitate;
        for (int p = 1; p <= kParagrafe; ++p) {
            for (int m = 1; m <= kLuni; ++m) {
                GenTabDate(unitate, "L/P" + std::to_string(p) + "/" + Luna(m), sablon, "");
            }
        }
        std::int64_t v = 1;
        for (const auto& t : unitate.ListaTabele) {
            for (const auto& r : t->ListaLinii) {
                // Index 0 is LUNA, the first column registered and the one the formulas read; the
                // values run from 1 to 996, then 0, and repeat.
                r->Valori[0] = dds::Currency::DinUnitati(v++ % 997);
            }
        }
    }
    // The whole year of one line over every paragraph: 120 explicit references.
    static std::string FormulaLinie(int l) {
        std::string f;
        for (int p = 1; p <= kParagrafe; ++p) {
            for (int m = 1; m <= kLuni; ++m) {
                // For l = 1 the text begins {R1/LUNA@L/P1/01@.}+{R1/LUNA@L/P1/02@.}; the test for
                // an empty string keeps a plus sign from leading it.
                f += (f.empty() ? "" : "+") + std::string("{R") + std::to_string(l) + "/LUNA@L/P" +
                     std::to_string(p) + "/" + Luna(m) + "@.}";
            }
        }
        return f;
    }
    // Declared before banca, so it is destroyed after the bank whose tables were generated from
    // it.
    dds::TSablonTabelDate sablon;
    dds::TBancaDeDate banca;
};

void BM_CompileFormula(benchmark::State& state) {
    Retea r;
    // A typical annex formula: the cumulative payments of a line up to December.
    std::string f;
    for (int m = 1; m <= kLuni; ++m) {
        f += (m > 1 ? "+" : "") + std::string("{R1/LUNA@L/P1/") + Luna(m) + "@.}";
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(CompileazaFormula(r.banca, f, "bench", false));
    }
    state.counters["formule/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_CompileFormula);

void BM_EvaluateNetwork(benchmark::State& state) {
    Retea r;
    // Declared after r, so the compiled cells are released before the bank they read.
    std::vector<dds::PCelula> celule;
    for (int l = 1; l <= kLinii; ++l) {
        celule.push_back(CompileazaFormula(r.banca, Retea::FormulaLinie(l), "bench", false));
    }
    for (auto _ : state) {
        dds::Currency total{};
        for (const auto& c : celule) {
            total += c->GetValue();
        }
        benchmark::DoNotOptimize(total);
    }
    // 41 x 12 x 10 gives 4920 stored cells read in each iteration.
    const double citiri = static_cast<double>(kLinii) * kLuni * kParagrafe;
    state.counters["citiri_celule/s"] = benchmark::Counter(
        citiri * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_EvaluateNetwork);

} // namespace

BENCHMARK_MAIN();
