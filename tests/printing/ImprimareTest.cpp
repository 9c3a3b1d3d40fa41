// Printing a built report: the print window's checks, which pages reach the printer (on a
// printer that records what it is sent), the stored report file, the captions' marked form and
// the font check.

#include "GrilaTest.h"

#include "baza/Eroare.h"
#include "baza/Text.h"
#include "printing/Tiparire.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QPrinter>

#include <fstream>

namespace dds::tiparire::test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// A printer that writes down every call.
class ImprimantaInregistrata : public IImprimantaRaport {
public:
    // The paper and the orientation go into one string, so a single comparison checks both: A3
    // with portret false is written as "incepe A3 peisaj".
    void Incepe(THartie hartie, bool portret) override {
        Apeluri.push_back(std::string("incepe ") + (hartie == THartie::A3 ? "A3" : "A4") +
                          (portret ? " portret" : " peisaj"));
    }
    // The index counts from 0 and the record from 1, like the page numbers in the options: index 1
    // is written as "pagina 2". The report itself is ignored, so its pages may be empty.
    void Deseneaza(const TRaport&, int index) override {
        Apeluri.push_back("pagina " + std::to_string(index + 1));
    }
    void PaginaNoua() override { Apeluri.push_back("pagina noua"); }
    void Termina() override { Apeluri.push_back("termina"); }
    std::vector<std::string> Apeluri;
};

// The pages are left empty because the tests that use this look only at how many there are and in
// which order they are sent. Paper and orientation come from RaportGol.
TRaport RaportDe(int pagini, bool portret = true) {
    TRaport r = RaportGol(THartie::A4, portret);
    r.Pagini.resize(static_cast<std::size_t>(pagini));
    return r;
}

TEST(ImprimareTest, PrintWindowChecksInOrder) {
    struct Caz {
        TOptiuniTiparire Optiuni;
        bool Imprimanta;
        // No value means that the options are accepted.
        std::optional<std::string> Mesaj;
    };
    const std::string primaMica = "Numarul pentru prima pagina nu poate fi mai mic de 1.";
    const std::string ultimaMica =
        "Numarul ultimei pagini trebuie sa fie mai mare decat numarul primei pagini";
    const std::string faraImprimanta = "Nu ati selectat imprimanta pe care doriti sa listati";
    // The rows without a printer fix the order of the checks: 0 to 5 reports the first page and 2
    // to 1 the last page, so the missing printer is named only once the range is good. 0 to 0
    // fails on the first page alone, since its ends are equal, and 2 to 2 passes as a range of one
    // page.
    const std::vector<Caz> cazuri = {
        {{TPortiune::Interval, 3, 2}, true, ultimaMica},
        {{TPortiune::Interval, 0, 0}, true, primaMica},
        {{TPortiune::Interval, 0, 5}, false, primaMica},
        {{TPortiune::Interval, 2, 1}, false, ultimaMica},
        {{TPortiune::Interval, 2, 2}, false, faraImprimanta},
        {{TPortiune::Interval, 2, 2}, true, std::nullopt},
        {{TPortiune::Tot, 0, 0}, true, std::nullopt}, // the fields count only with the interval
        {{TPortiune::PaginaCurenta, 5, 1}, false, faraImprimanta},
    };
    for (const Caz& c : cazuri) {
        EXPECT_EQ(VerificaOptiuni(c.Optiuni, c.Imprimanta), c.Mesaj)
            << c.Optiuni.DeLa << "-" << c.Optiuni.La;
    }
}

