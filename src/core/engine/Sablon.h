#pragma once
// Table templates: the lines, columns and formulas from which data tables are generated.

#include <string>
#include <vector>

namespace dds {

struct TColoanaSablonTabelDate {
    std::string Cod;
    std::string Denumire;
    std::string FormulaColoana;
};

struct TLinieSablonTabelDate {
    std::string Cod;
    std::string Denumire;
    std::string FormulaLinie;
};

struct TReferintaIncrucisata {
    std::string CodLinie;
    std::string CodColoana;
    std::string Formula;
};

class TSablonTabelDate {
public:
    void RecCol(std::string cod, std::string denumire, std::string formula = {});
    void RecLinie(std::string cod, std::string denumire, std::string formula = {});
    void RecCrossRef(std::string codLinie, std::string codColoana, std::string formula);
    // The name of the first line with exactly this code, else the code itself.
    std::string NumeLinieCuCod(const std::string& cod) const;

    std::vector<TColoanaSablonTabelDate> ListaColoane;
    std::vector<TLinieSablonTabelDate> ListaLinii;
    std::vector<TReferintaIncrucisata> Incrucisate;
};

} // namespace dds
