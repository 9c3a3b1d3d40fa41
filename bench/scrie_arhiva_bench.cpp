// Writes the benchmarks' 20-unit archive to a file, to open it in the desktop program (a look at
// many units, the screenshots of big figures):
//   scrie_arhiva_bench FISIER.ch17 [INMULTITOR]
// INMULTITOR (default 1) multiplies every stored figure: 100000 makes amounts of hundreds of
// millions on the chapters' screens.

#include "ArhivaBench.h"
#include "monthly/Document.h"

#include <charconv>
#include <cstdio>
#include <exception>
#include <string_view>

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "folosire: %s FISIER.ch17 [INMULTITOR]\n", argv[0]);
        return 2;
    }
    std::int64_t inmultitor = 1;
    if (argc == 3) {
        const std::string_view text = argv[2];
        const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), inmultitor);
        if (ec != std::errc() || ptr != text.data() + text.size() || inmultitor < 1 ||
            inmultitor > 1000000) {
            std::fprintf(stderr, "INMULTITOR trebuie sa fie un numar intre 1 si 1000000\n");
            return 2;
        }
    }
    try {
        const dds::TDocument document;
        const auto banca = document.BancaGoala();
        dds::bench::UmpleArhivaBench(*banca, inmultitor);
        banca->SaveToFile(argv[1]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
