#pragma once
// The picture document ("poza"): the page images of an official form and the boxes placed on them,
// whose codes name values of a table screen or header texts of the report. The picture print lays
// the boxes' texts over the pages; this file holds the model and its stream format.
//
// Stream (typed values, the image bytes raw):
//   document  "TContaDocFile" version(2) "<lista pagini>" page-list "</lista pagini>"
//             [version >= 2: "<lista overlay>" box-list "</lista overlay>"]
//   page-list "TListContaDocPage" version(1) count pages...
//   page      "TContaDocPage" version(1) "<stream data>" n <n raw bytes> "</stream data>"
//             ImageEXT SizeW SizeH DPI
//   box-list  count, then for box i: "i(" box "i)"
//   box       "TOverlayDocConta" version(1) Name Pagina X Y W H SampleText Cod Stil

#include "engine/ValueStream.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace dds {

// The reader's messages.
inline constexpr const char* kMesajEroareCitirePoza = "Eroare la citirea fisierului";
inline constexpr const char* kMesajPozaMaiNoua =
    "Fisierul document este generat cu un program mai nou decat programul utilizat de "
    "dumneavoastra. Va rugam contactati Kelvora SOFT pentru a obtine o versiune actualizata a "
    "programului";
inline constexpr const char* kMesajPozaDefecta = "Fisierul document este defect";

enum class TAliniereOrizontalaOverlay { aoStanga, aoDreapta, aoCentru };
enum class TAliniereVerticalaOverlay { avSus, avMijloc, avJos };

// One page image.
class TContaDocPage {
public:
    static constexpr std::int32_t ClassVersion = 1;

    std::string ImageData; // the image file's bytes
    std::string ImageEXT;  // the image file's extension
    std::int32_t SizeW = 0;
    std::int32_t SizeH = 0;
    std::int32_t DPI = 0;

    void LoadFromStream(TReader& r);
    void SaveToStream(TWriter& w) const;
};

class TListContaDocPage {
public:
    static constexpr std::int32_t ClassVersion = 1;

    // Empties the list first.
    void LoadFromStream(TReader& r);
    void SaveToStream(TWriter& w) const;

    std::vector<std::unique_ptr<TContaDocPage>> Elemente;
};

// One box: a rectangle in pixels of its page's image.
class TOverlayDocConta {
public:
    static constexpr std::int32_t ClassVersion = 1;

    std::string Name;
    std::int32_t Pagina = 0; // index of its page, from 0
    std::int32_t X = 0;
    std::int32_t Y = 0;
    std::int32_t W = 0;
    std::int32_t H = 0;
    std::string SampleText;
    std::string Cod;
    std::int32_t Stil = 0;
    // Neither stored nor used by the print.
    TAliniereOrizontalaOverlay AliniereOrizontala = TAliniereOrizontalaOverlay::aoStanga;
    TAliniereVerticalaOverlay AliniereVerticala = TAliniereVerticalaOverlay::avSus;

    void LoadFromStream(TReader& r);
    void SaveToStream(TWriter& w) const;
};

class TListaOverlayDocConta {
public:
    static constexpr std::int32_t ClassVersion = 1;

    // Empties the list first.
    void LoadFromStream(TReader& r);
    void SaveToStream(TWriter& w) const;

    std::vector<std::unique_ptr<TOverlayDocConta>> Elemente;
};

class TContaDocFile {
public:
    static constexpr std::int32_t ClassVersion = 2;

    TListContaDocPage ListaPagini;
    TListaOverlayDocConta ListaOverlay;

    // The document is replaced only by a whole successful read: a failed one leaves it as it was.
    // A document of version 1 has no boxes.
    void LoadFromStream(TReader& r);
    // Always version 2, with both lists.
    void SaveToStream(TWriter& w) const;
    // Reads the file (opened for reading only); "Nu pot deschide %s" when it cannot be opened.
    void LoadFromFile(const std::string& fisier);
    // Builds the whole stream, then creates or overwrites the file.
    void SaveToFile(const std::string& fisier) const;
    // The version of the last document read (ClassVersion for a new one).
    std::int32_t VersiuneCitita() const { return FVersiuneCitita; }

private:
    std::int32_t FVersiuneCitita = ClassVersion;
};

} // namespace dds
