// Opening and saving a realistic archive (20 units, each with 10 paragraphs in 3 chapters, every
// stored cell non-zero) beside the floors that bound them: decoding the same file's value stream
// without building anything, and writing the same bytes plus their MD5. BM_Rapoarte prints the
// ratios the program is held to (open within 10 times the decode floor, save within 3 times the
// write floor, peak memory of an open within 10 times the file's size).

#include "ArhivaBench.h"
#include "engine/BancaDeDate.h"
#include "engine/OperatiiUnitate.h"
#include "engine/ValueStream.h"
#include "monthly/ConfiguratorLunar.h"
#include "monthly/Document.h"

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <openssl/evp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

namespace {

namespace fs = std::filesystem;

// The bench's own folder in the temp folder, removed when the program ends.
const fs::path& Dosar() {
    static const fs::path p = [] {
        fs::path d = fs::temp_directory_path() / ("dds-bench-" + std::to_string(getpid()));
        fs::create_directories(d);
        std::atexit([] { fs::remove_all(Dosar()); });
        return d;
    }();
    return p;
}

// The document whose configurators make the tables of every bank of the bench.
dds::TDocument& Document() {
    static dds::TDocument document;
    return document;
}

// The archive, generated once per process.
const fs::path& Arhiva() {
    static const fs::path cale = [] {
        const fs::path& p = Dosar();
        const std::unique_ptr<dds::TBancaDeDate> bancaNoua = Document().BancaGoala();
        dds::TBancaDeDate& banca = *bancaNoua;
        dds::bench::UmpleArhivaBench(banca);
        const fs::path fisier = p / "BENCH.ch17";
        banca.SaveToFile(fisier.string());
        return fisier;
    }();
    return cale;
}

std::string Octeti(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every value of the stream read and dropped: the magic text and its four zero bytes, then
// values by their type bytes up to the end.
std::size_t DecodeazaTot(std::string_view octeti) {
    dds::TReader r(octeti);
    r.ReadString();
    unsigned char zero[4];
    r.ReadRaw(zero, sizeof zero);
    std::size_t valori = 0;
    while (!r.AtEnd()) {
        switch (r.PeekType()) {
        case 0x08:
        case 0x09:
            r.ReadBoolean();
            break;
        case 0x10:
        case 0x13:
            r.ReadCurrency();
            break;
        case 0x06:
        case 0x0C:
        case 0x12:
        case 0x14:
            r.ReadString();
            break;
        default:
            r.ReadInteger();
            break;
        }
        ++valori;
    }
    return valori;
}

std::string Md5(std::string_view octeti) {
    unsigned char d[EVP_MAX_MD_SIZE];
    unsigned int n = 0;
    EVP_Digest(octeti.data(), octeti.size(), d, &n, EVP_md5(), nullptr);
    return {reinterpret_cast<char*>(d), n};
}

void ScrieSiMd5(const fs::path& tinta, const std::string& octeti) {
    {
        std::ofstream out(tinta, std::ios::binary | std::ios::trunc);
        out.write(octeti.data(), static_cast<std::streamsize>(octeti.size()));
    }
    benchmark::DoNotOptimize(Md5(octeti));
}

void Deschide() {
    const std::unique_ptr<dds::TBancaDeDate> bancaNoua = Document().BancaGoala();
    dds::TBancaDeDate& banca = *bancaNoua;
    banca.LoadFromFile(Arhiva().string());
    benchmark::DoNotOptimize(banca.ListaUnitati.Count());
}

void BM_DeschideArhiva(benchmark::State& state) {
    Arhiva();
    for (auto _ : state) {
        Deschide();
    }
    state.counters["MB"] = static_cast<double>(fs::file_size(Arhiva())) / 1e6;
}
BENCHMARK(BM_DeschideArhiva)->Unit(benchmark::kMillisecond);

// Opening and then using every unit, which makes all the tables and places every value: what
// the first use of each unit costs, beyond the open.
void BM_DeschideSiFolosesteTot(benchmark::State& state) {
    Arhiva();
    for (auto _ : state) {
        const std::unique_ptr<dds::TBancaDeDate> bancaNoua = Document().BancaGoala();
        dds::TBancaDeDate& banca = *bancaNoua;
        banca.LoadFromFile(Arhiva().string());
        for (const auto& u : banca.ListaUnitati) {
            benchmark::DoNotOptimize(u->ListaTabele.Count());
        }
    }
}
BENCHMARK(BM_DeschideSiFolosesteTot)->Unit(benchmark::kMillisecond);

void BM_PodeaDecodare(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(DecodeazaTot(Octeti(Arhiva())));
    }
}
BENCHMARK(BM_PodeaDecodare)->Unit(benchmark::kMillisecond);

void BM_SalveazaArhiva(benchmark::State& state) {
    const std::unique_ptr<dds::TBancaDeDate> bancaNoua = Document().BancaGoala();
    dds::TBancaDeDate& banca = *bancaNoua;
    banca.LoadFromFile(Arhiva().string());
    const fs::path tinta = Arhiva().parent_path() / "SALVARE.ch17";
    for (auto _ : state) {
        banca.SaveToFile(tinta.string());
    }
}
BENCHMARK(BM_SalveazaArhiva)->Unit(benchmark::kMillisecond);

// The same save once every unit was used: every table written from its cells.
void BM_SalveazaDupaFolosire(benchmark::State& state) {
    const std::unique_ptr<dds::TBancaDeDate> bancaNoua = Document().BancaGoala();
    dds::TBancaDeDate& banca = *bancaNoua;
    banca.LoadFromFile(Arhiva().string());
    for (const auto& u : banca.ListaUnitati) {
        benchmark::DoNotOptimize(u->ListaTabele.Count());
    }
    const fs::path tinta = Arhiva().parent_path() / "SALVARE.ch17";
    for (auto _ : state) {
        banca.SaveToFile(tinta.string());
    }
}
BENCHMARK(BM_SalveazaDupaFolosire)->Unit(benchmark::kMillisecond);

void BM_PodeaScriere(benchmark::State& state) {
    const std::string octeti = Octeti(Arhiva());
    const fs::path tinta = Arhiva().parent_path() / "PODEA.ch17";
    for (auto _ : state) {
        ScrieSiMd5(tinta, octeti);
    }
}
BENCHMARK(BM_PodeaScriere)->Unit(benchmark::kMillisecond);

// The best of a few runs, in seconds of this process's CPU time: the ratios then hold on a
// machine busy with other work too.
double CelMaiBun(const std::function<void()>& f, int ori = 3) {
    const auto cpu = [] {
        timespec t{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
    };
    double bun = 1e300;
    for (int i = 0; i < ori; ++i) {
        const double t0 = cpu();
        f();
        bun = std::min(bun, cpu() - t0);
    }
    return bun;
}

// How much the resident memory of a child process grows at its peak while it only opens the
// archive, in bytes (what the process held before the open is left out).
// A line "Nume:   N kB" of /proc/self/status, in bytes; 0 when it cannot be read.
double StareProces(const char* nume) {
    double valoare = 0;
    if (FILE* f = std::fopen("/proc/self/status", "r")) {
        char linie[256];
        const std::size_t n = std::strlen(nume);
        while (std::fgets(linie, sizeof linie, f) != nullptr) {
            if (std::strncmp(linie, nume, n) == 0 && linie[n] == ':') {
                valoare = std::strtod(linie + n + 1, nullptr) * 1024.0;
            }
        }
        std::fclose(f);
    }
    return valoare;
}

double MemorieDeschidere() {
    int canal[2];
    if (pipe(canal) != 0) {
        return 0;
    }
    const pid_t copil = fork();
    if (copil == 0) {
        // The child starts with the parent's memory: what the parent freed is given back, and
        // the peak is set to what stays, so that only the open's growth is measured.
        malloc_trim(0);
        if (FILE* f = std::fopen("/proc/self/clear_refs", "w")) {
            std::fputs("5", f);
            std::fclose(f);
        }
        const double inainte = StareProces("VmRSS");
        Deschide();
        const double crestere = StareProces("VmHWM") - inainte;
        if (write(canal[1], &crestere, sizeof crestere) != sizeof crestere) {
            _exit(1);
        }
        _exit(0);
    }
    close(canal[1]);
    double crestere = 0;
    if (read(canal[0], &crestere, sizeof crestere) != sizeof crestere) {
        crestere = 0;
    }
    close(canal[0]);
    int stare = 0;
    waitpid(copil, &stare, 0);
    return crestere;
}

void BM_Rapoarte(benchmark::State& state) {
    const std::string octeti = Octeti(Arhiva());
    const double marime = static_cast<double>(octeti.size());
    double deschidere = 0, decodare = 0, salvare = 0, scriere = 0, memorie = 0;
    for (auto _ : state) {
        deschidere = CelMaiBun(Deschide);
        decodare = CelMaiBun([&] { benchmark::DoNotOptimize(DecodeazaTot(Octeti(Arhiva()))); });
        const std::unique_ptr<dds::TBancaDeDate> bancaNoua = Document().BancaGoala();
        dds::TBancaDeDate& banca = *bancaNoua;
        banca.LoadFromFile(Arhiva().string());
        const fs::path tinta = Arhiva().parent_path() / "SALVARE.ch17";
        salvare = CelMaiBun([&] { banca.SaveToFile(tinta.string()); });
        scriere = CelMaiBun([&] { ScrieSiMd5(Arhiva().parent_path() / "PODEA.ch17", octeti); });
        memorie = MemorieDeschidere();
    }
    state.counters["deschidere_pe_podea"] = deschidere / decodare;
    state.counters["salvare_pe_podea"] = salvare / scriere;
    state.counters["memorie_pe_fisier"] = memorie / marime;
    state.counters["fisier_MB"] = marime / 1e6;
    std::printf("archive %.1f MB: open %.3f s (decode floor %.3f s, x%.1f), save %.3f s "
                "(write+MD5 floor %.3f s, x%.1f), CPU seconds; open peak memory %.0f MB (x%.1f "
                "the file)\n",
                marime / 1e6, deschidere, decodare, deschidere / decodare, salvare, scriere,
                salvare / scriere, memorie / 1e6, memorie / marime);
}
BENCHMARK(BM_Rapoarte)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

BENCHMARK_MAIN();
