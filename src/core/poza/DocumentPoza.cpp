/*
 * Reads and writes a picture document as one sequential stream: a class name and version, the
 * pages with their images, then the boxes laid over them. No field carries a tag of its own, so
 * each LoadFromStream must read exactly the order and types that its SaveToStream writes. Text
 * markers around the sections and boxes catch a reader that has lost its place, and a failed check
 * throws. The document's load works on a temporary object, and the file functions pass the whole
 * content through memory.
 */
#include "poza/DocumentPoza.h"

#include "baza/Eroare.h"
#include "engine/CopiereFisier.h"

#include <algorithm>
#include <limits>

namespace dds {

namespace {

// A class name or list marker: anything else (also a value that is not a text, or the end of the
// data) means the file is not what it claims to be.
void CitesteMarcaj(TReader& r, std::string_view asteptat) {
    std::string citit;
    try {
        citit = r.ReadString();
    } catch (const Eroare&) {
        throw Eroare(kMesajEroareCitirePoza);
    }
    if (citit != asteptat) {
        throw Eroare(kMesajEroareCitirePoza);
    }
}

// Older versions are accepted and the number is returned, so that the caller can skip what they
// lack; only a version above the program's own is refused.
std::int32_t CitesteVersiune(TReader& r, std::int32_t versiuneProprie) {
    const std::int32_t v = r.ReadInteger();
    if (v > versiuneProprie) {
        throw Eroare(kMesajPozaMaiNoua);
    }
    return v;
}

// A count or length stored in the file; a negative one cannot be valid.
std::size_t CitesteNumar(TReader& r) {
    const std::int32_t n = r.ReadInteger();
    if (n < 0) {
        throw Eroare(kMesajPozaDefecta);
    }
    return static_cast<std::size_t>(n);
}

// The raw image bytes. They are read in blocks, so that a length claiming more than the file holds
// fails when the data ends instead of reserving memory for what is not there.
std::string CitesteOctetiImagine(TReader& r, std::size_t n) {
    constexpr std::size_t kBloc = 64 * 1024;
    std::string octeti;
    while (octeti.size() < n) {
        const std::size_t inceput = octeti.size();
        // A length of 150000 is read as 65536, 65536 and 18928 bytes. The string grows by at most
        // one block before the data for that block has proved to be there.
        const std::size_t bloc = std::min(kBloc, n - inceput);
        octeti.resize(inceput + bloc);
        try {
            r.ReadRaw(octeti.data() + inceput, bloc);
        } catch (const Eroare&) {
            throw Eroare(kMesajPozaDefecta);
        }
    }
    return octeti;
}

// Box 0 is enclosed by "0(" and "0)", box 1 by "1(" and "1)". The index in the marker also shows a
// box that is missing or out of order.
void CitesteParanteza(TReader& r, std::size_t i, char paranteza) {
    const std::string asteptat = std::to_string(i) + paranteza;
    std::string citit;
    try {
        citit = r.ReadString();
    } catch (const Eroare&) {
        throw Eroare(kMesajPozaDefecta);
    }
    if (citit != asteptat) {
        throw Eroare(kMesajPozaDefecta);
    }
}

} // namespace

// ---- page ----

void TContaDocPage::LoadFromStream(TReader& r) {
    CitesteMarcaj(r, "TContaDocPage");
    CitesteVersiune(r, ClassVersion);
    CitesteMarcaj(r, "<stream data>");
    const std::size_t n = CitesteNumar(r);
    // The length comes from the file, and the closing marker after the bytes confirms that it was
    // right.
    ImageData = CitesteOctetiImagine(r, n);
    CitesteMarcaj(r, "</stream data>");
    ImageEXT = r.ReadString();
    SizeW = r.ReadInteger();
    SizeH = r.ReadInteger();
    DPI = r.ReadInteger();
}

void TContaDocPage::SaveToStream(TWriter& w) const {
    w.WriteString("TContaDocPage");
    w.WriteInteger(ClassVersion);
    w.WriteString("<stream data>");
    // The stream holds the length as a 32-bit integer.
    if (ImageData.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
        // Thrown before the length is written, since a larger size would not survive the cast and
        // the reader refuses negative lengths. The markers before it are already in the writer, so
        // its content must be dropped.
        throw Eroare("Imaginea paginii este prea mare");
    }
    w.WriteInteger(static_cast<std::int32_t>(ImageData.size()));
    w.WriteRaw(ImageData.data(), ImageData.size());
    w.WriteString("</stream data>");
    w.WriteString(ImageEXT);
    w.WriteInteger(SizeW);
    w.WriteInteger(SizeH);
    w.WriteInteger(DPI);
}

void TListContaDocPage::LoadFromStream(TReader& r) {
    // The old pages go first, so an error midway leaves a partial list; TContaDocFile avoids this
    // by loading into a temporary object.
    Elemente.clear();
    CitesteMarcaj(r, "TListContaDocPage");
    CitesteVersiune(r, ClassVersion);
    const std::size_t n = CitesteNumar(r);
    // No reservation from the count: a count beyond the data fails at the first missing page.
    for (std::size_t i = 0; i < n; ++i) {
        auto pagina = std::make_unique<TContaDocPage>();
        pagina->LoadFromStream(r);
        Elemente.push_back(std::move(pagina));
    }
}

void TListContaDocPage::SaveToStream(TWriter& w) const {
    w.WriteString("TListContaDocPage");
    w.WriteInteger(ClassVersion);
    w.WriteInteger(static_cast<std::int32_t>(Elemente.size()));
    for (const auto& p : Elemente) {
        p->SaveToStream(w);
    }
}

// ---- box ----

void TOverlayDocConta::LoadFromStream(TReader& r) {
    // A new field needs a higher ClassVersion and a read that depends on the version returned
    // here, otherwise boxes already saved would be read out of step.
    CitesteMarcaj(r, "TOverlayDocConta");
    CitesteVersiune(r, ClassVersion);
    Name = r.ReadString();
    Pagina = r.ReadInteger();
    X = r.ReadInteger();
    Y = r.ReadInteger();
    W = r.ReadInteger();
    H = r.ReadInteger();
    SampleText = r.ReadString();
    Cod = r.ReadString();
    Stil = r.ReadInteger();
}

void TOverlayDocConta::SaveToStream(TWriter& w) const {
    w.WriteString("TOverlayDocConta");
    w.WriteInteger(ClassVersion);
    w.WriteString(Name);
    w.WriteInteger(Pagina);
    w.WriteInteger(X);
    w.WriteInteger(Y);
    w.WriteInteger(W);
    w.WriteInteger(H);
    w.WriteString(SampleText);
    w.WriteString(Cod);
    w.WriteInteger(Stil);
}

void TListaOverlayDocConta::LoadFromStream(TReader& r) {
    Elemente.clear();
    // Unlike the page list, this one has no class name or version of its own: it starts directly
    // with the count.
    const std::size_t n = CitesteNumar(r);
    for (std::size_t i = 0; i < n; ++i) {
        CitesteParanteza(r, i, '(');
        auto caseta = std::make_unique<TOverlayDocConta>();
        caseta->LoadFromStream(r);
        CitesteParanteza(r, i, ')');
        Elemente.push_back(std::move(caseta));
    }
}

void TListaOverlayDocConta::SaveToStream(TWriter& w) const {
    w.WriteInteger(static_cast<std::int32_t>(Elemente.size()));
    for (std::size_t i = 0; i < Elemente.size(); ++i) {
        w.WriteString(std::to_string(i) + "(");
        Elemente[i]->SaveToStream(w);
        w.WriteString(std::to_string(i) + ")");
    }
}

// ---- document ----

void TContaDocFile::LoadFromStream(TReader& r) {
    // Everything is read into `nou` and moved over at the end, so an exception at any step leaves
    // this document as it was.
    TContaDocFile nou;
    CitesteMarcaj(r, "TContaDocFile");
    nou.FVersiuneCitita = CitesteVersiune(r, ClassVersion);
    CitesteMarcaj(r, "<lista pagini>");
    nou.ListaPagini.LoadFromStream(r);
    CitesteMarcaj(r, "</lista pagini>");
    // A version 1 file ends its content after the pages; the box list of `nou` then stays empty.
    if (nou.FVersiuneCitita >= 2) {
        CitesteMarcaj(r, "<lista overlay>");
        nou.ListaOverlay.LoadFromStream(r);
        CitesteMarcaj(r, "</lista overlay>");
    }
    *this = std::move(nou);
}

void TContaDocFile::SaveToStream(TWriter& w) const {
    w.WriteString("TContaDocFile");
    // The current version is written, not the one read, and the box section always follows, even
    // when empty: an older document is brought to the current format by saving it.
    w.WriteInteger(ClassVersion);
    w.WriteString("<lista pagini>");
    ListaPagini.SaveToStream(w);
    w.WriteString("</lista pagini>");
    w.WriteString("<lista overlay>");
    ListaOverlay.SaveToStream(w);
    w.WriteString("</lista overlay>");
}

void TContaDocFile::LoadFromFile(const std::string& fisier) {
    const std::string continut = CitesteFisier(fisier);
    TReader r(continut);
    LoadFromStream(r);
}

void TContaDocFile::SaveToFile(const std::string& fisier) const {
    // The document is serialized completely in memory first, so an error such as an image that is
    // too large is thrown before the file on the disk is touched.
    TWriter w;
    SaveToStream(w);
    ScrieFisierSigur(fisier, w.Bytes());
}

} // namespace dds
