#pragma once
// The archive the benchmarks measure: 20 units, each with 10 paragraphs in 3 chapters (4 + 3 + 3),
// every stored cell not zero, generated once per process into the bench's own temporary folder.

#include "engine/BancaDeDate.h"
#include "engine/OperatiiUnitate.h"
#include "monthly/Document.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace dds::bench {

namespace fs = std::filesystem;

inline constexpr int kUnitati = 20;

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
        const fs::path& p = Dosar();
        const std::unique_ptr<TBancaDeDate> bancaNoua = Document().BancaGoala();
        TBancaDeDate& banca = *bancaNoua;
        std::int64_t v = 1;
        for (int u = 0; u < kUnitati; ++u) {
            TDateUnitateNoua d;
            d.Denumire = "Unitatea " + std::to_string(u + 1);
            TUnitate& unitate = AdaugaUnitate(banca, d);
            // 10 paragraphs in 3 chapters: 4 + 3 + 3.
            const char* capitole[] = {"02/51.02.", "02/65.02.", "02/67.02."};
            for (int k = 0; k < 10; ++k) {
                const int c = k < 4 ? 0 : (k < 7 ? 1 : 2);
                AdaugaParagraf(unitate, capitole[c] + std::string("0") + std::to_string(k + 1));
            }
        }
        banca.PrepTab();
        for (const auto& unitate : banca.ListaUnitati) {
            for (const auto& t : unitate->ListaTabele) {
                for (const auto& r : t->ListaLinii) {
                    for (auto& x : r->Valori) {
                        x = (v++ % 99991 + 1) * 100;
                    }
                }
            }
        }
        const fs::path fisier = p / "BENCH.ch17";
        banca.SaveToFile(fisier.string());
        return fisier;
    }();
    return cale;
}

} // namespace dds::bench
