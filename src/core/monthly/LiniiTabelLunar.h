#pragma once
// The fixed catalogue of expense lines: the rows of every monthly, quarterly and annual table and
// of every annex (title 10 of the economic classification, then the staff-number rows).

#include "engine/Currency.h"

#include <memory>
#include <string>
#include <vector>

namespace dds {

struct TLinieTabelLunar {
    std::string id_construit;
    std::string Titlu;   // "10", or empty
    std::string Articol; // "10.01", or empty
    std::string Alineat; // "10.01.01", or empty
    std::string Denumire;
    std::string Rand; // the printed row number, two digits
    // Working values of the batch-table export; empty otherwise.
    std::vector<Currency> UserValues;

    // The line's identifier: its economic code without punctuation, else its current identifier,
    // else the counter padded to four digits (the counter then advances).
    std::string GenId(int& num_fara_id) const;
    // A title or article code and no paragraph code: the line is written as the sum of its
    // children in the table templates.
    bool EsteTotal() const { return Alineat.empty() && (!Titlu.empty() || !Articol.empty()); }
};

// Rows 80 to 89 hold staff numbers, not payments.
inline bool EsteRandDePersonal(int rand) {
    return rand >= 80 && rand <= 89;
}

class TListaLiniiTabelLunar {
public:
    // The 41 lines in their printed order, with their identifiers assigned.
    TListaLiniiTabelLunar();
    TListaLiniiTabelLunar(const TListaLiniiTabelLunar&) = delete;
    TListaLiniiTabelLunar& operator=(const TListaLiniiTabelLunar&) = delete;

    // Appends a line; an empty code means "no code".
    TLinieTabelLunar& A(const std::string& titlu, const std::string& articol,
                        const std::string& alineat, const std::string& denumire,
                        const std::string& rand);
    // Assigns every line its identifier; fails, changing nothing, when two lines would share one.
    void FinalizeazaConstructia();
    // The identifier of the first line whose row number is exactly `rand`.
    std::string IdRand(const std::string& rand) const;
    // The line with exactly this identifier, or nullptr.
    const TLinieTabelLunar* LiniaCuId(const std::string& id) const;
    // The lines of which `linie` is the total, in catalogue order: the shortest identifiers that
    // are longer than the line's and begin with it.
    std::vector<const TLinieTabelLunar*> Copii(const TLinieTabelLunar& linie) const;

    std::size_t Count() const { return Linii.size(); }
    const TLinieTabelLunar& operator[](std::size_t i) const { return *Linii[i]; }
    TLinieTabelLunar& operator[](std::size_t i) { return *Linii[i]; }
    auto begin() const { return Linii.begin(); }
    auto end() const { return Linii.end(); }

private:
    std::vector<std::unique_ptr<TLinieTabelLunar>> Linii;
};

// The name of a budget in the menus ("02" gives "Buget local"); an unknown code stands for itself.
std::string DenumireTipBuget(const std::string& cod);

} // namespace dds
