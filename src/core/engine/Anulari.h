#pragma once
// The undo history of a document: every change of stored values made by one user action (a typed
// figure, a paste, a clear, a row of the explanation window) is one step, the list of the stored
// cells it wrote with the value before and after. Undo writes the values before back, redo the
// values after. Writes are recorded only while a step is open, so loading, generating tables or
// the undo itself never enter the history.

#include "engine/Celula.h"

#include <cstddef>
#include <deque>
#include <memory>
#include <vector>

namespace dds {

struct TModificareCelula {
    // Weak: a cell whose row has gone since is skipped by undo and redo.
    std::weak_ptr<ICelulaDate> Celula;
    Currency Vechi{};
    Currency Nou{};
};

using TPasAnulare = std::vector<TModificareCelula>;

class TIstoricAnulari {
public:
    // The oldest steps are dropped beyond this many.
    static constexpr std::size_t kPasiMaxim = 200;

    // Opens a step; an open inside an open step joins the outer step.
    void IncepePas();
    // Closes the step opened last; a step that changed something goes onto the undo list and
    // empties the redo list.
    void TerminaPas();
    bool PasDeschis() const { return FAdancime > 0; }

    // Records a write of a stored cell while a step is open (otherwise nothing); a cell written
    // twice in a step keeps its first value before and its last value after.
    void Inregistreaza(ICelulaDate& celula, Currency vechi, Currency nou);

    bool PoateAnula() const { return !FAnulari.empty(); }
    bool PoateReface() const { return !FRefaceri.empty(); }
    // Writes back the values before the last step; false when there is nothing to undo.
    bool Anuleaza();
    // Writes again the values of the last undone step; false when there is nothing to redo.
    bool Reface();
    void Goleste();

    std::size_t NumarAnulari() const { return FAnulari.size(); }
    std::size_t NumarRefaceri() const { return FRefaceri.size(); }

private:
    int FAdancime = 0;
    TPasAnulare FCurent;
    std::deque<TPasAnulare> FAnulari;
    std::vector<TPasAnulare> FRefaceri;
};

// Keeps a step of the history open for its lifetime, also when the action fails: what was written
// before the failure can be undone.
class TPasDeAnulare {
public:
    explicit TPasDeAnulare(TIstoricAnulari& istoric) : FIstoric(istoric) { FIstoric.IncepePas(); }
    ~TPasDeAnulare() { FIstoric.TerminaPas(); }
    TPasDeAnulare(const TPasDeAnulare&) = delete;
    TPasDeAnulare& operator=(const TPasDeAnulare&) = delete;

private:
    TIstoricAnulari& FIstoric;
};

} // namespace dds
