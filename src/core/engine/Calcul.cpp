#include "engine/Calcul.h"

#include <deque>

namespace dds {

namespace {

// The work list of the computations of this thread. A leaf's own computation may start another
// walk (a screen line's cell read through another line) on top of the frames of the walk that
// asked: a deque keeps every frame in place while others are added after it.
std::deque<TCadruCalcul>& Stiva() {
    thread_local std::deque<TCadruCalcul> stiva;
    return stiva;
}

// Takes the top frame off, clearing the mark of the slot it followed.
void Scoate(std::deque<TCadruCalcul>& stiva) {
    if (unsigned char* urmarit = stiva.back().Urmarit) {
        *urmarit = 0;
    }
    stiva.pop_back();
}

// Runs the steps `pas` from the cell down through every operand it asks for and returns the
// cell's result. On a failure every frame of this walk is taken off, its marks cleared.
Currency Parcurge(ICelulaDate& radacina, ICelulaDate* (ICelulaDate::*pas)(TCadruCalcul&),
                  TLinieDate* linie = nullptr, std::size_t coloana = 0) {
    std::deque<TCadruCalcul>& stiva = Stiva();
    const std::size_t baza = stiva.size();
    struct Curatare {
        std::deque<TCadruCalcul>& Stiva;
        std::size_t Baza;
        ~Curatare() {
            while (Stiva.size() > Baza) {
                Scoate(Stiva);
            }
        }
    } curatare{stiva, baza};

    {
        TCadruCalcul& r = stiva.emplace_back();
        r.Celula = &radacina;
        r.Linie = linie;
        r.Coloana = coloana;
    }
    for (;;) {
        TCadruCalcul& c = stiva.back();
        if (ICelulaDate* operand = (c.Celula->*pas)(c)) {
            // A deque keeps `c` in place while the operand's frame is added.
            TCadruCalcul& o = stiva.emplace_back();
            o.Celula = operand;
            o.Linie = std::exchange(c.LinieOperand, nullptr);
            o.Coloana = c.ColoanaOperand;
            continue;
        }
        const Currency rezultat = c.Valoare;
        Scoate(stiva);
        if (stiva.size() == baza) {
            return rezultat;
        }
        TCadruCalcul& parinte = stiva.back();
        parinte.Primit = rezultat;
        ++parinte.Pas;
    }
}

} // namespace

Currency Calculeaza(ICelulaDate& celula) {
    return Parcurge(celula, &ICelulaDate::PasCalcul);
}

bool EsteProtejata(ICelulaDate& celula) {
    return Parcurge(celula, &ICelulaDate::PasProtectie) != Currency{};
}

Currency CalculeazaSlot(TLinieDate& linie, std::size_t k) {
    return Parcurge(UrmareSlot(), &ICelulaDate::PasCalcul, &linie, k);
}

bool SlotProtejatCalculat(TLinieDate& linie, std::size_t k) {
    return Parcurge(UrmareSlot(), &ICelulaDate::PasProtectie, &linie, k) != Currency{};
}

void Scrie(ICelulaDate& celula, Currency valoare) {
    TScriereCalcul scriere;
    struct Curatare {
        TScriereCalcul& S;
        ~Curatare() {
            for (unsigned char* urmarit : S.Urmarite) {
                *urmarit = 0;
            }
        }
    } curatare{scriere};
    for (ICelulaDate* c = &celula; c != nullptr;) {
        c = c->PasScriere(scriere, valoare);
    }
}

void ElibereazaFaraRecursie(std::vector<PCelula> celule) {
    while (!celule.empty()) {
        PCelula c = std::move(celule.back());
        celule.pop_back();
        if (c && c.use_count() == 1) {
            c->CedeazaOperanzi(celule);
        }
    }
}

} // namespace dds
