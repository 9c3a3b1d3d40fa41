/*
 * Creates units in a data bank and checks fiscal codes by arithmetic alone. AdaugaUnitate refuses
 * a blank name before it touches the bank, gives the unit the lowest free code, adds it to the
 * list and only then reports the change. CodFiscalValid lets through digits only and chooses one
 * of two control-digit checks by length; those checks rely on that filtering and do not repeat it.
 */
#include "engine/OperatiiUnitate.h"

#include "baza/Eroare.h"
#include "engine/BancaDeDate.h"
#include "engine/Jurnal.h"

#include <algorithm>

namespace dds {

std::string CodUnitateLiber(const TBancaDeDate& banca) {
    for (int i = 0;; ++i) {
        // Counting restarts at 0 on each call, so a gap in the codes is filled first. 7 becomes
        // "0007"; past "9999" the code grows to "10000".
        std::string cod = std::to_string(i);
        if (cod.size() < 4) {
            cod.insert(0, 4 - cod.size(), '0');
        }
        if (banca.ListaUnitati.UnitateCuId(cod) == nullptr) {
            return cod;
        }
    }
}

bool DenumireUnitateCompletata(const std::string& denumire) {
    return denumire.find_first_not_of(" \t\r\n") != std::string::npos;
}

TUnitate& AdaugaUnitate(TBancaDeDate& banca, const TDateUnitateNoua& date) {
    if (!DenumireUnitateCompletata(date.Denumire)) {
        throw Eroare(kDenumireUnitateGoala);
    }
    auto u = std::make_unique<TUnitate>(&banca);
    u->Cod = CodUnitateLiber(banca);
    u->Denumire = date.Denumire;
    u->CodFiscal = date.CodFiscal;
    u->CodCaen = date.CodCaen;
    u->Antet1 = date.Antet1;
    u->Antet2 = date.Antet2;
    u->Antet3 = date.Antet3;
    u->NumeDirector = date.NumeDirector;
    u->NumeContabil = date.NumeContabil;
    // The move leaves u empty, so the unit is reached from here on through the reference the list
    // returns.
    TUnitate& adaugata = banca.ListaUnitati.Add(std::move(u));
    // A new unit is a change of the archive like any other: the close question and the automatic
    // save must see it, and the journal keeps it.
    UnitateModificata(banca, adaugata);
    return adaugata;
}

namespace {

int Cifra(char c) {
    return c - '0';
}

bool DataValida(int an, int luna, int zi) {
    if (luna < 1 || luna > 12 || zi < 1) {
        return false;
    }
    static const int zile[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool bisect = (an % 4 == 0 && an % 100 != 0) || an % 400 == 0;
    // The month was checked above, which keeps the index within 0 to 11.
    const int maxim = (luna == 2 && bisect) ? 29 : zile[luna - 1];
    return zi <= maxim;
}

bool CnpValid(const std::string& c) {
    const int s = Cifra(c[0]);
    if (s != 1 && s != 2 && s != 5 && s != 6) {
        return false;
    }
    const int aa = Cifra(c[1]) * 10 + Cifra(c[2]);
    const int an = aa > 4 ? 1900 + aa : 2000 + aa;
    if (!DataValida(an, Cifra(c[3]) * 10 + Cifra(c[4]), Cifra(c[5]) * 10 + Cifra(c[6]))) {
        return false;
    }
    static const int ponderi[] = {2, 7, 9, 1, 4, 6, 3, 5, 8, 2, 7, 9};
    int suma = 0;
    for (int i = 0; i < 12; ++i) {
        suma += Cifra(c[static_cast<std::size_t>(i)]) * ponderi[i];
    }
    int control = suma % 11;
    // The remainder can be 10, which is no single digit, so 1 stands for it: a sum of 120 gives
    // 10, hence control digit 1.
    if (control == 10) {
        control = 1;
    }
    return control == Cifra(c[12]);
}

bool CifValid(const std::string& c) {
    static const int ponderi[] = {2, 3, 5, 7, 1, 2, 3, 5, 7};
    int suma = 0;
    std::size_t k = 0;
    // Starts left of the control digit and walks towards the first digit, so the weights align
    // from the right. For "124": 2*2 + 1*3 = 7, 70 % 11 = 4, which matches the last digit.
    for (std::size_t i = c.size() - 1; i-- > 0;) {
        suma += Cifra(c[i]) * ponderi[k++];
    }
    int control = suma * 10 % 11;
    if (control == 10) {
        control = 0;
    }
    return control == Cifra(c.back());
}

} // namespace

bool CodFiscalValid(const std::string& cod) {
    if (cod.empty() ||
        !std::all_of(cod.begin(), cod.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return false;
    }
    if (cod.size() == 13) {
        return CnpValid(cod);
    }
    // At most 10 digits means at most 9 weighted ones, the size of the weight table in CifValid.
    return cod.size() >= 3 && cod.size() <= 10 && CifValid(cod);
}

} // namespace dds
