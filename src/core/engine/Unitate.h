#pragma once
// Reporting units: an institution with its header, signatories, configuration and data tables.

#include "engine/ListaElemConfig.h"
#include "engine/Tabel.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace dds {

class TSablonTabelDate;
struct TDateIncarcate;

// A table a generation would make: its code as asked for, and its template.
struct TTabelPlanificat {
    std::string Cod;
    const TSablonTabelDate* Sablon;
};

struct TConfiguratieGUID {
    std::string guid;
    std::vector<std::string> Config;

    // Stream format: "TConfiguratieGUID", integer 1, guid, integer n, n lines.
    void Read(TReader& r);
    void Write(TWriter& w) const;
};

class TListaConfiguratieGUID {
public:
    // The first element with exactly this key; a new empty one is appended when there is none.
    TConfiguratieGUID& ByGUID(const std::string& key);

    // Stream format: "TListaConfiguratieGUID", integer 1, integer n, n elements. A wrong name or
    // version fails with "Invalid stream"; a failed read leaves the list as it was.
    void Read(TReader& r);
    void Write(TWriter& w) const;

    std::vector<std::unique_ptr<TConfiguratieGUID>> Elemente;
};

class TUnitate {
public:
    explicit TUnitate(TBancaDeDate* banca) : BancaDate(banca) {}

    // The unit's header in the archive: code, names, configuration lists, split rules, month
    // flags and signatories. Reading accepts every header version from "TUnitate" to
    // "TUnitate/6" (fields a version lacks are left as they are); writing writes version 6.
    void ReadHeader(TReader& r);
    void WriteHeader(TWriter& w) const;

    // Split rules of the unit, and its changes for each month (index 0 is January).
    TListaElemConfig TrimConfig;
    std::array<TListaElemConfig, 12> TrimCOnfigLuna;
    // Per month: the payments before that month are typed in it, not summed from earlier months.
    std::array<bool, 12> FaraLunileAnterioare{};
    TBancaDeDate* BancaDate;
    std::string Cod;
    TListaTabelDate ListaTabele;
    TListaConfiguratieGUID ListaConfig;
    std::string Denumire;
    std::string CodFiscal;
    std::string CodCaen;
    std::string NumeDirector;
    std::string NumeContabil;
    std::string Antet1;
    std::string Antet2;
    std::string Antet3;
    std::string NumeIntocmit;
    std::string Telefon;
    std::string Ordonator1;
    std::string Ordonator2;
    void* Tag = nullptr; // run-time link to the user interface's record; not stored
    // While set, GenTabDate only lists the tables it would make, into this list.
    std::vector<TTabelPlanificat>* TabelePlanificate = nullptr;
    // A loaded unit whose tables are not made yet: what making them needs (engine/Arhiva.cpp).
    std::shared_ptr<TDateIncarcate> DateIncarcate;
    // A unit whose tables were made from the archive's data block, which writing them gave
    // exactly, and have not changed since (no table made or made again, no slot's cell asked
    // for, no stored value written): that block, written again as it was read.
    struct TBlocNeschimbat {
        std::shared_ptr<const std::string> Continut;
        std::string_view Bloc;
    };
    std::optional<TBlocNeschimbat> BlocNeschimbat;
    // Something of the unit's tables changed: they are written from their cells.
    void TabeleSchimbate() { BlocNeschimbat.reset(); }
};

class TListaUnitati {
public:
    TUnitate& Add(std::unique_ptr<TUnitate> unitate);
    TUnitate* UnitateCuId(const std::string& id) const;

    std::size_t Count() const { return Unitati.size(); }
    TUnitate& operator[](std::size_t i) const { return *Unitati[i]; }
    auto begin() const { return Unitati.begin(); }
    auto end() const { return Unitati.end(); }

private:
    std::vector<std::unique_ptr<TUnitate>> Unitati;
    std::unordered_map<std::string, TUnitate*> Index;
};

} // namespace dds
