// The formulas a table takes from its template, compiled once and bound to the table, against the
// cells that compiling the text written for every slot gives: on the demo town hall's archive and
// on an archive of 20 units with 10 paragraphs in 3 chapters, every slot of every table has the
// same formula text, the same value and the same read-only state both ways, and the cells made
// when asked for describe themselves as those compiled from the text.

#include "baza/Eroare.h"
#include "engine/BancaDeDate.h"
#include "engine/Celule.h"
#include "engine/ContinutArhiva.h"
#include "engine/OperatiiUnitate.h"
#include "formula/TabeleUnitate.h"
#include "monthly/Document.h"
#include "monthly/Import.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace dds;

namespace {

struct Slot {
    std::string Text;
    std::string Valoare; // the value, or the error reading it gives
    bool Protejat = false;
};

Slot CitesteSlot(TLinieDate& linie, std::size_t k) {
    Slot s;
    s.Text = TextFormula(linie, k);
    try {
        s.Valoare = std::to_string(linie.ValoareSlot(k).Brut());
    } catch (const Eroare& e) {
        s.Valoare = e.what();
    }
    s.Protejat = linie.SlotProtejat(k);
    return s;
}

// The bank's archive loaded again with every unit used: its tables made the shared way.
std::unique_ptr<TBancaDeDate> Reincarcata(const TDocument& document, const std::string& continut) {
    auto banca = document.BancaGoala();
    IncarcaContinut(*banca, continut, "test.ch17");
    for (const auto& u : banca->ListaUnitati) {
        EXPECT_GT(u->ListaTabele.Count(), 0u);
    }
    return banca;
}

// Every table of the bank with its template's formulas compiled, slot by slot, from their texts.
void CompileazaCaText(TBancaDeDate& banca) {
    for (const auto& u : banca.ListaUnitati) {
        for (const auto& t : u->ListaTabele) {
            for (const auto& l : t->ListaLinii) {
                l->Celule.Reseteaza();
            }
            InstaleazaFormuleCaText(*u, *t, *t->Sablon);
        }
    }
}

// Loads the archive twice, one bank keeping the shared formulas and the other compiling every
// slot's text, and compares them slot by slot; returns the number of slots with a formula.
std::size_t ComparaCeleDouaCai(const TDocument& document, const std::string& continut) {
    const auto comune = Reincarcata(document, continut);
    const auto text = Reincarcata(document, continut);
    CompileazaCaText(*text);
    std::size_t formule = 0;
    for (std::size_t u = 0; u < comune->ListaUnitati.Count(); ++u) {
        TUnitate& a = comune->ListaUnitati[u];
        TUnitate& b = text->ListaUnitati[u];
        EXPECT_EQ(a.ListaTabele.Count(), b.ListaTabele.Count());
        for (std::size_t t = 0; t < a.ListaTabele.Count(); ++t) {
            TTabelDate& ta = a.ListaTabele[t];
            TTabelDate& tb = b.ListaTabele[t];
            EXPECT_TRUE(ta.Formule) << ta.CodTabel; // the shared way was taken
            for (std::size_t r = 0; r < ta.ListaLinii.Count(); ++r) {
                for (std::size_t k = 0; k < ta.ListaColoane.size(); ++k) {
                    const Slot sa = CitesteSlot(ta.ListaLinii[r], k);
                    const Slot sb = CitesteSlot(tb.ListaLinii[r], k);
                    const std::string unde = a.Cod + " " + ta.CodTabel + " " +
                                             ta.ListaLinii[r].CodLinie + " " + ta.ListaColoane[k];
                    if (sa.Text != sb.Text || sa.Valoare != sb.Valoare ||
                        sa.Protejat != sb.Protejat) {
                        ADD_FAILURE() << unde << ": \"" << sa.Text << "\" = " << sa.Valoare
                                      << " against \"" << sb.Text << "\" = " << sb.Valoare;
                        return formule;
                    }
                    formule += sa.Text.empty() ? 0 : 1;
                }
            }
        }
    }
    EXPECT_EQ(ContinutArhiva(*comune), ContinutArhiva(*text));
    return formule;
}

} // namespace

TEST(FormuleSablon, TheDemoArchiveHasTheCellsItsFormulaTextsGive) {
    TDocument document;
    TBancaDeDate& banca = document.Banca();
    TDateUnitateNoua d;
    d.Denumire = "Primaria Comunei Demo";
    TUnitate& unitate = AdaugaUnitate(banca, d);
    ImportaLiniiPraxel(banca, unitate,
                       CitesteLiniileExportului(DDS_FIXTURES "/../../data/demo/ExpMonitCh2.txt"));
    EXPECT_GT(ComparaCeleDouaCai(document, ContinutArhiva(banca)), 1000u);

    // A slot's cell made when asked for is the cell its text compiles to.
    const auto comune = Reincarcata(document, ContinutArhiva(banca));
    const auto text = Reincarcata(document, ContinutArhiva(banca));
    CompileazaCaText(*text);
    for (const char* tabel : {"L/025102/03", "L/02510201/03", "T/025102/1"}) {
        TTabelDate& ta = *comune->ListaUnitati[0].ListaTabele.TabCuId(tabel);
        TTabelDate& tb = *text->ListaUnitati[0].ListaTabele.TabCuId(tabel);
        for (std::size_t r = 0; r < ta.ListaLinii.Count(); ++r) {
            for (std::size_t k = 0; k < ta.ListaColoane.size(); ++k) {
                const PCelula ca = ta.ListaLinii[r].Celule[k];
                const PCelula cb = tb.ListaLinii[r].Celule[k];
                SCOPED_TRACE(std::string(tabel) + " " + ta.ListaLinii[r].CodLinie);
                EXPECT_EQ(ca->GetFormulaSursa(), cb->GetFormulaSursa());
                EXPECT_EQ(ca->Descriere(), cb->Descriere());
                EXPECT_EQ(ca->Id(), cb->Id());
                EXPECT_EQ(ca->GetValue(), cb->GetValue());
            }
        }
    }
}

TEST(FormuleSablon, AnArchiveOfTwentyUnitsHasTheCellsItsFormulaTextsGive) {
    TDocument document;
    TBancaDeDate& banca = document.Banca();
    for (int u = 0; u < 20; ++u) {
        TDateUnitateNoua d;
        d.Denumire = "Unitatea " + std::to_string(u + 1);
        TUnitate& unitate = AdaugaUnitate(banca, d);
        // 10 paragraphs in 3 chapters (4 + 3 + 3); the last unit has a chapter of one paragraph.
        const char* capitole[] = {"02/51.02.", "02/65.02.", "02/67.02."};
        for (int k = 0; k < (u == 19 ? 5 : 10); ++k) {
            const int c = k < 4 ? 0 : (k < 7 ? 1 : 2);
            AdaugaParagraf(unitate, capitole[c] + std::string("0") + std::to_string(k + 1));
        }
    }
    banca.PrepTab();
    std::int64_t v = 1;
    for (const auto& unitate : banca.ListaUnitati) {
        for (const auto& t : unitate->ListaTabele) {
            for (const auto& r : t->ListaLinii) {
                for (auto& x : r->Valori) {
                    x = Currency::DinBrut((v++ % 99991 - 3000) * 100);
                }
            }
        }
    }
    EXPECT_GT(ComparaCeleDouaCai(document, ContinutArhiva(banca)), 400000u);
}