TEST(ImprimareTest, PagesSentFollowRangeAndParity) {
    struct Caz {
        TOptiuniTiparire Optiuni;
        int Curenta;
        std::vector<int> Pagini;
    };
    // The report has 5 pages, so an end of 99 is cut to 5 and 7 to 9 selects nothing without an
    // error. Parity goes by the page's number, not by its place in the selection: page 4 alone is
    // dropped by Impare although it is the first one chosen.
    const std::vector<Caz> cazuri = {
        {{TPortiune::Tot}, 1, {1, 2, 3, 4, 5}},
        {{TPortiune::Interval, 2, 99}, 1, {2, 3, 4, 5}},
        {{TPortiune::Interval, 3, 3, TParitate::Pare}, 1, {}},
        {{TPortiune::Interval, 3, 3, TParitate::Impare}, 1, {3}},
        {{TPortiune::Tot, 0, 0, TParitate::Impare}, 1, {1, 3, 5}},
        {{TPortiune::Tot, 0, 0, TParitate::Pare}, 1, {2, 4}},
        {{TPortiune::PaginaCurenta}, 4, {4}},
        {{TPortiune::PaginaCurenta, 0, 0, TParitate::Impare}, 4, {}},
        {{TPortiune::Interval, 7, 9}, 1, {}},
    };
    for (const Caz& c : cazuri) {
        EXPECT_THAT(PaginiDeTiparit(c.Optiuni, 5, c.Curenta), ElementsAreArray(c.Pagini))
            << c.Optiuni.DeLa << "-" << c.Optiuni.La;
    }
}

TEST(ImprimareTest, PrinterGetsEachPageOnItsOwnSheet) {
    ImprimantaInregistrata imprimanta;
    TOptiuniTiparire o{TPortiune::Interval, 2, 99};
    o.A3 = true;
    // The report is laid out for A4 landscape while the options ask for A3. The expected "incepe
    // A3 peisaj" shows that the paper comes from the options and the orientation from the report.
    Tipareste(RaportDe(5, false), o, 1, imprimanta);
    // A new sheet is asked for only between two pages, three times for four pages. One more before
    // the first or after the last would add a blank sheet.
    EXPECT_THAT(imprimanta.Apeluri,
                ElementsAre("incepe A3 peisaj", "pagina 2", "pagina noua", "pagina 3",
                            "pagina noua", "pagina 4", "pagina noua", "pagina 5", "termina"));
}

TEST(ImprimareTest, NothingReachesThePrinterWhenNoPageIsSelected) {
    ImprimantaInregistrata imprimanta;
    const TOptiuniTiparire o{TPortiune::Interval, 3, 3, TParitate::Pare};
    // Page 3 is odd, so Pare leaves nothing. Even Incepe must not be called, or an empty job would
    // be opened on the printer.
    EXPECT_THAT(Tipareste(RaportDe(5), o, 1, imprimanta), IsEmpty());
    EXPECT_THAT(imprimanta.Apeluri, IsEmpty());
}

TEST(ImprimareTest, TheSignaturePagePrintsWithTheWholeDocument) {
    const auto g = GrilaText::Simpla(0);
    g->InfoSemnaturi_func1 = "Conducatorul unitatii";
    // Enough lines to push the signatures onto their own page.
    int n = 1;
    TRaport r;
    // The table grows by one line until the signatures no longer fit under it. The line count is
    // searched for, not written down, because it depends on the layout. NrPagini counts the
    // signature page and NrPaginiNumerotate does not, so the first difference between them ends
    // the search.
    for (;; ++n) {
        const auto gi = GrilaText::Simpla(n);
        gi->InfoSemnaturi_func1 = "Conducatorul unitatii";
        r = ConstruiesteRaport(*gi, THartie::A4);
        if (r.NrPagini() > r.NrPaginiNumerotate()) {
            break;
        }
        // Ends the search with a failure if the signatures never get a page of their own.
        ASSERT_LT(n, 500);
    }
    ImprimantaInregistrata imprimanta;
    Tipareste(r, TOptiuniTiparire{}, 1, imprimanta);
    EXPECT_EQ(imprimanta.Apeluri.back(), "termina");
    // The call before "termina" draws the last page. It must be the unnumbered one, which would be
    // lost if the whole document ended at NrPaginiNumerotate.
    EXPECT_EQ(imprimanta.Apeluri[imprimanta.Apeluri.size() - 2],
              "pagina " + std::to_string(r.NrPagini()));
}

