#pragma once
// The realistic archive of the benchmarks and of the screenshots: 20 units, each with 10
// paragraphs in 3 chapters, every stored cell non-zero; and for the benchmarks, that archive
// generated once per process into the bench's own temporary folder.

#include "engine/BancaDeDate.h"
#include "engine/OperatiiUnitate.h"
#include "engine/Unitate.h"
#include "monthly/ConfiguratorLunar.h"
#include "monthly/Document.h"

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace dds::bench {

inline constexpr int kUnitati = 20;

// Fills `banca` (empty, made by a document's configurators) with the units, their tables and
// their figures. Every stored value is a whole number of hundredths times `inmultitor`: 1 gives
// amounts below 10.000, larger factors give the figures of a big town hall.
inline void UmpleArhivaBench(TBancaDeDate& banca, std::int64_t inmultitor = 1) {
    std::int64_t v = 1;
    for (int u = 0; u < kUnitati; ++u) {
        TDateUnitateNoua d;
        d.Denumire = "Unitatea " + std::to_string(u + 1);
        TUnitate& unitate = AdaugaUnitate(banca, d);
        // 10 paragraphs in 3 chapters: 4 + 3 + 3.
        const char* capitole[] = {"02/51.02.", "02/65.02.", "02/67.02."};
        for (int k = 0; k < 10; ++k) {
            const int c = k < 4 ? 0 : (k < 7 ? 1 : 2);
            const std::string numar = (k + 1 < 10 ? "0" : "") + std::to_string(k + 1);
            AdaugaParagraf(unitate, capitole[c] + numar);
        }
    }
    banca.PrepTab();
    for (const auto& unitate : banca.ListaUnitati) {
        for (const auto& t : unitate->ListaTabele) {
            for (const auto& r : t->ListaLinii) {
                for (auto& x : r->Valori) {
                    x = Currency::DinBrut((v++ % 99991 + 1) * 100 * inmultitor);
                }
            }
        }
    }
}

namespace fs = std::filesystem;

// The bench's own folder in the temp folder, removed when the program ends.
inline const fs::path& Dosar() {
    static const fs::path p = [] {
        fs::path d = fs::temp_directory_path() / ("dds-bench-" + std::to_string(getpid()));
        fs::create_directories(d);
        std::atexit([] { fs::remove_all(Dosar()); });
        return d;
    }();
    return p;
}

// The document whose configurators make the tables of every bank of the bench.
inline TDocument& Document() {
    static TDocument document;
    return document;
}

// The archive, generated once per process.
inline const fs::path& Arhiva() {
    static const fs::path cale = [] {
        const std::unique_ptr<TBancaDeDate> banca = Document().BancaGoala();
        UmpleArhivaBench(*banca);
        const fs::path fisier = Dosar() / "BENCH.ch17";
        banca->SaveToFile(fisier.string());
        return fisier;
    }();
    return cale;
}

} // namespace dds::bench
