#include "ComandaClasificatii.h"

#include "baza/Text.h"
#include "classifications/CatalogClasificatii.h"
#include "monthly/Document.h"
#include "platform/Dialog.h"
#include "qtplatform/SetariClasificatiiQt.h"

#include <iostream>
#include <memory>
#include <optional>

namespace dds::cli {

namespace {

// What the catalogue has to tell the user (the places searched for the library, a refused mapping
// file) goes to standard error; the command asks nothing.
class DialogPeEroareStandard : public IDialog {
public:
    TRaspuns Intreaba(const std::string&, TButoane, TTipMesaj) override { return TRaspuns::Nu; }
    void Arata(const std::string& text, TTipMesaj) override {
        std::cerr << InlocuiesteTot(text, "\r\n", "\n") << "\n";
    }
};

} // namespace

int ComandaClassifications(TDocument& doc, Argumente args) {
    const std::string sursa = ScoateOptiune(args, "--source");
    VerificaPozitionale(args, 0, 0);
    doc.Servicii().PuneDialog(std::make_shared<DialogPeEroareStandard>());
    InstaleazaSetariBibliotecaQt(doc.Clasificatii());
    try {
        const TClasificatiiBuget catalog(doc.Clasificatii(), doc.Servicii().Dialog());
        std::cout << ListareClasificatii(
            catalog, sursa.empty() ? std::nullopt : std::optional<std::string>(sursa));
    } catch (const EroareTacuta&) {
        // Its message is on standard error already.
        return 1;
    }
    return 0;
}

} // namespace dds::cli
