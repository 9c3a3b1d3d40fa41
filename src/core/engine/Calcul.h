#pragma once
// Computing, testing and writing a cell network without recursion on the call stack. A formula may
// nest without limit (calls in calls, long runs of unary signs, products of products), and a slot
// may lead through other slots' formulas; each walk here keeps its own work list instead, so that
// depth costs memory, never the stack. The cells take part through their step functions
// (ICelulaDate::PasCalcul, PasProtectie, PasScriere, CedeazaOperanzi).

#include "engine/Celula.h"

#include <utility>
#include <vector>

namespace dds {

// GetValue of the cell.
Currency Calculeaza(ICelulaDate& celula);
// IsReadOnly of the cell.
bool EsteProtejata(ICelulaDate& celula);
// GetValue and IsReadOnly of slot k of a row, as a slot reference reads them.
Currency CalculeazaSlot(TLinieDate& linie, std::size_t k);
bool SlotProtejatCalculat(TLinieDate& linie, std::size_t k);
// The cell that follows the slot its frame stands in (TCadruCalcul::Linie and Coloana): what a
// template's formula hands its operands to.
ICelulaDate& UrmareSlot();
// SetValue of the cell.
void Scrie(ICelulaDate& celula, Currency valoare);
// The IsReadOnly step of a cell that is read-only when each of its n operands is: asks for them in
// order and stops at the first that is not.
template <typename Operand>
ICelulaDate* PasToateProtejate(TCadruCalcul& c, std::size_t n, Operand operand) {
    if (c.Pas > 0 && c.Primit == Currency{}) {
        c.Valoare = Currency{};
        return nullptr;
    }
    if (c.Pas < n) {
        return operand(c.Pas);
    }
    c.Valoare = Currency::DinBrut(1);
    return nullptr;
}

// Frees cells whose last holder is going away, one at a time: the cells they hold are taken out
// first, so that no destructor descends into a deep network.
void ElibereazaFaraRecursie(std::vector<PCelula> celule);
// What the destructor of a cell that holds other cells calls: its operands freed as above.
inline void ElibereazaOperanzi(ICelulaDate& celula) {
    std::vector<PCelula> operanzi;
    celula.CedeazaOperanzi(operanzi);
    ElibereazaFaraRecursie(std::move(operanzi));
}

} // namespace dds