TEST(ImprimareTest, StoredReportTakesTheFirstFreeNameAndIsRemoved) {
    const auto dosar = FisierTemporar("raport");
    std::filesystem::create_directories(dosar);
    std::ofstream(dosar / "GenericPrint_1.qrp") << "ocupat";
    // A folder takes a name just as a file does, so with 1 and 2 both in use the first free number
    // is 3.
    std::filesystem::create_directory(dosar / "GenericPrint_2.qrp");
    EXPECT_EQ(NumeFisierRaport(dosar), dosar / "GenericPrint_3.qrp");

    const auto g = GrilaText::Simpla(2);
    const TRaport r = ConstruiesteRaport(*g, THartie::A4);
    std::filesystem::path cale;
    {
        // The object owns the stored file: it exists once the constructor returns and is removed
        // when the block ends. The path is copied out because it is needed after that.
        const TFisierRaportTemporar fisier(r, dosar);
        cale = fisier.Cale();
        EXPECT_EQ(cale, dosar / "GenericPrint_3.qrp");
        EXPECT_GT(std::filesystem::file_size(cale), 0u);
        // pdftotext can read the file, so its content is PDF in spite of the extension.
        EXPECT_THAT(TextPdf(cale), ::testing::HasSubstr("Linia 2"));
        // The live file holds number 3, so a second report stored at the same time would get 4.
        EXPECT_EQ(NumeFisierRaport(dosar), dosar / "GenericPrint_4.qrp");
    }
    EXPECT_FALSE(std::filesystem::exists(cale));
    // Only the object's own file is removed; the one that was there before stays.
    EXPECT_TRUE(std::filesystem::exists(dosar / "GenericPrint_1.qrp"));
}

TEST(ImprimareTest, StoredReportThatCannotBeWrittenLeavesNothing) {
    // Neither folder of this path is created here, so the file cannot be opened for writing.
    const auto dosar = FisierTemporar("nu-exista") / "nici-acum";
    const auto g = GrilaText::Simpla(1);
    const TRaport r = ConstruiesteRaport(*g, THartie::A4);
    try {
        // A constructor that throws leaves no object, and so no destructor runs. Nothing may
        // therefore be left for the destructor to tidy up, which the last check confirms.
        const TFisierRaportTemporar fisier(r, dosar);
        FAIL() << "scris in " << fisier.Cale();
    } catch (const Eroare& e) {
        // The message carries the full path with number 1, so choosing a name works in a missing
        // folder too and the failure comes from the write.
        EXPECT_EQ(std::string(e.what()),
                  "Nu pot scrie fisierul " + (dosar / "GenericPrint_1.qrp").string());
    }
    EXPECT_FALSE(std::filesystem::exists(dosar / "GenericPrint_1.qrp"));
}

TEST(ImprimareTest, MarkedCaptionsBecomeRomanianLetters) {
    struct Caz {
        const char* Marcat;
        const char* Text;
    };
    for (const Caz& c : {
             Caz{"Potrivire @hn pagin@a", "Potrivire \u00e2n pagin\u0103"},
             Caz{"Potrivire la l@a@timea paginii", "Potrivire la l\u0103\u0163imea paginii"},
             Caz{"@a@A@h@H@i@I@s@S@t@T",
                 "\u0103\u0102\u00e2\u00c2\u00ee\u00ce\u015f\u015e\u0163\u0162"},
             Caz{"Tip@are@ste", "Tip\u0103re\u015fte"},
             Caz{"a@@b", "a@b"},
             Caz{"a@xb", "ab"},
             Caz{"sfarsit@", "sfarsit"},
             Caz{"@\u0103x", "x"},
             Caz{"", ""},
         }) {
        EXPECT_EQ(TextCuDiacritice(c.Marcat), c.Text) << c.Marcat;
    }
}

