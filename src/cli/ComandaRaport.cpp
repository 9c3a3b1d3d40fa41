// dds-cli report: the month's annexes of every unit (or one), printed as `print` prints them, into
// PDF files: annex 2 of every paragraph and chapter of the unit's menu and, in the last month of
// a quarter, their annexes 2a, 2b and 2c together, in menu order. The archive is opened once and
// only read.

#include "AplicatieFaraEcran.h"
#include "Arhiva.h"
#include "Comenzi.h"
#include "EcranAnexa.h"

#include "baza/Eroare.h"
#include "baza/Text.h"
#include "ecran/GrilaEcran.h"
#include "engine/BancaDeDate.h"
#include "monthly/ConfiguratorLunar.h"
#include "printing/Tiparire.h"

#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace dds::cli {

namespace {

// Prints a month's annexes of the chosen units into PDF files and tallies the outcome. For each
// unit the menu becomes a list of annex options; each annex is loaded into a screen of its own,
// turned into a grid and built into a report. The reports stay in memory until the unit is done,
// then go into one file or one per annex. An Eroare in one annex is reported and counted without
// stopping the run, whereas an exception while a PDF is written ends it. File paths and the
// closing summary go to standard output, the line for each unit to standard error.
struct TOptiuniRaport {
    // Qualified because the member bears the type's own name: a plain Luna would change its
    // meaning inside the struct, which C++ does not allow.
    dds::Luna Luna;
    std::string Unitate; // empty: every unit
    bool FaraZero = false;
    bool Separat = false; // one file per annex
    tiparire::THartie Hartie = tiparire::THartie::A4;
    std::filesystem::path Dosar;
};

// Takes the options out first, so that exactly one argument, the archive, is left for
// ComandaReport as args[0].
TOptiuniRaport ScoateOptiuniRaport(Argumente& args) {
    const std::string luna = ScoateOptiune(args, "--month");
    const std::string unitate = ScoateOptiune(args, "--unit");
    const bool faraZero = ScoateIndicator(args, "--nonzero");
    const bool separat = ScoateIndicator(args, "--split");
    const std::string hartie = ScoateOptiune(args, "--paper");
    const std::filesystem::path dosar = ScoateOptiune(args, "--out");
    VerificaPozitionale(args, 1, 1);
    if (luna.empty() || dosar.empty() || (!hartie.empty() && hartie != "A4" && hartie != "A3")) {
        throw EroareUtilizare("report cere --month M, --out DOSAR si, optional, --unit UNIT, "
                              "--nonzero, --paper A4|A3, --split");
    }
    // The values fill TOptiuniRaport by position. Swapping the two bool fields there without
    // swapping them here would still compile and exchange --nonzero with --split.
    return {LunaDin(luna),
            unitate,
            faraZero,
            separat,
            hartie == "A3" ? tiparire::THartie::A3 : tiparire::THartie::A4,
            dosar};
}

// One printed annex of a unit.
struct TAnexaTiparita {
    std::string Item;
    std::string Anexa; // "2" or "2abc"
    tiparire::TRaport Raport;
};

// The annexes of the unit's menu for the month, in menu order: annex 2 of every entry, then, in a
// quarter's last month, the annexes 2a, 2b and 2c of every entry.
std::vector<TOptiuniAnexa> AnexeleUnitatii(TUnitate& unitate, Luna luna) {
    const std::vector<std::string> intrari =
        IntrariMeniu(unitate.ListaConfig.ByGUID(kConfigCF).Config);
    std::vector<TOptiuniAnexa> anexe;
    for (const std::string& e : intrari) {
        anexe.push_back({luna, e, "2"});
    }
    // A second pass rather than a second entry in the first loop: entries A and B give, in March,
    // A 2, B 2, A 2abc, B 2abc, and in April only A 2, B 2.
    if (luna.IncheieTrimestrul()) {
        for (const std::string& e : intrari) {
            anexe.push_back({luna, e, "2abc"});
        }
    }
    return anexe;
}

// A null anexa asks for the name of the unit's joined file, made of the unit code and the month
// alone; otherwise the item and the annex are added, which keeps the files of --split apart.
std::string NumeFisier(const TUnitate& unitate, const Luna& luna, const TAnexaTiparita* anexa) {
    std::string nume = unitate.Cod + "-" + luna.DouaCifre();
    if (anexa != nullptr) {
        nume += "-" + DoarLitereSiCifre(anexa->Item) + "-anexa" + anexa->Anexa;
    }
    return nume + ".pdf";
}

} // namespace

