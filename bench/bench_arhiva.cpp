// Opening and saving a realistic archive (20 units, each with 10 paragraphs in 3 chapters, every
// stored cell non-zero) beside the floors that bound them: decoding the same file's value stream
// without building anything, and writing the same bytes plus their MD5. BM_Summary prints the
// ratios the program is held to (open within 10 times the decode floor, save within 3 times the
// write floor, peak memory of an open within 10 times the file's size), also once every unit was
// used (its tables made, its values placed).

#include "ArhivaBench.h"

#include "ecran/DXBLink.h"
#include "ecran/EcranTabel.h"
#include "engine/BancaDeDate.h"
#include "engine/OperatiiUnitate.h"
#include "engine/ValueStream.h"
#include "monthly/Anexe.h"
#include "monthly/ConfiguratorLunar.h"
#include "monthly/Document.h"
#include "monthly/Stergere.h"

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
using dds::bench::Arhiva;
using dds::bench::Document;
using dds::bench::kUnitati;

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

// A unit used: its tables made and its values placed.
void FolosesteUnitatea(const dds::TUnitate& unitate) {
    benchmark::DoNotOptimize(unitate.ListaTabele.Count());
}

void FolosesteTot(dds::TBancaDeDate& banca) {
    for (const auto& u : banca.ListaUnitati) {
        FolosesteUnitatea(*u);
    }
}

void Deschide(bool folosesteTot = false) {
    const std::unique_ptr<dds::TBancaDeDate> bancaNoua = Document().BancaGoala();
    dds::TBancaDeDate& banca = *bancaNoua;
    banca.LoadFromFile(Arhiva().string());
    if (folosesteTot) {
        FolosesteTot(banca);
    }
    benchmark::DoNotOptimize(banca.ListaUnitati.Count());
}

void BM_OpenArchive(benchmark::State& state) {
    Arhiva();
    for (auto _ : state) {
        Deschide();
    }
    state.counters["MB"] = static_cast<double>(fs::file_size(Arhiva())) / 1e6;
}
BENCHMARK(BM_OpenArchive)->Unit(benchmark::kMillisecond);

// Opening and then using every unit, which makes all the tables and places every value: what
// the first use of each unit costs, beyond the open.
void BM_OpenAndUseEverything(benchmark::State& state) {
    Arhiva();
    for (auto _ : state) {
        Deschide(true);
    }
}
BENCHMARK(BM_OpenAndUseEverything)->Unit(benchmark::kMillisecond);

void BM_DecodingFloor(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(DecodeazaTot(Octeti(Arhiva())));
    }
}
BENCHMARK(BM_DecodingFloor)->Unit(benchmark::kMillisecond);

void BM_SaveArchive(benchmark::State& state) {
    const std::unique_ptr<dds::TBancaDeDate> bancaNoua = Document().BancaGoala();
    dds::TBancaDeDate& banca = *bancaNoua;
    banca.LoadFromFile(Arhiva().string());
    const fs::path tinta = Arhiva().parent_path() / "SALVARE.ch17";
    for (auto _ : state) {
        banca.SaveToFile(tinta.string());
    }
}
BENCHMARK(BM_SaveArchive)->Unit(benchmark::kMillisecond);

// The same save once every unit was used: every table written from its cells.
void BM_SaveAfterUse(benchmark::State& state) {
    const std::unique_ptr<dds::TBancaDeDate> bancaNoua = Document().BancaGoala();
    dds::TBancaDeDate& banca = *bancaNoua;
    banca.LoadFromFile(Arhiva().string());
    FolosesteTot(banca);
    const fs::path tinta = Arhiva().parent_path() / "SALVARE.ch17";
    for (auto _ : state) {
        banca.SaveToFile(tinta.string());
    }
}
BENCHMARK(BM_SaveAfterUse)->Unit(benchmark::kMillisecond);

void BM_WritingFloor(benchmark::State& state) {
    const std::string octeti = Octeti(Arhiva());
    const fs::path tinta = Arhiva().parent_path() / "PODEA.ch17";
    for (auto _ : state) {
        ScrieSiMd5(tinta, octeti);
    }
}
BENCHMARK(BM_WritingFloor)->Unit(benchmark::kMillisecond);

double CpuSecunde() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

// The best of a few runs, in seconds of this process's CPU time: the ratios then hold on a
// machine busy with other work too.
double CelMaiBun(const std::function<void()>& f, int ori = 3) {
    double bun = 1e300;
    for (int i = 0; i < ori; ++i) {
        const double t0 = CpuSecunde();
        f();
        bun = std::min(bun, CpuSecunde() - t0);
    }
    return bun;
}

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

