#pragma once
// Configurators know the shape of a report: they generate every unit's tables and contribute
// every unit's menu entries.

#include "baza/Luna.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace dds {

class TBancaDeDate;
class TUnitate;

// Base of the objects that a generated menu entry hands to its command (the configurator, or a
// configurator's per-entry record).
class TDateMeniu {
public:
    virtual ~TDateMeniu() = default;
};

// What a generated menu entry does. An empty command makes a separator when the last path
// element is "-". `Id` names the command for tests and scripts.
struct TComandaMeniu {
    std::string Id;
    std::function<void()> Executa;

    bool Goala() const { return !Executa; }
};

// One generated menu entry, as a configurator registers it with the main window.
struct TIntrareMeniu {
    std::string Cale;            // path elements separated by "/"; the element "-" is a separator
    int Icon = 0;                // icon of the entry itself
    TUnitate* Unitate = nullptr; // made the current unit while the command runs; may be none
    TComandaMeniu Comanda;
    TDateMeniu* Date = nullptr; // the command's data object; not owned
    int IconMijloc = -1;        // icon of newly created intermediate entries (-1 = default)
    int IconSus = -1;           // icon of a newly created top-level entry (-1 = default)
    // The name shown beside the path's element number ElementDenumit (from 0), such as a
    // paragraph's name beside its code; the element alone stays what names the entry. Empty: none.
    std::string Denumire = {};
    std::size_t ElementDenumit = 0;
};

using TCallbackMeniu = std::function<void(const TIntrareMeniu&)>;

class TConfigurator : public TDateMeniu {
public:
    // Registers, through the callback, the menu entries of every unit of the bank for the given
    // reporting month. The base registers nothing.
    virtual void GenereazaMeniu(TBancaDeDate& banca, Luna luna, const TCallbackMeniu& callback);
    // Generates the unit's missing tables.
    virtual void GenereazaTabele(TBancaDeDate& banca, TUnitate& unitate) = 0;
};

// The configurators of a document, in the order they make tables and menus.
class TListaConfiguratoare {
public:
    void Adauga(std::shared_ptr<TConfigurator> configurator);
    void Goleste() { Elemente.clear(); }
    bool Contine(const TConfigurator* configurator) const;
    // Every configurator's menu entries, in list order.
    void GenereazaMeniu(TBancaDeDate& banca, Luna luna, const TCallbackMeniu& callback) const;

    std::vector<std::shared_ptr<TConfigurator>> Elemente;
};

} // namespace dds