int ComandaReport(TDocument& doc, Argumente args) {
    const TOptiuniRaport o = ScoateOptiuniRaport(args);

    TBancaDeDate& banca = DeschideArhiva(doc, args[0]);
    // These pointers refer to units owned by the bank, so its list of units must not change while
    // the report runs.
    std::vector<TUnitate*> unitati;
    if (o.Unitate.empty()) {
        for (const auto& u : banca.ListaUnitati) {
            unitati.push_back(u.get());
        }
    } else {
        unitati.push_back(&UnitateaDin(banca, o.Unitate));
    }
    std::error_code ec;
    std::filesystem::create_directories(o.Dosar, ec);
    // create_directories also returns false when the directory is already there, so its result is
    // not used. The second test refuses a path that exists but is not a directory.
    if (ec || !std::filesystem::is_directory(o.Dosar)) {
        throw Eroare("Nu pot crea dosarul " + o.Dosar.string());
    }

    // A named object, alive until the function returns; it is made before the font check and the
    // building of the reports.
    const TAplicatieFaraEcran aplicatie;
    tiparire::VerificaFontArial();
    int fisiere = 0, anexe = 0, pagini = 0, goale = 0, esuate = 0;
    for (TUnitate* unitate : unitati) {
        std::vector<TAnexaTiparita> tiparite;
        int faraLinii = 0;
        for (const TOptiuniAnexa& a : AnexeleUnitatii(*unitate, o.Luna)) {
            // The try covers the load, the grid and the building of the report. When one of them
            // throws an Eroare nothing has been added to tiparite, so the annex is counted only in
            // esuate and the next one is tried.
            try {
                TEcranTabel ecran;
                IncarcaEcranAnexa(doc, *unitate, a, ecran);
                const auto grila = GrilaEcranDeTiparit(ecran, o.FaraZero);
                // As the print entries do: a table without lines is not printed.
                if (grila->NrLinii() == 0) {
                    ++faraLinii;
                    continue;
                }
                tiparite.push_back(
                    {a.Item, a.Anexa, tiparire::ConstruiesteRaport(*grila, o.Hartie)});
            } catch (const Eroare& e) {
                ++esuate;
                std::cerr << "Unitatea " << unitate->Cod << ", " << a.Item << ", anexa " << a.Anexa
                          << ": " << e.what() << "\n";
            }
        }
        // Writes one PDF from one or more reports and adds it to the totals. The path and its page
        // count are printed after ScriePdf has returned, so each line on standard output stands
        // for a written file.
        auto scrie = [&](const std::vector<const tiparire::TRaport*>& rapoarte,
                         const TAnexaTiparita* anexa) {
            const std::filesystem::path cale = o.Dosar / NumeFisier(*unitate, o.Luna, anexa);
            tiparire::ScriePdf(rapoarte, cale);
            int n = 0;
            for (const auto* r : rapoarte) {
                n += r->NrPagini();
            }
            std::cout << cale.string() << "\t" << n << "\n";
            ++fisiere;
            pagini += n;
        };
        if (o.Separat) {
            for (const TAnexaTiparita& t : tiparite) {
                scrie({&t.Raport}, &t);
            }
        } else if (!tiparite.empty()) {
            // The pointers are taken only now that tiparite is complete: a later push_back could
            // move its elements and leave them dangling. A unit with nothing to print gets no file
            // in either mode.
            std::vector<const tiparire::TRaport*> rapoarte;
            for (const TAnexaTiparita& t : tiparite) {
                rapoarte.push_back(&t.Raport);
            }
            scrie(rapoarte, nullptr);
        }
        int paginiUnitate = 0;
        for (const TAnexaTiparita& t : tiparite) {
            paginiUnitate += t.Raport.NrPagini();
        }
        anexe += static_cast<int>(tiparite.size());
        goale += faraLinii;
        std::cerr << "Unitatea " << unitate->Cod << " (" << unitate->Denumire
                  << "): " << tiparite.size() << " anexe, " << paginiUnitate << " pagini"
                  << (faraLinii > 0 ? ", " + std::to_string(faraLinii) + " fara linii" : "")
                  << "\n";
    }
    std::cout << "Raportul lunii " << o.Luna.DouaCifre() << ": " << unitati.size() << " unitati, "
              << anexe << " anexe, " << pagini << " pagini in " << fisiere << " fisiere"
              << (goale > 0 ? ", " + std::to_string(goale) + " anexe fara linii" : "")
              << (esuate > 0 ? ", " + std::to_string(esuate) + " anexe netiparite" : "") << "\n";
    // Annexes without lines do not count as failures; a single failed annex gives 1 even though
    // the other files were written.
    return esuate > 0 ? 1 : 0;
}

} // namespace dds::cli
