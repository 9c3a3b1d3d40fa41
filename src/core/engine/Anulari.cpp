#include "engine/Anulari.h"

#include <algorithm>

namespace dds {

namespace {

// Writes one side of a step, last change first for undo so that a cell written twice by
// different steps ends where it started.
template <typename It> void Aplica(It inceput, It sfarsit, bool valoareaVeche) {
    for (It it = inceput; it != sfarsit; ++it) {
        if (const PCelula celula = it->Celula.lock()) {
            celula->SetValue(valoareaVeche ? it->Vechi : it->Nou);
        }
    }
}

// Takes the last step of one list, writes its values before (undo) or after (redo), and puts it
// on the other list; false when the first list is empty.
template <typename Din, typename In> bool Muta(Din& din, In& in, bool anulare) {
    if (din.empty()) {
        return false;
    }
    TPasAnulare pas = std::move(din.back());
    din.pop_back();
    if (anulare) {
        Aplica(pas.rbegin(), pas.rend(), true);
    } else {
        Aplica(pas.begin(), pas.end(), false);
    }
    in.push_back(std::move(pas));
    return true;
}

} // namespace

void TIstoricAnulari::IncepePas() {
    if (FAdancime++ == 0) {
        FCurent.clear();
    }
}

void TIstoricAnulari::TerminaPas() {
    if (FAdancime == 0 || --FAdancime > 0) {
        return;
    }
    std::erase_if(FCurent, [](const TModificareCelula& m) { return m.Vechi == m.Nou; });
    if (FCurent.empty()) {
        return;
    }
    FAnulari.push_back(std::move(FCurent));
    FCurent.clear();
    if (FAnulari.size() > kPasiMaxim) {
        FAnulari.pop_front();
    }
    FRefaceri.clear();
}

void TIstoricAnulari::Inregistreaza(ICelulaDate& celula, Currency vechi, Currency nou) {
    if (FAdancime == 0) {
        return;
    }
    std::weak_ptr<ICelulaDate> slab = celula.weak_from_this();
    if (slab.expired()) {
        return; // not shared: nothing could reach it again to undo
    }
    const auto aceeasi = std::find_if(FCurent.begin(), FCurent.end(), [&](const auto& m) {
        return !m.Celula.owner_before(slab) && !slab.owner_before(m.Celula);
    });
    if (aceeasi != FCurent.end()) {
        aceeasi->Nou = nou;
        return;
    }
    FCurent.push_back({std::move(slab), vechi, nou});
}

bool TIstoricAnulari::Anuleaza() {
    return !PasDeschis() && Muta(FAnulari, FRefaceri, true);
}

bool TIstoricAnulari::Reface() {
    return !PasDeschis() && Muta(FRefaceri, FAnulari, false);
}

void TIstoricAnulari::Goleste() {
    FCurent.clear();
    FAnulari.clear();
    FRefaceri.clear();
}

} // namespace dds