// How much the resident memory of a child process grows at its peak while it opens the archive
// (and, with `folosesteTot`, uses every unit), in bytes: what the process held before the open is
// left out.
double MemorieDeschidere(bool folosesteTot) {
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
        Deschide(folosesteTot);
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

// The first opening of an annex screen of a unit of the freshly opened archive, as the desktop
// program opens it: the unit's tables made, the screen's formulas compiled and every value shown
// read once.
double PrimaAnexa() {
    const std::unique_ptr<dds::TBancaDeDate> bancaNoua = Document().BancaGoala();
    dds::TBancaDeDate& banca = *bancaNoua;
    banca.LoadFromFile(Arhiva().string());
    const double t0 = CpuSecunde();
    dds::TUnitate& unitate = banca.ListaUnitati[kUnitati / 2];
    banca.UnitateImplicita = &unitate;
    dds::TPerCapitol& intrare =
        Document().Lunar().ListaCF.Intrare(&unitate, dds::Luna(3), "02/51.02");
    dds::TEcranTabel ecran;
    ecran.LoadDoc(dds::DefinitieAnexa(intrare, dds::TTipAnexa::Anexa2),
                  std::make_unique<dds::TDXBLink>(), banca);
    for (int l = 0; l < ecran.NumarLinii(); ++l) {
        for (int c = 0; c < ecran.NumarColoane(); ++c) {
            benchmark::DoNotOptimize(ecran.ValoareAfisata(l, c));
        }
    }
    return CpuSecunde() - t0;
}

// "Sterge unitate" (or "Sterge paragraf" with an item) on the freshly opened archive of a
// document whose first unit is in use: what to remove prepared (the question's count of figures
// included) and the document's bank made again without it.
double Sterge(const std::string& item) {
    dds::TDocument document;
    document.Banca().LoadFromFile(Arhiva().string());
    FolosesteUnitatea(document.Banca().ListaUnitati[0]);
    const double t0 = CpuSecunde();
    const dds::TStergere stergere =
        dds::PregatesteStergerea(document.Banca(), document.Banca().ListaUnitati[5].Cod, item);
    dds::StergeDinBanca(document, stergere);
    benchmark::DoNotOptimize(document.Banca().ListaUnitati.Count());
    return CpuSecunde() - t0;
}

void BM_Summary(benchmark::State& state) {
    const std::string octeti = Octeti(Arhiva());
    const double marime = static_cast<double>(octeti.size());
    double deschidere = 0, folosire = 0, decodare = 0, salvare = 0, salvareFolosit = 0, scriere = 0;
    double salvareSchimbat = 0;
    double memorie = 0, memorieFolosit = 0, primaAnexa = 0, stergeUnitate = 0, stergeParagraf = 0;
    for (auto _ : state) {
        deschidere = CelMaiBun([] { Deschide(); });
        folosire = CelMaiBun([] { Deschide(true); });
        decodare = CelMaiBun([&] { benchmark::DoNotOptimize(DecodeazaTot(Octeti(Arhiva()))); });
        const fs::path tinta = Arhiva().parent_path() / "SALVARE.ch17";
        {
            const std::unique_ptr<dds::TBancaDeDate> bancaNoua = Document().BancaGoala();
            dds::TBancaDeDate& banca = *bancaNoua;
            banca.LoadFromFile(Arhiva().string());
            salvare = CelMaiBun([&] { banca.SaveToFile(tinta.string()); });
            FolosesteTot(banca);
            salvareFolosit = CelMaiBun([&] { banca.SaveToFile(tinta.string()); });
            // One figure typed in every unit: every unit's tables written from their cells.
            for (const auto& u : banca.ListaUnitati) {
                u->ListaTabele[0].ListaLinii[5].Celule[0]->SetValue(dds::Currency::DinBrut(12345));
            }
            salvareSchimbat = CelMaiBun([&] { banca.SaveToFile(tinta.string()); });
        }
        scriere = CelMaiBun([&] { ScrieSiMd5(Arhiva().parent_path() / "PODEA.ch17", octeti); });
        memorie = MemorieDeschidere(false);
        memorieFolosit = MemorieDeschidere(true);
        primaAnexa = std::min({PrimaAnexa(), PrimaAnexa(), PrimaAnexa()});
        stergeUnitate = std::min(Sterge({}), Sterge({}));
        stergeParagraf = std::min(Sterge("02/65.02.05"), Sterge("02/65.02.05"));
    }
    state.counters["deschidere_pe_podea"] = deschidere / decodare;
    state.counters["folosire_pe_podea"] = folosire / decodare;
    state.counters["salvare_pe_podea"] = salvare / scriere;
    state.counters["salvare_folosit_pe_podea"] = salvareFolosit / scriere;
    state.counters["memorie_pe_fisier"] = memorie / marime;
    state.counters["memorie_folosit_pe_fisier"] = memorieFolosit / marime;
    state.counters["fisier_MB"] = marime / 1e6;
    const double unitati = kUnitati;
    std::printf("archive %.1f MB, %d units (CPU seconds; floors: decode %.3f s, write+MD5 %.3f s)\n"
                "  open                  %.3f s  x%.1f the decode floor   (target x10)\n"
                "  open + use every unit %.3f s  x%.1f the decode floor   (target x10)\n"
                "  save                  %.3f s  x%.1f the write floor    (target x3)\n"
                "  save after use        %.3f s  x%.1f the write floor    (target x3)\n"
                "  save after a figure changed in every unit %.3f s  x%.1f the write floor\n"
                "  peak memory, open     %.0f MB  x%.1f the file          (target x10)\n"
                "  peak memory, all used %.0f MB  x%.1f the file          (target x10)\n"
                "  per unit used: %.1f ms, %.2f MB\n"
                "  first annex screen of a unit: %.1f ms (target 100 ms); removing a unit %.0f "
                "ms, a paragraph %.0f ms\n",
                marime / 1e6, kUnitati, decodare, scriere, deschidere, deschidere / decodare,
                folosire, folosire / decodare, salvare, salvare / scriere, salvareFolosit,
                salvareFolosit / scriere, salvareSchimbat, salvareSchimbat / scriere, memorie / 1e6,
                memorie / marime, memorieFolosit / 1e6, memorieFolosit / marime,
                (folosire - deschidere) / unitati * 1e3, (memorieFolosit - memorie) / unitati / 1e6,
                primaAnexa * 1e3, stergeUnitate * 1e3, stergeParagraf * 1e3);
}
BENCHMARK(BM_Summary)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

BENCHMARK_MAIN();
