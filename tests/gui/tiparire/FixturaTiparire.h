#pragma once
// The common ground of the printing windows' tests: a scripted dialog, settings in memory, a
// scripted clock, a temporary folder of their own (TMPDIR, where the stored reports go), one PDF
// "printer" and the grid printer of the run registered as the print hook.

#include "DialogScriptat.h"
#include "GrilaTest.h"
#include "ecran/Grila.h"
#include "engine/Currency.h"
#include "gui/tiparire/Imprimante.h"
#include "gui/tiparire/TiparireGrile.h"
#include "platform/Ceas.h"
#include "platform/Servicii.h"
#include "platform/SettingsStoreMemorie.h"

#include "FisiereTest.h"

#include <QPrinter>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace dds::teste {

// The PDF read back with poppler.
using tiparire::test::InfoPdf;
using tiparire::test::PaginiPdf;
using tiparire::test::TextPdf;

class CeasScriptat : public ICeas {
public:
    DataOra AcumLocal() override { return Data; }
    std::int64_t Milisecunde() override { return 0; }
    DataOra Data{2026, 3, 16, 10, 0, 0};
};

// Printers of the test: the names given, each printing into the same PDF file.
class ImprimantePdf : public ISursaImprimante {
public:
    QStringList Imprimante() const override { return Nume; }
    QString Implicita() const override { return Implicit; }
    std::unique_ptr<QPrinter> Deschide(const QString& nume) const override {
        EXPECT_TRUE(Nume.contains(nume)) << nume.toStdString();
        auto p = std::make_unique<QPrinter>(QPrinter::HighResolution);
        p->setOutputFormat(QPrinter::PdfFormat);
        p->setOutputFileName(QString::fromStdString(Fisier.string()));
        return p;
    }

    QStringList Nume{"Imprimanta din birou", "Imprimanta PDF"};
    QString Implicit = "Imprimanta PDF";
    std::filesystem::path Fisier;
};

// A line of the test grids, with its number.
struct LinieProba : TKvoVirtualGridLine {
    explicit LinieProba(int i) : Index(i) {}
    int Index;
};

class FixturaTiparire : public CuDialog {
protected:
    void SetUp() override {
        CuDialog::SetUp();
        Dosar = teste::DosarTemporar("dds-tiparire");
        if (const char* vechi = std::getenv("TMPDIR")) {
            TmpVechi = vechi;
        }
        setenv("TMPDIR", Dosar.c_str(), 1);
        Servicii.PuneDialog(D);
        Servicii.PuneSetari(Setari);
        Servicii.PuneCeas(Ceas);
        Imprimante->Fisier = Dosar / "imprimanta.pdf";
        FisierPdf = Dosar / "salvat.pdf";
        Tiparire = std::make_unique<TTiparireGrile>(Imprimante, Servicii);
        // The user names a new file each time (saving over one asks first).
        Tiparire->AlegeFisierPdf = [this](QWidget*) {
            std::error_code ec;
            std::filesystem::remove(FisierPdf, ec);
            return QString::fromStdString(FisierPdf.string());
        };
    }

    void TearDown() override {
        Tiparire.reset();
        if (TmpVechi.empty()) {
            unsetenv("TMPDIR");
        } else {
            setenv("TMPDIR", TmpVechi.c_str(), 1);
        }
        std::error_code ec;
        std::filesystem::remove_all(Dosar, ec);
        CuDialog::TearDown();
    }

    // A grid of a text column and amount columns; each line `Linia i` with the amounts i*100+c.
    // Lines listed in `pagini` start a new page. Its printer is the fixture's.
    std::unique_ptr<TKvoVirtualGrid> Grila(int coloane, int linii, std::vector<int> pagini = {}) {
        auto g = std::make_unique<TKvoVirtualGrid>();
        g->Imprimanta = Tiparire->ImprimantaGrila();
        g->TitluMare = "SITUATIE DE PROBA";
        g->TitluMic = "Luna martie";
        for (int c = 0; c < coloane; ++c) {
            TKvoVirtualGridColumn& k = g->AdaugaColoana();
            k.NumeColoana = c == 0 ? "Denumire" : "Suma " + std::to_string(c);
            k.TipDeDate =
                c == 0 ? TKvoTipDeDateColoana::atString : TKvoTipDeDateColoana::atCurrency;
            k.Width = c == 0 ? 200 : 90;
        }
        for (int l = 0; l < linii; ++l) {
            g->AdaugaLinie(std::make_unique<LinieProba>(l));
        }
        for (int l : pagini) {
            g->Linie(l).StartNewPage = true;
        }
        g->OnGetCellValue = [](TKvoVirtualGridLine& linie, int col, TKvoValoareDate& v) {
            const int i = static_cast<LinieProba&>(linie).Index;
            if (col == 0) {
                v.SetString("Linia " + std::to_string(i + 1));
            } else {
                v.SetCurrency(Currency::DinUnitati(i * 100 + col));
            }
        };
        return g;
    }

    // The stored reports in the temporary folder.
    std::vector<std::string> RapoarteStocate() const {
        std::vector<std::string> r;
        for (const auto& f : std::filesystem::directory_iterator(Dosar)) {
            if (f.path().filename().string().starts_with("GenericPrint")) {
                r.push_back(f.path().filename().string());
            }
        }
        return r;
    }

    std::filesystem::path Dosar;
    std::string TmpVechi;
    std::shared_ptr<SettingsStoreMemorie> Setari = std::make_shared<SettingsStoreMemorie>();
    std::shared_ptr<CeasScriptat> Ceas = std::make_shared<CeasScriptat>();
    std::shared_ptr<ImprimantePdf> Imprimante = std::make_shared<ImprimantePdf>();
    // What the printing windows speak through, remember with and date by.
    TServicii Servicii;
    std::unique_ptr<TTiparireGrile> Tiparire;
    std::filesystem::path FisierPdf; // where "Salveaza ca PDF" writes
};

} // namespace dds::teste
