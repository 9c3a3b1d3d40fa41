#pragma once
// The classification trees read from the classification provider (the functional and revenue
// trees of a funding source, the economic tree of the year) and the flat line lists made from the
// functional and revenue trees, in which every line knows the lines added into it (ListaPlus) and
// those subtracted from it (ListaMinus). Texts are converted from the provider's Windows-1250 to
// UTF-8. Every failure is a dds::Eroare with its message and ends the whole read.

#include "classifications/InterfeteClasificatii.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace dds {

// ----- functional tree -----

enum class TXFelFunctionala { fcGrup, fcParte, fcCifre };

struct TXCh;
using TXListaCh = std::vector<std::unique_ptr<TXCh>>;

struct TXCh {
    TXFelFunctionala Tip = TXFelFunctionala::fcCifre;
    std::string Simbol;
    std::string Denumire;
    std::string Formula;
    std::int32_t dispare_an = 0;
    TXListaCh Sub;
};

// ----- revenue tree -----

enum class TXFelVenituri { fvGrup, fvSubGrup, fvCifre };

struct TXVenit;
using TXListaVenit = std::vector<std::unique_ptr<TXVenit>>;

struct TXVenit {
    TXFelVenituri Tip = TXFelVenituri::fvCifre;
    std::string Simbol;
    std::string Denumire;
    std::string Formula;
    std::string Gid;
    std::string Cont;
    std::string x_simbol;
    std::int32_t dispare_an = 0;
    std::int32_t sectiunea = 0;
    bool NU_PE_RAPORT_BUGET = false;
    TXListaVenit Sub;
};

// ----- one funding source -----

struct TXSursaFinantare {
    std::string analitic_sursa; // the source code
    std::string deschidere_credite;
    std::string cont_casa;
    std::string cont_banca;
    std::string cont_cheltuieli;
    std::string descriere;
    std::string cod;
    std::string simtotal;
    std::string debitori_venituri;
    TXListaCh ListaCh;
    TXListaVenit ListaV;
    std::vector<std::string> ClasificatiiImportante;
    // The symbols of the revenue lines that disappear now (left out of ListaV with all below).
    std::vector<std::string> VDispareAcum;

    // A new source object filled from the provider's source: its texts, its functional tree, its
    // revenue tree and its important classifications, the trees depth-first.
    static TXSursaFinantare CitesteDinIntf(IAccesLaSursaDeFinantare& iSursa);
};

// ----- economic tree -----

class TXCEBaza;

struct TXCELista {
    std::vector<std::unique_ptr<TXCEBaza>> Noduri;

    // Clears the list and fills it with the economic tree below `iBaza` (null reads as empty).
    void CitesteDinIntf(IListaBazaCE* iBaza);
};

class TXCEBaza {
public:
    virtual ~TXCEBaza() = default;
    TXCEBaza* Parinte = nullptr; // the node above; none at the top
    TXCELista Sub;
    std::string Denumire;
    std::string Simbol;
    std::int32_t sectiunea = 0;
    std::int32_t dispare_an = 0;
};

class TXCEGrup : public TXCEBaza {
public:
    std::string Formula;
};

class TXCETitlu : public TXCEBaza {
public:
    std::string CodTitlu;
    std::vector<std::string> OkArticol;
};

class TXCEArticol : public TXCEBaza {
public:
    std::string CodArticol;
};

class TXCEAlineat : public TXCEBaza {
public:
    std::string CodAlineat;
};

// ----- functional line list -----

struct TLinieFunc {
    std::string simbol;
    std::string denumire;
    std::string fel; // "GRUP", "PARTE" or "CIFRE"
    // Lines of the same list; not owned. ListaMinus stays empty.
    std::vector<TLinieFunc*> ListaPlus;
    std::vector<TLinieFunc*> ListaMinus;
};

class TListaLiniiFunc {
public:
    // The lines of a functional tree, flattened depth-first: each line goes under the group, the
    // part or the last line of 4, 6 or 8 characters, by the length of its symbol reduced to
    // letters and digits (the tree's own nesting is not used).
    static TListaLiniiFunc CreateFromXListaCH(const TXListaCh& XCH_IN);

    std::vector<std::unique_ptr<TLinieFunc>> Linii;
};

// ----- revenue line list -----

struct TLinieV6 {
    std::string Simbol;
    std::string Denumire;
    std::string Fel;     // "GRUP", "SUBGRUP" or "CIFRE"
    std::string gid;     // group lines only
    std::string formula; // group lines only
    std::int32_t sectiunea = 0;
    // Lines of the same list; not owned.
    std::vector<TLinieV6*> ListaPlus;
    std::vector<TLinieV6*> ListaMinus;
};

// A node of the intermediate revenue tree used while making the line list.
struct TTmpLinieSchemaV6 {
    std::string fel;
    std::string simbol;
    std::string descriere;
    std::string GID;
    std::string Formula;
    std::vector<std::unique_ptr<TTmpLinieSchemaV6>> Sub;
};

// The identifiers of the revenue line lists made from one read of the classifications, from 1:
// the read that makes the lists owns the counter, so two reads never share one.
class TContorIdV6 {
public:
    int Urmatorul() { return ++Ultimul; }

private:
    int Ultimul = 0;
};

class TListaLiniiV6 {
public:
    // The lines of a revenue tree: chapters with their subgroups and digit lines (completed from
    // the whole input by symbol prefix), under the current group, and the group formulas
    // resolved into ListaPlus / ListaMinus. The list takes the next identifier of `contor`.
    static TListaLiniiV6 CreateDinListaX(const TXListaVenit& ListaV_IN, TContorIdV6& contor);

    // From the counter of the read that made the list, starting at 1.
    int Id = 0;
    std::vector<std::unique_ptr<TLinieV6>> Linii;
};

} // namespace dds
