#pragma once
// The main function of a benchmark that lays out or shows windows: Qt's application of the kind
// `Aplicatie` (QGuiApplication, QApplication) made first, offscreen unless a platform is set.

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace dds::bench {

template <typename Aplicatie> int RuleazaCuQt(int argc, char** argv) {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    Aplicatie aplicatie(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace dds::bench
