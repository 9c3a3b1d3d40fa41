// The picture document's stream: what it writes, what it reads back, and every file it refuses.

#include "BancaDeTest.h"

#include "poza/DocumentPoza.h"

#include <filesystem>
#include <functional>
#include <limits>

#include <unistd.h>

using namespace dds;

namespace {

// Builds the same document at every call, so a test can compare against a fresh one. Neighbouring
// elements differ slightly, as in image lengths of 307 and 308 bytes or heights of 1754 and 1755,
// and a swap or a repeated element shows up.
TContaDocFile DocumentDeTest() {
    TContaDocFile doc;
    for (int i = 0; i < 2; ++i) {
        auto p = std::make_unique<TContaDocPage>();
        // Image bytes are raw: zero bytes and bytes that look like type tags must survive.
        p->ImageData = std::string("\x89PNG\0\x06\x0C", 7) + std::string(300 + i, '\x04');
        p->ImageEXT = i == 0 ? "png" : "jpg";
        p->SizeW = 1240;
        p->SizeH = 1754 + i;
        p->DPI = 150;
        doc.ListaPagini.Elemente.push_back(std::move(p));
    }
    // The three boxes lie on pages 0, 1 and 0. The values cover a negative number and one beyond
    // 16 bits (70000), so the round trip needs more than one integer size, and the last code has a
    // different form from the first two.
    for (int i = 0; i < 3; ++i) {
        auto b = std::make_unique<TOverlayDocConta>();
        b->Name = "caseta" + std::to_string(i);
        b->Pagina = i % 2;
        b->X = 100 + i;
        b->Y = -5;
        b->W = 70000;
        b->H = 20;
        b->SampleText = "1.234,56 lei";
        b->Cod = i == 2 ? "!!luna" : "100101/" + std::to_string(i + 1);
        b->Stil = i;
        doc.ListaOverlay.Elemente.push_back(std::move(b));
    }
    return doc;
}

// Tests compare whole documents through these bytes, which covers every written field without a
// comparison operator.
std::string Octeti(const TContaDocFile& doc) {
    TWriter w;
    doc.SaveToStream(w);
    return w.TakeBytes();
}

// A hand-made stream in the typed encoding, to build files the writer never makes.
class Flux {
public:
    // The length takes a single byte, so a text may have at most 255 bytes; a longer one would get
    // a wrong length and spoil all that follows.
    Flux& S(std::string_view s) {
        FB.push_back('\x06');
        FB.push_back(static_cast<char>(s.size()));
        FB.append(s);
        return *this;
    }
    // Always the four-byte form, lowest byte first: 150 becomes 04 96 00 00 00. The writer would
    // choose a shorter form, so these streams also check that the reader takes the wide one. The
    // unsigned cast gives negative values their two's complement bytes, -1 as four times FF.
    Flux& I(std::int32_t v) {
        FB.push_back('\x04');
        for (int i = 0; i < 4; ++i) {
            FB.push_back(static_cast<char>((static_cast<std::uint32_t>(v) >> (8 * i)) & 0xFF));
        }
        return *this;
    }
    Flux& Raw(std::string_view s) {
        FB.append(s);
        return *this;
    }
    // A page with the given image length field and image bytes.
    Flux& Pagina(std::int32_t lungime, std::string_view octeti, std::int32_t versiune = 1) {
        // The length field is independent of the bytes that follow it, which lets a caller make
        // the two disagree. The fields after the image are the extension, width, height and
        // resolution.
        return S("TContaDocPage")
            .I(versiune)
            .S("<stream data>")
            .I(lungime)
            .Raw(octeti)
            .S("</stream data>")
            .S("png")
            .I(10)
            .I(20)
            .I(150);
    }
    // In order: class name, version, name, page, the four position and size values, sample text,
    // code and style. The empty sample text is written here as 06 00, not in the form the writer
    // uses, and the reader has to accept it.
    Flux& Caseta(std::string_view cod) {
        return S("TOverlayDocConta").I(1).S("c").I(0).I(1).I(2).I(3).I(4).S("").S(cod).I(0);
    }
    // The reference lives as long as the stream object. Calls on a temporary are fine because the
    // bytes are copied into a string within the same expression.
    const std::string& Bytes() const { return FB; }

private:
    std::string FB;
};

// A version 2 document up to its page list's count.
Flux ListaPagini(std::int32_t pagini) {
    return Flux().S("TContaDocFile").I(2).S("<lista pagini>").S("TListContaDocPage").I(1).I(pagini);
}

// ... and a page up to its image length.
Flux ImagineDeLungime(std::int32_t lungime) {
    // Stops right after the length, so the caller decides how many image bytes really follow, if
    // any.
    return ListaPagini(1).S("TContaDocPage").I(1).S("<stream data>").I(lungime);
}

// A document of the given version with one page and the boxes written by `casete`.
std::string Document(std::int32_t versiune, const std::function<void(Flux&)>& casete) {
    Flux f;
    f.S("TContaDocFile").I(versiune).S("<lista pagini>");
    f.S("TListContaDocPage").I(1).I(1).Pagina(3, "abc").S("</lista pagini>");
    // Without a callback the box list is left out, markers included, which is the shape of a
    // version 1 document. The callback also writes the box count, so it can announce a number that
    // does not match the boxes.
    if (casete) {
        f.S("<lista overlay>");
        casete(f);
        f.S("</lista overlay>");
    }
    return f.Bytes();
}

void Citeste(TContaDocFile& doc, const std::string& octeti) {
    TReader r(octeti);
    doc.LoadFromStream(r);
}

// The fields are compared one by one before the bytes, so that a failure names the field instead
// of only showing two different streams.
TEST(DocumentPozaTest, RoundTripKeepsPagesBoxesAndRawImageBytes) {
    const TContaDocFile original = DocumentDeTest();
    const std::string octeti = Octeti(original);

    TContaDocFile citit;
    Citeste(citit, octeti);
    EXPECT_EQ(citit.VersiuneCitita(), 2);
    // This has to stop the test on failure, since the loop below indexes both lists up to this
    // count.
    ASSERT_EQ(citit.ListaPagini.Elemente.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        const auto& a = *original.ListaPagini.Elemente[i];
        const auto& b = *citit.ListaPagini.Elemente[i];
        EXPECT_EQ(a.ImageData, b.ImageData);
        EXPECT_EQ(a.ImageEXT, b.ImageEXT);
        EXPECT_EQ(a.SizeW, b.SizeW);
        EXPECT_EQ(a.SizeH, b.SizeH);
        EXPECT_EQ(a.DPI, b.DPI);
    }
    ASSERT_EQ(citit.ListaOverlay.Elemente.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        const auto& a = *original.ListaOverlay.Elemente[i];
        const auto& b = *citit.ListaOverlay.Elemente[i];
        EXPECT_EQ(std::tie(a.Name, a.Pagina, a.X, a.Y, a.W, a.H, a.SampleText, a.Cod, a.Stil),
                  std::tie(b.Name, b.Pagina, b.X, b.Y, b.W, b.H, b.SampleText, b.Cod, b.Stil));
    }
    // Written again, the same bytes.
    EXPECT_EQ(Octeti(citit), octeti);
}

TEST(DocumentPozaTest, WritesTheMarkersInOrderWithTheImageUntagged) {
    TContaDocFile doc;
    auto p = std::make_unique<TContaDocPage>();
    p->ImageData = "abc";
    p->ImageEXT = "png";
    p->SizeW = 10;
    p->SizeH = 20;
    p->DPI = 150;
    doc.ListaPagini.Elemente.push_back(std::move(p));
    auto b = std::make_unique<TOverlayDocConta>();
    b->Name = "c";
    b->X = 1;
    b->Y = 2;
    b->W = 3;
    b->H = 4;
    b->Cod = "!!anul";
    doc.ListaOverlay.Elemente.push_back(std::move(b));

    // Short ASCII texts as 0x06 and a length byte; integers in their smallest form (0x02 one byte,
    // 0x03 two bytes); the image bytes without a tag.
    auto s = [](std::string_view t) {
        return std::string{'\x06', static_cast<char>(t.size())} + std::string(t);
    };
    // Holds for values from -128 to 127 only. The resolution of 150 is outside that range and is
    // spelled out below as 03 96 00.
    auto i8 = [](int v) {
        return std::string{'\x02', static_cast<char>(v)};
    };
    // The value stream writes an empty text in its UTF-16 form.
    const std::string gol("\x12\0\0\0\0", 5);
    // The two lists are framed differently. The page list carries its own class name and version
    // before the count, and its pages have no brackets. The box list starts directly with the
    // count, and each box stands between its index and a bracket, "0(" and "0)". The box's page
    // and style were never set and are expected as 0.
    const std::string asteptat =
        s("TContaDocFile") + i8(2) + s("<lista pagini>") + s("TListContaDocPage") + i8(1) + i8(1) +
        s("TContaDocPage") + i8(1) + s("<stream data>") + i8(3) + "abc" + s("</stream data>") +
        s("png") + i8(10) + i8(20) + std::string{'\x03', static_cast<char>(150), '\x00'} +
        s("</lista pagini>") + s("<lista overlay>") + i8(1) + s("0(") + s("TOverlayDocConta") +
        i8(1) + s("c") + i8(0) + i8(1) + i8(2) + i8(3) + i8(4) + gol + s("!!anul") + i8(0) +
        s("0)") + s("</lista overlay>");
    EXPECT_EQ(Octeti(doc), asteptat);
}

TEST(DocumentPozaTest, VersionOneDocumentHasNoBoxes) {
    TContaDocFile doc;
    Citeste(doc, Document(1, nullptr));
    EXPECT_EQ(doc.VersiuneCitita(), 1);
    ASSERT_EQ(doc.ListaPagini.Elemente.size(), 1u);
    EXPECT_EQ(doc.ListaPagini.Elemente[0]->ImageData, "abc");
    EXPECT_TRUE(doc.ListaOverlay.Elemente.empty());
}

// A version above the known one gives the "newer" message, and a wrong class name or marker gives
// the reading error. Bad brackets, image lengths and box counts give the "damaged" one. An
// impossible page count is the exception: it ends in the reading error, unlike an impossible box
// count.
TEST(DocumentPozaTest, RefusesDamagedOrNewerFilesWithTheirMessages) {
    const std::string defect = kMesajPozaDefecta;
    const std::string citire = kMesajEroareCitirePoza;
    const std::string nou = kMesajPozaMaiNoua;
    // The box cases below are small departures from this document, which is read at the end to
    // prove the fixture itself.
    const std::string bun = Document(2, [](Flux& f) { f.I(1).S("0(").Caseta("a").S("0)"); });
    struct Caz {
        const char* nume;
        std::string octeti;
        std::string mesaj;
    };
    // Some streams end right after a version number or a wrong name, so the refusal must come at
    // that point; reading on would meet the end of the data and could give another message. The
    // largest counts and lengths, 2147483647, have almost nothing behind them.
    const std::vector<Caz> cazuri = {
        {"second box bracket reads 0) where 1( is expected",
         Document(2,
                  [](Flux& f) { f.I(2).S("0(").Caseta("a").S("0)").S("0)").Caseta("b").S("1)"); }),
         defect},
        {"closing bracket of another box",
         Document(2, [](Flux& f) { f.I(1).S("0(").Caseta("a").S("1)"); }), defect},
        {"bracket that is not a text",
         Document(2, [](Flux& f) { f.I(1).I(0).Caseta("a").S("0)"); }), defect},
        {"document of version 3", Document(3, nullptr), nou},
        {"box of version 2",
         Document(2, [](Flux& f) { f.I(1).S("0(").S("TOverlayDocConta").I(2); }), nou},
        {"page of version 2", ListaPagini(1).Pagina(3, "abc", 2).Bytes(), nou},
        {"page list of version 2",
         Flux().S("TContaDocFile").I(2).S("<lista pagini>").S("TListContaDocPage").I(2).Bytes(),
         nou},
        {"another class name", Flux().S("TContaDocFilf").I(2).Bytes(), citire},
        {"not a picture document at all", std::string("PK\x03\x04 archive", 12), citire},
        {"empty file", std::string(), citire},
        {"page list marker missing", Flux().S("TContaDocFile").I(2).S("<lista overlay>").Bytes(),
         citire},
        {"closing page list marker missing", ListaPagini(0).S("<lista overlay>").Bytes(), citire},
        {"image cut short", ImagineDeLungime(100).Raw("only a part").Bytes(), defect},
        {"image length beyond the end of the data",
         ImagineDeLungime(std::numeric_limits<std::int32_t>::max()).Raw("abc").Bytes(), defect},
        {"negative image length", ImagineDeLungime(-1).Bytes(), defect},
        {"page count beyond the data",
         ListaPagini(std::numeric_limits<std::int32_t>::max()).Bytes(), citire},
        {"negative box count", Document(2, [](Flux& f) { f.I(-3); }), defect},
        {"box count beyond the data",
         Document(2, [](Flux& f) { f.I(std::numeric_limits<std::int32_t>::max()); }), defect},
        {"wrong box class name", Document(2, [](Flux& f) { f.I(1).S("0(").S("TOverlay").I(1); }),
         citire},
    };
    for (const Caz& c : cazuri) {
        SCOPED_TRACE(c.nume);
        // A failed read leaves the document it was read into as it was.
        TContaDocFile doc = DocumentDeTest();
        EXPECT_EROARE(Citeste(doc, c.octeti), c.mesaj);
        // In the first case box "a" is complete and correct before the second bracket fails.
        // Neither it nor the page read earlier may reach the document, so the target starts out
        // filled: in an empty one, lost content would go unnoticed.
        EXPECT_EQ(Octeti(doc), Octeti(DocumentDeTest()));
    }
    // The well-formed variant of those files reads.
    TContaDocFile doc;
    // If the hand-made encoding were wrong, the cases above could be refused for that reason
    // alone. This read rules it out.
    EXPECT_NO_THROW(Citeste(doc, bun)) << "fixture";
}

TEST(DocumentPozaTest, ReadingAListEmptiesItFirst) {
    TContaDocFile doc = DocumentDeTest();
    TWriter w;
    TListaOverlayDocConta una;
    una.Elemente.push_back(std::make_unique<TOverlayDocConta>());
    una.Elemente[0]->Cod = "nou";
    una.SaveToStream(w);
    const std::string octeti = w.TakeBytes();
    TReader r(octeti);
    // The list is read by itself, with no document header or markers around it. Three boxes were
    // there before; were the new one appended, the count would be 4.
    doc.ListaOverlay.LoadFromStream(r);
    ASSERT_EQ(doc.ListaOverlay.Elemente.size(), 1u);
    EXPECT_EQ(doc.ListaOverlay.Elemente[0]->Cod, "nou");
}

TEST(DocumentPozaTest, FileRoundTripOverwritesAndMissingFileFails) {
    // The process id keeps test processes that run at the same time from writing to the same file.
    const auto fisier = std::filesystem::temp_directory_path() /
                        ("dds_poza_" + std::to_string(::getpid()) + ".bin");
    {
        TContaDocFile gol;
        gol.SaveToFile(fisier.string());
    }
    // The file already holds an empty document. If saving appended to it, loading would find that
    // empty document first and the comparison below would fail.
    DocumentDeTest().SaveToFile(fisier.string());
    TContaDocFile citit;
    citit.LoadFromFile(fisier.string());
    EXPECT_EQ(Octeti(citit), Octeti(DocumentDeTest()));
    std::filesystem::remove(fisier);
    EXPECT_THROW(citit.LoadFromFile(fisier.string()), Eroare);
    // The document still has its two pages after the failed load: a missing file must not clear
    // what was read before.
    EXPECT_EQ(citit.ListaPagini.Elemente.size(), 2u);
}

} // namespace
