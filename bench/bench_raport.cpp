// The month's report of the 20-unit archive (annex 2 of every paragraph and chapter and their
// 2a+2b+2c, March): `dds-cli report` in one process against the same annexes printed one per
// process with `dds-cli print`, and the cost of one annex in the report against one annex printed
// alone in a process that has its screen loaded (what bench_tiparire measures). BM_Summary
// prints the figures and the ratios (target: an annex of the report within 1.5 times one alone).
// The command-line program is the dds-cli beside this program.

#include "ArhivaBench.h"
#include "MainQt.h"

#include "ecran/DXBLink.h"
#include "ecran/EcranTabel.h"
#include "ecran/GrilaEcran.h"
#include "monthly/Anexe.h"
#include "monthly/ConfiguratorLunar.h"
#include "printing/Tiparire.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using dds::bench::Arhiva;
using dds::bench::Document;
using dds::bench::Dosar;

fs::path DdsCli() {
    return fs::read_symlink("/proc/self/exe").parent_path() / "dds-cli";
}

// Runs dds-cli with the arguments, its output into `iesire` (dropped by default); the CPU seconds
// the child used.
double RuleazaCli(const std::vector<std::string>& argumente,
                  const std::string& iesire = "/dev/null") {
    rusage inainte{};
    getrusage(RUSAGE_CHILDREN, &inainte);
    const pid_t copil = fork();
    if (copil == 0) {
        std::vector<char*> argv;
        const std::string cli = DdsCli().string();
        argv.push_back(const_cast<char*>(cli.c_str()));
        for (const auto& a : argumente) {
            argv.push_back(const_cast<char*>(a.c_str()));
        }
        argv.push_back(nullptr);
        if (std::freopen(iesire.c_str(), "w", stdout) == nullptr ||
            std::freopen("/dev/null", "w", stderr) == nullptr) {
            _exit(127);
        }
        execv(argv[0], argv.data());
        _exit(127);
    }
    int stare = 0;
    waitpid(copil, &stare, 0);
    if (!WIFEXITED(stare) || WEXITSTATUS(stare) != 0) {
        std::fprintf(stderr, "dds-cli %s failed\n", argumente.front().c_str());
        std::exit(1);
    }
    rusage dupa{};
    getrusage(RUSAGE_CHILDREN, &dupa);
    auto secunde = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
    };
    return secunde(dupa.ru_utime) + secunde(dupa.ru_stime) - secunde(inainte.ru_utime) -
           secunde(inainte.ru_stime);
}

double CpuProces() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

// The annexes of March, as the report prints them: for every unit, annex 2 of every menu entry,
// then the 2a+2b+2c of every entry.
struct Anexa {
    std::string Unitate;
    std::string Item;
    std::string Tip;
};

std::vector<Anexa> AnexeleLunii() {
    const auto banca = Document().BancaGoala();
    banca->LoadFromFile(Arhiva().string());
    std::vector<Anexa> anexe;
    for (const auto& u : banca->ListaUnitati) {
        const auto intrari = dds::IntrariMeniu(u->ListaConfig.ByGUID(dds::kConfigCF).Config);
        for (const char* tip : {"2", "2abc"}) {
            for (const auto& e : intrari) {
                anexe.push_back({u->Cod, e, tip});
            }
        }
    }
    return anexe;
}

// One annex printed in a process that has the archive open and the screen loaded: laying out its
// page report and writing its PDF.
double AnexaSingura() {
    dds::tiparire::VerificaFontArial();
    const auto banca = Document().BancaGoala();
    banca->LoadFromFile(Arhiva().string());
    dds::TUnitate& unitate = banca->ListaUnitati[0];
    banca->UnitateImplicita = &unitate;
    dds::TPerCapitol& intrare =
        Document().Lunar().ListaCF.Intrare(&unitate, dds::Luna(3), "02/51.02.01");
    dds::TEcranTabel ecran;
    ecran.LoadDoc(dds::DefinitieAnexa(intrare, dds::TTipAnexa::Anexa2),
                  std::make_unique<dds::TDXBLink>(), *banca);
    const fs::path pdf = Dosar() / "singura.pdf";
    double bun = 1e300;
    for (int i = 0; i < 5; ++i) {
        const double t0 = CpuProces();
        const auto grila = dds::GrilaEcranDeTiparit(ecran, false);
        dds::tiparire::ScriePdf(
            dds::tiparire::ConstruiesteRaport(*grila, dds::tiparire::THartie::A4), pdf);
        bun = std::min(bun, CpuProces() - t0);
    }
    return bun;
}

void BM_Summary(benchmark::State& state) {
    const std::string arhiva = Arhiva().string();
    const std::vector<Anexa> anexe = AnexeleLunii();
    double unProces = 0, peProces = 0, singura = 0;
    for (auto _ : state) {
        unProces =
            RuleazaCli({"report", arhiva, "--month", "3", "--out", (Dosar() / "raport").string()},
                       (Dosar() / "raport.txt").string());
        peProces = 0;
        for (const Anexa& a : anexe) {
            peProces += RuleazaCli({"print", arhiva, a.Unitate, "--month", "3", "--item", a.Item,
                                    "--annex", a.Tip, "--pdf", (Dosar() / "anexa.pdf").string()});
        }
        singura = AnexaSingura();
    }
    const double n = static_cast<double>(anexe.size());
    state.counters["anexe"] = n;
    state.counters["anexa_in_raport_pe_singura"] = unProces / n / singura;
    std::printf("March of the %d-unit archive, %zu annexes (CPU seconds):\n"
                "  dds-cli report, one process   %.2f s  (%.1f ms an annex)\n"
                "  dds-cli print, one per annex  %.2f s  (%.1f ms an annex, x%.1f the report)\n"
                "  one annex alone, screen loaded         %.1f ms\n"
                "  an annex of the report: x%.2f one alone (target x1.5)\n",
                dds::bench::kUnitati, anexe.size(), unProces, unProces / n * 1e3, peProces,
                peProces / n * 1e3, peProces / unProces, singura * 1e3, unProces / n / singura);
    // The files of the report with their pages, and its summary.
    if (FILE* f = std::fopen((Dosar() / "raport.txt").c_str(), "r")) {
        char linie[1024];
        while (std::fgets(linie, sizeof linie, f) != nullptr) {
            std::printf("  %s", linie);
        }
        std::fclose(f);
    }
}
BENCHMARK(BM_Summary)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char** argv) {
    return dds::bench::RuleazaCuQt<QGuiApplication>(argc, argv);
}
