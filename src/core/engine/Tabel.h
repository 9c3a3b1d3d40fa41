#pragma once
// Data tables: rows with one stored value and one current cell per column.

#include "engine/Celula.h"

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace dds {

class TTabelDate;
class TUnitate;
class TBancaDeDate;
class TSablonTabelDate;

class TLinieDate {
public:
    TLinieDate(TTabelDate* tabel, std::string codLinie, std::string numeLinie, int coloane);

    TBancaDeDate* BancaDeDate() const;

    TTabelDate* Tabel;
    std::string CodLinie;
    std::vector<Currency> Valori;
    std::vector<PCelula> Celule;
    std::vector<unsigned char> CalculezAcum;
    std::string NumeLinie;
};

class TListaLinieDate {
public:
    // Takes the row, upper-casing its code; a code already present fails.
    TLinieDate& Add(std::unique_ptr<TLinieDate> linie);
    TLinieDate* LiniaCuId(const std::string& id) const;

    std::size_t Count() const { return Linii.size(); }
    TLinieDate& operator[](std::size_t i) const { return *Linii[i]; }
    auto begin() const { return Linii.begin(); }
    auto end() const { return Linii.end(); }

private:
    std::vector<std::unique_ptr<TLinieDate>> Linii;
    std::unordered_map<std::string, TLinieDate*> Index;
};

class TTabelDate {
public:
    TTabelDate(TUnitate* unitate, const TSablonTabelDate* sablon, std::string codTabel,
               std::string numeOk);

    std::string NumeTabel() const;
    std::string NumeColoana(int index) const;
    // Adds a column code, keeping the list sorted without regard to case; a duplicate is ignored.
    void AdaugaColoana(const std::string& cod);
    // Index of the column whose code equals cod without regard to case, or -1.
    int IndexColoana(const std::string& cod) const;
    int NumarColoane() const { return static_cast<int>(ListaColoane.size()); }
    TBancaDeDate* BancaDeDate() const;

    TUnitate* Unitate;
    const TSablonTabelDate* Sablon;
    std::string CodTabel;
    std::vector<std::string> ListaColoane;
    TListaLinieDate ListaLinii;
    std::string NumeOkTabel;
};

// A unit's tables. A loaded unit makes them on first use: until then every read of the list
// first runs the deferred generation, so that no reader ever sees the list before it.
class TListaTabelDate {
public:
    TTabelDate& Add(std::unique_ptr<TTabelDate> tabel);
    TTabelDate* TabCuId(const std::string& id) const;

    std::size_t Count() const { return Genereaza().size(); }
    TTabelDate& operator[](std::size_t i) const { return *Genereaza()[i]; }
    auto begin() const { return Genereaza().begin(); }
    auto end() const { return Genereaza().end(); }

    // `genereaza` makes the tables when the list is first read; it runs once.
    void AmanaGenerarea(std::function<void()> genereaza) { FGenerare = std::move(genereaza); }
    bool GenerareAmanata() const { return static_cast<bool>(FGenerare); }

private:
    const std::vector<std::unique_ptr<TTabelDate>>& Genereaza() const {
        if (FGenerare) {
            // Cleared first: the generation itself reads and fills the list.
            const std::function<void()> genereaza = std::exchange(FGenerare, nullptr);
            genereaza();
        }
        return Tabele;
    }

    std::vector<std::unique_ptr<TTabelDate>> Tabele;
    std::unordered_map<std::string, TTabelDate*> Index;
    mutable std::function<void()> FGenerare;
};

} // namespace dds
