#pragma once
// The document link of a table screen: its document class and the functions offered to the
// screen's documents, each with its help text.

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace dds {

struct TFunctieDisponibila {
    std::string Id; // lower case
    std::string Descriere;
    std::function<void()> Func; // not called by this program
};

class TListaFunctiiDisponibile {
public:
    void QuickAdd(const std::string& id, const std::string& descriere,
                  std::function<void()> func = {});
    void Add(TFunctieDisponibila f);

    std::size_t Count() const { return Elemente.size(); }
    const TFunctieDisponibila& operator[](std::size_t i) const { return Elemente[i]; }

private:
    std::vector<TFunctieDisponibila> Elemente;
};

class TDXBLink {
public:
    // A new link: an empty class and the function "data_reff".
    TDXBLink();

    std::string ClasaDoc;
    TListaFunctiiDisponibile ListaFunctii;
};

// The help texts of the functions a table screen offers.
namespace TexteFunctii {
extern const char* const DataReff;
extern const char* const LnCod;
extern const char* const LnXcod;
extern const char* const Zero;
} // namespace TexteFunctii

} // namespace dds
