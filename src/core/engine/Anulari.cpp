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
    if (FAnulari.empty() || PasDeschis()) {
        return false;
    }
    TPasAnulare pas = std::move(FAnulari.back());
    FAnulari.pop_back();
    Aplica(pas.rbegin(), pas.rend(), true);
    FRefaceri.push_back(std::move(pas));
    return true;
}

bool TIstoricAnulari::Reface() {
    if (FRefaceri.empty() || PasDeschis()) {
        return false;
    }
    TPasAnulare pas = std::move(FRefaceri.back());
    FRefaceri.pop_back();
    Aplica(pas.begin(), pas.end(), false);
    FAnulari.push_back(std::move(pas));
    return true;
}

void TIstoricAnulari::Goleste() {
    FCurent.clear();
    FAnulari.clear();
    FRefaceri.clear();
}

} // namespace dds