TEST(ImprimareTest, ArialResolvesToAMetricCompatibleFamily) {
    for (const char* f : {"Arial", "Liberation Sans", "Arimo"}) {
        EXPECT_TRUE(FamilieCompatibilaArial(f)) << f;
    }
    // The name is compared with its case, so "arial" is refused while "Arial" passes.
    for (const char* f : {"DejaVu Sans", "Helvetica", "arial", ""}) {
        EXPECT_FALSE(FamilieCompatibilaArial(f)) << f;
    }
    EXPECT_NO_THROW(VerificaFontArial());
}

} // namespace
} // namespace dds::tiparire::test

namespace dds::tiparire::test {
namespace {

// QPrinter writing a PDF stands for a real printer: the pages it receives are read back.
TEST(ImprimareTest, QtPrinterReceivesTheChosenPagesOnTheChosenPaper) {
    const auto g = GrilaText::Simpla(300);
    const TRaport r = ConstruiesteRaport(*g, THartie::A4);
    // With fewer than three pages the range 2 to 3 would be cut and the checks below would not
    // hold.
    ASSERT_GE(r.NrPagini(), 3);
    const auto pdf = FisierTemporar("imprimanta.pdf");
    {
        // The block ends the life of both printer objects before the file is read, so the PDF is
        // complete by then. The wrapper is declared second and so is destroyed before the QPrinter
        // it was given.
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(pdf.string()));
        TImprimantaQt imprimanta(printer);
        TOptiuniTiparire o{TPortiune::Interval, 2, 3};
        o.A3 = true;
        EXPECT_THAT(Tipareste(r, o, 1, imprimanta), ElementsAre(2, 3));
    }
    EXPECT_EQ(PaginiPdf(pdf), 2);
    EXPECT_THAT(InfoPdf(pdf), ::testing::HasSubstr("(A3)"));
    const std::string text = TextPdf(pdf);
    // The footer keeps the numbering of the whole report: the first printed sheet still says page
    // 2 of the full count.
    EXPECT_THAT(text, ::testing::HasSubstr(Formateaza("Pagina 2 / %d", r.NrPaginiNumerotate())));
    EXPECT_THAT(text, ::testing::Not(::testing::HasSubstr("Pagina 1 /")));
}

TEST(ImprimareTest, QtPrinterTakesTheLongPageAtItsOwnLength) {
    const auto g = GrilaText::Simpla(150);
    const TRaport r = ConstruiesteRaportContinuu(*g, THartie::A4);
    const auto pdf = FisierTemporar("imprimanta-lunga.pdf");
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(pdf.string()));
        TImprimantaQt imprimanta(printer);
        Tipareste(r, TOptiuniTiparire{}, 1, imprimanta);
    }
    EXPECT_EQ(PaginiPdf(pdf), 1);
    const std::string info = InfoPdf(pdf);
    const std::size_t i = info.find("Page size:");
    ASSERT_NE(i, std::string::npos);
    // "Page size:" has 10 characters, so the width starts right after it. stod skips the blanks in
    // front and stops at the first character that is not part of the number: "  595 x 842 pts"
    // gives 595.
    const double latime = std::stod(info.substr(i + 10));
    const double inaltime = std::stod(info.substr(info.find(" x ", i) + 3));
    // Layout units are 1/96 inch and points 1/72 inch, so the factor is 72 / 96 = 0.75: an A4
    // width of 794 units is 595.5 points. The tolerance of 2 points leaves room for rounding.
    EXPECT_NEAR(latime, r.LatimeHartie * 0.75, 2);
    EXPECT_NEAR(inaltime, r.InaltimeHartie * 0.75, 2);
    // The last line is on the page, so the long sheet was not cut at the normal A4 length.
    EXPECT_THAT(TextPdf(pdf), ::testing::HasSubstr("Linia 150"));
}

} // namespace
} // namespace dds::tiparire::test
