#pragma once
// Table templates: the lines, columns and formulas from which data tables are generated.

#include <memory>
#include <string>
#include <vector>

namespace dds {

class TFormuleSablon;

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

    // The template's formulas compiled once for every table made from it
    // (formula/TabeleUnitate.cpp); none when they cannot be shared. A recorded change drops them,
    // and they are made again when the lists no longer have the sizes they were made for.
    struct TCompilare {
        TCompilare() = default;
        // A copied template compiles its own: these formulas name the template they came from.
        TCompilare(const TCompilare&) {}
        TCompilare& operator=(const TCompilare&) {
            Goleste();
            return *this;
        }
        void Goleste() {
            Facuta = false;
            Formule.reset();
        }
        bool Facuta = false;
        std::size_t Coloane = 0;
        std::size_t Linii = 0;
        std::size_t Incrucisate = 0;
        std::shared_ptr<const TFormuleSablon> Formule;
    };
    mutable TCompilare Compilare;
};

} // namespace dds
